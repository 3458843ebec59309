// The interface between Trel and an input driver.
//
// A driver is a DLL that exports these twenty functions under their plain names and carries its
// display name as string resource DRIVER_NAME_STRING. Trel calls them from one thread, one at a
// time, and polls: a driver needs no thread and no callback. The order of the calls is
//
//     DrvAllocControlBlock
//         DrvReadINI or DrvConfigure, then the five parameter functions
//         for each run:    DrvCreateBuffers, DrvOpen, the five parameter functions
//             for each block:  DrvStart; DrvIdle until DrvDone; DrvChA and DrvChB for each index
//         DrvClose
//         DrvWriteINI
//     DrvFreeControlBlock, possibly in the middle of a block
//
// pVoidCB is always the driver's own control block. Trel never looks inside it.
#pragma once

#include <windows.h>

#define DRIVER_NAME_STRING 1024

#ifndef RC_INVOKED
extern "C" {

/// Shows the driver's About dialog, centred on the screen point (x, y).
int WINAPI DrvAbout(void* pVoidCB, HWND hParent, int x, int y);

/// Shows the driver's Setup dialog, centred on (x, y); read-only unless bCanChange is non-zero.
/// Answers 1 when new settings were accepted, 0 when cancelled and -1 when there was no dialog.
int WINAPI DrvConfigure(void* pVoidCB, HWND hParent, int bCanChange, int x, int y);

/// Makes room for blocks of nSampleSize samples on each channel.
BOOL WINAPI DrvCreateBuffers(void* pVoidCB, int nSampleSize);

/// Opens the device. A run begins only when the answer is exactly TRUE. After FALSE Trel offers
/// the Setup dialog; after any other answer it says nothing.
BOOL WINAPI DrvOpen(void* pVoidCB);

/// Closes the device. FALSE when it was not open.
BOOL WINAPI DrvClose(void* pVoidCB);

/// Begins to record one block. After FALSE the block is skipped and DrvDone is not polled.
BOOL WINAPI DrvStart(void* pVoidCB);

/// Gives up the block that is being recorded.
void WINAPI DrvAbort(void* pVoidCB);

/// TRUE once the block is complete. Never waits.
BOOL WINAPI DrvDone(void* pVoidCB);

/// Called between two polls of DrvDone.
void WINAPI DrvIdle(void* pVoidCB);

/// One sample of the completed block, signed, with the converter's bits at the top of the 32.
/// A mono device delivers the same samples on both channels.
int WINAPI DrvChA(void* pVoidCB, int nIndex);
int WINAPI DrvChB(void* pVoidCB, int nIndex);

/// Half the sampling frequency over the usable bandwidth: spectra end where the latter does.
float WINAPI DrvOversampling(void* pVoidCB);

/// In hertz.
float WINAPI DrvSamplingFrequency(void* pVoidCB);

/// The volts at full scale.
float WINAPI DrvVrefChA(void* pVoidCB);
float WINAPI DrvVrefChB(void* pVoidCB);

/// The converter's bits per sample.
unsigned short WINAPI DrvResolutionADC(void* pVoidCB);

/// Writes or reads the driver's own section of the options file at that path.
void WINAPI DrvWriteINI(void* pVoidCB, const char* szINI);
void WINAPI DrvReadINI(void* pVoidCB, const char* szINI);

/// A new control block; null makes Trel refuse the driver.
void* WINAPI DrvAllocControlBlock();

/// Stops and closes the device if need be, and frees the block with all that belongs to it.
void WINAPI DrvFreeControlBlock(void* pVoidCB);
}
#endif
