/*
 * Installs a PostScript printer whose port is a file in a temporary folder, and turns what is
 * printed there into pictures. The constructor writes the printer description, registers the
 * driver, adds the printer and makes it the default; the destructor takes the printer away again.
 * In between, takePages has Ghostscript draw the printed file as pixmaps, which readPixmap parses
 * page by page.
 */
#include "tests/support/file_printer.h"

#include <windows.h>
#include <winspool.h>

#include <sstream>
#include <stdexcept>

#include "tests/support/remote.h"
#include "tests/support/wait.h"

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

// These are writable arrays because the driver and printer structures take pointers to non-const
// text.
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

// DeletePrinter works on the open handle, so closing it comes second.
void remove(HANDLE printer) {
    DeletePrinter(printer);
    ClosePrinter(printer);
}

/// Wine starts a Unix program, but cannot wait for it.
void runUnixCommand(const std::string& command, const TempFolder& folder) {
    startHostProgram("/bin/sh", "-c \"" + command + "; touch done\"", folder.path().c_str());
    // remove answers true only if the file was there, so this one call both notices the end of the
    // command and clears the mark for the next one.
    require(waitUntil([&] { return std::filesystem::remove(folder / "done"); }),
            "Cannot run " + command);
}

/// One picture of a file in the binary PPM format, with the one comment that Ghostscript puts in.
Picture readPixmap(std::istream& in) {
    Picture picture;
    std::string skipped;
    // The two lines skipped are the format's mark and the comment. After the size, the largest
    // colour value is skipped as well.
    std::getline(std::getline(in, skipped), skipped);
    in >> picture.size.width >> picture.size.height >> skipped;
    std::string bytes(3 * picture.size.width * picture.size.height, '\0');
    // Exactly one byte of white space parts the header from the pixels; skipping more would shift
    // all colours.
    in.ignore().read(bytes.data(), std::ssize(bytes));
    for (size_t i = 0; i < bytes.size(); i += 3) {
        picture.pixels.emplace_back(bytes[i], bytes[i + 1], bytes[i + 2]);
    }
    return picture;
}

}  // namespace

FilePrinter::FilePrinter(std::string name) : szName(std::move(name)) {
    // A test that crashed has left its printer behind.
    if (OpenPrinterA(szName.data(), &hPrinter, nullptr)) remove(hPrinter);

    installDriver(folder / "file_printer.ppd");
    // file() returns a temporary, and the printer structure keeps only a pointer, so the name
    // needs a variable that lasts until AddPrinterA.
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
    // A null value deletes the entry, so that the default device no longer names the removed
    // printer.
    WriteProfileStringA("windows", "Device", nullptr);
}

std::vector<Picture> FilePrinter::takePages() const {
    // At 4 pixels per millimetre this is 25.4 * 4 = 101.6 dots per inch.
    const std::string dotsPerInch = std::to_string(25.4 * PIXELS_PER_MM);
    runUnixCommand("gs -q -sDEVICE=ppmraw -r" + dotsPerInch + " -o pages.ppm printed.ps", folder);
    // With the file gone, hasPrinted is false until another document arrives.
    std::filesystem::remove(file());

    std::vector<Picture> pages;
    // Each page brings its own header, so a 'P' up next means another page.
    std::istringstream in(readFile(folder / "pages.ppm"));
    while (in.peek() == 'P') pages.push_back(readPixmap(in));
    return pages;
}
