# ./trel run [--demo]
source scripts/desktop.sh
source scripts/dist.sh

# lay_out FOLDER: puts the built program there. Options and sessions that are there already stay.
lay_out() {
    mkdir -p "$1"
    cp --remove-destination "$BUILD"/win64/bin/{TREL32.exe,mminput.dll} "$1"
    [[ -f $1/TREL32.INI ]] || starter_options >"$1/TREL32.INI"
}

has_display() {
    need x11-utils
    [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1
}

# A source of the user's sound server that is more than a monitor, or else an ALSA capture device.
has_sound_input() {
    need pulseaudio-utils
    pactl list short sources 2>/dev/null | grep -v '\.monitor\b' >/dev/null ||
        compgen -G '/dev/snd/pcmC*c' >/dev/null
}

play_demo_signal() {
    need sox
    say "playing noise on A, and the same noise through a resonant 4 kHz low-pass on B"
    start_sound
    local noise=$BUILD/demo-noise.wav filtered=$BUILD/demo-filtered.wav
    sox -n -r 44100 -b 16 "$noise" synth 30 whitenoise vol 0.5
    sox "$noise" "$filtered" lowpass 4000 1.5q
    sox -M "$noise" "$filtered" -t raw - repeat - 2>/dev/null |
        paplay --raw --format=s16le --rate=44100 --channels=2 --latency-msec=50 &
    at_exit "kill $!"
}

measure_unseen() {
    local folder=$BUILD/demo
    say "there is no display: measuring on a virtual one"
    need imagemagick
    build win64 demo
    rm -rf "$folder"
    lay_out "$folder"
    play_demo_signal
    start_display
    start_wine run
    local seen_by_wine=Z:${folder//\//\\}
    "$WINE" "$BUILD/win64/tests/e2e/demo.exe" "$seen_by_wine"\\{TREL32.exe,demo.trx,demo.bmp}
    convert "$folder/demo.bmp" -alpha off "$folder/demo.png"
    rm "$folder/demo.bmp"
    echo "screenshot:   $folder/demo.png"
    echo "session file: $folder/demo.trx"
}

run_trel() {
    [[ $* == '' || $* == --demo ]] || usage
    build win64 product
    lay_out "$BUILD/run"
    if ! has_display; then
        measure_unseen
        return
    fi

    if [[ $* == --demo ]]; then
        play_demo_signal
    elif ! has_sound_input; then
        say "this machine has no sound input"
        play_demo_signal
    fi
    start_wine run
    say "starting Trel; its options and sessions are kept in $BUILD/run"
    (cd "$BUILD/run" && "$WINE" TREL32.exe)
}
