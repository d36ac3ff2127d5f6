// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

namespace {

// Drives real Ctrl key presses into a window with one menu and three controls, and checks whether
// the menu or the focused control gets each of them. SetUp builds the window anew for every test,
// gives each menu item a Ctrl shortcut and a counter in `triggered`, then hands window and menu to
// makeMenuShortcutsWin. The tests move the focus, disable items, hide the menu or activate another
// window, and read the counters and the text boxes to see where a key went. The last test leaves
// the keys aside and compares the layout before and after its menu is hidden.
class MenuWindow : public ::testing::Test {
protected:
    void SetUp() override {
        file = window.menuBar()->addMenu(QStringLiteral("&file"));
        // Ctrl with A, C and X also means select all, copy and cut to a line edit, so these items
        // compete with the focused box for the same keys.
        const std::pair<const char *, Qt::Key> items[] = {
            {"credits times 10", Qt::Key_A},
            {"credits divided by 10", Qt::Key_B},
            {"start table of winners over", Qt::Key_C},
            {"NEW GAME", Qt::Key_N},
            {"EXIT", Qt::Key_X},
            {"DISPLAY PAY TABLE", Qt::Key_P}};
        for (const auto &[caption, key] : items) {
            QAction *item = file->addAction(QString::fromLatin1(caption));
            item->setShortcut(QKeySequence(Qt::CTRL | key));
            // `key` is captured by value because the loop variable is gone by the time the action
            // fires.
            QObject::connect(item, &QAction::triggered, [this, key] { ++triggered[key]; });
            actions[key] = item;
        }
        auto *central = new QWidget;
        auto *layout = new QVBoxLayout(central);
        readOnly = new QLineEdit(QStringLiteral("2500"));
        readOnly->setReadOnly(true);
        editable = new QLineEdit(QStringLiteral("180"));
        button = new QPushButton(QStringLiteral("SPIN"));
        layout->addWidget(readOnly);
        layout->addWidget(editable);
        layout->addWidget(button);
        window.setCentralWidget(central);
        platform::makeMenuShortcutsWin(&window, file);
        window.show();
        window.activateWindow();
        // Focus and key delivery depend on the window being active. A failed assertion here also
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<QWidget *> focusTargets() const { return {readOnly, editable, button}; }

    QMainWindow window;
    QMenu *file = nullptr;
    QLineEdit *readOnly = nullptr;
    QLineEdit *editable = nullptr;
    QPushButton *button = nullptr;
    std::map<Qt::Key, QAction *> actions;
    // A key that never fired reads as 0, since operator[] creates the missing entry with that
    // value.
    std::map<Qt::Key, int> triggered;
};

const Qt::Key menuKeys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_N, Qt::Key_X, Qt::Key_P};

TEST_F(MenuWindow, ShortcutsWinWhicheverControlHasTheFocus) {
    actions[Qt::Key_B]->setEnabled(true);
    for (QWidget *target : focusTargets()) {
        for (const Qt::Key key : menuKeys) {
            SCOPED_TRACE(testing::Message() << target->metaObject()->className() << " "
                                            << QKeySequence(key).toString().toStdString());
            target->setFocus();
            // With nothing selected, Ctrl+X would leave the text alone even if the box took the
            // key, and the text checks at the end would prove nothing.
            if (auto *edit = qobject_cast<QLineEdit *>(target))
                edit->selectAll();
            // The counters run on across the three controls, so each press is judged by its own
            // difference. Exactly one more is expected, which catches a shortcut firing twice as
            // well as not at all.
            const int before = triggered[key];
            QTest::keyClick(target, key, Qt::ControlModifier);
            EXPECT_EQ(triggered[key], before + 1);
        }
    }
    // Ctrl+X went to the menu, so nothing was cut from the text boxes.
    EXPECT_EQ(readOnly->text(), QStringLiteral("2500"));
    // This box is the telling one, as a read-only box refuses a cut anyway.
    EXPECT_EQ(editable->text(), QStringLiteral("180"));
}

TEST_F(MenuWindow, DisabledItemDoesNothing) {
    // "credits divided by 10" starts disabled.
    actions[Qt::Key_B]->setEnabled(false);
    actions[Qt::Key_X]->setEnabled(false);
    for (QWidget *target : focusTargets()) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    }
    EXPECT_EQ(triggered[Qt::Key_B], 0);
    EXPECT_EQ(triggered[Qt::Key_X], 0);
    // One Ctrl+N for each of the three controls.
    EXPECT_EQ(triggered[Qt::Key_N], 3) << "the enabled items still work";
}

TEST_F(MenuWindow, HiddenMenuDoesNothingAndTextBoxesKeepTheirKeys) {
    // Only the menu's own action is hidden; the items in it stay enabled.
    file->menuAction()->setVisible(false);
    for (QWidget *target : focusTargets()) {
        target->setFocus();
        for (const Qt::Key key : menuKeys)
            QTest::keyClick(target, key, Qt::ControlModifier);
    }
    for (const Qt::Key key : menuKeys)
        EXPECT_EQ(triggered[key], 0) << QKeySequence(key).toString().toStdString();

    // With the menu hidden, Ctrl+A selects the text of a box again.
    readOnly->setFocus();
    // The Ctrl+A presses of the loop may have left the text selected, so the selection is cleared
    // to make the next press account for it.
    readOnly->deselect();
    QTest::keyClick(readOnly, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(readOnly->selectedText(), QStringLiteral("2500"));

    file->menuAction()->setVisible(true);
    QTest::keyClick(readOnly, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(triggered[Qt::Key_A], 1) << "shown again, the menu works again";
}

TEST_F(MenuWindow, OtherWindowsKeepTheirKeys) {
    QLineEdit other(QStringLiteral("name"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Starts without a selection, so that the selected text below can only come from Ctrl+A.
    other.deselect();
    QTest::keyClick(&other, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(other.selectedText(), QStringLiteral("name"));
    EXPECT_EQ(triggered[Qt::Key_A], 0);
}

TEST_F(MenuWindow, MenuBarKeepsItsHeightWhileItsMenuIsHidden) {
    // Lets pending layout work finish, so that the heights measured are the settled ones.
    QApplication::processEvents();
    const int barHeight = window.menuBar()->height();
    const int contentTop = window.centralWidget()->geometry().top();
    ASSERT_GT(barHeight, 0);
    // Called while the menu still shows and the bar has its full height. The content's top is
    // compared too, since a bar that shrank would pull it upwards.
    platform::holdMenuBarHeight(window.menuBar());
    file->menuAction()->setVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(window.menuBar()->height(), barHeight);
    EXPECT_EQ(window.centralWidget()->geometry().top(), contentTop);
    file->menuAction()->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(window.centralWidget()->geometry().top(), contentTop);
}

} // namespace
