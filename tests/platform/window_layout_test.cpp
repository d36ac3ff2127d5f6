// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowLayout, CentredPositionRoundsToTheNearestPixelTiesToEven) {
    struct Case {
        QRect screen;
        QSize outer;
        QPoint expected;
    } const cases[] = {
        {{0, 0, 1024, 768}, {800, 600}, {112, 84}},
        {{0, 0, 1024, 768}, {301, 201}, {362, 284}},      // 361.5 and 283.5: up to even
        {{0, 0, 1024, 768}, {303, 205}, {360, 282}},      // 360.5 and 281.5
        {{1920, 0, 1280, 1024}, {799, 593}, {2160, 216}}, // 240.5 and 215.5: another screen
        {{0, 0, 640, 480}, {801, 601}, {-80, -60}},       // larger than the screen: not clamped
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::centredOn(c.screen, c.outer), c.expected)
            << c.outer.width() << "x" << c.outer.height();
}

// A frame that the window system adds when the window is shown (the
// offscreen platform draws one of two pixels) changes the outer size, and so
// does a change of size; the window is then centred again by its outer size.
TEST(WindowLayout, CentredAgainWhenTheOuterSizeChangesAfterShowing) {
    QWidget window;
    window.setFixedSize(301, 201);
    platform::centreOnScreen(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.frameGeometry().topLeft(),
              platform::centredOn(screen, window.frameGeometry().size()));

    window.setFixedSize(321, 231);
    EXPECT_EQ(window.frameGeometry().size() - window.size(), QSize(4, 4));
    EXPECT_EQ(window.frameGeometry().topLeft(), platform::centredOn(screen, {325, 235}));
    // Moved by the player afterwards, it stays where it was put.
    window.move(10, 20);
    EXPECT_EQ(window.pos(), QPoint(10, 20));
}
