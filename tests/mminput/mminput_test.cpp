// The real mminput.dll, through its exports, on the private sound server.
#include "mminput/mminput.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <functional>
#include <future>
#include <numbers>

#include <gtest/gtest.h>

#include "mminput/resource.h"
#include "tests/driver/bound_driver.h"
#include "tests/driver/test_driver.h"
#include "tests/support/files.h"
#include "tests/support/playback.h"
#include "tests/support/remote.h"
#include "tests/support/wait.h"

namespace {

// 11 / 4 = 2 doubles 11025 twice to 44100, and the two low bits, both set, mean 16 bits and
// stereo.
constexpr int STEREO_16_BIT_44_KHZ = 11;
// One step of a 16-bit sample, which the driver returns in the upper half of an int.
constexpr int CODE16 = 1 << 16;
constexpr POINT CENTRE = {400, 300};

/// What a mode's index stands for.
struct Mode {
    // Bit 0 selects stereo, bit 1 selects 16 bits, and the rest doubles the rate. Mode 6 is
    // therefore 22050 Hz, 16 bits, mono.
    explicit Mode(int index)
        : nRate(11025 << index / 4), nBits(index & 2 ? 16 : 8), bStereo(index & 1) {}

    // Must match the dialog's list entries to the letter, since the tests choose and compare modes
    // by this text.
    std::string text() const {
        const std::string kHz = nRate == 11025 ? "11.025" : nRate == 22050 ? "22.05" : "44.1";
        return kHz + " kHz, " + (bStereo ? "Stereo, " : "Mono, ") + std::to_string(nBits) + " bit";
    }

    int nRate;
    int nBits;
    bool bStereo;
};

struct Block {
    std::vector<int> a, b;
};

// Gives each test the real driver and one control block. Tests set options through small INI
// files, then open the device and capture blocks. The destructor body runs before the members go,
// so the control block is freed while the driver object still exists.
class Mminput : public testing::Test {
protected:
    ~Mminput() override { driver.freeControlBlock(pBlock); }

    // Each call writes a file of its own, so no keys of an earlier call can be read again.
    void readOptions(const std::string& keys) {
        const std::string path = folder / ("read" + std::to_string(++nFiles) + ".ini");
        writeFile(path, "[Trel Multimedia Input]\n" + keys);
        driver.readINI(pBlock, path.c_str());
    }

    // Keys left out fall back to their defaults, so this also puts the device back to 0.
    void chooseMode(int mode) { readOptions("WaveFormatIndex=" + std::to_string(mode)); }

    /// The keys that the driver writes, one to a line.
    std::string writtenOptions() {
        const std::string path = folder / ("written" + std::to_string(++nFiles) + ".ini");
        driver.writeINI(pBlock, path.c_str());
        std::string text = readFile(path);
        std::erase(text, '\r');
        EXPECT_TRUE(text.starts_with("[Trel Multimedia Input]\n")) << text;
        return text.substr(text.find('\n') + 1);
    }

    // Only the rate and the resolution depend on the mode; oversampling and both reference
    // voltages are fixed.
    void expectParametersOf(const Mode& mode) {
        EXPECT_EQ(driver.samplingFrequency(pBlock), mode.nRate);
        EXPECT_EQ(driver.resolutionADC(pBlock), mode.nBits);
        EXPECT_EQ(driver.oversampling(pBlock), 1.1025f);
        EXPECT_EQ(driver.vrefChA(pBlock), 1);
        EXPECT_EQ(driver.vrefChB(pBlock), 1);
    }

    // The mode comes first because the buffers and the device depend on its format. A failed
    // assertion here ends only this helper, not the calling test.
    void open(int mode, int length) {
        chooseMode(mode);
        nLength = length;
        ASSERT_EQ(driver.createBuffers(pBlock, length), TRUE);
        ASSERT_EQ(driver.open(pBlock), TRUE);
    }

    Block capture() {
        // The driver reports a finished block only once, so the wait must stop at the first TRUE.
        // A failure throws because gtest's fatal assertions cannot be used in a function that
        // returns a value.
        if (!driver.start(pBlock) || !waitUntil([&] { return driver.done(pBlock); })) {
            throw std::runtime_error("No block was captured.");
        }
        Block block;
        for (int i = 0; i < nLength; ++i) {
            block.a.push_back(driver.chA(pBlock, i));
            block.b.push_back(driver.chB(pBlock, i));
        }
        return block;
    }

    const BoundDriver driver{builtFile("bin/mminput.dll")};
    // Declared after driver, which its initializer calls.
    void* const pBlock = driver.allocControlBlock();

private:
    TempFolder folder;
    int nFiles = 0;
    int nLength = 0;
};

/// The keys as the driver writes them.
std::string optionsText(const std::string& name, int major, int minor, int mode, int device) {
    // The order of the keys matters, since the tests compare this with the written file as one
    // string.
    return "DriverName=" + name + "\nMajorVersion=" + std::to_string(major) +
           "\nMinorVersion=" + std::to_string(minor) + "\nWaveFormatIndex=" + std::to_string(mode) +
           "\nWaveDriverID=" + std::to_string(device) + "\n";
}

TEST_F(Mminput, FreshControlBlockHasNoParametersSamplesOrDevice) {
    EXPECT_EQ(driver.name(), "Trel32 sound blaster driver");
    EXPECT_EQ(driver.samplingFrequency(pBlock), 0);
    EXPECT_EQ(driver.resolutionADC(pBlock), 0);
    // Without buffers, any index reads as 0.
    EXPECT_EQ(driver.chA(pBlock, 5), 0);
    EXPECT_EQ(driver.chB(pBlock, 5), 0);
    EXPECT_FALSE(driver.open(pBlock));
    EXPECT_FALSE(driver.start(pBlock));
    driver.abort(pBlock);
    // With no device open there is nothing to wait for, so a caller that polls for the end is
    // released.
    EXPECT_TRUE(driver.done(pBlock));
    EXPECT_FALSE(driver.close(pBlock));
}

TEST_F(Mminput, OptionsSurviveReadingAndWritingAndBadOnesAreMadeSafe) {
    const std::string card = optionsText("A card", 4, 17, 6, 3);
    const std::string defaults = optionsText("", 0, 0, 0, 0);
    // The cases share one control block. The empty file follows the full card and so shows that
    // missing keys reset old values. 12 and -1 lie just outside the modes 0 to 11 and become 0; a
    // name of 40 characters is cut to 31.
    const struct {
        std::string read, written;
        int mode;
    } cases[] = {
        {card, card, 6},
        {"", defaults, 0},
        {"WaveFormatIndex=12", defaults, 0},
        {"WaveFormatIndex=-1", defaults, 0},
        {"DriverName=" + std::string(40, 'x'), optionsText(std::string(31, 'x'), 0, 0, 0, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        readOptions(c.read);
        EXPECT_EQ(writtenOptions(), c.written);
        expectParametersOf(Mode(c.mode));
    }
}

TEST_F(Mminput, MissingDeviceAndMissingBuffersAreReported) {
    readOptions("WaveDriverID=99");
    ASSERT_TRUE(driver.createBuffers(pBlock, 64));
    EXPECT_FALSE(driver.open(pBlock));
    EXPECT_FALSE(driver.start(pBlock));
    EXPECT_TRUE(driver.done(pBlock));

    // Reads new options, which replace device 99 by the default, so the device is open when the
    // bad lengths follow.
    open(STEREO_16_BIT_44_KHZ, 64);
    // A stereo frame of 16 bits takes 4 bytes, so 1 << 30 frames need 2^32 bytes, which would wrap
    // to 0 in a 32-bit size. After such a failure the earlier buffers must not be recorded into
    // either.
    for (const int length : {-1, 1 << 30, INT_MAX}) {
        EXPECT_FALSE(driver.createBuffers(pBlock, length)) << length;
        EXPECT_FALSE(driver.start(pBlock)) << length;
    }
}

TEST_F(Mminput, OpeningWaitsForTheCardAndEachBlockIsDoneOnce) {
    open(STEREO_16_BIT_44_KHZ, 64);
    const DWORD before = GetTickCount();
    // Opening a device that is already open succeeds too and waits again. The unsigned difference
    // of ticks stays right across a wrap.
    ASSERT_TRUE(driver.open(pBlock));
    EXPECT_GT(GetTickCount() - before, 500u);

    // Unlike a closed device, an open one with no block started is not done.
    EXPECT_FALSE(driver.done(pBlock));
    capture();
    // The wait in capture() has already taken the single TRUE for this block.
    EXPECT_FALSE(driver.done(pBlock));
    EXPECT_TRUE(driver.close(pBlock));
    EXPECT_FALSE(driver.close(pBlock));
}

TEST_F(Mminput, BufferIsTakenBackFromTheDeviceAfterHalfAStart) {
    // A minute of samples cannot fill up during the test, so a header leaves the queue only when
    // it is taken back.
    constexpr int MINUTE = 60 * Playback::RATE;
    // A reference into the driver's own block, so the flags read below are the ones the driver and
    // the device change.
    DRVCONTROLBLOCK& inside = controlBlock(pBlock);
    WAVEHDR& header = inside.WaveInHdr;
    // Prepares and queues the header without starting the device, as if a start had stopped
    // between its steps.
    const auto startHalfWay = [&] {
        ASSERT_EQ(waveInPrepareHeader(inside.hWaveInDevice, &header, sizeof header), 0u);
        ASSERT_EQ(waveInAddBuffer(inside.hWaveInDevice, &header, sizeof header), 0u);
    };
    open(STEREO_16_BIT_44_KHZ, MINUTE);

    // A device that still held the header would mark it done when it is reset.
    startHalfWay();
    ASSERT_TRUE(driver.createBuffers(pBlock, MINUTE));
    waveInReset(inside.hWaveInDevice);
    EXPECT_EQ(header.dwFlags, 0u) << "replacing the buffers";

    startHalfWay();
    // Starting must cope with a header that is already prepared and queued.
    ASSERT_TRUE(driver.start(pBlock));
    driver.abort(pBlock);
    // WHDR_DONE may stay set after a reset, so only these two flags are tested.
    EXPECT_FALSE(header.dwFlags & (WHDR_INQUEUE | WHDR_PREPARED)) << "aborting";

    startHalfWay();
    EXPECT_TRUE(driver.close(pBlock));
    EXPECT_FALSE(header.dwFlags & (WHDR_INQUEUE | WHDR_PREPARED)) << "closing";
}

TEST_F(Mminput, FreeingAControlBlockWhileItRecordsClosesTheDeviceAndFreesTheBuffers) {
    void* const recording = driver.allocControlBlock();
    // A file that does not exist gives the defaults: device 0 and 11025 Hz, 8 bits, mono. 1 << 20
    // samples then last about 95 seconds, so the recording is still running when the block is
    // freed.
    driver.readINI(recording, "Z:\\no such file.ini");
    ASSERT_TRUE(driver.createBuffers(recording, 1 << 20));
    ASSERT_TRUE(driver.open(recording));
    ASSERT_TRUE(driver.start(recording));
    // A copy, because the handle and the pointers are needed after the control block itself is
    // gone.
    const DRVCONTROLBLOCK inside = controlBlock(recording);
    std::vector<HGLOBAL> memory;
    for (void* block :
         std::initializer_list<void*>{recording, inside.WaveInHdr.lpData, inside.ChA, inside.ChB}) {
        // The driver keeps the global handle of each allocation in the slot just before the memory
        // it hands out.
        memory.push_back(static_cast<HGLOBAL*>(block)[-1]);
        ASSERT_GT(GlobalSize(memory.back()), 0u);
    }

    driver.freeControlBlock(recording);
    EXPECT_EQ(waveInStart(inside.hWaveInDevice), MMRESULT{MMSYSERR_INVALHANDLE});
    // GlobalSize returns 0 for a handle that has been freed.
    for (const HGLOBAL handle : memory) EXPECT_EQ(GlobalSize(handle), 0u);
}

/// Whether the block is a stretch of the looped signal, bit for bit.
bool isStretchOf(const std::vector<StereoFrame>& signal, const Block& block) {
    // A capture can begin anywhere in the loop, so each start is tried, and the index wraps where
    // the signal repeats.
    const auto matchesFrom = [&](size_t start) {
        for (size_t i = 0; i < block.a.size(); ++i) {
            const StereoFrame frame = signal[(start + i) % signal.size()];
            if (block.a[i] != frame.left * CODE16 || block.b[i] != frame.right * CODE16)
                return false;
        }
        return true;
    };
    for (size_t start = 0; start < signal.size(); ++start) {
        if (matchesFrom(start)) return true;
    }
    return false;
}

TEST_F(Mminput, StereoAt44kHzArrivesBitForBitEvenWhenOptionsAreReadInTheRun) {
    std::vector<StereoFrame> noise(10000);
    for (int i = 0; i < std::ssize(noise); ++i) {
        // The channels get different noise, so swapped sides would not match.
        noise[i] = {static_cast<int16_t>(testNoise(1, i) * 32768),
                    static_cast<int16_t>(testNoise(2, i) * 32768)};
    }
    const Playback playback(noise);
    open(STEREO_16_BIT_44_KHZ, 1024);
    // Several in a row, but not all: a busy machine leaves gaps in what is played.
    const auto deliversTheNoise = [&] {
        int inARow = 0;
        return waitUntil([&] {
            // A block that does not match sets the count back to 0.
            inARow = isStretchOf(noise, capture()) ? inARow + 1 : 0;
            return inARow == 4;
        });
    };
    EXPECT_TRUE(deliversTheNoise());
    // Asks for 8-bit mono at 11 kHz while the device is open; the blocks must keep arriving as
    // 16-bit stereo at 44.1 kHz.
    chooseMode(0);
    EXPECT_TRUE(deliversTheNoise());
}

/// The amplitude, as a fraction of full scale, of the tone with so many cycles in the samples.
double amplitude(const std::vector<int>& samples, int cycles) {
    // One term of a Fourier transform. Scaling by 2^-31 makes full scale 1; a sine of level 0.6
    // sums to 0.3 * length, and the factor 2 / length restores 0.6. Tones with another whole
    // number of cycles cancel out.
    const double length = static_cast<double>(samples.size());
    std::complex<double> sum;
    for (int i = 0; i < length; ++i) {
        sum += samples[i] * 0x1p-31 * std::polar(1.0, 2 * std::numbers::pi * cycles * i / length);
    }
    return 2 * std::abs(sum) / length;
}

TEST_F(Mminput, AllTwelveModesCaptureTonesAtTheirPitchAndLevel) {
    // Blocks of 40 ms, whatever the mode, hold whole cycles of 500 Hz and of 1200 Hz.
    constexpr int BLOCKS_PER_SECOND = 25, LEFT_CYCLES = 20, RIGHT_CYCLES = 48;
    constexpr double LEFT_LEVEL = 0.6, RIGHT_LEVEL = 0.3, TOLERANCE = 0.01;
    std::vector<StereoFrame> tones(Playback::RATE);
    for (int i = 0; i < Playback::RATE; ++i) {
        // Turns 25 times a second, so the multiples 20 and 48 give 500 and 1200 Hz, and the
        // one-second loop closes without a jump.
        const double angle = 2 * std::numbers::pi * BLOCKS_PER_SECOND * i / Playback::RATE;
        tones[i] = {static_cast<int16_t>(32768 * LEFT_LEVEL * std::sin(LEFT_CYCLES * angle)),
                    static_cast<int16_t>(32768 * RIGHT_LEVEL * std::sin(RIGHT_CYCLES * angle))};
    }
    const Playback playback(tones);

    for (int index = 0; index < 12; ++index) {
        const Mode mode(index);
        SCOPED_TRACE(mode.text());
        // All three rates divide evenly by 25, into 441, 882 and 1764 samples. The device is still
        // open from the previous mode, so opening must also switch its format.
        open(index, mode.nRate / BLOCKS_PER_SECOND);
        expectParametersOf(mode);

        // The sound server mixes a mono signal from half of each side.
        const double ownShare = mode.bStereo ? 1 : 0.5, otherShare = 1 - ownShare;
        Block block;
        double error = 0;
        // Early blocks may hold silence or a gap, so blocks are captured until one has all four
        // levels right. In stereo, channel A holds 0.6 of the left tone and none of the right; in
        // mono, both channels hold 0.3 and 0.15.
        const bool heard = waitUntil([&] {
            block = capture();
            error = std::max({std::abs(amplitude(block.a, LEFT_CYCLES) - ownShare * LEFT_LEVEL),
                              std::abs(amplitude(block.a, RIGHT_CYCLES) - otherShare * RIGHT_LEVEL),
                              std::abs(amplitude(block.b, LEFT_CYCLES) - otherShare * LEFT_LEVEL),
                              std::abs(amplitude(block.b, RIGHT_CYCLES) - ownShare * RIGHT_LEVEL)});
            return error < TOLERANCE;
        });
        ASSERT_TRUE(heard) << "a level is off by " << error;
        EXPECT_EQ(block.a == block.b, !mode.bStereo);
        // Shifting out the top nBits must leave nothing, which shows that the sample sits at the
        // top with zeros below.
        EXPECT_TRUE(std::ranges::all_of(block.a, [&](int a) { return a << mode.nBits == 0; }));
    }
}

/// A capture device, as Windows describes it.
struct Device {
    explicit Device(int id) : nId(id) { EXPECT_EQ(waveInGetDevCapsA(id, &caps, sizeof caps), 0u); }

    std::string text() const {
        // The high byte is the major version and the low byte the minor: 0x0411 reads as 4.17.
        return caps.szPname + (", version " + std::to_string(caps.vDriverVersion >> 8 & 0xFF)) +
               "." + std::to_string(caps.vDriverVersion & 0xFF);
    }

    std::string options(int mode) const {
        return optionsText(caps.szPname, caps.vDriverVersion >> 8 & 0xFF,
                           caps.vDriverVersion & 0xFF, mode, nId);
    }

    int nId;
    WAVEINCAPSA caps{};
};

// No selection gives an empty string, since LB_ERR is -1 and must not be used as an index.
std::string selection(const RemoteWindow& list) {
    const LRESULT index = list.send(LB_GETCURSEL);
    return index == LB_ERR ? "" : list.entries()[index];
}

using User = std::function<void(const RemoteWindow&)>;

/// Shows a modal dialog in a second thread, lets the user work it, and returns its answer.
int workDialog(const std::string& title, const std::function<int()>& show, const User& user) {
    // The modal call blocks its thread until the dialog closes, so it runs in another one while
    // this thread plays the user.
    std::future<int> answer = std::async(std::launch::async, show);
    const RemoteWindow dialog = waitForWindow(GetCurrentProcessId(), title);
    RECT rc;
    GetWindowRect(dialog.handle(), &rc);
    EXPECT_EQ((rc.left + rc.right) / 2, CENTRE.x);
    EXPECT_EQ((rc.top + rc.bottom) / 2, CENTRE.y);
    // An exception that escaped here would destroy the future, whose destructor waits for a dialog
    // that nobody closes any more.
    EXPECT_NO_THROW(user(dialog));
    dialog.post(WM_CLOSE);  // Only a failed test has left it open.
    return answer.get();
}

class MminputDialog : public Mminput {
protected:
    int setUpDriver(bool canChange, const User& user) {
        return workDialog(
            "Setup Driver",
            [&] { return driver.configure(pBlock, nullptr, canChange, CENTRE.x, CENTRE.y); }, user);
    }
};

TEST_F(MminputDialog, SetupStoresEachChoiceAndShowsItNextTime) {
    // The loop alternates between devices 0 and 1, so both must exist.
    ASSERT_EQ(waveInGetNumDevs(), 2u);
    std::string lastDevice, lastMode;
    for (int index = 0; index < 12; ++index) {
        const Device device(index % 2);
        const Mode mode(index);
        SCOPED_TRACE(mode.text());
        // The first dialog must show no selection, and each later one what the previous round
        // stored. The last choices are therefore compared before they are overwritten.
        const int answer = setUpDriver(true, [&](const RemoteWindow& dialog) {
            const RemoteWindow devices = dialog.item(IDC_DEVICES), modes = dialog.item(IDC_MODES);
            EXPECT_EQ(selection(devices), lastDevice);
            EXPECT_EQ(selection(modes), lastMode);
            devices.choose(lastDevice = device.text());
            EXPECT_EQ(modes.entries().size(), 12u);
            modes.choose(lastMode = mode.text());
            dialog.closeWith(IDOK);
        });
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(writtenOptions(), device.options(index));
        expectParametersOf(mode);
    }
}

TEST_F(MminputDialog, SetupChangesNothingWithoutOkOnADeviceAndAMode) {
    // Device 1 exists, but under another name, so the stored number alone must not select it.
    const std::string stored = optionsText("A card that is gone", 1, 0, 7, 1);
    readOptions(stored);
    const int answer = setUpDriver(true, [&](const RemoteWindow& dialog) {
        const RemoteWindow devices = dialog.item(IDC_DEVICES), modes = dialog.item(IDC_MODES);
        EXPECT_EQ(selection(devices), "");
        EXPECT_TRUE(modes.entries().empty());
        // OK must leave the dialog open while the device is missing, and again below while only
        // the mode is; the later steps still need the window.
        dialog.send(WM_COMMAND, IDOK);
        devices.choose(Device(0).text());
        dialog.send(WM_COMMAND, IDOK);
        modes.choose(Mode(2).text());
        dialog.send(WM_COMMAND, IDC_HELP_BUTTON);
        EXPECT_TRUE(IsWindowVisible(dialog.handle()));
        dialog.closeWith(IDCANCEL);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(writtenOptions(), stored);
}

TEST_F(MminputDialog, SetupOnlyShowsTheChoiceWhenItMayNotChange) {
    const Device device(1);
    readOptions(device.options(5));
    const int answer = setUpDriver(false, [&](const RemoteWindow& dialog) {
        const RemoteWindow modes = dialog.item(IDC_MODES);
        EXPECT_EQ(selection(dialog.item(IDC_DEVICES)), device.text());
        EXPECT_EQ(selection(modes), Mode(5).text());
        EXPECT_FALSE(dialog.item(IDOK).isEnabled());
        // The list can still be moved, but neither the new selection nor the Return key may store
        // anything.
        modes.choose(Mode(2).text());
        // Posted rather than sent, because a dialog handles these keys in its message loop, which
        // sees only queued messages.
        modes.post(WM_KEYDOWN, VK_RETURN);
        modes.post(WM_KEYDOWN, VK_ESCAPE);
        dialog.waitUntilClosed();
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(writtenOptions(), device.options(5));
}

TEST_F(MminputDialog, AboutAnswersOneHoweverItIsClosed) {
    for (const int key : {VK_RETURN, VK_ESCAPE}) {
        const auto show = [&] { return driver.about(pBlock, nullptr, CENTRE.x, CENTRE.y); };
        const int answer = workDialog("About", show, [&](const RemoteWindow& dialog) {
            // Escape has to give the same answer as Return, unlike in the setup dialog, where
            // cancelling answers 0.
            dialog.item(IDOK).post(WM_KEYDOWN, key);
            dialog.waitUntilClosed();
        });
        EXPECT_EQ(answer, 1);
    }
}

}  // namespace
