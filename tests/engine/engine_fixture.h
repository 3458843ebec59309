/*
 * Gives the engine tests an analyser that measures signals chosen by the test and records what it
 * announces. A test fills in signals, starts a run and yields until it ends, because the run only
 * advances while the test yields. Notifications arrive in the meantime through record() and pile
 * up in events until takeEvents() collects them. Runs without a fixed end are stopped from inside,
 * by a graph that counts refreshes.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "core/notifier.h"
#include "core/task.h"
#include "engine/analyser.h"

#ifdef _WIN32
#include "tests/driver/loaded_test_driver.h"
#else
#include "tests/support/headless_driver.h"
#endif

/// An analyser of order 10 with everything switched on, and the test driver selected.
class EngineFixture : public testing::Test {
protected:
    using Event = std::pair<NotificationCode, int>;

    /// A graph that does whatever the test likes after each block.
    struct Watcher final : Refreshable {
        void scheduleRefresh() override { onRefresh(); }
        std::function<void()> onRefresh = [] {};
    };

    EngineFixture() {
        signals = {};
        analyser.driverManager().add(szDriverPath);
        EXPECT_TRUE(analyser.driverManager().select(TEST_DRIVER_NAME));
        // Subscribing comes after the selection above, so the list of events starts out empty. The
        // loop relies on the codes from EV_BIN_COUNT to EV_DRIVER being consecutive.
        for (int code = EV_BIN_COUNT; code <= EV_DRIVER; ++code) {
            Notifier::subscribe({this, &EngineFixture::record}, NotificationCode{code});
        }
    }

    void finishRun() {
        while (analyser.isRunning()) Task::yield();
    }

    /// The plain mean of that many blocks.
    void measure(uint32_t blocks) {
        analyser.setExpAvgEnabled(false);
        analyser.avgPeriod() = blocks;
        // A failed assertion leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(analyser.start());
        finishRun();
    }

    /// Stops the run after that many more blocks, accepted or not.
    void finishRunAfter(int blocks) {
        // The watcher lives on the stack, so it must be detached before this method returns. The
        // run has to be started already, and the count must be at least 1: from 0 it would go to
        // -1 and never meet the stop.
        Watcher watcher;
        watcher.onRefresh = [&] {
            if (--blocks == 0) analyser.stop();
        };
        analyser.attachGraph(&watcher);
        finishRun();
        analyser.detachGraph(&watcher);
    }

    std::string savedSession() {
        std::ostringstream out;
        EXPECT_TRUE(analyser.writeSession(out));
        return out.str();
    }

    bool openSession(const std::string& bytes) {
        std::istringstream in(bytes);
        return analyser.readSession(in);
    }

    // Leaves an empty list behind, so each call returns only what came since the last one.
    std::vector<Event> takeEvents() { return std::exchange(events, {}); }

#ifdef _WIN32
    LoadedTestDriver driver;
    TestDriverSettings& signals = driver->settings;
    std::string szDriverPath = driver.path();
#else
    TestDriverSettings& signals = headlessDriver;
    std::string szDriverPath = "headless";
#endif
    std::vector<Event> events;
    Notifier notifier;
    // Declared last and therefore destroyed first, while the driver, the notifier and the event
    // list it works with still exist.
    Analyser analyser{10, true, true};

private:
    bool record(const Notification& notification) {
        events.emplace_back(notification.code(), notification.value());
        return false;
    }
};
