/*
 * Declares a tool bar with four groups of command buttons, each group reached through its own
 * enabling method.
 */
#pragma once

#include "shell/bars/control_group.h"

/// Trel's tool bar. A command that has no button in the named group changes nothing.
class AppToolBar : public ToolBarBase {
public:
    explicit AppToolBar(zMdiFrame& frame);

    void enableSessionButton(int command, bool enabled) { sessionGroup.enable(command, enabled); }
    void enableGraphButton(int command, bool enabled) { graphGroup.enable(command, enabled); }
    void enableCursorButton(int command, bool enabled) { cursorGroup.enable(command, enabled); }
    void enableAnalyserButton(int command, bool enabled) { analyserGroup.enable(command, enabled); }
    /// Pressing one releases the others.
    void pressCursorButton(int command, bool pressed) { cursorGroup.setState(command, pressed); }

private:
    struct Button {
        int nCommand;
        int nCell;
    };

    void addButtons(ToolGroup& group, unsigned flags, std::initializer_list<Button> row);

    // Stands before the groups so that it is destroyed after them: a dying group lays out the bar
    // again, which moves the buttons of the groups still there.
    std::vector<std::unique_ptr<ToolButton>> buttons;
    // The order here is the order on the bar from left to right, as each group joins the bar when
    // it is constructed.
    ToolGroup sessionGroup{*this, ZGRAV_LEFT, false};
    ToolGroup graphGroup{*this, ZGRAV_LEFT, false};
    ToolGroup cursorGroup{*this, ZGRAV_LEFT, false};
    ToolGroup analyserGroup{*this, ZGRAV_LEFT, false};
};
