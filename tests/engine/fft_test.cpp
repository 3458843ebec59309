/*
 * Holds the fixed-point transform to exact results, down to the last bit and to the points where
 * it yields. Fast kernels are compared with a plain loop, and the plain rules with small cases
 * worked out by hand and with a floating-point transform. Two globals link the tests to the code:
 * headlessMessages is called at each yield, and Task::nYieldCounter decides when a yield is due. A
 * test that counts yields must therefore set the counter first, and one that sets the hook must
 * clear it before its own variables go.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <complex>
#include <numbers>
#include <random>

#include "tests/engine/plain_fft.h"
#include "tests/support/headless_pump.h"

namespace {

// Copies the elements out, so that whole vectors can be compared and printed by value.
std::vector<FixedComplex> elements(const FftVector& vector) {
    return {&vector[0], &vector[0] + vector.length()};
}

TEST(FixedPoint, ProductsRoundTiesUpwardAndWrap) {
    constexpr Q31 HALF = 1 << 30;
    // The product is a times b over 2 to the 31st, rounded to the nearest unit with halves going
    // up. So 3 times a half is 1.5 and gives 2, while -1.5 gives -1. INT_MIN squared would be 2 to
    // the 31st, which does not fit and wraps to INT_MIN.
    const Q31 cases[][3] = {{INT_MAX, INT_MAX, INT_MAX - 1},
                            {3, HALF, 2},
                            {-3, HALF, -1},
                            {1, HALF, 1},
                            {-1, HALF, 0},
                            {1, 1, 0},
                            {-1, 1, 0},
                            {INT_MIN, INT_MIN, INT_MIN},
                            {INT_MAX, INT_MIN, -INT_MAX}};
    for (const auto& [a, b, product] : cases)
        EXPECT_EQ(q31Multiply(a, b), product) << a << " " << b;

    FixedComplex value{HALF, HALF};
    // Multiplies by almost i, a quarter turn. The product falls half a unit short of HALF, and the
    // rounding upward makes it whole again.
    EXPECT_EQ((value *= {0, INT_MAX}), (FixedComplex{-HALF, HALF}));
    // The shift count is taken modulo 32, so 33 acts as 1. The sign is kept: -1 stays -1 and 3
    // becomes 1.
    EXPECT_EQ((FixedComplex{-1, 3}.shiftRight(33)), (FixedComplex{-1, 1}));
}

TEST(Fft, VectorsOfOneOrderShareTheirTwiddles) {
    const TwiddleTable first(10);
    // Compares addresses, not contents: while the first table is held, others of that order must
    // use the same memory.
    EXPECT_EQ(TwiddleTable(10).table(), first.table());
    EXPECT_EQ(FftVector(10).twiddles().table(), first.table());
    // A full 1 does not fit the format, so the largest value stands in for it. Entry 256 is a
    // quarter turn and would ideally have a real part of 0. The -93 pins the small error of the
    // twiddles, which the results depend on.
    EXPECT_EQ(first.table()[0], (FixedComplex{INT_MAX, 0}));
    EXPECT_EQ(first.table()[256], (FixedComplex{-93, -2147483646}));
}

/// The counter and a digest of the elements at every yield. The messages take counted steps too.
std::vector<std::pair<uint32_t, uint64_t>> history(int order, const auto& transform) {
    // Seeded with the order alone, so every kernel gets the same input and the same steps from the
    // messages.
    std::mt19937 random(order);
    FftVector vector(order);
    for (int i = 0; i < vector.length(); ++i) {
        vector[i] = {static_cast<Q31>(random()), static_cast<Q31>(random())};
    }
    std::vector<std::pair<uint32_t, uint64_t>> yields;
    headlessMessages = [&] {
        uint64_t digest = 0;
        // Each step multiplies what came before, so the digest also changes when two elements
        // trade places.
        for (const auto [re, im] : elements(vector)) digest = (digest * 31 + re) * 31 + im;
        yields.emplace_back(Task::nYieldCounter, digest);
        // About half of the messages add nothing and the rest up to 127 steps, so the later yields
        // move.
        Task::nYieldCounter += random() % 2 * random() % 128;
    };
    // Starts just below the top, so that the counter wraps round to zero on the way.
    Task::nYieldCounter = UINT32_MAX - 2 * order;
    transform(vector);
    // The hook refers to local variables and must not outlive them.
    headlessMessages = nullptr;
    return yields;
}

// Messages may look at the data during a yield, so the kernels must agree on the unfinished
// contents and on the counter as well as on the result.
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

TEST(Fft, SmallTransformsComeOutExactly) {
    using Elements = std::vector<FixedComplex>;
    const auto impulse = [](Q31 height) {
        Elements elements(16);
        elements[0] = {height, 0};
        return elements;
    };
    // The forward transform divides by the length and the inverse does not. Values are halved
    // before they are added: in the last row 5 and 3 become 2 and 1, which gives 3 and 1, where
    // halving the sum would give 4.
    const struct {
        FftDirection direction;
        Elements input, output;
    } cases[] = {
        {FftDirection::Forward, Elements(16, {1000, 0}), Elements{{1000, 0}}},
        // The first halving drops the odd unit.
        {FftDirection::Forward, Elements(16, {1001, 0}), Elements{{1000, 0}}},
        {FftDirection::Forward, impulse(1 << 20), Elements(16, {1 << 16, 0})},
        {FftDirection::Inverse, impulse(1 << 20), Elements(16, {1 << 20, 0})},
        {FftDirection::Forward, {{5, 7}, {3, -2}}, {{3, 2}, {1, 4}}},
    };
    for (const ButterflyKernel kernel : {portableButterflies, fastestButterflies()}) {
        for (const auto& row : cases) {
            // The lengths are powers of two, so the trailing zero bits give the order: 16 elements
            // make order 4.
            FftVector vector(std::countr_zero(row.input.size()));
            std::ranges::copy(row.input, &vector[0]);
            row.direction == FftDirection::Forward ? vector.forward(kernel)
                                                   : vector.inverse(kernel);
            Elements expected = row.output;
            // Fills the expected output up with zeros, so a row need only name the elements that
            // differ from zero.
            expected.resize(row.input.size());
            EXPECT_EQ(elements(vector), expected) << &row - cases;
        }
    }
}

/// Against the transform by its definition, and back.
TEST(Fft, ForwardIsTheTransformOverNAndInverseUndoesIt) {
    std::mt19937 random(5);
    // With both parts at most 2 to the 30th, the magnitude stays below 1.42 times that. An element
    // can therefore be turned by any angle without overflow.
    std::uniform_int_distribution<Q31> half(-(1 << 30), 1 << 30);
    for (const int order : {5, 10}) {
        FftVector vector(order);
        const int length = vector.length();
        std::vector<std::complex<double>> input(length);
        for (int i = 0; i < length; ++i) {
            vector[i] = {half(random), half(random)};
            input[i] = {double(vector[i].nRe), double(vector[i].nIm)};
        }
        vector.forward();
        double worst = 0;
        for (int k = 0; k < length; ++k) {
            std::complex<double> sum;
            for (int n = 0; n < length; ++n) {
                // The remainder keeps the angle within one turn, which spares the sine and cosine
                // large arguments.
                sum +=
                    input[n] * std::polar(1.0, -2 * std::numbers::pi * (k * n % length) / length);
            }
            worst = std::max(worst, abs(sum / double(length) -
                                        std::complex<double>(vector[k].nRe, vector[k].nIm)));
        }
        // The short pi and the single-precision step of the twiddles show here.
        EXPECT_LT(worst, 100) << order;

        vector.inverse();
        worst = 0;
        for (int i = 0; i < length; ++i) {
            worst =
                std::max(worst, abs(input[i] - std::complex<double>(vector[i].nRe, vector[i].nIm)));
        }
        // The forward transform's halvings lose up to a unit each, which come back N times.
        EXPECT_LT(worst, length) << order;
    }
}

TEST(Fft, OrderTenYields57Times) {
    int yields = 0;
    headlessMessages = [&] { ++yields; };
    // The yields fall where the counter says, so their number is only fixed when it starts from a
    // known value.
    Task::nYieldCounter = 0;
    FftVector(10).forward();
    headlessMessages = nullptr;
    EXPECT_EQ(yields, 57);
    // Ten stages of 512 butterflies and two steps for each of the 1024 elements come to 7168.
    EXPECT_EQ(Task::nYieldCounter, 10u * 512 + 2 * 1024);
}

TEST(Fft, ElementsMoveAndCopyToTheRightPlaces) {
    FftVector counting(3);
    // The real parts are 1 to 8, so the result can be read as one digit for each element.
    for (int i = 0; i < counting.length(); ++i) counting[i].nRe = i + 1;
    const auto after = [&](int order, const auto& change) {
        FftVector vector(order);
        counting.copyTo(vector);
        change(vector);
        std::string digits;
        for (const FixedComplex value : elements(vector)) digits += std::to_string(value.nRe);
        return digits;
    };
    // Positive distances move towards higher indexes. A turn by -10 over 8 elements equals one by
    // -2. A shift fills up with zeros, and by 9, more than the length, it leaves nothing.
    EXPECT_EQ(after(3, [](FftVector& x) { x.rotate(-10); }), "34567812");
    EXPECT_EQ(after(3, [](FftVector& x) { x.shift(3); }), "00012345");
    EXPECT_EQ(after(3, [](FftVector& x) { x.shift(-3); }), "45678000");
    EXPECT_EQ(after(3, [](FftVector& x) { x.shift(9); }), "00000000");
    EXPECT_EQ(after(2, [&](FftVector& x) { x = x + counting; }), "2468");
    // Index 0 counts as the centre and the end wraps round to it, so the first two and the last
    // two elements are kept and 3 to 6 drop out.
    EXPECT_EQ(after(2, [&](FftVector& x) { counting.copyCentredTo(x); }), "1278");
}

}  // namespace
