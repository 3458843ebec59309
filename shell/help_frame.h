#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/mdi.h"

struct HelpTableEntry {
    int nCommand;
    DWORD nContext;
};

/// The message that F1 in a dialog sends to the main window. An open dialog handles it there.
UINT dialogHelpMessage();

/// A main window that opens help: on request, and for F1 in a menu or a dialog.
class HelpFrame : public zMdiFrame {
public:
    HelpFrame(const std::string& title, DWORD style, int firstChildId);

    /// Names the help file beside the program. False, and no help, when that path is too long.
    bool setHelpFile(const std::string& name);
    /// The topics of the menu items. The table stays the caller's.
    void setHelpTable(std::span<const HelpTableEntry> table) { helpTable = table; }

    /// Takes WinHelp's command and data.
    virtual void help(UINT command, ULONG_PTR data = 0);

protected:
    /// Closes the help window.
    bool canClose() override;

private:
    struct Unhook {
        void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
    };

    static LRESULT CALLBACK msgFilterHook(int code, WPARAM wParam, LPARAM lParam);

    bool onMenuSelect(const zEvent& event);
    bool onEnterIdle(const zEvent& event);
    bool onMenuHelp(const zEvent& event);
    bool onDialogHelp();

    std::span<const HelpTableEntry> helpTable;
    /// Empty while there is no help file.
    std::string szHelpFile;
    bool bHelpUsed = false;
    /// The menu item that was last highlighted.
    int nMenuItem = 0;
    std::vector<zRegistration> registrations;
    zOwner<HHOOK, Unhook> hook;
};
