#pragma once

#include "framework/font_description.h"
#include "graph/colour_category.h"
#include "graph/palette.h"

class IniFile;

/// The look that all graphs share. There is one state for the whole program; its palettes exist
/// from the first instance to the last, and must not be asked for without one.
class GraphProperties {
public:
    GraphProperties();
    virtual ~GraphProperties();
    GraphProperties(const GraphProperties&) = delete;
    GraphProperties& operator=(const GraphProperties&) = delete;

    static zFontDescription& titleFont();
    /// For the tick labels too.
    static zFontDescription& unitsFont();

    /// In device units.
    static int majorTickLength();
    static int majorTickWidth();
    static int minorTickLength();

    static int categoryCount();
    /// Empty for a number that is no category's.
    static const char* categoryName(int category);

    /// The colours that the user chooses from.
    static const Palette& systemPalette();
    /// These three have one entry for each category.
    static const Palette& graphPalette();
    static const Palette& printerPalette();
    static const Palette& clipboardPalette();

    static zColour graphColour(int category) { return graphPalette().entry(category); }
    static zColour printerColour(int category) { return printerPalette().entry(category); }
    static zColour clipboardColour(int category) { return clipboardPalette().entry(category); }
    static int systemIndexOfGraphColour(int category) {
        return systemPalette().indexOf(graphColour(category));
    }

    /// A drawing that is under way keeps the colours that it has selected.
    static void setSystemPalette(const Palette& palette);
    static void setGraphPalette(const Palette& palette);
    static void setPrinterPalette(const Palette& palette);
    static void setClipboardPalette(const Palette& palette);

    static PaletteSelection selectScreenPalette(zDisplay& display);
    static PaletteSelection selectPrinterPalette(zDisplay& display);
    static PaletteSelection selectClipboardPalette(zDisplay& display);

    /// Counts a change, as the replacement of a palette does.
    static void touch();
    static int changeCount();

    static void writeIni(IniFile& ini);
    /// Whatever the file lacks stays as it is.
    static void readIni(IniFile& ini);
};

class GraphPropertiesTracker : public GraphProperties {
public:
    /// Whether a change has been counted since the last call; true the first time.
    bool hasChanged();

private:
    int nLastSeen = changeCount() - 1;
};
