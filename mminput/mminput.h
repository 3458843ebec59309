// What the files of the sound card driver share.
#pragma once

#include <windows.h>

#include <mmsystem.h>

#include "engine/driver_interface.h"

/// All the state of one user of the driver. It begins as zeros and owns what it points to.
struct DRVCONTROLBLOCK {
    // The choice, which the options file keeps.
    UINT DeviceID;
    char szWaveDriverName[MAXPNAMELEN];
    int nWaveVerMajor;
    int nWaveVerMinor;
    int nWaveMode;  ///< An index into WAVE_MODES.

    // What DrvInitialiseParameters derives from it.
    WAVEFORMATEX WaveFormat;
    float Oversampling;
    float SamplingFrequency;
    float VrefChA;
    float VrefChB;
    unsigned short ResolutionADC;

    // The capture.
    HWAVEIN hWaveInDevice;  ///< Null while the device is closed.
    WAVEHDR WaveInHdr;      ///< Holds the one capture buffer.
    /// The format that the buffer was made for: reading options in a run changes WaveFormat.
    WAVEFORMATEX BufferFormat;
    int SampleSize;  ///< The frames in the capture buffer, and the samples in ChA and in ChB.
    int* ChA;
    int* ChB;
};

/// This DLL, as the present process has loaded it.
extern HINSTANCE hInstance;

inline DRVCONTROLBLOCK& controlBlock(void* pVoidCB) {
    return *static_cast<DRVCONTROLBLOCK*>(pVoidCB);
}

/// Derives the capture format and the five parameters from nWaveMode.
void DrvInitialiseParameters(DRVCONTROLBLOCK& drv);

/// Frees the capture buffer and both channels, once the device has let go of the former.
void DrvFreeBuffers(DRVCONTROLBLOCK& drv);
