#pragma once

#include <string>
#include <vector>

#include "graph/graph_properties.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/colour_swatch_group.h"
#include "shell/dialogs/font_row.h"

/// The colours and fonts of all graphs. OK sends EV_PROPERTIES_CHANGED.
class PropertyOptionsDialog : public AppDialog {
public:
    PropertyOptionsDialog(HelpFrame& owner, GraphProperties& properties);
    ~PropertyOptionsDialog() override;

private:
    bool acceptChildren() override;
    /// The category that is shown takes the colour of the checked swatch.
    void storeCategory();
    void showSelectedCategory();

    GraphProperties* pProps;
    Palette graphPalette;
    Palette systemPalette;
    zFontDescription titleFont;
    zFontDescription unitsFont;
    std::vector<std::string> faces;
    int nSelectedSwatch;
    int nCategory = zListBox::NONE;

    zListBox categories;
    ColourSwatchGroup swatches;
    FontRow titleRow;
    FontRow unitsRow;
};
