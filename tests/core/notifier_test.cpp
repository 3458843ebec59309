/*
 * Checks who hears a notification, in what order and for how long. Each Listener appends its
 * letter and the value to a shared log, then answers with its reaction, or false if it has none.
 * The log thus records every call in sequence.
 */
#include "core/notifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

struct Listener {
    Listener(std::string& log, char name, NotificationCode code) : pLog(&log), nName(name) {
        subscription.emplace(Subscriber(this, &Listener::hear), code);
    }

    bool hear(const Notification& notification) {
        *pLog += nName + std::to_string(notification.value());
        return reaction && reaction();
    }

    std::string* pLog;
    char nName;
    std::function<bool()> reaction;
    // Optional, so that a test can end the subscription while the listener lives on.
    std::optional<ScopedSubscription> subscription;
};

TEST(Notifier, CallsTheCodesSubscribersInOrderUntilOneConsumes) {
    const Notifier notifier;
    std::string log;
    Listener a(log, 'a', EV_DRIVER), other(log, 'x', EV_BIN_COUNT), b(log, 'b', EV_DRIVER);
    Notifier::send(EV_DRIVER, 1);
    // From now on a consumes the notification, so b misses the 2.
    a.reaction = [] { return true; };
    Notifier::send(EV_DRIVER, 2);
    EXPECT_EQ(log, "a1b1a2");
}

TEST(Notifier, HandlerMayUnsubscribeItselfAndTheNextOne) {
    const Notifier notifier;
    std::string log;
    Listener a(log, 'a', EV_DRIVER), b(log, 'b', EV_DRIVER), c(log, 'c', EV_DRIVER);
    // Runs inside a's own call, before b's turn: b must be skipped and c still reached.
    a.reaction = [&] {
        a.subscription.reset();
        b.subscription.reset();
        return false;
    };
    // c never subscribed to this code, so its EV_DRIVER subscription must survive.
    Notifier::unsubscribe({&c, &Listener::hear}, EV_BIN_COUNT);
    Notifier::send(EV_DRIVER, 1);
    Notifier::send(EV_DRIVER, 2);
    EXPECT_EQ(log, "a1c1c2");
}

TEST(Notifier, SubscriptionsLastWhileAnyNotifierDoes) {
    std::string log;
    // Subscribed before there is a notifier, it hears nothing even later.
    const Listener tooEarly(log, 'x', EV_DRIVER);
    std::optional<Notifier> first(std::in_place), second(std::in_place);
    const Listener a(log, 'a', EV_DRIVER);
    first.reset();
    Notifier::send(EV_DRIVER, 1);
    second.reset();
    Notifier::send(EV_DRIVER, 2);
    EXPECT_EQ(log, "a1");
}

}  // namespace
