/*
 * Plays an input driver whose samples are computed on request, so that no device or sample buffer
 * is involved. The functions share one state for the whole DLL, which supplies the answers and
 * keeps the counts, while a control block holds only how far its own capture has come.
 * DrvCreateBuffers must set the length and DrvOpen the block number before samples are asked for.
 * Each TRUE from DrvDone then moves on by one block, and DrvChA and DrvChB work out the samples of
 * that block.
 */
#include "tests/driver/test_driver.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/driver_interface.h"

extern "C" {
// C linkage keeps the name undecorated, so that LoadedTestDriver finds it with GetProcAddress.
TestDriverState testDriverState;
}

namespace {

TestDriverSettings& settings = testDriverState.settings;
TestDriverCalls& calls = testDriverState.calls;

struct ControlBlock {
    bool bOpen = false;
    int nLength = 0;
    int nBlock = 0;  ///< The latest complete one.
    int nPolls = 0;
};

ControlBlock& control(void* pVoidCB) {
    return *static_cast<ControlBlock*>(pVoidCB);
}

// Hands over each setting by reference and in its own type, so that reading and writing share one
// list of keys. A setting left out here cannot be reached from the options file.
void forEachKey(const auto& visit) {
    for (const std::string letter : {"A", "B"}) {
        TestChannel& channel = letter == "A" ? settings.a : settings.b;
        visit("Shape" + letter, channel.shape);
        visit("Amplitude" + letter, channel.fAmplitude);
        visit("Cycles" + letter, channel.nCycles);
        visit("Seed" + letter, channel.nSeed);
        visit("Delay" + letter, channel.nDelay);
        for (size_t i = 0; i < channel.taps.size(); ++i) {
            visit("Tap" + std::to_string(i) + letter, channel.taps[i]);
        }
    }
    visit("Period", settings.nPeriod);
    visit("FirstBlock", settings.nFirstBlock);
    visit("OddBlockGain", settings.fOddBlockGain);
    visit("OverloadedBlock", settings.nOverloadedBlock);
    visit("Bits", settings.nBits);
    visit("SamplingFrequency", settings.fSamplingFrequency);
    visit("Oversampling", settings.fOversampling);
    visit("VrefA", settings.fVrefA);
    visit("VrefB", settings.fVrefB);
    visit("PollsPerBlock", settings.nPollsPerBlock);
    visit("StuckBlock", settings.nStuckBlock);
    visit("ConfigureAnswer", settings.nConfigureAnswer);
    visit("OpenAnswer", settings.nOpenAnswer);
    visit("NoBuffers", settings.bNoBuffers);
    visit("NoOpen", settings.bNoOpen);
    visit("NoStart", settings.bNoStart);
}

}  // namespace

int WINAPI DrvAbout(void*, HWND, int x, int y) {
    ++calls.nAbout;
    calls.x = x;
    calls.y = y;
    return 1;
}

int WINAPI DrvConfigure(void*, HWND, int bCanChange, int x, int y) {
    ++calls.nConfigure;
    calls.bCanChange = bCanChange;
    calls.x = x;
    calls.y = y;
    return settings.nConfigureAnswer;
}

BOOL WINAPI DrvCreateBuffers(void* pVoidCB, int nSampleSize) {
    ++calls.nCreateBuffers;
    calls.nSampleSize = control(pVoidCB).nLength = nSampleSize;
    return !settings.bNoBuffers;
}

BOOL WINAPI DrvOpen(void* pVoidCB) {
    ++calls.nOpen;
    // One before the first, since DrvDone counts up before it answers TRUE: FirstBlock=0 gives -1
    // here and 0 once a block is done.
    control(pVoidCB).nBlock = settings.nFirstBlock - 1;
    const int answer = settings.bNoOpen ? FALSE : settings.nOpenAnswer;
    // Only TRUE itself opens the device: with OpenAnswer=2 the caller gets 2, but DrvStart and
    // DrvClose then answer FALSE.
    control(pVoidCB).bOpen = answer == TRUE;
    return answer;
}

BOOL WINAPI DrvClose(void* pVoidCB) {
    ++calls.nClose;
    return std::exchange(control(pVoidCB).bOpen, false);
}

BOOL WINAPI DrvStart(void* pVoidCB) {
    ++calls.nStart;
    control(pVoidCB).nPolls = 0;
    return control(pVoidCB).bOpen && !settings.bNoStart;
}

void WINAPI DrvAbort(void*) {
    ++calls.nAbort;
}

BOOL WINAPI DrvDone(void* pVoidCB) {
    ++calls.nDone;
    ControlBlock& block = control(pVoidCB);
    // The block in question is the next one: with StuckBlock=3, block 2 still completes, and
    // nBlock then stays at 2.
    if (settings.nStuckBlock != NEVER && block.nBlock + 1 >= settings.nStuckBlock) return FALSE;
    // With PollsPerBlock=2 the answers after a DrvStart, which sets the count back to 0, are
    // FALSE, FALSE, TRUE.
    if (block.nPolls++ < settings.nPollsPerBlock) return FALSE;
    ++block.nBlock;
    return TRUE;
}

void WINAPI DrvIdle(void*) {
    ++calls.nIdle;
}

int WINAPI DrvChA(void* pVoidCB, int nIndex) {
    const ControlBlock& block = control(pVoidCB);
    return testSample(settings, settings.a, block.nLength, block.nBlock, nIndex);
}

int WINAPI DrvChB(void* pVoidCB, int nIndex) {
    const ControlBlock& block = control(pVoidCB);
    // testSample knows channel B by its address, so this must be settings.b itself and not a copy.
    return testSample(settings, settings.b, block.nLength, block.nBlock, nIndex);
}

float WINAPI DrvOversampling(void*) {
    return static_cast<float>(settings.fOversampling);
}

float WINAPI DrvSamplingFrequency(void*) {
    return static_cast<float>(settings.fSamplingFrequency);
}

float WINAPI DrvVrefChA(void*) {
    return static_cast<float>(settings.fVrefA);
}

float WINAPI DrvVrefChB(void*) {
    return static_cast<float>(settings.fVrefB);
}

unsigned short WINAPI DrvResolutionADC(void*) {
    return static_cast<unsigned short>(settings.nBits);
}

void WINAPI DrvWriteINI(void*, const char* szINI) {
    ++calls.nWriteIni;
    forEachKey([&](const std::string& key, auto value) {
        char text[32];
        // Seventeen digits bring a double back exactly. Shapes and flags are written as numbers
        // too, such as 2 for Sine.
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
        WritePrivateProfileStringA(TEST_DRIVER_SECTION, key.c_str(), text, szINI);
    });
}

void WINAPI DrvReadINI(void*, const char* szINI) {
    ++calls.nReadIni;
    forEachKey([&]<class Value>(const std::string& key, Value& value) {
        char text[32];
        if (GetPrivateProfileStringA(TEST_DRIVER_SECTION, key.c_str(), "", text, sizeof text,
                                     szINI)) {
            // A missing or empty key never gets here. The number is cast to the setting's own
            // type: 2 becomes TestShape::Sine, and anything but 0 turns a flag on.
            value = static_cast<Value>(std::atof(text));
        }
    });
}

void* WINAPI DrvAllocControlBlock() {
    ++calls.nAlloc;
    // The caller owns the block until it hands it to DrvFreeControlBlock.
    return settings.bNoControlBlock ? nullptr : std::make_unique<ControlBlock>().release();
}

void WINAPI DrvFreeControlBlock(void* pVoidCB) {
    ++calls.nFree;
    const std::unique_ptr<ControlBlock> owned(&control(pVoidCB));
}
