/*
 * Computes a range of butterflies of one transform stage in place, either singly in portable
 * integer code or in pairs in SSE4.1 registers. Each takes a and b and leaves a + b in the lower
 * element and (a - b) times the twiddle in the upper one. The paired kernel hands the odd ends of
 * its range, and the whole of a stage of span 1, to the portable one, so both have to round alike
 * to the last bit.
 */
#include "engine/butterflies.h"

#include <smmintrin.h>

namespace {

// A register holds two elements: real, imaginary, real, imaginary.

__m128i loadPair(const FixedComplex* elements) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(elements));
}

// Twiddles of neighbouring butterflies lie nStride apart, so they are fetched singly, the first
// into the low half.
__m128i loadPair(const FixedComplex& first, const FixedComplex& second) {
    return _mm_unpacklo_epi64(_mm_loadu_si64(&first), _mm_loadu_si64(&second));
}

void storePair(FixedComplex* elements, __m128i pair) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(elements), pair);
}

/// The 64-bit products of the real places, with half a Q31 unit added.
[[gnu::target("sse4.1")]] __m128i productsToRound(__m128i a, __m128i b) {
    // The multiplication reads only the signed low 32 bits of each 64-bit half. Adding 2^30 before
    // the later shift by 31 rounds as q31Round does.
    return _mm_add_epi64(_mm_mul_epi32(a, b), _mm_set1_epi64x(1 << 30));
}

// Follows FixedComplex::operator*: every partial product is rounded before the sum. Adding the
// 64-bit products first and rounding once would give other bits than the portable kernel.
[[gnu::target("sse4.1")]] __m128i multiplyPairs(__m128i a, __m128i b) {
    // One bit for each 16-bit word: 0xCC takes words 2, 3, 6 and 7, the upper half of each
    // element, from im. What the shifts leave in the other places is dropped.
    constexpr int IMAGINARY_PLACES = 0xCC;
    const __m128i aIm = _mm_srli_epi64(a, 32);
    const __m128i bIm = _mm_srli_epi64(b, 32);
    // Bits 31 to 62 of a product go down into the real place, or up into the imaginary one.
    const __m128i re = _mm_sub_epi32(_mm_srli_epi64(productsToRound(a, b), 31),
                                     _mm_srli_epi64(productsToRound(aIm, bIm), 31));
    const __m128i im = _mm_add_epi32(_mm_slli_epi64(productsToRound(aIm, b), 1),
                                     _mm_slli_epi64(productsToRound(a, bIm), 1));
    return _mm_blend_epi16(re, im, IMAGINARY_PLACES);
}

/// Two neighbouring butterflies of one group at a time.
template <FftDirection DIRECTION>
[[gnu::target("sse4.1")]] void butterflyPairs(FftStage stage, int first, int last) {
    constexpr int FIRST_ELEMENT = 0x0F;
    constexpr int SHIFT = DIRECTION == FftDirection::Forward ? 1 : 0;
    for (int butterfly = first; butterfly < last; butterfly += 2) {
        const int place = stage.placeInGroup(butterfly);
        const FixedComplex* twiddle = stage.pTwiddles + place * stage.nStride;
        // A pair never straddles two groups, because first is even and nSpan is an even power of
        // two. With span 4 the pairs are (4, 5) and (6, 7), and butterfly 6 has its lower element
        // at 12 - 2 = 10.
        __m128i twiddles = loadPair(twiddle[0], twiddle[stage.nStride]);
        if (DIRECTION == FftDirection::Inverse) {
            twiddles = _mm_sign_epi32(twiddles, _mm_setr_epi32(1, -1, 1, -1));
        }
        FixedComplex* lower = stage.lowerElement(butterfly);
        const __m128i a = _mm_srai_epi32(loadPair(lower), SHIFT);
        const __m128i b = _mm_srai_epi32(loadPair(lower + stage.nSpan), SHIFT);
        const __m128i difference = _mm_sub_epi32(a, b);
        __m128i product = multiplyPairs(difference, twiddles);
        // Only the first of a pair can have place 0. It keeps the bare difference, as in the
        // portable kernel.
        if (place == 0) product = _mm_blend_epi16(product, difference, FIRST_ELEMENT);
        storePair(lower, _mm_add_epi32(a, b));
        storePair(lower + stage.nSpan, product);
    }
}

// Trims the range to even bounds: 3 to 9 becomes 4 to 8, with 3 and 8 done singly. The early
// return also covers an empty range such as 3 to 3, whose bounds would become 4 and 2. At span 1
// lower and upper elements alternate, so two lower ones are not adjacent.
void sse41Butterflies(FftStage stage, int first, int last) {
    const int firstPaired = first + first % 2;
    const int lastPaired = last - last % 2;
    if (stage.nSpan == 1 || firstPaired >= lastPaired) {
        portableButterflies(stage, first, last);
        return;
    }
    portableButterflies(stage, first, firstPaired);
    if (stage.direction == FftDirection::Forward) {
        butterflyPairs<FftDirection::Forward>(stage, firstPaired, lastPaired);
    } else {
        butterflyPairs<FftDirection::Inverse>(stage, firstPaired, lastPaired);
    }
    portableButterflies(stage, lastPaired, last);
}

}  // namespace

void portableButterflies(FftStage stage, int first, int last) {
    for (int butterfly = first; butterfly < last; ++butterfly) {
        FixedComplex* lower = stage.lowerElement(butterfly);
        // Both inputs are copied before either place is overwritten.
        const FixedComplex a = lower[0].shiftRight(stage.inputShift());
        const FixedComplex b = lower[stage.nSpan].shiftRight(stage.inputShift());
        FixedComplex difference = a - b;
        // The first twiddle is a little less than 1, and would only lose bits.
        if (const int place = stage.placeInGroup(butterfly)) {
            const FixedComplex twiddle = stage.pTwiddles[place * stage.nStride];
            difference *= stage.direction == FftDirection::Forward ? twiddle : twiddle.conj();
        }
        lower[0] = a + b;
        lower[stage.nSpan] = difference;
    }
}

ButterflyKernel fastestButterflies() {
    return __builtin_cpu_supports("sse4.1") ? sse41Butterflies : portableButterflies;
}
