/*
 * Checks how a ControlArray makes new members from its first one, finds them by index and lets go
 * of them. The tests give the first control a parent, hand it to the array with its index, then
 * load further indices and compare the results with the first. The parent owns the controls in
 * Qt's object tree, so members can vanish by unload() or by the parent's deletion, and both ways
 * are covered.
 */
#include "platform/control_array.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ControlArray, NewMemberTakesTheFirstMembersSettingsHidden) {
    QWidget window;
    auto *first = new platform::GraphicalButton(&window);
    first->setGeometry(0, 304, 99, 31);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8);
    first->setFont(font);
    first->setText(QStringLiteral("1 credit per line"));
    first->setBackColor(QColor(224, 224, 224));
    first->setEnabled(false);
    platform::ControlArray<platform::GraphicalButton> buttons(1, first);
    window.show();

    platform::GraphicalButton &second = buttons.load(2);
    EXPECT_EQ(second.parentWidget(), &window);
    EXPECT_EQ(second.geometry(), first->geometry());
    EXPECT_EQ(second.font(), first->font());
    EXPECT_EQ(second.text(), first->text());
    EXPECT_EQ(second.backColor(), first->backColor());
    EXPECT_FALSE(second.isEnabled());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second.isVisible());
    // isVisible() is also false for a child of a hidden window; isHidden() shows that the member
    // itself was hidden.
    EXPECT_TRUE(second.isHidden()) << "stays hidden when the window is shown again";

    EXPECT_EQ(buttons.indices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(&buttons[2], &second);
}

TEST(ControlArray, LoadUnloadAndIndices) {
    QWidget window;
    auto *first = new platform::Surface(&window);
    first->resize(73, 73);
    first->setBackground(Qt::white);
    // The black square covers pixel (1, 1), so a white pixel there in member 11 shows that only
    // the background came along.
    first->fillRect(0, 0, 10, 10, Qt::black);
    platform::ControlArray<platform::Surface> canvases(0, first);
    for (int i = 1; i <= 11; ++i)
        canvases.load(i);
    EXPECT_EQ(canvases.size(), 12u);
    EXPECT_EQ(canvases[11].size(), QSize(73, 73));
    EXPECT_EQ(canvases[11].image().pixelColor(1, 1), QColor(Qt::white))
        << "a drawing is not copied";
    // Index 5 is already taken, and index 0 is the first member, which can't be unloaded.
    EXPECT_THROW(canvases.load(5), std::logic_error);
    EXPECT_THROW(canvases.unload(0), std::logic_error);

    // A QPointer turns null when its object is destroyed, so it can be checked after the unload
    // without touching freed memory.
    QPointer<platform::Surface> gone = &canvases[7];
    for (int i = 1; i <= 11; ++i)
        canvases.unload(i);
    EXPECT_TRUE(gone.isNull()) << "unloading destroys the member";
    EXPECT_EQ(canvases.indices(), std::vector<int>{0});
    EXPECT_FALSE(canvases.isLoaded(7));
    EXPECT_THROW(canvases.at(7), std::out_of_range);
    canvases.load(7);
    EXPECT_TRUE(canvases.isLoaded(7));
}

TEST(ControlArray, TimerMembersCopyTheInterval) {
    QObject owner;
    auto *first = new platform::Timer(&owner);
    platform::ControlArray<platform::Timer> timers(1, first);
    platform::Timer &idle = timers.load(2);
    EXPECT_EQ(idle.interval(), 0);
    EXPECT_EQ(idle.parent(), &owner);
    // The interval is taken at the moment of loading: member 2, loaded earlier, has 0, and member
    // 3 gets 250.
    first->setInterval(250);
    EXPECT_EQ(timers.load(3).interval(), 250);
    first->setInterval(0);
    timers[3].setInterval(0);
}

TEST(ControlArray, CustomCloneAndMembersDestroyedWithTheirParent) {
    auto window = std::make_unique<QWidget>();
    auto *first = new platform::StretchImage(window.get());
    first->resize(73, 73);
    int clones = 0;
    platform::ControlArray<platform::StretchImage> cells(1, first,
                                                         [&](const platform::StretchImage &f) {
                                                             ++clones;
                                                             return platform::cloneControl(f);
                                                         });
    cells.load(2);
    EXPECT_EQ(clones, 1);
    EXPECT_EQ(cells[2].size(), QSize(73, 73));
    // Deleting the window deletes both images while the array still exists; it must then report
    // even its first member as not loaded.
    window.reset();
    EXPECT_FALSE(cells.isLoaded(2));
    EXPECT_FALSE(cells.isLoaded(1));
}

} // namespace
