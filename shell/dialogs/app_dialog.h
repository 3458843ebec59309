#pragma once

#include <functional>
#include <vector>

#include "framework/control.h"
#include "framework/dialog.h"
#include "shell/help_frame.h"

/// The base of the program's dialogs, which are modal without a message loop of their own, so the
/// measurement goes on behind them.
///
/// A dialog is opened with `owner.adopt(std::make_unique<SomeDialog>(owner, ...))`. It binds its
/// controls to copies of the values to edit and ends its constructor with open(). When it has ended
/// it is deleted, and its destructor applies the copies if isAccepted(). The window may have gone
/// by then, so a destructor reads no control.
class AppDialog : public zDialog {
public:
    /// The help context that stands for the contents.
    static constexpr DWORD NO_HELP_TOPIC = 0;

    ~AppDialog() override;

    bool isAccepted() const { return bAccepted; }
    /// Has every control show its variable again.
    void reloadChildren();

protected:
    /// F1 and the Help button open the help context.
    AppDialog(HelpFrame& owner, const char* resourceName, DWORD helpContext);

    /// Shows the dialog over its owner, which is disabled until the dialog ends.
    void open();
    /// The handler is called while the dialog is open and the user could work that control.
    void onControl(int id, std::function<void()> handler, int code = BN_CLICKED);
    /// Validates the enabled controls and, when all are acceptable, commits them.
    virtual bool acceptChildren();

    /// The close box ends the dialog as Cancel does.
    bool canClose() override;

    HelpFrame* pOwner;

private:
    void centre();
    void runModal();
    void leaveModal();
    void end();
    void enableOwners(bool enabled);
    bool isOpen() const;
    std::vector<zControl*> controls() const;

    void onOk();
    void onCancel() { end(); }
    void onHelp();

    DWORD nHelpContext;
    bool bAccepted = false;
    std::vector<zRegistration> registrations;
};
