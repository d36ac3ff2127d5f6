// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace platform {

// What the sound module (platform/sound) gives the media player: wave files
// played a number of times without blocking. The module carries Qt
// Multimedia and everything it loads, so that the game loads them only once
// the player first presses a key or a button (loadSoundOnFirstInput in
// media_player.h).
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // False without an audio output device; the module has then said so once.
    virtual bool available() = 0;
    // Replaces whatever plays with the wave file at `path`, `loops` times.
    virtual void play(const QString &path, int loops) = 0;
    virtual void stop() = 0;
};

// The module's one entry point, found by this name.
using MakeSoundOutput = SoundOutput *(*)();
inline constexpr char makeSoundOutputName[] = "reelora_make_sound_output";

} // namespace platform
