// Records one block at a time into one buffer, which the caller polls.
#include <climits>
#include <utility>

#include "mminput/delay.h"
#include "mminput/memory.h"
#include "mminput/mminput.h"
#include "mminput/pcm.h"

namespace {

/// A card's input needs this long to settle after it is opened.
constexpr DWORD SETTLING_TIME_MS = 500;

/// Beyond this the size of a buffer would overflow.
constexpr int MAX_SAMPLE_SIZE = INT_MAX / sizeof(int);

// Keeps the calling thread busy for the whole time; YieldProcessor is only a hint to the
// processor, not a sleep.
void DrvDelay(DWORD msDelay) {
    waitLongerThan(msDelay, [] {
        YieldProcessor();
        return GetTickCount();
    });
}

void DrvCopyData(DRVCONTROLBLOCK& drv) {
    // The whole buffer is split, one sample per frame for each channel: 4096 bytes in frames of 4
    // fill 1024 entries of ChA and of ChB.
    const auto* pcm = reinterpret_cast<const uint8_t*>(drv.WaveInHdr.lpData);
    splitPcm({pcm, drv.WaveInHdr.dwBufferLength}, drv.BufferFormat.nBlockAlign,
             drv.BufferFormat.nChannels, drv.ChA, drv.ChB);
}

/// The device still holds the buffer when a block was never collected, or only half started.
void takeBufferBack(DRVCONTROLBLOCK& drv) {
    if (drv.WaveInHdr.dwFlags & WHDR_PREPARED) DrvAbort(&drv);
}

bool hasBuffers(const DRVCONTROLBLOCK& drv) {
    return drv.WaveInHdr.lpData && drv.ChA && drv.ChB;
}

}  // namespace

// The buffer is taken back first, because the device could otherwise still write into freed
// memory. Each pointer is cleared as its block is freed, so a second call does nothing.
void DrvFreeBuffers(DRVCONTROLBLOCK& drv) {
    takeBufferBack(drv);
    DrvMemFree(std::exchange(drv.WaveInHdr, {}).lpData);
    DrvMemFree(std::exchange(drv.ChA, nullptr));
    DrvMemFree(std::exchange(drv.ChB, nullptr));
    drv.SampleSize = 0;
}

BOOL WINAPI DrvCreateBuffers(void* pVoidCB, int nSampleSize) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    // Comes before the check, so a refused size also leaves the block without buffers.
    DrvFreeBuffers(drv);
    if (nSampleSize < 0 || nSampleSize > MAX_SAMPLE_SIZE) return FALSE;

    drv.SampleSize = nSampleSize;
    // Must precede the length, which is computed from this copy.
    drv.BufferFormat = drv.WaveFormat;
    drv.WaveInHdr.dwBufferLength = nSampleSize * drv.BufferFormat.nBlockAlign;
    drv.WaveInHdr.lpData = static_cast<char*>(DrvMemAlloc(drv.WaveInHdr.dwBufferLength));
    drv.ChA = static_cast<int*>(DrvMemAlloc(nSampleSize * sizeof(int)));
    drv.ChB = static_cast<int*>(DrvMemAlloc(nSampleSize * sizeof(int)));
    // False when one of the three allocations failed; those that succeeded stay until the next
    // DrvFreeBuffers.
    return hasBuffers(drv);
}

BOOL WINAPI DrvOpen(void* pVoidCB) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    // A device that is already open is closed first, so its handle is not lost.
    DrvClose(pVoidCB);
    HWAVEIN device = nullptr;
    const MMRESULT result =
        waveInOpen(&device, drv.DeviceID, &drv.WaveFormat, 0, 0, WAVE_ALLOWSYNC | CALLBACK_NULL);
    if (result != MMSYSERR_NOERROR) return FALSE;
    // Stored only on success, so a failed call leaves the device marked as closed. CALLBACK_NULL
    // asks for no notification, which is why DrvDone looks at the header's flag.
    drv.hWaveInDevice = device;
    DrvDelay(SETTLING_TIME_MS);
    return TRUE;
}

BOOL WINAPI DrvClose(void* pVoidCB) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    if (!drv.hWaveInDevice) return FALSE;
    // waveInClose fails while the device still has a buffer queued.
    takeBufferBack(drv);
    waveInClose(std::exchange(drv.hWaveInDevice, nullptr));
    return TRUE;
}

BOOL WINAPI DrvStart(void* pVoidCB) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    if (!hasBuffers(drv)) return FALSE;
    takeBufferBack(drv);

    WAVEHDR& header = drv.WaveInHdr;
    // The header is reused for each block, and waveInPrepareHeader wants its flags cleared.
    header.dwUser = header.dwBytesRecorded = header.dwFlags = header.dwLoops = 0;
    // Stops at the first step that fails. A header prepared by then keeps its flag, by which the
    // next DrvStart takes it back.
    return waveInPrepareHeader(drv.hWaveInDevice, &header, sizeof header) == MMSYSERR_NOERROR &&
           waveInAddBuffer(drv.hWaveInDevice, &header, sizeof header) == MMSYSERR_NOERROR &&
           waveInStart(drv.hWaveInDevice) == MMSYSERR_NOERROR;
}

void WINAPI DrvAbort(void* pVoidCB) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    if (!drv.hWaveInDevice) return;
    // The reset makes the device give up a queued buffer; before that the header could not be
    // unprepared.
    waveInReset(drv.hWaveInDevice);
    waveInUnprepareHeader(drv.hWaveInDevice, &drv.WaveInHdr, sizeof drv.WaveInHdr);
}

BOOL WINAPI DrvDone(void* pVoidCB) {
    DRVCONTROLBLOCK& drv = controlBlock(pVoidCB);
    // Without an open device no block can arrive, so a caller that polls is not kept waiting.
    if (!drv.hWaveInDevice) return TRUE;
    if (!(drv.WaveInHdr.dwFlags & WHDR_DONE)) return FALSE;

    waveInUnprepareHeader(drv.hWaveInDevice, &drv.WaveInHdr, sizeof drv.WaveInHdr);
    DrvCopyData(drv);
    // A block is collected once: further calls return FALSE until another one is done.
    drv.WaveInHdr.dwFlags &= ~WHDR_DONE;
    return TRUE;
}

void WINAPI DrvIdle(void*) {}

// nIndex must lie between 0 and SampleSize - 1. Without buffers the sample reads as 0.
int WINAPI DrvChA(void* pVoidCB, int nIndex) {
    const int* samples = controlBlock(pVoidCB).ChA;
    return samples ? samples[nIndex] : 0;
}

int WINAPI DrvChB(void* pVoidCB, int nIndex) {
    const int* samples = controlBlock(pVoidCB).ChB;
    return samples ? samples[nIndex] : 0;
}
