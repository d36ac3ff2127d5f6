// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/emf_records.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

// The symbol pictures of the current folder, "0.emf", "1.emf" and so on,
// each drawn on its symbol canvas: the set ends at the first picture that
// is missing or fails to load, and no file above that one is opened.
struct SymbolSet {
    // 73 x 73 pixels, ARGB32_Premultiplied, white; in the device pixels of
    // a screen of devicePixelRatio, which each canvas carries.
    std::vector<QImage> canvases;
    int failedIndex = -1; // the picture that ended the set; -1: all loaded
    QString failure;      // why it failed to load
    qreal devicePixelRatio = 1;
    // The animation frames of the canvases, when the set was started early.
    std::vector<QImage> frames;
};

// What the whole set may cost to draw, in the picture loader's work units
// (emf_records.h): twice what one picture may. The game's own fifty symbols
// cost a few hundred thousand; a set beyond it ends at the picture that
// passes it.
inline constexpr std::uint64_t kSymbolSetWorkBudget = 2 * kPictureWorkBudget;

// Starts reading, walking and converting the symbol pictures of the
// current folder on threads of its own and returns at once, so that the
// pictures are converted while the display is set up. Call it on the main
// thread, before the application object is made or after.
void startLoadingSymbolSet();

// Once the application object exists: starts drawing the pictures started
// by startLoadingSymbolSet for a screen of the given ratio on Qt's thread
// pool, and then their animation frames (animationFrames), and returns at
// once. Nothing when no set was started.
void startDrawingSymbolSet(qreal devicePixelRatio);

// The symbol set of the current folder drawn for a screen of the given
// ratio: the one started for this folder, drawn for this ratio (drawn now
// when its drawing was not started), once it is complete; or else one
// loaded now. Needs the application object.
SymbolSet takeSymbolSet(qreal devicePixelRatio = 1);

} // namespace platform
