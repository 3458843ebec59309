/*
 * Makes dialogs modal without a nested message loop, by keeping a stack of the open ones and
 * disabling the windows beneath the top. open() centres, shows and pushes a dialog, then returns
 * at once. OK validates and commits the controls first, Cancel does not, and both finish in end(),
 * which pops the dialog, enables what lies below, hides it and has it deleted later.
 */
#include "shell/dialogs/app_dialog.h"

#include <algorithm>

#include "framework/app.h"
#include "framework/display.h"
#include "shell/dialogs/dialog_ids.h"

namespace {

/// The user works in the last.
std::vector<AppDialog*> openDialogs;

/// Where a length starts when it is centred on another and then pulled onto the screen.
int centredStart(int length, int ownerStart, int ownerLength, int screenLength) {
    // A length of 400 over an owner at 700 that is 600 long would start at 800; on a screen of
    // 1024 it is pulled back to 624. One longer than the screen starts at 0, so its beginning
    // stays visible.
    return std::max(0, std::min(ownerStart + ownerLength / 2 - length / 2, screenLength - length));
}

zSize screenSize() {
    constexpr zSize SMALLEST{640, 480};
    zScreenDisplay screen;
    const zSize size{screen.capability(HORZRES), screen.capability(VERTRES)};
    return {size.width ? size.width : SMALLEST.width, size.height ? size.height : SMALLEST.height};
}

}  // namespace

AppDialog::AppDialog(HelpFrame& owner, const char* resourceName, DWORD helpContext)
    : zDialog(&owner, resourceName), pOwner(&owner), nHelpContext(helpContext) {
    onControl(IDOK, [this] { onOk(); });
    onControl(IDCANCEL, [this] { onCancel(); });
    onControl(IDC_DIALOG_HELP, [this] { onHelp(); });
    // This handler is added to the owner, not to the dialog, and it holds this, so its
    // registration is kept with the dialog.
    registrations.push_back(owner.addHandler(dialogHelpMessage(), [this](zEvent&) {
        onHelp();
        return true;
    }));
}

AppDialog::~AppDialog() {
    // After end() this does nothing. A dialog deleted in any other way is taken off the stack
    // here, so no dead pointer stays there and the owners are not left disabled.
    leaveModal();
}

void AppDialog::onControl(int id, std::function<void()> handler, int code) {
    auto guarded = [this, call = std::move(handler)] {
        // A notification can still arrive between end() and the deletion, or while another dialog
        // lies on top.
        if (isOpen() && isEnabled()) call();
    };
    registrations.push_back(addControlHandler(id, std::move(guarded), code));
}

// Opening and ending

void AppDialog::open() {
    centre();
    show();
    runModal();
}

void AppDialog::centre() {
    const zRect owner = pOwner->windowRect();
    const zSize size = windowRect().size();
    const zSize screen = screenSize();
    move(zRect::at({centredStart(size.width, owner.left, owner.width(), screen.width),
                    centredStart(size.height, owner.top, owner.height(), screen.height)},
                   size));
}

void AppDialog::runModal() {
    if (!openDialogs.empty()) openDialogs.back()->enable(false);
    openDialogs.push_back(this);
    enableOwners(false);
}

void AppDialog::leaveModal() {
    // A second call must change nothing, or a dialog deleted late would enable windows that a
    // newer one has disabled.
    if (std::erase(openDialogs, this) == 0) return;
    if (openDialogs.empty()) {
        enableOwners(true);
    } else {
        // Only the new top is enabled; the owners wait until the last dialog has gone.
        openDialogs.back()->enable(true);
    }
}

void AppDialog::enableOwners(bool enabled) {
    for (zWindow* window : {parent(), zApp::instance().mainWindow()}) {
        if (window) window->enable(enabled);
    }
}

bool AppDialog::isOpen() const {
    return std::ranges::find(openDialogs, this) != openDialogs.end();
}

void AppDialog::end() {
    // In this order, or Windows finds the owner disabled and activates another program.
    leaveModal();
    show(SW_HIDE);
    // end() is usually reached from one of the dialog's own handlers, which an immediate delete
    // would destroy while it runs.
    deleteLater();
}

bool AppDialog::canClose() {
    if (isEnabled()) onCancel();
    // The window must not be closed directly, since end() has already hidden it and arranged its
    // deletion. A dialog beneath another ignores the close.
    return false;
}

void AppDialog::onOk() {
    bAccepted = acceptChildren();
    if (bAccepted) end();
}

void AppDialog::onHelp() {
    pOwner->help(nHelpContext == NO_HELP_TOPIC ? HELP_CONTENTS : HELP_CONTEXT, nHelpContext);
}

// The controls

std::vector<zControl*> AppDialog::controls() const {
    std::vector<zControl*> found;
    for (zWindow* child : children()) {
        if (auto* control = dynamic_cast<zControl*>(child)) found.push_back(control);
    }
    return found;
}

bool AppDialog::acceptChildren() {
    std::vector<zControl*> enabled = controls();
    // Disabled controls are neither checked nor committed, so their variables keep their values.
    std::erase_if(enabled, [](const zControl* control) { return !control->isEnabled(); });
    for (zControl* control : enabled) {
        if (control->validate()) continue;
        // Unlike SetFocus, this also takes the default frame from the button that was pressed.
        send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->handle()), TRUE);
        return false;
    }
    // Commits start only after every validation has passed: if the third control is refused, the
    // variables of the first two are still unchanged.
    for (zControl* control : enabled) control->commit();
    return true;
}

void AppDialog::reloadChildren() {
    for (zControl* control : controls()) control->load();
}
