#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# bench/spin.sh [BUILD_DIR] [RUNS] [SPINS]
#
# Real-time spins of the game window, RUNS runs (default 3) of SPINS spins
# (default 4) each, headless (offscreen) and, when Xvfb is installed, on a
# virtual X display. Prints the median over all runs of each run's median:
# the processor share of a spin (aim <= 10 % of one core) and the animation
# passes per second (aim 60 +- 10 %).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-3}"
spins="${3:-4}"
cmake --build "$build" --target reelora_spin_bench >/dev/null
build="$(cd "$build" && pwd)"
program="$build/bench/soak/reelora_spin_bench"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

series() { # label
    local label="$1" out
    out="$(mktemp)"
    for run in $(seq "$runs"); do
        (cd "$build/game" && "$program" "$spins" "$run" 2>/dev/null) >>"$out"
    done
    pick() { grep "^$1 " "$out" | awk '{print $2}' | median; }
    printf '%-9s reels: process %5.1f %% of one core (main thread %5.1f %%), %6.2f passes/s\n' \
        "$label" "$(pick reels_cpu_share | awk '{print 100 * $1}')" \
        "$(pick reels_main_share | awk '{print 100 * $1}')" "$(pick passes_per_second)"
    printf '%-9s whole spin with its settlement: %5.1f %% of one core, %.2f s\n' \
        "$label" "$(pick spin_cpu_share | awk '{print 100 * $1}')" "$(pick spin_seconds)"
    rm -f "$out"
}

echo "medians of $runs runs x $spins spins; aims: <= 10 % of one core, 54 to 66 passes/s"
QT_QPA_PLATFORM=offscreen series offscreen

if ! command -v Xvfb >/dev/null; then
    echo "xcb       skipped: Xvfb is not installed"
    exit 0
fi
display=""
for n in $(seq 71 89); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "xcb       skipped: no free display"; exit 0; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
# The X server draws what the game sends it: its share, over the same runs.
ticks() { awk '{print $14 + $15}' "/proc/$xvfb_pid/stat"; }
x0=$(ticks) w0=$(date +%s%N)
QT_QPA_PLATFORM=xcb series xcb
x1=$(ticks) w1=$(date +%s%N)
printf 'xcb       the X server meanwhile: %5.1f %% of one core\n' \
    "$(awk -v t="$((x1 - x0))" -v hz="$(getconf CLK_TCK)" -v ns="$((w1 - w0))" 'BEGIN {print 100 * t / hz / (ns / 1e9)}')"
