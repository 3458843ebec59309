// Real graph windows with known series: their pixels, their cursors, and what they print and copy.
#include <array>
#include <cmath>

#include "graph/axes/linear_axis.h"
#include "graph/axes/log_axis.h"
#include "graph/cursors/cursor_notifications.h"
#include "graph/window/trace.h"
#include "tests/graph/graph_fixture.h"
#include "tests/support/file_printer.h"
#include "tests/support/live_allocations.h"
#include "tests/support/live_gdi_objects.h"
#include "tests/support/wait.h"

namespace {

/// Lets a test step in just before a drawing.
class WatchedGraph : public Graph2D {
public:
    using Graph2D::Graph2D;

    // Runs before every call of drawContent, with the area to be drawn. It starts as a function
    // that does nothing, so the call needs no check for an empty one.
    std::function<void(const zRect&)> beforeDrawing = [](const zRect&) {};

private:
    void drawContent(zDisplay& target, const zRect& area) override {
        beforeDrawing(area);
        Graph2D::drawContent(target, area);
    }
};

// A straight line of evenly spaced points whose x runs from 0 to 100 whatever the count: 101
// points lie 1 apart, 11 points lie 10 apart. The count must be at least 2, because the spacing
// divides by count - 1.
std::unique_ptr<DataSeries> ramp(int id, float firstY, float lastY, uint32_t count = 101) {
    auto series = std::make_unique<UniformSeries>(count, 100.0f / (count - 1));
    for (uint32_t i = 0; i < count; ++i) series->y(i) = firstY + (lastY - firstY) * i / (count - 1);
    series->id() = id;
    return series;
}

/// The graph's plot is 400 by 200 pixels for a world of 100 by 10, in which a green line rises from
/// corner to corner and a yellow one runs level at 2.
class GraphWindows : public GraphFixture {
protected:
    GraphWindows() { open(); }

    // Builds the graph and both series afresh, so a test can call it again for a new window with
    // another number of points. The host is then sized around the axes, whose thickness depends on
    // their labels and fonts, to leave a plot of exactly 400 by 200.
    void open(uint32_t pointCount = 101) {
        graph = std::make_unique<WatchedGraph>(host, zSizer(ZGRAV_MIDDLE));
        // The expected pixels rely on the axes ending exactly where the data end, at 0 and 100 and
        // at 0 and 10.
        graph->xAxis()->margin() = graph->yAxis()->margin() = false;
        graph->xAxis()->units() = "[s]";
        graph->yAxis()->units() = "[V]";
        add(ramp(1, 0, 10, pointCount), ColourCategory::Trace1);
        add(ramp(2, 2, 2, pointCount), ColourCategory::Trace2);
        // The graph gets the address of the pointer, not the settings. Settings that are made or
        // exchanged after this call therefore still reach it, which the printing tests depend on.
        graph->setPrintSetup(&pPrintSetup);

        // There are 8 pixels of border around the axes and the plot, and the sunken frame takes 2
        // more on each side: 2 + 400 + 2 = 404 across and 204 down. The origin is the plot's lower
        // left corner, so its y is 8 + 2 + 200 = 210.
        const int left = 8 + graph->yAxis()->thickness(graph->display());
        const int below = 8 + graph->xAxis()->thickness(graph->display());
        ptOrigin = {left + 2, 8 + 202};
        host.move({0, 0, left + 404 + 8, 8 + 204 + below});
        host.show();
        graph->show();
        settle(*graph);
    }

    // The trace keeps a plain pointer to the series that owns it. Moving the unique_ptr into the
    // graph leaves the series at its address, so that pointer stays good.
    void add(std::unique_ptr<DataSeries> series, ColourCategory category) {
        const zColour colour = categoryColour(category);
        series->setTrace(std::make_unique<LineTrace>(0, colour, colour, series.get()));
        graph->addSeries(std::move(series), false);
    }

    /// Where a position lies before any zooming. The axes round upward distances toward zero.
    zPoint at(float x, float y) const {
        // One unit of x is 400 / 100 = 4 pixels and one of y is 200 / 10 = 20, counted upward from
        // the origin. After a zoom the result is still a pixel position, but no longer that of the
        // world position given.
        return ptOrigin + zPoint{static_cast<int>(4 * x), -static_cast<int>(20 * y)};
    }

    /// Whether the colour is within a pixel of the point, above or below.
    bool shows(zColour colour, zPoint point) {
        const Picture shot = screenshotOf(*graph);
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int dy) {
            return shot.at(point + zPoint{0, dy}) == colour;
        });
    }

    // Hands the message straight to the graph, so the real pointer stays where the fixture put it.
    // The flag tells whether the left button is down after the event, hence false for a release.
    void mouse(UINT message, zPoint point, bool held) {
        graph->send(message, held ? MK_LBUTTON : 0, MAKELPARAM(point.x, point.y));
    }

    // Chooses the mode through its menu command, then presses, moves and releases. It waits for
    // the repaint, so a screenshot taken afterwards shows the new limits.
    void drag(int mode, zPoint from, zPoint to) {
        graph->send(WM_COMMAND, mode);
        mouse(WM_LBUTTONDOWN, from, true);
        mouse(WM_MOUSEMOVE, to, true);
        mouse(WM_LBUTTONUP, to, false);
        settle(*graph);
    }

    /// The limits of x and then those of y.
    std::vector<float> limits() {
        // The limits come from pixels by way of float arithmetic. Rounding to three decimals lets
        // the tests compare them exactly.
        std::vector rounded{graph->worldMin().x, graph->worldMax().x, graph->worldMin().y,
                            graph->worldMax().y};
        for (float& limit : rounded) limit = std::round(limit * 1000) / 1000;
        return rounded;
    }

    // Keeps only the latest report, which stays readable until another one comes. Tests that must
    // know whether a report came at all look at the count.
    bool record(const Notification& notification) {
        readout = CursorPositionNotification::payload(notification);
        ++nReadouts;
        return false;
    }

    // The order matters, because members are destroyed from the last to the first: the
    // subscription ends before the fields it writes to, and the graph goes before the print
    // settings it points to and the host it sits in.
    zPane host{&frame.client(), zSizer()};
    std::unique_ptr<zPrinterSettings> pPrintSetup;
    std::unique_ptr<WatchedGraph> graph;
    zPoint ptOrigin;
    CursorReadout readout;
    int nReadouts = 0;
    ScopedSubscription readouts{{this, &GraphWindows::record}, EV_CURSOR_POSITION};
};

using Limits = std::vector<float>;

TEST_F(GraphWindows, SeriesLandOnTheirPixelsInASunkenFrame) {
    EXPECT_EQ(limits(), (Limits{0, 100, 0, 10}));
    for (const float x : {5, 50, 95}) {
        EXPECT_TRUE(shows(GREEN, at(x, x / 10))) << x;
        EXPECT_TRUE(shows(YELLOW, at(x, 2))) << x;
    }
    const Picture shot = screenshotOf(*graph);
    const zRect plot = graph->plotRect();
    EXPECT_EQ(shot.at({2, 2}), zColour(GetSysColor(COLOR_BTNFACE)));
    // At x = 10 the lines run at y = 1 and y = 2, so y = 8 shows the bare background.
    EXPECT_EQ(shot.at(at(10, 8)), ZCOLOUR_BLACK);
    EXPECT_EQ(shot.at({plot.left, 100}), zColour(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(shot.at({plot.right, 100}), zColour(GetSysColor(COLOR_BTNHIGHLIGHT)));

    // Two decades on each axis, so the green line stays the diagonal, cut off below x = 1.
    graph->worldMin() = {1, 0.1f};
    // The world is now 1 to 100 by 0.1 to 10, so a decade is 200 pixels wide and 100 high. Green
    // passes x = 10, y = 1, one decade along and one up. Yellow at y = 2 lies log10(2 / 0.1) = 1.3
    // decades up, which is 130 pixels.
    graph->setXAxis(std::make_unique<LogAxis>(Orientation::Horizontal));
    graph->setYAxis(std::make_unique<LogAxis>(Orientation::Horizontal));
    settle(*graph);
    EXPECT_TRUE(shows(GREEN, ptOrigin + zPoint{200, -100}));
    EXPECT_TRUE(shows(YELLOW, ptOrigin + zPoint{100, -130}));
    EXPECT_EQ(screenshotOf(*graph).boundsOf(YELLOW).left, ptOrigin.x);
}

TEST_F(GraphWindows, AutoscaleFollowsTheDataWithinItsPermissions) {
    // The y range may grow but not shrink. With data from -1 to 4 the minimum drops to -1, while
    // the maximum stays at 10.
    graph->setRangeMask(GROW_X | SHRINK_X | GROW_Y);
    EXPECT_EQ(graph->replaceSeries(1, ramp(1, -1, 4), false)->id(), 1);
    EXPECT_EQ(limits(), (Limits{0, 100, -1, 10}));
    // Replacing hands back the old series, or null if no series has that id.
    EXPECT_FALSE(graph->replaceSeries(3, ramp(3, 0, 99), false));

    graph->setAutoscale(false);
    graph->replaceSeries(1, ramp(1, 0, 20), false);
    EXPECT_EQ(limits(), (Limits{0, 100, -1, 10}));
    // Switching autoscale on applies at once to the data that came in while it was off.
    graph->setAutoscale(true);
    EXPECT_EQ(limits(), (Limits{0, 100, -1, 20}));

    // With no points left there is nothing to scale to, so the last limits stand.
    for (const int id : {1, 2}) {
        auto empty = std::make_unique<UniformSeries>();
        empty->id() = id;
        graph->replaceSeries(id, std::move(empty), false);
    }
    settle(*graph);
    EXPECT_EQ(limits(), (Limits{0, 100, -1, 20}));
    EXPECT_EQ(screenshotOf(*graph).count(GREEN), 0);
}

// The ranges shrink to no width at all, 50 to 50 and 3 to 3. Drawing and reading off must both
// cope with that without dividing by the width.
TEST_F(GraphWindows, ASeriesOfOnePointSetsTheRangesAndIsReadOff) {
    auto single = std::make_unique<XYSeries>(1);
    single->x(0) = 50;
    single->y(0) = 3;
    single->id() = 1;
    graph->replaceSeries(1, std::move(single), false);
    graph->replaceSeries(2, std::make_unique<XYSeries>(), false);
    EXPECT_EQ(limits(), (Limits{50, 50, 3, 3}));
    settle(*graph);

    // The data cursor starts on the empty series, which it reads nothing from.
    graph->setCursorMode(CMD_CURSOR_DATA);
    mouse(WM_LBUTTONDOWN, at(10, 9), true);
    mouse(WM_MOUSEMOVE, at(20, 9), true);
    EXPECT_EQ(nReadouts, 1);
    // Keys go to the host, which holds the focus, and not to the graph. Tab brings the cursor to
    // the series with the single point and reports it without any mouse movement.
    host.send(WM_KEYUP, VK_TAB);
    EXPECT_EQ(nReadouts, 2);
    EXPECT_EQ(readout.vPosition, (Vector3{50, 3}));
    mouse(WM_LBUTTONUP, at(20, 9), false);
    EXPECT_EQ(nReadouts, 4);
    settle(*graph);
}

TEST_F(GraphWindows, DragsZoomAndPan) {
    // A rectangle without width leaves the limits alone, yet autoscale is off afterwards.
    drag(CMD_CURSOR_ZOOM_IN, at(50, 5), at(50, 8));
    EXPECT_EQ(limits(), (Limits{0, 100, 0, 10}));
    EXPECT_FALSE(graph->isAutoscale());

    // The corners may come in any order: dragging from 75 to 25 gives the limits 25 to 75. The
    // last report still holds the point of release, (25, 6).
    drag(CMD_CURSOR_ZOOM_IN, at(75, 1), at(25, 6));
    EXPECT_EQ(limits(), (Limits{25, 75, 1, 6}));
    EXPECT_EQ(readout.nState, CursorState::Released);
    EXPECT_EQ(readout.vPosition, (Vector3{25, 6}));
    EXPECT_EQ(readout.szXUnits + readout.szYUnits + readout.szZUnits, "[s][V]");
    // A unit is now 400 / 50 = 8 pixels wide and 200 / 5 = 40 high. Yellow lies one unit above the
    // minimum of 1, and green reaches the top at (60 - 25) * 8 = 280.
    EXPECT_TRUE(shows(YELLOW, ptOrigin + zPoint{300, -40}));
    // The green line leaves through the top at x = 60.
    EXPECT_NEAR(screenshotOf(*graph).boundsOf(GREEN).right, ptOrigin.x + 280, 1);

    graph->send(WM_COMMAND, CMD_ZOOM_ALL);
    settle(*graph);
    // The world follows the mouse: 10 to the right and 2 down takes 10 off the x limits and adds 2
    // to the y limits.
    drag(CMD_CURSOR_PAN, at(50, 5), at(60, 3));
    EXPECT_EQ(limits(), (Limits{-10, 90, 2, 12}));

    graph->zoomAll();
    settle(*graph);
    // Each limit moves outward by the gap between the rectangle and the edge of the plot. The gaps
    // are 10 on the left, 30 on the right, 1 below and 2 above, which gives -10 to 130 and -1 to
    // 12.
    drag(CMD_CURSOR_ZOOM_OUT, at(10, 8), at(70, 1));
    EXPECT_EQ(limits(), (Limits{-10, 130, -1, 12}));
}

TEST_F(GraphWindows, ZoomAllKeepsToThePermissionsThatAutoscaleKeepsTo) {
    graph->setRangeMask(GROW_X | SHRINK_X | GROW_Y);
    graph->zoomIn(at(75, 1), at(25, 6));
    graph->zoomAll();
    EXPECT_EQ(limits(), (Limits{0, 100, 0, 10}));

    // A y range that is wider than the data may not shrink back.
    settle(*graph);
    graph->zoomOut(at(10, 8), at(70, 1));
    EXPECT_EQ(limits(), (Limits{-10, 130, -1, 12}));
    graph->zoomAll();
    EXPECT_EQ(limits(), (Limits{0, 100, -1, 12}));
}

TEST_F(GraphWindows, EveryModeButSelectReportsWhereTheMouseHovers) {
    struct Listener {
        bool record(const Notification& notification) {
            const CursorModePayload& payload = CursorModeNotification::payload(notification);
            // A zero in the list would mean that the announcement named another graph.
            announced.push_back(payload.pGraph == pGraph ? payload.nMode : 0);
            return false;
        }
        GraphWindow* pGraph;
        std::vector<int> announced;
    } modes{graph.get(), {}};
    const ScopedSubscription subscription{{&modes, &Listener::record}, EV_CURSOR_MODE};
    // The last round goes one past the final mode. No report comes in that round, so its checks of
    // the state and the position see the one left from the round before.
    for (int mode = CMD_CURSOR_ZOOM_IN; mode <= CMD_CURSOR_DATA + 1; ++mode) {
        SCOPED_TRACE(mode);
        const bool isMode = mode <= CMD_CURSOR_DATA;
        isMode ? void(graph->send(WM_COMMAND, mode)) : graph->setCursorMode(mode);
        nReadouts = 0;
        mouse(WM_MOUSEMOVE, at(30, 4), false);
        EXPECT_EQ(nReadouts, isMode ? 1 : 0);
        EXPECT_EQ(readout.nState, CursorState::Moving);
        EXPECT_EQ(readout.vPosition, (Vector3{30, 4}));
        graph->setCursorMode(CMD_CURSOR_SELECT);
        mouse(WM_MOUSEMOVE, at(60, 6), false);
        EXPECT_EQ(nReadouts, isMode ? 1 : 0);
    }
    // A number that names no mode changes nothing, and is announced all the same.
    EXPECT_EQ(modes.announced,
              (std::vector<int>{501, 500, 502, 500, 503, 500, 504, 500, 500, 500}));
}

// The axis starts at 0.1 because zero has no logarithm, and so spans three decades up to 100. The
// drag begins halfway across the plot, 1.5 decades from the left edge, and the start moves out by
// as much, to about 0.0032.
TEST_F(GraphWindows, ZoomingOutWidensALogarithmicAxisWhoseDataStartAtZero) {
    graph->setXAxis(std::make_unique<LogAxis>(Orientation::Horizontal));
    settle(*graph);
    ASSERT_FLOAT_EQ(graph->xAxis()->drawMin(), 0.1f);
    drag(CMD_CURSOR_ZOOM_OUT, at(50, 10), at(100, 0));
    EXPECT_NEAR(graph->xAxis()->drawMin(), 0.1 / std::pow(10, 1.5), 1e-6);
}

TEST_F(GraphWindows, MarksComeOffWithoutATraceEvenAcrossARepaintOrAChangeOfMode) {
    const Picture clean = screenshotOf(*graph);
    for (int mode = CMD_CURSOR_ZOOM_IN; mode <= CMD_CURSOR_DATA; ++mode) {
        SCOPED_TRACE(mode);
        const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
        graph->setCursorMode(mode);
        EXPECT_TRUE(GetCursor() && GetCursor() != arrow);
        mouse(WM_LBUTTONDOWN, at(10, 9), true);
        // Two moves are needed, so that one mark has to come off before the next is drawn.
        mouse(WM_MOUSEMOVE, at(40, 1), true);
        mouse(WM_MOUSEMOVE, at(60, 4), true);
        const Picture marked = screenshotOf(*graph);
        EXPECT_FALSE(marked == clean);

        // The area ends in the middle of the mark's extent, so a repaint must restore the part
        // inside it without disturbing the part outside.
        graph->invalidate(zRect::spanning(at(0, 10), at(60, 0)));
        settle(*graph);
        EXPECT_TRUE(screenshotOf(*graph) == marked);

        // The mark moves in the middle of a pass that is then abandoned, and back in the next.
        int passes = 0;
        graph->beforeDrawing = [&](const zRect&) {
            mouse(WM_MOUSEMOVE, ++passes == 1 ? at(90, 8) : at(60, 4), true);
            if (passes == 1) graph->scheduleRepaint();
        };
        graph->invalidate(zRect::spanning(at(50, 10), at(100, 0)));
        settle(*graph);
        // The function refers to the counter of this round and sends mouse messages, so it must
        // not outlive the round.
        graph->beforeDrawing = [](const zRect&) {};
        EXPECT_EQ(passes, 3);
        EXPECT_TRUE(screenshotOf(*graph) == marked);

        // Leaving the mode in the middle of a drag takes the mark off at once, without waiting for
        // a repaint, and gives back the mouse capture and the arrow.
        graph->setCursorMode(CMD_CURSOR_SELECT);
        EXPECT_TRUE(screenshotOf(*graph) == clean);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(GetCursor(), arrow);
    }
}

TEST_F(GraphWindows, TheDataCursorReadsPointsAndTabChangesTheSeries) {
    graph->send(WM_COMMAND, CMD_CURSOR_DATA);
    EXPECT_TRUE(graph->isAutoscale());
    mouse(WM_LBUTTONDOWN, at(10, 9), true);
    // The points lie 1 apart, so x = 70.25 reads the point at 70. The height of the mouse plays no
    // part: 9 is far from the value of 2.
    mouse(WM_MOUSEMOVE, at(70.25f, 9), true);
    EXPECT_EQ(readout.vPosition, (Vector3{70, 2}));

    host.send(WM_KEYUP, VK_TAB);
    EXPECT_EQ(readout.vPosition, (Vector3{70, 7}));
    // The cross-hair is 17 pixels wide, and inverts the black plot.
    const auto crosshairAt = [&](zPoint centre) {
        return shows(ZCOLOUR_WHITE, centre + zPoint{-8, 0}) &&
               shows(ZCOLOUR_WHITE, centre + zPoint{8, 0}) &&
               !shows(ZCOLOUR_WHITE, centre + zPoint{9, 0});
    };
    EXPECT_TRUE(crosshairAt(at(70, 7)));

    // It stays on a series that is replaced, here by a shorter one, and moves with its values.
    graph->replaceSeries(1, ramp(1, 10, 0, 11), false);
    settle(*graph);
    EXPECT_EQ(readout.vPosition, (Vector3{70, 3}));
    EXPECT_TRUE(crosshairAt(at(70, 3)));
    EXPECT_FALSE(crosshairAt(at(70, 7)));

    add(ramp(3, 5, 5), ColourCategory::Trace3);
    host.send(WM_KEYUP, VK_TAB);
    EXPECT_EQ(readout.vPosition.y, 5);
    BYTE keys[256] = {};
    // A key message does not carry the state of Shift, so it is set in the thread's keyboard
    // state, where the high bit means that a key is down. Shift with Tab goes back from series 3
    // to series 1.
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    host.send(WM_KEYUP, VK_TAB);
    EXPECT_EQ(readout.vPosition.y, 3);

    // On release the report is the mouse position itself again, not a point of a series.
    mouse(WM_LBUTTONUP, at(20, 9), false);
    EXPECT_EQ(readout.vPosition, (Vector3{20, 9}));
}

TEST_F(GraphWindows, TheContextMenuShowsTheModeAndSendsItsCommands) {
    graph->setCursorMode(CMD_CURSOR_ZOOM_IN);
    std::vector<UINT> states;
    const zRegistration opened = graph->addHandler(WM_INITMENUPOPUP, [&](zEvent& event) {
        for (const int id : {CMD_CURSOR_SELECT, CMD_CURSOR_ZOOM_IN, CMD_AUTO_SCALE}) {
            states.push_back(GetMenuState(reinterpret_cast<HMENU>(event.wParam), id, MF_BYCOMMAND));
        }
        // The menu runs its own message loop, and the click below does not return before it
        // closes. The key that picks a command must therefore be waiting in the queue already.
        PostMessageA(graph->handle(), WM_CHAR, 'p', 0);
        return false;
    });
    mouse(WM_RBUTTONUP, at(50, 5), true);
    EXPECT_TRUE(states.empty());

    mouse(WM_RBUTTONUP, at(50, 5), false);
    EXPECT_EQ(states, (std::vector<UINT>{0, MF_CHECKED | MF_DISABLED, MF_GRAYED}));
    EXPECT_TRUE(host.hasFocus());
    EXPECT_TRUE(runUntil([&] { return graph->cursorMode() == CMD_CURSOR_PAN; }));
}

TEST_F(GraphWindows, OnlyTheDirtyAreaIsDrawnAndNoneIsLostWithAnAbandonedPass) {
    std::vector<zRect> drawn;
    graph->beforeDrawing = [&](const zRect& area) {
        drawn.push_back(area);
        if (drawn.size() == 1) graph->invalidate({100, 100, 110, 110});
        // The first drawing covers the union of both areas, and adds a third while it runs. The
        // second covers all three and has a repaint posted into it. The third must then cover the
        // same whole area again.
        if (drawn.size() == 2) postCall([&] { graph->scheduleRepaint(); });
        Task::yield();
    };
    for (const zRect& area : {zRect{10, 10, 20, 20}, zRect{30, 5, 40, 15}}) {
        graph->invalidate(area);
        UpdateWindow(graph->handle());
    }
    settle(*graph);
    const zRect all{10, 5, 110, 110};
    EXPECT_EQ(drawn, (std::vector<zRect>{{10, 5, 40, 20}, all, all}));
}

TEST_F(GraphWindows, ThePoolKeepsTheThreeBitmapsGivenBackLast) {
    // Cache objects share one pool, as the second one below shows, so the graph goes first and
    // leaves the pool to this test.
    graph.reset();
    zScreenDisplay screen;
    std::vector<HBITMAP> made;
    {
        BitmapCache cache;
        for (int width = 1; width <= 4; ++width) {
            zBitmap bitmap = cache.acquire({width, 9}, screen);
            made.push_back(bitmap.handle());
            cache.release(std::move(bitmap));
        }
        // The fourth bitmap pushed out the first, which was deleted: Windows reports type 0 for a
        // handle that no longer exists. When the last cache goes, the pool's remaining bitmaps go
        // with it.
        EXPECT_EQ(GetObjectType(made[0]), 0u);
        EXPECT_EQ(BitmapCache().acquire({2, 9}, screen).handle(), made[1]);
    }
    EXPECT_EQ(GetObjectType(made[3]), 0u);
}

// The clipboard

/// Holds the clipboard open.
struct Pasted {
    Pasted() {
        // Opening fails while another program holds the clipboard, so it is tried until it
        // succeeds. The object must be gone before anything else can open the clipboard.
        EXPECT_TRUE(waitUntil([] { return OpenClipboard(nullptr); }));
    }
    ~Pasted() { CloseClipboard(); }

    Picture bitmap() const {
        // The clipboard owns the handle it returns, so the bitmap object gets a copy that it may
        // delete.
        const zBitmap copy(
            static_cast<HBITMAP>(CopyImage(GetClipboardData(CF_BITMAP), IMAGE_BITMAP, 0, 0, 0)));
        zMemoryDisplay source(copy);
        return pictureOf(copy.size(),
                         [&](zDisplay& canvas) { canvas.copyFrom(source, canvas.visibleArea()); });
    }

    // Gives an empty description if there is no picture. The metafile handle inside still belongs
    // to the clipboard and is good only while this object holds it open.
    METAFILEPICT description() const {
        const HANDLE block = GetClipboardData(CF_METAFILEPICT);
        const auto* locked = static_cast<const METAFILEPICT*>(GlobalLock(block));
        const METAFILEPICT copy = locked ? *locked : METAFILEPICT{};
        GlobalUnlock(block);
        return copy;
    }

    Picture picture(zSize size) const {
        const zMetafile copy(CopyMetaFileA(description().hMF, nullptr), size);
        return pictureOf(size, [&](zDisplay& canvas) { copy.play(canvas, canvas.visibleArea()); });
    }

    /// The picture's texts, each followed by a bar.
    std::string texts() const {
        std::string found;
        const MFENUMPROC collect = [](HDC, HANDLETABLE*, METARECORD* record, int, LPARAM target) {
            const WORD* parameters = record->rdParm;
            // The record's parameters are y, x, the length and the options, and then the
            // characters from the fifth word on. This holds for texts without a clipping
            // rectangle, which would come before the characters.
            if (record->rdFunction == META_EXTTEXTOUT) {
                reinterpret_cast<std::string*>(target)
                    ->append(reinterpret_cast<const char*>(parameters + 4), parameters[2])
                    .append("|");
            }
            return 1;
        };
        EnumMetaFile(zScreenDisplay().lock(), description().hMF, collect,
                     reinterpret_cast<LPARAM>(&found));
        return found;
    }
};

TEST_F(GraphWindows, TheClipboardGetsAPictureAndABitmapInItsOwnColours) {
    const zColour red(200, 0, 0);
    Palette palette = properties.clipboardPalette();
    palette.entry(static_cast<int>(ColourCategory::Trace1)) = red;
    properties.setClipboardPalette(palette);
    const Picture screen = screenshotOf(*graph);
    graph->send(WM_COMMAND, CMD_CLIPBOARD_COPY);
    // The first copy is still under way, so a second one is refused.
    EXPECT_FALSE(graph->copyToClipboard());
    finishTasks();

    const Pasted pasted;
    EXPECT_EQ(EnumClipboardFormats(0), UINT{CF_METAFILEPICT});
    EXPECT_EQ(pasted.description().mm, MM_ANISOTROPIC);
    // The extent is in hundredths of a millimetre, 2540 to the inch, for a screen of 96 pixels to
    // the inch.
    EXPECT_NEAR(pasted.description().xExt, screen.size.width * 2540.0 / 96, 1);
    // The literal is split after the escape because the e and the 1 are hexadecimal digits too,
    // and would be read as part of it.
    EXPECT_EQ(pasted.texts(),
              "0|1|2|3|4|5|6|7|8|9|10|\xD7"
              "e1 [s]|Title|0|1|2|3|4|5|6|7|8|9|10|[V]|Title|");
    for (const Picture& copy : {pasted.bitmap(), pasted.picture(screen.size)}) {
        ASSERT_EQ(copy.size, screen.size);
        EXPECT_EQ(copy.boundsOf(red), screen.boundsOf(GREEN));
        EXPECT_EQ(copy.at(at(10, 8)), ZCOLOUR_WHITE);
        EXPECT_EQ(copy.at({graph->plotRect().left, 100}), ZCOLOUR_BLACK);
    }
}

// Whatever happens in the middle of a drawing

TEST_F(GraphWindows, AnInterruptedDrawingStartsAgainAndLeavesNothingBehind) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"axis", [&] { graph->setXAxis(std::make_unique<LogAxis>(Orientation::Horizontal)); }},
        {"zoom", [&] { graph->zoomIn(at(10, 1), at(60, 7)); }},
        {"series", [&] { graph->replaceSeries(2, ramp(2, 9, 1, 5), false); }},
        {"size",
         [&] {
             host.move({0, 0, 300, 250});
         }},
        {"properties",
         [&] {
             // Flipping one bit makes the height differ on every call, and an even number of calls
             // restores it.
             properties.titleFont().nHeight ^= 16;
             Notifier::send(EV_PROPERTIES_CHANGED, 1);
         }},
        {"close", [&] { graph.reset(); }},
    };
    std::function<void()> interrupt;
    const zRegistration interrupter = mailbox.addHandler(WM_USER, [&](zEvent&) {
        // The action is taken out before it runs, so it runs once, and an empty function
        // afterwards proves that it did run.
        std::exchange(interrupt, nullptr)();
        return true;
    });
    const auto draw = [&](bool copy) {
        copy ? void(graph->copyToClipboard()) : graph->invalidate();
        finishTasks();
        if (!graph) return Picture();
        settle(*graph);
        return copy ? Pasted().bitmap() : screenshotOf(*graph);
    };

    // Both a repaint and a copy draw twice. The steps fall in an axis, and in a trace being
    // rebuilt.
    const auto tryAll = [&](const char* name, const std::function<void()>& action) {
        for (const bool copy : {false, true}) {
            for (const auto& [pass, steps] : {std::pair{1, 3}, {1, 100}, {2, 3}}) {
                SCOPED_TRACE(testing::Message() << name << copy << pass << steps);
                open(600);
                for (DataSeries* series : graph->series()) series->trace()->markDirty();
                interrupt = action;
                // Counts down to the chosen pass and acts only there; later passes take the
                // counter below zero. The message is posted just before drawing, and the yield
                // counter is set back so that it gets handled some steps into the pass.
                graph->beforeDrawing = [&, left = pass, early = steps](const zRect&) mutable {
                    if (--left != 0) return;
                    PostMessageA(mailbox.handle(), WM_USER, 0, 0);
                    Task::nYieldCounter = -early;
                };
                const Picture interrupted = draw(copy);
                EXPECT_FALSE(interrupt);
                if (graph) graph->applyAllRanges();
                // Drawing once more, undisturbed, must give the same picture as the drawing that
                // was interrupted. If the graph was closed there is nothing to compare.
                EXPECT_TRUE(!graph || draw(copy) == interrupted);
                graph.reset();
            }
        }
    };
    // What is made once and kept, such as Windows' cache of device contexts, is there after this.
    tryAll(interruptions[0].first, interruptions[0].second);
    // Both counts are taken while no graph exists, here and at the end, since each round closes
    // its own.
    const long blocks = liveAllocations();
    const int objects = liveGdiObjects();
    for (const auto& [name, action] : interruptions) tryAll(name, action);
    EXPECT_EQ(liveAllocations(), blocks);
    EXPECT_EQ(liveGdiObjects(), objects);
}

// Printing

class Printing : public GraphWindows {
protected:
    Printing() {
        pPrintSetup = std::make_unique<zPrinterSettings>(zPrinterSettings::defaultPrinter());
    }

    /// Answers the progress dialog.
    HWND startPrint() {
        graph->send(WM_COMMAND, CMD_PRINT);
        EXPECT_TRUE(runUntil([&] { return graph->isPrinting(); }));
        return FindWindowA(nullptr, "Print");
    }

    // Waits for the end of the job, whether it was printed, cancelled or failed.
    void finishPrint() {
        ASSERT_TRUE(runUntil([&] { return !graph->isPrinting(); }));
    }

    Picture printOnePage() {
        startPrint();
        // This second request comes while the first is still printing, and must not add a page.
        graph->print();
        finishPrint();
        const std::vector<Picture> pages = printer.takePages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.at(0);
    }

    FilePrinter printer;
};

constexpr int MM = FilePrinter::PIXELS_PER_MM;

TEST_F(Printing, OnePageInBlackOnWhiteKeepsTheMarginsAndTheWindowsShape) {
    const Picture plain = printOnePage();
    const int black = plain.count(ZCOLOUR_BLACK);
    EXPECT_EQ(black + plain.count(ZCOLOUR_WHITE), std::ssize(plain.pixels));
    EXPECT_LT(black, std::ssize(plain.pixels) / 50);
    // The picture is 160 mm wide and begins 25 mm from the edge of the page. The first black comes
    // after the graph's own border of 8 pixels, enlarged by the same scale.
    const double scale = 160.0 * MM / graph->clientRect().width();
    EXPECT_NEAR(plain.boundsOf(ZCOLOUR_BLACK).left, 25 * MM + 8 * scale, 5 * scale);

    // A tinted background shows where the picture ends.
    Palette palette = properties.printerPalette();
    palette.entry(static_cast<int>(ColourCategory::WindowBackground)) = YELLOW;
    properties.setPrinterPalette(palette);
    // The picture fills a space of 160 by 247 mm as far as its shape allows. A window of 600 by
    // 300 is limited by the width and becomes 80 high; one of 247 by 494 is limited by the height
    // and becomes about 123 wide.
    const std::pair<zSize, zSize> windowsAndPictures[] = {{{600, 300}, {160, 80}},
                                                          {{247, 494}, {123, 247}}};
    for (const auto& [window, millimetres] : windowsAndPictures) {
        host.move(zRect::at({}, window));
        const zRect place = printOnePage().boundsOf(YELLOW);
        EXPECT_NEAR(place.left, 25 * MM, MM / 2);
        EXPECT_NEAR(place.top, 25 * MM, MM / 2);
        EXPECT_NEAR(place.width(), millimetres.width * MM, MM);
        EXPECT_NEAR(place.height(), millimetres.height * MM, MM);
    }
}

TEST_F(Printing, APrintThatIsCancelledOrFailsDoesNotBlockTheNext) {
    const HWND progress = startPrint();
    EXPECT_TRUE(IsWindowVisible(progress));
    SendMessageA(progress, WM_COMMAND, IDCANCEL, 0);
    finishPrint();
    EXPECT_FALSE(IsWindow(progress));
    EXPECT_FALSE(printer.hasPrinted());

    // The graph sees this change because it reads the settings through the fixture's pointer.
    pPrintSetup->szDevice = "No such printer";
    graph->print();
    finishTasks();
    finishPrint();
    EXPECT_FALSE(printer.hasPrinted());

    pPrintSetup = std::make_unique<zPrinterSettings>(zPrinterSettings::defaultPrinter());
    EXPECT_GT(printOnePage().count(ZCOLOUR_BLACK), 0);
}

TEST_F(Printing, ClosingTheGraphEndsItsJob) {
    const HWND progress = startPrint();
    graph.reset();
    EXPECT_FALSE(IsWindow(progress));
    // Tasks that the job left behind get their turn here, when the graph is already gone.
    finishTasks();
    EXPECT_FALSE(printer.hasPrinted());
}

}  // namespace
