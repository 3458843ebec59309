/*
 * Shows a message beside optional clock and lock-key panes and keeps them current from one tick
 * handler. The constructor builds the panes chosen by the bit mask and puts each in a group.
 * setMessage stores the text with its time, and the tick polls the keys, refreshes the clock and
 * now and then lets an old message expire.
 */
#include "shell/bars/status_bar_base.h"

namespace {

constexpr int CLOCK_ID = 666;
constexpr int CLOCK_WIDTH = 64;
constexpr int KEY_PANE_WIDTH = 40;
constexpr DWORD CENTRED = WS_CLIPSIBLINGS | SS_CENTER;
constexpr int TICKS_PER_SECOND = 5;

}  // namespace

StatusBarBase::StatusBarBase(zMdiFrame& frame, zGravity gravity, int thickness, unsigned panes)
    : ControlBar(frame, gravity, thickness),
      pMessagePane(std::make_unique<TextPane>(*this, zSizer(), WS_CLIPSIBLINGS, "", NO_ID)),
      pMessageGroup(std::make_unique<ShareGroup>(*this, ZGRAV_SHARED, true)) {
    pMessageGroup->add(*pMessagePane);
    if (panes & STATUS_CLOCK) {
        pClock =
            std::make_unique<ClockPane>(*this, paneSizer(CLOCK_WIDTH), CENTRED, false, CLOCK_ID);
        addPane(*pClock);
    }
    // Order matters: each pane goes to the left of the last, so from the right they read clock,
    // NUM, SCRL, CAPS.
    if (panes & STATUS_NUM) pNumPane = makeKeyPane(VK_NUMLOCK, "NUM");
    if (panes & STATUS_SCRL) pScrlPane = makeKeyPane(VK_SCROLL, "SCRL");
    if (panes & STATUS_CAPS) pCapsPane = makeKeyPane(VK_CAPITAL, "CAPS");
    addTickHandler({this, &StatusBarBase::tick});
}

StatusBarBase::~StatusBarBase() {
    // The handler points to this bar, so it must go before the bar does.
    removeTickHandler({this, &StatusBarBase::tick});
}

void StatusBarBase::addPane(TextPane& pane) {
    paneGroups.push_back(std::make_unique<ShareGroup>(*this, ZGRAV_RIGHT, true));
    paneGroups.back()->add(pane);
}

std::unique_ptr<KeyStatePane> StatusBarBase::makeKeyPane(int virtualKey, const char* label) {
    auto pane = std::make_unique<KeyStatePane>(*this, paneSizer(KEY_PANE_WIDTH), CENTRED, NO_ID);
    pane->setKey(virtualKey, label, "");
    addPane(*pane);
    return pane;
}

void StatusBarBase::setMessage(const std::string& text, bool clear, bool beep) {
    // The same text is not drawn again, but its time starts afresh below.
    if (text != szMessage) {
        szMessage = text;
        refresh();
    }
    bClearMessage = clear;
    tMessageSet = std::chrono::steady_clock::now();
    if (beep) MessageBeep(MB_ICONWARNING);
}

void StatusBarBase::tick() {
    for (KeyStatePane* pane : {pNumPane.get(), pCapsPane.get(), pScrlPane.get()}) {
        if (pane) pane->refresh();
    }
    // After the first round the counter runs from 1 to 5, so the clock is refreshed at 1, 3 and 5,
    // and the message is checked at 5.
    if (pClock && nStatusTicks % 2 == 1) pClock->refresh();
    if (nStatusTicks >= TICKS_PER_SECOND) {
        nStatusTicks = 0;
        expireMessage();
    }
    ++nStatusTicks;
}

void StatusBarBase::expireMessage() {
    using namespace std::chrono;
    const seconds age = floor<seconds>(steady_clock::now() - tMessageSet);
    // Whole seconds are compared: with a timeout of 6, an age of 6.9 counts as 6 and the message
    // stays until a check at 7 or later. Passing false for clear stops further expiry.
    if (bClearMessage && age.count() > nMessageTimeout) setMessage("", false, false);
}
