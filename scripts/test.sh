# ./trel test [filter]
source scripts/desktop.sh
source scripts/dist.sh

PRODUCT_FOLDERS=(framework core engine graph shell mminput setup)
PRESETS=(native fuzz win32 win64)

check_format() {
    need clang-format
    say "checking the formatting"
    find "${PRODUCT_FOLDERS[@]}" tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror || fail "run clang-format -i on these files"
}

# On the 64-bit build's sources. Clang has to be told where MinGW's C++ headers are.
check_lint() {
    need clang-tidy
    say "running clang-tidy"
    local headers
    headers=$(x86_64-w64-mingw32-g++-posix -print-file-name=include/c++)
    find "${PRODUCT_FOLDERS[@]}" -name '*.cpp' -print0 |
        xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$BUILD/win64" --quiet --extra-arg=-w \
            --extra-arg=-isystem"$headers"{,/x86_64-w64-mingw32} >"$BUILD/clang-tidy.log" 2>&1 ||
        fail "clang-tidy objects:" "$(grep -v 'warnings\? generated' "$BUILD/clang-tidy.log")"
}

run_tests() {
    local filter=${1:-} preset
    need clang libclang-rt-dev ghostscript wine32:i386 qemu-user
    [[ -n $filter ]] || check_format
    for preset in "${PRESETS[@]}"; do build "$preset"; done
    [[ -n $filter ]] || check_lint
    make_disk win32
    make_disk win64

    start_display
    start_sound
    start_wine test
    add_32_bits
    printf 'subdirs(%s)\n' "${PRESETS[@]}" >"$BUILD/CTestTestfile.cmake"
    ctest --test-dir "$BUILD" --parallel "$(nproc)" --output-on-failure --no-tests=error \
        --tests-regex "${filter:-.}"
}
