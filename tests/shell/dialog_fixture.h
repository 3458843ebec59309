#pragma once

#include <future>
#include <utility>

#include "engine/analyser.h"
#include "graph/graph_properties.h"
#include "shell/dialogs/app_dialog.h"
#include "shell/dialogs/dialog_ids.h"
#include "tests/support/app_fixture.h"
#include "tests/support/remote.h"

/// A main window that notes the help it is asked for.
class TestFrame : public HelpFrame {
public:
    using HelpCall = std::pair<UINT, ULONG_PTR>;

    TestFrame() : HelpFrame("Test frame", WS_OVERLAPPEDWINDOW, 1500) {
        move({100, 100, 900, 700});
        show();
    }
    void help(UINT command, ULONG_PTR data) override { helpCalls.emplace_back(command, data); }

    std::vector<HelpCall> helpCalls;
};

class DialogFixture : public AppFixture {
protected:
    template <class Dialog, class... Arguments>
    Dialog& open(Arguments&&... arguments) {
        auto& opened =
            frame.adopt(std::make_unique<Dialog>(frame, std::forward<Arguments>(arguments)...));
        dialog = RemoteWindow(opened.handle());
        return opened;
    }

    /// Handles all that has been posted so far, and what that posts in turn.
    void settle() {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);) app.step();
    }

    void click(int id) { dialog.item(id).send(BM_CLICK); }
    bool isChecked(int id) const { return dialog.item(id).send(BM_GETCHECK) == BST_CHECKED; }
    bool isEnabled(int id) const { return dialog.item(id).isEnabled(); }
    bool isOpen() const { return IsWindowVisible(dialog.handle()); }
    int focusedItem() const { return GetDlgCtrlID(GetFocus()); }

    void pressKey(WPARAM key) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
        settle();
    }

    /// Presses the button and sees the dialog deleted.
    void closeWith(int id) {
        dialog.press(id);
        ASSERT_TRUE(runUntil([&] { return !IsWindow(dialog.handle()); }));
    }

    /// Plays the user on a second thread, for the sake of modal loops, while this one runs.
    template <class Script>
    auto asUser(Script script) {
        auto result = std::async(std::launch::async, script);
        EXPECT_TRUE(runUntil(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        settle();
        return result.get();
    }

    /// Presses the button, and answers the text of the message box that follows.
    std::string complaintAfter(int id) {
        dialog.press(id);
        return asUser([] { return answerMessageBox(GetCurrentProcessId()); });
    }

    Analyser analyser{10, true, true};
    GraphProperties properties;
    TestFrame frame;
    RemoteWindow dialog;
};
