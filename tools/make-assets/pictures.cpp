#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace assets {

namespace {

// One end of an overlay segment: the centre of a cell (reel 1 to 5, row 1
// to 3) moved by an offset in window pixels, as the overlay draws it.
struct End {
    int reel, row;
    double dx, dy;
};

struct Segment {
    int payline;
    End from, to;
};

const std::vector<Segment> overlaySegments{
    {1, {1, 2, -50, 0}, {5, 2, 50, 0}},   {2, {1, 1, -50, 0}, {5, 1, 50, 0}},
    {3, {1, 3, -50, 0}, {5, 3, 50, 0}},   {4, {1, 1, -40, -40}, {2, 2, 0, 0}},
    {4, {2, 2, 0, 0}, {3, 1, 0, 0}},      {4, {3, 1, 0, 0}, {4, 2, 0, 0}},
    {4, {4, 2, 0, 0}, {5, 1, 40, -40}},   {5, {1, 3, -40, 40}, {2, 2, 0, 0}},
    {5, {2, 2, 0, 0}, {3, 3, 0, 0}},      {5, {3, 3, 0, 0}, {4, 2, 0, 0}},
    {5, {4, 2, 0, 0}, {5, 3, 40, 40}},    {6, {1, 2, -50, -50}, {2, 3, 0, 0}},
    {6, {2, 3, 0, 0}, {3, 2, 0, 0}},      {6, {3, 2, 0, 0}, {4, 3, 0, 0}},
    {6, {4, 3, 0, 0}, {5, 2, 50, -50}},   {7, {1, 2, -50, 50}, {2, 1, 0, 0}},
    {7, {2, 1, 0, 0}, {3, 2, 0, 0}},      {7, {3, 2, 0, 0}, {4, 1, 0, 0}},
    {7, {4, 1, 0, 0}, {5, 2, 50, 50}},    {8, {1, 1, -50, -20}, {2, 1, 0, -20}},
    {8, {2, 1, 0, -20}, {4, 3, 0, 20}},   {8, {4, 3, 0, 20}, {5, 3, 50, 20}},
    {9, {1, 3, -50, 20}, {2, 3, 0, 20}},  {9, {2, 3, 0, 20}, {4, 1, 0, -20}},
    {9, {4, 1, 0, -20}, {5, 1, 50, -20}},
};

// The miniature: reels and rows 8 pixels apart, with the offsets scaled
// more in height than in width so that lines 8 and 9 stay clear of lines 2
// and 3. The straight lines cover whole pairs of pixel rows, the blocks in
// which JPEG keeps colour, so that they keep their own colour.
constexpr double reelStep = 8, firstReel = 6.5, rowStep = 8, middleRow = 17;
constexpr double offsetScaleX = 0.1, offsetScaleY = 0.2;

QPointF miniature(const End &end) {
    return {firstReel + (end.reel - 1) * reelStep + end.dx * offsetScaleX,
            middleRow + (end.row - 2) * rowStep + end.dy * offsetScaleY};
}

// The overlay colours of paylines 1 to 9.
constexpr std::array<QRgb, 10> paylineColours{0,
                                              qRgb(0, 0, 128),
                                              qRgb(0, 128, 0),
                                              qRgb(0, 128, 128),
                                              qRgb(128, 0, 0),
                                              qRgb(128, 0, 128),
                                              qRgb(128, 128, 0),
                                              qRgb(192, 192, 192),
                                              qRgb(128, 128, 128),
                                              qRgb(0, 0, 255)};

// The sixteen standard colours.
const QList<QRgb> standardPalette{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

} // namespace

QImage linesButtonPicture(int lines) {
    QImage image(linesButtonWidth, linesButtonHeight, QImage::Format_RGB32);
    // A light neutral panel: it reads as part of the button whether the
    // button around it is grey or yellow.
    image.fill(qRgb(244, 244, 241));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The five reels, faintly, so the lines read as lines over reels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 226, 222));
    for (int reel = 1; reel <= 5; ++reel) {
        const double centre = firstReel + (reel - 1) * reelStep;
        painter.drawRect(QRectF(centre - 3, 3, 6, linesButtonHeight - 6));
    }

    for (const Segment &segment : overlaySegments) {
        if (segment.payline > lines)
            continue;
        QPen pen{QColor(paylineColours[segment.payline]), 2.0};
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(miniature(segment.from), miniature(segment.to));
    }

    painter.setPen(QPen(QColor(150, 150, 146), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(0, 0, linesButtonWidth - 1, linesButtonHeight - 1);
    return image;
}

QImage iconPicture() {
    // Drawn without antialiasing in the standard colours only: a red reel
    // machine with a yellow marquee, three reels and a lever, on clear ground.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    auto fill = [&](int x, int y, int w, int h, QRgb colour) {
        painter.fillRect(x, y, w, h, QColor(colour));
    };
    const QRgb black = standardPalette[0], darkRed = standardPalette[4], red = standardPalette[12],
               yellow = standardPalette[14], white = standardPalette[15], grey = standardPalette[8],
               lightGrey = standardPalette[7], blue = standardPalette[9],
               green = standardPalette[10], magenta = standardPalette[13];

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
    painter.end();

    // Keep it in sixteen colours: the standard ones but olive, which the
    // drawing does not use, and a clear entry in its place.
    QList<QRgb> table = standardPalette;
    table[6] = qRgba(0, 0, 0, 0);
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

QImage arrowPicture(bool pointsRight, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
