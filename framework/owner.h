#pragma once

#include <memory>
#include <type_traits>

/// The one move-only owner of a Windows handle. Release is a function object that frees it.
template <class Handle, class Release>
class zOwner {
public:
    zOwner() = default;
    explicit zOwner(Handle handle) : pHandle(handle) {}

    Handle handle() const { return pHandle.get(); }
    explicit operator bool() const { return pHandle != nullptr; }

    /// Hands the handle over to someone else, usually Windows.
    Handle release() { return pHandle.release(); }

private:
    std::unique_ptr<std::remove_pointer_t<Handle>, Release> pHandle;
};
