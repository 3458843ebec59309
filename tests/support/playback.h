#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>
#include <vector>

struct StereoFrame {
    int16_t left = 0;
    int16_t right = 0;
};

/// Plays a signal at 44.1 kHz, over and over, for as long as this object lives. On the tests'
/// private sound server it comes back bit for bit from capture device 0. For DESKTOP tests only.
///
/// A busy machine may leave gaps of silence in it, on both channels alike.
class Playback {
public:
    static constexpr int RATE = 44100;

    /// Returns once the signal, which must not be silence, arrives at the capture device.
    explicit Playback(std::vector<StereoFrame> signal);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

private:
    void stop();

    std::vector<StereoFrame> frames;
    WAVEHDR header{};
    HWAVEOUT hDevice = nullptr;
};
