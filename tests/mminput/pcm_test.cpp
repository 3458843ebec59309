/*
 * Feeds splitPcm short byte sequences and compares the two int arrays it fills, one for each
 * channel, where mono samples appear in both.
 */
#include "mminput/pcm.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

TEST(Pcm, EveryFormatBecomesSignedSamplesAtTheTop) {
    // 8-bit samples are unsigned around 0x80, so 0xFF becomes 127 and 0 becomes -128, which is
    // INT_MIN at the top. 16-bit samples are signed with the low byte first: 0xDC, 0xFE is -292.
    constexpr int CODE8 = 1 << 24, CODE16 = 1 << 16, UNTOUCHED = 7;
    const struct {
        const char* name;
        int blockAlign, channels;
        std::vector<uint8_t> pcm;
        std::vector<int> a, b;
    } cases[] = {
        {"8-bit mono", 1, 1, {0x80, 0xFF, 0}, {0, 127 * CODE8, INT_MIN}, {0, 127 * CODE8, INT_MIN}},
        {"8-bit stereo", 2, 2, {0, 0xFF, 0x7F, 0x81}, {INT_MIN, -CODE8}, {127 * CODE8, CODE8}},
        {"16-bit mono",
         2,
         1,
         {0xFF, 0x7F, 0, 0x80},
         {32767 * CODE16, INT_MIN},
         {32767 * CODE16, INT_MIN}},
        {"16-bit stereo",
         4,
         2,
         {0x34, 0x12, 0xDC, 0xFE, 0xFF, 0xFF, 1, 0},
         {4660 * CODE16, -CODE16},
         {-292 * CODE16, CODE16}},
        {"24-bit mono", 3, 1, {1, 2, 3}, {UNTOUCHED}, {UNTOUCHED}},
        {"no format yet", 0, 0, {}, {UNTOUCHED}, {UNTOUCHED}},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so a format that is not supported shows by leaving the 7s in place.
        std::vector<int> a(c.a.size(), UNTOUCHED), b = a;
        splitPcm(c.pcm, c.blockAlign, c.channels, a.data(), b.data());
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}
