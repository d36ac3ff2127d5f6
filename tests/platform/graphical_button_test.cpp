// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/graphical_button.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

QFont courier(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

bool isText(QColor c) {
    // All three channels must be dark, so pure blue and yellow, used below for the picture and the
    // button, don't count as caption.
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// Rows of the button that hold caption pixels, grouped into lines of text:
// a band of rows too short to be a line (the dot of an i) joins the next.
struct CaptionExtent {
    int lines = 0;
    // Starts as a null rectangle, which QRect's |= treats as nothing, so the first caption pixel
    // sets it.
    QRect box;
};

// Scans the picture row by row: each dark pixel widens the box, and neighbouring rows with dark
// pixels form one band, which is then judged by its height. The outer three pixels on each side
// are skipped because the bevel is dark too in places.
CaptionExtent captionExtent(const QImage &shown, const QFont &font) {
    CaptionExtent extent;
    std::vector<std::pair<int, int>> bands;
    // Inside the bevel only.
    for (int y = 3; y < shown.height() - 3; ++y) {
        bool rowHasText = false;
        for (int x = 3; x < shown.width() - 3; ++x)
            if (isText(shown.pixelColor(x, y))) {
                rowHasText = true;
                extent.box |= QRect(x, y, 1, 1);
            }
        if (!rowHasText)
            continue;
        // A row right below the last band extends it; a gap of even one row starts a new band.
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.emplace_back(y, y);
    }
    // With an ascent of 12 a band needs 4 rows. Bands of rows 10 to 11 and 14 to 22 then give one
    // line: the first has 2 rows and is passed over, the second has 9. The last band counts
    // whatever its height, since nothing follows that it could join.
    const int shortest = QFontMetrics(font).ascent() / 3;
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].second - bands[i].first + 1 >= shortest || i + 1 == bands.size())
            ++extent.lines;
    return extent;
}

TEST(GraphicalButton, WrapsItsCaptionInsideTheButton) {
    struct Case {
        QString caption;
        QSize size;
        double points;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("win both directions <---------->"), {113, 73}, 9, 3},
        {QStringLiteral("win one direction ------->"), {113, 73}, 9, 3},
        {QStringLiteral("10 credits per line"), {99, 31}, 8, 2},
        {QStringLiteral("1 credit per line"), {99, 31}, 8, 2},
        {QStringLiteral("BET MAX"), {113, 73}, 20.25, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        platform::GraphicalButton button;
        button.setText(c.caption);
        button.setFont(courier(c.points));
        button.resize(c.size);
        const CaptionExtent extent = captionExtent(button.grab().toImage(), button.font());
        EXPECT_EQ(extent.lines, c.lines);
        // Centred: the margins left and right differ by at most a pixel or
        // two, and no line runs into the bevel.
        ASSERT_FALSE(extent.box.isEmpty());
        // QRect::right() is the last column inside the box, hence the extra 1: in a button 113
        // wide, a box from column 10 to 102 leaves 10 pixels on either side.
        const int left = extent.box.left();
        const int right = c.size.width() - 1 - extent.box.right();
        EXPECT_GE(left, 3);
        EXPECT_GE(right, 3);
        EXPECT_LE(std::abs(left - right), 3);
    }
}

TEST(GraphicalButton, ShowsBackgroundPictureAboveCaption) {
    platform::GraphicalButton button;
    button.resize(61, 65);
    button.setFont(courier(8.25));
    button.setText(QStringLiteral("9 lines"));
    button.setBackColor(QColor(255, 255, 0));
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    button.setPicture(picture);
    const QImage shown = button.grab().toImage();
    // Column 6 is inside the bevel but left of the picture, which is 20 wide and centred in 61, so
    // the back colour must show there.
    EXPECT_EQ(shown.pixelColor(6, shown.height() / 2), QColor(255, 255, 0));
    QRect blue;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == QColor(0, 0, 255))
                blue |= QRect(x, y, 1, 1);
    // Exactly 20 by 20 pure blue pixels mean that the picture was neither scaled nor covered by
    // the caption.
    EXPECT_EQ(blue.size(), QSize(20, 20));
    EXPECT_LE(std::abs(blue.center().x() - shown.width() / 2), 1);
    const CaptionExtent caption = captionExtent(shown, button.font());
    EXPECT_EQ(caption.lines, 1);
    EXPECT_GT(caption.box.top(), blue.bottom()) << "the caption lies below the picture";
}

TEST(GraphicalButton, DisabledLooksDifferentAndDoesNotClick) {
    platform::GraphicalButton button;
    button.resize(209, 137);
    button.setFont(courier(20));
    button.setText(QStringLiteral("SPIN"));
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    const QImage enabled = button.grab().toImage();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    // The enabled picture was taken before the first click, so the two differ by the enabled state
    // and not by a pressed look.
    EXPECT_NE(button.grab().toImage(), enabled);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(GraphicalButton, FocusFrameAndKeyboard) {
    QWidget window;
    auto *button = new platform::GraphicalButton(&window);
    button->setGeometry(0, 0, 113, 73);
    button->setText(QStringLiteral("SPIN"));
    auto *other = new platform::GraphicalButton(&window);
    other->setGeometry(0, 80, 113, 73);
    window.show();
    window.activateWindow();
    // A widget has keyboard focus only in an active window, so without this the focus checks below
    // could not hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Moves the focus away first, so that the picture of the unfocused button really is one.
    other->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(button->hasFocus());
    const QImage unfocused = button->grab().toImage();
    button->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_NE(button->grab().toImage(), unfocused);
    // Space, Enter and keypad Enter each press it once; other keys do not,
    // and neither does a key held down or a press on a disabled button.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Clicks expected from a single press and release.
        int clicks;
    } const cases[] = {
        {Qt::Key_Space, Qt::NoModifier, 1},     {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1}, {Qt::Key_A, Qt::NoModifier, 0},
        {Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        int clicks = 0;
        // The handler refers to this pass's `clicks`, so it is disconnected at the end of the
        // pass; left in place, it would write to a variable that no longer exists.
        const QMetaObject::Connection counted =
            QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks);
        // Held down: the repeats press nothing more.
        if (c.key != Qt::Key_Space) {
            QTest::keyPress(button, c.key, c.modifiers);
            // The last argument marks the event as an auto-repeat. The first press adds one click
            // for Return and Enter, the repeat adds none, and so the total is twice the expected
            // count.
            QKeyEvent repeat(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
            QApplication::sendEvent(button, &repeat);
            QTest::keyRelease(button, c.key, c.modifiers);
            EXPECT_EQ(clicks, 2 * c.clicks);
        }
        button->setEnabled(false);
        QTest::keyClick(button, c.key, c.modifiers);
        button->setEnabled(true);
        // Disabling a widget takes the focus from it, so it is given back before the next key.
        button->setFocus();
        // The disabled press added nothing: Space stays at 1, having skipped the held-down step,
        // Return and Enter at 2, the others at 0.
        EXPECT_EQ(clicks, c.key == Qt::Key_Space ? c.clicks : 2 * c.clicks);
        QObject::disconnect(counted);
    }
}

TEST(GraphicalButton, AccessibleNameIsTheCaption) {
    platform::GraphicalButton button;
    button.setText(QStringLiteral("BET MAX"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&button);
    // Stops the test here rather than use a null interface.
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("BET MAX"));
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_FALSE(accessible->state().checkable);
}

// A checkable button is a check box to a screen reader, with its state; a
// press through the accessibility tree, by either action, is a click, and the
// state stays the window's to set.
TEST(GraphicalButton, CheckableShowsItsStateAndIsPressedThroughTheTree) {
    platform::GraphicalButton button;
    button.setText(QStringLiteral("5 lines"));
    button.setCheckable(true);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    button.setChecked(true);
    // The same interface is asked again, so its state must follow the button and not be a copy
    // from when it was made.
    EXPECT_TRUE(accessible->state().checked);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    for (const QString &action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        const int before = clicks;
        actions->doAction(action);
        // The click may come after doAction() has returned, so this waits up to two seconds for
        // it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == before + 1; }, 2000))
            << action.toStdString();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button.isChecked());
    // Two clicks would bring a toggling button back to checked, so the check above can't tell the
    // difference. This third one would leave it unchecked if clicks changed the state.
    button.click();
    EXPECT_TRUE(button.isChecked());
    button.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Gives a late click time to arrive before the count is checked: 3 is the two actions and the
    // click() above, with nothing from the disabled button.
    QTest::qWait(300);
    EXPECT_EQ(clicks, 3);
}

} // namespace
