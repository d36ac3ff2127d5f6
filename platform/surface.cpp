// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/surface.h"

#include "platform/picture.h"
#include "platform/window_layout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace platform {
namespace {

bool allOpaque(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// The pixels of an opaque picture, read as a picture without an alpha
// channel: the same bytes, which Qt then copies to the screen instead of
// blending them.
QImage opaqueView(const QImage &image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32)
        return image;
    QImage view(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                QImage::Format_RGB32);
    view.setDevicePixelRatio(image.devicePixelRatio());
    return view;
}

} // namespace

Surface::Surface(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitImageToSize();
}

// The drawing always has the surface's own size. A widget starts at a
// default size (100 x 30 for a child) until its geometry is set, and a
// hidden one gets its resize event only when it is first shown; an image that
// kept its first size, or only grew, would keep a strip of that default size
// beside anything filled to the final size, and a picture taken from it
// would be stretched by the difference. Sizes are the widget's pixels: a
// drawing made for a denser screen keeps its device pixels and its ratio.
void Surface::fitImageToSize() {
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (!image_.isNull() && wanted == logicalSize(image_))
        return;
    const qreal ratio = image_.isNull() ? 1.0 : image_.devicePixelRatio();
    QImage fitted(devicePixels(wanted, ratio), QImage::Format_ARGB32_Premultiplied);
    fitted.fill(background_);
    opaque_ = background_.alpha() == 255;
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(QRect(QPoint(0, 0), image_.size()), image_, image_.rect());
    }
    fitted.setDevicePixelRatio(ratio);
    image_ = std::move(fitted);
}

void Surface::setBackground(QColor colour) {
    background_ = colour;
    clearDrawing();
}

void Surface::setImage(const QImage &image) {
    image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    opaque_ = allOpaque(image_);
    fitImageToSize();
    update();
}

void Surface::fillRect(int x1, int y1, int x2, int y2, QColor colour) {
    const QRect area = cornerArea(x1, y1, x2, y2);
    if (area.isEmpty())
        return;
    fitImageToSize();
    QPainter painter(&image_);
    painter.fillRect(area, colour);
    painter.end();
    update(area);
}

void Surface::setPrintPosition(double x, double y) {
    cursor_ = QPointF(x, y);
}

void Surface::setPrintFont(const QFont &font) {
    font_ = font;
}

void Surface::setPrintColour(QColor colour) {
    printColour_ = colour;
}

void Surface::print(const QString &text, bool endLine) {
    fitImageToSize();
    const QFontMetricsF metrics(font_, &image_);
    const QFontMetrics lineMetrics(font_, &image_);
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font_);
        painter.setPen(printColour_);
        painter.drawText(QPointF(cursor_.x(), cursor_.y() + metrics.ascent()), text);
    }
    printed_.push_back({cursor_, text, font_, printColour_});
    const QRectF drawn(cursor_, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    update(drawn.toAlignedRect().adjusted(-2, -2, 2, 2));
    if (endLine)
        cursor_ = QPointF(0, cursor_.y() + lineMetrics.height());
    else
        cursor_.rx() += metrics.horizontalAdvance(text);
}

void Surface::clearDrawing() {
    fitImageToSize();
    image_.fill(background_);
    opaque_ = background_.alpha() == 255;
    cursor_ = QPointF(0, 0);
    printed_.clear();
    update();
}

void Surface::paintEvent(QPaintEvent *event) {
    fitImageToSize();
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    const QRectF source(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    if (opaque_) {
        painter.drawImage(QRectF(area), opaqueView(image_), source);
        return;
    }
    painter.fillRect(area, background_);
    painter.drawImage(QRectF(area), image_, source);
}

void Surface::resizeEvent(QResizeEvent *event) {
    fitImageToSize();
    QWidget::resizeEvent(event);
}

StretchImage::StretchImage(QWidget *parent) : QWidget(parent) {}

void StretchImage::setPicture(const QImage &picture) {
    // A cell that has stopped is shown the same frame on every pass.
    if (picture.cacheKey() == picture_.cacheKey() && !picture_.isNull())
        return;
    picture_ = picture;
    update();
}

void StretchImage::paintEvent(QPaintEvent *) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QImage shown = testAttribute(Qt::WA_OpaquePaintEvent) ? opaqueView(picture_) : picture_;
    const QTransform toDevice = painter.deviceTransform();
    // Only a picture made for this widget's size at this ratio goes pixel
    // for pixel; any other (a 73-pixel symbol in a 38-pixel box of the pay
    // table) is scaled to the widget.
    if (!toDevice.isScaling() || picture_.devicePixelRatio() != toDevice.m11() ||
        toDevice.m11() != toDevice.m22() || shown.size() != devicePixels(size(), toDevice.m11())) {
        painter.drawImage(rect(), shown);
        return;
    }
    // At a fractional ratio the widget's edges fall inside device pixels:
    // at 1.25 a cell at x = 261 spans device pixels 326.25 to 417.5, and
    // Qt gives it pixels 326 to 417 to paint, 92 of them, while its picture
    // has lround(73 * 1.25) = 91. Scaled onto the cell's exact span the
    // picture leaves the last of them, which nothing beneath paints, to
    // whatever the backing store held. The picture goes pixel for pixel
    // from the first device pixel the widget touches, and its last column
    // and row are carried on over any the widget has beyond it.
    const QRect covered = toDevice.mapRect(QRectF(rect())).toAlignedRect();
    const QTransform fromDevice = toDevice.inverted();
    const auto draw = [&](QRect onDevice, QRect fromPicture) {
        painter.drawImage(fromDevice.mapRect(QRectF(onDevice)), shown, fromPicture);
    };
    const int w = std::min(shown.width(), covered.width());
    const int h = std::min(shown.height(), covered.height());
    const int extraW = covered.width() - w;
    const int extraH = covered.height() - h;
    draw(QRect(covered.topLeft(), QSize(w, h)), QRect(0, 0, w, h));
    if (extraW > 0)
        draw(QRect(covered.left() + w, covered.top(), extraW, h), QRect(w - 1, 0, 1, h));
    if (extraH > 0)
        draw(QRect(covered.left(), covered.top() + h, w, extraH), QRect(0, h - 1, w, 1));
    if (extraW > 0 && extraH > 0)
        draw(QRect(covered.left() + w, covered.top() + h, extraW, extraH),
             QRect(w - 1, h - 1, 1, 1));
}

} // namespace platform
