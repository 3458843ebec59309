#include "mminput/delay.h"

#include <gtest/gtest.h>

TEST(Delay, WaitsLongerThanAskedAlsoAcrossTheWrapOfTheTickCount) {
    for (const uint32_t start : {0u, 0xFFFFFF00u}) {
        uint32_t now = start;
        waitLongerThan(500, [&] { return now++; });
        // The last tick read was the first that lay more than 500 ms after the first.
        EXPECT_EQ(now - 1, start + 501) << start;
    }
}
