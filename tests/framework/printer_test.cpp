/*
 * Installs two printers for the length of a scope and checks that they are listed, that the later
 * one is the default, and that its page has the size of A4.
 */
#include "framework/printer.h"

#include <gtest/gtest.h>

#include "tests/support/file_printer.h"

TEST(Printer, InstalledPrintersAreListedAndTheDefaultOneOpens) {
    {
        const FilePrinter first("First printer");
        const FilePrinter second("Second printer");
        const zPrinterSettings chosen = zPrinterSettings::defaultPrinter();
        EXPECT_EQ(chosen.szDevice, "Second printer");
        EXPECT_EQ(chosen.szDriver, "wineps.drv");
        EXPECT_NE(chosen.szPort, "");

        const std::vector<zPrinterSettings> printers = zPrinterSettings::installedPrinters();
        EXPECT_EQ(std::ranges::count(printers, chosen), 1);
        EXPECT_EQ(std::ranges::count(printers, "First printer", &zPrinterSettings::szDevice), 1);

        // A4 is 8.27 by 11.69 inches, at 300 dots each.
        const zRect page = zPrinterDisplay(chosen).visibleArea();
        EXPECT_NEAR(page.width(), 2480, 2);
        EXPECT_NEAR(page.height(), 3508, 2);
    }
    // Both printers are gone here. No default is then expressed as empty settings, and a display
    // made from them has a null area.
    EXPECT_EQ(zPrinterSettings::defaultPrinter(), zPrinterSettings());
    EXPECT_TRUE(zPrinterDisplay(zPrinterSettings()).visibleArea().isNull());
}
