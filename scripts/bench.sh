# ./trel bench
source scripts/desktop.sh

ROW_FORMAT='%-62s %8s %8s  %s\n'

# print_row WHAT FIGURE TARGET: the figure meets its target when it is no larger.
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
    build win64 windows_bench
    start_display
    start_wine test

    say "measuring; the figures are best on a quiet machine"
    local fft lines name value
    local -A figure
    fft=$(fft_ratio) || fail "the FFT benchmark did not run"
    lines=$("$WINE" "$BUILD/win64/bench/turn_bench.exe" && "$WINE" "$BUILD/win64/bench/program_bench.exe") ||
        fail "the Windows benchmarks did not run"
    while read -r name value; do figure[$name]=${value%$'\r'}; done <<<"$lines"

    printf "$ROW_FORMAT" "at order 12, with correlation and density" measured target result
    print_row "forward transform / plain loop" "$fft" 0.50
    print_row "a block's turn without graphs / its bare PeekMessage calls" "${figure[turn]}" 1.25
    print_row "one 640 x 480 graph / its bare drawing and yields" "${figure[graph]}" 2.00
    print_row "time per graph with 16 graphs / with 2" "${figure[many]}" 1.20
    print_row "wait for a sent message with 8 graphs, 99th percentile, ms" "${figure[wait]}" 50
    print_row "memory with 8 graphs, above an empty window's, MB" "${figure[memory]}" 16
}
