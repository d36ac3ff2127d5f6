#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Looks at a running Reelora from outside: as an accessibility client (the
AT-SPI tree: names, geometry, actions, descriptions) and as a picture of the
screen. Started by scripts/a11y-check inside a private D-Bus session on a
virtual display; see that script for the set-up.

Every expected value is worked out here from the game's layout and pay rules,
not read from the game's code. With A11Y_DUMP=1 in the environment the
window's accessibility tree is printed as well.
"""

import argparse
import os
import re
import struct
import subprocess
import tempfile
import time
from fractions import Fraction

from outside_check import (check, fresh, press, read_ppm, run_and_report, send_close, terminate,
                           text_of, wait_for, walk)

CLIENT_W, CLIENT_H = 793, 550
CELL_W = CELL_H = 73
START_BALANCE = 2500

# ---------------------------------------------------------------------------
# The layout, from its formulas: single-precision values placed at the
# nearest whole pixel, ties to the even one.


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def pixel(value):
    return round(f32(value))  # round() ties to even


def expected_layout():
    """name -> (left, top, width, height) in the client area."""
    layout = {
        "SPIN": (576, 240, 209, 137),
        "wins left to right only": (672, 384, 113, 73),
        "BET MAX": (672, 464, 113, 73),
        "credits paid": (8, 400, 313, 41),  # the meters, by caption
        "total credits": (336, 400, 321, 41),
        "TOTAL BET": (8, 480, 209, 41),
        "NET GAIN": (232, 480, 209, 41),
    }
    lines_w = f32(f32(CLIENT_W) / f32(13))
    for i in range(1, 6):
        k = 2 * i - 1
        layout[f"{k} lines"] = (pixel(f32(lines_w * (k - 1))), 232, pixel(lines_w), 65)
    cre_left, cre_top = 0.0, 304.0
    cre_w = f32(f32(CLIENT_W - cre_left) / f32(8))
    cre_h = f32(f32(CLIENT_H - cre_top) / f32(8))
    for i in range(1, 11):
        c, r = (i - 1) % 5, (i - 1) // 5
        layout[f"{i} credits per line"] = (
            pixel(f32(cre_left + f32(cre_w * c))),
            pixel(f32(cre_top + f32(cre_h * r))),
            pixel(cre_w),
            pixel(cre_h),
        )
    for k in range(1, 16):
        column, row = (k - 1) % 5 + 2, (k - 1) // 5
        left = f32(f32(f32(column) * f32(CLIENT_W)) / f32(8)) - f32(CELL_W / 2)
        layout[f"reel {(k - 1) % 5 + 1}, row {row + 1}"] = (
            pixel(left),
            pixel(5 + row * CELL_H),
            CELL_W,
            CELL_H,
        )
    return layout


LABELS = {
    "credits paid": (72, 376, 201, 41),
    "total credits": (400, 376, 185, 41),
    "TOTAL BET": (56, 456, 121, 33),
}


def cell_name(k):
    return f"reel {(k - 1) % 5 + 1}, row {(k - 1) // 5 + 1}"


# ---------------------------------------------------------------------------
# The pay rules, written from their description.

PAYLINES = {
    1: (6, 7, 8, 9, 10),
    2: (1, 2, 3, 4, 5),
    3: (11, 12, 13, 14, 15),
    4: (1, 7, 3, 9, 5),
    5: (11, 7, 13, 9, 15),
    6: (6, 12, 8, 14, 10),
    7: (6, 2, 8, 4, 10),
    8: (1, 2, 8, 14, 15),
    9: (11, 12, 8, 4, 5),
}


def multiplier(s):
    """Line multiplier of one reading, in ten-thousandths."""
    colour = [x // 5 for x in s]
    figure = [x % 5 for x in s]
    a = b = c = 0.0
    if s[0] == s[1]:
        a = (colour[0] + 1) * 1.75
        for i in (1, 2, 3):
            if s[i] != s[i + 1]:
                break
            a *= 10
    if colour[0] == colour[1] == colour[2]:
        b = (colour[0] + 1) * 3.0
        if colour[2] == colour[3]:
            b *= 10
            if s[3] == s[4]:
                b *= 10
    if figure[0] == figure[1] == figure[2]:
        c = ((s[0] + s[1] + s[2]) // 5 + 1) / 3
        if figure[2] == figure[3]:
            c = ((s[0] + s[1] + s[2] + s[3]) // 5 + 1) / 1.5
            if s[3] == s[4]:
                c = float((sum(s)) // 5 + 1)
    return round((a + b + c) * 10000)


def settle(symbols, balance, credits_per_line, lines, both_ways):
    """symbols: cell number -> symbol. Returns (paid, balance, net, the
    lines that won in either direction)."""
    won = set()
    stake = credits_per_line * lines * (2 if both_ways else 1)
    balance -= stake
    in_play = [k for k in range(1, 10) if k <= lines] if lines in (1, 3, 5, 7, 9) else []
    readings = [PAYLINES[k] for k in in_play]
    if both_ways:
        readings += [tuple(reversed(PAYLINES[k])) for k in in_play]
    total = Fraction(0)
    for line, cells in zip(in_play + in_play, readings):
        m = Fraction(multiplier([symbols[c] for c in cells]), 10000)
        win = m * credits_per_line
        total += round(win)  # Fraction rounding ties to even
        if win > 0:
            total += credits_per_line
            won.add(line)
    if total > 0:
        balance += total
    if balance <= 0:
        balance = START_BALANCE
    return int(total), int(balance), int(balance - START_BALANCE), won


def self_test_model():
    worked = [
        ((0, 0, 12, 1, 1), 17500),
        ((5, 6, 7, 12, 8), 60000),
        ((5, 6, 7, 8, 9), 600000),
        ((5, 6, 7, 8, 8), 6000000),
        ((3, 8, 13, 18, 23), 60000),
        ((4, 9, 14, 19, 19), 140000),
        ((0, 5, 0, 3, 3), 6667),
        ((7, 7, 7, 7, 7), 41080000),
        ((49, 49, 49, 49, 49), 205500000),
        ((12, 0, 0, 0, 0), 0),
    ]
    bad = [(s, multiplier(list(s)), m) for s, m in worked if multiplier(list(s)) != m]
    sevens = {k: 40 for k in range(1, 16)}
    for k in PAYLINES[1]:
        sevens[k] = 7
    both = settle(sevens, 2500, 1, 1, True)
    return check(
        "pay model reproduces the worked readings",
        not bad and both == (8218, 2500 - 2 + 8218, 8216, {1}),
        f"mismatches {bad}, both-ways sevens {both}" if bad or both[0] != 8218 else "",
    )


# ---------------------------------------------------------------------------
# The accessibility tree.

pyatspi = None


def states(acc):
    return fresh(acc).getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def enabled(acc):
    return states(acc).contains(pyatspi.STATE_SENSITIVE)


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def find_app(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    for j in range(app.childCount):
                        frame = app.getChildAtIndex(j)
                        if frame is not None and frame.name == "REELORA" and showing(frame):
                            return app, frame
            except Exception:
                pass
        time.sleep(0.2)
    return None, None


def key(keys):
    try:
        subprocess.run(["xdotool", "key", keys], timeout=10)
    except (OSError, subprocess.TimeoutExpired):
        pass


def request_close(title):
    """Asks the window of that title to close as a window manager's close
    button does."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], capture_output=True, text=True
    ).stdout.split()
    return bool(found) and send_close(int(found[0]))


def give_input_focus():
    try:
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^REELORA$"],
            capture_output=True, text=True, timeout=10,
        ).stdout.split()
        if not found:
            return False
        return subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], timeout=10).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def menu_of(item):
    """The name of the menu-bar menu that holds a menu item (None for the
    menus themselves and for items outside the menu bar)."""
    node, parent = item, item.parent
    if parent is not None and parent.getRole() == pyatspi.ROLE_MENU_BAR:
        return None
    while parent is not None:
        if parent.getRole() == pyatspi.ROLE_MENU_BAR:
            return node.name.replace("&", "")
        node, parent = parent, parent.parent
    if os.environ.get("A11Y_DUMP"):
        print("    menu item outside the menu bar:", item.name, flush=True)
    return None


class Window:
    """The main window's accessible objects, looked up by name and role."""

    def __init__(self, frame):
        self.frame = frame
        self.refresh()

    def refresh(self):
        self.all = list(walk(self.frame))

    def named(self, name, role=None):
        for acc in self.all:
            try:
                if fresh(acc).name == name and (role is None or acc.getRole() == role):
                    return acc
            except Exception:
                continue
        return None

    def button(self, name):
        # The lines, credits and direction buttons show their state: check
        # boxes to a screen reader.
        for acc in self.all:
            try:
                if fresh(acc).name == name and acc.getRole() in (pyatspi.ROLE_PUSH_BUTTON,
                                                                 pyatspi.ROLE_CHECK_BOX):
                    return acc
            except Exception:
                continue
        return None

    def meter(self, caption):
        for acc in self.all:
            try:
                if fresh(acc).name == caption and acc.getRole() in (
                    pyatspi.ROLE_TEXT,
                    pyatspi.ROLE_ENTRY,
                    pyatspi.ROLE_PASSWORD_TEXT,
                ):
                    return acc
            except Exception:
                continue
        return None

    def net_meter(self):
        return self.meter("NET GAIN") or self.meter("NET LOSS")

    def net_caption(self):
        for acc in self.all:
            try:
                if acc.getRole() == pyatspi.ROLE_LABEL and fresh(acc).name in ("NET GAIN", "NET LOSS"):
                    return acc
            except Exception:
                continue
        return None


# ---------------------------------------------------------------------------
# The picture of the screen.


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
    width, height, data = read_ppm(path)

    def at(x, y):
        i = (y * width + x) * 3
        return tuple(data[i : i + 3])

    return at


def close_to(colour, expected, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


BLACK, WHITE, GREY, YELLOW = (0, 0, 0), (255, 255, 255), (224, 224, 224), (255, 255, 0)


def payline_segments():
    """Every segment any payline can show, in client pixels."""
    x = {c: f32(f32((c + 1) * CLIENT_W) / 8) for c in range(1, 6)}
    y = {r: 5 + (r - 1) * CELL_H + CELL_H / 2 for r in range(1, 4)}
    ends = [
        ((x[1] - 50, y[2]), (x[5] + 50, y[2])),
        ((x[1] - 50, y[1]), (x[5] + 50, y[1])),
        ((x[1] - 50, y[3]), (x[5] + 50, y[3])),
    ]
    for outer, row, inner in ((40, 1, 2), (40, 3, 2), (50, 2, 3), (50, 2, 1)):
        sign = -1 if row < inner or (row == 2 and inner == 3) else 1
        points = [(x[1] - outer, y[row] + sign * outer), (x[2], y[inner]), (x[3], y[row]),
                  (x[4], y[inner]), (x[5] + outer, y[row] + sign * outer)]
        ends += list(zip(points, points[1:]))
    for top, bottom in ((y[1] - 20, y[3] + 20), (y[3] + 20, y[1] - 20)):
        points = [(x[1] - 50, top), (x[2], top), (x[4], bottom), (x[5] + 50, bottom)]
        ends += list(zip(points, points[1:]))
    return ends


def clear_of_lines(px, py, margin=8):
    for (x1, y1), (x2, y2) in payline_segments():
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
        if (px - x1 - t * dx) ** 2 + (py - y1 - t * dy) ** 2 < margin * margin:
            return False
    return True


def check_picture(tag, at, origin, layout, highlighted, plain):
    ox, oy = origin
    samples = [
        ("black band left of the reels", (40, 50), BLACK),
        ("black band right of the reels", (750, 200), BLACK),
        ("black band below the panels", (400, 226), BLACK),
        ("black gap between reels 1 and 2", (248, 10), BLACK),
        ("grey background below the band", (400, 230), GREY),
        ("grey background beside SPIN", (560, 300), GREY),
        ("right-arrow sign's yellow corner", (88, 104), YELLOW),
    ]
    for reel in range(1, 6):
        left = layout[cell_name(reel)][0]
        samples.append((f"white panel above reel {reel}", (left + 36, 2), WHITE))
        # The panel's sides, where no payline can cross them.
        for side, px in (("left", left - 3), ("right", left + CELL_W + 2)):
            py = next(v for v in range(8, 220) if clear_of_lines(px, v))
            samples.append((f"white panel {side} of reel {reel}", (px, py), WHITE))
    for name in highlighted:
        x, y, w, h = layout[name]
        samples.append((f"'{name}' highlighted", (x + 4, y + h - 4), YELLOW))
    for name in plain:
        x, y, w, h = layout[name]
        samples.append((f"'{name}' plain", (x + 4, y + h - 4), GREY))
    bad = [f"{what} at {x},{y} may lie under a payline" for what, (x, y), _ in samples
           if y < 232 and not clear_of_lines(x, y)]
    for what, (x, y), colour in samples:
        got = at(ox + x, oy + y)
        if not close_to(got, colour):
            bad.append(f"{what} at {x},{y}: {got}, expected {colour}")
    check(f"{tag}: picture matches the layout ({len(samples)} pixels)", not bad, "; ".join(bad))


# ---------------------------------------------------------------------------


DESCRIPTION = re.compile(r"^symbol (\d+), colour (\d+), figure (\d+), (\S.*)$")


def read_cells(win, maxsymbol):
    symbols, bad, names = {}, [], {}
    for k in range(1, 16):
        acc = win.named(cell_name(k))
        if acc is None:
            bad.append(f"{cell_name(k)}: missing")
            continue
        text = fresh(acc).description
        m = DESCRIPTION.match(text or "")
        if not m:
            bad.append(f"{cell_name(k)}: {text!r}")
            continue
        s, colour, figure = int(m.group(1)), int(m.group(2)), int(m.group(3))
        if not (0 <= s <= maxsymbol) or colour != s // 5 or figure != s % 5:
            bad.append(f"{cell_name(k)}: {text!r}")
        words = m.group(4)
        # One name per colour and one per figure, the same wherever it shows.
        if names.setdefault(("symbol", s), words) != words:
            bad.append(f"{cell_name(k)}: {words!r} differs for the same symbol")
        symbols[k] = s
    return symbols, bad


def spin_round(win, tag, bet, maxsymbol, shot_dir, origin, layout, highlighted, plain):
    credits_per_line, lines, both_ways = bet
    spin = win.button("SPIN")
    balance_before = int(text_of(win.meter("total credits")))
    bet_text_before = text_of(win.meter("TOTAL BET"))
    press(spin)
    started = wait_for(lambda: not enabled(spin), 5)
    check(f"{tag}: SPIN pressed through the action interface starts a spin", started)
    if started:
        locked = [
            n
            for n in ["wins left to right only", "wins both directions", "BET MAX"]
            + [f"{2 * i - 1} lines" for i in range(1, 6)]
            + [f"{i} credits per line" for i in range(1, 11)]
            if win.button(n) is not None and enabled(win.button(n))
        ]
        check(f"{tag}: every bet control is disabled during the spin", not locked, ", ".join(locked))
        def moving():
            return [k for k in range(1, 16) if not fresh(win.named(cell_name(k))).description]

        # No cell stops within two seconds of the press.
        wait_for(lambda: len(moving()) == 15, 1.0)
        check(f"{tag}: cells in motion describe no symbol", len(moving()) == 15,
              f"{len(moving())} of 15")
        # Try to change the bet mid-spin, by a button and by the menu's
        # shortcut; neither may take.
        try:
            press(win.button("3 lines"))
        except Exception:
            pass
        key("ctrl+a")
        check(f"{tag}: the client area keeps its place while the menu is hidden",
              extents(win.client) == win.client_box, f"{extents(win.client)}")
    settled = wait_for(lambda: enabled(spin), 40, 0.1)
    check(f"{tag}: the spin settles (SPIN enabled again)", settled)
    if not settled:
        return
    win.refresh()
    check(
        f"{tag}: neither a button nor Ctrl+A changed the bet during the spin",
        text_of(win.meter("TOTAL BET")) == bet_text_before
        and win.button(f"{credits_per_line} credits per line") is not None,
        text_of(win.meter("TOTAL BET")),
    )
    check(f"{tag}: SPIN has the keyboard focus after the spin",
          states(spin).contains(pyatspi.STATE_FOCUSED))
    symbols, bad = read_cells(win, maxsymbol)
    check(f"{tag}: every reel cell describes its symbol", not bad, "; ".join(bad))
    if bad:
        return
    paid, balance, net, won = settle(symbols, balance_before, credits_per_line, lines, both_ways)
    net_meter, caption = win.net_meter(), win.net_caption()
    got = (
        text_of(win.meter("credits paid")),
        text_of(win.meter("total credits")),
        text_of(net_meter) if net_meter else None,
        fresh(caption).name if caption else None,
    )
    want = (str(paid), str(balance), str(net), "NET LOSS" if net < 0 else "NET GAIN")
    grid = " ".join(str(symbols[k]) for k in range(1, 16))
    check(
        f"{tag}: meters agree with the model (paid, total, net, caption)",
        got == want,
        f"cells {grid}; screen {got}, model {want}",
    )
    overlay = win.named("paylines")
    shown = "paylines shown: " + (", ".join(str(k) for k in sorted(won)) or "none")
    check(
        f"{tag}: the payline overlay names the winning lines of the model",
        overlay is not None and fresh(overlay).description == shown,
        f"{overlay.description if overlay else 'no overlay named paylines'!r}, model {shown!r}",
    )
    check(
        f"{tag}: net meter is named after its caption",
        net_meter is not None and caption is not None and fresh(net_meter).name == caption.name,
    )
    path = os.path.join(shot_dir, f"{tag.replace(' ', '-')}.png")
    at = screenshot(path)
    print(f"      screenshot: {path}", flush=True)
    check_picture(tag, at, origin, layout, highlighted, plain)
    # The net figure is written in red while it is negative, in black else.
    x, y, w, h = layout["NET GAIN"]
    inside = [at(origin[0] + px, origin[1] + py) for px in range(x + 4, x + w - 4)
              for py in range(y + 4, y + h - 4)]
    red = any(close_to(c, (255, 0, 0), 40) for c in inside)
    black = any(close_to(c, BLACK, 40) for c in inside)
    check(f"{tag}: net figure drawn in {'red' if net < 0 else 'black'}",
          (red and not black) if net < 0 else (black and not red))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()

    self_test_model()

    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    # The player's own options would change what the menus show.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="reelora-a11y-config-"))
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
        game = subprocess.Popen([os.path.join(args.game_dir, "reelora")], cwd=args.game_dir, env=env)
        app, frame = find_app(game.pid, 30)
        if not check("main window 'REELORA' appears in the accessibility tree", frame is not None):
            return
        # A bare X server has no window manager to give the window the
        # input focus; without it no widget of the window has the focus.
        focus_given = give_input_focus()
        win = Window(frame)
        spin = win.button("SPIN")
        wait_for(lambda: spin is not None and showing(spin) and enabled(spin), 10)
        win.refresh()
        check("window takes the input focus (xdotool)", focus_given)
        check("SPIN has the keyboard focus after start-up",
              wait_for(lambda: states(spin).contains(pyatspi.STATE_FOCUSED), 3))

        maxsymbol = 0
        while maxsymbol < 49 and os.path.exists(os.path.join(args.game_dir, f"{maxsymbol + 1}.emf")):
            maxsymbol += 1

        client = win.named("REELORA", pyatspi.ROLE_FILLER) or next(
            (a for a in win.all if a is not frame and fresh(a).name == "REELORA"), None
        )
        if not check("client area is exposed, named after the window", client is not None):
            return
        cx, cy, cw, ch = extents(client)
        win.client, win.client_box = client, (cx, cy, cw, ch)
        check("client area is 793 x 550", (cw, ch) == (CLIENT_W, CLIENT_H), f"{cw} x {ch}")
        fx, fy, fw, fh = extents(frame)
        check(
            "window is centred on the 1024 x 768 screen",
            (fx, fy) == (round((1024 - fw) / 2), round((768 - fh) / 2)),
            f"at {fx},{fy}, size {fw} x {fh}",
        )
        check("client area lies below the menu bar, full width", cx == fx and cy > fy and cy + ch == fy + fh,
              f"client at {cx},{cy}")

        if os.environ.get("A11Y_DUMP"):
            for acc in win.all:
                try:
                    print("   ", acc.getRoleName(), repr(acc.name), extents(acc), acc.description)
                except Exception as e:
                    print("   ?", e)
        layout = expected_layout()
        wrong, missing, unnamed_actions = [], [], []
        for name, box in layout.items():
            acc = win.meter(name) if name in LABELS or name == "NET GAIN" else win.named(name)
            if acc is None:
                missing.append(name)
                continue
            x, y, w, h = extents(acc)
            got = (x - cx, y - cy, w, h)
            if got != box or not showing(acc):
                wrong.append(f"{name}: {got}, expected {box}")
            if acc.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX):
                try:
                    if acc.queryAction().nActions < 1:
                        unnamed_actions.append(name)
                except NotImplementedError:
                    unnamed_actions.append(name)
        for name, box in LABELS.items():
            acc = win.named(name, pyatspi.ROLE_LABEL)
            if acc is None:
                missing.append(f"label {name}")
                continue
            x, y, w, h = extents(acc)
            if (x - cx, y - cy, w, h) != box:
                wrong.append(f"label {name}: {(x - cx, y - cy, w, h)}, expected {box}")
        net_label = win.net_caption()
        if net_label is None:
            missing.append("label NET GAIN")
        else:
            x, y, w, h = extents(net_label)
            if (x - cx, y - cy, w, h) != (288, 456, 113, 33):
                wrong.append(f"label NET GAIN: {(x - cx, y - cy, w, h)}, expected (288, 456, 113, 33)")
        for name, size in (("wins left to right", (32, 32)),):
            acc = win.named(name)
            if acc is not None and extents(acc)[2:] != size:
                wrong.append(f"{name}: size {extents(acc)[2:]}, expected {size}")
        check("every control is found by its accessible name", not missing, ", ".join(missing))
        unnamed = []
        for acc in win.all:
            try:
                if (acc.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
                                      pyatspi.ROLE_TEXT,
                                      pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_MENU_ITEM)
                        and showing(acc) and not fresh(acc).name):
                    unnamed.append(f"{acc.getRoleName()} at {extents(acc)}")
            except Exception:
                continue
        check("every control on the screen has an accessible name", not unnamed, "; ".join(unnamed))
        check("every control lies where the layout puts it", not wrong, "; ".join(wrong))
        check("every button offers a press action", not unnamed_actions, ", ".join(unnamed_actions))
        sign = win.named("wins left to right")
        check(
            "direction signs: right arrow at 88,104 shown, left arrow hidden",
            sign is not None
            and tuple(a - b for a, b in zip(extents(sign)[:2], (cx, cy))) == (88, 104)
            and (win.named("wins right to left") is None or not showing(win.named("wins right to left"))),
        )
        # The items of each menu, by the menu that holds them.
        menu_items = {}
        for acc in win.all:
            try:
                if acc.getRole() != pyatspi.ROLE_MENU_ITEM:
                    continue
                menu = menu_of(acc)
                if menu is None:
                    continue
                action = acc.queryAction()
                keys = action.getKeyBinding(0) if action.nActions else ""
                menu_items.setdefault(menu, []).append(
                    (acc.name, keys, states(acc).contains(pyatspi.STATE_CHECKED)))
                if acc.name == "credits divided by 10":
                    check("'credits divided by 10' is disabled at start-up", not enabled(acc))
            except Exception:
                continue
        file_items = menu_items.get("file", [])
        want_menu = ["credits times 10", "credits divided by 10", "start table of winners over",
                     "NEW GAME", "EXIT", "DISPLAY PAY TABLE"]
        shortcuts = ["A", "B", "C", "N", "X", "P"]
        check("menu 'file' holds its six items in order, each with its Ctrl shortcut",
              [n for n, _, _ in file_items] == want_menu
              and all(re.search(rf"(?i)ctrl\W*{k}\b", keys)
                      for (_, keys, _), k in zip(file_items, shortcuts)),
              f"{file_items}")
        option_items = menu_items.get("options", [])
        check("menu 'options' holds 'sound' (checked) and 'fast flashing' (not checked)",
              [(n, c) for n, _, c in option_items] == [("sound", True), ("fast flashing", False)],
              f"{option_items}")
        view_items = menu_items.get("view", [])
        check("menu 'view' holds 'game recall' (Ctrl+R) and 'session statistics' (Ctrl+T)",
              [n for n, _, _ in view_items] == ["game recall", "session statistics"]
              and all(re.search(rf"(?i)ctrl\W*{k}\b", keys) for (_, keys, _), k in zip(view_items, "RT")),
              f"{view_items}")
        not_pictures = [n for n in [cell_name(k) for k in range(1, 16)] + ["wins left to right"]
                        if win.named(n) is None or win.named(n).getRole() != pyatspi.ROLE_IMAGE]
        check("reel cells and direction signs are exposed as images", not not_pictures,
              ", ".join(not_pictures))
        symbols, bad = read_cells(win, maxsymbol)
        check("every reel cell describes its first symbol", not bad, "; ".join(bad))
        check("start-up meters: total 2500, paid 0, bet 1, net 0",
              [text_of(win.meter(n)) for n in ("total credits", "credits paid", "TOTAL BET")]
              + [text_of(win.net_meter())] == ["2500", "0", "1", "0"])

        lines_names = [f"{2 * i - 1} lines" for i in range(1, 6)]
        cre_names = [f"{i} credits per line" for i in range(1, 11)]
        spin_round(win, "round 1", (1, 1, False), maxsymbol, args.shots, (cx, cy), layout,
                   ["1 lines", "1 credits per line"], lines_names[1:] + cre_names[1:])

        press(win.button("9 lines"))
        ok9 = wait_for(lambda: text_of(win.meter("TOTAL BET")) == "9", 5)
        press(win.button("wins left to right only"))
        win.refresh()
        ok_both = wait_for(lambda: win.meter("TOTAL BET") is not None
                           and text_of(win.meter("TOTAL BET")) == "18", 5)
        win.refresh()
        toggled = win.button("wins both directions")
        check("9 lines and both directions chosen through the tree: TOTAL BET 18, the mode's name "
              "switched, 9 lines and the direction checked",
              ok9 and ok_both and toggled is not None
              and states(toggled).contains(pyatspi.STATE_CHECKED)
              and states(win.button("9 lines")).contains(pyatspi.STATE_CHECKED)
              and not states(win.button("1 lines")).contains(pyatspi.STATE_CHECKED))
        check("SPIN has the keyboard focus after the bet changes",
              states(win.button("SPIN")).contains(pyatspi.STATE_FOCUSED))
        left_sign = win.named("wins right to left")
        check("both-directions sign shown at 680,104",
              left_sign is not None and showing(left_sign)
              and tuple(a - b for a, b in zip(extents(left_sign)[:2], (cx, cy))) == (680, 104)
            and extents(left_sign)[2:] == (33, 33))
        layout_round2 = dict(layout)
        layout_round2["wins both directions"] = layout["wins left to right only"]
        spin_round(win, "round 2", (1, 9, True), maxsymbol, args.shots, (cx, cy), layout_round2,
                   ["9 lines", "1 credits per line", "wins both directions"],
                   lines_names[:4] + cre_names[1:])

        # The shortcut that could not act during the spins acts between them.
        key("ctrl+a")
        scaled = wait_for(lambda: text_of(win.meter("TOTAL BET")) == "180", 5)
        win.refresh()
        check("Ctrl+A between spins scales the credits: TOTAL BET 180, buttons relabelled",
              scaled and win.button("10 credits per line") is not None
              and win.button("100 credits per line") is not None, text_of(win.meter("TOTAL BET")))
        key("ctrl+b")
        check("Ctrl+B scales them back: TOTAL BET 18",
              wait_for(lambda: text_of(win.meter("TOTAL BET")) == "18", 5))
        win.refresh()

        # Closing the window in the middle of a spin.
        spin = win.button("SPIN")
        key("space")  # keyboard play: SPIN holds the focus
        if check("round 3: Space on the focused SPIN starts a spin", wait_for(lambda: not enabled(spin), 5)):
            time.sleep(0.5)
            check("round 3: the close request reaches the window mid-spin", request_close("REELORA"))
            gone = wait_for(lambda: game.poll() is not None or not showing(frame), 10)
            time.sleep(1.0)
            code = game.poll()
            others = []
            if code is None:
                for i in range(fresh(app).childCount):
                    other = app.getChildAtIndex(i)
                    if other is not None and fresh(other).name != "REELORA" and showing(other):
                        others.append(other.name)
            check("closing mid-spin: the window goes, the game does not crash",
                  gone and (code is None or code == 0),
                  f"exit code {code}" if code is not None else f"still running, showing {others}")
            check("closing mid-spin: exactly one other window (the name entry) comes up",
                  code is None and len(others) == 1, f"{others}")
    finally:
        for proc in (game, bus):
            terminate(proc)


if __name__ == "__main__":
    run_and_report(main)
