#!/usr/bin/env bash
# Remakes the icons, cursors and bitmaps from their SVG and XPM sources. The results are committed,
# so that the build needs no drawing tools.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
need librsvg2-bin imagemagick icoutils fonts-liberation

scratch=$(mktemp -d)
at_exit "rm -r '$scratch'"

# icon NAME: NAME.ico from NAME.svg, in three sizes.
icon() {
    local size
    for size in 16 32 48; do rsvg-convert -w $size "$1.svg" -o "$scratch/$size.png"; done
    icotool -c -o "$1.ico" "$scratch"/{16,32,48}.png
}

# cursor NAME: the black and white NAME.cur from NAME.xpm, whose arrow has its tip at 3,3.
cursor() {
    convert "$1.xpm" "PNG32:$scratch/cursor.png"
    icotool -c --cursor -b 1 -X 3 -Y 3 -o "$1.cur" "$scratch/cursor.png"
}

# bitmap FILE CONVERT_ARGUMENT...: a 24-bit bitmap, as a resource script takes it.
bitmap() { convert "${@:2}" -alpha off -type TrueColor "BMP3:$1"; }

# tool_strip FILE CONVERT_ARGUMENT...: 20 cells of 18 pixels on the key colour. A picture's name
# begins with the number of its cell; it goes where a raised button has its middle.
tool_strip() {
    local picture pictures=()
    for picture in buttons/*.xpm; do
        local cell=$((10#${picture:8:2}))
        pictures+=('(' "$picture" "${@:2}" ')' -geometry +$((18 * cell + 2))+2 -composite)
    done
    bitmap "$1" -size 360x18 'xc:rgb(192,192,192)' "${pictures[@]}"
}

shell_pictures() (
    cd shell/resources/pictures
    icon app
    convert app_about.xpm "PNG24:$scratch/about.png"
    icotool -c -b 4 -o app_about.ico "$scratch/about.png"
    convert splodge.xpm "PNG32:$scratch/splodge.png"
    icotool -c -b 4 -o splodge.ico "$scratch/splodge.png"

    tool_strip tools_enabled.bmp
    # Pale and a little blue, so that no pixel falls on the key colour.
    tool_strip tools_disabled.bmp -modulate 100,0 -channel RGB +level-colors '#8c9098,#f2f4fa' \
        +channel

    rsvg-convert splash.svg -o "$scratch/splash.png"
    bitmap splash.bmp "$scratch/splash.png"
    # Round corners, cut without smoothing: magenta is see-through.
    rsvg-convert -w 240 title.svg -o "$scratch/title.png"
    bitmap about_logo.bmp -size 240x120 xc:magenta +antialias \
        -tile "$scratch/title.png" -draw 'roundrectangle 0,0 239,119 4,4'
)

shell_pictures
for name in zoom_in zoom_out pan data; do cursor graph/resources/$name; done
icon graph/resources/graph
icon setup/resources/setup
