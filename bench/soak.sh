#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# bench/soak.sh [BUILD_DIR] [SPINS] [SPEED] [SEED] [BOUND_KB]
#
# Builds and runs the soak run of the game window: SPINS spins (default
# 2000), headless, on a time source SPEED times faster than real time
# (default 50, at least 20), with bet changes between the spins, every
# balance checked against its settlement and the resident memory after the
# warm-up held to BOUND_KB of growth (default 4096). Exits non-zero on a
# mismatch (1) or a memory growth beyond the bound (2). Takes some minutes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target reelora_soak
build="$(cd "$build" && pwd)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$build/game"
exec "$build/bench/soak/reelora_soak" "${2:-2000}" "${3:-50}" "${4:-1}" "${5:-4096}"
