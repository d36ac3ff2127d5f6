// SPDX-License-Identifier: GPL-2.0-or-later
#include "window_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFuture>
#include <QImageReader>
#include <QtConcurrent/QtConcurrent>

#include <utility>

namespace {

// The program carries its own pictures as PNG files: read as that, without
// asking every image plugin whether it knows them.
QImage programImage(const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// One of the program's own pictures, drawn for a screen of the given ratio
// when the program carries a variant for it.
QImage programPicture(const QImage &own, const QString &path, qreal devicePixelRatio) {
    return platform::pictureForScreen(own, path, devicePixelRatio, programImage);
}

// Qt's menu bar reads a picture of its style's by content, which loads every
// image plugin there is to ask each whether it knows the bytes; asking them
// here, on the loading thread, spares the window that wait.
void loadImagePlugins() {
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    (void)QImageReader(&nothing).format();
}

struct Started {
    QString folder;
    QFuture<WindowPictures> pictures;
};

Started &started() {
    static Started instance;
    return instance;
}

} // namespace

QString linesPictureName(int button) {
    return QStringLiteral("%1.jpg").arg(2 * button - 1);
}

WindowPictures loadWindowPictures(qreal devicePixelRatio, const QString &folder) {
    WindowPictures pictures;
    pictures.devicePixelRatio = devicePixelRatio;
    const QString icon = QStringLiteral(":/reelora/icon.png");
    pictures.icon = programImage(icon);
    pictures.iconForScreen = programPicture(pictures.icon, icon, devicePixelRatio);
    const QString right = QStringLiteral(":/reelora/arrow-right.png");
    pictures.arrowRight = programPicture(programImage(right), right, devicePixelRatio);
    const QString left = QStringLiteral(":/reelora/arrow-left.png");
    pictures.arrowLeft = programPicture(programImage(left), left, devicePixelRatio);
    for (int button = 1; button <= 5; ++button) {
        const QString name = QDir(folder).filePath(linesPictureName(button));
        platform::PictureLoad load = platform::loadPicture(name);
        if (!load.image) {
            pictures.lines.push_back(std::move(load));
            break;
        }
        // A player's own picture without a variant for dense screens is
        // simply enlarged.
        pictures.linesForScreen.push_back(platform::pictureForScreen(
            *load.image, name, devicePixelRatio, [](const QString &variant) {
                return platform::loadPicture(variant).image.value_or(QImage());
            }));
        pictures.lines.push_back(std::move(load));
    }
    return pictures;
}

void startLoadingWindowPictures(qreal devicePixelRatio) {
    Started &s = started();
    s.folder = QDir::currentPath();
    s.pictures = QtConcurrent::run([folder = s.folder, devicePixelRatio] {
        WindowPictures pictures = loadWindowPictures(devicePixelRatio, folder);
        loadImagePlugins();
        return pictures;
    });
}

WindowPictures takeWindowPictures(qreal devicePixelRatio) {
    Started &s = started();
    if (const QFuture<WindowPictures> loading = std::exchange(s.pictures, {}); loading.isValid()) {
        WindowPictures pictures = loading.result();
        if (s.folder == QDir::currentPath() && pictures.devicePixelRatio == devicePixelRatio)
            return pictures;
    }
    return loadWindowPictures(devicePixelRatio, QDir::currentPath());
}
