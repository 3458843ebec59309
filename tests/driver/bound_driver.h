/*
 * Loads a driver DLL and fills one function pointer for each export the tests can call. The
 * look-ups are member initialisers, so a finished object has all of them, and the first one
 * missing ends the construction with an exception. Callers use the members like ordinary
 * functions.
 */
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

#include "engine/driver_interface.h"

/// A driver DLL's exports, bound by name without the engine's help. Throws when one is missing.
class BoundDriver {
    /// Becomes whichever function pointer it is assigned to.
    struct Export {
        FARPROC address;

        // The compiler deduces Function from the pointer being initialised, so no look-up has to
        // name its type.
        template <class Function>
        operator Function*() const {
            // The step through void* avoids compiler warnings about casts between unlike function
            // types.
            return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
        }
    };

    Export bind(const std::string& name) const {
        // A DLL that didn't load fails here at the first look-up, with a message of its own.
        const FARPROC address = hModule ? GetProcAddress(hModule, name.c_str()) : nullptr;
        if (!address) throw std::runtime_error(hModule ? "No export " + name : "No such DLL.");
        return {address};
    }

public:
    explicit BoundDriver(const std::string& path) : hModule(LoadLibraryA(path.c_str())) {}
    ~BoundDriver() { FreeLibrary(hModule); }
    BoundDriver(const BoundDriver&) = delete;
    BoundDriver& operator=(const BoundDriver&) = delete;

    std::string name() const {
        // Starts empty, so a DLL without this string gives an empty name. Longer names are cut to
        // 199 characters.
        char text[200] = "";
        LoadStringA(hModule, DRIVER_NAME_STRING, text, sizeof text);
        return text;
    }

    // Must stay above the pointers: members are initialised in order of declaration, and bind
    // needs the module.
    const HMODULE hModule;
    // decltype takes only the type from the declaration, so nothing has to be linked against the
    // driver.
    decltype(&DrvAbout) about = bind("DrvAbout");
    decltype(&DrvConfigure) configure = bind("DrvConfigure");
    decltype(&DrvCreateBuffers) createBuffers = bind("DrvCreateBuffers");
    decltype(&DrvOpen) open = bind("DrvOpen");
    decltype(&DrvClose) close = bind("DrvClose");
    decltype(&DrvStart) start = bind("DrvStart");
    decltype(&DrvAbort) abort = bind("DrvAbort");
    decltype(&DrvDone) done = bind("DrvDone");
    decltype(&DrvIdle) idle = bind("DrvIdle");
    decltype(&DrvChA) chA = bind("DrvChA");
    decltype(&DrvChB) chB = bind("DrvChB");
    decltype(&DrvOversampling) oversampling = bind("DrvOversampling");
    decltype(&DrvSamplingFrequency) samplingFrequency = bind("DrvSamplingFrequency");
    decltype(&DrvVrefChA) vrefChA = bind("DrvVrefChA");
    decltype(&DrvVrefChB) vrefChB = bind("DrvVrefChB");
    decltype(&DrvResolutionADC) resolutionADC = bind("DrvResolutionADC");
    decltype(&DrvWriteINI) writeINI = bind("DrvWriteINI");
    decltype(&DrvReadINI) readINI = bind("DrvReadINI");
    decltype(&DrvAllocControlBlock) allocControlBlock = bind("DrvAllocControlBlock");
    decltype(&DrvFreeControlBlock) freeControlBlock = bind("DrvFreeControlBlock");
};
