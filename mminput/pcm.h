#pragma once

#include <cstdint>
#include <span>

/// Splits interleaved 8-bit or 16-bit PCM frames of blockAlign bytes into two channels of signed
/// samples, with the converter's bits at the top. Mono goes to both. Each channel has room for
/// every frame. Frames of any other size than 1, 2 or 4 bytes leave the channels as they are.
void splitPcm(std::span<const uint8_t> pcm, int blockAlign, int channels, int* chA, int* chB);
