#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a Windows handle, null for none, and hands it to `release` in the end.
template <class Handle, auto release>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;
