// How components that do not know each other tell each other what has happened.
#pragma once

#include <cstdint>

#include "framework/member.h"

/// The payload is an int32_t wherever no other is named.
enum NotificationCode : int {
    EV_NONE = 0,
    EV_CURSOR_POSITION = 100,     ///< a CursorReadout
    EV_GRAPH_FOCUS = 101,         ///< a GraphFocusPayload
    EV_CURSOR_MODE = 102,         ///< a CursorModePayload
    EV_STATUS_TEXT = 103,         ///< a NUL-terminated text for the status bar
    EV_BIN_COUNT = 104,           ///< half the FFT length
    EV_AVG_PERIOD = 105,          ///< in frames
    EV_FRAME_COUNT = 106,         ///< the frames in the averages
    EV_GRAPH_COUNT = 107,         ///< 1: a graph was made; 0: one is being destroyed
    EV_ANALYSER_STARTED = 108,    ///< 1
    EV_ANALYSER_STOPPED = 109,    ///< 0
    EV_ANALYSER_CONTINUED = 110,  ///< 1
    EV_PROPERTIES_CHANGED = 111,  ///< 1
    EV_AUTO_SCALE = 112,          ///< the active graph's new state, 1 or 0
    EV_DRIVER = 113,              ///< 1: a driver was selected; 0: it was dropped
};

/// The payload is the sender's and lives only while the notification is being sent.
class Notification {
public:
    Notification() = default;
    virtual ~Notification() = default;

    NotificationCode code() const { return nCode; }
    const void* data() const { return pData; }
    /// The payload of a code that carries a number.
    int32_t value() const { return *static_cast<const int32_t*>(pData); }

protected:
    Notification(const void* data, NotificationCode code) : pData(data), nCode(code) {}

private:
    const void* pData = nullptr;
    NotificationCode nCode = EV_NONE;
};

class GeneralNotification : public Notification {
public:
    GeneralNotification(const void* data, NotificationCode code) : Notification(data, code) {}
};

/// An object and its handler, which answers true to keep the notification from later subscribers.
using Subscriber = zMember<bool(const Notification&)>;

/// The program-wide list of subscribers, which exists while any Notifier does. Without one, every
/// operation does nothing.
class Notifier {
public:
    Notifier();
    ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    static void subscribe(const Subscriber& subscriber, NotificationCode code);
    /// Removes the first such subscription, if there is one.
    static void unsubscribe(const Subscriber& subscriber, NotificationCode code);

    /// Calls the code's subscribers at once, in the order of subscribing. They may send, subscribe
    /// and unsubscribe.
    static void send(const Notification& notification);
    static void send(NotificationCode code, int32_t value);
};

/// A subscription for as long as it lives; a member of the subscriber.
class ScopedSubscription {
public:
    ScopedSubscription(const Subscriber& subscriber, NotificationCode code)
        : handler(subscriber), nCode(code) {
        Notifier::subscribe(handler, nCode);
    }
    ~ScopedSubscription() { Notifier::unsubscribe(handler, nCode); }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

private:
    Subscriber handler;
    NotificationCode nCode;
};
