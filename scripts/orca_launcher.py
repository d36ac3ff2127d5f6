#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""orca_launcher.py LOG [ORCA OPTIONS...]: runs Orca with its debug log in LOG,
written line by line. Orca opens its debug file with the default buffering,
so what it said would reach the file only in blocks, late; a check that
reads the log as the game is played needs each line at once."""

import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs.pop("buffering", None)
        return plain_open(file, mode, *args, buffering=1, **kwargs)
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
