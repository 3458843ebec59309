#pragma once

#include <string>

#include "tests/support/files.h"
#include "tests/support/picture.h"

/// A real PostScript printer that prints to a file, on A4 paper that can be printed to its edges.
/// While it exists it is installed, and Windows' default printer; so only DESKTOP tests make one.
class FilePrinter {
public:
    explicit FilePrinter(std::string name = "Paper trail");
    ~FilePrinter();
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    const std::string& name() const { return szName; }
    /// The printer's port.
    std::string file() const { return folder / "printed.ps"; }
    /// Whether the file holds a document, up to its end.
    bool hasPrinted() const { return readFile(file()).find("%%EOF") != std::string::npos; }

    static constexpr int PIXELS_PER_MM = 4;
    /// The printed pages as Ghostscript draws them. It leaves the printer's tray empty.
    std::vector<Picture> takePages() const;

private:
    std::string szName;
    TempFolder folder;
    void* hPrinter = nullptr;
};
