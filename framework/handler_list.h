#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// Keeps a handler registered. Dropping it unregisters the handler, which is safe at any time:
/// in the middle of a dispatch, from the handler itself, and after the list has gone.
using zRegistration = std::shared_ptr<const void>;

/// Handlers that answer whether they have dealt with what they were given.
template <class... Arguments>
class zHandlerList {
public:
    using Handler = std::function<bool(Arguments...)>;

    [[nodiscard]] zRegistration add(Handler handler) {
        std::erase_if(entries, isGone);
        zRegistration registration = std::make_shared<char>();
        entries.push_back({registration, std::make_shared<Handler>(std::move(handler))});
        return registration;
    }

    bool isEmpty() const { return std::ranges::all_of(entries, isGone); }

    /// Calls the handlers, the last registered first, until one answers true.
    bool offer(Arguments... arguments) const {
        // A copy, because a handler may change the list or destroy it.
        const std::vector<Entry> snapshot = entries;
        for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
            if (!isGone(*entry) && (*entry->pHandler)(arguments...)) return true;
        }
        return false;
    }

    /// Calls every handler, in the order of registration, and drops those that answer true.
    void callAll(Arguments... arguments) {
        for (const Entry& entry : std::vector(entries)) {
            if (isGone(entry) || !(*entry.pHandler)(arguments...)) continue;
            std::erase_if(entries, [&](const Entry& e) { return e.pHandler == entry.pHandler; });
        }
    }

private:
    struct Entry {
        std::weak_ptr<const void> pRegistration;
        std::shared_ptr<Handler> pHandler;
    };

    static bool isGone(const Entry& entry) { return entry.pRegistration.expired(); }

    std::vector<Entry> entries;
};
