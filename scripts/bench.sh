# ./trel bench

ROW_FORMAT='%-52s %8s %8s  %s\n'

# print_row WHAT RATIO TARGET: the ratio meets its target when it is no larger.
print_row() {
    local verdict
    verdict=$(awk "BEGIN { print ($2 <= $3 ? \"met\" : \"missed\") }")
    printf "$ROW_FORMAT" "$1" "$2" "$3" "$verdict"
}

# The median processor time of the transform over that of the plain loop, from interleaved runs.
fft_ratio() {
    "$BUILD/bench/bench/fft_bench" --benchmark_repetitions=15 --benchmark_min_time=0.05 \
        --benchmark_enable_random_interleaving --benchmark_format=csv 2>/dev/null |
        awk -F, '/plainLoop_median/ { plain = $4 } /fastestKernel_median/ { fastest = $4 }
                 END { printf "%.2f", fastest / plain }'
}

run_bench() {
    need libbenchmark-dev
    build bench fft_bench
    local ratio
    ratio=$(fft_ratio) || fail "the FFT benchmark did not run"
    printf "$ROW_FORMAT" what ratio target result
    print_row "forward transform of order 12 / plain loop" "$ratio" 0.50
}
