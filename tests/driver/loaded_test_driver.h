#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

#include "tests/driver/test_driver.h"
#include "tests/support/files.h"

/// Keeps the test driver loaded, so that whoever else loads it in this process finds the settings
/// made here: `driver->settings.bNoOpen = true;`, `driver->calls.nClose`.
class LoadedTestDriver {
public:
    explicit LoadedTestDriver(const std::string& file = builtFile(TEST_DRIVER))
        : szPath(file), hModule(LoadLibraryA(file.c_str())) {
        if (!hModule) throw std::runtime_error("Cannot load " + file);
        pState = reinterpret_cast<TestDriverState*>(GetProcAddress(hModule, "testDriverState"));
        *pState = {};
    }
    ~LoadedTestDriver() { FreeLibrary(hModule); }
    LoadedTestDriver(const LoadedTestDriver&) = delete;
    LoadedTestDriver& operator=(const LoadedTestDriver&) = delete;

    const std::string& path() const { return szPath; }
    TestDriverState* operator->() const { return pState; }

private:
    std::string szPath;
    HMODULE hModule;
    TestDriverState* pState;
};
