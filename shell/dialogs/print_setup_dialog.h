#pragma once

#include <memory>
#include <vector>

#include "framework/bound_controls.h"
#include "framework/printer.h"
#include "shell/dialogs/app_dialog.h"

/// Chooses the printer that every graph prints on.
class PrintSetupDialog : public AppDialog {
public:
    /// The slot holds the printer in use.
    PrintSetupDialog(HelpFrame& owner, std::unique_ptr<zPrinterSettings>* slot);
    ~PrintSetupDialog() override;

private:
    bool acceptChildren() override;
    /// Windows' default printer when the list is empty.
    zPrinterSettings selectedPrinter() const;
    void onSetup();

    std::unique_ptr<zPrinterSettings>* ppPrintSetup;
    std::vector<zPrinterSettings> printers;
    zPrinterSettings chosen;
    zComboBox list;
};
