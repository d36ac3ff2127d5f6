#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays twelve spins of a running Reelora through the accessibility tree and
checks the game recall and the session statistics against the meters seen
after each spin; then restarts the game and checks that the recall kept the
same ten spins; then damages the recall file and checks that the game starts
with an empty recall and keeps the damaged file. Started by
scripts/recall-check inside a private D-Bus session on a virtual display.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_check as a  # noqa: E402  (the helpers of the main check)
from outside_check import check, run_and_report, terminate  # noqa: E402

RECALL = re.compile(
    r"^spin (\d+) of (\d+): (\d+) lines (one direction|both directions), (\S+) credits per line, "
    r"bet (\S+), paid (\S+), balance (\S+), (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)$")

# The bets the twelve spins are played at: (lines button, credits button,
# both directions).
BETS = [(1, 1, False)] * 3 + [(9, 1, False)] * 3 + [(3, 2, True)] * 3 + [(9, 2, True)] * 3


def start_game(game_dir, env, log):
    game = subprocess.Popen([os.path.join(game_dir, "reelora")], cwd=game_dir, env=env,
                            stdout=log, stderr=log)
    app, frame = a.find_app(game.pid, 30)
    if frame is None:
        return game, None, None
    a.give_input_focus()
    win = a.Window(frame)
    spin = win.button("SPIN")
    a.wait_for(lambda: spin is not None and a.showing(spin) and a.enabled(spin), 10)
    win.refresh()
    return game, app, win


def stop_game(game):
    if game.poll() is None:
        a.request_close("REELORA")
        a.wait_for(lambda: False, 1.0)
        terminate(game)


def window_named(app, name, timeout=10):
    found = []

    def look():
        for i in range(a.fresh(app).childCount):
            child = app.getChildAtIndex(i)
            if child is not None and a.fresh(child).name == name and a.showing(child):
                found.append(child)
                return True
        return False

    a.wait_for(look, timeout, 0.1)
    return found[0] if found else None


def menu_item(win, name):
    return win.named(name, a.pyatspi.ROLE_MENU_ITEM)


def open_view(app, win, item, title):
    """Opens a window of the view menu by its shortcut key."""
    a.give_input_focus()
    a.key({"game recall": "ctrl+r", "session statistics": "ctrl+t"}[item])
    return window_named(app, title)


def recalled_cell(view, k):
    """The description of a recalled cell, which is named "reel 1, row 1: "
    and its symbol; None if there is no such cell."""
    place = a.cell_name(k)
    for acc in view.all:
        try:
            name = a.fresh(acc).name
            if name == place or name.startswith(place + ": "):
                if name != f"{place}: {acc.description}" and acc.description:
                    return f"named {name!r}, described {acc.description!r}"
                return acc.description
        except Exception:
            continue
    return None


def read_recall(app, win):
    """Every recalled spin from the newest to the oldest: its description,
    its cells' descriptions, and whether previous and next were enabled."""
    recall = open_view(app, win, "game recall", "game recall")
    if recall is None:
        return None
    view = a.Window(recall)
    previous, following = view.button("previous"), view.button("next")
    spins = []
    for step in range(12):
        view.refresh()
        description = a.fresh(recall).description
        cells = [recalled_cell(view, k) for k in range(1, 16)]
        lines = view.named("paylines")
        spins.append((description, cells, a.enabled(previous), a.enabled(following),
                      a.fresh(lines).description if lines else None))
        if not a.enabled(previous):
            break
        before = description
        a.press(previous)
        a.wait_for(lambda: a.fresh(recall).description != before, 5)
    return spins


def play(win, maxsymbol):
    """Plays the twelve spins; returns what the meters said after each."""
    seen = []
    for number, (lines, credits, both) in enumerate(BETS, 1):
        tag = f"spin {number}"
        win.refresh()
        a.press(win.button(f"{lines} lines"))
        a.press(win.button(f"{credits} credits per line"))
        win.refresh()
        wants_toggle = (win.button("wins both directions") is None) == both
        if wants_toggle:
            a.press(win.button("wins both directions" if not both
                               else "wins left to right only"))
        stake = credits * lines * (2 if both else 1)
        a.wait_for(lambda: a.text_of(win.meter("TOTAL BET")) == str(stake), 5)
        win.refresh()
        spin = win.button("SPIN")
        balance_before = int(a.text_of(win.meter("total credits")))
        a.press(spin)
        if not a.wait_for(lambda: not a.enabled(spin), 5):
            check(f"{tag}: starts", False)
            return seen
        if not a.wait_for(lambda: a.enabled(spin), 60, 0.1):
            check(f"{tag}: settles", False)
            return seen
        win.refresh()
        symbols, bad = a.read_cells(win, maxsymbol)
        paid, balance, _, _ = a.settle(symbols, balance_before, credits, lines, both)
        meters = {
            "bet": a.text_of(win.meter("TOTAL BET")),
            "paid": a.text_of(win.meter("credits paid")),
            "balance": a.text_of(win.meter("total credits")),
            "lines": lines, "both": both, "credits": credits,
            "cells": [a.fresh(win.named(a.cell_name(k))).description for k in range(1, 16)],
            "lines shown": a.fresh(win.named("paylines")).description,
        }
        if (meters["paid"], meters["balance"]) != (str(paid), str(balance)) or bad:
            check(f"{tag}: the meters agree with the pay model", False,
                  f"{meters['paid']}, {meters['balance']}; model {paid}, {balance}; {bad}")
        seen.append(meters)
    return seen


def check_recall(tag, spins, seen):
    if not check(f"{tag}: the game recall opens", spins is not None):
        return
    newest_first = list(reversed(seen))[:10]
    bad = []
    n = len(newest_first)
    if len(spins) != n:
        bad.append(f"{len(spins)} spins recalled, {n} expected")
    for k, ((description, cells, prev_on, next_on, lines), meters) in enumerate(
            zip(spins, newest_first), 1):
        m = RECALL.match(description or "")
        if not m:
            bad.append(f"spin {k}: {description!r}")
            continue
        want = (str(k), str(n), str(meters["lines"]),
                "both directions" if meters["both"] else "one direction", str(meters["credits"]),
                meters["bet"], meters["paid"], meters["balance"])
        if m.groups()[:8] != want:
            bad.append(f"spin {k}: {description!r}, meters {want}")
        if cells != meters["cells"]:
            bad.append(f"spin {k}: cells {cells}, the game window showed {meters['cells']}")
        if lines != meters["lines shown"]:
            bad.append(f"spin {k}: {lines!r}, the game window showed {meters['lines shown']!r}")
        if (prev_on, next_on) != (k < n, k > 1):
            bad.append(f"spin {k}: previous {prev_on}, next {next_on}")
    check(f"{tag}: the recall shows the last ten spins, newest first, as the meters showed them",
          not bad, "; ".join(bad))
    return [s[0] for s in spins]


def check_statistics(app, win, seen, par, symbols):
    stats = open_view(app, win, "session statistics", "session statistics")
    if not check("the session statistics open", stats is not None):
        return
    view = a.Window(stats)

    # Each figure is read-only text named by its caption.
    def label_text(name):
        for acc in view.all:
            try:
                if a.fresh(acc).name == name and acc.getRole() in (a.pyatspi.ROLE_TEXT,
                                                                   a.pyatspi.ROLE_ENTRY):
                    return a.text_of(acc)
            except Exception:
                continue
        return None

    staked = sum(int(s["bet"]) for s in seen)
    paid = sum(int(s["paid"]) for s in seen)
    got = (label_text("spins this session"), label_text("total staked"), label_text("total paid"))
    check("statistics: spins, total staked and total paid agree with the twelve spins",
          got == (str(len(seen)), str(staked), str(paid)), f"{got}, spins {(len(seen), staked, paid)}")
    last = seen[-1]
    report = json.loads(subprocess.run(
        [par, "report", "--symbols", str(symbols), "--cpl", str(last["credits"]), "--json"],
        capture_output=True, text=True, check=True).stdout)
    a.wait_for(lambda: view.refresh() or label_text("exact return of that stake") != "working it out",
               60, 0.2)
    exact = label_text("exact return of that stake") or ""
    check("statistics: the exact return is that of reelora-par report for the stake now set",
          f"({report['rtp_fraction']})" in exact
          and f"{report['rtp'] * 100:.8f} %" in exact, f"{exact!r}, report {report['rtp_fraction']}")
    sheet = json.loads(subprocess.run(
        [par, "sheet", "--symbols", str(symbols), "--cpl", str(last["credits"]), "--spins", "1000",
         "--format", "json"], capture_output=True, text=True, check=True).stdout)
    row = next(r for r in sheet["per_spin"] if (r["lines"], r["bothways"]) == (last["lines"], last["both"]))
    at_stake = [s for s in seen if (s["lines"], s["both"], s["credits"]) ==
                (last["lines"], last["both"], last["credits"])]
    n = len(at_stake)
    half = 1.959963984540054 * row["stddev"] / n ** 0.5
    measured = sum(int(s["paid"]) for s in at_stake) / sum(int(s["bet"]) for s in at_stake)
    want = (f"{measured * 100:.2f} % over {n} spins",
            f"{max(0.0, report['rtp'] - half) * 100:.2f} % to {(report['rtp'] + half) * 100:.2f} % "
            f"for {n} spins")
    got = (label_text("measured return at that stake"), label_text("95 % band of that return"))
    check("statistics: the measured return at the stake now set, with the 95 % band of the PAR "
          "sheet's spread", got == want, f"{got!r}, expected {want!r}")
    hits = sum(1 for s in at_stake if int(s["paid"]) > 0)
    want = (f"measured {hits / n * 100:.2f} % over {n} spins; "
            f"PAR sheet {row['hit_frequency'] * 100:.2f} %")
    got = label_text("hit frequency at that stake")
    check("statistics: the measured hit frequency beside the PAR sheet's", got == want,
          f"{got!r}, expected {want!r}")
    chart = view.named("balance over the session")
    check("statistics: the balance chart describes its figures",
          chart is not None and a.fresh(chart).description.startswith(f"{len(seen)} spins, balance from 2500 to "
                                                                     f"{seen[-1]['balance']}"),
          a.fresh(chart).description if chart else "no chart")


PAY_TABLE = " " * 61 + "PAY OUT TABLES AND RULES"


def shoot(title, path):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return False
    return subprocess.run(["import", "-window", found[0], "-strip", path]).returncode == 0


def play_until_a_win(win, spins):
    """Plays at least the given number of spins on nine lines, one direction,
    and goes on until one pays; True once the last spin paid."""
    win.refresh()
    a.press(win.button("9 lines"))
    a.press(win.button("1 credits per line"))
    for number in range(1, 200):
        win.refresh()
        spin = win.button("SPIN")
        a.press(spin)
        if not a.wait_for(lambda: not a.enabled(spin), 5) or \
                not a.wait_for(lambda: a.enabled(spin), 60, 0.1):
            return False
        win.refresh()
        if number >= spins and a.text_of(win.meter("credits paid")) not in ("0", ""):
            return True
    return False


def take_pictures(game_dir, env, log, folder):
    """The pictures of docs/ for the README and the AppStream page, of a
    game of its own: the main window just after a win with its lines drawn,
    the pay table, the recall on that win, and the statistics."""
    game, app, win = start_game(game_dir, env, log)
    try:
        if not check("pictures: the game starts", win is not None):
            return False
        if not check("pictures: a spin on nine lines wins", play_until_a_win(win, 12)):
            return False
        time.sleep(0.5)
        shots = [shoot("REELORA", os.path.join(folder, "main.png"))]
        a.give_input_focus()
        a.key("ctrl+p")
        shown = a.wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{PAY_TABLE}$"],
            capture_output=True).returncode == 0, 10, 0.1)
        time.sleep(0.5)
        shots.append(shown and shoot(PAY_TABLE, os.path.join(folder, "paytable.png")))
        a.request_close(PAY_TABLE)
        a.wait_for(lambda: False, 0.5)
        recall = open_view(app, win, "game recall", "game recall")
        time.sleep(0.5)
        shots.append(recall is not None and shoot("REELORA - game recall",
                                                  os.path.join(folder, "recall.png")))
        a.request_close("REELORA - game recall")
        if recall is not None:
            a.wait_for(lambda: not a.showing(recall), 5)
        stats = open_view(app, win, "session statistics", "session statistics")
        time.sleep(0.5)
        shots.append(stats is not None and shoot("REELORA - session statistics",
                                                 os.path.join(folder, "statistics.png")))
        a.request_close("REELORA - session statistics")
        return check(f"pictures of the game after a win, the pay table, the recall and the "
                     f"statistics written to {folder}", all(shots), f"{shots}")
    finally:
        stop_game(game)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--data-home", required=True)
    parser.add_argument("--par", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--pictures", help="folder for the pictures of docs/")
    args = parser.parse_args()

    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_DATA_HOME=args.data_home)
    env.pop("QT_ACCESSIBILITY", None)
    recall_file = os.path.join(args.data_home, "reelora", "recall.dat")
    game = None
    log = open(args.log, "w")
    try:
        if not check("the accessibility bus is up", a.wait_for(lambda: subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], capture_output=True, timeout=5).returncode == 0, 10, 0.1)):
            return
        import pyatspi

        a.pyatspi = pyatspi
        maxsymbol = 0
        while maxsymbol < 49 and os.path.exists(os.path.join(args.game_dir, f"{maxsymbol + 1}.emf")):
            maxsymbol += 1

        game, app, win = start_game(args.game_dir, env, log)
        if not check("the game starts", win is not None):
            return
        seen = play(win, maxsymbol)
        if not check("twelve spins played through the tree", len(seen) == 12, f"{len(seen)}"):
            return
        first = check_recall("first game", read_recall(app, win), seen)
        check_statistics(app, win, seen, args.par, maxsymbol + 1)
        stop_game(game)
        check("the recall file is in the player's data folder", os.path.exists(recall_file))

        game, app, win = start_game(args.game_dir, env, log)
        if not check("the game starts again", win is not None):
            return
        again = check_recall("after a restart", read_recall(app, win), seen)
        check("after a restart: the very same ten descriptions", first == again)
        stop_game(game)

        with open(recall_file, "r+b") as f:
            f.seek(200)
            byte = f.read(1)
            f.seek(200)
            f.write(bytes([byte[0] ^ 0x5A]))
        with open(recall_file, "rb") as f:
            damaged = f.read()
        log.flush()
        lines_before = open(args.log).read().count("\n")
        game, app, win = start_game(args.game_dir, env, log)
        if not check("with the recall file damaged, the game starts", win is not None):
            return
        spins = read_recall(app, win)
        check("with the recall file damaged, the recall is empty",
              spins is not None and len(spins) == 1 and spins[0][0] == "no spins recalled"
              and not spins[0][2] and not spins[0][3], f"{spins[:1] if spins else None}")
        aside = recall_file + ".bad"
        check("the damaged file is kept as recall.dat.bad",
              os.path.exists(aside) and open(aside, "rb").read() == damaged)
        log.flush()
        said = open(args.log).read().splitlines()[lines_before:]
        damage_lines = [line for line in said if "recall" in line]
        check("the damage is told in one line on standard error", len(damage_lines) == 1,
              f"{damage_lines}")
        stop_game(game)
        game = None

        if args.pictures:
            if os.path.exists(recall_file):
                os.remove(recall_file)
            take_pictures(args.game_dir, env, log, args.pictures)
    finally:
        for proc in (game, bus):
            terminate(proc)
        log.close()


if __name__ == "__main__":
    run_and_report(main)
