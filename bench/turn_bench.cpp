// Times a block's turn at order 12, with and without graphs, against the bare Windows calls that it
// cannot do without. Prints one line "name value" for each ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "core/notifier.h"
#include "framework/app.h"
#include "graph/kinds/graph_mdi_child.h"
#include "tests/driver/loaded_test_driver.h"

// The linker sends the scheduler's calls of pumpMessages through here, so that yields are counted.
extern "C" bool __real__Z12pumpMessagesv();
static long nYields = 0;
extern "C" bool __wrap__Z12pumpMessagesv() {
    ++nYields;
    return __real__Z12pumpMessagesv();
}

namespace {

constexpr int ROUNDS = 9;
constexpr int BLOCKS = 10;

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double barePeeks(long count) {
    return secondsFor([&] {
        MSG message;
        for (long i = 0; i < count; ++i) {
            if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        }
    });
}

/// Two passes of fill, polylines and blit for each block, with the graph's own points.
double bareDrawing(GraphWindow& graph) {
    std::vector<std::vector<zPoint>> traces;
    for (DataSeries* series : graph.series()) {
        std::vector<zPoint>& points = traces.emplace_back(series->count());
        for (uint32_t i = 0; i < series->count(); ++i) {
            graph.worldToDevice({series->x(i), series->y(i), 0}, points[i]);
        }
    }
    const zRect area = graph.clientRect();
    const zDisplayLock window = graph.display().lock();
    const zBitmap bitmap = graph.display().makeBitmap(area.size());
    const zBrush brush(ZCOLOUR_BLACK);
    zMemoryDisplay buffer(bitmap);
    const auto pen = buffer.select(zPen(zColour(0, 255, 0)));
    return secondsFor([&] {
        for (int pass = 0; pass < 2 * BLOCKS; ++pass) {
            buffer.fill(area, brush);
            for (const std::vector<zPoint>& points : traces) buffer.polyline(points);
            graph.display().copyFrom(buffer, area);
        }
    });
}

/// An analyser that runs without end on a driver that answers at once.
class Rig : private Refreshable {
public:
    struct Cost {
        double fSeconds;
        long nYields;
    };

    Rig() {
        frame.move(zScreenDisplay().visibleArea());
        frame.show();
        analyser.driverManager().add(driver.path());
        analyser.attachGraph(this);
        if (!analyser.driverManager().select(TEST_DRIVER_NAME) || !analyser.start()) std::abort();
    }

    /// Replaces the graphs by that many of the two time signals, none covering another.
    void showGraphs(int count, zSize size) {
        graphs.clear();
        for (int i = 0; i < count; ++i) {
            auto& child = *graphs.emplace_back(
                std::make_unique<GraphMdiChild>(frame, NewGraphRequest(analyser), &properties));
            const zSize outer = child.windowRect().size(), inner = child.clientRect().size();
            const zSize whole{size.width + outer.width - inner.width,
                              size.height + outer.height - inner.height};
            child.move(zRect::at({i % 4 * whole.width, i / 4 * whole.height}, whole));
        }
    }
    GraphWindow& firstGraph() { return *graphs.front()->graph(); }

    Cost timeBlocks() {
        runBlocks(3);
        nYields = 0;
        const double seconds = secondsFor([&] { runBlocks(BLOCKS); });
        return {seconds, nYields};
    }

private:
    void scheduleRefresh() override { ++nBlocks; }
    void runBlocks(int count) {
        for (nBlocks = 0; nBlocks < count;) app.step();
    }

    zApp app;
    TaskRoot taskRoot;
    Notifier notifier;
    GraphProperties properties;
    LoadedTestDriver driver;
    Analyser analyser{12, true, true};
    zMdiFrame frame{"Bench", WS_OVERLAPPEDWINDOW, 1};
    std::vector<std::unique_ptr<GraphMdiChild>> graphs;
    int nBlocks = 0;
};

}  // namespace

int main() {
    Rig rig;
    std::map<std::string, std::vector<double>> ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        rig.showGraphs(0, {});
        const Rig::Cost none = rig.timeBlocks();
        ratios["turn"].push_back(none.fSeconds / barePeeks(none.nYields));

        rig.showGraphs(1, {640, 480});
        const Rig::Cost one = rig.timeBlocks();
        const double bare = bareDrawing(rig.firstGraph()) + barePeeks(one.nYields - none.nYields);
        ratios["graph"].push_back((one.fSeconds - none.fSeconds) / bare);

        const auto secondsPerGraph = [&](int count) {
            rig.showGraphs(count, {300, 200});
            return (rig.timeBlocks().fSeconds - none.fSeconds) / count;
        };
        ratios["many"].push_back(secondsPerGraph(16) / secondsPerGraph(2));
    }
    for (auto& [name, values] : ratios) {
        std::ranges::sort(values);
        std::printf("%s %.2f\n", name.c_str(), values[ROUNDS / 2]);
    }
}
