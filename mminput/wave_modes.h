#pragma once

#include <array>
#include <cstdint>

/// One of the formats in which a sound card can capture.
struct WaveMode {
    const char* WaveInModeString;
    uint32_t WaveInModeMask;  ///< Its bit in WAVEINCAPS::dwFormats.
    uint16_t WaveInChannels;
    uint32_t WaveInSamplesPerSec;
    uint16_t WaveInBlockAlign;  ///< The bytes of one sample of every channel.
};

constexpr int WAVE_IN_MODES = 12;

/// The options file names a mode by its index here.
inline constexpr std::array<WaveMode, WAVE_IN_MODES> WAVE_MODES = {{
    {"11.025 kHz, Mono, 8 bit", 0x001, 1, 11025, 1},
    {"11.025 kHz, Stereo, 8 bit", 0x002, 2, 11025, 2},
    {"11.025 kHz, Mono, 16 bit", 0x004, 1, 11025, 2},
    {"11.025 kHz, Stereo, 16 bit", 0x008, 2, 11025, 4},
    {"22.05 kHz, Mono, 8 bit", 0x010, 1, 22050, 1},
    {"22.05 kHz, Stereo, 8 bit", 0x020, 2, 22050, 2},
    {"22.05 kHz, Mono, 16 bit", 0x040, 1, 22050, 2},
    {"22.05 kHz, Stereo, 16 bit", 0x080, 2, 22050, 4},
    {"44.1 kHz, Mono, 8 bit", 0x100, 1, 44100, 1},
    {"44.1 kHz, Stereo, 8 bit", 0x200, 2, 44100, 2},
    {"44.1 kHz, Mono, 16 bit", 0x400, 1, 44100, 2},
    {"44.1 kHz, Stereo, 16 bit", 0x800, 2, 44100, 4},
}};
