#include "platform/line_overlay.h"

#include <QEvent>
#include <QPainter>

#include <stdexcept>

namespace platform {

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
    update();
}

LineOverlay::Segment &LineOverlay::segment(std::size_t index) {
    if (index >= segments_.size())
        segments_.resize(index + 1);
    return segments_[index];
}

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
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Segment &s : segments_) {
        if (!s.visible)
            continue;
        painter.setPen(QPen(s.colour, s.width < 1 ? 1 : s.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    }
}

} // namespace platform
