// Graphs of the analyser's results in their child windows, fed by the test driver.
#include <sstream>

#include "core/ini_file.h"
#include "graph/cursors/cursor_notifications.h"
#include "graph/kinds/graph_mdi_child.h"
#include "graph/window/trace.h"
#include "tests/driver/loaded_test_driver.h"
#include "tests/graph/graph_fixture.h"
#include "tests/support/file_printer.h"
#include "tests/support/live_allocations.h"

namespace {

// Runs the analyser on a test driver and listens to what the graphs announce. A test sets the
// signals in driver->settings, calls measure() for results and open() for a window that plots
// them. Some tests open the windows first, so that a later measure() has to refresh them.
class AnalyserGraphs : public GraphFixture {
protected:
    AnalyserGraphs() {
        // The manager must know the driver's file before it can select the driver by name.
        analyser.driverManager().add(driver.path());
        EXPECT_TRUE(analyser.driverManager().select(TEST_DRIVER_NAME));
        driver->settings.b.taps = {0.25, 0.5, 0.25};
        analyser.setExpAvgEnabled(false);
        analyser.avgPeriod() = 2;
        for (const auto code : {EV_GRAPH_COUNT, EV_GRAPH_FOCUS, EV_AUTO_SCALE}) {
            Notifier::subscribe({this, &AnalyserGraphs::record}, code);
        }
    }

    // Closes the windows while the analyser they plot still exists, since the members are
    // destroyed after TearDown(). The count falls through notifications, so messages are handled
    // until the balance is zero. One test also calls this halfway to go on without windows.
    void TearDown() override {
        while (zMdiChild* child = frame.activeChild()) child->destroy();
        EXPECT_TRUE(runUntil([&] { return nGraphs == 0; }));
    }

    // Waits until the run stops by itself, then lets the remaining tasks finish, so that open
    // graphs show the new results. A failing ASSERT leaves just this function; the test that
    // called it goes on.
    void measure() {
        ASSERT_TRUE(analyser.start());
        ASSERT_TRUE(runUntil([&] { return !analyser.isRunning(); }));
        finishTasks();
    }

    // The frame owns the child, and the reference holds until the child is destroyed. Type and
    // format are set anew by each call, but the axes that a test has chosen in the request stay. A
    // pair that names no graph still gives a child, with a null graph().
    GraphMdiChild& open(int type, int format = FORMAT_REAL) {
        request.type() = type;
        request.format() = format;
        return frame.adopt(std::make_unique<GraphMdiChild>(frame, request, &properties));
    }

    /// The caption, the axes' texts, and each series' id, colour category and length.
    static std::string describe(const GraphMdiChild& child) {
        std::string text = child.text();
        if (!child.graph()) return text;
        for (GenericAxis* axis : {child.graph()->xAxis(), child.graph()->yAxis()}) {
            text += "|" + axis->title() + axis->units();
        }
        for (const DataSeries* series : child.graph()->series()) {
            // The low byte of a colour that names a palette entry is the entry's number, and red()
            // reads that byte. The 7 and 8 in the expected texts are therefore palette entries,
            // not shades of red.
            text += "|" + std::to_string(series->id()) + "," +
                    std::to_string(series->trace()->colour().red()) + "," +
                    std::to_string(series->count());
        }
        return text;
    }

    // Keeps a balance of the graphs: a value other than 0 adds one, 0 takes one away. A lost focus
    // is ignored, so pActive stays on the last graph that gained it, even when that graph has
    // gone; the tests compare the pointer and never follow it.
    bool record(const Notification& notification) {
        if (notification.code() == EV_GRAPH_COUNT) nGraphs += notification.value() ? 1 : -1;
        if (notification.code() == EV_AUTO_SCALE) nAutoScale = notification.value();
        if (notification.code() == EV_GRAPH_FOCUS) {
            const GraphFocusPayload& focus = GraphFocusNotification::payload(notification);
            if (focus.bGained) pActive = focus.pGraph;
        }
        return false;
    }

    // The order of the members matters: the request is built from the analyser, and the analyser
    // uses the driver, so each must be made after, and destroyed before, the one it depends on.
    LoadedTestDriver driver;
    // Order 10 means blocks of 2^10 = 1024 values, hence 1024 points in the time graphs below and
    // 512 in the spectra.
    Analyser analyser{10, true, true};
    NewGraphRequest request{analyser};
    int nGraphs = 0;
    // Starts at -1 so that an announced 0 can be told from no announcement.
    int nAutoScale = -1;
    GraphWindow* pActive = nullptr;
};

TEST_F(AnalyserGraphs, EachRequestMakesItsGraph) {
    const struct {
        int nType;
        int nFormat;
        // What describe() gives: caption, x axis, y axis, then id, palette entry and length of
        // each series, with bars between them. The last two rows name no graph and expect an empty
        // text. \xB2 is a superscript two; a hex digit directly after it would become part of the
        // escape.
        std::string szExpected;
    } cases[] = {
        {100, 0, "Instantaneous Spectrum A|Frequency[Hz]|Magnitude[V\xB2/Hz]|1,7,512"},
        {104, 0, "Power Spectrum B|Frequency[Hz]|Magnitude[V\xB2/Hz]|2,8,512"},
        {106, 402, "Cross spectrum A,B|Frequency[Hz]|Magnitude[V\xB2/Hz]|1,7,512"},
        {106, 404, "Cross spectrum A,B|Real[V\xB2/Hz]|Imag[V\xB2/Hz]|1,7,512"},
        {107, 400, "Transfer Function A,B|Frequency[Hz]|Real|1,7,512"},
        {107, 401, "Transfer Function A,B|Frequency[Hz]|Imaginary|1,7,512"},
        {107, 403, "Transfer Function A,B|Frequency[Hz]|Phase[degrees]|1,7,512"},
        {107, 404, "Transfer Function A,B|Real|Imag|1,7,512"},
        {108, 0, "Coherance A,B|Frequency[Hz]|Magnitude|1,7,512"},
        {111, 0, "Instantaneous Time A,B|Time[Sec]|Amplitude[V]|2,8,1024|1,7,1024"},
        {112, 0, "Auto Correlation A|Time[Sec]|Amplitude[V\xB2]|1,7,1024"},
        {115, 0, "Cross Correlation A,B|Time[Sec]|Amplitude[V\xB2]|1,7,1024"},
        {116, 0, "Impulse Response A,B|Time[Sec]|Amplitude[V\xB2]|1,7,1024"},
        {118, 0, "Probability Density B|Voltage[V]|Prob. Density[1/V]|2,7,1024"},
        {107, 405, ""},
        {119, 400, ""},
    };
    measure();
    for (const auto& c : cases) {
        GraphMdiChild& child = open(c.nType, c.nFormat);
        EXPECT_EQ(describe(child), c.szExpected);
        if (child.graph()) {
            EXPECT_EQ(pActive, child.graph());
            settle(*child.graph());
            const Picture shot = screenshotOf(*child.graph());
            // Counts pixels in the colours of the traces, so a graph that paints its axes but no
            // curve fails.
            EXPECT_GT(shot.count(GREEN) + shot.count(YELLOW), 200) << c.szExpected;
        }
        child.destroy();
    }
}

TEST_F(AnalyserGraphs, TheRequestIsKeptInTheOptionsFileAndChoosesTheAxes) {
    const TempFolder folder;
    IniFile ini(folder / "options.ini", "Other");
    // Format and XAxis are left out, so the request keeps its 400 and 200, and writeIni() adds
    // them behind the keys already there.
    writeFile(ini.file(), "[NewGraph]\r\nType=105\r\nYAxis=301\r\n");
    request.readIni(ini);
    request.writeIni(ini);
    EXPECT_EQ(readFile(ini.file()),
              "[NewGraph]\r\nType=105\r\nYAxis=301\r\nFormat=400\r\nXAxis=200\r\n");

    AnalyserGraph& graph = *open(request.type()).graph();
    EXPECT_STREQ(graph.xAxis()->typeName(), "Linear Axis");
    EXPECT_STREQ(graph.yAxis()->typeName(), "Log Axis");
    EXPECT_TRUE(graph.yAxis()->isVertical());
    EXPECT_EQ(graph.yAxis()->title(), "Magnitude");

    // The spectrum begins at 0 Hz, which a logarithmic axis cannot show.
    measure();
    request.xAxis() = X_AXIS_LOG;
    AnalyserGraph& logarithmic = *open(GRAPH_POWER_SPECTRUM_A).graph();
    settle(logarithmic);
    GenericAxis& frequencies = *logarithmic.xAxis();
    EXPECT_EQ(frequencies.title() + frequencies.units(), "Frequency[Hz]");
    // The last of the 512 lines lies at 511 * 44100 / 1024, about 22007 Hz. A thousandth of that,
    // about 22 Hz, takes the place of the limit 0.
    EXPECT_FLOAT_EQ(frequencies.drawMax(), 511 * 44100 / 1024.0f);
    EXPECT_FLOAT_EQ(frequencies.drawMin(), 0.001f * frequencies.drawMax());
}

TEST_F(AnalyserGraphs, TheWindowPrintsAndCopiesItsGraphAndAnEmptyOneNothing) {
    const FilePrinter printer;
    const auto printSetup = std::make_unique<zPrinterSettings>(zPrinterSettings::defaultPrinter());
    measure();
    // The second number names no graph.
    for (const int type : {int{GRAPH_IMPULSE_RESPONSE}, GRAPH_PROBABILITY_DENSITY_B + 1}) {
        SCOPED_TRACE(type);
        GraphMdiChild& child = open(type);
        const bool shown = child.graph() != nullptr;
        // Removes the bitmap of the previous pass, which would otherwise pass for a copy made by
        // the window without a graph.
        ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard());
        child.setPrintSetup(&printSetup);
        child.print();
        child.copyToClipboard();
        finishTasks();
        if (shown) {
            ASSERT_TRUE(runUntil([&] { return !child.graph()->isPrinting(); }));
            EXPECT_EQ(printer.takePages().size(), 1u);
        }
        // takePages() has taken the page of the real graph, so both passes must find nothing here:
        // neither a second page nor one from the empty window.
        EXPECT_EQ(printer.hasPrinted(), false);
        EXPECT_EQ(IsClipboardFormatAvailable(CF_BITMAP), shown);
        child.destroy();
    }
}

TEST_F(AnalyserGraphs, AGraphAnnouncesItselfAlsoAmongMaximisedOnes) {
    GraphMdiChild& first = open(GRAPH_INST_TIME_A);
    first.show(SW_MAXIMIZE);
    GraphMdiChild& second = open(GRAPH_COHERENCE);
    EXPECT_EQ(nGraphs, 2);
    EXPECT_EQ(pActive, second.graph());
    EXPECT_EQ(second.graph()->clientRect(), second.clientRect());

    // The command announces the value 0 but leaves the graph's own setting alone: it still scales
    // automatically afterwards.
    second.graph()->send(WM_COMMAND, CMD_AUTO_SCALE);
    EXPECT_EQ(nAutoScale, 0);
    EXPECT_TRUE(second.graph()->isAutoscale());

    second.send(WM_CLOSE);
    EXPECT_TRUE(runUntil([&] { return nGraphs == 1; }));
    EXPECT_EQ(pActive, first.graph());
}

TEST_F(AnalyserGraphs, GraphsFollowTheResultsTheOrderAndTheSwitches) {
    GraphMdiChild& time = open(GRAPH_INST_TIME_AB);
    GraphMdiChild& correlation = open(GRAPH_CROSS_CORRELATION);
    driver->settings.a = driver->settings.b = {TestShape::Square, 0.5};
    measure();
    EXPECT_NEAR(time.graph()->worldMax().y, 0.5, 1e-6);
    // The lags lie around zero: the first of 1024 is 512 samples early, about -11.6 ms.
    const float earliest = correlation.graph()->worldMin().x;
    EXPECT_FLOAT_EQ(earliest, -512 / 44100.0f);

    driver->settings.a = driver->settings.b = {TestShape::Square, 0.25};
    ASSERT_TRUE(analyser.setFftOrder(9));
    analyser.setCorEnabled(false);
    measure();
    EXPECT_TRUE(describe(time).ends_with("|2,8,512|1,7,512"));
    EXPECT_FLOAT_EQ(time.graph()->worldMax().x, 511 / 44100.0f);
    // The x range has followed the shorter block, but the y range still reaches 0.5 although the
    // square is now half as high.
    EXPECT_NEAR(time.graph()->worldMax().y, 0.5, 1e-6);
    EXPECT_TRUE(describe(correlation).ends_with("|1,7,0"));
    // A series without points leaves the range of its axis as it was.
    EXPECT_EQ(correlation.graph()->worldMin().x, earliest);
}

TEST_F(AnalyserGraphs, AGraphSurvivesWhatHappensWhileItIsBeingMade) {
    measure();
    for (const int type : {GRAPH_INST_TIME_AB, GRAPH_IMPULSE_RESPONSE}) {
        ASSERT_TRUE(analyser.setFftOrder(12));
        // Runs when the fill inside open() yields, so the buffers shrink from 4096 to 512 values
        // while the graph is still copying them. The series must end with the new length.
        postCall([&] { EXPECT_TRUE(analyser.setFftOrder(9)); });
        for (const DataSeries* series : open(type).graph()->series()) {
            EXPECT_EQ(series->count(), 512u);
        }
    }

    // The last block of a run and the refresh after it both come during the first fill.
    ASSERT_TRUE(analyser.setFftOrder(12));
    TearDown();
    analyser.avgPeriod() = 1;
    ASSERT_TRUE(analyser.start());
    // Fixes where the next yield comes, whatever ran before.
    Task::nYieldCounter = 1;
    const AnalyserGraph& graph = *open(GRAPH_INST_TIME_A).graph();
    // Proves that the run ended inside open(); otherwise the test would not have met the case it
    // is for.
    ASSERT_FALSE(analyser.isRunning());
    finishTasks();
    EXPECT_NEAR((*graph.series().begin())->y(0), testNoise(1, 0) / 2, 1e-4);

    // The last child is the one that the next open() makes, so its window goes in the middle of
    // its own first fill. The reference that open() returns is not used for this reason.
    postCall([&] { frame.children().back()->destroy(); });
    const long blocks = liveAllocations();
    open(GRAPH_INST_TIME_AB);
    EXPECT_TRUE(runUntil([&] { return nGraphs == 1; }));
    finishTasks();
    EXPECT_EQ(liveAllocations(), blocks) << "the graph has gone with its series";
}

TEST_F(AnalyserGraphs, AFillThatOutlivesItsResultsEndsWithThoseThatReplacedThem) {
    ASSERT_TRUE(analyser.setFftOrder(9));
    driver->settings.a = {TestShape::Sine, 0.5, 8};
    measure();
    std::stringstream session;
    // Keeps the results of a sine at order 9, whose spectra have 256 lines. The driver then turns
    // to noise, so values read back from the session differ from measured ones.
    ASSERT_TRUE(analyser.writeSession(session));
    driver->settings.a = {TestShape::Noise, 0.5};

    // Each change comes at the first yield of a fill of at least 2048 values.
    using Value = float (Analyser::*)(int) const;
    const struct {
        const GraphKind& kind;
        Channels channels;
        std::function<void()> change;
        uint32_t nCount;
        // Where the values of series A and B must come from in the end. They are null where nCount
        // is 0, as no value is compared then.
        Value a, b;
    } cases[] = {
        {InstTimeGraph, Channels::Both, [&] { EXPECT_TRUE(analyser.setFftOrder(9)); }, 512,
         &Analyser::timeA, &Analyser::timeB},
        {CrossCorrelationGraph, Channels::Joint, [&] { analyser.setCorEnabled(false); }, 0, nullptr,
         nullptr},
        {ProbabilityDensityGraph, Channels::B, [&] { analyser.setPdfEnabled(false); }, 0, nullptr,
         nullptr},
        {PowerSpectrumGraph, Channels::Both,
         [&] {
             // The session is read once for each of the two passes, so the stream must go back to
             // its start.
             session.seekg(0);
             EXPECT_TRUE(analyser.readSession(session));
         },
         256, &Analyser::psdA, &Analyser::psdB},
    };
    // Static, because the lambda given to read captures nothing and can reach these two only in
    // this way.
    static const GraphKind* pWatched;
    static std::function<void()> duringFill;
    for (const auto& c : cases) {
        for (const bool whileMade : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.kind.szCaption << (whileMade ? " made" : ""));
            // Undoes the changes of the previous pass, which may have left a shorter block or a
            // result switched off.
            analyser.setFftOrder(12);
            ASSERT_EQ(analyser.fftLength(), 4096);
            analyser.setCorEnabled(true);
            analyser.setPdfEnabled(true);
            measure();

            pWatched = &c.kind;
            GraphKind watched = c.kind;
            watched.read = [](const SeriesSource& source) {
                // Empties the hook before calling it, so the change is posted once even if the
                // fill starts over and reads again.
                if (duringFill) std::exchange(duringFill, nullptr)();
                return pWatched->read(source);
            };
            // Posting puts the change at a yield of the fill instead of inside read().
            const auto postChange = [&] { postCall(c.change); };
            if (whileMade) duringFill = postChange;
            AnalyserGraph graph(mailbox, zSizer(), analyser, watched, c.channels);
            // In this pass the constructor has already filled the graph undisturbed, and the
            // change meets a later refresh.
            if (!whileMade) {
                duringFill = postChange;
                analyser.refreshGraphs();
                finishTasks();
            }
            EXPECT_FALSE(duringFill);
            for (const DataSeries* series : graph.series()) {
                ASSERT_EQ(series->count(), c.nCount);
                const Value value = series->id() == AnalyserGraph::SERIES_B ? c.b : c.a;
                for (uint32_t i = 0; i < series->count(); ++i) {
                    ASSERT_EQ(series->y(i), (analyser.*value)(static_cast<int>(i))) << i;
                }
            }
        }
    }
}

TEST_F(AnalyserGraphs, ARefreshSurvivesNewBuffersAndEndsWithItsGraph) {
    static std::function<void()> duringFill;
    GraphKind kind = InstTimeGraph;
    kind.read = [](const SeriesSource& source) {
        if (source.bChannelB && duringFill) std::exchange(duringFill, nullptr)();
        return InstTimeGraph.read(source);
    };
    std::unique_ptr<AnalyserGraph> graph;
    // Deletes the graph from a message handler. The registration is declared after the graph and
    // so ends before it.
    const zRegistration closer = mailbox.addHandler(WM_USER, [&](zEvent&) {
        graph.reset();
        return true;
    });
    const auto make = [&] {
        graph = std::make_unique<AnalyserGraph>(mailbox, zSizer(), analyser, kind, Channels::Both);
    };

    make();
    duringFill = [&] { postCall([&] { EXPECT_TRUE(analyser.setFftOrder(9)); }); };
    analyser.refreshGraphs();
    finishTasks();
    for (const DataSeries* series : graph->series()) EXPECT_EQ(series->count(), 512u);
    graph.reset();

    const long blocks = liveAllocations();
    make();
    // The message is handled when the refresh yields, so the graph is deleted while it is being
    // refilled. The allocations must then be back at the count taken before it was made.
    duringFill = [&] { PostMessageA(mailbox.handle(), WM_USER, 0, 0); };
    analyser.refreshGraphs();
    finishTasks();
    EXPECT_FALSE(graph);
    EXPECT_EQ(liveAllocations(), blocks);
}

}  // namespace
