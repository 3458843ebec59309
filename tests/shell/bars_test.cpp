/*
 * Drives the tool bar, the status bar and side bars of a real frame window with mouse, menu and
 * activation messages, and checks places, pixels, texts and the commands that reach the frame.
 * Bars supplies the frame and records its WM_COMMANDs; AppBars adds the two application bars,
 * linked so that a tool bar hint appears in the status bar's message pane. Counts and driver
 * changes arrive through Notifier, which names no bar. Hints, tips, the clock and expiry are
 * followed with waitTicks(), which runs the message loop meanwhile.
 */
#include <future>
#include <set>

#include "core/pump.h"
#include "graph/cursors/cursor_notifications.h"
#include "shell/bars/app_status_bar.h"
#include "shell/bars/app_tool_bar.h"
#include "shell/commands.h"
#include "shell/pictures/system_colours.h"
#include "shell/ui_state.h"
#include "tests/support/app_fixture.h"
#include "tests/support/live_allocations.h"
#include "tests/support/remote.h"

void PrintTo(const zRect& r, std::ostream* out) {
    *out << r.left << ',' << r.top << ' ' << r.width() << 'x' << r.height();
}

namespace {

constexpr int WIDTH = 600;
constexpr int HEIGHT = 300;
constexpr char SAVE_PROMPT[] = "Save the spectrum analysis session";

/// In its parent.
zRect placeOf(const zWindow& window) {
    const zRect rect = window.windowRect();
    return zRect::at(rect.topLeft() - window.parent()->toScreen({}), rect.size());
}

// Sends straight to the window, so the point may lie outside it, as with a captured mouse. A
// negative x survives the packing: -3 becomes 0xFFFD, which is -3 again when read as signed 16
// bits.
void mouse(zWindow& window, UINT message, zPoint at = {5, 5}, WPARAM keys = MK_LBUTTON) {
    window.send(message, keys, MAKELPARAM(at.x, at.y));
}

void click(zWindow& window) {
    mouse(window, WM_LBUTTONDOWN);
    mouse(window, WM_LBUTTONUP);
}

std::vector<COLORREF> pixelsOf(zWindow& window) {
    zWindowDisplay display(window);
    const zDisplayLock context = display.lock();
    const zSize size = window.clientRect().size();
    std::vector<COLORREF> pixels;
    for (int i = 0; i < size.width * size.height; ++i) {
        pixels.push_back(GetPixel(context, i % size.width, i / size.width));
    }
    return pixels;
}

class Bars : public AppFixture {
protected:
    Bars() {
        // 100 pixels to the right of the frame, so that the real mouse does not rest on a bar and
        // cause hints of its own.
        SetCursorPos(WIDTH + 100, 0);
        resize(WIDTH);
        frame.show();
    }

    void resize(int width) { frame.move({0, 0, width, HEIGHT}); }

    void waitTicks(int count) {
        struct Counter {
            void tick() { ++nTicks; }
            int nTicks = 0;
        } counter;
        // The counter lives on the stack, so its handler has to be removed before it goes. The
        // wait is therefore checked with EXPECT, which carries on to the removal, where ASSERT
        // would return early.
        ControlBar::addTickHandler({&counter, &Counter::tick});
        EXPECT_TRUE(runUntil([&] { return counter.nTicks >= count; }));
        ControlBar::removeTickHandler({&counter, &Counter::tick});
    }

    zMdiFrame frame{"Bars", WS_POPUP, 1500};
    std::vector<int> commands;
    // Declared after the frame and the vector, so it is destroyed before them and no command can
    // reach a vector that is gone.
    zRegistration recorder = frame.addHandler(WM_COMMAND, [this](zEvent& event) {
        commands.push_back(static_cast<int>(event.wParam));
        return true;
    });
};

class AppBars : public Bars {
protected:
    // The values index the status bar's children, so their order has to be that of the children.
    enum Pane { MESSAGE, CLOCK, FRAMES, AVERAGING, BINS };

    AppBars() {
        toolBar.setStatusTarget(&statusBar);
        toolBar.layout();
        statusBar.layout();
        pumpMessages();
    }

    ToolButton& button(int command) {
        return dynamic_cast<ToolButton&>(
            *zWindow::fromHandle(GetDlgItem(toolBar.handle(), command)));
    }
    zWindow& pane(Pane which) { return *statusBar.children().at(which); }
    std::string message() { return pane(MESSAGE).text(); }
    void highlight(WORD item, WORD flags = 0) {
        frame.send(WM_MENUSELECT, MAKEWPARAM(item, flags), 1);
    }

    AppToolBar toolBar{frame};
    AppStatusBar statusBar{frame};
};

// Layout

TEST_F(AppBars, ButtonsShareEdgesAndGroupsStandApart) {
    // Buttons of 24 pixels, 23 apart; a margin of 12 from the outline at -1, and gaps of 8.
    const std::pair<int, int> LEFT_EDGES[] = {
        {100, 11},  {101, 34},  {102, 57},  {105, 80},  {200, 112}, {500, 144}, {501, 167},
        {502, 190}, {503, 213}, {504, 236}, {301, 268}, {300, 291}, {302, 314}};
    // Within a group the edges overlap by one pixel: 100 spans 11 to 35 and 101 starts at 34.
    // Between groups, 105 ends at 80 + 24 = 104, and 8 further on 200 starts at 112.
    for (const auto& [command, left] : LEFT_EDGES) {
        EXPECT_EQ(placeOf(button(command)), zRect::at({left, 2}, {24, 24})) << command;
    }
}

TEST_F(AppBars, PanesKeepToTheRightAndTheMessageTakesTheRest) {
    // The narrow width comes in the middle, so the last round shows that the message pane gets its
    // room back. At 200 its right edge would be 200 - 217 = -17, left of its start at 12.
    for (const int width : {WIDTH, 200, 400}) {
        resize(width);
        if (width == 200) {
            // No room is left, and the message must not lie over the counts.
            EXPECT_EQ(placeOf(pane(MESSAGE)).width(), 0);
            continue;
        }
        EXPECT_EQ(placeOf(pane(CLOCK)), zRect::at({width - 75, 4}, {62, 13}));
        EXPECT_EQ(placeOf(pane(FRAMES)), zRect::at({width - 119, 4}, {34, 13}));
        EXPECT_EQ(placeOf(pane(AVERAGING)), zRect::at({width - 163, 4}, {34, 13}));
        EXPECT_EQ(placeOf(pane(BINS)), zRect::at({width - 207, 4}, {34, 13}));
        EXPECT_EQ(placeOf(pane(MESSAGE)), (zRect{12, 4, width - 217, 17}));
    }
}

TEST_F(AppBars, HiddenBarGivesItsRoomToTheGraphs) {
    EXPECT_EQ(placeOf(frame.client()), (zRect{0, 29, WIDTH, HEIGHT - 20}));
    toolBar.show(SW_HIDE);
    EXPECT_EQ(placeOf(frame.client()), (zRect{0, 0, WIDTH, HEIGHT - 20}));
    statusBar.show(SW_HIDE);
    // The status bar is hidden during this resize, so when it is shown again its panes have to
    // stand right for 400, not 600.
    resize(400);
    toolBar.show(SW_SHOWNOACTIVATE);
    EXPECT_EQ(placeOf(frame.client()), (zRect{0, 29, 400, HEIGHT}));
    statusBar.show(SW_SHOWNOACTIVATE);
    EXPECT_EQ(placeOf(pane(CLOCK)).right, 400 - 13);
}

TEST_F(Bars, SideBarStacksItsGroupsAndSharesWhatIsLeft) {
    ControlBar bar(frame, ZGRAV_LEFT, 29);
    ToolButton first(bar, zSizer(), 0, 1, 0), second(bar, zSizer(), 0, 2, 0);
    TextPane upper(bar, zSizer(), 0, "", 3), lower(bar, zSizer(), 0, "", 4);
    ToolGroup tools(bar, ZGRAV_TOP, false);
    ShareGroup upperGroup(bar, ZGRAV_SHARED, false);
    tools.addButton(first);
    tools.addButton(second);
    upperGroup.add(upper);
    {
        // The end of this group, not a call of layout(), has to give its part to the upper pane:
        // 107 + 8 + 107 = 222 pixels, down to the same 288.
        ShareGroup lowerGroup(bar, ZGRAV_MIDDLE, false);
        lowerGroup.add(lower);
        bar.layout();
        EXPECT_EQ(placeOf(first), zRect::at({2, 11}, {24, 24}));
        EXPECT_EQ(placeOf(second), zRect::at({2, 34}, {24, 24}));
        // From 66 to 288 there is room for two parts of 107 and a gap of 8.
        EXPECT_EQ(placeOf(upper), zRect::at({2, 66}, {24, 107}));
        EXPECT_EQ(placeOf(lower), zRect::at({2, 181}, {24, 107}));
    }
    EXPECT_EQ(placeOf(upper), zRect::at({2, 66}, {24, 222}));
}

// Groups

TEST_F(Bars, ControlsWithUnsuitableSizersAreRefused) {
    ControlBar bottom(frame, ZGRAV_BOTTOM, 20), side(frame, ZGRAV_RIGHT, 20);
    const auto refusal = [](ControlBar& bar, zGravity gravity, const zSizer& sizer) {
        TextPane pane(bar, sizer, 0, "", 7);
        ShareGroup group(bar, gravity, true);
        // The message box blocks this thread inside add(), so the answer has to be waiting on
        // another thread before the call. get() then joins that thread and yields the text of the
        // box.
        auto text = std::async(std::launch::async, answerMessageBox, GetCurrentProcessId(), IDOK);
        EXPECT_FALSE(group.add(pane));
        EXPECT_FALSE(group.show(7, true));
        return text.get();
    };
    EXPECT_EQ(refusal(bottom, ZGRAV_SHARED, zSizer(ZGRAV_LEFT, 9)),
              "Toolbar only supports use of zSizer");
    // Along a horizontal bar the measure needed is the width, along a vertical one the height; the
    // two rects here leave just that one at 0.
    EXPECT_EQ(refusal(bottom, ZGRAV_RIGHT, zSizer(zRect{0, 0, 0, 9})),
              "For ZGRAV_LEFT or ZGRAV_RIGHT the control sizer must specify a width");
    EXPECT_EQ(refusal(side, ZGRAV_TOP, zSizer(zRect{0, 0, 9, 0})),
              "For ZGRAV_TOP or ZGRAV_BOTTOM the control sizer must specify a height");
}

TEST_F(Bars, ShareGroupShowsOneControlAndTheKeyboardGoesBackToTheGraph) {
    ControlBar bar(frame, ZGRAV_TOP, 29);
    zControl one(bar, zSizer(), "EDIT", WS_VISIBLE, 1), two(bar, zSizer(), "EDIT", WS_VISIBLE, 2);
    ShareGroup group(bar, ZGRAV_SHARED, false);
    group.add(one);
    group.add(two);
    zMdiChild graph(frame, WS_OVERLAPPEDWINDOW);
    graph.show();

    // A control that is hidden or disabled while it has the focus would leave the keyboard without
    // a use, so the group has to pass the focus on to the graph.
    one.setFocus();
    EXPECT_TRUE(group.show(2, true));
    EXPECT_FALSE(one.isVisible());
    EXPECT_TRUE(two.isVisible());
    EXPECT_TRUE(graph.hasFocus());

    two.setFocus();
    two.send(WM_KEYUP, VK_ESCAPE);
    EXPECT_TRUE(graph.hasFocus());

    two.setFocus();
    EXPECT_TRUE(group.enable(2, false));
    EXPECT_FALSE(two.isEnabled());
    EXPECT_TRUE(graph.hasFocus());
}

// Buttons

TEST_F(AppBars, ButtonActsOnlyWhenReleasedOverIt) {
    ToolButton& save = button(CMD_SESSION_SAVE);
    mouse(save, WM_LBUTTONDOWN);
    // The button is 24 pixels wide, so -3 and 40 lie outside it. Leaving must not end the press
    // for good: in the second round the mouse comes back before the release, and the command is
    // sent.
    mouse(save, WM_MOUSEMOVE, {-3, 5});
    mouse(save, WM_LBUTTONUP, {-3, 5});
    EXPECT_TRUE(commands.empty());

    mouse(save, WM_LBUTTONDOWN);
    mouse(save, WM_MOUSEMOVE, {40, 5});
    mouse(save, WM_MOUSEMOVE);
    mouse(save, WM_LBUTTONUP);
    EXPECT_EQ(commands, std::vector{CMD_SESSION_SAVE});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(AppBars, InterruptedPressSendsNothingAndLetsTheMouseGo) {
    ToolButton& stop = button(CMD_ANALYSER_STOP);
    mouse(stop, WM_LBUTTONDOWN);
    // Disabling in mid-press has to release the capture; otherwise later mouse input would still
    // go to a button that no longer reacts.
    toolBar.enableAnalyserButton(CMD_ANALYSER_STOP, false);
    EXPECT_EQ(GetCapture(), nullptr);
    mouse(stop, WM_LBUTTONUP);
    click(stop);

    toolBar.enableAnalyserButton(CMD_ANALYSER_STOP, true);
    mouse(stop, WM_LBUTTONDOWN);
    // Losing the capture, which another window can cause too, has to clear the pressed look and
    // drop the press, yet leave the button usable for the click further down.
    ReleaseCapture();
    EXPECT_EQ(stop.flags(), 0u);
    mouse(stop, WM_LBUTTONUP);
    EXPECT_TRUE(commands.empty());

    click(stop);
    EXPECT_EQ(commands, std::vector{CMD_ANALYSER_STOP});
}

TEST_F(AppBars, ExactlyOneCursorButtonIsChecked) {
    const auto checked = [&] {
        std::vector<int> found;
        for (int command = CMD_CURSOR_SELECT; command <= CMD_CURSOR_DATA; ++command) {
            if (button(command).flags() & TB_CHECKED) found.push_back(command);
        }
        return found;
    };
    EXPECT_EQ(checked(), std::vector{CMD_CURSOR_SELECT});
    click(button(CMD_CURSOR_PAN));
    click(button(CMD_CURSOR_PAN));
    EXPECT_EQ(checked(), std::vector{CMD_CURSOR_PAN});
    toolBar.pressCursorButton(CMD_CURSOR_DATA, true);
    EXPECT_EQ(checked(), std::vector{CMD_CURSOR_DATA});
    // One command for two clicks and a call: clicking the checked button again sends nothing, and
    // neither does checking one from code.
    EXPECT_EQ(commands, std::vector{CMD_CURSOR_PAN});
}

TEST_F(Bars, ToggleButtonFlipsWithEveryClick) {
    ControlBar bar(frame, ZGRAV_TOP, 29);
    ToolButton toggle(bar, zSizer(), TB_TOGGLE, 7, 0);
    click(toggle);
    EXPECT_TRUE(toggle.flags() & TB_CHECKED);
    click(toggle);
    EXPECT_FALSE(toggle.flags() & TB_CHECKED);
    EXPECT_EQ(commands, (std::vector{7, 7}));
}

TEST_F(AppBars, EveryButtonHasItsOwnTwoPicturesOnTheButtonFace) {
    toolBar.pressCursorButton(CMD_CURSOR_SELECT, false);
    std::set<std::vector<COLORREF>> looks;
    for (zWindow* child : toolBar.children()) {
        // The looks are kept as whole pixel lists in a set, where two equal ones would become one.
        // 13 buttons, each enabled and disabled, must therefore leave 26 entries.
        for (const auto change : {&ToolButton::enable, &ToolButton::disable}) {
            (static_cast<ToolButton*>(child)->*change)();
            const std::vector<COLORREF> pixels = pixelsOf(*child);
            // The second row's second pixel is the corner of the picture's cell.
            EXPECT_EQ(pixels.at(child->clientRect().width() + 1), clrButtonFace.value());
            looks.insert(pixels);
        }
    }
    EXPECT_EQ(looks.size(), 2u * 13);
}

TEST_F(Bars, ButtonsLeaveTheirRingAndPushButtonsAreNeverChecked) {
    ControlBar bar(frame, ZGRAV_TOP, 29);
    ToolButton push(bar, zSizer(), 0, 1, 0);
    push.setChecked(true);
    EXPECT_EQ(push.flags(), 0u);

    ToolButton first(bar, zSizer(), TB_TOGGLE | TB_RADIO, 2, 0);
    {
        // Joins the ring of first through the pointer. When the scope ends, second has to leave
        // the ring, or the calls below would reach a dead object.
        ToolButton second(bar, zSizer(), TB_TOGGLE | TB_RADIO, 3, 0, &first);
        second.setChecked(true);
        first.setChecked(true);
        EXPECT_FALSE(second.flags() & TB_CHECKED);
    }
    // Alone in its ring now, it checks and unchecks only itself.
    first.setChecked(false);
    first.setChecked(true);
    first.disable();
    // keepChecked() has to undo disable() too, as the exact comparison that follows leaves no room
    // for TB_DISABLED.
    EXPECT_TRUE(first.keepChecked());
    EXPECT_EQ(first.flags(), unsigned{TB_CHECKED});

    const auto closeBox = ImageStrip::fromSystemBitmap();
    EXPECT_GT(closeBox->cellWidth(), 0);
    EXPECT_EQ(closeBox->cellX(1), 0);
}

TEST_F(AppBars, NewFontReachesEveryControlAndHintsCanBeSwitchedOff) {
    zFont font({.szFace = "Liberation Sans", .nHeight = 11});
    const HFONT handle = font.handle();
    statusBar.setFont(std::move(font), false);
    for (zWindow* pane : statusBar.children()) {
        EXPECT_EQ(reinterpret_cast<HFONT>(pane->send(WM_GETFONT)), handle);
    }
    EXPECT_EQ(statusBar.font().handle(), handle);

    statusBar.setMessage("Ready", false, false);
    ToolButton& save = button(CMD_SESSION_SAVE);
    mouse(save, WM_MOUSEMOVE, {5, 5}, 0);
    EXPECT_EQ(message(), SAVE_PROMPT);
    // Switching hints off has to take away the one that is showing, and so uncovers the message
    // kept beneath it.
    toolBar.setStatusHintsEnabled(false);
    EXPECT_EQ(message(), "Ready");
    mouse(button(CMD_SESSION_NEW), WM_MOUSEMOVE, {5, 5}, 0);
    EXPECT_EQ(message(), "Ready");
    EXPECT_EQ(statusBar.messageText(), "Ready");
}

// Hints

TEST_F(AppBars, HintCoversTheMessageUntilTheMouseLeaves) {
    statusBar.setMessage("Ready", false, false);
    ToolButton& save = button(CMD_SESSION_SAVE);
    mouse(button(CMD_PRINT), WM_MOUSEMOVE);
    EXPECT_EQ(message(), "Ready") << "a drag shows no hint";

    mouse(save, WM_MOUSEMOVE, {5, 5}, 0);
    EXPECT_EQ(message(), SAVE_PROMPT);
    mouse(toolBar, WM_MOUSEMOVE, {500, 5}, 0);
    EXPECT_EQ(message(), "Ready");

    // A single move over a button, and the mouse is far away again.
    mouse(button(CMD_SESSION_NEW), WM_MOUSEMOVE, {5, 5}, 0);
    EXPECT_NE(message(), "Ready");
    // No further mouse message is sent, so a tick has to notice that the real cursor, parked
    // outside by Bars, is not over the button.
    waitTicks(1);
    EXPECT_EQ(message(), "Ready");
}

TEST_F(AppBars, MenuPromptStaysUntilTheMenuCloses) {
    statusBar.setMessage("Ready", false, false);
    highlight(CMD_SESSION_SAVE);
    // A separator has no prompt, and with MF_POPUP the low word is the index of a submenu, not a
    // command, so the last prompt stays. The ticks that remove a button's hint must leave it alone
    // too.
    highlight(0, MF_SEPARATOR);
    highlight(CMD_PRINT, MF_POPUP);
    waitTicks(2);
    EXPECT_EQ(message(), SAVE_PROMPT);
    frame.send(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(message(), "Ready");
}

TEST_F(Bars, TipOpensAfterARestAndThenFollowsTheMouse) {
    struct TipBar : ControlBar {
        using ControlBar::ControlBar;
        void showHint(const std::string& text, zPoint, zWindow&) override { tip = text; }
        void hideHint() override { tip.clear(); }
        /// The real mouse's move onto the bar may be reported at any time.
        bool onMouseMove(const zMouseEvent&) override { return true; }
        std::string tip;
    } bar(frame, ZGRAV_TOP, 29);
    zPane one(&bar, zSizer()), two(&bar, zSizer());
    // Puts the real mouse on the bar, which reaches from 0 to 29, so that a tick does not find it
    // gone and cancel the tip.
    SetCursorPos(300, 10);

    bar.hover(true, "one", {}, &one);
    bar.hover(false, "one", {}, &one);
    // The rest lasts five ticks: four are not enough, and the fifth opens the tip. Once a tip is
    // open, the next control's text replaces it without a new wait.
    waitTicks(4);
    EXPECT_EQ(bar.tip, "");
    waitTicks(1);
    EXPECT_EQ(bar.tip, "one");
    bar.hover(true, "two", {}, &two);
    EXPECT_EQ(bar.tip, "two");
    frame.send(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(bar.tip, "");
}

// The status bar

TEST_F(AppBars, CountsAreShownInFullAndZeroIsBlank) {
    const std::tuple<NotificationCode, Pane, int, std::string> CASES[] = {
        {EV_FRAME_COUNT, FRAMES, 65536, "65536"},   {EV_FRAME_COUNT, FRAMES, 0, ""},
        {EV_AVG_PERIOD, AVERAGING, 65536, "65536"}, {EV_AVG_PERIOD, AVERAGING, 1, "1"},
        {EV_BIN_COUNT, BINS, 2048, "2048"},         {EV_BIN_COUNT, BINS, 128, " 128"}};
    for (const auto& [code, which, count, text] : CASES) {
        Notifier::send(code, count);
        EXPECT_EQ(pane(which).text(), text);
        const zSize extent = zScreenDisplay().textExtent(text, statusBar.font());
        EXPECT_LE(extent.width, pane(which).clientRect().width());
        EXPECT_LE(extent.height, pane(which).clientRect().height());
    }
}

TEST_F(AppBars, BurstOfCountsIsPaintedOnceAndWithoutErasing) {
    std::string log;
    const auto logging = [&](UINT message, char name) {
        return pane(FRAMES).addHandler(message, [&log, name](zEvent&) {
            log += name;
            return false;
        });
    };
    const zRegistration paints = logging(WM_PAINT, 'p'), erasures = logging(WM_ERASEBKGND, 'e');
    const std::vector<COLORREF> blank = pixelsOf(pane(FRAMES));
    for (int count = 1; count <= 100; ++count) Notifier::send(EV_FRAME_COUNT, count);
    // No message has been handled since the counts were sent, so they can have done no more than
    // mark the pane for painting. The loop below then lets a single WM_PAINT through.
    EXPECT_EQ(pixelsOf(pane(FRAMES)), blank);
    ASSERT_TRUE(runUntil([&] { return !log.empty(); }));
    Notifier::send(EV_FRAME_COUNT, 100);
    waitTicks(2);
    EXPECT_EQ(log, "p");
    EXPECT_NE(pixelsOf(pane(FRAMES)), blank);
}

TEST_F(AppBars, CursorPositionIsShownWithItsUnits) {
    const CursorReadout readout{{1234.0f, -0.5f, 0}, "Hz", "V", ""};
    // Each value has three significant digits in a field of eight: 1.23e+03 fills it, and -0.5
    // gets four blanks in front. The third value, whose unit is empty, is left out.
    Notifier::send(CursorPositionNotification(readout));
    EXPECT_EQ(message(), "1.23e+03 Hz,     -0.5 V");
}

TEST_F(AppBars, OnlyAPassingMessageExpires) {
    StatusBarBase other(frame, ZGRAV_BOTTOM, 20, 0);
    other.setMessageTimeout(0);
    statusBar.setMessageTimeout(0);
    other.setMessage("Lasting", false, false);
    const auto start = std::chrono::steady_clock::now();
    Notifier::send(GeneralNotification("Passing", EV_STATUS_TEXT));
    EXPECT_EQ(message(), "Passing");

    // A timeout of 0 does not mean at once: the passing message has to stay for a second at least.
    // The five ticks afterwards give the lasting one on the other bar time to vanish, if it could.
    ASSERT_TRUE(runUntil([&] { return message().empty(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    waitTicks(5);
    EXPECT_EQ(other.children().front()->text(), "Lasting");
}

TEST_F(Bars, ClockAndLockKeysAreKeptUpToDate) {
    EXPECT_EQ(clockText(0, 7), " 12:07 AM");
    EXPECT_EQ(clockText(11, 59), " 11:59 AM");
    EXPECT_EQ(clockText(12, 0), " 12:00 PM");
    EXPECT_EQ(clockText(13, 45), " 01:45 PM");

    StatusBarBase bar(frame, ZGRAV_BOTTOM, 20, STATUS_CLOCK | STATUS_NUM | STATUS_CAPS);
    pumpMessages();
    BYTE keys[256] = {};
    // The lowest bit of a lock key's state says that it is on; Num Lock keeps its 0, so its pane
    // stays empty. The table belongs to this thread's input, not to the keyboard itself.
    keys[VK_CAPITAL] = 1;
    SetKeyboardState(keys);
    waitTicks(2);
    const std::vector<zWindow*>& panes = bar.children();
    EXPECT_TRUE(panes.at(1)->text().ends_with('M'));
    EXPECT_EQ(panes.at(2)->text(), "");
    EXPECT_EQ(panes.at(3)->text(), "CAPS");
}

// The UI-state controller

class UiStates : public AppBars {
protected:
    UiStates() { frame.setMenu(zMenu::fromResource("MdiMenu"), nullptr); }

    /// Which of Start, Setup and FFT Engine may be chosen, in the menu and on the tool bar.
    std::string offered() {
        // One sign for each menu item in the order of the loop, then a blank and the sign of the
        // Start button: "--+ -" means that just FFT Engine may be chosen.
        std::string menu, buttons;
        for (const int command : {CMD_ANALYSER_START, CMD_DRIVER_SETUP, CMD_FFT_ENGINE}) {
            menu += frame.menu().isEnabled(command) ? '+' : '-';
        }
        buttons += button(CMD_ANALYSER_START).flags() & TB_DISABLED ? '-' : '+';
        return menu + " " + buttons;
    }
};

TEST_F(UiStates, OpenedSessionStaysViewOnlyUntilNew) {
    UiState state(frame, toolBar, statusBar);
    EXPECT_EQ(frame.title(), "Trel - [SESSION1.TRX]");
    EXPECT_EQ(offered(), "--+ -");
    Notifier::send(EV_DRIVER, 1);
    EXPECT_EQ(offered(), "+++ +");

    state.sessionOpened("C:\\old.trx");
    EXPECT_EQ(frame.title(), "Trel - [C:\\old.trx]");
    EXPECT_FALSE(state.isNewSession());
    // During an opened session a driver's notification opens up nothing, yet its state has to be
    // remembered: the new session offers all three without another one.
    Notifier::send(EV_DRIVER, 1);
    EXPECT_EQ(offered(), "--- -");

    for (int news = 0; news < 3; ++news) state.newSession();
    EXPECT_EQ(frame.title(), "Trel - [SESSION4.TRX]");
    EXPECT_EQ(offered(), "+++ +");
    Notifier::send(EV_DRIVER, 0);
    EXPECT_EQ(offered(), "--+ -");
}

// Lifetimes

using BarLifetimes = AppFixture;

TEST_F(BarLifetimes, FrameAndBarsMayGoInAnyOrderAndLeaveNothingBehind) {
    const auto live = [](const std::string& order) {
        auto frame = std::make_unique<zMdiFrame>("Bars", WS_OVERLAPPEDWINDOW, 1500);
        auto toolBar = std::make_unique<AppToolBar>(*frame);
        auto statusBar = std::make_unique<AppStatusBar>(*frame);
        toolBar->setStatusTarget(statusBar.get());
        // w destroys the window alone, while f, s and t delete whole objects. After each step the
        // survivors are used as before, so a pointer kept to something dead would be followed
        // here.
        for (const char step : order) {
            if (step == 'w' && frame) frame->destroy();
            if (step == 'f') frame.reset();
            if (step == 's') statusBar.reset();
            if (step == 't') toolBar.reset();
            Notifier::send(EV_FRAME_COUNT, step);
            if (frame) frame->send(WM_MENUSELECT, CMD_PRINT, 1);
            if (!toolBar) continue;
            toolBar->pressCursorButton(CMD_CURSOR_PAN, true);
            toolBar->returnFocus();
            toolBar->show(SW_HIDE);
        }
    };
    std::string order = "fstw";
    // A first round runs before the count, so that memory kept after first use is not taken for a
    // leak. The letters start in sorted order, which lets next_permutation() go through the other
    // 23 orders.
    live(order);
    const long before = liveAllocations();
    while (std::ranges::next_permutation(order).found) live(order);
    EXPECT_EQ(liveAllocations(), before);
}

}  // namespace
