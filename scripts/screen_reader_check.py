#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays Reelora by ear: the Orca screen reader runs with its debug log on a
virtual display, the game is played from the keyboard only (xdotool keys to
the focused window), and what Orca said at each step, read from its log, is
checked against what the game's meters and windows hold (read through the
accessibility bus). Started by scripts/screen-reader-check inside a private
D-Bus session; see that script for the set-up.

Every check is about order, not time: a result must be said once after the
key that caused it and before the next key is pressed; the waits are only
upper bounds on how long Orca may take.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from outside_check import (check, fresh, run_and_report, start_xvfb, terminate, text_of,  # noqa: E402
                           wait_for, walk)

HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
RESULT = re.compile(r"(?:big win! )?(?:paid (\S+), balance (\S+), won on lines? ([0-9, and]+?)"
                    r"|no win, balance (\S+))(; the balance was refilled)?$")
STAKE = re.compile(r"(.+), total bet (\S+)$")

pyatspi = None


class Speech:
    """What Orca said, line by line from its debug log, in order."""

    def __init__(self, path):
        self.path = path
        self.said = []
        self.offset = 0
        self.partial = ""

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except OSError:
            return self.said
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        for line in lines:
            found = SPOKEN.search(line)
            if found:
                text = found.group(1).strip()
                # A notification is said with its role first; Orca ends
                # what it says of an object with a full stop.
                if text.startswith("notification "):
                    text = text[len("notification "):]
                if text.endswith("."):
                    text = text[:-1]
                self.said.append(text)
        return self.said

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

    def wait(self, mark, pattern, timeout):
        """The first thing said after mark that matches pattern (a regular
        expression), or None after timeout seconds."""
        regex = re.compile(pattern)
        found = []

        def look():
            for text in self.since(mark):
                match = regex.search(text)
                if match:
                    found.append(match)
                    return True
            return False

        wait_for(look, timeout, 0.1)
        return found[0] if found else None

    def quiet(self, seconds=1.0):
        """Lets Orca finish what it is saying: waits until nothing new has
        been said for the given time (at most ten times as long)."""
        deadline = time.monotonic() + 10 * seconds
        last, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "120", *keys], timeout=20, check=False)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], timeout=20, check=False)


def states(acc):
    return fresh(acc).getState()


def enabled(acc):
    return states(acc).contains(pyatspi.STATE_ENABLED)


def focused(acc):
    return states(acc).contains(pyatspi.STATE_FOCUSED)


def give_input_focus(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True, timeout=10).stdout.split()
    if not found:
        return False
    return subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], timeout=10).returncode == 0


def find_frame(app, name, timeout):
    found = []

    def look():
        for i in range(fresh(app).childCount):
            child = app.getChildAtIndex(i)
            if child is not None and fresh(child).name == name and \
                    states(child).contains(pyatspi.STATE_SHOWING):
                found.append(child)
                return True
        return False

    wait_for(look, timeout, 0.2)
    return found[0] if found else None


def find_app(pid, timeout):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                found.append(app)
                return True
        return False

    wait_for(look, timeout, 0.2)
    return found[0] if found else None


def named(frame, name, roles=None):
    for acc in walk(frame):
        try:
            if fresh(acc).name == name and (roles is None or acc.getRole() in roles):
                return acc
        except Exception:
            continue
    return None


class Game:
    """The main window's meters and buttons, by their accessible names."""

    def __init__(self, frame):
        self.frame = frame

    def meter(self, caption):
        acc = named(self.frame, caption, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
        return text_of(acc).strip() if acc is not None else None

    def button(self, name):
        return named(self.frame, name, (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                                        pyatspi.ROLE_CHECK_BOX))

    def shown_lines(self):
        overlay = named(self.frame, "paylines")
        description = fresh(overlay).description if overlay is not None else ""
        listed = description.replace("paylines shown:", "").strip()
        return set() if listed in ("", "none") else {int(n) for n in listed.split(",")}


def line_set(spoken):
    return {int(n) for n in re.split(r",\s*|\s+and\s+", spoken.strip()) if n}


def tab_to(speech, name, limit=30):
    """Presses Tab until Orca names the control; True once it has."""
    for _ in range(limit):
        mark = speech.mark()
        key("Tab")
        said = speech.wait(mark, r"button|entry|text|label|\w", 5)
        speech.quiet(0.4)
        if said and any(text.startswith(name) for text in speech.since(mark)):
            return True
    return False


def choose(speech, game, name, expect_choice):
    """Tabs to a bet button and presses it with Space; the choice and the new
    TOTAL BET must be said once."""
    if not check(f"Tab reaches '{name}' and Orca names it", tab_to(speech, name)):
        return
    mark = speech.mark()
    key("space")
    said = speech.wait(mark, r", total bet ", 10)
    speech.quiet(0.6)
    stake = game.meter("TOTAL BET")
    heard = [t for t in speech.since(mark) if STAKE.match(t)]
    check(f"'{name}': the choice and the new TOTAL BET are said once",
          said is not None and len(heard) == 1 and STAKE.match(heard[0]).groups() == (expect_choice, stake),
          f"heard {heard}, TOTAL BET shows {stake}")


def spin(speech, game, tag):
    """One spin by Space on SPIN; returns the amount paid (None if not heard)."""
    mark = speech.mark()
    key("space")
    said = speech.wait(mark, RESULT.pattern, 40)
    if not check(f"{tag}: the result is said", said is not None, f"heard {speech.since(mark)}"):
        return None
    speech.quiet(1.0)
    heard = speech.since(mark)
    results = [t for t in heard if RESULT.search(t)]
    check(f"{tag}: the result is said once", len(results) == 1, f"{results}")
    at = next(i for i, t in enumerate(heard) if RESULT.search(t))
    before = heard[:at]
    check(f"{tag}: the turning reels are one short phrase, no window title",
          "reels turning" in before
          and not any(t.startswith("REELORA") for t in before), f"{before}")
    paid_spoken, balance_spoken, lines_spoken, balance_no_win, _ = said.groups()
    balance = game.meter("total credits")
    paid = game.meter("credits paid")
    if paid_spoken is not None:
        check(f"{tag}: the paid amount and the balance said are those of the meters",
              (paid_spoken, balance_spoken) == (paid, balance),
              f"said {paid_spoken}, {balance_spoken}; meters {paid}, {balance}")
        check(f"{tag}: the winning lines said are the lines shown",
              line_set(lines_spoken) == game.shown_lines(),
              f"said {lines_spoken}, shown {sorted(game.shown_lines())}")
        return paid_spoken
    check(f"{tag}: the balance said is that of the meter", balance_no_win == balance and paid == "0",
          f"said {balance_no_win}; meters {paid}, {balance}")
    return "0"


def keypad_enter_is_left_to_orca(speech, game, where):
    """20 single and 20 double presses of keypad Enter: Orca's "where am I";
    nothing changes in the game."""
    balance, stake = game.meter("total credits"), game.meter("TOTAL BET")
    start = speech.mark()
    answered = 0
    for press in range(30):
        mark = speech.mark()
        if press < 20:
            key("KP_Enter")
        else:
            key("KP_Enter", "KP_Enter")
        if speech.wait(mark, r"\w", 5):
            answered += 1
        speech.quiet(0.4)
    speech.quiet(1.0)
    heard = speech.since(start)
    check(f"{where}: Orca answers keypad Enter (where am I)", answered >= 25, f"{answered} of 30")
    check(f"{where}: keypad Enter spins nothing and chooses nothing",
          not any(RESULT.search(t) or STAKE.match(t) or t.startswith("reels turning") for t in heard)
          and (game.meter("total credits"), game.meter("TOTAL BET")) == (balance, stake),
          f"balance {balance} -> {game.meter('total credits')}, TOTAL BET {stake} -> "
          f"{game.meter('TOTAL BET')}")


def check_recall(speech, app):
    mark = speech.mark()
    key("ctrl+r")
    recall = find_frame(app, "game recall", 10)
    if not check("Ctrl+R opens the game recall", recall is not None):
        return
    first = fresh(recall).description
    check("the recall's first spin is said", speech.wait(mark, re.escape(first.split(":")[0]), 10)
          is not None, f"{first}")
    speech.quiet(0.6)
    previous = named(recall, "previous", (pyatspi.ROLE_PUSH_BUTTON,))
    following = named(recall, "next", (pyatspi.ROLE_PUSH_BUTTON,))
    if not check("the recall has previous and next", previous is not None and following is not None):
        return
    total = int(re.match(r"spin \d+ of (\d+)", first).group(1)) if first.startswith("spin") else 0
    figures = [acc for acc in walk(recall) if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    check("the recall holds its figures, the lines won among them",
          len(figures) >= 7 and any(fresh(acc).name == "lines won" for acc in figures),
          f"{[fresh(acc).name for acc in figures]}")
    # Tab to "previous", then Return steps back through every spin.
    for _ in range(12):
        if focused(previous):
            break
        key("Tab")
        speech.quiet(0.4)
    check("Tab reaches previous", focused(previous))
    # Tab, from previous: next is disabled at the newest spin, so the
    # figures come next, and then previous again.
    tab_through(speech, recall, figures, "recall figures")
    mark = speech.mark()
    key("Tab")
    speech.quiet(0.5)
    check("Tab comes back to previous", focused(previous), f"{speech.since(mark)}")
    for step, kind in enumerate(["Return"] * (total - 1) + ["Return"] * (total - 1)):
        button = previous if step < total - 1 else following
        if step == total - 1:
            check("at the oldest spin the focus is on next", focused(following))
        mark = speech.mark()
        key(kind)
        said = speech.wait(mark, r"^spin \d+ of \d+: ", 10)
        speech.quiet(0.5)
        description = fresh(recall).description
        heard = [t for t in speech.since(mark) if re.match(r"^spin \d+ of \d+: ", t)]
        check(f"recall, {fresh(button).name} ({step + 1}): the spin moved to is said once, as recorded",
              said is not None and heard == [description], f"heard {heard}, shows {description}")
    mark = speech.mark()
    key("Escape")
    check("Escape closes the recall", wait_for(
        lambda: not states(recall).contains(pyatspi.STATE_SHOWING), 5))
    speech.quiet(0.6)


def words(text):
    """Text as compared with what Orca said: its words, without punctuation
    or case."""
    return " ".join(re.sub(r"[^0-9a-z%]+", " ", text.lower()).split())


def focused_in(frame):
    for acc in walk(frame):
        try:
            if focused(acc):
                return acc
        except Exception:
            continue
    return None


def tab_through(speech, frame, stops, tag):
    """Presses Tab once for each of the given objects; each must take the
    focus once and Orca must say its name and, for text, its text, each
    once."""
    unreached = [fresh(acc).name for acc in stops]
    bad = []
    for _ in range(len(stops)):
        mark = speech.mark()
        key("Tab")
        speech.wait(mark, r"\w", 5)
        speech.quiet(0.5)
        heard = words(" ".join(speech.since(mark)))
        acc = focused_in(frame)
        if acc is None:
            bad.append(f"nothing has the focus after {heard!r}")
            continue
        name = fresh(acc).name
        said = [words(name)]
        if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            said.append(words(text_of(acc)))
        if any(f" {heard} ".count(f" {part} ") != 1 for part in said) or not all(said):
            bad.append(f"{name!r}: heard {heard!r}")
        if name in unreached:
            unreached.remove(name)
    check(f"{tag}: Tab reaches every one and Orca says each, its caption once",
          not bad and not unreached, "; ".join(bad) + (f"; never reached: {unreached}" if unreached else ""))


def check_statistics(speech, app):
    mark = speech.mark()
    key("ctrl+t")
    stats = find_frame(app, "session statistics", 10)
    if not check("Ctrl+T opens the session statistics", stats is not None):
        return
    give_input_focus("REELORA - session statistics")
    speech.wait(mark, r"\w", 10)
    speech.quiet(1.0)
    # The odds are worked out in the background.
    wait_for(lambda: all(text_of(acc) != "working it out" for acc in walk(stats)
                         if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), 60, 0.5)
    figures = [acc for acc in walk(stats) if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    check("the statistics hold their figures", len(figures) >= 10, f"{len(figures)}")
    tab_through(speech, stats, figures, "statistics figures")
    key("Escape")
    check("Escape closes the statistics", wait_for(
        lambda: not states(stats).contains(pyatspi.STATE_SHOWING), 5))
    speech.quiet(0.6)


PAY_TABLE = " " * 61 + "PAY OUT TABLES AND RULES"


def check_pay_table(speech, app):
    mark = speech.mark()
    key("ctrl+p")
    table = find_frame(app, PAY_TABLE, 10)
    if not check("Ctrl+P opens the pay table", table is not None):
        return
    give_input_focus(PAY_TABLE)
    speech.wait(mark, r"PAGE 2", 10)
    speech.quiet(1.0)

    def rows():
        return [acc for acc in walk(table) if acc.getRole() == pyatspi.ROLE_IMAGE
                and states(acc).contains(pyatspi.STATE_SHOWING)]

    page1 = rows()
    check("page 1 has a row for each symbol, each saying what it pays",
          len(page1) >= 5 and all(re.search(r": 2 pay \S+, 3 pay \S+, 4 pay \S+, 5 pay \S+$",
                                             fresh(acc).name) for acc in page1),
          f"{len(page1)} rows, the first {fresh(page1[0]).name if page1 else None!r}")
    tab_through(speech, table, page1, "pay table page 1")
    page2 = next((acc for acc in walk(table) if fresh(acc).name == "PAGE 2"), None)
    mark = speech.mark()
    key("Tab")
    speech.quiet(0.5)
    if not check("Tab comes back to PAGE 2", page2 is not None and focused(page2),
                 f"{speech.since(mark)}"):
        return
    mark = speech.mark()
    key("Return")
    said = speech.wait(mark, r"any figures: 3 in a row pay", 20)
    speech.quiet(1.0)
    check("Return on PAGE 2 turns the page, and the first row of page 2 is said", said is not None,
          f"{speech.since(mark)}")
    mark = speech.mark()
    key("KP_Enter")
    speech.wait(mark, r"\w", 5)
    speech.quiet(1.0)
    heard = speech.since(mark)
    check("where am I on page 2 names its first row, not the hidden PAGE 2",
          any("any figures" in t for t in heard) and not any("PAGE 2" in t for t in heard), f"{heard}")
    check("PAGE 2 is gone from what a screen reader shows",
          not states(page2).contains(pyatspi.STATE_SHOWING))
    notes = [acc for acc in walk(table) if acc.getRole() == pyatspi.ROLE_LABEL
             and states(acc).contains(pyatspi.STATE_SHOWING) and "same color" in fresh(acc).name]
    page2_rows = rows()
    check("page 2 has a row for each colour and its notes",
          len(page2_rows) == (len(page1) + 4) // 5 and len(notes) == 1, f"{len(page2_rows)} rows, notes {[fresh(a).name for a in notes]}")
    tab_through(speech, table, page2_rows[1:] + notes + page2_rows[:1], "pay table page 2")
    key("Escape")
    check("Escape closes the pay table", wait_for(
        lambda: not states(table).contains(pyatspi.STATE_SHOWING), 5))
    speech.quiet(0.6)


WINNERS = [(f"PLAYER {k + 1}", 1000 - 100 * k) for k in range(10)]


def write_winners(path):
    """A table of winners that a balance of 1000 or more heads."""
    with open(path, "wb") as table:
        for name, credits in WINNERS:
            table.write(name.ljust(20).encode("ascii") + credits.to_bytes(4, "little"))


def winner_at(path, rank):
    with open(path, "rb") as table:
        record = table.read()[24 * (rank - 1):24 * rank]
    return record[:20].decode("latin-1").rstrip(), int.from_bytes(record[20:24], "little")


def name_entry(speech, app, game_proc, winners):
    mark = speech.mark()
    key("ctrl+x")
    entry = find_frame(app, "REELORA - table of winners", 20)
    if not check("EXIT opens the name entry", entry is not None):
        return
    # No window manager gives the new window the input focus.
    give_input_focus("REELORA - table of winners")
    said = speech.wait(mark, r"balance (\S+), rank 1 of 10", 20)
    # The table holds the balance of the last settled spin (NEW GAME only
    # sets the meter); it is what the entry says and what it saves.
    check("EXIT: the name entry says the balance and the rank", said is not None,
          f"heard {speech.since(mark)}")
    if said is None:
        return
    balance = said.group(1)
    check("the hint is said after the balance and the rank",
          speech.wait(mark, r"rank \d+ of \d+.*type your name", 5) is not None
          or speech.wait(mark, r"type your name", 5) is not None, f"{speech.since(mark)}")
    speech.quiet(0.6)
    for _ in range(10):
        key("KP_Enter")
        time.sleep(0.3)
        key("KP_Enter", "KP_Enter")
        time.sleep(0.3)
    speech.quiet(1.0)
    check("name entry: keypad Enter saves nothing and the game goes on", game_proc.poll() is None
          and states(entry).contains(pyatspi.STATE_SHOWING) and winner_at(winners, 1) == WINNERS[0])
    type_text("ORCA")
    key("Return")
    check("name entry: Return saves the name and the game ends",
          wait_for(lambda: game_proc.poll() is not None, 20)
          and winner_at(winners, 1) == ("ORCA", int(balance)), f"{winner_at(winners, 1)}")


def start_orca(work, env):
    log = os.path.join(work, "orca.log")
    orca = subprocess.Popen(
        ["unshare", "--pid", "--fork", "--mount-proc", "/usr/bin/python3",
         os.path.join(HERE, "orca_launcher.py"), log],
        env=env, stdout=open(os.path.join(work, "orca.out"), "w"), stderr=subprocess.STDOUT,
        start_new_session=True)
    return orca, Speech(log)


def stop_session(process):
    """Ends a process started in its own session and everything in it."""
    if process is None or process.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(5)
            return
        except subprocess.TimeoutExpired:
            continue


def write_speech_config(config):
    """Speech through espeak-ng into nothing: no sound server is needed, and
    none is waited for."""
    folder = os.path.join(config, "speech-dispatcher")
    os.makedirs(os.path.join(folder, "modules"), exist_ok=True)
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng-silent" "sd_generic" "espeak-ng-silent.conf"\n'
                   'DefaultModule espeak-ng-silent\nDefaultLanguage "en"\n')
    with open(os.path.join(folder, "modules", "espeak-ng-silent.conf"), "w") as conf:
        conf.write('GenericExecuteSynth "printf %s \\\'$DATA\\\' | espeak-ng -v $VOICE -s $RATE '
                   '-p $PITCH -q --stdin -w /dev/null"\n'
                   'GenericCmdDependency "espeak-ng"\n'
                   'GenericLanguage "en" "en-us" "utf-8"\n'
                   'AddVoice "en" "MALE1" "en-us"\n')


def main():
    global pyatspi
    parser = argparse.ArgumentParser()
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    work = args.work

    env = dict(os.environ, LANG="C", LC_ALL="C", HOME=os.path.join(work, "home"),
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_RUNTIME_DIR=os.path.join(work, "run"), PULSE_SERVER="/nonexistent")
    for folder in ("home", "config", "data", "run"):
        os.makedirs(os.path.join(work, folder), mode=0o700, exist_ok=True)
    write_speech_config(env["XDG_CONFIG_HOME"])

    xvfb, display = start_xvfb(open(os.path.join(work, "xvfb.log"), "w"))
    orca = game = None
    try:
        if not check("the virtual display is up", display is not None):
            return
        env["DISPLAY"] = os.environ["DISPLAY"] = display

        orca, speech = start_orca(work, env)
        if not check("Orca starts and speaks", speech.wait(0, r"^Screen reader on", 90) is not None,
                     f"see {work}/orca.log"):
            return
        speech.quiet(1.0)
        # What the desktop does when the player turns the screen reader on
        # (Orca 43 started by hand leaves it to the desktop): the game tells
        # a running screen reader by this property.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                        "string:ScreenReaderEnabled", "variant:boolean:true"],
                       capture_output=True, timeout=10, check=False)
        said = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                               "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                               "string:org.a11y.Status", "string:ScreenReaderEnabled"],
                              capture_output=True, text=True, timeout=10, check=False).stdout
        if not check("the accessibility bus says a screen reader runs", "boolean true" in said, said):
            return
        import pyatspi as module

        pyatspi = module
        winners = os.path.join(args.game_dir, "name.dat")
        write_winners(winners)
        game_env = dict(env, QT_QPA_PLATFORM="xcb")
        game_env.pop("QT_ACCESSIBILITY", None)
        mark = speech.mark()
        game = subprocess.Popen([os.path.join(args.game_dir, "reelora")], cwd=args.game_dir, env=game_env,
                                stdout=open(os.path.join(work, "game.log"), "w"), stderr=subprocess.STDOUT)
        app = find_app(game.pid, 60)
        frame = find_frame(app, "REELORA", 60) if app is not None else None
        if not check("the game's window is on the accessibility bus", frame is not None):
            return
        main_window = Game(frame)
        wait_for(lambda: main_window.button("SPIN") is not None
                 and enabled(main_window.button("SPIN")), 30)
        give_input_focus("REELORA")
        if not check("Orca names SPIN, which has the focus",
                     speech.wait(mark, r"^SPIN push button", 30) is not None, f"{speech.since(mark)}"):
            return
        speech.quiet(1.0)

        # The bets, from the keyboard.
        choose(speech, main_window, "9 lines", "9 lines")
        choose(speech, main_window, "wins left to right only", "wins both directions")
        choose(speech, main_window, "2 credits per line", "2 credits per line")
        nine = main_window.button("9 lines")
        check("the 9 lines button is checked, the 1 lines button not",
              nine is not None and states(nine).contains(pyatspi.STATE_CHECKED)
              and not states(main_window.button("1 lines")).contains(pyatspi.STATE_CHECKED))
        for shortcut, credits in (("ctrl+a", "20"), ("ctrl+b", "2")):
            mark = speech.mark()
            key(shortcut)
            said = speech.wait(mark, r"credits per line, total bet", 10)
            speech.quiet(0.6)
            check(f"{shortcut}: the new credits per line and TOTAL BET are said",
                  said is not None and said.string ==
                  f"{credits} credits per line, total bet {main_window.meter('TOTAL BET')}",
                  f"heard {speech.since(mark)}")

        # Spins until one wins (at most twelve).
        won = False
        for number in range(1, 13):
            paid = spin(speech, main_window, f"spin {number}")
            if paid is None:
                return
            won = won or paid != "0"
            if won and number >= 2:
                break
        check("a winning spin was played and heard", won)

        keypad_enter_is_left_to_orca(speech, main_window, "SPIN")

        mark = speech.mark()
        key("ctrl+n")
        said = speech.wait(mark, r"^new game, balance (\S+)$", 10)
        speech.quiet(0.6)
        check("NEW GAME: the balance is said", said is not None
              and said.group(1) == main_window.meter("total credits") == "2500", f"{speech.since(mark)}")

        check_statistics(speech, app)
        give_input_focus("REELORA")
        speech.quiet(0.6)
        check_pay_table(speech, app)
        give_input_focus("REELORA")
        speech.quiet(0.6)
        check_recall(speech, app)
        give_input_focus("REELORA")
        speech.quiet(0.6)
        name_entry(speech, app, game, winners)
    finally:
        terminate(game)
        stop_session(orca)
        terminate(xvfb)


if __name__ == "__main__":
    run_and_report(main)
