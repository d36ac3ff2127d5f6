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

// Starts the system's font set-up (fontconfig's configuration and font
// caches, which every window that shows text waits for) on a thread of its
// own, so that it goes on while the display is set up.
void startFontSetup();
// Returns once the font set-up started has finished; call it before the
// first text is measured, so that Qt does not set the fonts up once more.
void finishFontSetup();

// Without a session bus address, D-Bus looks for the user's bus socket and
// then has dbus-launch start a bus for the X display, and Qt waits for that
// at its first window, to look there for the accessibility bus. Where
// neither can give a bus (no socket, no dbus-launch, no accessibility bus
// named), this says so at once; anywhere else it changes nothing. Call it
// before the application object is made.
void skipMissingSessionBus();

} // namespace platform
