// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The game's start-up makes and drops several megabytes of pictures on a
// dozen threads (the symbols' conversions, the frames, the splash). By
// default the C library moves its threshold for giving large blocks their
// own mapping up to the largest block freed so far, and keeps freed memory
// at the top of each thread's heap for reuse: after start-up, most of that
// memory would stay with the process while the game waits for the player.

namespace platform {

// Large blocks always get a mapping of their own, given back as soon as
// they are freed, and each heap gives back what it no longer uses beyond a
// small reserve. Call it first in main, before any thread is started.
void keepHeapsSmall();

// Gives the memory freed inside the heaps back to the system. Call it once
// the work of start-up is over and its pictures have gone.
void returnFreedMemory();

} // namespace platform
