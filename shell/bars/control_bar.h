#pragma once

#include "core/list.h"
#include "framework/display.h"
#include "framework/mdi.h"
#include "framework/member.h"
#include "shell/bars/image_strip.h"

class ControlGroup;

using TickHandler = zMember<void()>;

/// A command's prompt in the string table; empty when it has none.
std::string commandPrompt(int command);

/// A strip along one side of the main window that lays out groups of controls and shows their
/// hints. The groups and controls are members of the derived bar, so they go before the bar does;
/// the frame, its window and the status target may go at any time.
class ControlBar : public zMdiMargin {
public:
    ControlBar(zMdiFrame& frame, zGravity gravity, int thickness);
    ~ControlBar() override;

    zGravity gravity() const { return sizer().gravity(); }
    void show(int state = SW_SHOWNORMAL) override;

    /// Places the groups in the order of their making, and paints.
    void layout();
    void addGroup(ControlGroup& group) { pGroups.append(&group); }
    void removeGroup(ControlGroup& group) { pGroups.remove(pGroups.find(&group)); }

    const zFont& font() const { return pFont; }
    void setFont(zFont font, bool redraw);

    /// The tool buttons' pictures. Null is refused.
    bool setEnabledStrip(std::unique_ptr<ImageStrip> strip);
    bool setDisabledStrip(std::unique_ptr<ImageStrip> strip);
    const ImageStrip* enabledStrip() const { return pEnabledStrip.get(); }
    const ImageStrip* disabledStrip() const { return pDisabledStrip.get(); }

    /// Gives the keyboard to the active graph, or to the frame when there is none.
    void returnFocus();

    /// The bar that shows this one's hints and menu prompts; at first the bar itself.
    void setStatusTarget(ControlBar* bar);
    /// Shows the prompts of that window's menu items as they are highlighted; null for none.
    void setMenuSource(zWindow* menuOwner);
    void setTipsEnabled(bool enabled);
    void setStatusHintsEnabled(bool enabled);

    /// What a status target does: show a passing text, and go back to its own.
    virtual void setText(const std::string& /*text*/) {}
    virtual void refresh() {}

    /// What the controls report. The point is on the screen; there is no control during a drag.
    void hover(bool newControl, const std::string& hint, zPoint cursor, zWindow* control);
    void onControlInput();
    void onControlKeyUp(WPARAM key);

    /// All bars share one tick of 200 ms, which runs while any of them exists.
    static void addTickHandler(const TickHandler& handler);
    static void removeTickHandler(const TickHandler& handler);

protected:
    /// For a bar that wants to open a tip once the mouse has rested on a control.
    virtual void showHint(const std::string& /*text*/, zPoint /*cursor*/, zWindow& /*control*/) {}
    virtual void hideHint() {}

    void onSize(const zSizeEvent& event) override;
    bool onMouseMove(const zMouseEvent& event) override;
    bool onErase(HDC context) override;

private:
    static void onSharedTick();

    void setFrameRect(zSize client);
    bool placeSideGroups(zRect& area);
    void placeSharedGroups(const zRect& area);
    void paint();

    void tick();
    void endHover();
    void onActivate(bool active);
    void onMenuSelect(const zEvent& event);
    void showStatusHint();
    void showOnStatusTarget(const std::string& text);
    void clearStatusHint();
    void openTip();
    void closeTip();
    void suspendTips();
    void resumeTips();

    zWindowRef<zMdiFrame> pFrame;
    zFont pFont;
    List<ControlGroup*> pGroups;
    std::unique_ptr<ImageStrip> pEnabledStrip;
    std::unique_ptr<ImageStrip> pDisabledStrip;
    zRect rcFrame;
    int nSpacing = 8;
    int nMarginX;
    int nMarginY;

    zPoint ptHover;
    zWindowRef<zWindow> pHoverControl;
    std::string pszHoverText;
    int nHoverTicks = 0;
    bool bNewControl = false;
    bool bSavedTips = true;
    bool bTipsEnabled = true;
    bool bStatusHintsEnabled = true;
    bool bHintShown = false;
    bool bStatusHintShown = false;
    bool bMenuOpen = false;
    zWindowRef<ControlBar> pStatusTarget{this};

    zRegistration pMenuSource;
    zRegistration activation;
    zRegistration sharedTimer;
};

/// A bar that also shows the prompts of the frame's menus.
class ToolBarBase : public ControlBar {
public:
    ToolBarBase(zMdiFrame& frame, zGravity gravity, int thickness)
        : ControlBar(frame, gravity, thickness) {
        setMenuSource(&frame);
    }
};
