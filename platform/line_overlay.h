// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

namespace platform {

// Line shapes: one transparent, mouse-transparent widget above the cells that
// paints its visible segments in index order, so a higher index lies on top.
class LineOverlay : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QColor colour = Qt::black;
        int width = 1;
        bool visible = false;
    };

    explicit LineOverlay(QWidget *parent = nullptr);

    // Index i is the line shape numbered i; the container grows as needed
    // (segment() grows it; the const one throws std::out_of_range).
    void resize(std::size_t count);
    using QWidget::resize; // the widget's own size; it follows its parent anyway
    std::size_t count() const { return segments_.size(); }
    Segment &segment(std::size_t index);
    const Segment &segment(std::size_t index) const;
    // Call after changing segments so the overlay repaints: only where a
    // segment is shown now or was shown before, nothing while none is.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Follows the parent's size, so the overlay covers all of it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the visible segments paint, round caps and smoothing included.
    QRect visibleBounds() const;

    std::vector<Segment> segments_;
    QRect shownBounds_; // where the segments shown at the last change paint
};

} // namespace platform
