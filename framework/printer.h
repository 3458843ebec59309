#pragma once

#include <string>
#include <vector>

#include "framework/display.h"

/// Names a printer, the way WIN.INI does.
struct zPrinterSettings {
    /// Windows' default printer; all empty when there is none.
    static zPrinterSettings defaultPrinter();
    /// Every installed printer, each with the first of its ports.
    static std::vector<zPrinterSettings> installedPrinters();

    /// Shows the common print dialog's setup for this printer. Only what the printer's driver
    /// stores by itself is kept.
    void runSetup(const zWindow& owner) const;

    std::string szDevice;
    std::string szDriver;
    std::string szPort;

    friend bool operator==(const zPrinterSettings&, const zPrinterSettings&) = default;
};

/// A printer's page. Without such a printer its device context is null.
class zPrinterDisplay : public zDisplay {
public:
    explicit zPrinterDisplay(const zPrinterSettings& settings);

    /// The part of the page that can be printed on.
    zRect visibleArea() const override;

private:
    zDeviceContext open() override { return borrow(pContext); }

    zDeviceContext pContext;
};
