// The help that the real main window asks for.
#include "framework/resources.h"
#include "graph/kinds/new_graph_request.h"
#include "shell/main_frame.h"
#include "tests/shell/dialog_fixture.h"

namespace {

using HelpCalls = std::vector<TestFrame::HelpCall>;

/// Notes the help it is asked for, a keyword by its length, and passes it on.
class NotingFrame : public MainFrame {
public:
    void help(UINT command, ULONG_PTR data) override {
        EXPECT_EQ(GetCapture(), nullptr) << "the viewer could not be worked with the mouse";
        // Only for HELP_PARTIALKEY is data a pointer to text. Its address would be no use in a
        // comparison, so the length is noted: an empty keyword gives 0.
        const bool isText = command == HELP_PARTIALKEY;
        calls.emplace_back(command, isText ? lstrlenA(reinterpret_cast<const char*>(data)) : data);
        MainFrame::help(command, data);
    }
    using MainFrame::canClose;

    HelpCalls calls;
};

// A posted WM_KEYDOWN does not change the key state that GetKeyState reports, so it is set here.
// 0x80 is the bit for a key that is down, and the other 255 keys are set as released.
void holdF1(bool down) {
    BYTE keys[256] = {};
    keys[VK_F1] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

class Help : public AppFixture {
protected:
    Help() {
        frame.connect(analyser, properties, request);
        frame.show();
    }

    // Leaves the list empty, so that the next check sees only newer calls.
    HelpCalls takeCalls() { return std::exchange(frame.calls, {}); }

    /// Opens the menu with that letter, goes down so many items and presses F1.
    HelpCalls afterF1InMenu(char letter, int steps) {
        // The open menu sends WM_ENTERIDLE each time it comes to rest, and each one triggers the
        // next key. With steps at 2 that is Down, Down, F1, after which steps is -1. A further
        // message means that F1 did not close the menu, so EndMenu ends it and the test does not
        // hang.
        const zRegistration user = frame.addHandler(WM_ENTERIDLE, [&](zEvent&) {
            if (steps < 0) {
                ADD_FAILURE() << "F1 has left the menu open.";
                EndMenu();
            } else if (steps-- > 0) {
                PostMessageA(frame.handle(), WM_KEYDOWN, VK_DOWN, 0);
            } else {
                holdF1(true);
                // Lets a menu that has stayed open come to rest again.
                PostMessageA(frame.handle(), WM_KEYDOWN, VK_F1, 0);
            }
            return false;
        });
        // Returns only when the menu has closed, because an open menu runs its own message loop.
        frame.send(WM_SYSCOMMAND, SC_KEYMENU, letter);
        holdF1(false);
        // Throws away keys still in the queue, which could otherwise act on the next menu.
        for (MSG key; PeekMessageA(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);) {
        }
        EXPECT_TRUE(runUntil([&] { return !frame.calls.empty(); }));
        return takeCalls();
    }

    /// Windows hands the requests to the window of this class, in place of starting a viewer.
    zPane viewer{nullptr, zSizer(), WS_POPUP, "MS_WINHELP"};
    // The viewer's answer to a request. With false the frame must treat the viewer as not used.
    bool bViewerAgrees = true;
    std::string szRequest;
    // Declared after the viewer and the members that its handler uses, so they outlive it.
    zRegistration requests = viewer.addHandler(WM_COPYDATA, [this](zEvent& event) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(event.lParam);
        // The data of WM_COPYDATA is valid only during the message, so it is copied, by its byte
        // count because it may hold zero bytes.
        szRequest.assign(static_cast<const char*>(data->lpData), data->cbData);
        event.nResult = bViewerAgrees;
        return true;
    });

    Analyser analyser{10, true, true};
    GraphProperties properties;
    NewGraphRequest request{analyser};
    NotingFrame frame;
};

TEST_F(Help, F1ClosesTheMenuAndOpensTheTopicOfItsItem) {
    // The topics are numbered down the menus, but for Graph > New, which follows its menu's others.
    const std::pair<char, std::vector<DWORD>> menus[] = {
        {'s', {0xC019, 0xC01A, 0xC01B, 0xC01C, 0xC01D, 0xC01E, 0xC01F}},
        {'g', {0xC024, 0xC020, 0xC021, 0xC022, 0xC023}},
        {'c', {0xC025, 0xC026, 0xC027, 0xC028, 0xC029}},
        {'a', {0xC02A, 0xC02B, 0xC02C}},
        {'d', {0xC02D, 0xC02E}},
        {'o', {0xC02F, 0xC030, 0xC031, 0xC032, 0xC033, 0xC034}},
        {'w', {0xC035, 0xC036, 0xC037, 0xC038, 0xC039}},
        {'h', {0xC03A, 0xC03B, 0xC03C, 0xC03D}}};
    for (const auto& [letter, topics] : menus) {
        int steps = 0;
        for (const DWORD topic : topics) {
            // The position in the list is the number of steps down, so the first topic is reached
            // without any. ASSERT stops at the first mismatch.
            ASSERT_EQ(afterF1InMenu(letter, steps++), (HelpCalls{{HELP_CONTEXT, topic}}));
        }
    }
    EXPECT_EQ(afterF1InMenu(' ', 1), (HelpCalls{{HELP_CONTENTS, 0}})) << "the system menu";
    EXPECT_EQ(afterF1InMenu(0, 0), (HelpCalls{{HELP_CONTENTS, 0}})) << "a title in the menu bar";
}

TEST_F(Help, F1InADialogThatHasNoTopicOpensTheContents) {
    zDialog dialog(&frame, "ABOUT");
    dialog.show();
    // The key goes to a button inside the dialog, so the request has to find its way from a
    // control to the main frame.
    PostMessageA(GetDlgItem(dialog.handle(), IDOK), WM_KEYDOWN, VK_F1, 0);
    ASSERT_TRUE(runUntil([&] { return !frame.calls.empty(); }));
    EXPECT_EQ(takeCalls(), (HelpCalls{{HELP_CONTENTS, 0}}));
}

TEST_F(Help, CommandsOpenTheFileBesideTheProgramAndClosingEndsOnlyAViewerThatWasUsed) {
    bViewerAgrees = false;
    PostMessageA(frame.handle(), WM_KEYDOWN, VK_F1, 0);
    ASSERT_TRUE(runUntil([&] { return !frame.calls.empty(); }));
    EXPECT_NE(szRequest.find(zProgramFolder() + "TREL32.HLP"), szRequest.npos);
    EXPECT_TRUE(frame.canClose());
    // The viewer refused the request, so canClose adds no HELP_QUIT here. It does below, where the
    // viewer agreed.
    EXPECT_EQ(takeCalls(), (HelpCalls{{HELP_CONTEXT, 0xC001}}));

    bViewerAgrees = true;
    frame.send(WM_COMMAND, CMD_HELP_SEARCH);
    frame.send(WM_COMMAND, CMD_HELP_ON_HELP);
    EXPECT_TRUE(frame.canClose());
    EXPECT_EQ(takeCalls(), (HelpCalls{{HELP_PARTIALKEY, 0}, {HELP_HELPONHELP, 0}, {HELP_QUIT, 0}}));
}

}  // namespace
