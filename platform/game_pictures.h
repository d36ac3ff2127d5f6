// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/symbol_set.h"
#include "platform/window_pictures.h"

#include <QFuture>
#include <QImage>
#include <QString>

#include <future>

namespace platform {

// The game's pictures for the folder it plays in and the screen its windows
// open on: the symbol set with its animation frames, the splash picture and
// the main window's pictures. What needs no application object (reading,
// walking and converting the symbol pictures and the splash picture) is
// started on threads of its own before that object exists; what needs it
// (drawing, the frames, the window's pictures, whose readers are Qt
// plugins) on Qt's thread pool once it does, for the screen's ratio. The
// splash and the main window take each picture once; one taken for another
// folder or another ratio than the pictures were started for is loaded
// there and then. Every call on the main thread.
class GamePictures {
public:
    // Starts the steps that need no application object, for the current
    // folder. Safe before the application object exists.
    void startConverting();
    // Once the application object exists: starts the rest, for a screen of
    // the given ratio.
    void startDrawing(qreal devicePixelRatio);

    SymbolSet takeSymbolSet(qreal devicePixelRatio);
    QImage takeSplashPicture();
    WindowPictures takeWindowPictures(qreal devicePixelRatio);

private:
    // Whether what was started serves the current folder, and a screen of
    // this ratio.
    bool inStartedFolder() const;
    bool serves(qreal devicePixelRatio) const;

    QString folder_;
    qreal devicePixelRatio_ = 0; // 0: drawing not started
    std::shared_future<ConvertedSet> convertedSymbols_;
    std::shared_future<ConvertedEmf> convertedSplash_;
    QFuture<SymbolSet> symbols_;
    QFuture<QImage> splash_;
    QFuture<WindowPictures> window_;
};

// The game's one GamePictures.
GamePictures &gamePictures();

} // namespace platform
