/*
 * Finds printers in the WIN.INI profile, shows the setup dialog for one and opens its device
 * context. The profile's comma-separated fields become a zPrinterSettings, whose names are packed
 * into a DEVNAMES block for the dialog or passed to CreateDCA() for printing.
 */
#include "framework/printer.h"

#include <sstream>

#include "framework/common_dialog_library.h"
#include "framework/global_memory.h"
#include "framework/window.h"

namespace {

/// An entry of WIN.INI; without a key, the section's keys, each with its terminator.
std::string profileText(const char* section, const char* key) {
    for (std::string text(256, '\0');; text.assign(2 * text.size(), '\0')) {
        const DWORD length =
            GetProfileStringA(section, key, "", text.data(), static_cast<DWORD>(text.size()));
        // A text that fills the buffer may have been cut.
        if (length + 2 < text.size()) return text.substr(0, length);
    }
}

std::string nextField(std::istream& fields) {
    std::string field;
    std::getline(fields >> std::ws, field, ',');
    return field;
}

zPrinterSettings withDriverAndPort(const std::string& device, std::istream& fields) {
    // Braces evaluate their items from left to right, so the driver is read before the port.
    return {device, nextField(fields), nextField(fields)};
}

/// A DEVNAMES record, followed by the three names that it points to.
zGlobalMemory deviceNames(const zPrinterSettings& settings) {
    // Leaves room for the header, which is copied in last, once the offsets are known.
    std::string block(sizeof(DEVNAMES), '\0');
    const auto append = [&](const std::string& name) {
        // Taken before the name is added: behind the 8-byte header, a driver name of 6 letters
        // starts at 8 and the device name at 8 + 6 + 1 = 15.
        const auto offset = static_cast<WORD>(block.size());
        block += name + '\0';
        return offset;
    };
    const DEVNAMES names{append(settings.szDriver), append(settings.szDevice),
                         append(settings.szPort), 0};
    std::memcpy(block.data(), &names, sizeof names);
    return zGlobalMemory::copyOf(block.data(), block.size());
}

}  // namespace

zPrinterSettings zPrinterSettings::defaultPrinter() {
    std::istringstream fields(profileText("windows", "Device"));
    return withDriverAndPort(nextField(fields), fields);
}

std::vector<zPrinterSettings> zPrinterSettings::installedPrinters() {
    std::vector<zPrinterSettings> printers;
    std::istringstream devices(profileText("devices", nullptr));
    // The list of keys holds device names, each ended by a zero byte; the driver and ports are in
    // the entry under that name.
    for (std::string device; std::getline(devices, device, '\0') && !device.empty();) {
        std::istringstream fields(profileText("devices", device.c_str()));
        printers.push_back(withDriverAndPort(device, fields));
    }
    return printers;
}

void zPrinterSettings::runSetup(const zWindow& owner) const {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner.handle();
    // The dialog may free this block and put another in its place, so ownership is given up until
    // the call returns.
    dialog.hDevNames = deviceNames(*this).release();
    dialog.Flags = PD_PRINTSETUP;
    zCommonDialogLibrary::instance().printDialog(&dialog);

    // The dialog may have made or replaced either block.
    const zGlobalMemory names(dialog.hDevNames);
    const zGlobalMemory mode(dialog.hDevMode);
}

zPrinterDisplay::zPrinterDisplay(const zPrinterSettings& settings)
    : pContext(settings.szDevice.empty() ? nullptr
                                         : CreateDCA(settings.szDriver.c_str(),
                                                     settings.szDevice.c_str(), nullptr, nullptr),
               DeleteDC) {}

zRect zPrinterDisplay::visibleArea() const {
    return {0, 0, GetDeviceCaps(pContext.get(), HORZRES), GetDeviceCaps(pContext.get(), VERTRES)};
}
