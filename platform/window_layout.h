// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPaintDevice;
class QString;
class QWidget;

namespace platform {

// The forms of the game were laid out in twips: 15 to a pixel at 96 dots
// per inch.
inline constexpr int twipsPerPixel = 15;

// The game's typeface at a point size: Courier New, bold (fontconfig maps it
// to the metric-compatible Liberation Mono).
QFont courierBold(double points);

// The smallest point size a caption or a printed line is shrunk to so that
// it fits its place.
inline constexpr double smallestTextPoints = 6.0;

// `designed`, or the largest size below it in steps of a quarter point, not
// below smallestTextPoints, at which `text` is at most `width` pixels wide
// on `device` (a single line).
QFont fittingFont(const QFont &designed, const QString &text, double width,
                  const QPaintDevice *device = nullptr);

// A position or size with a fraction, placed at the nearest whole pixel, a
// tie going to the even one.
int nearestPixel(double value);

// The pixels a filled rectangle between two corners covers, the corners in
// either order: from the smaller coordinate up to, not including, the
// larger, so (0, 0)-(793, 229) is 793 x 229 pixels.
QRect cornerArea(int x1, int y1, int x2, int y2);

// Where a window of the given outer size stands centred on `screen`:
// (screen size - window size) / 2, at the nearest pixel; not clamped, so a
// window larger than the screen gets negative coordinates.
QPoint centredOn(const QRect &screen, QSize outer);

// Centres `window` on its screen by its outer size, the frame included as
// far as it is known, keeping its size. A window manager adds its frame only
// after the window is shown: whenever the outer size then differs from the
// one the centring used, the window is centred again (a window without a
// frame, such as a splash, is centred by its own size once).
void centreOnScreen(QWidget *window);

// False where the window system decides the stacking of windows itself and
// ignores a request to keep one in front or to raise it (Wayland).
bool windowsStayInFront();

} // namespace platform
