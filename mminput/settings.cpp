// The chosen device and mode: their section of the options file, and the parameters they give.
#include <string>

#include "mminput/mminput.h"
#include "mminput/wave_modes.h"

namespace {

// The section and key names are what existing options files contain; after a change here the old
// entries would be read as missing.
constexpr char WAVE_DRV_SECTION[] = "Trel Multimedia Input";
constexpr char WAVE_DRIVER_NAME[] = "DriverName";
constexpr char WAVE_DRIVER_VER_MAJOR[] = "MajorVersion";
constexpr char WAVE_DRIVER_VER_MINOR[] = "MinorVersion";
constexpr char WAVE_DRIVER_MODE[] = "WaveFormatIndex";
constexpr char WAVE_DRIVER_ID[] = "WaveDriverID";

/// A card that samples at 44.1 kHz is good to 20 kHz.
constexpr float OVERSAMPLING = 1.1025f;

}  // namespace

// nWaveMode must be a valid index, as it is not checked here; DrvReadINI and the Setup dialog both
// see to that.
void DrvInitialiseParameters(DRVCONTROLBLOCK& drv) {
    const WaveMode& mode = WAVE_MODES[drv.nWaveMode];
    // A stereo mode at 44100 frames per second with 4 bytes per frame gives 176400 bytes per
    // second and 4 * 8 / 2 = 16 bits per sample.
    drv.WaveFormat = {
        .wFormatTag = WAVE_FORMAT_PCM,
        .nChannels = mode.WaveInChannels,
        .nSamplesPerSec = mode.WaveInSamplesPerSec,
        .nAvgBytesPerSec = mode.WaveInSamplesPerSec * mode.WaveInBlockAlign,
        .nBlockAlign = mode.WaveInBlockAlign,
        .wBitsPerSample = static_cast<WORD>(mode.WaveInBlockAlign * 8 / mode.WaveInChannels),
        .cbSize = 0,
    };
    // Half the sampling rate over the usable bandwidth: 22.05 / 20 = 1.1025. The same ratio serves
    // every mode.
    drv.Oversampling = OVERSAMPLING;
    drv.SamplingFrequency = static_cast<float>(mode.WaveInSamplesPerSec);
    drv.VrefChA = drv.VrefChB = 1;
    drv.ResolutionADC = drv.WaveFormat.wBitsPerSample;
}

// Saves only the choice. The format and the other parameters are derived again by DrvReadINI.
void WINAPI DrvWriteINI(void* pVoidCB, const char* szINI) {
    const DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    const auto writeNumber = [&](const char* key, int value) {
        WritePrivateProfileStringA(WAVE_DRV_SECTION, key, std::to_string(value).c_str(), szINI);
    };
    WritePrivateProfileStringA(WAVE_DRV_SECTION, WAVE_DRIVER_NAME, drv.szWaveDriverName, szINI);
    writeNumber(WAVE_DRIVER_VER_MAJOR, drv.nWaveVerMajor);
    writeNumber(WAVE_DRIVER_VER_MINOR, drv.nWaveVerMinor);
    writeNumber(WAVE_DRIVER_MODE, drv.nWaveMode);
    // An ID above INT_MAX is written as a negative number: 4294967295 becomes -1.
    writeNumber(WAVE_DRIVER_ID, static_cast<int>(drv.DeviceID));
}

void WINAPI DrvReadINI(void* pVoidCB, const char* szINI) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    const auto readNumber = [&](const char* key) {
        // A missing key, or a missing file, reads as 0.
        return static_cast<int>(GetPrivateProfileIntA(WAVE_DRV_SECTION, key, 0, szINI));
    };
    // A longer name is cut to fit the array, with its closing null.
    GetPrivateProfileStringA(WAVE_DRV_SECTION, WAVE_DRIVER_NAME, "", drv.szWaveDriverName,
                             sizeof drv.szWaveDriverName, szINI);
    drv.nWaveVerMajor = readNumber(WAVE_DRIVER_VER_MAJOR);
    drv.nWaveVerMinor = readNumber(WAVE_DRIVER_VER_MINOR);
    const int mode = readNumber(WAVE_DRIVER_MODE);
    // The file can be edited by hand, and the index goes straight into WAVE_MODES, so anything out
    // of range becomes mode 0.
    drv.nWaveMode = mode >= 0 && mode < WAVE_IN_MODES ? mode : 0;
    drv.DeviceID = static_cast<UINT>(readNumber(WAVE_DRIVER_ID));
    // Comes last, as it needs the mode. A capture buffer that already exists keeps its own
    // BufferFormat.
    DrvInitialiseParameters(drv);
}

// Like the four functions below, reads what DrvInitialiseParameters stored; in a new control block
// these are all 0.
float WINAPI DrvOversampling(void* pVoidCB) {
    return controlBlock(pVoidCB).Oversampling;
}

float WINAPI DrvSamplingFrequency(void* pVoidCB) {
    return controlBlock(pVoidCB).SamplingFrequency;
}

float WINAPI DrvVrefChA(void* pVoidCB) {
    return controlBlock(pVoidCB).VrefChA;
}

float WINAPI DrvVrefChB(void* pVoidCB) {
    return controlBlock(pVoidCB).VrefChB;
}

// In bits per sample of one channel.
unsigned short WINAPI DrvResolutionADC(void* pVoidCB) {
    return controlBlock(pVoidCB).ResolutionADC;
}
