#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// The game's typeface at a point size: Courier New, bold (fontconfig maps it
// to the metric-compatible Liberation Mono).
QFont courierBold(double points);

// A position or size with a fraction, placed at the nearest whole pixel, a
// tie going to the even one.
int nearestPixel(double value);

// Where a window of the given outer size stands centred on `screen`:
// (screen size - window size) / 2, at the nearest pixel; not clamped, so a
// window larger than the screen gets negative coordinates.
QPoint centredOn(const QRect &screen, QSize outer);

} // namespace platform
