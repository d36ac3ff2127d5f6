#include "window_layout.h"

#include <cmath>

namespace platform {

QFont courierBold(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

int nearestPixel(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QPoint centredOn(const QRect &screen, QSize outer) {
    // Single precision, as the windows have always computed it.
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(outer.width())) / 2;
    const float top =
        (static_cast<float>(screen.height()) - static_cast<float>(outer.height())) / 2;
    return {screen.x() + nearestPixel(left), screen.y() + nearestPixel(top)};
}

} // namespace platform
