// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace platform {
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
    return pictureForScreen(own, path, devicePixelRatio, programImage);
}

} // namespace

void loadImagePlugins() {
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    (void)QImageReader(&nothing).format();
}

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
        PictureLoad load = loadPicture(name);
        if (!load.image) {
            pictures.lines.push_back(std::move(load));
            break;
        }
        // A player's own picture without a variant for dense screens is
        // simply enlarged.
        pictures.linesForScreen.push_back(
            pictureForScreen(*load.image, name, devicePixelRatio, [](const QString &variant) {
                return loadPicture(variant).image.value_or(QImage());
            }));
        pictures.lines.push_back(std::move(load));
    }
    return pictures;
}

} // namespace platform
