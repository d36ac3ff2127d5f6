// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Work started on threads before the application object exists (the
// pictures of the splash and of the symbol set) may read files at once but
// must not paint before that object has been made: while it is being made,
// Qt's default font, which every painter asks for, is not there yet.
#include <QtGlobal>

namespace platform {

// Called by whatever starts such work, on the main thread, before the
// application object is made. The calling thread stays Qt's main thread.
void expectApplication();
// Called once the application object has been made, on the main thread:
// it also notes the device pixel ratio of the primary screen, where the
// windows open.
void applicationMade();
// That ratio, 1 before the application has been made or without a screen.
qreal applicationScreenRatio();
// Returns once applicationMade() has been called, or at once when no work
// expects the application.
void waitForApplication();

// Without a session bus address, D-Bus looks for the user's bus socket and
// then has dbus-launch start a bus for the X display, and Qt waits for that
// at its first window, to look there for the accessibility bus. Where
// neither can give a bus (no socket, no dbus-launch, no accessibility bus
// named), this says so at once; without it the first window can wait for
// a bus that never comes. Anywhere else it changes nothing. Call it before
// the application object is made.
void skipMissingSessionBus();

} // namespace platform
