// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/game_pictures.h"

#include "platform/animation_frames.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtConcurrent/QtConcurrent>

#include <utility>

namespace platform {
namespace {

ConvertedEmf convertedSplashPicture() {
    QFile file(QStringLiteral(":/reelora/splash.emf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return convertEmf(file.readAll());
}

QImage drawnSplashPicture(const ConvertedEmf &converted) {
    return drawConvertedEmf(converted, Qt::black).image.value_or(QImage());
}

} // namespace

void GamePictures::startConverting() {
    // Qt takes the first thread that uses it for its main thread.
    QThread::currentThread();
    folder_ = QDir::currentPath();
    devicePixelRatio_ = 0;
    symbols_ = {};
    splash_ = {};
    window_ = {};
    // The symbols' workers are started from a thread of their own too: the
    // calling thread has the display to set up.
    convertedSymbols_ = std::async(std::launch::async, convertSymbolSet);
    convertedSplash_ = std::async(std::launch::async, convertedSplashPicture);
}

void GamePictures::startDrawing(qreal devicePixelRatio) {
    if (folder_.isEmpty() || devicePixelRatio_ != 0)
        return;
    devicePixelRatio_ = devicePixelRatio;
    symbols_ = QtConcurrent::run([converted = convertedSymbols_, devicePixelRatio] {
        SymbolSet set = drawSymbolSet(converted.get(), devicePixelRatio);
        if (!set.canvases.empty())
            set.frames = animationFrames(set.canvases);
        return set;
    });
    splash_ = QtConcurrent::run(
        [converted = convertedSplash_] { return drawnSplashPicture(converted.get()); });
    window_ = QtConcurrent::run([folder = folder_, devicePixelRatio] {
        WindowPictures pictures = loadWindowPictures(devicePixelRatio, folder);
        loadImagePlugins();
        return pictures;
    });
}

bool GamePictures::inStartedFolder() const {
    return !folder_.isEmpty() && folder_ == QDir::currentPath();
}

bool GamePictures::serves(qreal devicePixelRatio) const {
    return inStartedFolder() && devicePixelRatio_ == devicePixelRatio;
}

SymbolSet GamePictures::takeSymbolSet(qreal devicePixelRatio) {
    const std::shared_future<ConvertedSet> converted = std::exchange(convertedSymbols_, {});
    const QFuture<SymbolSet> drawn = std::exchange(symbols_, {});
    if (drawn.isValid()) {
        SymbolSet set = drawn.result();
        if (serves(devicePixelRatio))
            return set;
    }
    // On a screen of another ratio than the one they were drawn for, the
    // converted pictures are drawn again.
    if (converted.valid()) {
        const ConvertedSet &pictures = converted.get();
        if (inStartedFolder())
            return drawSymbolSet(pictures, devicePixelRatio);
    }
    return loadSymbolSet(devicePixelRatio);
}

QImage GamePictures::takeSplashPicture() {
    const std::shared_future<ConvertedEmf> converted = std::exchange(convertedSplash_, {});
    const QFuture<QImage> drawn = std::exchange(splash_, {});
    // The splash is drawn at its own size, whatever the screen.
    if (drawn.isValid())
        return drawn.result();
    return drawnSplashPicture(converted.valid() ? converted.get() : convertedSplashPicture());
}

WindowPictures GamePictures::takeWindowPictures(qreal devicePixelRatio) {
    const QFuture<WindowPictures> loading = std::exchange(window_, {});
    if (loading.isValid()) {
        WindowPictures pictures = loading.result();
        if (serves(devicePixelRatio))
            return pictures;
    }
    return loadWindowPictures(devicePixelRatio, QDir::currentPath());
}

GamePictures &gamePictures() {
    static GamePictures pictures;
    return pictures;
}

} // namespace platform
