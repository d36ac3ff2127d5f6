// SPDX-License-Identifier: GPL-2.0-or-later
#include "desktop_icon.h"

#include "pictures.h"
#include "reelora_version.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace assets {

namespace {

constexpr int gridSize = 32;

} // namespace

QImage desktopIconPicture(int size) {
    // Below the grid's own size the drawing loses whole cells, so it is drawn
    // on its grid and then reduced smoothly.
    const int drawnSize = std::max(size, gridSize);
    QImage image(drawnSize, drawnSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(double(drawnSize) / gridSize, double(drawnSize) / gridSize);
    drawIcon(painter);
    painter.end();
    if (drawnSize == size)
        return image;
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray desktopIconSvg() {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(gridSize, gridSize));
    generator.setViewBox(QRect(0, 0, gridSize, gridSize));
    generator.setTitle(QString::fromUtf8(reelora_build::title));
    generator.setDescription(QStringLiteral("A reel machine"));
    QPainter painter(&generator);
    // The drawing has no text, but every group of the file names a font: a
    // proper one keeps the file clean for every reader.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    drawIcon(painter);
    painter.end();
    return svg;
}

} // namespace assets
