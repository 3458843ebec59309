#include "tests/support/file_printer.h"

#include <windows.h>
#include <winspool.h>

#include <stdexcept>

namespace {

constexpr char DESCRIPTION[] = R"ppd(*PPD-Adobe: "4.3"
*NickName: "File printer"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize [595 842]>> setpagedevice"
*CloseUI: *PageSize
*ImageableArea A4/A4: "0 0 595 842"
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

char driverName[] = "File printer";
char driverFile[] = "wineps.drv";
char dataType[] = "RAW";
char processor[] = "WinPrint";

void installDriver(std::string descriptionFile) {
    writeFile(descriptionFile, DESCRIPTION);
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = driverName;
    driver.pDriverPath = driver.pConfigFile = driverFile;
    driver.pDataFile = descriptionFile.data();
    driver.pDefaultDataType = dataType;
    AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                        APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);
}

void remove(HANDLE printer) {
    DeletePrinter(printer);
    ClosePrinter(printer);
}

}  // namespace

FilePrinter::FilePrinter(std::string name) : szName(std::move(name)) {
    // A test that crashed has left its printer behind.
    if (OpenPrinterA(szName.data(), &hPrinter, nullptr)) remove(hPrinter);

    installDriver(folder / "file_printer.ppd");
    std::string port = file();
    PRINTER_INFO_2A printer{};
    printer.pPrinterName = szName.data();
    printer.pPortName = port.data();
    printer.pDriverName = driverName;
    printer.pPrintProcessor = processor;
    printer.pDatatype = dataType;
    hPrinter = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!hPrinter || !SetDefaultPrinterA(szName.c_str())) {
        throw std::runtime_error("Cannot install the printer " + szName);
    }
}

FilePrinter::~FilePrinter() {
    remove(hPrinter);
    WriteProfileStringA("windows", "Device", nullptr);
}
