#!/usr/bin/env bash
# exports.sh PRESET: checks what that build's mminput.dll exports, and that it shares no data.
set -euo pipefail
folder=build/$1

# A run of selected tests does not build the 32-bit programs.
if [[ $1 == win32 ]]; then
    [[ -f $folder/build.ninja ]] || cmake --preset "$1"
    cmake --build "$folder" --target mminput
fi

expected() {
    printf '%s\n' '3 AboutDlgProc' '4 ConfigureDlgProc'
    local name ordinal=10
    for name in About Configure CreateBuffers Open Close Start Abort Done Idle ChA ChB \
        Oversampling SamplingFrequency VrefChA VrefChB ResolutionADC WriteINI ReadINI \
        AllocControlBlock FreeControlBlock; do
        echo "$((ordinal++)) Drv$name"
    done
}

actual() {
    x86_64-w64-mingw32-objdump -p "$folder/bin/mminput.dll" | tr -d '[]' | awk '
        /^Ordinal Base/ { base = $3 }
        NF == 0 { names = 0 }
        names { print $1 + base, $2 }
        /^Ordinal\/Name Pointer Table/ { names = 1 }' | sort -n
}

diff <(expected) <(actual)

# A shared section would hand a second process the module handle of the first.
if x86_64-w64-mingw32-objdump -h "$folder/bin/mminput.dll" | grep -B1 SHARED; then exit 1; fi
