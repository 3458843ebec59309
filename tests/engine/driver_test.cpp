// The analyser with real driver DLLs and real options files.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "core/ini_file.h"
#include "framework/app.h"
#include "tests/engine/engine_fixture.h"

namespace {

using namespace std::chrono_literals;

class AnalyserRun : public EngineFixture {
protected:
    // Bound to the fixture's driver, which exists by now because base class members are built
    // first.
    TestDriverCalls& calls = driver->calls;
};

TEST_F(AnalyserRun, LinearRunsCountAcceptedBlocksAndAnnounceThemselves) {
    signals.nOverloadedBlock = 1;
    signals.nPollsPerBlock = 3;
    measure(2);
    // Three blocks are needed to gather two. The block numbered 1 is overloaded, so the count is
    // announced again as 1 before the third block raises it to 2.
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{EV_BIN_COUNT, 512},
                                                {EV_AVG_PERIOD, 2},
                                                {EV_FRAME_COUNT, 0},
                                                {EV_ANALYSER_STARTED, 1},
                                                {EV_FRAME_COUNT, 1},
                                                {EV_FRAME_COUNT, 1},
                                                {EV_FRAME_COUNT, 2},
                                                {EV_ANALYSER_STOPPED, 0}}));
    EXPECT_EQ(calls.nSampleSize, 1024);
    // Three polls for each of three blocks, the overloaded one included.
    EXPECT_EQ(calls.nIdle, 9);
    EXPECT_EQ(calls.nClose, 1);

    // Resuming keeps the two blocks already averaged. A stop asked for at once still lets one
    // block finish, which brings the count to 3.
    ASSERT_TRUE(analyser.resume());
    analyser.stop();
    finishRun();
    EXPECT_EQ(takeEvents(),
              (std::vector<Event>{
                  {EV_ANALYSER_CONTINUED, 1}, {EV_FRAME_COUNT, 3}, {EV_ANALYSER_STOPPED, 0}}));
}

// The session is saved before the faults and compared after each of them, so a start that fails
// must leave the earlier results as they were.
TEST_F(AnalyserRun, DriverThatIsNotReadyBeginsNoRunAndCostsNoResults) {
    measure(1);
    const std::string before = savedSession();
    // Drops the events of the good run, so that the list below can only hold what a failed start
    // announced.
    takeEvents();
    // Each row holds one fault and the value that both start() and resume() must return. An open
    // answer of 2 is handed on unchanged, while the other faults give 0.
    const std::pair<TestDriverSettings, int> faults[] = {{{.a{}, .b{}, .bNoBuffers = true}, 0},
                                                         {{.a{}, .b{}, .bNoOpen = true}, 0},
                                                         {{.a{}, .b{}, .nOpenAnswer = 2}, 2},
                                                         {{.a{}, .b{}, .fSamplingFrequency = 0}, 0},
                                                         {{.a{}, .b{}, .fVrefB = NAN}, 0}};
    for (const auto& [fault, answer] : faults) {
        signals = fault;
        EXPECT_EQ(analyser.start(), answer);
        EXPECT_EQ(analyser.resume(), answer);
        EXPECT_FALSE(analyser.isRunning() || analyser.hasUnsavedData());
        EXPECT_TRUE(savedSession() == before && events.empty());
        // close() returns false when there is nothing to close. This matters for the last two
        // faults, where the driver opens but reports a sampling frequency of zero or a reference
        // voltage that is not a number.
        EXPECT_FALSE(analyser.driverManager().driver()->close()) << "left open";
    }
    // A fresh analyser has no driver selected, and its start gives 0 too.
    EXPECT_EQ(Analyser(10, true, true).start(), 0);
}

// The graph refresh still comes for a block that did not start, which is what lets
// finishRunAfter() count three of them. The driver is not asked whether such a block is done, and
// nothing is averaged.
TEST_F(AnalyserRun, BlockThatDoesNotStartIsSkippedWithoutPolling) {
    signals.bNoStart = true;
    ASSERT_TRUE(analyser.start());
    finishRunAfter(3);
    EXPECT_EQ(calls.nStart, 3);
    EXPECT_EQ(calls.nDone, 0);
    EXPECT_EQ(analyser.framesAccumulated(), 0u);
}

TEST_F(AnalyserRun, StopAndQuitGiveUpAStuckBlockAfterTwoSeconds) {
    // Blocks count from 0, so two blocks are accepted before the run hangs in the third.
    signals.nStuckBlock = 2;
    // Asked for between two blocks, and so met by the stuck one.
    for (const bool quit : {false, true}) {
        // Clears the counters so that the abort and the close below belong to this round alone.
        calls = {};
        ASSERT_TRUE(analyser.start());
        while (analyser.framesAccumulated() < 2) Task::yield();
        // Read while the averages hold two good blocks. The same value after the abort shows that
        // the stuck block added nothing.
        const float psd = analyser.psdA(9);
        const auto asked = std::chrono::steady_clock::now();
        quit ? zApp::quit() : analyser.stop();
        finishRun();
        // The lower limit proves that the driver was given its two seconds, the upper one that the
        // run did end by itself.
        EXPECT_GE(std::chrono::steady_clock::now() - asked, 2s);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 20s);
        EXPECT_EQ(calls.nAbort, 1);
        EXPECT_EQ(calls.nClose, 1);
        EXPECT_EQ(analyser.psdA(9), psd);
    }
}

TEST_F(AnalyserRun, ParametersComeFromAnAcceptedSetupAndFromEveryStart) {
    zApp app;
    const zPane parent(nullptr, zSizer());
    signals.fSamplingFrequency = 8000;
    // Of the three answers only 1 makes the analyser read the parameters again. After 0 and -1 the
    // frequency is still 1, the value in use before the driver has been asked.
    for (const int answer : {0, -1, 1}) {
        signals.nConfigureAnswer = answer;
        analyser.configureDriver(parent, true, {30, 40});
        // At order 10 a bin is 1/1024 of the sampling frequency wide, so bin 1024 shows the
        // sampling frequency itself.
        EXPECT_EQ(analyser.binFrequency(1024), answer == 1 ? 8000 : 1);
    }
    EXPECT_EQ(std::tie(calls.bCanChange, calls.x, calls.y), std::tuple(1, 30, 40));
    analyser.aboutDriver(parent, {50, 60});
    EXPECT_EQ(std::tie(calls.nAbout, calls.x, calls.y), std::tuple(1, 50, 60));

    // An accepted setup with a sampling frequency of zero falls back to 1, not to the 8000 from
    // before.
    signals.fSamplingFrequency = 0;
    analyser.configureDriver(parent, true, {});
    EXPECT_EQ(analyser.binFrequency(1024), 1);

    signals.fSamplingFrequency = 48000;
    // No setup dialog is involved here: the start of the run is what fetches the 48000.
    measure(1);
    EXPECT_EQ(analyser.binFrequency(1024), 48000);
}

class Drivers : public AnalyserRun {
protected:
    // The copy has a path of its own but the same built-in name, so a manager takes it as a
    // separate entry.
    std::string copyOfDriver(const std::string& name) {
        std::filesystem::copy_file(driver.path(), folder / name);
        return folder / name;
    }

    // Every call writes a new numbered file, read1.ini, read2.ini and so on, so no text from an
    // earlier call can be read back.
    void readOptions(Analyser& reader, const std::string& text) {
        IniFile ini(folder / ("read" + std::to_string(++nFiles) + ".ini"), "Trel");
        writeFile(ini.file(), text);
        reader.readIni(ini);
    }

    DriverManager& manager = analyser.driverManager();
    TempFolder folder;
    int nFiles = 0;
};

TEST_F(Drivers, OnlyACompleteDriverWithANameAndAControlBlockIsSelected) {
    writeFile(folder / "text.drv", "no library");
    // The first path is a good driver, but the fixture has already added it, and an exact path may
    // be listed only once. The others have no name, are no library or do not exist.
    for (const std::string& path : {driver.path(), builtFile(TEST_DRIVER_NAMELESS),
                                    folder / "text.drv", folder / "missing.drv"}) {
        EXPECT_FALSE(manager.add(path)) << path;
    }

    // The incomplete driver is accepted as an entry and goes in first. The checks below show by
    // the path that select() settles on the complete one, and by nAlloc that no control block was
    // asked of the other.
    const LoadedTestDriver incomplete(builtFile(TEST_DRIVER_INCOMPLETE));
    DriverManager other;
    EXPECT_TRUE(other.add(incomplete.path()) && other.add(driver.path()));
    signals.bNoControlBlock = true;
    EXPECT_FALSE(other.select(TEST_DRIVER_NAME));
    signals.bNoControlBlock = false;
    EXPECT_TRUE(other.select(TEST_DRIVER_NAME));
    EXPECT_EQ(other.currentEntry()->path(), driver.path());
    EXPECT_EQ(incomplete->calls.nAlloc, 0);
    // One event only: the selection that failed for want of a control block announces nothing.
    EXPECT_EQ(takeEvents(), (std::vector<Event>{{EV_DRIVER, 1}}));
}

TEST_F(Drivers, DriverThatIsNotValidIsNeverCalled) {
    const zApp app;
    const zPane parent(nullptr, zSizer());
    const LoadedTestDriver incomplete(builtFile(TEST_DRIVER_INCOMPLETE));
    // These values differ from the neutral ones expected below, so a getter that did ask the
    // driver would give itself away.
    incomplete->settings = {.a{}, .b{}, .nBits = 12, .fSamplingFrequency = 8000, .fVrefB = 3};
    for (const std::string& path : {incomplete.path(), folder / "missing.drv"}) {
        SCOPED_TRACE(path);
        DriverDll dll(path);
        EXPECT_FALSE(dll.isValid());
        EXPECT_EQ(std::tuple(dll.about(parent, {}), dll.configure(parent, true, {}),
                             dll.createBuffers(64), dll.open(), dll.start(), dll.done()),
                  std::tuple(0, 0, false, 0, false, false));
        dll.idle();
        dll.abort();
        dll.readIni(folder / "options.ini");
        dll.writeIni(folder / "options.ini");
        EXPECT_EQ(std::tuple(dll.chA(1), dll.chB(1), dll.close()), std::tuple(0, 0, false));
        // Without a valid driver the factors are 1 and the resolution is 16 bits. None of them is
        // zero, so they can be divided by.
        EXPECT_EQ(std::tuple(dll.oversampling(), dll.samplingFrequency(), dll.vrefChA(),
                             dll.vrefChB(), dll.resolutionAdc()),
                  std::tuple(1.0f, 1.0f, 1.0f, 1.0f, uint16_t{16}));
    }
    const TestDriverCalls& none = incomplete->calls;
    // The counters only go up from zero, so a sum of zero means that each one is zero.
    EXPECT_EQ(none.nAbout + none.nConfigure + none.nCreateBuffers + none.nOpen + none.nStart +
                  none.nDone + none.nIdle + none.nAbort + none.nReadIni + none.nWriteIni +
                  none.nClose + none.nAlloc,
              0);
    // writeIni() ran twice above with this path, and a single write that got through would have
    // created the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "options.ini"));
}

TEST_F(Drivers, EntriesGoByTheirExactPathAndComeOffByName) {
    // This makes 250 characters, of which an entry keeps the first 199.
    std::string longName;
    for (int i = 0; i < 25; ++i) longName += "Long name ";
    // In capitals the path still leads to the same file on Windows, but entries are compared by
    // exact spelling. It is therefore accepted once as a new entry and refused the second time.
    std::string shouted = driver.path();
    std::ranges::transform(shouted, shouted.begin(), [](unsigned char c) { return toupper(c); });
    EXPECT_TRUE(manager.add(builtFile(TEST_DRIVER_LONG_NAME)) && manager.add(shouted));
    EXPECT_FALSE(manager.add(shouted));

    std::vector<std::string> names;
    // nextEntry() carries on from a position kept in the manager, so a walk through all entries
    // has to begin with rewind().
    manager.rewind();
    while (const DriverEntry* entry = manager.nextEntry()) names.push_back(entry->name());
    EXPECT_EQ(names, (std::vector<std::string>{TEST_DRIVER_NAME, longName.substr(0, 199),
                                               TEST_DRIVER_NAME}));

    // Removal goes by the shortened name, since that is the one the entry carries.
    EXPECT_TRUE(manager.remove(longName.substr(0, 199)));
    IniFile ini(folder / "options.ini", "Trel");
    analyser.writeIni(ini);
    // The entry in the middle is gone, so the one after it moves up from Drv2 to Drv1, and an
    // empty Drv2 follows the last entry.
    EXPECT_NE(readFile(ini.file())
                  .find("[Drivers]\r\nDrv0=" + driver.path() + "\r\nDrv1=" + shouted +
                        "\r\nDrv2=\r\nDefault=" + driver.path() + "\r\n"),
              std::string::npos);
}

TEST_F(Drivers, RemovedDriverStaysLoadedUntilItIsReplaced) {
    // The second call finds no entry of that name any more. The driver itself remains usable
    // without an entry, as the measurement below shows.
    EXPECT_TRUE(manager.remove(TEST_DRIVER_NAME));
    EXPECT_FALSE(manager.remove(TEST_DRIVER_NAME));
    EXPECT_EQ(manager.currentEntry(), nullptr);
    measure(1);
    EXPECT_EQ(calls.nFree, 0);
    EXPECT_TRUE(manager.add(driver.path()) && manager.select(TEST_DRIVER_NAME));
    // Selecting the driver again is what releases the old control block, even though it is the
    // same DLL.
    EXPECT_EQ(calls.nFree, 1);
}

TEST_F(Drivers, DriverIsDroppedLastAndFreedBeforeItIsAnnounced) {
    struct Listener {
        bool hear(const Notification&) {
            // Everything is read at the moment of the announcement, since only then can the order
            // of the steps be told. By that time the control block must be freed and the list of
            // entries empty.
            nFreed = pCalls->nFree;
            pManager->rewind();
            bEntriesLeft = pManager->currentEntry() || pManager->nextEntry();
            return false;
        }
        TestDriverCalls* pCalls;
        DriverManager* pManager;
        int nFreed = 0;
        bool bEntriesLeft = true;
    };
    auto other = std::make_unique<DriverManager>();
    // This manager loads the DLL by the same path as the fixture, so its calls appear in the same
    // counters. The fixture's own control block stays in use, which is why the count is 1 and not
    // 2.
    ASSERT_TRUE(other->add(driver.path()) && other->select(TEST_DRIVER_NAME));
    Listener listener{&calls, other.get()};
    const ScopedSubscription subscription({&listener, &Listener::hear}, EV_DRIVER);
    // The destructor of the manager sends the event that the listener waits for.
    other.reset();
    EXPECT_EQ(listener.nFreed, 1);
    EXPECT_FALSE(listener.bEntriesLeft);
}

TEST_F(Drivers, OptionsComeBackInAnotherAnalyser) {
    const std::string second = copyOfDriver("second.drv");
    manager.add(second);
    analyser.setFftOrder(12);
    analyser.setPdfEnabled(false);
    analyser.avgPeriod() = 7;
    signals.fVrefB = 2.5;
    IniFile ini(folder / "options.ini", "Trel");
    // An old entry that lies beyond the two to be written. If it survived the writing, the walk at
    // the end of this test could find a third driver.
    writeFile(ini.file(), "[Drivers]\r\nDrv3=" + copyOfDriver("stale.drv") + "\r\n");
    analyser.writeIni(ini);
    EXPECT_NE(readFile(ini.file())
                  .find("[Hardware]\r\nFFTOrder=12\r\nAvgPeriod=7\r\nPdfEnabled=0\r\n"
                        "CorEnabled=1\r\nExpAvgEnabled=1\r\n"),
              std::string::npos);

    // Puts the driver back to its defaults, so that the 2.5 volts can only return by way of the
    // file.
    signals = {};
    // Order and both switches start out different from the saved ones, so each must really be
    // read.
    Analyser other(9, true, false);
    other.readIni(ini);
    // setSection() returns the section that was set before, and this shows that reading has put it
    // back to Trel.
    EXPECT_STREQ(ini.setSection("Next"), "Trel");
    EXPECT_EQ(
        std::tuple(other.fftOrder(), other.avgPeriod(), other.pdfEnabled(), other.corEnabled()),
        std::tuple(12, 7u, false, true));
    // The voltage scale covers twice the reference voltage over the 4096 cells of order 12, so 2.5
    // volts give 5 at its end.
    EXPECT_EQ(other.pdfVoltsB(4096), 5);
    other.driverManager().rewind();
    EXPECT_EQ(other.driverManager().nextEntry()->path(), driver.path());
    EXPECT_EQ(other.driverManager().nextEntry()->path(), second);
    EXPECT_EQ(other.driverManager().nextEntry(), nullptr);
}

TEST_F(Drivers, OddOptionsAreTamed) {
    Analyser other(10, false, true);
    // Order 13 is refused and the old 10 stays. Any number but zero, such as 2, switches on, the
    // letter x leaves the correlation on, and a driver that cannot be loaded leaves none selected.
    readOptions(other,
                "[Hardware]\nFFTOrder=13\nPdfEnabled=2\nCorEnabled=x\n"
                "[Drivers]\nDrv0=gone.drv\nDefault=gone.drv\n");
    EXPECT_EQ(other.fftOrder(), 10);
    EXPECT_TRUE(other.pdfEnabled() && other.corEnabled());
    EXPECT_EQ(other.driverManager().driver(), nullptr);
}

TEST_F(Drivers, NothingReplacesOrRetunesTheDriverDuringARun) {
    const DriverDll* running = manager.driver();
    ASSERT_TRUE(analyser.start());
    // Even the driver already in use is refused, because selecting it would release the control
    // block that the run is working with.
    EXPECT_FALSE(manager.select(TEST_DRIVER_NAME));
    readOptions(analyser, "[Hardware]\nFFTOrder=9\nAvgPeriod=5\n[Drivers]\nDefault=" +
                              driver.path() + "\n[Trel Test Input]\nSamplingFrequency=8000\n");
    EXPECT_EQ(manager.driver(), running);
    EXPECT_EQ(calls.nReadIni, 0);
    // Both factors are covered here: order 9 would double the bin width and give 88200, and the
    // new sampling frequency would give 8000. Of the options read during the run only the
    // averaging period is taken over.
    EXPECT_EQ(analyser.binFrequency(1024), 44100);
    EXPECT_EQ(analyser.avgPeriod(), 5u);
    finishRunAfter(1);
    EXPECT_TRUE(manager.select(TEST_DRIVER_NAME));
}

}  // namespace
