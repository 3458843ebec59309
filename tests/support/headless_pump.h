// Stands in for the window system in the native build.
#pragma once

#include <functional>

/// Called by every yield in place of the waiting messages, while it is set.
inline std::function<void()> headlessMessages;
