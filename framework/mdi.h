// The multiple-document interface: a frame, its children, and the strips along its sides.
#pragma once

#include "framework/control.h"
#include "framework/menu.h"
#include "framework/pane.h"

class zMdiChild;

/// The application's main window. When it is destroyed, the message loop ends.
class zMdiFrame : public zWindow {
public:
    /// The children's entries in the window menu take the ids from firstChildId on.
    zMdiFrame(const std::string& title, DWORD style, int firstChildId);
    ~zMdiFrame() override;

    /// The title as it was set: a maximised child adds its own to the text on the screen.
    std::string title() const override { return szTitle; }
    void setTitle(const std::string& title);

    /// The window menu is the pop-up of the bar that lists the children.
    void setMenu(zMenu bar, HMENU windowMenu);
    zMenu& menu() { return menuBar; }
    void setAccelerators(const char* resourceName);

    /// The window that holds the children and takes the WM_MDI messages.
    zWindow& client() { return *pClient; }
    zMdiChild* activeChild() const;

    bool filterKey(MSG& message) override;

protected:
    LRESULT defaultProc(const zEvent& event) override;

private:
    std::string szTitle;
    zMenu menuBar;
    HACCEL hAccelerators = nullptr;
    std::unique_ptr<zControl> pClient;
};

/// Made hidden and without a caption.
class zMdiChild : public zWindow {
public:
    zMdiChild(zMdiFrame& frame, DWORD style);
    ~zMdiChild() override;

    /// Showing a child makes it the active one.
    void show(int state = SW_SHOWNORMAL) override;
    void destroy() override;

protected:
    LRESULT defaultProc(const zEvent& event) override;

private:
    void tellClient(UINT message) const;
};

/// A strip that is docked to one side of a frame while it is shown.
class zMdiMargin : public zPane {
public:
    zMdiMargin(zMdiFrame& frame, const zSizer& sizer) : zPane(&frame, sizer, 0, "MDImarginCL") {}
};
