// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "game/palette.h"
#include "game/paylines.h"
#include "platform/colours.h"

#include <array>
#include <cmath>

namespace assets {

namespace {

// The palette entry as the pixel value of a picture.
QRgb paletteColour(int index) {
    return platform::paletteColour(index).rgb();
}

// The miniature: reels and rows 8 pixels apart, with the offsets scaled
// more in height than in width so that lines 8 and 9 stay clear of lines 2
// and 3. The straight lines cover whole pairs of pixel rows, the blocks in
// which JPEG keeps colour, so that they keep their own colour.
constexpr double reelStep = 8, firstReel = 6.5, rowStep = 8, middleRow = 17;
constexpr double offsetScaleX = 0.1, offsetScaleY = 0.2;

QPointF miniature(const game::SegmentEnd &end) {
    return {firstReel + (end.reel - 1) * reelStep + end.dx * offsetScaleX,
            middleRow + (end.row - 2) * rowStep + end.dy * offsetScaleY};
}

// The sixteen standard colours.
QList<QRgb> standardPalette() {
    QList<QRgb> table;
    for (std::size_t i = 0; i < game::palette.size(); ++i)
        table.push_back(paletteColour(static_cast<int>(i)));
    return table;
}

int scaledSide(int pixels, double ratio) {
    return static_cast<int>(std::lround(pixels * ratio));
}

} // namespace

QImage linesButtonPicture(int lines, double ratio) {
    QImage image(scaledSide(linesButtonWidth, ratio), scaledSide(linesButtonHeight, ratio),
                 QImage::Format_RGB32);
    // A light neutral panel: it reads as part of the button whether the
    // button around it is grey or yellow.
    image.fill(qRgb(244, 244, 241));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);

    // The five reels, faintly, so the lines read as lines over reels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 226, 222));
    for (int reel = 1; reel <= 5; ++reel) {
        const double centre = firstReel + (reel - 1) * reelStep;
        painter.drawRect(QRectF(centre - 3, 3, 6, linesButtonHeight - 6));
    }

    for (const game::PaylineSegment &segment : game::paylineSegments) {
        if (segment.payline > lines)
            continue;
        const int colour =
            game::paylinePaletteIndex.at(static_cast<std::size_t>(segment.payline - 1));
        QPen pen{QColor(paletteColour(colour)), 2.0};
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(miniature(segment.start), miniature(segment.end));
    }

    // A frame one pixel wide along the edges, filled rather than stroked so
    // that it stays on the edge pixels at every ratio.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor frame(150, 150, 146);
    const double w = linesButtonWidth, h = linesButtonHeight;
    painter.fillRect(QRectF(0, 0, w, 1), frame);
    painter.fillRect(QRectF(0, h - 1, w, 1), frame);
    painter.fillRect(QRectF(0, 0, 1, h), frame);
    painter.fillRect(QRectF(w - 1, 0, 1, h), frame);
    return image;
}

void drawIcon(QPainter &painter) {
    // In the standard colours only: a red reel machine with a yellow
    // marquee, three reels and a lever, on clear ground.
    auto fill = [&](int x, int y, int w, int h, QRgb colour) {
        painter.fillRect(x, y, w, h, QColor(colour));
    };
    const QRgb black = paletteColour(0), darkRed = paletteColour(4), red = paletteColour(12),
               yellow = paletteColour(14), white = paletteColour(15), grey = paletteColour(8),
               lightGrey = paletteColour(7), blue = paletteColour(9), green = paletteColour(10),
               magenta = paletteColour(13);

    // Lever on the right, behind the body.
    fill(27, 9, 2, 12, lightGrey);
    fill(28, 9, 1, 12, grey);
    fill(26, 5, 4, 4, red);
    fill(27, 5, 2, 1, white);
    fill(25, 19, 3, 4, grey);

    // Body with a dark outline and a shadowed side.
    fill(2, 6, 24, 24, black);
    fill(3, 7, 22, 22, red);
    fill(21, 7, 4, 22, darkRed);
    // Marquee.
    fill(4, 2, 20, 6, black);
    fill(5, 3, 18, 4, yellow);
    for (int x = 6; x < 22; x += 4)
        fill(x, 4, 2, 2, red);
    // Reel window: three white reels with a symbol each.
    fill(4, 11, 20, 11, black);
    fill(5, 12, 5, 9, white);
    fill(11, 12, 6, 9, white);
    fill(18, 12, 5, 9, white);
    fill(6, 15, 3, 3, blue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(yellow));
    painter.drawPolygon(QPolygon({QPoint(14, 14), QPoint(16, 16), QPoint(14, 18), QPoint(12, 16)}));
    fill(13, 15, 3, 3, yellow);
    fill(19, 15, 3, 3, green);
    fill(5, 16, 18, 1, magenta);
    // Coin tray.
    fill(6, 24, 16, 4, black);
    fill(7, 25, 14, 2, grey);
    fill(9, 25, 3, 1, yellow);
}

QImage iconPicture(double ratio) {
    // Drawn without antialiasing, so that it keeps to the standard colours.
    QImage image(scaledSide(32, ratio), scaledSide(32, ratio), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(ratio, ratio);
    drawIcon(painter);
    painter.end();

    // Keep it in sixteen colours: the standard ones but olive, which the
    // drawing does not use, and a clear entry in its place.
    QList<QRgb> table = standardPalette();
    table[6] = qRgba(0, 0, 0, 0);
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QImage arrowPicture(bool pointsRight, int size, double ratio) {
    QImage image(scaledSide(size, ratio), scaledSide(size, ratio), QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    const double s = size;
    // Drawn pointing right; mirrored for the left arrow.
    if (!pointsRight) {
        painter.translate(s, 0);
        painter.scale(-1, 1);
    }
    QPolygonF arrow{{0.12 * s, 0.39 * s}, {0.52 * s, 0.39 * s}, {0.52 * s, 0.17 * s},
                    {0.90 * s, 0.50 * s}, {0.52 * s, 0.83 * s}, {0.52 * s, 0.61 * s},
                    {0.12 * s, 0.61 * s}};
    QPen pen(QColor(0, 0, 0), 1.5);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawPolygon(arrow);
    return image;
}

} // namespace assets
