// TREL32 as its users meet it.
#include <filesystem>
#include <set>

#include "framework/win32.h"
#include "shell/dialogs/dialog_ids.h"
#include "tests/e2e/trel_fixture.h"
#include "tests/support/playback.h"

namespace {

/// Of order 10, with correlation and density.
constexpr size_t SESSION_SIZE = 24688;
constexpr char NO_START_QUESTION[] =
    "Unable start analyser. The hardware is not setup properly.\nDo you want to setup the driver?";

using Commands = std::set<int>;

class User : public TrelFixture {
protected:
    /// Of the commands that are ever greyed.
    Commands enabledCommands() const {
        Commands enabled;
        for (const int command :
             {CMD_SESSION_NEW, CMD_SESSION_OPEN, CMD_SESSION_SAVE, CMD_SESSION_SAVE_AS, CMD_PRINT,
              CMD_ZOOM_ALL, CMD_CLIPBOARD_COPY, CMD_AUTO_SCALE, CMD_GRAPH_PROPERTIES,
              CMD_CURSOR_SELECT, CMD_CURSOR_DATA, CMD_ANALYSER_START, CMD_ANALYSER_STOP,
              CMD_ANALYSER_CONTINUE, CMD_DRIVER_SETUP, CMD_FFT_ENGINE, CMD_OPTIONS_OPEN}) {
            if (spy->isEnabled(command)) enabled.insert(command);
        }
        return enabled;
    }

    static Commands atRestAnd(Commands more) {
        more.insert({CMD_SESSION_NEW, CMD_SESSION_OPEN, CMD_SESSION_SAVE, CMD_SESSION_SAVE_AS,
                     CMD_OPTIONS_OPEN});
        return more;
    }

    void clickTool(int command) const {
        for (const RemoteWindow& button : trel->frame().descendants("zPane")) {
            if (GetDlgCtrlID(button.handle()) != command) continue;
            button.post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            button.post(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        }
    }

    /// The pixels of a new graph of that kind, by way of the clipboard.
    std::string picture(const GraphChoice& choice) const {
        trel->command(CMD_CLOSE_ALL);
        trel->openGraph(choice);
        const DWORD before = GetClipboardSequenceNumber();
        trel->command(CMD_CLIPBOARD_COPY);
        require(waitUntil([&] {
                    return GetClipboardSequenceNumber() != before &&
                           IsClipboardFormatAvailable(CF_BITMAP) && OpenClipboard(nullptr);
                }),
                "Nothing was copied.");
        const HGLOBAL bitmap = GetClipboardData(CF_DIB);
        const std::string pixels(static_cast<char*>(GlobalLock(bitmap)), GlobalSize(bitmap));
        GlobalUnlock(bitmap);
        CloseClipboard();
        return pixels;
    }
};

std::vector<StereoFrame> twoTones() {
    std::vector<StereoFrame> signal;
    for (int i = 0; i < 4096; ++i) {
        signal.push_back({static_cast<int16_t>(i % 16 < 8 ? 8000 : -8000),
                          static_cast<int16_t>(i % 64 < 32 ? 4000 : -4000)});
    }
    return signal;
}

TEST_F(User, SetsUpMeasuresSavesAndFindsItAllAgain) {
    const Playback playback(twoTones());
    process.emplace(program);
    EXPECT_EQ(process->answer(), optionsFile + " is not a valid Trel INI file");
    connect();
    EXPECT_EQ(trel->frame().text(), FIRST_TITLE);
    EXPECT_EQ(enabledCommands(), atRestAnd({CMD_FFT_ENGINE}));

    trel->command(CMD_SESSION_NEW);
    EXPECT_EQ(trel->answer(IDYES),
              "Analyser cannot run as no driver is configured\n"
              "as default. Do you want to install a driver?");
    const RemoteWindow drivers = trel->window("Install Drivers");
    drivers.press(IDC_DRIVER_ADD);
    trel->window("Add Driver").enterFileName(program);
    EXPECT_EQ(trel->answer(), "Unable to add " + program + ". The file is not a valid driver. ");
    drivers.press(IDC_DRIVER_ADD);
    trel->window("Add Driver").enterFileName(folder / "mminput.dll");
    ASSERT_TRUE(waitUntil([&] { return !drivers.item(IDC_DRIVER_LIST).entries().empty(); }));
    drivers.item(IDC_DRIVER_LIST).choose("Trel32 sound blaster driver");
    drivers.press(IDC_DRIVER_DEFAULT);
    drivers.closeWith(IDOK);

    trel->command(CMD_ANALYSER_START);
    EXPECT_EQ(trel->answer(IDYES), NO_START_QUESTION);
    const RemoteWindow setup = trel->window("Setup Driver");
    setup.item(101).choose(setup.item(101).entries().front());
    setup.item(102).choose("44.1 kHz, Stereo, 16 bit");
    setup.closeWith(IDOK);

    const std::string silence = picture({GRAPH_POWER_SPECTRUM_AB});
    trel->command(CMD_ANALYSER_START);
    trel->openGraph({GRAPH_INST_TIME_AB});
    trel->waitForFrames(2);
    stopRun();
    const int stoppedAt = trel->frames();
    trel->command(CMD_ANALYSER_CONTINUE);
    spy->catchUp();
    EXPECT_GE(trel->frames(), stoppedAt);
    trel->waitForFrames(32);
    stopRun();
    const std::string measured = picture({GRAPH_POWER_SPECTRUM_AB});
    EXPECT_FALSE(measured == silence);
    trel->saveSessionAs(folder / "tones");
    EXPECT_EQ(readFile(folder / "tones.trx").size(), SESSION_SIZE);
    const zRect position = fromWin32(trel->frame().rect());
    exitCleanly();

    start();
    EXPECT_EQ(fromWin32(trel->frame().rect()), position);
    EXPECT_EQ(option("Trel Multimedia Input", "WaveFormatIndex"), "11");
    EXPECT_TRUE(spy->isEnabled(CMD_ANALYSER_START));
    trel->openSession(folder / "tones.trx");
    EXPECT_EQ(trel->frames(), 32);
    EXPECT_TRUE(picture({0}) == measured);
    trel->command(CMD_TOOL_BAR);
    trel->command(CMD_STATUS_BAR);
    exitCleanly();

    start();
    EXPECT_FALSE(spy->isChecked(CMD_TOOL_BAR) || spy->isChecked(CMD_STATUS_BAR));
    const std::vector<RemoteWindow> bars = trel->frame().descendants("MDImarginCL");
    EXPECT_EQ(bars.size(), 2u);
    for (const RemoteWindow& bar : bars) EXPECT_FALSE(IsWindowVisible(bar.handle()));
}

TEST_F(User, CommandsAreOfferedAsTheStateAllows) {
    start(testDriverOptions());
    const Commands fresh = atRestAnd({CMD_ANALYSER_START, CMD_DRIVER_SETUP, CMD_FFT_ENGINE});
    EXPECT_EQ(enabledCommands(), fresh);
    trel->command(CMD_ANALYSER_CONTINUE);
    EXPECT_EQ(enabledCommands(), fresh) << "a greyed command was carried out";

    clickTool(CMD_ANALYSER_START);
    EXPECT_EQ(enabledCommands(), (Commands{CMD_ANALYSER_STOP, CMD_DRIVER_SETUP, CMD_FFT_ENGINE}));
    const RemoteWindow engine = trel->openDialog(CMD_FFT_ENGINE, "FFT Engine Options");
    EXPECT_FALSE(engine.item(IDOK).isEnabled());
    engine.closeWith(IDCANCEL);
    clickTool(CMD_ANALYSER_STOP);
    ASSERT_TRUE(waitUntil([&] { return spy->isEnabled(CMD_ANALYSER_CONTINUE); }));

    trel->saveSessionAs(folder / "one.trx");
    trel->openSession(folder / "one.trx");
    EXPECT_EQ(enabledCommands(), atRestAnd({}));

    trel->openGraph({GRAPH_COHERENCE});
    const RemoteWindow second = trel->openGraph({GRAPH_INST_TIME_A});
    EXPECT_EQ(enabledCommands(),
              atRestAnd({CMD_PRINT, CMD_ZOOM_ALL, CMD_CLIPBOARD_COPY, CMD_AUTO_SCALE,
                         CMD_GRAPH_PROPERTIES, CMD_CURSOR_SELECT, CMD_CURSOR_DATA}));
    EXPECT_TRUE(spy->isChecked(CMD_CURSOR_SELECT) && spy->isChecked(CMD_AUTO_SCALE));
    clickTool(CMD_CURSOR_ZOOM_IN);
    EXPECT_TRUE(spy->isChecked(CMD_CURSOR_ZOOM_IN));
    EXPECT_FALSE(spy->isChecked(CMD_CURSOR_SELECT) || spy->isChecked(CMD_AUTO_SCALE) ||
                 spy->isEnabled(CMD_AUTO_SCALE));
    trel->command(CMD_CURSOR_SELECT);
    EXPECT_TRUE(spy->isChecked(CMD_CURSOR_SELECT) && spy->isEnabled(CMD_AUTO_SCALE));
    EXPECT_FALSE(spy->isChecked(CMD_CURSOR_ZOOM_IN) || spy->isChecked(CMD_AUTO_SCALE));

    // The menu follows the graph that becomes active.
    second.post(WM_CLOSE);
    EXPECT_TRUE(spy->isChecked(CMD_CURSOR_SELECT) && spy->isChecked(CMD_AUTO_SCALE));
    trel->command(CMD_AUTO_SCALE);
    EXPECT_FALSE(spy->isChecked(CMD_AUTO_SCALE));

    trel->openGraph({GRAPH_INST_TIME_B});
    trel->command(CMD_CLOSE_ALL);
    trel->command(CMD_GRAPH_PROPERTIES);
    trel->command(CMD_SESSION_NEW);
    EXPECT_TRUE(waitUntil([&] { return enabledCommands() == fresh; }));
    EXPECT_EQ(trel->frame().text(), "Trel - [SESSION2.TRX]");
    EXPECT_TRUE(trel->graphs().empty());
}

TEST_F(User, DamagedSessionIsRefusedAndTheResultsStay) {
    start(testDriverOptions());
    trel->measure(4);
    trel->saveSessionAs(folder / "good.trx");
    const std::string good = readFile(folder / "good.trx");
    writeFile(folder / "cut.trx", good.substr(0, 5000));

    trel->openDialog(CMD_SESSION_OPEN, "Open Session").enterFileName(folder / "typo.trx");
    EXPECT_EQ(trel->answer(), folder / "typo.trx" + "\nFile not found.");
    trel->window("Open Session").enterFileName(folder / "cut");
    EXPECT_EQ(trel->answer(), "This file is not a valid TRX file.");
    EXPECT_EQ(trel->answer(),
              "Unable to open " + folder / "cut.trx" + ".\nThe file has been corrupted. ");
    trel->window("Trel - [SESSION2.TRX]");
    trel->saveSessionAs(folder / "again.trx");
    EXPECT_TRUE(readFile(folder / "again.trx") == good);
}

TEST_F(User, FailedSaveLosesNeitherTheOldFileNorTheResults) {
    const std::string file = folder / "kept.trx";
    start(testDriverOptions());
    trel->measure(4);
    trel->saveSessionAs(file);
    const std::string old = readFile(file);
    trel->command(CMD_ANALYSER_CONTINUE);
    trel->waitForFrames(8);

    const HANDLE inUse = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
    trel->frame().post(WM_CLOSE);
    EXPECT_EQ(trel->answer(IDYES), UNSAVED_QUESTION);
    EXPECT_EQ(trel->answer(), "Unable to save " + file + ".");
    EXPECT_TRUE(readFile(file) == old);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_NE(entry.path().extension(), ".tmp");
    }

    CloseHandle(inUse);
    trel->command(CMD_EXIT);
    EXPECT_EQ(trel->answer(IDYES), UNSAVED_QUESTION);
    EXPECT_EQ(process->waitForExit(), 0u);
    EXPECT_EQ(readFile(file).at(0x3A), 8) << "the count of frames";
}

TEST_F(User, EarlierMeasurementIsNotOverwrittenUnasked) {
    const std::string file = folder / "SESSION1.TRX";
    writeFile(file, "yesterday's");
    start(testDriverOptions());
    trel->measure(4);

    trel->command(CMD_EXIT);
    trel->answer(IDYES);
    trel->window("Save Session As").enterFileName(file);
    trel->answer(IDNO);
    trel->window("Save Session As").press(IDCANCEL);
    EXPECT_EQ(process->waitForExit(), 0u);
    EXPECT_EQ(readFile(file), "yesterday's");
}

TEST_F(User, ClosingDuringARunAsksAndEndsEvenAStuckOne) {
    start(testDriverOptions("[Trel Test Input]\nStuckBlock=3\n"));
    trel->openGraph({GRAPH_POWER_SPECTRUM_A});
    trel->command(CMD_ANALYSER_START);
    trel->waitForFrames(3);

    trel->command(CMD_EXIT);
    EXPECT_EQ(trel->answer(IDNO), RUNNING_QUESTION);
    EXPECT_TRUE(spy->isEnabled(CMD_ANALYSER_STOP));
    trel->frame().post(WM_CLOSE);
    EXPECT_EQ(trel->answer(IDYES), RUNNING_QUESTION);
    EXPECT_EQ(process->waitForExit(), 0u);
    EXPECT_EQ(option("NewGraph", "Type"), "103");
}

TEST_F(User, ContinueWithADriverThatDoesNotOpenOffersItsSetup) {
    start(testDriverOptions());
    trel->measure(4);
    writeFile(folder / "unplugged.ini", testDriverOptions("[Trel Test Input]\nNoOpen=1\n"));
    trel->openDialog(CMD_OPTIONS_OPEN, "Open Options").enterFileName(folder / "unplugged");
    ASSERT_TRUE(waitUntil([&] { return trel->frame().isEnabled(); }));

    trel->command(CMD_ANALYSER_CONTINUE);
    EXPECT_EQ(trel->answer(IDNO), NO_START_QUESTION);
    EXPECT_FALSE(spy->isEnabled(CMD_ANALYSER_STOP));
    EXPECT_EQ(trel->frames(), 4);
}

TEST_F(User, NumberOutOfRangeKeepsTheDialogOpen) {
    start(testDriverOptions());
    const RemoteWindow engine = trel->openDialog(CMD_FFT_ENGINE, "FFT Engine Options");
    engine.click(IDC_POINTS_2048);
    engine.item(IDC_AVERAGE_PERIOD).setText("4294967297");
    engine.press(IDOK);
    EXPECT_EQ(trel->answer(), "The input value was too large.  It must be less than 65536");
    engine.item(IDC_AVERAGE_PERIOD).setText("65536");
    engine.closeWith(IDOK);
    exitCleanly();

    start();
    EXPECT_EQ(trel->status(StatusPane::Bins), "2048");
    EXPECT_EQ(trel->status(StatusPane::Period), "65536");
}

TEST_F(User, OptionsGoToAFileAndComeBack) {
    start(testDriverOptions());
    trel->command(CMD_TOOL_BAR);
    trel->openDialog(CMD_OPTIONS_SAVE, "Save Options").enterFileName(folder / "bare");
    ASSERT_TRUE(waitUntil(
        [&] { return readFile(folder / "bare.ini").find("Position") != std::string::npos; }));
    trel->command(CMD_TOOL_BAR);
    EXPECT_TRUE(spy->isChecked(CMD_TOOL_BAR));
    trel->openDialog(CMD_OPTIONS_OPEN, "Open Options").enterFileName(folder / "bare.ini");
    EXPECT_TRUE(waitUntil([&] { return !spy->isChecked(CMD_TOOL_BAR); }));

    const std::string locked = folder / "locked.ini";
    const HANDLE inUse =
        CreateFileA(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, CREATE_NEW, 0, nullptr);
    trel->openDialog(CMD_OPTIONS_SAVE, "Save Options").enterFileName(locked);
    EXPECT_EQ(trel->answer(), "Unable to save " + locked + ".");
    CloseHandle(inUse);

    // At the end nobody is there to be told.
    const HANDLE ownInUse = CreateFileA(optionsFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    const std::string before = readFile(optionsFile);
    exitCleanly();
    EXPECT_EQ(readFile(optionsFile), before);
    CloseHandle(ownInUse);
}

TEST_F(User, WindowOpensWhereItWasLeftUnlessThatIsOutOfReach) {
    start(testDriverOptions("[Window]\nState=3\nPosition=100,120,700,620\n"));
    EXPECT_TRUE(IsZoomed(trel->frame().handle()));
    exitCleanly();
    EXPECT_EQ(option("Window", "State") + " " + option("Window", "Position"), "3 100,120,700,620");
    start();
    trel->frame().send(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(fromWin32(trel->frame().rect()), (zRect{100, 120, 700, 620}));
    exitCleanly();

    for (const std::string position :
         {"9000,9000,9600,9500", "300,300,300,300", "-2147483648,0,2147483647,500"}) {
        start(testDriverOptions("[Window]\nState=0\nPosition=" + position + "\n"));
        const zRect shown = fromWin32(trel->frame().rect());
        EXPECT_TRUE(zRect(0, 0, 1280, 1024).contains(shown.centre()) && shown.width() > 400)
            << position;
    }
}

TEST_F(User, ProgramInAFolderWithALongPathFindsItsOptions) {
    const std::string deep = folder / std::string(240 - folder.path().size(), 'd');
    std::filesystem::create_directory(deep);
    program = copyProgram(deep);
    optionsFile = deep + "\\TREL32.INI";
    start(testDriverOptions("[Hardware]\nFFTOrder=9\n"));
    EXPECT_EQ(trel->status(StatusPane::Bins), " 256");
}

}  // namespace
