#pragma once

#include <string>

#include "engine/analyser.h"
#include "framework/bound_controls.h"
#include "shell/dialogs/app_dialog.h"

/// Install Drivers. Every button acts at once, so there is nothing to cancel.
class DriversDialog : public AppDialog {
public:
    /// Unless it can change them, the dialog only shows the drivers.
    DriversDialog(HelpFrame& owner, Analyser& analyser, bool canChange);

private:
    DriverManager& drivers() { return pAnalyser->driverManager(); }

    /// Names the default driver and greys the buttons that do not apply.
    void showDefault();
    void onAdd();
    void onRemove();
    void onDefault();
    void onAbout();

    bool bCanChange;
    Analyser* pAnalyser;
    /// The driver that was added last.
    std::string szLastPath;
    zListBox list;
};
