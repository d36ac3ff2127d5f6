// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

// The game window's background: a colour with opaque rectangles filled on
// it, painted from them on every paint. It keeps no picture, so the window's
// largest area costs a handful of rectangles at rest.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    explicit Backdrop(QWidget *parent = nullptr);

    void setColour(QColor colour); // also takes every rectangle away
    QColor colour() const { return colour_; }

    // An opaque rectangle from corner (x1, y1) to corner (x2, y2), drawn over
    // those before it: it covers the pixels from the smaller to the larger
    // coordinate, the larger one excluded, so (0, 0)-(793, 229) fills
    // 793 x 229 pixels. The corners may come in either order.
    void fillRect(int x1, int y1, int x2, int y2, QColor colour);

    struct Fill {
        QRect area;
        QColor colour;
    };
    // The rectangles in the order they were filled.
    const std::vector<Fill> &fills() const { return fills_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_ = Qt::white;
    std::vector<Fill> fills_;
};
