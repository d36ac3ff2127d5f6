// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/line_overlay.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Fills in a segment, 10 pixels wide, without telling the overlay; the caller has to call
// changed() once its edits are done.
void setSegment(platform::LineOverlay &overlay, std::size_t index, QLineF line, QColor colour,
                bool visible = true) {
    auto &s = overlay.segment(index);
    s.x1 = static_cast<float>(line.x1());
    s.y1 = static_cast<float>(line.y1());
    s.x2 = static_cast<float>(line.x2());
    s.y2 = static_cast<float>(line.y2());
    s.colour = colour;
    s.width = 10;
    s.visible = visible;
}

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    // Only watches the widget; the count starts when the filter is installed, so earlier paints
    // are not in it.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // Lets the event go on to the widget, which still paints itself.
        return false;
    }
};

// Delivers the repaints that update() has only queued, so that they are counted before the next
// check.
void paintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(LineOverlay, RepaintsOnlyWhereASegmentIsOrWasShown) {
    QWidget parent;
    parent.resize(200, 200);
    QWidget corner(&parent); // far from the line below
    corner.setGeometry(150, 150, 40, 40);
    corner.setAutoFillBackground(true);
    platform::LineOverlay overlay(&parent);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    paintPending();
    // Installed after the first showing has been painted, or those paints would be counted as
    // well.
    const PaintCounter counter(&corner);

    // No line before or after: nothing to repaint.
    overlay.changed();
    overlay.changed();
    paintPending();
    EXPECT_EQ(counter.count, 0);

    // A line shown and hidden again far from the corner leaves it alone.
    setSegment(overlay, 1, QLineF(10, 20, 100, 20), QColor(0, 0, 255));
    overlay.changed();
    paintPending();
    overlay.segment(1).visible = false;
    // The overlay has to remember where the line was: the segment is now hidden, yet its old place
    // needs repainting, as the pixel check below confirms.
    overlay.changed();
    paintPending();
    EXPECT_EQ(counter.count, 0);
    EXPECT_NE(parent.grab().toImage().pixelColor(50, 20), QColor(0, 0, 255));

    // A line across the corner repaints it.
    setSegment(overlay, 2, QLineF(10, 170, 190, 170), QColor(255, 0, 0));
    overlay.changed();
    paintPending();
    EXPECT_GT(counter.count, 0);
}

TEST(LineOverlay, HigherIndexLiesOnTop) {
    // Where two segments cross, the pixel shows the one with the higher
    // index, whichever order they were set in.
    struct Case {
        // Segment indices, which also decide which line is on top.
        std::size_t horizontal, vertical;
    };
    // The vertical line is set first each time. In {1, 2} it must still win, by its index 2; in
    // {2, 1} the horizontal one wins. The pairs with 7 and 30 check the same across a gap of
    // unused indices.
    for (const Case c : {Case{1, 2}, Case{2, 1}, Case{7, 30}, Case{30, 7}}) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " / " << c.vertical);
        QWidget parent;
        parent.resize(200, 200);
        platform::LineOverlay overlay(&parent);
        setSegment(overlay, c.vertical, QLineF(100, 10, 100, 190), QColor(255, 0, 0));
        setSegment(overlay, c.horizontal, QLineF(10, 100, 190, 100), QColor(0, 0, 255));
        overlay.changed();
        const QImage shown = parent.grab().toImage();
        const QColor top = c.vertical > c.horizontal ? QColor(255, 0, 0) : QColor(0, 0, 255);
        EXPECT_EQ(shown.pixelColor(100, 100), top);
        // Away from the crossing only one line covers the pixel, so each keeps its own colour and
        // neither is missing.
        EXPECT_EQ(shown.pixelColor(100, 30), QColor(255, 0, 0));
        EXPECT_EQ(shown.pixelColor(30, 100), QColor(0, 0, 255));
    }
}

TEST(LineOverlay, PaintsOnlyVisibleSegmentsWithTheirWidth) {
    QWidget parent;
    parent.setAutoFillBackground(true);
    // A known white background tells an unpainted pixel from a painted one.
    parent.setPalette(QPalette(Qt::white));
    parent.resize(200, 200);
    platform::LineOverlay overlay(&parent);
    setSegment(overlay, 1, QLineF(20, 50, 180, 50), QColor(0, 128, 0));
    setSegment(overlay, 2, QLineF(20, 150, 180, 150), QColor(128, 0, 128), false);
    overlay.changed();
    QImage shown = parent.grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(0, 128, 0));
    // The width is spread around row 50, to about rows 45 to 54: row 46 is still in the line and
    // row 40 is well outside.
    EXPECT_EQ(shown.pixelColor(100, 46), QColor(0, 128, 0)) << "10 pixels wide";
    EXPECT_EQ(shown.pixelColor(100, 40), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(100, 150), QColor(Qt::white)) << "hidden segment painted";

    // Only the flags change; each segment keeps its ends, colour and width while hidden.
    overlay.segment(1).visible = false;
    overlay.segment(2).visible = true;
    overlay.changed();
    shown = parent.grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(100, 150), QColor(128, 0, 128));
}

TEST(LineOverlay, CoversItsParentAndLetsClicksThrough) {
    QWidget parent;
    parent.resize(300, 200);
    auto *button = new QPushButton(QStringLiteral("under"), &parent);
    button->setGeometry(50, 50, 100, 40);
    platform::LineOverlay overlay(&parent);
    overlay.raise();
    // Runs across the button at row 70, so the point clicked below lies under a painted line of
    // the raised overlay.
    setSegment(overlay, 1, QLineF(0, 70, 300, 70), Qt::red);
    parent.show();
    EXPECT_EQ(overlay.geometry(), parent.rect());
    // The overlay must follow a later resize of its parent, not just take its size once.
    parent.resize(400, 260);
    EXPECT_EQ(overlay.geometry(), parent.rect());

    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // childAt() has to pass over the overlay, though it lies on top and covers the whole parent.
    EXPECT_EQ(parent.childAt(100, 70), button);
    QTest::mouseClick(parent.childAt(100, 70), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(LineOverlay, GrowsToTheIndexAskedFor) {
    platform::LineOverlay overlay;
    overlay.resize(101);
    EXPECT_EQ(overlay.count(), 101u);
    // Asking for a segment through a non-const overlay makes room for it: 101 segments end at
    // index 100, and index 150 brings the count to 151.
    overlay.segment(150).visible = true;
    EXPECT_EQ(overlay.count(), 151u);
    const platform::LineOverlay &constant = overlay;
    // A const overlay can't grow, so the first index past the end throws.
    EXPECT_THROW(constant.segment(151), std::out_of_range);
}

} // namespace
