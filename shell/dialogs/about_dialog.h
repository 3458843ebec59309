/*
 * A modal box with two pictures, set up and opened by its constructor.
 */
#pragma once

#include "shell/dialogs/app_dialog.h"
#include "shell/pictures/picture_controls.h"

class AboutDialog : public AppDialog {
public:
    explicit AboutDialog(HelpFrame& owner);

private:
    IconPicture icon;
    BitmapPicture logo;
};
