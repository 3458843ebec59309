// The texts on a status bar.
#pragma once

#include "framework/control.h"
#include "framework/display.h"

/// One line of static text on the button face. Its text may be set at any rate: the pane is painted
/// 25 times a second at most, with whichever text it has by then, and does not flicker.
class TextPane : public zControl {
public:
    TextPane(zWindow& bar, const zSizer& sizer, DWORD style, const std::string& text, int id);
    TextPane(zWindow& dialog, int id);

    /// Leaves the pane alone when that is its text already.
    void update(const std::string& newText);

protected:
    LRESULT windowProc(zEvent& event) override;

private:
    void paint();
    void draw(zDisplay& display) const;

    /// It has been painted a moment ago.
    bool bResting = false;
    bool bTextChanged = false;
};

/// " 01:05 PM" for 13:05.
std::string clockText(int hour, int minute);

class ClockPane : public TextPane {
public:
    /// Without a timer of its own, the clock goes on only when it is refreshed.
    ClockPane(zWindow& bar, const zSizer& sizer, DWORD style, bool ownTimer, int id);

    void refresh();

private:
    zRegistration pTimer;
};

/// Shows whether a lock key is on.
class KeyStatePane : public TextPane {
public:
    KeyStatePane(zWindow& bar, const zSizer& sizer, DWORD style, int id)
        : TextPane(bar, sizer, style, "", id) {}

    void setKey(int virtualKey, const char* label, const char* offText);
    void refresh();

private:
    const char* pszLabel = "";
    const char* pszOffText = "";
    int nVirtualKey = 0;
};
