# ./trel test [filter]
source scripts/desktop.sh

PRODUCT_FOLDERS=(framework core engine graph shell mminput setup)

# sources PATTERN FOLDER...
sources() { { find "${@:2}" -regextype egrep -regex ".*\.($1)" 2>/dev/null || true; } | sort; }

check_format() {
    need clang-format
    say "checking the formatting"
    sources 'cpp|h' "${PRODUCT_FOLDERS[@]}" tests bench | xargs clang-format --dry-run --Werror
}

run_tests() {
    local filter=${1:-} presets=(native win64)
    if [[ -z $filter ]]; then
        check_format || fail "run clang-format -i on these files"
        build win32
    fi
    build "${presets[@]}"

    need ghostscript
    start_display
    start_sound
    start_wine test
    printf 'subdirs(%s)\n' "${presets[@]}" >"$BUILD/CTestTestfile.cmake"
    ctest --test-dir "$BUILD" --parallel "$(nproc)" --output-on-failure --no-tests=error \
        --tests-regex "${filter:-.}"
}
