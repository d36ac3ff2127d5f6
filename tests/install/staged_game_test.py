# SPDX-License-Identifier: GPL-2.0-or-later
"""The installed game, played from a staged prefix.

Installs the build into a DESTDIR staging folder and starts the staged game
from an unrelated working directory, with a home and XDG folders of its own,
on a virtual X display. It presses SPIN through the accessibility bus, which
also tells the cells and the balance, and then EXIT and types the name that
follows with xdotool. The game must
find its pictures in the staged data folder, keep the table of winners in the
player's data folder, and leave every file of the staged prefix as it was.

Run inside a D-Bus session: dbus-run-session -- python3 staged_game_test.py BUILD_DIR
"""

import fcntl
import hashlib
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The helpers it shares with the checks under scripts/, read from the source
# tree without leaving compiled copies there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from outside_check import (check, fresh, press, run_and_report, start_xvfb, text_of,  # noqa: E402
                           wait_for, walk)

# Imported once the accessibility bus of this test is up: asking for it any
# earlier would start a second one by D-Bus activation.
pyatspi = None

TITLE = "REELORA"
NAME = "Tester"


def record(name, credits):
    return name.encode("cp1252").ljust(20, b" ")[:20] + struct.pack("<i", credits)


def snapshot(root):
    """Every path under root, with the checksum of each file."""
    seen = {}
    for folder, dirs, files in os.walk(root):
        for d in dirs:
            seen[os.path.relpath(os.path.join(folder, d), root) + "/"] = None
        for f in files:
            path = os.path.join(folder, f)
            with open(path, "rb") as stream:
                seen[os.path.relpath(path, root)] = hashlib.sha256(stream.read()).hexdigest()
    return seen


def find_frame(pid, title, timeout):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.get_process_id() != pid:
                continue
            for j in range(app.childCount):
                frame = app.getChildAtIndex(j)
                if frame is not None and frame.name == title and \
                        frame.getState().contains(pyatspi.STATE_SHOWING):
                    found.append(frame)
                    return True
        return False

    return found[0] if wait_for(look, timeout, 0.2) else None


def named(frame, name, roles):
    for acc in walk(frame):
        if fresh(acc).name == name and acc.getRole() in roles:
            return acc
    return None


def cells(frame):
    """The descriptions of the fifteen reel cells, which name their symbols."""
    return [fresh(named(frame, f"reel {k % 5 + 1}, row {k // 5 + 1}", (pyatspi.ROLE_IMAGE,
                                                                        pyatspi.ROLE_ICON,
                                                                        pyatspi.ROLE_LABEL)))
            .description for k in range(15)]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=20)


def focus(title):
    found = xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$").stdout.split()
    return bool(found) and xdotool("windowfocus", "--sync", found[0]).returncode == 0


def check_desktop_files(share):
    """The menu entry, the AppStream file and the icons go by one name."""
    entries = os.listdir(os.path.join(share, "applications"))
    if not check("one menu entry is installed", len(entries) == 1 and entries[0].endswith(".desktop"),
                 ", ".join(entries)):
        return
    name = entries[0][:-len(".desktop")]
    with open(os.path.join(share, "applications", entries[0]), encoding="utf-8") as stream:
        keys = dict(line.rstrip("\n").split("=", 1) for line in stream if "=" in line)
    check("the menu entry starts the installed game and shows its icon",
          keys.get("Exec") == "/usr/games/reelora" and keys.get("Icon") == name, str(keys))
    icons = [f"hicolor/{size}x{size}/apps/{name}.png" for size in (16, 32, 48, 64, 128, 256)]
    icons.append(f"hicolor/scalable/apps/{name}.svg")
    missing = [icon for icon in icons if not os.path.isfile(os.path.join(share, "icons", icon))]
    check("the icon is installed at every size and as a scalable picture", not missing,
          ", ".join(missing))
    metainfo = ET.parse(os.path.join(share, "metainfo", f"{name}.metainfo.xml")).getroot()
    check("the AppStream file names the same component and its menu entry",
          metainfo.findtext("id") == name and metainfo.findtext("launchable") == entries[0])
    # Each screenshot is published under one base address as the file of the
    # same name in docs/, and is a picture of the real game stored there.
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
    shots = [(shot.get("type"), shot.findtext("caption"), shot.findtext("image"))
             for shot in metainfo.findall("screenshots/screenshot")]
    bases = {url.rsplit("/", 1)[0] for _, _, url in shots if url}
    missing = [url for _, _, url in shots
               if not url or not os.path.isfile(os.path.join(docs, url.rsplit("/", 1)[-1]))]
    check("the AppStream file shows at least two pictures of docs/, each with a caption, "
          "from one base address",
          len(shots) >= 2 and not missing and len(bases) == 1 and all(c for _, c, _ in shots),
          f"{shots}; missing {missing}")
    default = [url for kind, _, url in shots if kind == "default"]
    check("the default picture is the game after a win",
          len(default) == 1 and default[0].endswith("/main.png"), f"{default}")
    rating = metainfo.find("content_rating/content_attribute[@id='money-gambling']")
    check("the AppStream file rates play-money gambling as moderate",
          rating is not None and rating.text == "moderate")


def check_translations(share, staged_game):
    """The catalogues lie in the data folder, where the installed game finds them."""
    folder = os.path.join(share, "reelora", "translations")
    found = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    check("the German, French and Spanish catalogues are installed",
          found == ["reelora_de.qm", "reelora_es.qm", "reelora_fr.qm"], ", ".join(found))
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LANG", "LC_"))}
    for language, first in (("de", "Aufruf: reelora"), ("fr", "usage\u00a0: reelora"),
                            ("es", "uso: reelora"), ("C", "usage: reelora")):
        shown = subprocess.run([staged_game, "--help"], env=dict(env, LANG="C.UTF-8", LANGUAGE=language),
                               capture_output=True, text=True)
        check(f"the staged game's help is in its language ({language})",
              shown.returncode == 0 and shown.stdout.startswith(first), shown.stdout[:60])
    # A folder with a first picture and nothing else: the game says, in the
    # player's language, which picture it lacks, from the picture threads
    # that run before the application is made.
    broken = tempfile.mkdtemp(prefix="reelora-broken.")
    open(os.path.join(broken, "0.emf"), "wb").close()
    for language, said in (("de", "Das Bild des Linienknopfs \"1.jpg\" kann nicht"),
                           ("fr", "Impossible de charger l'image du bouton des lignes"),
                           ("es", "No se puede cargar la imagen del botón de líneas"),
                           ("C", "The picture of the lines button \"1.jpg\" cannot be loaded")):
        shown = subprocess.run([staged_game], cwd=broken, capture_output=True, text=True, timeout=60,
                               env=dict(env, LANG="C.UTF-8", LANGUAGE=language,
                                        QT_QPA_PLATFORM="offscreen",
                                        XDG_DATA_HOME=os.path.join(broken, "data")))
        check(f"the staged game's messages are in its language ({language})",
              shown.returncode != 0 and said in shown.stderr, shown.stderr[-300:])
    shutil.rmtree(broken, ignore_errors=True)


def main():
    build = sys.argv[1]
    work = tempfile.mkdtemp(prefix="reelora-staged.")
    stage = os.path.join(work, "stage")
    home = os.path.join(work, "home")
    elsewhere = os.path.join(work, "elsewhere")
    for folder in (home, elsewhere):
        os.makedirs(folder)
    xvfb = bus = game = None
    try:
        installed = subprocess.run(["cmake", "--install", build, "--prefix", "/usr"],
                                   env=dict(os.environ, DESTDIR=stage), capture_output=True,
                                   text=True)
        if not check("the build installs into a staging folder", installed.returncode == 0,
                     installed.stderr):
            return
        staged_game = os.path.join(stage, "usr/games/reelora")
        check("the game is installed among the games, its tools among the commands",
              os.path.isfile(staged_game) and not os.path.exists(os.path.join(stage, "usr/bin/reelora"))
              and all(os.path.isfile(os.path.join(stage, "usr/bin", tool))
                      for tool in ("reelora-par", "reelora-render")))
        documents = ["usr/share/doc/reelora/" + f for f in ("README.md", "changelog.gz", "copyright")]
        documents += ["usr/share/man/man6/reelora.6.gz", "usr/share/man/man1/reelora-par.1.gz",
                      "usr/share/man/man1/reelora-render.1.gz"]
        missing = [f for f in documents if not os.path.isfile(os.path.join(stage, f))]
        check("the README, the changelog, the copyright and the manual pages are installed",
              not missing, ", ".join(missing))
        check_desktop_files(os.path.join(stage, "usr/share"))
        check_translations(os.path.join(stage, "usr/share"), staged_game)
        before = snapshot(stage)

        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "QT_", "DISPLAY", "WAYLAND", "LANG", "LC_"))}
        # The checks read the game's own English texts.
        env.update(LANG="C.UTF-8")
        env.update(HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache", XDG_STATE_HOME=f"{home}/state",
                   XDG_RUNTIME_DIR=f"{home}/runtime", QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", PULSE_SERVER="/nonexistent",
                   # This test is about where files go; leaks are the other tests' business.
                   ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        player = os.path.join(env["XDG_DATA_HOME"], "reelora")
        os.makedirs(player)
        seeded = [("LOW", 10 - k) for k in range(10)]
        with open(os.path.join(player, "name.dat"), "wb") as stream:
            stream.write(b"".join(record(n, c) for n, c in seeded))

        # Xvfb picks a free display itself and names it once it listens, so
        # that runs side by side never share one. It finds one by listening
        # on each in turn, and two servers trying the same display at once
        # can leave the one that keeps it unreachable: runs side by side
        # start theirs one after the other.
        with open(os.path.join(tempfile.gettempdir(), "reelora-xvfb-start.lock"), "w") as turn:
            fcntl.flock(turn, fcntl.LOCK_EX)
            xvfb, display = start_xvfb(open(os.path.join(work, "xvfb.log"), "w"))
        if not check("the virtual display starts", display is not None):
            return
        env["DISPLAY"] = os.environ["DISPLAY"] = display
        # In a process group of its own, so that its bus goes with it.
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
        owned = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
        if not check("the accessibility bus starts", wait_for(
                lambda: "true" in subprocess.run(owned, capture_output=True, text=True).stdout, 20)):
            return
        global pyatspi
        import pyatspi as module
        pyatspi = module

        game = subprocess.Popen([staged_game], cwd=elsewhere, env=env, stderr=subprocess.PIPE,
                                text=True)
        frame = find_frame(game.pid, TITLE, 60)
        if not check("the staged game finds its pictures and shows its window",
                     frame is not None and game.poll() is None,
                     f"window {'found' if frame else 'not found'}, exit {game.poll()}"):
            if game.poll() is not None:
                print(game.stderr.read())
                with open(os.path.join(work, "xvfb.log")) as log:
                    print("the X server said:", log.read())
            return
        focus(TITLE)
        spin = named(frame, "SPIN", (pyatspi.ROLE_PUSH_BUTTON,))
        total = named(frame, "total credits", (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
        if not check("SPIN and total credits are found", spin is not None and total is not None):
            return
        ready = lambda: fresh(spin).getState().contains(pyatspi.STATE_SENSITIVE)
        wait_for(ready, 20)
        shown = cells(frame)
        press(spin)
        check("the reels turn", wait_for(lambda: cells(frame) != shown, 30))
        check("the spin ends", wait_for(ready, 60))
        balance = text_of(total).strip()
        check("the balance is shown", balance.lstrip("-").isdigit(), balance)

        focus(TITLE)
        xdotool("key", "ctrl+x")  # EXIT
        entry = f"{TITLE} - table of winners"
        if check("the table of winners asks for a name", focus(entry)):
            xdotool("type", "--delay", "30", NAME)
            xdotool("key", "Return")
        try:
            game.wait(60)
        except subprocess.TimeoutExpired:
            pass
        check("the game ends with 0", game.returncode == 0, f"{game.returncode}: {game.stderr.read()}")

        expected = [(NAME, int(balance) if balance.lstrip("-").isdigit() else 0)] + seeded[1:]
        with open(os.path.join(player, "name.dat"), "rb") as stream:
            saved = stream.read()
        check("the winner is saved in the player's data folder",
              saved == b"".join(record(n, c) for n, c in expected), repr(saved[:48]))
        check("nothing appears in the working directory", not os.listdir(elsewhere),
              ", ".join(os.listdir(elsewhere)))
        after = snapshot(stage)
        changed = sorted(p for p in set(before) | set(after) if before.get(p, 0) != after.get(p, 0))
        check("every file of the staged prefix is unchanged", not changed, ", ".join(changed))
    finally:
        for process in (game, xvfb):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        if bus is not None:
            try:
                os.killpg(bus.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            bus.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    run_and_report(main)
