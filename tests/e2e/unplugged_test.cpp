// The sound server is ended during a run.
#include "tests/e2e/trel_fixture.h"

namespace {

using Unplugged = TrelFixture;

TEST_F(Unplugged, StopEndsTheRunAndTheAveragesCanBeSaved) {
    start(readFile(builtFile("../dist/win64/TREL32.INI")) + "[Hardware]\nAvgPeriod=60000\n");
    trel->openGraph({GRAPH_POWER_SPECTRUM_AB});
    trel->command(CMD_ANALYSER_START);
    trel->waitForFrames(3);

    const std::string server = std::getenv("TREL_SOUND_SERVER");
    startHostProgram("/bin/sh", "-c \"kill -9 " + server + "\"");
    ASSERT_TRUE(waitUntil([&] { return readFile("Z:/proc/" + server + "/cmdline").empty(); }));
    ASSERT_TRUE(spy->isEnabled(CMD_ANALYSER_STOP));
    stopRun();

    const int frames = trel->frames();
    EXPECT_GE(frames, 3);
    trel->saveSessionAs(folder / "rescued.trx");
    exitCleanly();
    start();
    trel->openSession(folder / "rescued.trx");
    EXPECT_EQ(trel->frames(), frames);
}

}  // namespace
