#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# start_up_libraries_test.sh GAME SOUND_MODULE: the game's executable needs
# neither Qt Multimedia nor libpulse, directly (readelf -d) or through any
# library it loads at start (its ldd closure); they come only with the sound
# module, which the same patterns must find in its own closure.
set -uo pipefail
game="$1"
module="$2"
sound_libraries='libQt6Multimedia|libpulse'
status=0
needed="$(readelf -d "$game" | grep '(NEEDED)')" || { echo "readelf cannot read $game"; exit 1; }
closure="$(ldd "$game")" || { echo "ldd cannot read $game"; exit 1; }
if grep -E "$sound_libraries" <<<"$needed"; then
    echo "FAIL: $game names a sound library it needs"
    status=1
fi
if grep -E "$sound_libraries" <<<"$closure"; then
    echo "FAIL: a sound library comes with the libraries $game loads at start"
    status=1
fi
# Read whole before matching: grep -q stops reading at the first match, and
# the writer's broken pipe would fail the pipeline.
module_needed="$(readelf -d "$module")" || { echo "readelf cannot read $module"; exit 1; }
module_closure="$(ldd "$module")" || { echo "ldd cannot read $module"; exit 1; }
if ! grep '(NEEDED)' <<<"$module_needed" | grep -E 'libQt6Multimedia' >/dev/null; then
    echo "FAIL: the sound module $module does not need Qt Multimedia: the check finds nothing"
    status=1
fi
if ! grep -E 'libpulse' <<<"$module_closure" >/dev/null; then
    echo "FAIL: libpulse is not in the sound module's closure: the check finds nothing"
    status=1
fi
[ "$status" -eq 0 ] && echo "PASS: the sound libraries come with the module only"
exit "$status"
