#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Looks at Reelora running as a native Wayland client of a headless Weston:
what the screen shows during start-up (screenshots by weston-screenshooter),
the application id the game gives its windows (the client's own protocol log,
WAYLAND_DEBUG=client), a spin played through the accessibility tree, and the
exit status. Started by scripts/wayland-check inside a private D-Bus session
with the compositor already running; see that script for the set-up.

A window's place is the compositor's choice on Wayland: the screenshots are
read for what they show, not where.
"""

import argparse
import glob
import os
import re
import subprocess
import tempfile
import time

from outside_check import check, fresh, press, read_ppm, run_and_report, terminate, wait_for, walk

DESKTOP_ID = "io.github.reelora.reelora"
SPLASH_W, SPLASH_H = 452, 423
CLIENT_W, CLIENT_H = 793, 550
PANEL_H = 32  # the desktop shell's panel along the top of the screen


def screenshot(folder):
    """Shoots the whole output with weston-screenshooter (which names its
    file by the time, in the folder it runs in); returns the file's path."""
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=20,
                   capture_output=True)
    shots = glob.glob(os.path.join(folder, "*.png"))
    if len(shots) != 1:
        raise RuntimeError(f"{len(shots)} screenshots in {folder}")
    return shots[0]


def pixels(path):
    """A screenshot as rows of (r, g, b) tuples."""
    width, height, data = read_ppm(path)
    return [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def changed_box(shot, empty):
    """The smallest rectangle (left, top, width, height) holding every pixel
    below the panel that differs from the empty desktop, or None."""
    xs, ys = [], []
    for y in range(PANEL_H, len(shot)):
        row, base = shot[y], empty[y]
        if row != base:
            columns = [x for x in range(len(row)) if row[x] != base[x]]
            xs += [columns[0], columns[-1]]
            ys.append(y)
    if not ys:
        return None
    return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def crop(shot, box):
    left, top, width, height = box
    return [row[left:left + width] for row in shot[top:top + height]]


def is_splash(box):
    """A frameless window of the splash's size, give or take a pixel of
    rounding."""
    return box is not None and abs(box[2] - SPLASH_W) <= 2 and abs(box[3] - SPLASH_H) <= 2


def white_pixels(picture):
    return sum(1 for row in picture for p in row if min(p) >= 240)


def app_ids(log_path):
    with open(log_path, errors="replace") as log:
        return re.findall(r'set_app_id\("([^"]*)"\)', log.read())


def find_frame(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    for j in range(app.childCount):
                        frame = app.getChildAtIndex(j)
                        if frame is not None and frame.name == "REELORA" and \
                                fresh(frame).getState().contains(pyatspi.STATE_SHOWING):
                            return frame
            except Exception:
                pass
        time.sleep(0.2)
    return None


def named(frame, name, role):
    for acc in walk(frame):
        try:
            if fresh(acc).name == name and acc.getRole() == role:
                return acc
        except Exception:
            continue
    return None


def sensitive(acc):
    return fresh(acc).getState().contains(pyatspi.STATE_SENSITIVE)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()

    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    log_path = os.path.join(args.shots, "wayland-client.log")
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="reelora-wayland-config-"))
    env.pop("QT_ACCESSIBILITY", None)
    game = None
    try:
        bus_up = wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, timeout=5).returncode == 0, 10, 0.1)
        if not check("the accessibility bus is up", bus_up):
            return
        global pyatspi
        import pyatspi as module

        pyatspi = module
        empty = pixels(screenshot(os.path.join(args.shots, "empty")))
        with open(log_path, "w") as log:
            started = time.monotonic()
            game = subprocess.Popen([os.path.join(args.game_dir, "reelora")], cwd=args.game_dir,
                                    env=env, stderr=log)
        shots = {}
        for at in (1.0, 2.5, 4.0):
            time.sleep(max(0.0, started + at - time.monotonic()))
            taken = time.monotonic() - started
            shots[at] = (screenshot(os.path.join(args.shots, f"at-{at}s")), taken)
        shots = {at: (pixels(path), taken) for at, (path, taken) in shots.items()}
        boxes = {at: changed_box(shot, empty) for at, (shot, _) in shots.items()}
        for at in (1.0, 2.5):
            check(f"at {shots[at][1]:.2f} s the splash alone is in view ({SPLASH_W} x {SPLASH_H})",
                  is_splash(boxes[at]), f"changed area {boxes[at]}")
        if is_splash(boxes[1.0]) and is_splash(boxes[2.5]):
            first, second = crop(shots[1.0][0], boxes[1.0]), crop(shots[2.5][0], boxes[2.5])
            check("the splash shows its picture and captions, the same at both times",
                  first == second and white_pixels(first) > 200,
                  f"{white_pixels(first)} white pixels")
        late = boxes[4.0]
        splash_gone = not is_splash(boxes[1.0]) or \
            crop(shots[4.0][0], boxes[1.0]) != crop(shots[1.0][0], boxes[1.0])
        check(f"at {shots[4.0][1]:.2f} s the game window is in view, the splash gone",
              late is not None and late[2] >= CLIENT_W and late[3] >= CLIENT_H
              and splash_gone, f"changed area {late}")

        frame = find_frame(game.pid, 20)
        if not check("the game window 'REELORA' is in the accessibility tree", frame is not None):
            return
        spin = named(frame, "SPIN", pyatspi.ROLE_PUSH_BUTTON)
        if not check("SPIN is in the tree and enabled",
                     spin is not None and wait_for(lambda: sensitive(spin), 10)):
            return
        press(spin)
        check("SPIN pressed through the action interface starts a spin",
              wait_for(lambda: not sensitive(spin), 5))
        check("the spin settles (SPIN enabled again)", wait_for(lambda: sensitive(spin), 40, 0.1))

        ids = app_ids(log_path)
        check(f"every window's application id is {DESKTOP_ID}",
              ids and all(i == DESKTOP_ID for i in ids), f"{ids}")

        # EXIT from the menu; a balance below the table's lowest entry is not
        # placed, and the name entry ends the game on its own.
        exit_item = named(frame, "EXIT", pyatspi.ROLE_MENU_ITEM)
        if not check("the menu item EXIT is in the tree", exit_item is not None):
            return
        press(exit_item)
        ended = wait_for(lambda: game.poll() is not None, 20, 0.1)
        check("the game ends with exit status 0", ended and game.returncode == 0,
              f"status {game.returncode}" if ended else "still running")
    finally:
        for proc in (game, bus):
            terminate(proc)


if __name__ == "__main__":
    run_and_report(main)
