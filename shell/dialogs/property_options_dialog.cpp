#include "shell/dialogs/property_options_dialog.h"

#include "core/notifier.h"
#include "framework/font_faces.h"
#include "shell/dialogs/dialog_ids.h"

namespace {

constexpr DWORD HELP_TOPIC = 0xC03F;

}  // namespace

PropertyOptionsDialog::PropertyOptionsDialog(HelpFrame& owner, GraphProperties& properties)
    : AppDialog(owner, "GLOBALPROPERTIES", HELP_TOPIC),
      pProps(&properties),
      graphPalette(properties.graphPalette()),
      systemPalette(properties.systemPalette()),
      titleFont(properties.titleFont()),
      unitsFont(properties.unitsFont()),
      faces(zScalableFontFaces()),
      nSelectedSwatch(IDC_FIRST_SWATCH),
      categories(*this, IDC_CATEGORY_LIST),
      swatches(*this, IDC_FIRST_SWATCH, IDC_LAST_SWATCH, systemPalette, &nSelectedSwatch),
      titleRow(*this, IDC_TITLE_FACE, faces, &titleFont),
      unitsRow(*this, IDC_UNITS_FACE, faces, &unitsFont) {
    for (int i = 0; i < properties.categoryCount(); ++i) categories.add(properties.categoryName(i));
    categories.select(0);
    showSelectedCategory();

    onControl(
        IDC_CATEGORY_LIST, [this] { showSelectedCategory(); }, LBN_SELCHANGE);
    onControl(IDC_CHOOSE_COLOUR, [this] { swatches.chooseColour(); });
    open();
}

PropertyOptionsDialog::~PropertyOptionsDialog() {
    if (!isAccepted()) return;
    pProps->titleFont() = titleFont;
    pProps->unitsFont() = unitsFont;
    pProps->setGraphPalette(graphPalette);
    pProps->setSystemPalette(systemPalette);
    Notifier::send(EV_PROPERTIES_CHANGED, 1);
}

bool PropertyOptionsDialog::acceptChildren() {
    storeCategory();
    return AppDialog::acceptChildren();
}

void PropertyOptionsDialog::storeCategory() {
    if (nCategory != zListBox::NONE) graphPalette.entry(nCategory) = swatches.checkedColour();
}

void PropertyOptionsDialog::showSelectedCategory() {
    storeCategory();
    nCategory = categories.selection();
    if (nCategory != zListBox::NONE) swatches.showColour(graphPalette.entry(nCategory));
}
