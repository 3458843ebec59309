#include "shell/dialogs/drivers_dialog.h"

#include "framework/common_dialogs.h"
#include "shell/dialogs/dialog_ids.h"

namespace {

constexpr DWORD HELP_TOPIC = 0xC040;

}  // namespace

DriversDialog::DriversDialog(HelpFrame& owner, Analyser& analyser, bool canChange)
    : AppDialog(owner, "DRIVERS", HELP_TOPIC),
      bCanChange(canChange),
      pAnalyser(&analyser),
      list(*this, IDC_DRIVER_LIST) {
    onControl(IDC_DRIVER_ADD, [this] { onAdd(); });
    onControl(IDC_DRIVER_REMOVE, [this] { onRemove(); });
    onControl(IDC_DRIVER_DEFAULT, [this] { onDefault(); });
    onControl(IDC_DRIVER_ABOUT, [this] { onAbout(); });
    onControl(
        IDC_DRIVER_LIST, [this] { showDefault(); }, LBN_SELCHANGE);

    drivers().rewind();
    while (const DriverEntry* entry = drivers().nextEntry()) list.add(entry->name());
    if (const DriverEntry* current = drivers().currentEntry()) list.selectText(current->name());
    showDefault();
    open();
}

void DriversDialog::showDefault() {
    const DriverEntry* current = drivers().currentEntry();
    setItemText(IDC_DRIVER_CURRENT, current ? current->name() : "No driver selected as default");
    enableItem(IDC_DRIVER_ABOUT, current != nullptr);

    const bool canChangeSelected = bCanChange && list.selection() != zListBox::NONE;
    enableItem(IDC_DRIVER_REMOVE, canChangeSelected);
    enableItem(IDC_DRIVER_DEFAULT, canChangeSelected);
    enableItem(IDC_DRIVER_ADD, bCanChange);
}

void DriversDialog::onAdd() {
    const auto path = zAskFileToOpen(
        *this, {.szTitle = "Add Driver",
                .szInitialName = szLastPath,
                .filters = {{"Trel drivers (*.drv)", "*.drv"}, {"All Files (*.*)", "*.*"}}});
    if (!path) return;

    if (!drivers().add(*path)) {
        messageBox("Unable to add " + *path + ". The file is not a valid driver. ",
                   MB_OK | MB_ICONERROR);
        return;
    }
    list.add(loadDriverName(*path));
    szLastPath = *path;
    showDefault();
}

void DriversDialog::onRemove() {
    if (!drivers().remove(list.selectedText())) return;
    list.remove(list.selection());
    showDefault();
}

void DriversDialog::onDefault() {
    if (drivers().select(list.selectedText())) {
        showDefault();
    } else {
        messageBox("Unable to load selected driver.", MB_OK | MB_ICONERROR);
    }
}

void DriversDialog::onAbout() {
    pAnalyser->aboutDriver(*this, windowRect().centre());
}
