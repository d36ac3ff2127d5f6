# SPDX-License-Identifier: GPL-2.0-or-later
"""What the checks that drive the game from outside share: the PASS/FAIL
record, polling, the parts of the accessibility tree that need no import of
pyatspi (which must wait until a check's own accessibility bus is up), a
virtual X display, a window manager's close, screenshots read as pixels, and
stopping the processes a check started.
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

results = []  # (name, passed, detail)


def check(name, passed, detail=""):
    results.append((name, bool(passed), detail))
    mark = "PASS" if passed else "FAIL"
    print(f"{mark}  {name}" + (f"  ({detail})" if detail else ""), flush=True)
    return passed


def run_and_report(main):
    """Runs main, prints the tally and exits non-zero on any failure, on a
    crash of the check, or when no check ran at all."""
    try:
        main()
    except Exception as error:  # a crash of the check is a failure, not a pass
        check("the check ran to the end", False, repr(error))
    failed = [name for name, ok, _ in results if not ok]
    print()
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
    print("RESULT: " + ("FAIL" if failed or not results else "PASS"))
    sys.exit(1 if failed or not results else 0)


def wait_for(predicate, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if predicate():
                return True
        except Exception:
            pass
        time.sleep(interval)
    return False


def fresh(acc):
    try:
        acc.clear_cache()
    except Exception:
        pass
    return acc


def walk(acc, depth=0):
    yield acc
    if depth > 30:
        return
    try:
        count = fresh(acc).childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def text_of(acc):
    fresh(acc)
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    return action.doAction(index)


def terminate(process):
    """SIGTERM first, so that the process can close down; a kill after five
    seconds."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_xvfb(log=None):
    """A virtual X display of its own: Xvfb picks a free display itself and
    names it once it listens, so that runs side by side never share one.
    -noreset: an X server resets when its last client goes (a probe, or the
    accessibility bus launcher, which sets its address on the root window
    and leaves), and refuses a connection during the reset. Returns the
    server and its display name, ":N", or None when it named none."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=log or subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as named:
        number = named.readline().strip()
    return xvfb, (":" + number if number.isdigit() else None)


_x11 = None


def x11():
    """libX11, loaded when first needed."""
    global _x11
    if _x11 is None:
        _x11 = ctypes.CDLL("libX11.so.6")
        _x11.XOpenDisplay.restype = ctypes.c_void_p
        _x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        _x11.XInternAtom.restype = ctypes.c_ulong
        _x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        _x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.c_void_p]
        _x11.XFlush.argtypes = [ctypes.c_void_p]
        _x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return _x11


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
    ]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_close(window, display_name=None):
    """Asks an X window to close as a window manager's close button does:
    one WM_DELETE_WINDOW message (there is no window manager to send it).
    On DISPLAY unless a display is named; True once sent."""
    lib = x11()
    display = lib.XOpenDisplay(display_name.encode() if display_name else None)
    if not display:
        return False
    event = _Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.display = display
    event.xclient.window = window
    event.xclient.message_type = lib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = lib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.l[1] = 0  # CurrentTime
    sent = lib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    lib.XFlush(display)
    lib.XCloseDisplay(display)
    return sent != 0


def read_ppm(path):
    """A picture file's pixels: its width, its height and its bytes, three
    (red, green, blue) a pixel, row by row (ImageMagick reads the file)."""
    ppm = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields = []
    pos = 0
    while len(fields) < 4:
        while ppm[pos : pos + 1].isspace():
            pos += 1
        if ppm[pos : pos + 1] == b"#":
            pos = ppm.index(b"\n", pos)
            continue
        end = pos
        while not ppm[end : end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    pos += 1
    return int(fields[1]), int(fields[2]), ppm[pos:]
