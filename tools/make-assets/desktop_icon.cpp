// SPDX-License-Identifier: GPL-2.0-or-later
#include "desktop_icon.h"

#include "reelora_version.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <cmath>

namespace assets {

namespace {

// The large drawing's grid; the scalable picture and every size from
// smallestDetailedSize up are drawn from it.
constexpr int grid = 256;
// Below this the large drawing's detail turns to mud: the small sizes get a
// plainer drawing of their own, laid on their own pixels.
constexpr int smallestDetailedSize = 48;

const QColor outline(40, 16, 16);

QPainterPath star(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const QPointF corner = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (k == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath diamond(QPointF centre, double half) {
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -half));
    path.lineTo(centre + QPointF(half * 0.8, 0));
    path.lineTo(centre + QPointF(0, half));
    path.lineTo(centre + QPointF(-half * 0.8, 0));
    path.closeSubpath();
    return path;
}

QPainterPath triangle(QPointF centre, double half) {
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -half));
    path.lineTo(centre + QPointF(half, half * 0.8));
    path.lineTo(centre + QPointF(-half, half * 0.8));
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF centre, double half) {
    QPainterPath path;
    path.addEllipse(centre, half, half);
    return path;
}

QPainterPath square(QPointF centre, double half) {
    QPainterPath path;
    path.addRoundedRect(
        QRectF(centre - QPointF(half * 0.85, half * 0.85), QSizeF(half * 1.7, half * 1.7)),
        half * 0.2, half * 0.2);
    return path;
}

// A symbol of the game's kind: a shape in a colour, with a lighter core and
// a dark edge, as the reels show them.
void drawSymbol(QPainter &painter, const QPainterPath &shape, QColor colour) {
    const QRectF box = shape.boundingRect();
    QRadialGradient shine(box.center() - QPointF(box.width() * 0.2, box.height() * 0.25),
                          box.width() * 0.8);
    shine.setColorAt(0, colour.lighter(160));
    shine.setColorAt(0.5, colour);
    shine.setColorAt(1, colour.darker(140));
    painter.setPen(
        QPen(colour.darker(220), box.width() * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shine);
    painter.drawPath(shape);
}

void drawLever(QPainter &painter) {
    // The rod, chrome, from the ball down into its housing on the side.
    QLinearGradient chrome(212, 0, 232, 0);
    chrome.setColorAt(0, QColor(120, 120, 128));
    chrome.setColorAt(0.45, QColor(245, 245, 250));
    chrome.setColorAt(1, QColor(100, 100, 110));
    painter.setPen(QPen(outline, 3));
    painter.setBrush(chrome);
    painter.drawRoundedRect(QRectF(215, 58, 14, 100), 6, 6);
    QLinearGradient housing(0, 136, 0, 184);
    housing.setColorAt(0, QColor(170, 170, 178));
    housing.setColorAt(1, QColor(80, 80, 90));
    painter.setBrush(housing);
    painter.drawRoundedRect(QRectF(204, 136, 30, 48), 8, 8);
    // The ball.
    QRadialGradient ball(QPointF(214, 34), 26);
    ball.setColorAt(0, QColor(255, 190, 190));
    ball.setColorAt(0.35, QColor(230, 30, 40));
    ball.setColorAt(1, QColor(120, 0, 10));
    painter.setBrush(ball);
    painter.drawEllipse(QPointF(222, 44), 20, 20);
}

void drawCabinet(QPainter &painter) {
    // A soft shadow on the ground.
    QRadialGradient ground(QPointF(118, 240), 110);
    ground.setColorAt(0, QColor(0, 0, 0, 90));
    ground.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawEllipse(QPointF(118, 240), 110, 14);

    // The body, lit from the upper left.
    QLinearGradient body(20, 0, 212, 0);
    body.setColorAt(0, QColor(245, 70, 60));
    body.setColorAt(0.55, QColor(205, 20, 30));
    body.setColorAt(1, QColor(120, 0, 10));
    painter.setPen(QPen(outline, 5));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(20, 48, 192, 190), 20, 20);
    // Chrome trim along the front edge.
    QLinearGradient trim(0, 186, 0, 198);
    trim.setColorAt(0, QColor(250, 250, 255));
    trim.setColorAt(1, QColor(130, 130, 140));
    painter.setPen(QPen(outline, 2));
    painter.setBrush(trim);
    painter.drawRect(QRectF(22, 186, 188, 10));

    // The marquee, gold, with its lamps and a star in the middle.
    QLinearGradient gold(0, 10, 0, 66);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(0.5, QColor(255, 196, 20));
    gold.setColorAt(1, QColor(200, 120, 0));
    painter.setPen(QPen(outline, 5));
    painter.setBrush(gold);
    painter.drawRoundedRect(QRectF(30, 10, 172, 58), 18, 18);
    for (int k = 0; k < 8; ++k) {
        const QPointF lamp(48 + k * 19.4, k % 2 == 0 ? 24 : 54);
        QRadialGradient glow(lamp, 9);
        glow.setColorAt(0, QColor(255, 255, 255));
        glow.setColorAt(0.5, k % 2 == 0 ? QColor(255, 250, 200) : QColor(255, 150, 40));
        glow.setColorAt(1, QColor(230, 90, 0));
        painter.setPen(QPen(QColor(150, 70, 0), 1.5));
        painter.setBrush(glow);
        painter.drawEllipse(lamp, 6, 6);
    }
    drawSymbol(painter, star(QPointF(116, 39), 22, 9), QColor(230, 20, 30));
}

void drawReels(QPainter &painter) {
    // The window, dark, and three reels that curve away at top and bottom.
    painter.setPen(QPen(outline, 4));
    painter.setBrush(QColor(25, 20, 30));
    painter.drawRoundedRect(QRectF(32, 80, 168, 100), 12, 12);
    const QColor blue(40, 90, 230), yellow(255, 200, 0), green(40, 170, 60), magenta(200, 40, 170),
        cyan(0, 170, 190), orange(255, 130, 0);
    struct Reel {
        QPainterPath (*above)(QPointF, double);
        QColor aboveColour;
        QPainterPath (*below)(QPointF, double);
        QColor belowColour;
    };
    const Reel reels[] = {
        {diamond, blue, circle, green},
        {circle, magenta, square, orange},
        {triangle, cyan, diamond, magenta},
    };
    for (int i = 0; i < 3; ++i) {
        const QRectF strip(40 + i * 54, 86, 46, 88);
        QLinearGradient curve(0, strip.top(), 0, strip.bottom());
        curve.setColorAt(0, QColor(150, 150, 160));
        curve.setColorAt(0.3, QColor(255, 255, 255));
        curve.setColorAt(0.7, QColor(255, 255, 255));
        curve.setColorAt(1, QColor(150, 150, 160));
        painter.setPen(Qt::NoPen);
        painter.setBrush(curve);
        painter.drawRoundedRect(strip, 6, 6);
        painter.save();
        painter.setClipRect(strip);
        const double x = strip.center().x();
        drawSymbol(painter, reels[i].above(QPointF(x, 98), 12), reels[i].aboveColour);
        drawSymbol(painter, reels[i].below(QPointF(x, 162), 12), reels[i].belowColour);
        // Three of a kind on the middle line: a win.
        drawSymbol(painter, star(QPointF(x, 131), 19, 8), yellow);
        painter.restore();
    }
    // The winning line across the middle, with its markers at both ends.
    painter.setPen(QPen(QColor(255, 40, 40, 210), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(36, 130), QPointF(196, 130));
    painter.setPen(QPen(outline, 2));
    painter.setBrush(QColor(255, 220, 0));
    painter.drawPolygon(QPolygonF({{22, 120}, {36, 130}, {22, 140}}));
    painter.drawPolygon(QPolygonF({{210, 120}, {196, 130}, {210, 140}}));
}

void drawFront(QPainter &painter) {
    // Three buttons and the coin slot on the panel under the reels.
    const QColor buttons[] = {QColor(40, 200, 80), QColor(255, 210, 0), QColor(255, 255, 255)};
    for (int i = 0; i < 3; ++i) {
        const QRectF button(42 + i * 34, 201, 26, 12);
        QLinearGradient lit(0, button.top(), 0, button.bottom());
        lit.setColorAt(0, buttons[i].lighter(130));
        lit.setColorAt(1, buttons[i].darker(150));
        painter.setPen(QPen(outline, 2));
        painter.setBrush(lit);
        painter.drawRoundedRect(button, 4, 4);
    }
    painter.setBrush(QColor(30, 20, 20));
    painter.drawRoundedRect(QRectF(160, 200, 8, 16), 3, 3);
    // The tray, with coins in it.
    QLinearGradient tray(0, 218, 0, 232);
    tray.setColorAt(0, QColor(40, 30, 30));
    tray.setColorAt(1, QColor(110, 100, 100));
    painter.setPen(QPen(outline, 3));
    painter.setBrush(tray);
    painter.drawRoundedRect(QRectF(44, 216, 144, 16), 6, 6);
    for (int k = 0; k < 5; ++k) {
        QRadialGradient coin(QPointF(70 + k * 20, 222), 9);
        coin.setColorAt(0, QColor(255, 250, 190));
        coin.setColorAt(1, QColor(210, 150, 0));
        painter.setPen(QPen(QColor(140, 90, 0), 1.5));
        painter.setBrush(coin);
        painter.drawEllipse(QPointF(72 + k * 20, 224), 8, 4.5);
    }
    // A gloss over the upper left of the body.
    QLinearGradient gloss(24, 70, 80, 150);
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(26, 70, 12, 110), 6, 6);
}

void drawDetailedIcon(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawLever(painter);
    drawCabinet(painter);
    drawReels(painter);
    drawFront(painter);
}

// The smallest drawing on a 16-unit grid of whole pixels: the machine's outline, its gold marquee,
// three reels with one symbol each on a bold line, the lever. No gradients or thin strokes, which a
// few pixels cannot show.
void drawPlainIcon(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    auto fill = [&](double x, double y, double w, double h, QColor colour) {
        painter.fillRect(QRectF(x, y, w, h), colour);
    };
    const QColor dark = outline;
    // Lever.
    fill(14, 3, 1, 7, QColor(150, 150, 160));
    painter.setBrush(QColor(230, 30, 40));
    painter.drawEllipse(QRectF(14, 1, 2, 2));
    // Body and marquee.
    fill(0, 3, 14, 13, dark);
    fill(1, 4, 12, 11, QColor(215, 25, 35));
    fill(2, 0, 10, 4, dark);
    fill(3, 1, 8, 2, QColor(255, 200, 20));
    // Reel window with three reels.
    fill(1, 6, 12, 6, dark);
    for (int i = 0; i < 3; ++i)
        fill(2 + i * 4, 7, 2, 4, QColor(255, 255, 255));
    const QColor symbols[] = {QColor(40, 90, 230), QColor(255, 190, 0), QColor(40, 170, 60)};
    for (int i = 0; i < 3; ++i)
        fill(2 + i * 4, 8, 2, 2, symbols[i]);
    // Tray.
    fill(3, 13, 8, 1, QColor(255, 200, 20));
}

// The 32-pixel drawing on its own pixels: the small drawing's machine with
// room for a little more, a star on the marquee, the reels' symbols as
// shapes, three stars on the winning line and a coin tray.
void drawSmallIcon(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    auto fill = [&](double x, double y, double w, double h, QColor colour) {
        painter.fillRect(QRectF(x, y, w, h), colour);
    };
    const QColor dark = outline;
    // Lever.
    fill(28, 7, 2, 13, QColor(150, 150, 160));
    fill(29, 7, 1, 13, QColor(100, 100, 110));
    fill(27, 18, 4, 5, QColor(110, 110, 120));
    painter.setBrush(QColor(230, 30, 40));
    painter.drawEllipse(QRectF(26, 2, 5, 5));
    fill(27, 3, 1, 1, QColor(255, 190, 190));
    // Body, lit on the left, and the marquee.
    fill(1, 6, 26, 25, dark);
    fill(2, 7, 24, 23, QColor(215, 25, 35));
    fill(2, 7, 2, 23, QColor(245, 80, 70));
    fill(21, 7, 5, 23, QColor(150, 10, 20));
    fill(4, 0, 20, 8, dark);
    fill(5, 1, 18, 6, QColor(255, 200, 20));
    painter.setBrush(QColor(220, 20, 30));
    painter.drawPath(star(QPointF(14, 4), 3, 1.3));
    // Reel window: three reels, a symbol above and below, three stars on
    // the line across the middle.
    fill(3, 10, 22, 13, dark);
    const QColor above[] = {QColor(40, 90, 230), QColor(200, 40, 170), QColor(0, 160, 180)};
    const QColor below[] = {QColor(40, 160, 60), QColor(255, 130, 0), QColor(200, 40, 170)};
    for (int i = 0; i < 3; ++i) {
        const double x = 4 + i * 7;
        fill(x, 11, 6, 11, QColor(255, 255, 255));
        fill(x + 2, 12, 2, 2, above[i]);
        fill(x + 2, 19, 2, 2, below[i]);
        painter.setBrush(QColor(230, 170, 0));
        painter.drawPath(star(QPointF(x + 3, 16.5), 3, 1.4));
    }
    fill(3, 16, 1, 1, QColor(255, 220, 0));
    fill(24, 16, 1, 1, QColor(255, 220, 0));
    // Buttons and the tray with a coin.
    fill(5, 24, 3, 2, QColor(40, 200, 80));
    fill(10, 24, 3, 2, QColor(255, 210, 0));
    fill(5, 27, 16, 2, dark);
    fill(9, 27, 3, 1, QColor(255, 210, 0));
}

} // namespace

QImage desktopIconPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (size >= smallestDetailedSize) {
        painter.scale(double(size) / grid, double(size) / grid);
        drawDetailedIcon(painter);
    } else if (size >= 32) {
        painter.scale(size / 32.0, size / 32.0);
        drawSmallIcon(painter);
    } else {
        painter.scale(size / 16.0, size / 16.0);
        drawPlainIcon(painter);
    }
    painter.end();
    return image;
}

QByteArray desktopIconSvg() {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(grid, grid));
    generator.setViewBox(QRect(0, 0, grid, grid));
    generator.setTitle(QString::fromUtf8(reelora_build::title));
    generator.setDescription(QStringLiteral("A reel machine after a win"));
    QPainter painter(&generator);
    // The drawing has no text, but every group of the file names a font: a
    // proper one keeps the file clean for every reader.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    drawDetailedIcon(painter);
    painter.end();
    return svg;
}

} // namespace assets
