// The real main window: its keys, and the options file's identity and window placement.
#include <future>

#include "engine/analyser.h"
#include "graph/graph_properties.h"
#include "graph/kinds/new_graph_request.h"
#include "shell/main_frame.h"
#include "tests/support/app_fixture.h"
#include "tests/support/files.h"
#include "tests/support/remote.h"

// GoogleTest looks this overload up by the type of the value when a comparison of rectangles
// fails, so it stays outside the unnamed namespace below.
void PrintTo(const zRect& r, std::ostream* out) {
    *out << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
}

namespace {

class MainWindow : public AppFixture {
protected:
    MainWindow() {
        frame.connect(analyser, properties, request);
        frame.move(NORMAL);
        frame.show();
    }

    /// Reads the file as Options > Open does, and answers the text of the box that it shows.
    std::string refusalOf(const std::string& path) {
        // A message box holds this thread until it is answered, so the answering thread has to be
        // started before readOptions. With a deferred launch it would run only at get(), which the
        // open box would keep from being reached.
        auto text = std::async(std::launch::async, answerMessageBox, GetCurrentProcessId(), IDOK);
        EXPECT_FALSE(frame.readOptions(path));
        // Waits for the answering thread, and rethrows here what it threw, for example when no box
        // appeared.
        return text.get();
    }

    std::string option(const char* section, const char* key) const {
        char value[MAX_PATH] = "";
        // A key that is missing reads the same as one with an empty value.
        GetPrivateProfileStringA(section, key, "", value, sizeof value, optionsFile.c_str());
        return value;
    }

    static constexpr zRect NORMAL{100, 80, 700, 580};

    // The order matters: optionsFile is built from folder, and frame comes last so that it is
    // destroyed before the objects that it was connected to.
    TempFolder folder;
    std::string optionsFile = folder / "TREL32.INI";
    Analyser analyser{10, true, true};
    GraphProperties properties;
    NewGraphRequest request{analyser};
    MainFrame frame;
};

TEST_F(MainWindow, KeysGiveTheirCommands) {
    std::vector<int> commands;
    const zRegistration recorder = frame.addHandler(WM_COMMAND, [&](zEvent& event) {
        commands.push_back(LOWORD(event.wParam));
        return true;
    });
    // Keys do not reach what is greyed.
    for (const int command : {CMD_ANALYSER_START, CMD_ANALYSER_STOP, CMD_ANALYSER_CONTINUE}) {
        frame.menu().enable(command, true);
    }

    struct Key {
        UINT nMessage;
        WPARAM nKey;
        BYTE nHeld;
        int nCommand;
    };
    // Ctrl with a letter arrives as a control character, the letter's code less that of '@': for S
    // this is 83 - 64 = 19.
    const Key keys[] = {{WM_KEYDOWN, VK_F1, 0, CMD_HELP_CONTENTS},
                        {WM_KEYDOWN, VK_F4, VK_SHIFT, CMD_TILE_HORIZONTAL},
                        {WM_KEYDOWN, VK_F5, VK_SHIFT, CMD_CASCADE},
                        {WM_SYSKEYDOWN, VK_F4, VK_MENU, CMD_EXIT},
                        {WM_CHAR, 'S' - '@', VK_CONTROL, CMD_ANALYSER_START},
                        {WM_CHAR, 'X' - '@', VK_CONTROL, CMD_ANALYSER_STOP},
                        {WM_CHAR, 'C' - '@', VK_CONTROL, CMD_ANALYSER_CONTINUE},
                        {WM_CHAR, 'N' - '@', VK_CONTROL, CMD_GRAPH_NEW}};
    for (const auto& [message, key, held, command] : keys) {
        BYTE state[256] = {};
        // The high bit marks a key as held down in the table of key states.
        if (held) state[held] = 0x80;
        SetKeyboardState(state);
        // The key is posted, not sent, so that it passes through the message loop as a real key
        // press does. Bit 29 says that Alt is down.
        PostMessageA(frame.handle(), message, key, held == VK_MENU ? 1 << 29 : 0);
        EXPECT_TRUE(runUntil([&] { return !commands.empty(); })) << command;
        // The exchange empties the list for the next key. Comparing with a list of one also
        // catches a key that has given two commands by now.
        EXPECT_EQ(std::exchange(commands, {}), std::vector{command});
    }
    const BYTE released[256] = {};
    SetKeyboardState(const_cast<BYTE*>(released));
}

TEST_F(MainWindow, OptionsOfAnotherKindAreRefusedWhole) {
    for (const char* identity : {"trel32appini", "Trel32AppINI2", ""}) {
        writeFile(optionsFile,
                  std::string("[Trel]\nVersionName=") + identity + "\n[Window]\nToolBar=0\n");
        EXPECT_EQ(refusalOf(optionsFile), optionsFile + " is not a valid Trel INI file");
        // The refused file asks for ToolBar=0, so a check mark that stays shows that nothing was
        // taken from it before the refusal.
        EXPECT_TRUE(GetMenuState(frame.menu().handle(), CMD_TOOL_BAR, MF_BYCOMMAND) & MF_CHECKED)
            << identity;
    }
    EXPECT_EQ(refusalOf(folder / "missing.ini"),
              folder / "missing.ini" + " is not a valid Trel INI file");
}

TEST_F(MainWindow, PositionIsWhereRestoreReturnsTo) {
    constexpr zRect ELSEWHERE{150, 120, 850, 620};
    for (const int state : {SW_MAXIMIZE, SW_MINIMIZE}) {
        frame.show(state);
        // This changes the current rectangle, so a position saved from that, and not from the one
        // to restore to, would differ from NORMAL.
        MoveWindow(frame.handle(), 5, 5, 300, 300, TRUE);
        ASSERT_TRUE(frame.writeOptions(optionsFile));
        EXPECT_EQ(option("Window", "Position"), "100,80,700,580");
        // Maximised is saved as 3, which equals SW_MAXIMIZE, but minimised as 2, which is
        // SW_SHOWMINIMIZED and not the 6 of SW_MINIMIZE.
        EXPECT_EQ(option("Window", "State"), state == SW_MAXIMIZE ? "3" : "2");

        // An options file read meanwhile moves the window, but leaves it as it is.
        WritePrivateProfileStringA("Window", "Position", "150,120,850,620", optionsFile.c_str());
        EXPECT_TRUE(frame.readOptions(optionsFile));
        EXPECT_EQ(IsZoomed(frame.handle()), state == SW_MAXIMIZE);
        EXPECT_EQ(IsIconic(frame.handle()), state == SW_MINIMIZE);
        frame.show(SW_RESTORE);
        EXPECT_EQ(frame.windowRect(), ELSEWHERE);
        // The next round expects NORMAL in the file again.
        frame.move(NORMAL);
    }
}

}  // namespace
