# A private Windows desktop: virtual display, sound server and Wine prefix, each of which ends with
# the script. The user's own prefix and sound setup are never touched.

WINE=$PWD/scripts/wine

start_display() {
    need xvfb xauth
    local number=$BUILD/display.$$
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    at_exit "kill $!"
    wait_for "the virtual display" test -s "$number"
    export DISPLAY=:$(<"$number")
    rm "$number"
    virtual_display=true
}

# Whatever is played into the sink "bench" comes back from the default capture device.
start_sound() {
    need pulseaudio pulseaudio-utils
    local home=$BUILD/sound/$$
    mkdir -p "$home"
    at_exit "rm -rf '$home'"
    # A socket's path is short, and a clone's may be long: reach the folder through a link.
    local link
    link=$(mktemp -u)
    ln -s "$home" "$link"
    at_exit "rm '$link'"
    cat >"$home/server.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1 socket=$link/socket
load-module module-null-sink sink_name=bench format=s16le rate=44100 channels=2
set-default-source bench.monitor
EOF
    HOME=$link XDG_RUNTIME_DIR=$link DBUS_SESSION_BUS_ADDRESS=disabled: \
        pulseaudio -n -F "$home/server.pa" --exit-idle-time=-1 >"$home/log" 2>&1 &
    sound_server=$!
    at_exit "kill $sound_server; wait $sound_server"
    export PULSE_SERVER=unix:$link/socket PULSE_COOKIE=$home/cookie
    wait_for "the sound server" pactl info
}

# start_wine NAME: starts the prefix of that name, making it on first use.
start_wine() {
    need wine64 fonts-wine fonts-liberation
    export WINEPREFIX=$BUILD/wine/$1
    local server=/usr/lib/wine/wineserver64 keeper=$BUILD/wine/$1/keeper
    mkdir -p "$WINEPREFIX"
    $server -p || fail "the Wine prefix $WINEPREFIX is in use"
    at_exit "WINEPREFIX='$WINEPREFIX' $server -k; WINEPREFIX='$WINEPREFIX' $server -w"
    [[ -p $keeper ]] || say "making the Wine prefix $1"
    "$WINE" wineboot >"$WINEPREFIX/boot.log" 2>&1
    [[ -p $keeper ]] || mkfifo "$keeper"
    # Started by its full path, Debian's Wine does not find its own fonts.
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"

    # With no window manager, Wine has to draw and move its windows itself.
    local managed=Y setting
    ${virtual_display:-false} && managed=N
    for setting in Managed Decorated; do
        "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v $setting /d $managed /f >/dev/null 2>&1
    done

    # One idle program keeps Wine's desktop process alive between the others.
    "$WINE" cmd <>"$keeper" >/dev/null 2>&1 &
    # Loading the spooler starts that process, and lists the machine's printers in WIN.INI.
    "$WINE" rundll32 winspool.drv,SpoolerInit >/dev/null 2>&1
}

# Lets scripts/wine32 run 32-bit programs in the started prefix.
add_32_bits() {
    local system=$WINEPREFIX/drive_c/windows/syswow64 helper=$BUILD/tls_entries.so
    # Under the emulator, wine32 preloads this helper into Wine.
    if [[ ! $helper -nt scripts/tls_entries.c ]]; then
        gcc -m32 -O2 -fPIC -shared -nostdlib -o "$helper" scripts/tls_entries.c ||
            fail "could not build $helper"
    fi
    # Where the kernel runs 32-bit code, Wine has filled this folder itself.
    [[ ! -e $system/kernel32.dll ]] || return 0
    mkdir -p "$system"
    ln -s /usr/lib/i386-linux-gnu/wine/i386-windows/* "$system"
}
