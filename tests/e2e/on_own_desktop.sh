#!/usr/bin/env bash
# Runs a Windows program with a display, a sound server and a Wine prefix of its own, beside the
# other tests. TREL_SOUND_SERVER is that server's process id.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
source scripts/desktop.sh
start_display
start_sound
start_wine aside
# Before CTest's own limit, which would leave no time to clean up.
TREL_SOUND_SERVER=$sound_server timeout 840 "$WINE" "$@"
