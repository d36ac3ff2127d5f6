// SPDX-License-Identifier: GPL-2.0-or-later
#include "window_layout.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

// Fonts, pixel rounding and window placement for the game's forms. centreOnScreen attaches one
// FrameCentring object to a window, which centres it through centredOn and then watches its events
// and a short-lived timer, centring again whenever the outer size differs from the one last used.
// fittingFont shrinks a font step by step until a line fits its width.
QFont courierBold(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

int nearestPixel(double value) {
    // In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

QRect cornerArea(int x1, int y1, int x2, int y2) {
    // A QRect built from two points includes both, hence the - 1: corners 0 and 793 give pixels 0
    // to 792. Equal corners give an empty rectangle.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

QPoint centredOn(const QRect &screen, QSize outer) {
    // Single precision, as the windows have always computed it.
    const float left = (static_cast<float>(screen.width()) - static_cast<float>(outer.width())) / 2;
    const float top =
        (static_cast<float>(screen.height()) - static_cast<float>(outer.height())) / 2;
    // The screen's origin is added after rounding, so a tie falls the same way on every screen:
    // 1920 less 801 is 1119, half is 559.5, placed at 560.
    return {screen.x() + nearestPixel(left), screen.y() + nearestPixel(top)};
}

namespace {

const char *const centringName = "reelora-frame-centring";

// Lives as a child of its window and is destroyed with it. It has no Q_OBJECT macro, so it is
// found again by object name and not by type.
class FrameCentring final : public QObject {
public:
    explicit FrameCentring(QWidget *window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(centringName));
        window->installEventFilter(this);
        // A window manager may frame a window without moving or resizing
        // its client area, and then the window hears nothing of it: look
        // again for a while after each showing, in the window system's own
        // (real) time.
        look_.setInterval(25);
        connect(&look_, &QTimer::timeout, this, [this] {
            // Stops on the 41st look, about a second after the showing; that last look still
            // centres if needed.
            if (++looks_ > 40)
                look_.stop();
            centreIfFramed();
        });
    }

    void centre() {
        const QScreen *screen =
            window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // Recorded before the move, because the move can send a Move event straight back into
        // eventFilter, which must then find the size unchanged.
        usedOuterSize_ = window_->frameGeometry().size();
        window_->move(centredOn(screen->geometry(), usedOuterSize_));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != window_)
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            looks_ = 0;
            look_.start();
        } else if (type == QEvent::Hide) {
            look_.stop();
        }
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
            type == QEvent::WindowActivate)
            centreIfFramed();
        // Events are only observed; the window still handles each one.
        return false;
    }

private:
    void centreIfFramed() {
        // Compares sizes and not positions, so a window the player drags stays where it is put,
        // while a change of outer size centres it again.
        if (window_->isVisible() && window_->frameGeometry().size() != usedOuterSize_)
            centre();
    }

    QWidget *window_;
    QSize usedOuterSize_;
    QTimer look_;
    int looks_ = 0;
};

} // namespace

void centreOnScreen(QWidget *window) {
    // Direct children only, so a centring that belongs to a child window is not taken for this
    // one's. The cast relies on no other child bearing the name.
    auto *centring = static_cast<FrameCentring *>(
        window->findChild<QObject *>(QLatin1String(centringName), Qt::FindDirectChildrenOnly));
    if (!centring)
        centring = new FrameCentring(window);
    centring->centre();
}

QFont fittingFont(const QFont &designed, const QString &text, double width,
                  const QPaintDevice *device) {
    auto fits = [&](const QFont &candidate) {
        const QFontMetricsF metrics =
            device ? QFontMetricsF(candidate, device) : QFontMetricsF(candidate);
        return metrics.horizontalAdvance(text) <= width;
    };
    // A font already at or below the minimum comes back unchanged even if too wide, as does one
    // sized in pixels, whose point size reads -1.
    if (fits(designed) || designed.pointSizeF() <= smallestTextPoints)
        return designed;
    QFont smaller = designed;
    // From 7 points this tries 6.75, 6.5 and 6.25.
    for (double points = designed.pointSizeF() - 0.25; points > smallestTextPoints;
         points -= 0.25) {
        smaller.setPointSizeF(points);
        if (fits(smaller))
            return smaller;
    }
    // The minimum is returned unmeasured, so the text may still be wider than asked.
    smaller.setPointSizeF(smallestTextPoints);
    return smaller;
}

// Compares the beginning only, so that "wayland-egl" counts too.
bool windowsStayInFront() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
