/*
 * Saves a measured session, alters its bytes and reads it back, to pin down which files are
 * accepted and what a reader restores. The fixture first moves the analyser to other settings, so
 * anything that matches the file afterwards must have come from it. Accepted files are judged by
 * saving again or resuming the run, refused ones by finding the analyser unchanged.
 */
#include <climits>
#include <cstring>
#include <fstream>

#include "engine/impulse_response.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Byte offsets from the start of the file. Several of the four-byte fields are unaligned, so they
// are written with memcpy.
constexpr size_t LENGTH_AT = 0x20, OVERSAMPLING_AT = 0x22, RATE_AT = 0x26, VREF_A_AT = 0x2A;
constexpr size_t VREF_B_AT = 0x2E, ORDER_AT = 0x32, BITS_AT = 0x34, PERIOD_AT = 0x36;
constexpr size_t FRAMES_AT = 0x3A, PDF_AT = 0x3E, CORRELATION_AT = 0x40, EXPONENTIAL_AT = 0x42;
constexpr size_t RESERVED_AT = 0x44, BODY_AT = 88;

// Overwrites exactly sizeof value bytes in a copy of the file. The argument's type must therefore
// match the field: a plain int at a 16-bit field would also destroy the next one.
std::string patched(std::string file, size_t offset, auto value) {
    std::memcpy(&file[offset], &value, sizeof value);
    return file;
}

class SessionFile : public EngineFixture {
protected:
    /// Leaves the analyser with other results and settings than those of the file.
    SessionFile() {
        // The file holds three blocks at order 10. The events are dropped at the end so that tests
        // can look for new ones.
        measure(3);
        file = savedSession();
        signals.fSamplingFrequency = 8000;
        analyser.setFftOrder(9);
        analyser.setPdfEnabled(false);
        analyser.setCorEnabled(false);
        measure(1);
        signals = {};
        takeEvents();
    }

    std::string file;
};

// Three blocks from the file and three more, fed from block 3 on, must equal six measured in one
// go. Only the averaging period differs, 3 against 6, and is patched.
TEST_F(SessionFile, ContinueGoesOnAsIfTheSessionHadNeverBeenClosed) {
    Watcher graph;
    int refreshes = 0;
    graph.onRefresh = [&] { ++refreshes; };
    analyser.attachGraph(&graph);
    ASSERT_TRUE(openSession(file));
    analyser.detachGraph(&graph);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(takeEvents().back(), Event(EV_FRAME_COUNT, 3));
    EXPECT_EQ(analyser.binFrequency(512), 22050);

    signals.nFirstBlock = 3;
    ASSERT_TRUE(analyser.resume());
    finishRun();
    const std::string continued = savedSession();
    signals.nFirstBlock = 0;
    measure(6);
    EXPECT_TRUE(continued == patched(savedSession(), PERIOD_AT, 3));
}

// The file's period is 3, so a silent block leaves 3 / (3 + 1) of the power. Counting all 50
// frames would leave 50 / 51.
TEST_F(SessionFile, AveragePastItsPeriodDoesNotTakeOverTheLastRunsWeights) {
    ASSERT_TRUE(openSession(patched(patched(file, FRAMES_AT, 50), EXPONENTIAL_AT, uint16_t{1})));
    const float before = analyser.psdA(7);
    signals.a.fAmplitude = 0;
    ASSERT_TRUE(analyser.resume());
    finishRunAfter(1);
    EXPECT_NEAR(analyser.psdA(7) / before, 3.0 / 4, 1e-4);
}

// The header length says where the body starts, so a longer header is skipped and the 20 reserved
// bytes may be left out. The flag 0x100 has a zero low byte and still counts as set.
TEST_F(SessionFile, HarmlessVariationsReadAsTheSameSession) {
    const std::string variations[] = {
        file + "trailing bytes",
        patched(file, 23, 'x'),
        patched(file, LENGTH_AT, uint16_t{100}).insert(BODY_AT, 12, 'x'),
        patched(file, LENGTH_AT, uint16_t{68}).erase(RESERVED_AT, 20),
        patched(patched(file, PDF_AT, uint16_t{2}), CORRELATION_AT, uint16_t{0x100}),
    };
    for (const std::string& variation : variations) {
        analyser.setFftOrder(9);
        EXPECT_TRUE(openSession(variation) && savedSession() == file) << &variation - variations;
    }
}

// The megabyte added for order 13 ensures that the order itself is refused, not a lack of data.
TEST_F(SessionFile, DamagedFileChangesNothing) {
    const std::string damaged[] = {
        "",
        file.substr(0, ORDER_AT + 2),
        file.substr(0, BODY_AT),
        file.substr(0, file.size() - 1),
        patched(file, 0, 't'),
        patched(file, 22, '1'),
        patched(file, LENGTH_AT, uint16_t{67}),
        patched(file, LENGTH_AT, uint16_t{89}),
        patched(file, ORDER_AT, uint16_t{8}),
        patched(file, ORDER_AT, uint16_t{13}) + std::string(1 << 20, 0),
        patched(file, OVERSAMPLING_AT, 0.0f),
        patched(file, RATE_AT, -44100.0f),
        patched(file, VREF_A_AT, NAN),
        patched(file, VREF_B_AT, INFINITY),
    };
    const std::string before = savedSession();
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(openSession(bytes)) << &bytes - damaged;
        EXPECT_TRUE(savedSession() == before && events.empty()) << &bytes - damaged;
    }
}

TEST_F(SessionFile, IsNotReadDuringARun) {
    ASSERT_TRUE(analyser.start());
    EXPECT_FALSE(openSession(file));
    EXPECT_EQ(analyser.fftOrder(), 9);
}

// Fills every word of the body with one extreme value. The frame count must stay at UINT32_MAX
// after another block instead of wrapping to 0.
TEST_F(SessionFile, ExtremeValuesCanBeShownAndContinued) {
    const std::pair<Q31, uint16_t> cases[] = {{INT_MIN, 0}, {INT_MAX, 33}, {-1, 65535}, {0, 1}};
    for (const auto& [value, bits] : cases) {
        std::string extreme = patched(patched(file, BITS_AT, bits), FRAMES_AT, UINT32_MAX);
        for (size_t at = BODY_AT; at < file.size(); at += 4) std::memcpy(&extreme[at], &value, 4);
        ASSERT_TRUE(openSession(extreme));
        EXPECT_TRUE(std::isfinite(analyser.transferFunction(1).real()));
        EXPECT_TRUE(std::isfinite(ImpulseResponse(&analyser).value(511)));
        ASSERT_TRUE(analyser.resume());
        finishRunAfter(1);
        EXPECT_EQ(analyser.framesAccumulated(), UINT32_MAX);
    }
}

TEST_F(SessionFile, WriteThatFailsOnlyWhenFlushedLeavesTheDataUnsaved) {
    // The buffer holds the whole session, so the device's error appears only on flushing. It must
    // be set before open() and outlive the stream.
    std::vector<char> buffer(1 << 20);
    std::ofstream full;
    full.rdbuf()->pubsetbuf(buffer.data(), std::ssize(buffer));
    full.open("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    EXPECT_FALSE(analyser.writeSession(full));
    EXPECT_TRUE(analyser.hasUnsavedData());
    savedSession();
    EXPECT_FALSE(analyser.hasUnsavedData());
}

}  // namespace
