// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace platform {

// The folder that holds the player's own files whatever folder the game
// plays in: $XDG_DATA_HOME/reelora (by default ~/.local/share/reelora). It
// is not created here; whoever writes the first file into it creates it.
QString playerDataFolder();

// $XDG_CONFIG_HOME/reelora/reelora.conf (by default
// ~/.config/reelora/reelora.conf).
QString settingsFilePath();

// The settings file in INI format. A missing or unreadable file reads as
// empty, so every key gives its default, and so does a FIFO, a device or a
// socket in its place, which is never opened.
std::unique_ptr<QSettings> openSettings();

} // namespace platform
