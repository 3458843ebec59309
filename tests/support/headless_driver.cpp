/*
 * Implements DriverDll without any DLL, computing its samples from the settings in headlessDriver.
 * createBuffers sets the block's length, open goes back to before the first block, and each start
 * moves on to the next, whose samples chA and chB then compute. As done is always true, a block
 * counts as complete at once.
 */
#include "tests/support/headless_driver.h"

#include "engine/driver_dll.h"
#include "engine/session_file.h"

struct DriverDll::Binding {
    int32_t sample(const TestChannel& channel, int index) const {
        // Nothing is stored: each read uses the settings as they are at that moment.
        return testSample(headlessDriver, channel, nLength, nBlock, index);
    }

    int nLength = 0;
    int nBlock = 0;
};

DriverDll::DriverDll(const std::string&) : pBinding(std::make_unique<Binding>()) {}

DriverDll::~DriverDll() = default;

bool DriverDll::createBuffers(int sampleCount) {
    pBinding->nLength = sampleCount;
    return true;
}

int DriverDll::open() {
    // One too low, because start counts up first: with a first block of 5, open sets 4 and the
    // first start makes it 5.
    pBinding->nBlock = headlessDriver.nFirstBlock - 1;
    return 1;
}

bool DriverDll::start() {
    ++pBinding->nBlock;
    return true;
}

// clang-format off
bool DriverDll::isValid() const { return true; }
int DriverDll::about(const zWindow&, zPoint) { return 1; }
int DriverDll::configure(const zWindow&, bool, zPoint) { return 1; }
bool DriverDll::close() { return true; }
void DriverDll::abort() {}
bool DriverDll::done() { return true; }
void DriverDll::idle() {}
int32_t DriverDll::chA(int index) { return pBinding->sample(headlessDriver.a, index); }
int32_t DriverDll::chB(int index) { return pBinding->sample(headlessDriver.b, index); }
float DriverDll::oversampling() { return static_cast<float>(headlessDriver.fOversampling); }
float DriverDll::samplingFrequency() { return static_cast<float>(headlessDriver.fSamplingFrequency); }
float DriverDll::vrefChA() { return static_cast<float>(headlessDriver.fVrefA); }
float DriverDll::vrefChB() { return static_cast<float>(headlessDriver.fVrefB); }
uint16_t DriverDll::resolutionAdc() { return static_cast<uint16_t>(headlessDriver.nBits); }

std::string loadDriverName(const std::string&) { return TEST_DRIVER_NAME; }
void reportInvalidSession() {}
// clang-format on
