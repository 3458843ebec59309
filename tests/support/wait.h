#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

/// For helpers, which cannot use GoogleTest's assertions: the exception fails the test.
inline void require(bool holds, const std::string& failure) {
    if (!holds) throw std::runtime_error(failure);
}

/// Polls until the condition holds. False when it never did: the limit only ends a failing test.
template <class Condition>
[[nodiscard]] bool waitUntil(Condition holds,
                             std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
