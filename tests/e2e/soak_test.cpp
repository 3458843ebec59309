#include "tests/e2e/trel_fixture.h"

namespace {

class Soak : public TrelFixture {
protected:
    using Counts = std::pair<LRESULT, LRESULT>;

    /// The live heap blocks and GDI objects.
    Counts counts() const {
        return {spy->ask(SpyQuery::HeapBlocks), spy->ask(SpyQuery::GdiObjects)};
    }

    /// Once the last refreshes and repaints are through, nothing is allocated any more.
    Counts countsAtRest() const {
        constexpr int SAME_IN_A_ROW = 50;
        Counts latest;
        int same = 0;
        EXPECT_TRUE(waitUntil([&] {
            spy->catchUp();
            const Counts earlier = std::exchange(latest, counts());
            same = latest == earlier ? same + 1 : 0;
            return same == SAME_IN_A_ROW;
        }));
        return latest;
    }
};

TEST_F(Soak, HeapBlocksAndGdiObjectsStayLevel) {
    constexpr int WARM_UP = 250, BLOCKS = 5000;
    // Every block is alike, so the pictures have the same number of shapes at the end of each run.
    start(testDriverOptions(
        "[Hardware]\nFFTOrder=9\n[Window]\nPosition=0,0,720,560\n"
        "[Trel Test Input]\nShapeA=1\nShapeB=1\nPeriod=512\nDelayB=3\nTap1B=0.5\n"));
    for (const GraphChoice& choice : eightGraphs()) trel->openGraph(choice);
    trel->command(CMD_TILE_VERTICAL);
    trel->measure(WARM_UP);
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(trel->id()).size() == 1; })) << "the splash";
    const Counts warm = countsAtRest();

    for (int frames = 2 * WARM_UP; frames <= WARM_UP + BLOCKS; frames += WARM_UP) {
        trel->command(CMD_ANALYSER_CONTINUE);
        trel->waitForFrames(frames);
    }
    EXPECT_EQ(countsAtRest(), warm);

    // The counts would have shown a single leak.
    spy->ask(SpyQuery::Leak);
    EXPECT_EQ(countsAtRest(), Counts(warm.first + 1, warm.second + 1));
}

}  // namespace
