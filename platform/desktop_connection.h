// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// The exit status of a game that found no graphical desktop to show itself
// on (documented in the manual page).
inline constexpr int noDesktopExitStatus = 3;

// Why no window could be shown, as one line for standard error, when the
// environment names no window system: no platform chosen (QT_QPA_PLATFORM
// unset or empty) and neither DISPLAY nor WAYLAND_DISPLAY set. A chosen
// platform ("offscreen", "xcb", ...) is left to Qt.
std::optional<std::string> missingDesktop();

// For as long as it lives, around the making of the application object:
// where Qt cannot reach the window system (an X server or a Wayland
// compositor that does not answer, a platform plugin that cannot start),
// writes one line of its own instead of Qt's advice and ends the program
// with noDesktopExitStatus instead of an abort. What Qt says on this thread
// meanwhile (which window system it failed to reach, and how) is held back
// and passed on once the application object is made.
class DesktopConnectionWatch {
public:
    DesktopConnectionWatch();
    ~DesktopConnectionWatch();
    DesktopConnectionWatch(const DesktopConnectionWatch &) = delete;
    DesktopConnectionWatch &operator=(const DesktopConnectionWatch &) = delete;
};

// Without a session bus address, D-Bus looks for the user's bus socket and
// then has dbus-launch start a bus for the X display, and Qt waits for that
// at its first window, to look there for the accessibility bus. Where
// neither can give a bus (no socket, no dbus-launch, no accessibility bus
// named), this says so at once; without it the first window can wait for
// a bus that never comes. Anywhere else it changes nothing. Call it before
// the application object is made.
void skipMissingSessionBus();

} // namespace platform
