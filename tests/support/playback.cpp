/*
 * Plays a signal in an endless loop on the sound output, and makes sure that it can be heard
 * before the constructor returns. For that, waitForSound records from the capture device until a
 * sample is not zero.
 */
#include "tests/support/playback.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "tests/support/wait.h"

namespace {

constexpr WORD FRAME_SIZE = sizeof(StereoFrame);
constexpr DWORD BYTES_PER_SECOND = Playback::RATE * FRAME_SIZE;
// A frame is two 16-bit samples, 4 bytes, which makes 44100 * 4 = 176400 bytes per second.
constexpr WAVEFORMATEX FORMAT = {
    WAVE_FORMAT_PCM, 2, Playback::RATE, BYTES_PER_SECOND, FRAME_SIZE, 16, 0};

WAVEHDR headerFor(std::span<StereoFrame> frames) {
    WAVEHDR header{};
    header.lpData = reinterpret_cast<char*>(frames.data());
    header.dwBufferLength = static_cast<DWORD>(frames.size_bytes());
    return header;
}

/// Listens to the capture device until it delivers anything but silence.
bool waitForSound() {
    HWAVEIN device = nullptr;
    if (waveInOpen(&device, 0, &FORMAT, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
    std::vector<StereoFrame> heard(1024);
    WAVEHDR header = headerFor(heard);
    waveInPrepareHeader(device, &header, sizeof header);
    waveInStart(device);
    const bool sounds = waitUntil([&] {
        // The driver owns the buffer while it is queued. On the first round it is neither queued
        // nor filled, so the silence in it leads to its first queuing below.
        if (header.dwFlags & WHDR_INQUEUE) return false;
        if (std::ranges::any_of(heard, [](StereoFrame f) { return f.left || f.right; }))
            return true;
        waveInAddBuffer(device, &header, sizeof header);
        return false;
    });
    // The reset hands back a buffer that is still queued, which could not be unprepared otherwise.
    waveInReset(device);
    waveInUnprepareHeader(device, &header, sizeof header);
    waveInClose(device);
    return sounds;
}

}  // namespace

// header points into the storage of frames, so frames must be initialised first and not be resized
// later.
Playback::Playback(std::vector<StereoFrame> signal)
    : frames(std::move(signal)), header(headerFor(frames)) {
    if (waveOutOpen(&hDevice, 0, &FORMAT, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        throw std::runtime_error("There is no sound device.");
    }
    waveOutPrepareHeader(hDevice, &header, sizeof header);
    // Both flags on one header make that block a loop by itself.
    header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
    header.dwLoops = MAXDWORD;
    waveOutWrite(hDevice, &header, sizeof header);
    if (!waitForSound()) {
        // The destructor does not run when the constructor throws, so the device is closed here.
        stop();
        throw std::runtime_error("What is played does not arrive at the capture device.");
    }
}

Playback::~Playback() {
    stop();
}

void Playback::stop() {
    waveOutReset(hDevice);
    waveOutUnprepareHeader(hDevice, &header, sizeof header);
    waveOutClose(hDevice);
}
