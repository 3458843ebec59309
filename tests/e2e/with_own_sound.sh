#!/usr/bin/env bash
# Runs a Windows program with a sound server of its own, whose process id is in TREL_SOUND_SERVER.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
source scripts/desktop.sh
start_sound
TREL_SOUND_SERVER=$sound_server "$WINE" "$@"
