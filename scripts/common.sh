# What every verb shares: packages, builds and cleaning up. Sourced from the project's root.

BUILD=$PWD/build
mkdir -p "$BUILD"

say() { printf 'trel: %s\n' "$*" >&2; }

fail() {
    say "$@"
    exit 1
}

# at_exit COMMAND: runs the command when the script ends, however it ends; last registered first.
cleanups=()
at_exit() { cleanups=("$1" "${cleanups[@]}"); }
clean_up() { for cleanup in "${cleanups[@]}"; do eval "$cleanup" 2>/dev/null || true; done; }
trap clean_up EXIT

# wait_for WHAT COMMAND...: repeats the command until it succeeds, for a minute at most.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.05
    done
}

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    local package missing=()
    for package; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    {
        as_root apt-get update &&
            as_root env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y --no-install-recommends "${missing[@]}"
    } >"$BUILD/apt.log" 2>&1 || fail "could not install them:" "$(tail "$BUILD/apt.log")"
}

# build PRESET [TARGET]: configures one of the CMake presets and builds all of it, or one target.
build() {
    need cmake ninja-build g++ googletest g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
    say "building $*"
    [[ -f $BUILD/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "$BUILD/$1" --target "${2:-all}"
}
