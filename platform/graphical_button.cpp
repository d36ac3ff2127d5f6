// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/graphical_button.h"

#include "platform/screen_reader.h"

#include "platform/picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace platform {
namespace {
constexpr int border = 2;  // the raised bevel
constexpr int padding = 2; // between the bevel and the caption or picture
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

void drawBevel(QPainter &painter, const QRect &r, bool sunken) {
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QColor dark(0, 0, 0);
    const QColor topLeft = sunken ? dark : light;
    const QColor bottomRight = sunken ? light : dark;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    painter.setPen(sunken ? shadow : windowBackColour.lighter(105));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(sunken ? windowBackColour : shadow);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}
} // namespace

namespace {

// Qt's own interface for a checkable button offers only a toggle action,
// which it does not carry out; a button that shows a state is a check box to
// a screen reader here, and pressing or toggling it through the
// accessibility tree clicks it, as a key or the mouse does.
class GraphicalButtonAccessible : public QAccessibleWidget {
public:
    explicit GraphicalButtonAccessible(GraphicalButton *button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    GraphicalButton *button() const { return static_cast<GraphicalButton *>(object()); }

    QAccessible::Role role() const override {
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled())
            names << pressAction() << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        if (!button()->isEnabled())
            return;
        // As Qt's own buttons do: the click comes once the request has
        // been answered, not inside it.
        if (name == pressAction() || name == toggleAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *graphicalButtonAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("platform::GraphicalButton") && object && object->isWidgetType())
        return new GraphicalButtonAccessible(static_cast<GraphicalButton *>(object));
    return nullptr;
}

} // namespace

GraphicalButton::GraphicalButton(QWidget *parent) : QAbstractButton(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(graphicalButtonAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::setBackColor(QColor colour) {
    backColor_ = colour;
    update();
}

void GraphicalButton::setPicture(const QImage &picture) {
    picture_ = picture;
    update();
}

// A command button of the desktop is pressed by Enter as well as by Space;
// Enter presses it as the key goes down, and holding it down presses it once.
void GraphicalButton::keyPressEvent(QKeyEvent *event) {
    if (keypadEnterBelongsToScreenReader(event)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (!event->isAutoRepeat() && isEnabled())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QFont GraphicalButton::captionFont() const {
    const QString caption = text();
    const QFont designed = font();
    if (caption.isEmpty())
        return designed;
    // The space paintEvent gives the caption: the padded width, and the
    // height inside the bevel (a low button lends its padding to a caption
    // without a picture).
    const QRect whole = rect();
    const int width = whole.width() - 2 * (border + padding);
    const int height =
        picture_.isNull() ? whole.height() - 2 * border : whole.height() - 2 * (border + padding);
    auto fits = [&](const QFont &candidate) {
        const QRect needed = QFontMetrics(candidate, this)
                                 .boundingRect(QRect(0, 0, width, 100000), textFlags, caption);
        return needed.width() <= width && needed.height() <= height;
    };
    if (fits(designed) || designed.pointSizeF() <= smallestCaptionPoints)
        return designed;
    QFont smaller = designed;
    for (double points = designed.pointSizeF() - 0.25; points > smallestCaptionPoints;
         points -= 0.25) {
        smaller.setPointSizeF(points);
        if (fits(smaller))
            return smaller;
    }
    smaller.setPointSizeF(smallestCaptionPoints);
    return smaller;
}

QSize GraphicalButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const QString caption = text().isEmpty() ? QStringLiteral("X") : text();
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, caption);
    const QSize pictureSize = logicalSize(picture_);
    const int width = std::max(textSize.width(), pictureSize.width()) + 2 * (border + padding) + 8;
    const int height = textSize.height() + pictureSize.height() + 2 * (border + padding) + 4;
    return {std::max(width, 75), std::max(height, 23)};
}

void GraphicalButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect whole = rect();
    painter.fillRect(whole, backColor_);
    const bool sunken = isDown() || isChecked();
    drawBevel(painter, whole, sunken);

    // Pressing shifts the content by a pixel, as a pushed button does.
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    const QRect content =
        whole.adjusted(border + padding, border + padding, -(border + padding), -(border + padding))
            .translated(shift);

    // The caption, word-wrapped to the content width, takes the bottom of
    // the button when there is a picture, and is centred otherwise.
    painter.setFont(captionFont());
    const QString caption = text();
    QRect captionBox;
    if (!caption.isEmpty()) {
        const QRect needed = painter.boundingRect(QRect(content.left(), 0, content.width(), 100000),
                                                  textFlags, caption);
        const int height = std::min(needed.height(), content.height());
        // A caption that needs more than the padded area (two lines of
        // "10 credits per line" in a 31-pixel button) may use the padding.
        const QRect inner = whole.adjusted(border, border, -border, -border).translated(shift);
        if (picture_.isNull() && needed.height() > content.height())
            captionBox = QRect(content.left(),
                               inner.top() + std::max(0, (inner.height() - needed.height()) / 2),
                               content.width(), std::min(needed.height(), inner.height()));
        else if (picture_.isNull())
            captionBox = QRect(content.left(), content.top() + (content.height() - height) / 2,
                               content.width(), height);
        else
            captionBox =
                QRect(content.left(), content.bottom() - height + 1, content.width(), height);
    }

    if (!picture_.isNull()) {
        const QRect pictureArea(content.left(), content.top(), content.width(),
                                (captionBox.isNull() ? content.bottom() + 1 : captionBox.top()) -
                                    content.top());
        // A picture for a denser screen takes the place of its own size.
        const QSize pictureSize = logicalSize(picture_);
        const QPoint topLeft(pictureArea.left() + (pictureArea.width() - pictureSize.width()) / 2,
                             pictureArea.top() +
                                 std::max(0, (pictureArea.height() - pictureSize.height()) / 2));
        painter.save();
        painter.setClipRect(pictureArea);
        if (!isEnabled())
            painter.setOpacity(0.4);
        painter.drawImage(topLeft, picture_);
        painter.restore();
    }

    if (!captionBox.isNull()) {
        if (isEnabled()) {
            painter.setPen(Qt::black);
        } else {
            // The engraved look of a disabled caption.
            painter.setPen(Qt::white);
            painter.drawText(captionBox.translated(1, 1), textFlags, caption);
            painter.setPen(QColor(128, 128, 128));
        }
        painter.drawText(captionBox, textFlags, caption);
    }

    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(whole.adjusted(border + 1, border + 1, -(border + 2), -(border + 2)));
    }
}

} // namespace platform
