// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/colours.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>

namespace platform {

// A graphical command button: its background colour, a picture centred in
// the upper part and the caption centred and word-wrapped below it, and a
// focus frame. With the keyboard focus, Space, Enter and keypad Enter press
// it. A checkable one shows its state to a screen reader, and a click leaves
// the state to the window: pressing a chosen button keeps the choice.
class GraphicalButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget *parent = nullptr);

    void setBackColor(QColor colour);
    QColor backColor() const { return backColor_; }
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    // setText() sets the caption; setFont() its font.

    // The font the caption is drawn in: the button's font where the
    // word-wrapped caption fits inside the button, else the largest size
    // down to smallestCaptionPoints in quarter points that fits, so that a
    // caption is never cut.
    QFont captionFont() const;
    static constexpr double smallestCaptionPoints = 6.0;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void nextCheckState() override {}

private:
    QColor backColor_ = windowBackColour;
    QImage picture_;
};

} // namespace platform
