#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/notifier.h"
#include "core/task.h"
#include "framework/app.h"

/// What every part of the program stands on: the application, the task ring and the notifier.
class AppFixture : public testing::Test {
protected:
    /// Runs the real message loop until the condition holds. False when it never did.
    [[nodiscard]] bool runUntil(const std::function<bool()>& holds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline || !app.step()) return false;
        }
        return true;
    }

    /// Posts a real message whose handler does this.
    void postCall(std::function<void()> call) {
        const UINT message = WM_APP + static_cast<UINT>(calls.size());
        calls.push_back(mailbox.addHandler(message, [handler = std::move(call)](zEvent&) {
            handler();
            return true;
        }));
        PostMessageA(mailbox.handle(), message, 0, 0);
    }

    zApp app;
    TaskRoot taskRoot;
    Notifier notifier;
    zPane mailbox{nullptr, zSizer()};

private:
    std::vector<zRegistration> calls;
};
