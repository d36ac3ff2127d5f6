// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/picture.h"

#include <QImage>
#include <QString>

#include <vector>

namespace platform {

// The main window's own pictures (its icon and the direction signs) and the
// lines buttons' pictures of the game folder, for a screen of one ratio.
struct WindowPictures {
    qreal devicePixelRatio = 1;
    QImage icon;          // as the program carries it
    QImage iconForScreen; // SPIN's picture, and the window icon on a dense screen
    QImage arrowRight;
    QImage arrowLeft;
    // The lines buttons' pictures 1, 3, 5, 7 and 9 as read, in that order,
    // ending with the first that fails to load; and those that loaded, for
    // the screen.
    std::vector<PictureLoad> lines;
    std::vector<QImage> linesForScreen;
};

// The lines buttons' picture files, from the first button to the last.
QString linesPictureName(int button);

// Reads and decodes them all now, the lines pictures from the given folder.
WindowPictures loadWindowPictures(qreal devicePixelRatio, const QString &folder);
// Qt's menu bar reads a picture of its style's by content, which loads every
// image plugin there is to ask each whether it knows the bytes; this asks
// them, so that a loading thread spares the window that wait.
void loadImagePlugins();

} // namespace platform
