/*
 * Loads a driver DLL, finds its functions by name and forwards calls to them with the driver's
 * control block as first argument. Binding holds all the state, and a null control block is the
 * one sign of an invalid driver, whether the file, a function or the block itself was wanting.
 * Calls on an invalid driver answer zero, except the five parameter functions, which answer the
 * defaults of DriverParameters. Reading a display name is separate: it loads the file only for as
 * long as that takes.
 */
#include "engine/driver_dll.h"

#include <windows.h>

#include "engine/driver_interface.h"
#include "engine/driver_parameters.h"
#include "framework/owner.h"
#include "framework/resources.h"
#include "framework/window.h"

namespace {

// Windows counts the loads of a module, so each LoadLibraryA needs one FreeLibrary. Reading the
// name of a driver that is in use therefore does not unload it.
struct FreeModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = zOwner<HMODULE, FreeModule>;

// Stands in for the parameter functions, since a rate or voltage of zero would not pass
// DriverParameters::isUsable.
constexpr DriverParameters NO_DRIVER;

}  // namespace

std::string loadDriverName(const std::string& path) {
    const Module module(LoadLibraryA(path.c_str()));
    return module ? zLoadString(DRIVER_NAME_STRING, maxDriverNameLength(), module.handle()) : "";
}

struct DriverDll::Binding {
    explicit Binding(const std::string& path) : hModule(LoadLibraryA(path.c_str())) {
        // The members below are initialised before this body runs, so bComplete already tells
        // whether every function was found.
        if (bComplete) pControlBlock = allocControlBlock();
    }
    // This body runs before hModule is destroyed, while the driver's code is still loaded.
    ~Binding() {
        if (pControlBlock) freeControlBlock(pControlBlock);
    }

    /// Becomes whichever function pointer it is assigned to.
    struct Export {
        template <class Function>
        operator Function*() const {
            // The cast checks nothing: the name given to bind() and the type of the member it
            // initialises must belong to the same function.
            return reinterpret_cast<Function*>(pAddress);
        }
        void* pAddress;
    };

    // A missing function, or a module that did not load, gives a null pointer and clears
    // bComplete; the remaining lookups still go on.
    Export bind(const char* name) {
        const FARPROC address = hModule ? GetProcAddress(hModule.handle(), name) : nullptr;
        if (!address) bComplete = false;
        return {reinterpret_cast<void*>(address)};
    }

    /// Answers zero when the driver is not valid.
    template <class Function, class... Arguments>
    auto call(Function* function, Arguments... arguments) const {
        using Result = decltype(function(pControlBlock, arguments...));
        // Result() is 0, FALSE or 0.0 according to the function, and is valid for void as well.
        return pControlBlock ? function(pControlBlock, arguments...) : Result();
    }

    // The order of the members matters: they are initialised from top to bottom, and bind() reads
    // hModule and may clear bComplete. Placed below the function pointers, bComplete would be set
    // back to true after a failed lookup.
    Module hModule;
    bool bComplete = true;
    void* pControlBlock = nullptr;

    // decltype takes only the type from the declaration, so nothing here has to be linked against
    // a driver.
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
    decltype(&DrvResolutionADC) resolutionAdc = bind("DrvResolutionADC");
    decltype(&DrvWriteINI) writeIni = bind("DrvWriteINI");
    decltype(&DrvReadINI) readIni = bind("DrvReadINI");
    decltype(&DrvAllocControlBlock) allocControlBlock = bind("DrvAllocControlBlock");
    decltype(&DrvFreeControlBlock) freeControlBlock = bind("DrvFreeControlBlock");
};

DriverDll::DriverDll(const std::string& path) : pBinding(std::make_unique<Binding>(path)) {}

// Defined here because unique_ptr can delete a Binding only where that type is complete.
DriverDll::~DriverDll() = default;

bool DriverDll::isValid() const {
    return pBinding->pControlBlock != nullptr;
}

int DriverDll::about(const zWindow& parent, zPoint centre) {
    return pBinding->call(pBinding->about, parent.handle(), centre.x, centre.y);
}

int DriverDll::configure(const zWindow& parent, bool canChange, zPoint centre) {
    return pBinding->call(pBinding->configure, parent.handle(), canChange, centre.x, centre.y);
}

bool DriverDll::createBuffers(int sampleCount) {
    return pBinding->call(pBinding->createBuffers, sampleCount);
}

// Passes the number on unchanged, because the interface tells exactly TRUE from FALSE and from
// other answers. The functions that return bool turn any non-zero answer into true.
int DriverDll::open() {
    return pBinding->call(pBinding->open);
}

bool DriverDll::close() {
    return pBinding->call(pBinding->close);
}

bool DriverDll::start() {
    return pBinding->call(pBinding->start);
}

void DriverDll::abort() {
    pBinding->call(pBinding->abort);
}

bool DriverDll::done() {
    return pBinding->call(pBinding->done);
}

void DriverDll::idle() {
    pBinding->call(pBinding->idle);
}

int32_t DriverDll::chA(int index) {
    return pBinding->call(pBinding->chA, index);
}

int32_t DriverDll::chB(int index) {
    return pBinding->call(pBinding->chB, index);
}

float DriverDll::oversampling() {
    return isValid() ? pBinding->call(pBinding->oversampling) : NO_DRIVER.fOversampling;
}

float DriverDll::samplingFrequency() {
    return isValid() ? pBinding->call(pBinding->samplingFrequency) : NO_DRIVER.fSamplingFrequency;
}

float DriverDll::vrefChA() {
    return isValid() ? pBinding->call(pBinding->vrefChA) : NO_DRIVER.fVrefA;
}

float DriverDll::vrefChB() {
    return isValid() ? pBinding->call(pBinding->vrefChB) : NO_DRIVER.fVrefB;
}

uint16_t DriverDll::resolutionAdc() {
    return isValid() ? pBinding->call(pBinding->resolutionAdc) : NO_DRIVER.nAdcBits;
}

void DriverDll::writeIni(const std::string& path) {
    pBinding->call(pBinding->writeIni, path.c_str());
}

void DriverDll::readIni(const std::string& path) {
    pBinding->call(pBinding->readIni, path.c_str());
}
