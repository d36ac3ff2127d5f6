// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

#include <vector>

namespace platform {

// The animation frames of a set of symbol canvases, twelve per symbol (the
// game's frame plan), in the canvases' device pixels; a frame that is a
// window onto the stacked canvases shares their pixels. Safe on any thread
// once the canvases are drawn.
std::vector<QImage> animationFrames(const std::vector<QImage> &canvases);

} // namespace platform
