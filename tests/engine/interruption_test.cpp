// What messages may do while the engine is suspended in a yield.
#include "engine/impulse_response.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/headless_pump.h"

namespace {

class Interruption : public EngineFixture {
protected:
    // Runs before the fixture's members are destroyed, so no later yield can call an action that
    // refers to them or to the test's variables.
    ~Interruption() override { headlessMessages = nullptr; }

    /// At the tenth yield from now, which lies inside the first transform.
    static void duringTransform(std::function<void()> action) {
        // The count belongs to the hook, so it starts afresh with each call. After the tenth yield
        // the hook stays in place but does nothing more.
        headlessMessages = [action, yields = 0]() mutable {
            if (++yields == 10) action();
        };
    }
};

TEST_F(Interruption, SwitchesTakeEffectAfterTheBlock) {
    measure(1);
    const float undisturbed = analyser.psdA(9);
    for (const bool enabled : {false, true}) {
        uint32_t generation = 0;
        duringTransform([&] {
            generation = analyser.generation();
            analyser.setCorEnabled(enabled);
            analyser.setPdfEnabled(enabled);
            EXPECT_FALSE(analyser.setFftOrder(12));
            EXPECT_EQ(analyser.generation(), generation);
        });
        measure(1);
        // The generation stood still inside the block and has moved on after it, so the switches
        // were put off and not lost.
        EXPECT_NE(analyser.generation(), generation);
        EXPECT_NEAR(analyser.psdA(9) / undisturbed, 1, 1e-4);
        EXPECT_EQ(savedSession().size(), enabled ? 24688u : 8296u);
        // Zero in both rounds. In the second one the arrays are switched on only after the block,
        // so they exist, as the larger session shows, but nothing has been added to them.
        EXPECT_EQ(analyser.autoCorrA(511), 0);
        EXPECT_EQ(analyser.pdfA(512), 0);
    }
}

TEST_F(Interruption, AnalyserMayBeDeletedInsideABlock) {
    auto doomed = std::make_unique<Analyser>(12, true, true);
    doomed->driverManager().add(szDriverPath);
    doomed->driverManager().select(TEST_DRIVER_NAME);
    ASSERT_TRUE(doomed->start());
    // The reset happens inside a yield of the analyser's own run. The loop must look at the
    // pointer alone, as there may be no analyser left to ask.
    duringTransform([&] { doomed.reset(); });
    while (doomed) Task::yield();
    EXPECT_EQ(takeEvents().back(), Event(EV_DRIVER, 0));
}

TEST_F(Interruption, ImpulseResponseOutlastsAChangeOfOrder) {
    measure(1);
    // No run is going on, so the change of order is allowed. It hits the transform inside the
    // constructor of the response, which must keep working with its 1024 points.
    duringTransform([&] { EXPECT_TRUE(analyser.setFftOrder(9)); });
    const ImpulseResponse response(&analyser);
    EXPECT_EQ(analyser.fftLength(), 512);
    ASSERT_EQ(response.length(), 1024);
    // Index 511 stands for no delay, and both channels carry the same signal, so the response is a
    // single 1 there.
    EXPECT_NEAR(response.value(511), 1, 1e-3);
}

}  // namespace
