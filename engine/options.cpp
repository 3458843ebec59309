// The engine's sections of the options file.
#include "core/ini_file.h"
#include "engine/analyser.h"

namespace {

// These names are the file format: settings saved under an old name are not found under a new one.
constexpr char HARDWARE_SECTION[] = "Hardware";
constexpr char ORDER_KEY[] = "FFTOrder";
constexpr char PERIOD_KEY[] = "AvgPeriod";
constexpr char PDF_KEY[] = "PdfEnabled";
constexpr char CORRELATION_KEY[] = "CorEnabled";
constexpr char EXPONENTIAL_KEY[] = "ExpAvgEnabled";

constexpr char DRIVERS_SECTION[] = "Drivers";
constexpr char DEFAULT_KEY[] = "Default";
constexpr int PATH_SIZE = 256;

std::string driverKey(int index) {
    return "Drv" + std::to_string(index);
}

// The empty default lets a missing key read as an empty path, which the callers take as "none".
std::string readPath(const IniFile& ini, const std::string& key) {
    std::string path;
    ini.readString(path, key, "", PATH_SIZE);
    return path;
}

// Any number but 0 means on.
bool readSwitch(const IniFile& ini, const char* key, bool fallback) {
    int32_t value = 0;
    ini.readInt(value, key, fallback);
    return value != 0;
}

}  // namespace

void Analyser::writeIni(IniFile& ini) const {
    const IniSection section(ini, HARDWARE_SECTION);
    ini.writeUShort(static_cast<uint16_t>(fftOrder()), ORDER_KEY);
    ini.writeULong(nAvgPeriod, PERIOD_KEY);
    ini.writeInt(bPdfEnabled, PDF_KEY);
    ini.writeInt(bCorEnabled, CORRELATION_KEY);
    ini.writeInt(bExpAvgEnabled, EXPONENTIAL_KEY);

    drivers.writeIni(ini);
    if (DriverDll* driver = drivers.driver()) driver->writeIni(ini.file());
}

// The present values serve as defaults, so keys missing from the file leave their settings alone.
// The order and the switches go through their setters, while the period is stored directly.
void Analyser::readIni(IniFile& ini) {
    const IniSection section(ini, HARDWARE_SECTION);
    uint16_t order = 0;
    ini.readUShort(order, ORDER_KEY, static_cast<uint16_t>(fftOrder()));
    ini.readULong(nAvgPeriod, PERIOD_KEY, nAvgPeriod);
    setFftOrder(order);
    setPdfEnabled(readSwitch(ini, PDF_KEY, bPdfEnabled));
    setCorEnabled(readSwitch(ini, CORRELATION_KEY, bCorEnabled));
    setExpAvgEnabled(readSwitch(ini, EXPONENTIAL_KEY, bExpAvgEnabled));

    // Comes before the driver reads its own settings, because it may select another driver.
    drivers.readIni(ini);
    // A driver's buffers are made for the mode in which its run began.
    if (!bRunning) {
        if (DriverDll* driver = drivers.driver()) driver->readIni(ini.file());
        // Follows the driver's readIni, which may have changed the parameters.
        adoptDriverParameters();
    }
    updateScales();
}

void DriverManager::writeIni(IniFile& ini) const {
    const IniSection section(ini, DRIVERS_SECTION);
    int index = 0;
    // Leaves index at the number of entries: two drivers fill Drv0 and Drv1, and the empty Drv2
    // ends the list.
    for (const DriverEntry* entry : entries) ini.writeString(entry->path(), driverKey(index++));
    // Ends the list before whatever is left of a longer one.
    ini.writeString("", driverKey(index));
    // Empty also when the selected entry was removed, even if its driver is still loaded.
    ini.writeString(pCurrentEntry ? pCurrentEntry->path() : "", DEFAULT_KEY);
}

// Reads numbered paths up to the first empty one. add() turns away paths already installed, so
// reading the same file twice doubles nothing.
void DriverManager::readIni(IniFile& ini) {
    const IniSection section(ini, DRIVERS_SECTION);
    for (int index = 0;; ++index) {
        const std::string path = readPath(ini, driverKey(index));
        if (path.empty()) break;
        add(path);
    }
    const std::string defaultPath = readPath(ini, DEFAULT_KEY);
    // The file stores a path but select() goes by name, so the name is read from the DLL, and the
    // first entry of that name that loads is chosen. If the file is no driver the name is empty,
    // matches no entry and leaves the selection as it was.
    if (!defaultPath.empty()) select(loadDriverName(defaultPath));
}
