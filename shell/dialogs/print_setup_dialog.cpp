#include "shell/dialogs/print_setup_dialog.h"

#include "shell/dialogs/dialog_ids.h"

namespace {

constexpr DWORD HELP_TOPIC = 0xC044;

std::string entryFor(const zPrinterSettings& printer) {
    return printer.szDevice + ", " + printer.szPort;
}

}  // namespace

PrintSetupDialog::PrintSetupDialog(HelpFrame& owner, std::unique_ptr<zPrinterSettings>* slot)
    : AppDialog(owner, "PRINTSETUP", HELP_TOPIC),
      ppPrintSetup(slot),
      printers(zPrinterSettings::installedPrinters()),
      list(*this, IDC_PRINTER_LIST) {
    for (const zPrinterSettings& printer : printers) list.add(entryFor(printer));
    if (!list.selectText(entryFor(**slot))) list.select(0);
    enableItem(IDC_PRINTER_SETUP, !printers.empty());
    onControl(IDC_PRINTER_SETUP, [this] { onSetup(); });
    open();
}

PrintSetupDialog::~PrintSetupDialog() {
    if (isAccepted()) **ppPrintSetup = chosen;
}

bool PrintSetupDialog::acceptChildren() {
    chosen = selectedPrinter();
    return AppDialog::acceptChildren();
}

zPrinterSettings PrintSetupDialog::selectedPrinter() const {
    const int index = list.selection();
    return index == zComboBox::NONE ? zPrinterSettings::defaultPrinter() : printers[index];
}

void PrintSetupDialog::onSetup() {
    selectedPrinter().runSetup(*this);
    setFocus();
}
