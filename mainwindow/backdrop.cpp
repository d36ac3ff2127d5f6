// SPDX-License-Identifier: GPL-2.0-or-later
#include "backdrop.h"

#include "platform/window_layout.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

Backdrop::Backdrop(QWidget *parent) : QWidget(parent) {
    // Every pixel is painted, in an opaque colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::setColour(QColor colour) {
    colour_ = colour;
    fills_.clear();
    update();
}

void Backdrop::fillRect(int x1, int y1, int x2, int y2, QColor colour) {
    const QRect area = platform::cornerArea(x1, y1, x2, y2);
    if (area.isEmpty())
        return;
    fills_.push_back({area, colour});
    update(area);
}

// Each pixel is painted once, in the colour of the last rectangle over it.
void Backdrop::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    QRegion rest(event->rect());
    for (auto fill = fills_.rbegin(); fill != fills_.rend() && !rest.isEmpty(); ++fill) {
        const QRegion part = rest.intersected(fill->area);
        for (const QRect &piece : part)
            painter.fillRect(piece, fill->colour);
        rest -= part;
    }
    for (const QRect &piece : rest)
        painter.fillRect(piece, colour_);
}
