#pragma once

#include <memory>
#include <string>

#include "core/list.h"
#include "engine/driver_dll.h"

class IniFile;

/// An installed driver.
class DriverEntry {
public:
    explicit DriverEntry(const std::string& path) : szPath(path), szName(loadDriverName(path)) {}

    bool isValid() const { return !szName.empty(); }
    const std::string& path() const { return szPath; }
    const std::string& name() const { return szName; }

    /// Null unless the file is a valid driver.
    std::unique_ptr<DriverDll> load() const;

private:
    std::string szPath;
    std::string szName;
};

using DriverEntryList = List<std::unique_ptr<DriverEntry>>;
using DriverEntryIterator = ListIterator<std::unique_ptr<DriverEntry>>;

/// The installed drivers, and the one that is selected and loaded. Sends EV_DRIVER.
class DriverManager {
public:
    DriverManager() = default;
    ~DriverManager();

    /// False when the file is no driver, or that very path is installed already.
    bool add(const std::string& path);
    /// Forgets the first entry of that name. If that is the selected one, its driver stays loaded.
    bool remove(const std::string& name);
    /// Loads the first driver of that name that will load, in place of the present one. False,
    /// with nothing changed, when none does or the present one is in use.
    bool select(const std::string& name);

    /// A driver that is in use is not replaced. The analyser says so for the length of a run.
    void setInUse(bool inUse) { bInUse = inUse; }

    /// Either may be null.
    const DriverEntry* currentEntry() const { return pCurrentEntry; }
    DriverDll* driver() const { return pDriver.get(); }

    /// Walk the entries in the order of their adding; null follows the last.
    void rewind() { iterator.reset(); }
    const DriverEntry* nextEntry() { return iterator.next(); }

    void writeIni(IniFile& ini) const;
    /// Adds the file's drivers to those installed, and selects its default if it can.
    void readIni(IniFile& ini);

private:
    std::unique_ptr<DriverDll> pDriver;
    const DriverEntry* pCurrentEntry = nullptr;
    DriverEntryList entries;
    DriverEntryIterator iterator{entries};
    bool bInUse = false;
};
