// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/picture.h"

#include <QImage>
#include <QString>

#include <vector>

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
    std::vector<platform::PictureLoad> lines;
    std::vector<QImage> linesForScreen;
};

// The lines buttons' picture files, from the first button to the last.
QString linesPictureName(int button);

// Reads and decodes them all now, the lines pictures from the given folder.
WindowPictures loadWindowPictures(qreal devicePixelRatio, const QString &folder);
// Starts that on Qt's thread pool for the current folder, to be taken by
// the main window; the decoding then goes on while the splash is shown.
// Call it on the main thread once the application object exists: the image
// readers are found among Qt's plugins, which are looked for then.
void startLoadingWindowPictures(qreal devicePixelRatio);
// The pictures started, when they were read from the current folder for this
// ratio; else read now.
WindowPictures takeWindowPictures(qreal devicePixelRatio);
