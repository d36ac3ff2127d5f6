# SPDX-License-Identifier: GPL-2.0-or-later
"""What the checks that drive the game from outside share: the PASS/FAIL
record, polling, the parts of the accessibility tree that need no import of
pyatspi (which must wait until a check's own accessibility bus is up), and
stopping the processes a check started.
"""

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
