// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/time_source.h"

namespace platform {

// Seconds since midnight as a float, stepping 64 times a second (15.625 ms)
// on the time source.
float clockSeconds();
// How long, on the time source, until clockSeconds() next changes.
TimeSource::Duration untilClockChange();

// The system beep.
void beep();
// How many times beep() has sounded since the program started, for tests.
int beepCount();

// Ends the program at once with `exitCode`: standard output and standard
// error are flushed and the process ends without returning to the event
// loop, so no other handler of the game (a close or destroy handler of a
// window) runs afterwards. Files are each closed by the handler that used
// them, so nothing written is lost.
[[noreturn]] void endProgramNow(int exitCode);
// Ends the program through the end-program service (platform/services.h):
// endProgramNow unless a test replaced it.
void endProgram(int exitCode = 0);

} // namespace platform
