#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Starts the built game RUNS times on a private virtual X display without a
window manager and, at a random moment of the first seconds after its main
window first shows (splash still up, between spins, during a spin), sends
the main window one WM_DELETE_WINDOW, as a window manager's close button
does. Each close must be honoured: the main window goes within a few
seconds. Prints each run and the count honoured; fails on any close lost.

    tests/install/window_close_test.py [--runs N] [--jobs J] [--spin-share F] [--seed S]
                                      [--max-wait SECONDS] [BUILD_FOLDER]

Each run has a virtual display of its own (Xvfb -displayfd), J at a time.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from outside_check import send_close, start_xvfb, x11  # noqa: E402

TITLE = "REELORA"


def visible_main_window(env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True, env=env, timeout=10).stdout.split()
    return int(found[0]) if found else None


def start_display():
    xvfb, display_name = start_xvfb()
    # The server answers once it is ready; a display number taken over by
    # another server meanwhile would not.
    for _ in range(100):
        display = display_name and x11().XOpenDisplay(display_name.encode())
        if display:
            x11().XCloseDisplay(display)
            break
        time.sleep(0.05)
    # A display that was never named cannot be reached: the run is tried
    # again on a fresh one.
    return xvfb, display_name or ":"


def one_run(game_dir, display, spin, rng, args_max_wait):
    home = tempfile.mkdtemp(prefix="reelora-close-")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    log = open(os.path.join(home, "game.log"), "w+")
    game = subprocess.Popen([os.path.join(game_dir, "reelora")], cwd=game_dir, env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + 20
        window = None
        while window is None and time.monotonic() < deadline and game.poll() is None:
            window = visible_main_window(env)
            if window is None:
                time.sleep(0.01)
        if window is None:
            log.seek(0)
            return f"no main window (exit {game.poll()}): {log.read()[-2000:]}"
        shown = time.monotonic()
        if spin:
            subprocess.run(["xdotool", "windowfocus", str(window)], env=env, timeout=10)
            subprocess.run(["xdotool", "key", "space"], env=env, timeout=10)
        wait = rng.uniform(0, args_max_wait)
        time.sleep(max(0.0, shown + wait - time.monotonic()))
        if not send_close(window, display):
            return "close not sent"
        closed_by = time.monotonic() + 6
        while time.monotonic() < closed_by:
            if game.poll() is not None or visible_main_window(env) is None:
                return None
            time.sleep(0.05)
        return f"close {wait:.2f} s after the first show was lost"
    finally:
        game.kill()
        game.wait()
        log.close()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--spin-share", type=float, default=0.3)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--max-wait", type=float, default=4.0)
    args = parser.parse_args()
    built = os.path.join(os.path.abspath(args.build), "game")
    rng = random.Random(args.seed)
    plans = [(run, rng.random() < args.spin_share, random.Random(rng.random()))
             for run in range(1, args.runs + 1)]
    work = tempfile.mkdtemp(prefix="reelora-close-game-")
    game_dir = os.path.join(work, "game")
    shutil.copytree(built, game_dir, symlinks=True)

    def run_on_own_display(plan):
        run, spin, run_rng = plan
        # A start that cannot reach its display says nothing about closes;
        # it is tried again on a fresh one.
        for attempt in range(3):
            xvfb, display = start_display()
            try:
                problem = one_run(game_dir, display, spin, run_rng, args.max_wait)
            finally:
                xvfb.terminate()
                xvfb.wait()
            if not (problem and "could not connect to display" in problem):
                break
        return run, spin, problem

    lost = 0
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for run, spin, problem in pool.map(run_on_own_display, plans):
                print(f"run {run}{' (spin)' if spin else ''}: {problem or 'closed'}", flush=True)
                lost += problem is not None
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{args.runs - lost} of {args.runs} closes honoured")
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
