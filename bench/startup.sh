#!/usr/bin/env bash
# bench/startup.sh [BUILD_DIR] [RUNS]
#
# Process start to the first painted window, the game window against a bare
# Qt window that only shows itself, RUNS runs each (default 11), run in turns
# so that both see the same machine. Prints the medians of the whole
# process's wall time and their ratio, headless (offscreen) and, when Xvfb is
# installed, on a virtual X display. There it also times the real game from
# its start to the splash and to the game window (the game window is loaded
# and shown while the splash is up, so the splash's three seconds are not in
# the figure).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-11}"
cmake --build "$build" --target reelora_startup_window reelora_startup_bare reelora >/dev/null
build="$(cd "$build" && pwd)"
game_dir="$build/game"
window="$build/bench/startup/reelora_startup_window"
bare="$build/bench/startup/reelora_startup_bare"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Wall milliseconds of one whole run of "$@", from fork to exit.
wall_ms() {
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "startup: $* failed" >&2; return 1; }
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))e-3
}

series() { # label
    local label="$1" g=() b=() gi=() bi=() t=()
    (cd "$game_dir" && "$window" >/dev/null 2>&1 && "$bare" >/dev/null 2>&1) # warm the caches
    for _ in $(seq "$runs"); do
        g+=("$(cd "$game_dir" && wall_ms "$window")")
        b+=("$(cd "$game_dir" && wall_ms "$bare")")
        gi+=("$(cd "$game_dir" && "$window" 2>/dev/null | awk '/^main_to_painted_ms/ {print $2}')")
        bi+=("$(cd "$game_dir" && "$bare" 2>/dev/null | awk '/^main_to_painted_ms/ {print $2}')")
        t+=("$(cd "$game_dir" && "$bare" --text 2>/dev/null | awk '/^main_to_painted_ms/ {print $2}')")
    done
    local gm bm gim bim tm
    gm=$(printf '%s\n' "${g[@]}" | median)
    bm=$(printf '%s\n' "${b[@]}" | median)
    gim=$(printf '%s\n' "${gi[@]}" | median)
    bim=$(printf '%s\n' "${bi[@]}" | median)
    tm=$(printf '%s\n' "${t[@]}" | median)
    printf '%-9s game window   process %8.1f ms   main() to painted %8.1f ms\n' "$label" "$gm" "$gim"
    printf '%-9s bare window   process %8.1f ms   main() to painted %8.1f ms\n' "$label" "$bm" "$bim"
    printf '%-9s ratio         process %8.2f      main() to painted %8.2f   (aim <= 1.5, %s runs)\n' \
        "$label" "$(ratio "$gm" "$bm")" "$(ratio "$gim" "$bim")" "$runs"
    printf '%-9s (for scale: the bare window with one line of text, main() to painted %.1f ms)\n' \
        "$label" "$tm"
}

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
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
QT_QPA_PLATFORM=xcb series xcb

if ! command -v xdotool >/dev/null; then
    echo "real game skipped: xdotool is not installed"
    exit 0
fi
# The real game: milliseconds from its start to its first visible window (the
# splash) and to the visible game window (793 pixels wide).
first=() main=()
for _ in $(seq "${REAL_RUNS:-5}"); do
    t0=$(date +%s%N)
    (cd "$game_dir" && QT_QPA_PLATFORM=xcb exec ./reelora >/dev/null 2>&1) &
    game_pid=$!
    t_first="" t_main=""
    while [ -z "$t_main" ]; do
        now=$(date +%s%N)
        [ $((now - t0)) -gt 30000000000 ] && { echo "real game: no game window in 30 s" >&2; exit 1; }
        for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            [ -n "$t_first" ] || t_first=$now
            if xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 793x'; then t_main=$now; fi
        done
        sleep 0.002
    done
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    first+=("$(((t_first - t0) / 1000))e-3")
    main+=("$(((t_main - t0) / 1000))e-3")
done
printf 'real game to splash      %8.1f ms (median of %s, polled every few ms)\n' \
    "$(printf '%s\n' "${first[@]}" | median)" "${REAL_RUNS:-5}"
printf 'real game to game window %8.1f ms (mapped, 793 wide; loaded under the splash)\n' \
    "$(printf '%s\n' "${main[@]}" | median)"
