/*
 * Fills the about box with its pictures and version text, and calls open() last, so that it is
 * complete when it appears.
 */
#include "shell/dialogs/about_dialog.h"

#include "shell/dialogs/dialog_ids.h"

namespace {

constexpr zColour KEY_COLOUR(255, 0, 255);
constexpr int ICON_SCALE = 2;

}  // namespace

AboutDialog::AboutDialog(HelpFrame& owner)
    : AppDialog(owner, "ABOUT", NO_HELP_TOPIC),
      icon(*this, "APPABOUT", IDC_ABOUT_ICON, KEY_COLOUR, ICON_SCALE,
           PICTURE_FRAME | PICTURE_SHADOW),
      logo(*this, "ABOUTLOGO", IDC_ABOUT_LOGO, KEY_COLOUR, 0) {
    setItemText(IDC_ABOUT_VERSION, "Version 1.0");
    open();
}
