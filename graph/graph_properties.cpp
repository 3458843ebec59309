/*
 * Holds the program-wide look of the graphs in file-level variables, which the static methods of
 * GraphProperties read, replace, and carry to and from an options file. The first instance builds
 * the default palettes and the last one discards them, while tick sizes and fonts outlive both.
 * Replacing a palette drops its Windows palette, which is made again at the next selection, and
 * raises a change count. Trackers compare that count with the one they saw last to learn whether
 * to update.
 */
#include "graph/graph_properties.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "core/ini_file.h"

namespace {

// Where systemColour is set it wins, and screenColour is not looked at.
struct Category {
    const char* szName;
    /// On the screen: one of Windows' colours, or else the fixed one.
    std::optional<int> systemColour;
    zColour screenColour;
    /// On paper and on the clipboard.
    zColour paperColour = ZCOLOUR_BLACK;
};

// The position in this table is the category's number, so the rows must stay in the order of
// ColourCategory.
constexpr Category CATEGORIES[] = {
    {"Window background", COLOR_BTNFACE, {}, ZCOLOUR_WHITE},
    {"Frame background", {}, ZCOLOUR_BLACK, ZCOLOUR_WHITE},
    {"Frame highlight", COLOR_BTNHIGHLIGHT, {}},
    {"Frame shadow", COLOR_BTNSHADOW, {}},
    {"Axis tick mark", {}, ZCOLOUR_BLACK},
    {"Axis label", {}, ZCOLOUR_BLACK},
    {"Axis grid", COLOR_BTNSHADOW, {}, {128, 128, 128}},
    {"Trace #1", {}, {0, 255, 0}},
    {"Trace #2", {}, {255, 255, 0}},
    {"Trace #3", {}, {0, 0, 255}},
    {"Trace #4", {}, {255, 0, 0}},
    {"Trace #5", {}, {0, 255, 255}},
    {"Trace #6", {}, {255, 0, 255}},
    {"Trace #7", COLOR_BTNHIGHLIGHT, {}},
    {"Trace #8", {}, {0, 255, 0}},
    {"Trace #9", {}, {255, 255, 0}},
    {"Trace #10", {}, {0, 0, 255}},
};
constexpr int CATEGORY_COUNT = std::size(CATEGORIES);
// Catches a row added or dropped on one side only, but not two rows that have changed places.
static_assert(CATEGORY_COUNT == static_cast<int>(ColourCategory::Trace10) + 1);

// Unscoped, because the values index both the section names and the palettes.
enum PaletteUse { SYSTEM, GRAPH, PRINTER, CLIPBOARD, PALETTE_COUNT };

constexpr const char* PROPERTIES_SECTION = "GraphProperties";
constexpr const char* PALETTE_SECTIONS[PALETTE_COUNT] = {"SystemPalette", "GraphPalette",
                                                         "PrinterPalette", "ClipboardPalette"};
constexpr const char* TITLE_FONT_KEY = "TitleFont";
constexpr const char* UNITS_FONT_KEY = "UnitsFont";
constexpr const char* COLOUR_COUNT_KEY = "NoOfColours";

/// Keeps what an options file says from overflowing the geometry of the axes.
constexpr int TICK_SIZE_LIMIT = 10000;

// The two members belong together: whoever changes the colours must clear pMade, or selections go
// on using the old ones.
struct PaletteSlot {
    Palette colours;
    /// Made for the next selection, and shared with the selections, which may outlast a
    /// replacement.
    std::shared_ptr<const WindowsPalette> pMade;
};

zFontDescription defaultFont(int height, int width) {
    return {.szFace = "ARIAL",
            .nHeight = height,
            .nWidth = width,
            .nWeight = FW_NORMAL,
            .nPitchAndFamily = VARIABLE_PITCH};
}

int nInstances = 0;
int nChangeCount = 0;
int nMajorTickLength = 6;
int nMajorTickWidth = 1;
int nMinorTickLength = 4;
int nMinorTickWidth = 1;
zFontDescription titleDescription = defaultFont(15, 7);
zFontDescription unitsDescription = defaultFont(12, 6);
// Empty while no GraphProperties exists.
std::optional<std::array<PaletteSlot, PALETTE_COUNT>> palettes;

// Reading and writing both walk this table, so a size added here is saved and restored without
// further code.
constexpr std::pair<const char*, int*> TICK_SIZES[] = {
    {"MajorTickLength", &nMajorTickLength},
    {"MajorTickWidth", &nMajorTickWidth},
    {"MinorTickLength", &nMinorTickLength},
    {"MinorTickWidth", &nMinorTickWidth},
};

// Dereferences the optional unchecked, hence the need for a living instance.
PaletteSlot& slot(int use) {
    return (*palettes)[use];
}

void makeDefaultPalettes() {
    Palette screen(CATEGORY_COUNT);
    Palette paper(CATEGORY_COUNT);
    for (int i = 0; i < CATEGORY_COUNT; ++i) {
        const Category& category = CATEGORIES[i];
        // Windows' colour is copied at this moment. A later change of the system colours does not
        // reach the palette by itself.
        screen.entry(i) = category.systemColour ? zColour(GetSysColor(*category.systemColour))
                                                : category.screenColour;
        paper.entry(i) = category.paperColour;
    }
    // In the order of PaletteUse. The system palette starts with no entries, and has none until
    // setSystemPalette supplies them.
    palettes = {{{{Palette(), nullptr}, {screen, nullptr}, {paper, nullptr}, {paper, nullptr}}}};
}

// Clearing the pointer only gives up this slot's share; a selection in progress keeps the old
// Windows palette alive through its own.
void replacePalette(int use, const Palette& palette) {
    slot(use) = {palette, nullptr};
    GraphProperties::touch();
}

/// Those that are missing, or whose colours have been replaced.
void makePalettes() {
    // The system palette is left out, since it is a list to choose from and is not selected into a
    // display.
    for (const int use : {GRAPH, PRINTER, CLIPBOARD}) {
        auto& [colours, pMade] = slot(use);
        if (pMade && *pMade) continue;
        pMade = std::make_shared<WindowsPalette>(colours.makeWindowsPalette());
    }
}

PaletteSelection selectPalette(int use, zDisplay& display) {
    makePalettes();
    return {display, slot(use).pMade};
}

// Index 12 gives "C12". Saved files depend on this form.
std::string colourKey(int index) {
    return 'C' + std::to_string(index);
}

}  // namespace

GraphProperties::GraphProperties() {
    // The old value is tested, so only the step from 0 to 1 builds the palettes.
    if (nInstances++ == 0) makeDefaultPalettes();
}

GraphProperties::~GraphProperties() {
    // Palettes that were set or read are lost here, and the next first instance starts from the
    // defaults again.
    if (--nInstances == 0) palettes.reset();
}

// Hands out the variable itself. A caller that alters it must call touch, or trackers will not
// notice.
zFontDescription& GraphProperties::titleFont() {
    return titleDescription;
}

zFontDescription& GraphProperties::unitsFont() {
    return unitsDescription;
}

int GraphProperties::majorTickLength() {
    return nMajorTickLength;
}

int GraphProperties::majorTickWidth() {
    return nMajorTickWidth;
}

int GraphProperties::minorTickLength() {
    return nMinorTickLength;
}

int GraphProperties::categoryCount() {
    return CATEGORY_COUNT;
}

const char* GraphProperties::categoryName(int category) {
    return category >= 0 && category < CATEGORY_COUNT ? CATEGORIES[category].szName : "";
}

const Palette& GraphProperties::systemPalette() {
    return slot(SYSTEM).colours;
}

const Palette& GraphProperties::graphPalette() {
    return slot(GRAPH).colours;
}

const Palette& GraphProperties::printerPalette() {
    return slot(PRINTER).colours;
}

const Palette& GraphProperties::clipboardPalette() {
    return slot(CLIPBOARD).colours;
}

void GraphProperties::setSystemPalette(const Palette& palette) {
    replacePalette(SYSTEM, palette);
}

void GraphProperties::setGraphPalette(const Palette& palette) {
    replacePalette(GRAPH, palette);
}

void GraphProperties::setPrinterPalette(const Palette& palette) {
    replacePalette(PRINTER, palette);
}

void GraphProperties::setClipboardPalette(const Palette& palette) {
    replacePalette(CLIPBOARD, palette);
}

PaletteSelection GraphProperties::selectScreenPalette(zDisplay& display) {
    return selectPalette(GRAPH, display);
}

PaletteSelection GraphProperties::selectPrinterPalette(zDisplay& display) {
    return selectPalette(PRINTER, display);
}

PaletteSelection GraphProperties::selectClipboardPalette(zDisplay& display) {
    return selectPalette(CLIPBOARD, display);
}

void GraphProperties::touch() {
    ++nChangeCount;
}

int GraphProperties::changeCount() {
    return nChangeCount;
}

void GraphProperties::writeIni(IniFile& ini) {
    const IniSection section(ini, PROPERTIES_SECTION);
    for (const auto& [key, size] : TICK_SIZES) ini.writeInt(*size, key);
    ini.writeFont(titleDescription, TITLE_FONT_KEY);
    ini.writeFont(unitsDescription, UNITS_FONT_KEY);
    // Tells a later reader how many colours the three graph palettes were saved with, in case the
    // number of categories has changed by then.
    ini.writeInt(CATEGORY_COUNT, COLOUR_COUNT_KEY);

    for (int use = 0; use < PALETTE_COUNT; ++use) {
        ini.setSection(PALETTE_SECTIONS[use]);
        const Palette& palette = slot(use).colours;
        for (int i = 0; i < palette.count(); ++i) ini.writeColour(palette.entry(i), colourKey(i));
    }
}

void GraphProperties::readIni(IniFile& ini) {
    const IniSection section(ini, PROPERTIES_SECTION);
    for (const auto& [key, size] : TICK_SIZES) {
        // The current value doubles as the default, so a missing key leaves it alone. The clamp
        // then applies to both: 50000 becomes 10000.
        ini.readInt(*size, key, *size);
        *size = std::clamp(*size, -TICK_SIZE_LIMIT, TICK_SIZE_LIMIT);
    }
    ini.readFont(titleDescription, TITLE_FONT_KEY, titleDescription);
    ini.readFont(unitsDescription, UNITS_FONT_KEY, unitsDescription);
    int colourCount = 0;
    // A file without the key is taken to have a colour for each category.
    ini.readInt(colourCount, COLOUR_COUNT_KEY, CATEGORY_COUNT);

    for (int use = 0; use < PALETTE_COUNT; ++use) {
        ini.setSection(PALETTE_SECTIONS[use]);
        // The entries are changed in a copy, so that the result goes through replacePalette and
        // the Windows palette is made anew.
        Palette palette = slot(use).colours;
        // With 12 colours in the file, entries 0 to 11 are read and 12 to 16 keep their colours;
        // with 20, only the 17 known ones are read. The system palette goes by its present size,
        // so while it is empty nothing is read for it.
        const int count = use == SYSTEM ? palette.count() : std::min(colourCount, palette.count());
        for (int i = 0; i < count; ++i) {
            ini.readColour(palette.entry(i), colourKey(i), palette.entry(i));
        }
        // Runs for all four palettes even if no colour differs, and so also counts the changes to
        // tick sizes and fonts above.
        replacePalette(use, palette);
    }
}

bool GraphPropertiesTracker::hasChanged() {
    // The exchange yields the count seen before and stores the present one. If it was 5 and two
    // changes made it 7, this call answers true and the next false. Each tracker has its own
    // memory, so one does not use up another's change.
    return std::exchange(nLastSeen, changeCount()) != changeCount();
}
