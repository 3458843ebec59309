#include "mminput/pcm.h"

namespace {

/// Unsigned, with 128 as zero.
struct Sample8 {
    static constexpr size_t SIZE = 1;
    static int read(const uint8_t* bytes) { return (bytes[0] - 128) << 24; }
};

/// Signed, low byte first.
struct Sample16 {
    static constexpr size_t SIZE = 2;
    static int read(const uint8_t* bytes) { return bytes[1] << 24 | bytes[0] << 16; }
};

template <class Sample>
void split(std::span<const uint8_t> pcm, size_t frameSize, int* chA, int* chB) {
    for (; pcm.size() >= frameSize; pcm = pcm.subspan(frameSize)) {
        // The frame's first and last sample, which in mono are the same.
        *chA++ = Sample::read(&pcm[0]);
        *chB++ = Sample::read(&pcm[frameSize - Sample::SIZE]);
    }
}

}  // namespace

void splitPcm(std::span<const uint8_t> pcm, int blockAlign, int channels, int* chA, int* chB) {
    if (blockAlign == 1 || (blockAlign == 2 && channels != 1)) {
        split<Sample8>(pcm, blockAlign, chA, chB);
    } else if (blockAlign == 2 || blockAlign == 4) {
        split<Sample16>(pcm, blockAlign, chA, chB);
    }
}
