# ./trel dist: the distribution disks.

# space_needed FILE...: the KB that the files take up on a drive with 4 KB clusters.
space_needed() {
    stat -c %s "$@" | awk '{ total += 4 * int(($1 + 4095) / 4096) } END { print total }'
}

with_crlf() { sed 's/$/\r/' "$@"; }

starter_options() { with_crlf setup/disk/TREL32.INI; }

# make_disk PRESET: lays out build/dist/PRESET from what that preset has built.
make_disk() {
    need mscompress
    local bin=$BUILD/$1/bin disk=$BUILD/dist/$1 space
    rm -rf "$disk"
    mkdir -p "$disk"
    cp -p "$bin"/{setup.exe,GAUGE.DLL,TREL32.exe,mminput.dll} "$disk"
    starter_options >"$disk/TREL32.INI"

    space=$(space_needed "$disk"/{TREL32.exe,mminput.dll,TREL32.INI})
    ((space <= 65535)) || fail "$space KB is more than SETUP.INF can ask for"
    sed "s/@SPACE_NEEDED@/$space/" setup/disk/SETUP.INF | with_crlf >"$disk/SETUP.INF"

    mscompress "$disk/TREL32.exe"
    mv "$disk/TREL32.exe_" "$disk/TREL32.exe"
}

# zip_disk PRESET: packs that disk into build/dist/trel-PRESET.zip.
zip_disk() {
    need zip
    local archive=$BUILD/dist/trel-$1.zip
    rm -f "$archive"
    zip --quiet --junk-paths -X "$archive" "$BUILD/dist/$1"/*
}

make_dist() {
    local preset
    for preset in win32 win64; do
        build $preset product
        make_disk $preset
        zip_disk $preset
        say "made build/dist/$preset and build/dist/trel-$preset.zip"
    done
}
