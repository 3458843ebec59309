#include "core/notifier.h"

#include "core/list.h"

namespace {

struct Subscription {
    NotificationCode nCode;
    Subscriber handler;

    bool deliver(const Notification& notification) const {
        return notification.code() == nCode && handler(notification);
    }
    bool operator==(const Subscription&) const = default;
};

using SubscriptionList = List<std::unique_ptr<Subscription>>;
using SubscriptionIterator = ListIterator<std::unique_ptr<Subscription>>;

std::unique_ptr<SubscriptionList> pSubscribers;
int nNotifierCount = 0;

}  // namespace

Notifier::Notifier() {
    if (nNotifierCount++ == 0) pSubscribers = std::make_unique<SubscriptionList>();
}

Notifier::~Notifier() {
    if (--nNotifierCount == 0) pSubscribers.reset();
}

void Notifier::subscribe(const Subscriber& subscriber, NotificationCode code) {
    if (!pSubscribers || !subscriber) return;
    pSubscribers->append(std::make_unique<Subscription>(Subscription{code, subscriber}));
}

void Notifier::unsubscribe(const Subscriber& subscriber, NotificationCode code) {
    if (!pSubscribers) return;
    SubscriptionIterator position(*pSubscribers);
    while (position.current() && *position.current() != Subscription{code, subscriber}) {
        position.advance();
    }
    position.removeCurrent();
}

void Notifier::send(const Notification& notification) {
    if (!pSubscribers) return;
    for (const Subscription* subscription : *pSubscribers) {
        if (subscription->deliver(notification)) return;
    }
}

void Notifier::send(NotificationCode code, int32_t value) {
    send(GeneralNotification(&value, code));
}
