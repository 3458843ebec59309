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

run_tests() {
    local filter=${1:-} preset
    need clang libclang-rt-dev ghostscript wine32:i386 qemu-user
    [[ -n $filter ]] || check_format
    for preset in "${PRESETS[@]}"; do build "$preset"; done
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
