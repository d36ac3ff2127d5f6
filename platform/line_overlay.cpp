// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/line_overlay.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace platform {

// Draws line segments on a transparent widget that covers its parent, lets the mouse through and
// takes no focus. An event filter on the parent keeps the sizes equal. After editing segments
// through segment(), a caller calls changed() to have them repainted; resize() does this itself.
// Painting goes in index order, so later lines lie over earlier ones.
LineOverlay::LineOverlay(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    raise();
}

void LineOverlay::resize(std::size_t count) {
    segments_.resize(count);
    changed();
}

QRect LineOverlay::visibleBounds() const {
    QRectF bounds;
    for (const Segment &s : segments_) {
        if (!s.visible)
            continue;
        // Half the pen width plus two pixels for round caps and smoothed edges: width 4 reaches 4
        // pixels, width 0 counts as 1 and reaches 2.5.
        const qreal reach = std::max(s.width, 1) / 2.0 + 2;
        bounds |= QRectF(QPointF(std::min(s.x1, s.x2), std::min(s.y1, s.y2)),
                         QPointF(std::max(s.x1, s.x2), std::max(s.y1, s.y2)))
                      .adjusted(-reach, -reach, reach, reach);
    }
    return bounds.toAlignedRect();
}

void LineOverlay::changed() {
    const QRect now = visibleBounds();
    // Includes the area painted last time, so a line that moved or was hidden is erased from its
    // old place.
    const QRect dirty = now | shownBounds_;
    if (!dirty.isEmpty())
        update(dirty);
    shownBounds_ = now;
}

LineOverlay::Segment &LineOverlay::segment(std::size_t index) {
    if (index >= segments_.size())
        segments_.resize(index + 1);
    return segments_[index];
}

// A const overlay can't grow to fit the index as the other overload does, so it throws.
const LineOverlay::Segment &LineOverlay::segment(std::size_t index) const {
    if (index >= segments_.size())
        throw std::out_of_range("line shape index out of range");
    return segments_[index];
}

bool LineOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void LineOverlay::paintEvent(QPaintEvent *) {
    // The cells below repaint sixty times a second while the reels turn,
    // mostly with no line shown.
    if (std::none_of(segments_.begin(), segments_.end(),
                     [](const Segment &s) { return s.visible; }))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Segment &s : segments_) {
        if (!s.visible)
            continue;
        // The same minimum width of 1 as in visibleBounds(), so the repainted area matches what is
        // drawn.
        painter.setPen(QPen(s.colour, s.width < 1 ? 1 : s.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    }
}

} // namespace platform
