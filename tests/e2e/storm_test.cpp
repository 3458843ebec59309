// Everything that a user can do, in random order and as fast as it is taken, during a run.
//
// TREL_STORM_SEED and TREL_STORM_STEPS in the environment choose another storm.
#include <cstdlib>
#include <random>

#include "shell/dialogs/dialog_ids.h"
#include "tests/e2e/trel_fixture.h"
#include "tests/support/file_printer.h"

namespace {

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class Storm : public TrelFixture {
protected:
    using Step = void (Storm::*)();

    /// Has Windows' heap overwrite whatever a program of this name frees.
    void poisonFreedMemory() {
        constexpr DWORD HEAP_FREE_CHECK = 0x20;
        const std::string stormProgram = folder / "STORM.exe";
        ASSERT_TRUE(MoveFileA(program.c_str(), stormProgram.c_str()));
        program = stormProgram;
        RegSetKeyValueA(HKEY_LOCAL_MACHINE,
                        "Software\\Microsoft\\Windows NT\\CurrentVersion\\"
                        "Image File Execution Options\\STORM.exe",
                        "GlobalFlag", REG_DWORD, &HEAP_FREE_CHECK, sizeof HEAP_FREE_CHECK);
    }

    void takeStep() {
        static constexpr std::pair<Step, int> WEIGHTS[] = {
            {&Storm::giveCommand, 24}, {&Storm::drag, 20},          {&Storm::resize, 10},
            {&Storm::openGraph, 12},   {&Storm::closeGraph, 5},     {&Storm::openContextMenu, 3},
            {&Storm::editRanges, 6},   {&Storm::editProperties, 2}, {&Storm::glanceAtDialog, 2},
            {&Storm::printOrCopy, 6},  {&Storm::changeEngine, 2},   {&Storm::saveAndReopen, 1},
            {&Storm::letTasksRun, 7}};
        int draw = below(100);
        for (const auto& [step, weight] : WEIGHTS) {
            if ((draw -= weight) < 0) {
                (this->*step)();
                break;
            }
        }
        spy->catchUp();
    }

    std::mt19937 random;

private:
    int below(size_t limit) { return static_cast<int>(random() % limit); }

    template <class Item>
    Item oneOf(std::initializer_list<Item> items) {
        return items.begin()[below(items.size())];
    }

    /// Null when there is none.
    RemoteWindow anyGraph() {
        const std::vector<RemoteWindow> graphs = trel->graphs();
        const size_t draw = random();
        return graphs.empty() ? RemoteWindow() : graphs[draw % graphs.size()];
    }

    static RemoteWindow paneOf(const RemoteWindow& graph) {
        return RemoteWindow(graph.handle() ? GetWindow(graph.handle(), GW_CHILD) : nullptr);
    }

    LPARAM anyPoint() {
        const int x = below(500) - 50;
        return MAKELPARAM(x, below(400) - 50);
    }

    void giveCommand() {
        trel->command(oneOf({CMD_ZOOM_ALL, CMD_AUTO_SCALE, CMD_CURSOR_SELECT, CMD_CURSOR_ZOOM_IN,
                             CMD_CURSOR_ZOOM_OUT, CMD_CURSOR_PAN, CMD_CURSOR_DATA, CMD_CURSOR_DATA,
                             CMD_TILE_HORIZONTAL, CMD_TILE_VERTICAL, CMD_CASCADE, CMD_ARRANGE_ICONS,
                             CMD_TOOL_BAR, CMD_STATUS_BAR, CMD_ANALYSER_STOP, CMD_ANALYSER_CONTINUE,
                             CMD_ANALYSER_CONTINUE, CMD_ANALYSER_START, CMD_DRIVER_SETUP}));
    }

    /// Now and then the button is never released.
    void drag() {
        const RemoteWindow graph = anyGraph();
        const RemoteWindow pane = paneOf(graph);
        pane.post(WM_LBUTTONDOWN, MK_LBUTTON, anyPoint());
        for (int moves = below(4); moves > 0; --moves) {
            pane.post(WM_MOUSEMOVE, MK_LBUTTON, anyPoint());
            if (below(3) == 0) graph.post(WM_KEYUP, VK_TAB);
        }
        if (below(8) > 0) pane.post(WM_LBUTTONUP, 0, anyPoint());
    }

    void resize() {
        const RemoteWindow graph = anyGraph();
        const bool wholeWindow = below(5) == 0;
        const int width = below(700), height = below(500);
        const WPARAM state = oneOf({0, 0, 0, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_RESTORE});
        if (wholeWindow) {
            MoveWindow(trel->frame().handle(), 0, 0, width + 200, height + 200, TRUE);
        } else if (state != 0) {
            graph.post(WM_SYSCOMMAND, state);
        } else if (graph.handle()) {
            MoveWindow(graph.handle(), width / 4, height / 4, width, height, TRUE);
        }
    }

    /// Greyed buttons are clicked too.
    void openGraph() {
        const GraphChoice choice{GRAPH_INST_SPECTRUM_A + below(19), FORMAT_REAL + below(5),
                                 X_AXIS_LINEAR + below(2), Y_AXIS_LINEAR + below(2)};
        if (trel->graphs().size() >= 8) return trel->command(CMD_CLOSE_ALL);
        const RemoteWindow dialog = trel->openDialog(CMD_GRAPH_NEW, "New Graph");
        for (const int button : {choice.nType, choice.nFormat, choice.nXAxis, choice.nYAxis}) {
            if (dialog.item(button).isEnabled()) dialog.click(button);
        }
        // The next step then meets a graph that is still being made.
        dialog.press(IDOK);
        require(waitUntil([&] { return !IsWindowVisible(dialog.handle()); }), "No OK.");
    }

    void closeGraph() { anyGraph().post(WM_CLOSE); }

    /// The graph may be closed while its menu is open.
    void openContextMenu() {
        const RemoteWindow graph = anyGraph();
        const RemoteWindow pane = paneOf(graph);
        pane.post(WM_RBUTTONUP, 0, anyPoint());
        if (below(2) == 0) graph.post(WM_CLOSE);
        spy->catchUp();
        pane.post(WM_KEYDOWN, VK_ESCAPE);
        trel->frame().post(WM_CANCELMODE);
    }

    void editRanges() {
        const auto limits = {"0",     "1",     "-1",        "1e37", "-1e37",
                             "1e-44", "22050", "1.0000001", "0.01"};
        const char* texts[] = {oneOf(limits), oneOf(limits), oneOf(limits), oneOf(limits)};
        const char* kinds[] = {oneOf({"Linear Axis", "Log Axis"}),
                               oneOf({"Linear Axis", "Log Axis"})};
        const bool closeMeanwhile = below(6) == 0;
        const RemoteWindow graph = anyGraph();
        if (!graph.handle()) return;

        RemoteWindow(GetParent(graph.handle())).send(WM_MDIACTIVATE, WPARAM(graph.handle()));
        trel->command(CMD_GRAPH_PROPERTIES);
        spy->catchUp();
        if (trel->frame().isEnabled()) return;
        const RemoteWindow dialog = trel->window("Graph Properties");
        const int fields[] = {IDC_X_MAXIMUM, IDC_X_MINIMUM, IDC_Y_MAXIMUM, IDC_Y_MINIMUM};
        for (int i = 0; i < 4; ++i) dialog.item(fields[i]).setText(texts[i]);
        dialog.item(IDC_X_AXIS_KIND).choose(kinds[0]);
        dialog.item(IDC_Y_AXIS_KIND).choose(kinds[1]);
        if (closeMeanwhile) graph.post(WM_CLOSE);
        dialog.closeWith(IDOK);
    }

    void editProperties() {
        const RemoteWindow dialog = trel->openDialog(CMD_GLOBAL_PROPERTIES, "Property Options");
        dialog.click(IDC_FIRST_SWATCH + below(16));
        for (const int list : {IDC_CATEGORY_LIST, IDC_TITLE_FACE, IDC_UNITS_FACE}) {
            dialog.item(list).send(list == IDC_CATEGORY_LIST ? LB_SETCURSEL : CB_SETCURSEL,
                                   below(3));
        }
        dialog.item(IDC_UNITS_SIZE).send(CB_SETCURSEL, oneOf({0, 7, 7, 123}));
        dialog.closeWith(oneOf({IDOK, IDOK, IDCANCEL}));
    }

    void glanceAtDialog() {
        const auto [command, title] =
            oneOf<std::pair<int, const char*>>({{CMD_ABOUT, "About"},
                                                {CMD_DRIVERS_INSTALL, "Install"},
                                                {CMD_PRINT_SETUP, "Print Setup"}});
        trel->openDialog(command, title).closeWith(IDOK);
    }

    void printOrCopy() {
        trel->command(oneOf({CMD_PRINT, CMD_CLIPBOARD_COPY}));
        if (below(4) == 0) closeGraph();
    }

    void beginSession() {
        stopRun();
        trel->command(CMD_SESSION_NEW);
    }

    void changeEngine() {
        beginSession();
        const RemoteWindow dialog = trel->openDialog(CMD_FFT_ENGINE, "FFT Engine Options");
        dialog.click(IDC_POINTS_256 + below(4));
        dialog.click(oneOf({IDC_ENABLE_PDF, IDC_ENABLE_COR}));
        dialog.closeWith(IDOK);
        trel->command(CMD_ANALYSER_START);
    }

    /// The file that is opened is an earlier one, so often of another order.
    void saveAndReopen() {
        const auto file = [&](int number) { return folder / (std::to_string(number) + ".trx"); };
        stopRun();
        trel->saveSessionAs(file(++nSaved));
        trel->openSession(file(1 + below(nSaved)));
        beginSession();
        trel->command(CMD_ANALYSER_START);
    }

    /// Without this the program might get no further than its messages.
    void letTasksRun() { Sleep(below(40)); }

    int nSaved = 0;
};

TEST_F(Storm, NeitherCrashesNorHangs) {
    const FilePrinter printer;
    poisonFreedMemory();
    start(testDriverOptions("[Trel Test Input]\nDelayB=5\nOverloadedBlock=2\nOddBlockGain=0.5\n"));
    ASSERT_TRUE(spy->ask(SpyQuery::FreedMemoryIsPoisoned));
    trel->command(CMD_ANALYSER_START);

    const int seed = setting("TREL_STORM_SEED", 1);
    random.seed(seed);
    for (int step = 0, steps = setting("TREL_STORM_STEPS", 400); step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step) + " of storm " + std::to_string(seed));
        ASSERT_NO_THROW(takeStep());
    }

    stopRun();
    trel->command(CMD_SESSION_NEW);
    exitCleanly();
}

}  // namespace
