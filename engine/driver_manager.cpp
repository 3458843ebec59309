/*
 * Keeps the list of installed drivers and swaps the loaded one. Adding a file only checks that it
 * has a display name; whether it has all the functions shows when it is selected. Listeners get
 * EV_DRIVER after the pointers have changed, so they already see the new state.
 */
#include "engine/driver_manager.h"

#include "core/notifier.h"

std::unique_ptr<DriverDll> DriverEntry::load() const {
    if (!isValid()) return nullptr;
    auto driver = std::make_unique<DriverDll>(szPath);
    return driver->isValid() ? std::move(driver) : nullptr;
}

DriverManager::~DriverManager() {
    // The entries go first, so that whoever hears of the dropped driver finds none of them.
    pCurrentEntry = nullptr;
    while (entries.removeFirst()) {
    }
    if (!pDriver) return;
    pDriver.reset();
    Notifier::send(EV_DRIVER, 0);
}

bool DriverManager::add(const std::string& path) {
    for (const DriverEntry* entry : entries) {
        if (entry->path() == path) return false;
    }
    auto entry = std::make_unique<DriverEntry>(path);
    if (!entry->isValid()) return false;
    entries.append(std::move(entry));
    return true;
}

bool DriverManager::remove(const std::string& name) {
    for (const DriverEntry* entry : entries) {
        if (entry->name() != name) continue;
        // Cleared before the entry leaves the list, so that the pointer never outlives it.
        if (entry == pCurrentEntry) pCurrentEntry = nullptr;
        entries.remove(entries.find(entry));
        return true;
    }
    return false;
}

bool DriverManager::select(const std::string& name) {
    if (bInUse) return false;
    for (const DriverEntry* entry : entries) {
        std::unique_ptr<DriverDll> loaded = entry->name() == name ? entry->load() : nullptr;
        // An entry of the right name that fails to load does not end the search.
        if (!loaded) continue;
        // The new driver is complete before this frees the old one, so for a moment both are
        // loaded.
        pDriver = std::move(loaded);
        pCurrentEntry = entry;
        Notifier::send(EV_DRIVER, 1);
        return true;
    }
    return false;
}
