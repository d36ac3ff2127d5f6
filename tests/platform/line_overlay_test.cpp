#include "platform/line_overlay.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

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

TEST(LineOverlay, HigherIndexLiesOnTop) {
    // Where two segments cross, the pixel shows the one with the higher
    // index, whichever order they were set in.
    struct Case {
        std::size_t horizontal, vertical;
    };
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
        EXPECT_EQ(shown.pixelColor(100, 30), QColor(255, 0, 0));
        EXPECT_EQ(shown.pixelColor(30, 100), QColor(0, 0, 255));
    }
}

TEST(LineOverlay, PaintsOnlyVisibleSegmentsWithTheirWidth) {
    QWidget parent;
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(Qt::white));
    parent.resize(200, 200);
    platform::LineOverlay overlay(&parent);
    setSegment(overlay, 1, QLineF(20, 50, 180, 50), QColor(0, 128, 0));
    setSegment(overlay, 2, QLineF(20, 150, 180, 150), QColor(128, 0, 128), false);
    overlay.changed();
    QImage shown = parent.grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(0, 128, 0));
    EXPECT_EQ(shown.pixelColor(100, 46), QColor(0, 128, 0)) << "10 pixels wide";
    EXPECT_EQ(shown.pixelColor(100, 40), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(100, 150), QColor(Qt::white)) << "hidden segment painted";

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
    setSegment(overlay, 1, QLineF(0, 70, 300, 70), Qt::red);
    parent.show();
    EXPECT_EQ(overlay.geometry(), parent.rect());
    parent.resize(400, 260);
    EXPECT_EQ(overlay.geometry(), parent.rect());

    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    EXPECT_EQ(parent.childAt(100, 70), button);
    QTest::mouseClick(parent.childAt(100, 70), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(LineOverlay, GrowsToTheIndexAskedFor) {
    platform::LineOverlay overlay;
    overlay.resize(101);
    EXPECT_EQ(overlay.count(), 101u);
    overlay.segment(150).visible = true;
    EXPECT_EQ(overlay.count(), 151u);
    const platform::LineOverlay &constant = overlay;
    EXPECT_THROW(constant.segment(151), std::out_of_range);
}

} // namespace
