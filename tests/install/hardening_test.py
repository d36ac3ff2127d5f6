# SPDX-License-Identifier: GPL-2.0-or-later
"""The hardening of built programs, read back with readelf.

hardening_test.py COMPILE_COMMANDS [--no-fortify] PROGRAM... [--module MODULE...]

Every program must be a position independent executable, with a read-only
relocation segment (RELRO) and every symbol bound at start (BIND_NOW), and
must call __stack_chk_fail, the stack protector's report, which the compiler
puts in wherever it guards a frame. Modules must have RELRO and BIND_NOW.
Every compile command must carry the stack protector and the format checks,
and _FORTIFY_SOURCE=2 unless --no-fortify (the sanitizer build, where it
must not be there).
"""

import json
import os
import re
import shlex
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from outside_check import check, run_and_report  # noqa: E402


def readelf(*arguments):
    return subprocess.run(["readelf", "--wide", *arguments], capture_output=True, text=True,
                          check=True, env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"}).stdout


def dynamic_symbols(path):
    """The names of the dynamic symbol table, without their versions."""
    names = set()
    for line in readelf("--dyn-syms", path).splitlines():
        fields = line.split()
        if len(fields) >= 8 and fields[0].rstrip(":").isdigit():
            names.add(fields[7].split("@")[0])
    return names


def check_binary(path, program):
    header = readelf("--file-header", path)
    dynamic = readelf("--dynamic", path)
    segments = readelf("--program-headers", path)
    flags = " ".join(re.findall(r"\(FLAGS(?:_1)?\)\s+(.*)$", dynamic, re.M))
    name = path.rsplit("/", 1)[-1]
    if program:
        check(f"{name}: a position independent executable",
              "DYN (Position-Independent Executable file)" in header and "PIE" in flags,
              f"{re.search(r'Type:.*', header).group(0)}; flags {flags}")
    check(f"{name}: relocations made read-only after start (RELRO)",
          re.search(r"^\s*GNU_RELRO\s", segments, re.M) is not None)
    check(f"{name}: every symbol bound at start (BIND_NOW)",
          "BIND_NOW" in flags or re.search(r"\bNOW\b", flags) is not None, flags)
    symbols = dynamic_symbols(path)
    if program:
        check(f"{name}: the stack protector guards its frames", "__stack_chk_fail" in symbols)
    fortified = sorted(s for s in symbols if s.startswith("__") and s.endswith("_chk")
                       and s != "__stack_chk_fail")
    # Only calls whose buffer sizes the compiler knows are fortified; a
    # program without any shows none, which is fine.
    print(f"note: {name} calls the fortified {', '.join(fortified) or '(none)'}")


def main():
    arguments = sys.argv[1:]
    commands_file = arguments.pop(0)
    fortify = "--no-fortify" not in arguments
    arguments = [a for a in arguments if a != "--no-fortify"]
    modules = arguments[arguments.index("--module") + 1:] if "--module" in arguments else []
    programs = arguments[:arguments.index("--module")] if "--module" in arguments else arguments
    if not check("programs to read are named", bool(programs)):
        return
    for path in programs:
        check_binary(path, True)
    for path in modules:
        check_binary(path, False)

    with open(commands_file) as stream:
        commands = json.load(stream)
    missing = {}
    wrongly_fortified = []
    for entry in commands:
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        if "-c" not in words:
            continue
        for flag in ("-fstack-protector-strong", "-Wformat", "-Werror=format-security"):
            if flag not in words:
                missing.setdefault(flag, []).append(entry["file"])
        has_fortify = "-D_FORTIFY_SOURCE=2" in words
        if fortify and not has_fortify:
            missing.setdefault("-D_FORTIFY_SOURCE=2", []).append(entry["file"])
        if not fortify and any(w.startswith("-D_FORTIFY_SOURCE") for w in words):
            wrongly_fortified.append(entry["file"])
    check(f"all {len(commands)} compile commands carry the hardening flags", not missing,
          "; ".join(f"{flag} missing in {len(files)}, e.g. {files[0]}"
                    for flag, files in missing.items()))
    if not fortify:
        check("no compile command fortifies the C library calls (the sanitizers check them)",
              not wrongly_fortified, ", ".join(wrongly_fortified[:3]))


if __name__ == "__main__":
    run_and_report(main)
