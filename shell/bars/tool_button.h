#pragma once

#include "shell/bars/control_bar.h"

enum ToolButtonFlags : unsigned {
    TB_PRESSED = 0x01,  ///< the mouse is held on it
    TB_CHECKED = 0x02,
    TB_TOGGLE = 0x04,  ///< it stays in, or comes out, with each click
    TB_RADIO = 0x08,   ///< with TB_TOGGLE: only one of its ring is checked
    TB_DISABLED = 0x10,
};

/// A button with a picture from its bar's strips. A click sends its command to the main window.
/// The command is its control id as well.
class ToolButton : public zPane {
public:
    ToolButton(ControlBar& bar, const zSizer& sizer, unsigned flags, int command, int image,
               ToolButton* ringPartner = nullptr);
    ~ToolButton() override;

    int command() const { return nCommand; }
    unsigned flags() const { return nFlags; }

    /// Sends no command, and means nothing to a push button.
    void setChecked(bool checked);
    /// A disabled button's window stays enabled, so that its hint still shows.
    void enable();
    void disable();
    /// Drops every other flag, and answers whether the button is checked.
    bool keepChecked();

protected:
    LRESULT windowProc(zEvent& event) override;
    bool onMouseMove(const zMouseEvent& event) override;
    bool onButtonUp(const zMouseEvent& event) override;
    bool onButtonDown(const zMouseEvent& event) override;
    bool onFocus(bool gained) override;
    void onPaint(const zRect&) override { paint(); }

private:
    void setFlag(unsigned flag, bool on) { nFlags = on ? nFlags | flag : nFlags & ~flag; }
    void setPressed(bool pressed);
    void uncheckRing();
    void click();
    void paint();
    void draw(zDisplay& display) const;

    ToolButton* pPrev = this;
    ToolButton* pNext = this;
    ControlBar* pBar;
    unsigned nFlags;
    int nCommand;
    int nImage;
    bool bCaptured = false;
};
