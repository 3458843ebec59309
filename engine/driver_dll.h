#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/geometry.h"

class zWindow;

/// The room for a text from a string table, with its terminator.
constexpr int maxDriverNameLength() {
    return 200;
}

/// The display name of the driver in that file; empty when it is no driver. Loads the file.
std::string loadDriverName(const std::string& path);

inline bool isDriverFile(const std::string& path) {
    return !loadDriverName(path).empty();
}

/// A loaded driver with its control block. The functions are those of driver_interface.h; unless
/// the driver is valid they call nothing, and answer as if there were no driver.
class DriverDll {
public:
    explicit DriverDll(const std::string& path);
    ~DriverDll();

    /// Whether the DLL has all the functions, and gave a control block.
    bool isValid() const;

    int about(const zWindow& parent, zPoint centre);
    int configure(const zWindow& parent, bool canChange, zPoint centre);

    [[nodiscard]] bool createBuffers(int sampleCount);
    [[nodiscard]] int open();
    bool close();
    [[nodiscard]] bool start();
    void abort();
    bool done();
    void idle();
    int32_t chA(int index);
    int32_t chB(int index);

    float oversampling();
    float samplingFrequency();
    float vrefChA();
    float vrefChB();
    uint16_t resolutionAdc();

    void writeIni(const std::string& path);
    void readIni(const std::string& path);

private:
    struct Binding;
    std::unique_ptr<Binding> pBinding;
};
