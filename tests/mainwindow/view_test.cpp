// SPDX-License-Identifier: GPL-2.0-or-later
// The view menu, and what the window tells about each settled spin.

#include "window_fixture.h"

#include "platform/graphical_button.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace reelora_test;

namespace {

// Ten different symbols across the two rows, so neither row holds a pair that could pay. The test
// with two recorded spins also uses the top row as its middle row when it needs a losing spin.
const std::array<int, 5> quietTop{13, 26, 39, 2, 44};
const std::array<int, 5> quietBottom{21, 34, 47, 10, 3};

// Counts the window's signals and keeps a copy of each settled spin. The connections are handed
// over through connectMore_, which makeWindow runs for every window it builds, so the counters and
// lists add up across windows within one test.
class ViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        connectMore_ = [this](reelora &window) {
            QObject::connect(&window, &reelora::gameRecallAsked, &window, [this] { ++recalls_; });
            QObject::connect(&window, &reelora::sessionStatisticsAsked, &window,
                             [this] { ++statistics_; });
            QObject::connect(&window, &reelora::newGameStarted, &window, [this] { ++newGames_; });
            QObject::connect(&window, &reelora::spinSettling, &window,
                             [this](const game::RecalledSpin &spin) {
                                 settled_.push_back(spin);
                                 // Read while the signal is being delivered, so it catches the
                                 // balance meter as it stood at the moment of the record.
                                 metersAtRecord_.push_back(window_->controls().Text3->text());
                             });
        };
    }

    int recalls_ = 0;
    int statistics_ = 0;
    int newGames_ = 0;
    std::vector<game::RecalledSpin> settled_;
    // Entry i belongs to settled_[i]; both are filled in the same slot.
    std::vector<QString> metersAtRecord_;
};

// The recall and the statistics belong to the main window; from either, the
// view menu's keys open the other.
TEST_F(ViewTest, ViewShortcutsWorkFromTheWindowsTheyOpen) {
    provideFiles();
    reelora &window = loadWindow({});
    // The signals are only counted here and open nothing, so a plain child dialog takes the place
    // of the window they would open.
    auto *view = new QDialog(&window);
    view->show();
    window.controls().recaller->trigger();
    EXPECT_EQ(recalls_, 1);
    view->activateWindow();
    // Activation is asynchronous, and shortcuts are matched against the active window, so the keys
    // must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    const int recallsBefore = recalls_;
    QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(statistics_, 1);
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(recalls_, recallsBefore + 1);
}

TEST_F(ViewTest, ViewMenuFollowsTheFileMenuAndItsRulesDuringASpin) {
    provideFiles();
    std::vector<float> values;
    // The symbol count must match the one given to provideFiles, 50 by default, because it turns
    // symbols into random values.
    scriptEndingOn(cells(quietTop, {1, 2, 3, 4, 5}, quietBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QList<QAction *> menus = window.menuBar()->actions();
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus.front()->text(), QStringLiteral("&file"));
    EXPECT_EQ(menus.back()->text(), QStringLiteral("&view"));
    const QList<QAction *> items = c.viewer->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("game recall"));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(items[1]->text(), QStringLiteral("session statistics"));
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    bool hiddenDuringSpin = false;
    QObject::connect(&window, &reelora::animationPass, &window, [&] {
        // The fixture's own slot was connected first and has already counted this pass. The cells
        // stop after 2000 ms and are first seen at rest on pass 121, so pass 30 is well inside the
        // spin.
        if (passes_ != 30)
            return;
        // Kept in a flag and checked after the spin, so the test also fails if pass 30 is never
        // reached.
        hiddenDuringSpin = !c.viewer->menuAction()->isVisible() && !c.recaller->isEnabled() &&
                           !c.statisticser->isEnabled();
        for (QWidget *target : std::initializer_list<QWidget *>{c.Text3, &window})
            for (Qt::Key key : {Qt::Key_R, Qt::Key_T})
                QTest::keyClick(target, key, Qt::ControlModifier);
    });
    c.Command1->click();
    waitForSpin();
    EXPECT_TRUE(hiddenDuringSpin);
    EXPECT_EQ(recalls_, 0);
    EXPECT_EQ(statistics_, 0);
    EXPECT_TRUE(c.viewer->menuAction()->isVisible());

    // Given back with the file menu; the keys work from a meter too.
    QTest::keyClick(c.Text3, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(c.Text3, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(recalls_, 1);
    EXPECT_EQ(statistics_, 1);
}

// The record is taken before the meters show the spin, and holds what they
// then show.
TEST_F(ViewTest, EverySettledSpinIsRecordedBeforeTheMetersShowIt) {
    provideFiles();
    std::vector<float> values;
    // To end on symbol 0, a cell is drawn as (0 - 10) mod 50 = 40, value 40.5 / 50 = 0.81, and
    // scrolls ten symbols on.
    scriptEndingOn(cells(quietTop, {0, 0, 12, 1, 1}, quietBottom), 50).appendTo(values);
    scriptEndingOn(cells(quietTop, quietTop, quietBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();

    c.Command3->click(); // both directions: the middle row pays from each end
    c.Command1->click();
    waitForSpin();
    // Three credits on one line in both directions make the second stake 3 x 1 x 2 = 6.
    c.Commandcre[3]->click();
    c.Command1->click();
    waitForSpin();
    ASSERT_EQ(settled_.size(), 2U);
    // The meter still shows the balance from before the stake: 2500 for the first spin, then 2500
    // - 2 + 6 = 2504 for the second.
    EXPECT_EQ(metersAtRecord_, (std::vector<QString>{"2500", "2504"}));

    const game::RecalledSpin &won = settled_[0];
    EXPECT_EQ(won.symbols[6], 0);
    EXPECT_EQ(won.symbols[8], 12);
    EXPECT_TRUE(won.bothways);
    EXPECT_EQ(won.linesplayed, 1);
    EXPECT_EQ(won.stake.text(), "2");
    EXPECT_EQ(won.paid.text(), "6");
    EXPECT_EQ(won.balance.text(), "2504");
    EXPECT_EQ(won.forwardWins, 1);
    EXPECT_EQ(won.reverseWins, 1);
    // The middle row is cells 6 to 10. The pair of 0s pays from the left and the pair of 1s from
    // the right, while the 12 in cell 8 belongs to neither.
    EXPECT_TRUE(won.cellWon(6) && won.cellWon(7) && won.cellWon(9) && won.cellWon(10));
    EXPECT_FALSE(won.cellWon(8) || won.cellWon(1));

    const game::RecalledSpin &lost = settled_[1];
    EXPECT_EQ(lost.creditsperline.text(), "3");
    EXPECT_EQ(lost.stake.text(), "6");
    // Only the last spin can be compared with the meters, since they no longer show the first.
    EXPECT_EQ(lost.paid.text(), c.Text1->text().toStdString());
    EXPECT_EQ(lost.balance.text(), c.Text3->text().toStdString());
    EXPECT_EQ(lost.balance.text(), "2498");
    EXPECT_EQ(lost.forwardWins | lost.reverseWins | lost.winningCells, 0);
    EXPECT_GE(lost.settledAt, won.settledAt);

    c.newor->trigger();
    // The signal was connected before the window loaded, so a count of one also shows that neither
    // loading nor the two spins raised it.
    EXPECT_EQ(newGames_, 1);
}

TEST_F(ViewTest, AVoidedSpinIsNotRecordedButOneCutShortInItsFlashesIs) {
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(quietTop, {0, 0, 12, 1, 1}, quietBottom), 50).appendTo(values);
    {
        reelora &window = loadWindow(values);
        QObject::connect(&window, &reelora::animationPass, &window, [&] {
            // Pass 20 comes long before the cells stop at pass 121, so the close lands while they
            // are still scrolling.
            if (passes_ == 20)
                window.close();
        });
        window.controls().Command1->click();
        waitForSpin();
        EXPECT_TRUE(settled_.empty());
    }
    // The old window must go first: loadWindow replaces random_, which that window was built on,
    // before makeWindow replaces the window itself.
    window_.reset();
    passes_ = 0;
    {
        reelora &window = loadWindow(values);
        QObject::connect(&window, &reelora::strobePhase, &window, [&] {
            // The strobe begins once the reels have stopped on a win, so a close in its second
            // cycle comes after the result is known.
            if (window.strobeCycleCount() == 2)
                window.close();
        });
        window.controls().Command1->click();
        waitForSpin();
        ASSERT_EQ(settled_.size(), 1U);
        // One direction only this time: 2500 - 1 + 3 for the pair of 0s. The win is in the record
        // although its flashes were cut off.
        EXPECT_EQ(settled_[0].balance.text(), "2502");
    }
}

} // namespace
