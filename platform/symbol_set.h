// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/emf_records.h"
#include "platform/picture.h"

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
    // The animation frames of the canvases, when the set was drawn on Qt's
    // thread pool at start-up (GamePictures).
    std::vector<QImage> frames;
};

// What the whole set may cost to draw, in the picture loader's work units
// (emf_records.h): twice what one picture may. The game's own fifty symbols
// cost a few hundred thousand; a set beyond it ends at the picture that
// passes it.
inline constexpr std::uint64_t kSymbolSetWorkBudget = 2 * kPictureWorkBudget;

// The symbol pictures of the current folder read, walked and converted, up
// to the one that ended the set: all of the load that needs no application
// object, the pictures converted side by side on threads of its own.
struct ConvertedSet {
    std::vector<ConvertedEmf> pictures;
    int failedIndex = -1; // the picture that ended the set; -1: all converted
    QString failure;      // why, when the conversion knows; else asked when drawn
};
ConvertedSet convertSymbolSet();

// The converted set drawn for a screen of the given ratio on Qt's thread
// pool, the calling thread taking its part; the set ends at the first
// picture that cannot be drawn. Without its frames. Needs the application
// object.
SymbolSet drawSymbolSet(const ConvertedSet &converted, qreal devicePixelRatio);

// Both, now.
SymbolSet loadSymbolSet(qreal devicePixelRatio = 1);

} // namespace platform
