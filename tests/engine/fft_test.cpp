#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "tests/engine/plain_fft.h"
#include "tests/support/headless_pump.h"

namespace {

std::vector<FixedComplex> elements(const FftVector& vector) {
    return {&vector[0], &vector[0] + vector.length()};
}

TEST(FixedPoint, ProductsRoundTiesUpwardAndWrap) {
    constexpr Q31 HALF = 1 << 30;
    const Q31 cases[][3] = {{INT_MAX, INT_MAX, INT_MAX - 1},
                            {3, HALF, 2},
                            {-3, HALF, -1},
                            {-1, HALF, 0},
                            {-1, 1, 0},
                            {INT_MIN, INT_MIN, INT_MIN},
                            {INT_MAX, INT_MIN, -INT_MAX}};
    for (const auto& [a, b, product] : cases)
        EXPECT_EQ(q31Multiply(a, b), product) << a << " " << b;

    FixedComplex value{HALF, HALF};
    EXPECT_EQ((value *= {0, INT_MAX}), (FixedComplex{-HALF, HALF}));
    EXPECT_EQ((FixedComplex{-1, 3}.shiftRight(33)), (FixedComplex{-1, 1}));
}

TEST(Fft, VectorsOfOneOrderShareTheirTwiddles) {
    const TwiddleTable first(10);
    EXPECT_EQ(TwiddleTable(10).table(), first.table());
    EXPECT_EQ(first.table()[0], (FixedComplex{INT_MAX, 0}));
    EXPECT_EQ(first.table()[256], (FixedComplex{-93, -2147483646}));
}

/// The counter and a digest of the elements at every yield. The messages take counted steps too.
std::vector<std::pair<uint32_t, uint64_t>> history(int order, const auto& transform) {
    std::mt19937 random(order);
    FftVector vector(order);
    for (int i = 0; i < vector.length(); ++i) {
        vector[i] = {static_cast<Q31>(random()), static_cast<Q31>(random())};
    }
    std::vector<std::pair<uint32_t, uint64_t>> yields;
    headlessMessages = [&] {
        uint64_t digest = 0;
        for (const auto [re, im] : elements(vector)) digest = (digest * 31 + re) * 31 + im;
        yields.emplace_back(Task::nYieldCounter, digest);
        Task::nYieldCounter += random() % 2 * random() % 128;
    };
    Task::nYieldCounter = UINT32_MAX - 2 * order;
    transform(vector);
    headlessMessages = nullptr;
    return yields;
}

TEST(Fft, EveryKernelMatchesThePlainLoopAtEveryYield) {
    for (const int order : {1, 2, 3, 6, 9, 12}) {
        const auto forward = history(order, plainTransform<FftDirection::Forward>);
        const auto inverse = history(order, plainTransform<FftDirection::Inverse>);
        for (const ButterflyKernel kernel : {portableButterflies, fastestButterflies()}) {
            EXPECT_EQ(history(order, [&](FftVector& x) { x.forward(kernel); }), forward) << order;
            EXPECT_EQ(history(order, [&](FftVector& x) { x.inverse(kernel); }), inverse) << order;
        }
    }
}

TEST(Fft, ElementsMoveAndCopyToTheRightPlaces) {
    FftVector counting(3);
    for (int i = 0; i < counting.length(); ++i) counting[i].nRe = i + 1;
    const auto after = [&](int order, const auto& change) {
        FftVector vector(order);
        counting.copyTo(vector);
        change(vector);
        std::string digits;
        for (const FixedComplex value : elements(vector)) digits += std::to_string(value.nRe);
        return digits;
    };
    EXPECT_EQ(after(3, [](FftVector& x) { x.rotate(-10); }), "34567812");
    EXPECT_EQ(after(3, [](FftVector& x) { x.shift(3); }), "00012345");
    EXPECT_EQ(after(3, [](FftVector& x) { x.shift(-3); }), "45678000");
    EXPECT_EQ(after(3, [](FftVector& x) { x.shift(9); }), "00000000");
    EXPECT_EQ(after(2, [&](FftVector& x) { x = x + counting; }), "2468");
    EXPECT_EQ(after(2, [&](FftVector& x) { counting.copyCentredTo(x); }), "1278");
}

}  // namespace
