#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace assets {

namespace {

// The overlay's geometry on the 793-pixel-wide main window, with cells 73
// pixels high in rows starting at 5, 78 and 151.
constexpr double windowWidth = 793;
constexpr double cellSize = 73;
double reelCentre(int reel) {
    return (reel + 1) * windowWidth / 8;
}
double rowCentre(int row) {
    return 5 + (row - 1) * cellSize + cellSize / 2;
}

struct Segment {
    int payline;
    QPointF from, to;
};

std::vector<Segment> overlaySegments() {
    const auto x = reelCentre;
    const auto y = rowCentre;
    return {
        {1, {x(1) - 50, y(2)}, {x(5) + 50, y(2)}},
        {2, {x(1) - 50, y(1)}, {x(5) + 50, y(1)}},
        {3, {x(1) - 50, y(3)}, {x(5) + 50, y(3)}},
        {4, {x(1) - 40, y(1) - 40}, {x(2), y(2)}},
        {4, {x(2), y(2)}, {x(3), y(1)}},
        {4, {x(3), y(1)}, {x(4), y(2)}},
        {4, {x(4), y(2)}, {x(5) + 40, y(1) - 40}},
        {5, {x(1) - 40, y(3) + 40}, {x(2), y(2)}},
        {5, {x(2), y(2)}, {x(3), y(3)}},
        {5, {x(3), y(3)}, {x(4), y(2)}},
        {5, {x(4), y(2)}, {x(5) + 40, y(3) + 40}},
        {6, {x(1) - 50, y(2) - 50}, {x(2), y(3)}},
        {6, {x(2), y(3)}, {x(3), y(2)}},
        {6, {x(3), y(2)}, {x(4), y(3)}},
        {6, {x(4), y(3)}, {x(5) + 50, y(2) - 50}},
        {7, {x(1) - 50, y(2) + 50}, {x(2), y(1)}},
        {7, {x(2), y(1)}, {x(3), y(2)}},
        {7, {x(3), y(2)}, {x(4), y(1)}},
        {7, {x(4), y(1)}, {x(5) + 50, y(2) + 50}},
        {8, {x(1) - 50, y(1) - 20}, {x(2), y(1) - 20}},
        {8, {x(2), y(1) - 20}, {x(4), y(3) + 20}},
        {8, {x(4), y(3) + 20}, {x(5) + 50, y(3) + 20}},
        {9, {x(1) - 50, y(3) + 20}, {x(2), y(3) + 20}},
        {9, {x(2), y(3) + 20}, {x(4), y(1) - 20}},
        {9, {x(4), y(1) - 20}, {x(5) + 50, y(1) - 20}},
    };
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

    // The overlay spans x from X(1) - 50 to X(5) + 50 and y from Y(1) - 40
    // to Y(3) + 40; it is squeezed into the panel inside a 3-pixel margin.
    const double left = reelCentre(1) - 50, right = reelCentre(5) + 50;
    const double top = rowCentre(1) - 40, bottom = rowCentre(3) + 40;
    const double margin = 3.5;
    auto map = [&](QPointF p) {
        return QPointF(margin + (p.x() - left) / (right - left) * (linesButtonWidth - 2 * margin),
                       margin + (p.y() - top) / (bottom - top) * (linesButtonHeight - 2 * margin));
    };

    // The five reels, faintly, so the lines read as lines over reels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(226, 226, 222));
    for (int reel = 1; reel <= 5; ++reel) {
        const QPointF a = map({reelCentre(reel) - cellSize / 2, rowCentre(1) - cellSize / 2});
        const QPointF b = map({reelCentre(reel) + cellSize / 2, rowCentre(3) + cellSize / 2});
        painter.drawRect(QRectF(a, b).adjusted(0.6, 0, -0.6, 0));
    }

    for (const Segment &segment : overlaySegments()) {
        if (segment.payline > lines)
            continue;
        QPen pen{QColor(paylineColours[segment.payline]), 2.0};
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(map(segment.from), map(segment.to));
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
