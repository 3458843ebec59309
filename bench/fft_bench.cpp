// The largest forward transform against the plain loop that the tests compare it with.
#include <benchmark/benchmark.h>

#include <random>

#include "tests/engine/plain_fft.h"

namespace {

/// Noise at half of full scale, put back before every transform.
void timeTransform(benchmark::State& state, const auto& transform) {
    std::mt19937 random;
    FftVector noise(MAX_FFT_ORDER);
    for (int i = 0; i < noise.length(); ++i) {
        noise[i] = {static_cast<Q31>(random()) / 2, static_cast<Q31>(random()) / 2};
    }
    FftVector work(MAX_FFT_ORDER);
    for ([[maybe_unused]] const auto turn : state) {
        work.copyFrom(noise);
        transform(work);
        benchmark::DoNotOptimize(work[1]);
    }
}

void plainLoop(benchmark::State& state) {
    timeTransform(state, plainTransform<FftDirection::Forward>);
}

void portableKernel(benchmark::State& state) {
    timeTransform(state, [](FftVector& vector) { vector.forward(portableButterflies); });
}

void fastestKernel(benchmark::State& state) {
    timeTransform(state, [](FftVector& vector) { vector.forward(); });
}

BENCHMARK(plainLoop);
BENCHMARK(portableKernel);
BENCHMARK(fastestKernel);

}  // namespace
