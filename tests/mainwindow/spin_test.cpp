// SPDX-License-Identifier: GPL-2.0-or-later
// A spin from the press of SPIN to the controls given back, and what the
// settlement shows on the screen.

#include "window_fixture.h"

#include "game/symbol_description.h"
#include "platform/events.h"
#include "platform/graphical_button.h"
#include "platform/line_overlay.h"
#include "platform/media_player.h"
#include "platform/screen_reader.h"
#include "platform/surface.h"
#include "platform/timer.h"
#include "reelora_version.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using namespace reelora_test;

namespace {

// Plays whole spins in the game's main window, from the press of a button to the controls given
// back, and checks the cells, meters, sounds, focus and closing on the way. A spin test first
// provides the picture files, appends one script of random values per spin in the order the spins
// will draw them, and only then loads the window. It clicks or types, calls waitForSpin() and
// reads the window's state, its controls and the fixture's shared balance and counters. What
// happens inside a spin is observed from lambdas on the window's animationPass, strobePhase and
// spinSettled signals, which record into locals that are judged afterwards.
class SpinTest : public WindowTest {
protected:
    QTemporaryDir fastFolder_;
};

// Gives the numbers of the overlay segments now visible, counted from 1. They come out in
// ascending order, so a list they are compared with must be ascending too, as {2, 20, 21, 22} is.
std::vector<int> visibleSegments(const reelora &window) {
    std::vector<int> shown;
    for (std::size_t s = 1; s <= 100; ++s)
        if (window.controls().Linem->segment(s).visible)
            shown.push_back(static_cast<int>(s));
    return shown;
}

// Records during the spin in which pass each cell comes to rest, then works out from the script
// alone where and when it should have done so. The scripted stop times, directions and symbols
// differ between cells, so a value used for the wrong cell shows up.
TEST_F(SpinTest, CellsScrollStopOnTimeAndRestOnTheirSymbols) {
    provideFiles();
    constexpr int symbols = 50;
    // Each symbol owns twelve consecutive frames: symbol s has 12 * s to 12 * s + 11 and rests on
    // the first of them. With 50 symbols the frames run from 0 to 599 and wrap around.
    constexpr int frameCount = 12 * symbols;
    SpinScript script;
    for (int k = 1; k <= 15; ++k) {
        // Stop times spread over 2 to 6 seconds in an order unlike the cells'.
        script.stop[k] = static_cast<float>((k * 7) % 15) / 15.0f;
        script.direction[k] = k % 3 == 0 ? 0.25f : 0.5f; // -1 or +1
        // Fifteen different symbols: cell 1 gets 11, cell 4 gets 44 and cell 5 gets 55 % 50 = 5.
        // Cell 4 is overridden below.
        script.draw[k] = valueForSymbol((k * 11) % symbols, symbols);
    }
    script.draw[4] = 0.0f; // frame 0 scrolling up wraps to the last frame
    script.direction[4] = 0.1f;
    std::vector<float> values;
    script.appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    const int menuBarHeight = window.menuBar()->height();

    // Indexed by cell number, so element 0 stays unused. A 0 means that the cell has not rested
    // yet, which is unambiguous because passes are counted from 1.
    std::array<int, 16> firstRestPass{};
    std::array<int, 16> framesAtFirstPass{};
    bool lockedThroughout = true;
    bool clinkThroughout = true;
    bool bar = true;
    int pass = 0;
    QObject::connect(&window, &reelora::animationPass, &window, [&] {
        ++pass;
        const game::GameState &s = window.state();
        for (int k = 1; k <= 15; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Only the first pass is recorded here. It shows the drawn frame after a single step,
            // from which the starting frame and the direction can both be checked.
            if (pass == 1)
                framesAtFirstPass[i] = s.cellframe[i];
            if (s.cellstopped[i] && firstRestPass[i] == 0)
                firstRestPass[i] = pass;
            // The picture on the screen must follow the state in every pass, not only once the
            // cell has come to rest.
            EXPECT_EQ(c.Image1[i]->picture(),
                      window.frames()[static_cast<std::size_t>(s.cellframe[i])]);
        }
        // One failing pass turns this false for good, so a lock that slips for a single pass is
        // still caught, and is reported once after the spin instead of once per pass.
        lockedThroughout = lockedThroughout && !c.Command1->isEnabled() &&
                           !c.Command3->isEnabled() && !c.Command6->isEnabled() &&
                           !c.filer->menuAction()->isVisible() &&
                           !c.options->menuAction()->isVisible() && !c.sound->isEnabled() &&
                           !c.fastFlashing->isEnabled() && window.spinInProgress() && s.spinning;
        for (int i = 1; i <= 5; ++i)
            lockedThroughout =
                lockedThroughout && !c.Commandlines[static_cast<std::size_t>(i)]->isEnabled();
        for (int i = 1; i <= 10; ++i)
            lockedThroughout =
                lockedThroughout && !c.Commandcre[static_cast<std::size_t>(i)]->isEnabled();
        clinkThroughout = clinkThroughout &&
                          c.MediaPlayer1->fileName() == QStringLiteral("clink.wav") &&
                          c.MediaPlayer1->playCount() == 100000;
        // The menus are hidden during the spin. The bar must keep its height all the same, or the
        // central widget would move up and the whole client area would jump.
        bar = bar && window.menuBar()->height() == menuBarHeight &&
              window.centralWidget()->y() == menuBarHeight;
    });

    const int beepsBefore = window.beepCount();
    c.Command1->click();
    waitForSpin();

    EXPECT_TRUE(lockedThroughout);
    EXPECT_TRUE(clinkThroughout);
    EXPECT_TRUE(bar);
    // The script supplies a stop time, a direction and a symbol for each of the 15 cells, which
    // makes the 45. The exact total matters because a single extra draw would shift every value
    // after it and give the following cells or spins the wrong ones.
    EXPECT_EQ(random_->consumed(), 15u + 45u);
    const game::GameState &s = window.state();
    int lastPass = 0;
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<std::size_t>(k);
        // The stop time in milliseconds: a value in [0, 1) maps to 2000 up to 6000. Cell 15 has 0
        // and stops at 2000; cell 1 has 7/15, which gives 3866.67 and rounds to 3867.
        const int interval = static_cast<int>(std::nearbyint(script.stop[i] * 4000.0f + 2000.0f));
        const int step = script.direction[i] < 0.5f ? -1 : 1;
        EXPECT_EQ(s.cellstep[i], step);
        // The cells showed the previous result until the first pass moved them.
        const int drawn = game::drawRestFrame(script.draw[i], symbols);
        // The remainder is taken twice because % keeps the sign of a negative dividend in C++.
        // Cell 4 starts on frame 0 and steps by -1: -1 % 600 is -1, plus 600 is 599, the last
        // frame.
        EXPECT_EQ(framesAtFirstPass[i], ((drawn + step) % frameCount + frameCount) % frameCount);
        // Each cell rests from the pass after its stop time has passed.
        EXPECT_EQ(firstRestPass[i], stopPass(interval));
        // The spin lasts as long as its slowest cell. Here that is cell 2, whose 14/15 gives 5733
        // ms.
        lastPass = std::max(lastPass, firstRestPass[i]);
        // It settles on the symbol whose frames it was in.
        const int moved = firstRestPass[i] - 1;
        // A cell moves one frame in each pass before the one in which it rests, hence one move
        // fewer than the pass number. The sum can leave the range of frames in either direction,
        // so it is wrapped as above.
        const int reached = ((drawn + step * moved) % frameCount + frameCount) % frameCount;
        // The integer division drops the cell back to the first frame of the symbol it was in:
        // from frame 599 it rests on 12 * 49 = 588, symbol 49.
        EXPECT_EQ(s.cellframe[i], 12 * (reached / 12));
        EXPECT_EQ(s.cellsymbol[i], reached / 12);
        EXPECT_EQ(c.Image1[i]->picture(),
                  window.frames()[static_cast<std::size_t>(s.cellframe[i])]);
        EXPECT_EQ(c.Image1[i]->accessibleDescription(),
                  QString::fromStdString(game::describeSymbol(s.cellsymbol[i])));
        // A stop timer left with an interval could fire after the spin, so each one must be back
        // at 0.
        EXPECT_EQ(c.Timera[i]->interval(), 0);
        EXPECT_TRUE(s.cellstopped[i]);
    }
    // The last pass snaps every cell; the pass after the last stop ends it.
    EXPECT_EQ(pass, lastPass);
    EXPECT_FALSE(s.spinning);
    EXPECT_FALSE(window.spinInProgress());
    EXPECT_TRUE(c.MediaPlayer1->fileName().isEmpty());
    // Every cell beeped once as it stopped; any flashes beep on top.
    EXPECT_EQ(window.beepCount() - beepsBefore - window.strobeCycleCount(), 15);
    // The controls are back, the menu with them, and SPIN has the focus.
    EXPECT_TRUE(c.Command1->isEnabled());
    EXPECT_TRUE(c.Command3->isEnabled());
    EXPECT_TRUE(c.Command6->isEnabled());
    EXPECT_TRUE(c.Commandlines[5]->isEnabled());
    EXPECT_TRUE(c.Commandcre[10]->isEnabled());
    EXPECT_TRUE(c.filer->menuAction()->isVisible());
    EXPECT_TRUE(c.options->menuAction()->isVisible());
    EXPECT_TRUE(c.sound->isEnabled());
    EXPECT_TRUE(c.fastFlashing->isEnabled());
    EXPECT_TRUE(c.times->isEnabled());
    // This one stays disabled while its neighbour comes back, so giving back the controls must
    // restore each one's own state and not simply enable them all.
    EXPECT_FALSE(c.divides->isEnabled());
    EXPECT_EQ(window.focusWidget(), c.Command1);
}

// Presses every control and shortcut that could alter the bet or start another spin while the
// reels turn, then checks that the bet, the balance and the fixture's counters are those of a
// single untouched spin.
TEST_F(SpinTest, NoControlOrShortcutChangesTheBetDuringASpin) {
    provideFiles();
    SpinScript script =
        scriptEndingOn(cells({1, 2, 3, 4, 5}, {6, 12, 24, 36, 48}, {7, 8, 9, 10, 11}), 50);
    std::vector<float> values;
    script.appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    int pass = 0;
    QObject::connect(&window, &reelora::animationPass, &window, [&] {
        // The presses come once, in pass 30. Repeating them in every pass would add nothing and
        // would flood the spin with events.
        if (++pass != 30)
            return;
        c.Commandlines[5]->click();
        c.Commandcre[10]->click();
        c.Command3->click();
        c.Command6->click();
        c.Command1->click();
        // The shortcuts go to two of the meters as well as to the window, because a line edit has
        // its own meaning for some of these keys: Ctrl+A selects all, Ctrl+X cuts and Ctrl+C
        // copies.
        for (QWidget *target : std::initializer_list<QWidget *>{c.Text3, c.Text2, &window})
            for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_N, Qt::Key_X, Qt::Key_P, Qt::Key_C})
                QTest::keyClick(target, key, Qt::ControlModifier);
    });
    c.Command1->click();
    waitForSpin();
    EXPECT_EQ(pass, stopPass(2000)); // one spin, no second one inside it
    EXPECT_EQ(window.state().linesplayed, 1);
    EXPECT_EQ(window.state().creditscale, 0);
    EXPECT_FALSE(window.state().bothways);
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(1));
    EXPECT_EQ(payTables_, 0);
    EXPECT_EQ(winnersResets_, 0);
    EXPECT_EQ(nameEntries_, 0);
    EXPECT_TRUE(window.isVisible());
    // One line at one credit was staked and nothing was won: 2500 - 1.
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2499"));

    // Afterwards the shortcuts work again, also from a meter.
    QTest::keyClick(c.Text3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window.state().creditscale, 1);
    // An empty selection shows that Ctrl+A reached the window's shortcut and was not taken by the
    // line edit as "select all".
    EXPECT_EQ(c.Text3->selectedText(), QString());
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(10));
}

// A screen reader hears of the turn of the reels by the client area, which
// holds the focus then: its name is the title, and "reels turning" from the
// press of SPIN until the controls are given back.
TEST_F(SpinTest, TheClientAreaIsNamedReelsTurningWhileTheReelsTurn) {
    provideFiles();
    SpinScript script =
        scriptEndingOn(cells({1, 2, 3, 4, 5}, {6, 12, 24, 36, 48}, {7, 8, 9, 10, 11}), 50);
    std::vector<float> values;
    script.appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    // Asks the accessibility interface, as a screen reader does, and not the widget's own
    // property. Without an interface it returns an empty string, which makes the comparisons fail
    // instead of crashing on a null pointer.
    const auto heardName = [&] {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(c.background);
        return face ? face->text(QAccessible::Name) : QString();
    };
    const QString title = QString::fromUtf8(reelora_build::title);
    ASSERT_EQ(title, QStringLiteral("REELORA"));
    EXPECT_EQ(heardName(), title);
    int passes = 0;
    int namedTurning = 0;
    QObject::connect(&window, &reelora::animationPass, &window, [&] {
        ++passes;
        if (heardName() == QStringLiteral("reels turning"))
            ++namedTurning;
    });
    c.Command1->click();
    waitForSpin();
    // Without this check a spin with no pass at all would satisfy the next comparison with 0 == 0.
    ASSERT_GT(passes, 0);
    EXPECT_EQ(namedTurning, passes);
    EXPECT_EQ(heardName(), title);
}

// One row of the table below: the symbols the reels end on, the buttons pressed, the balance
// before the spin and everything the screen must show after it. The amounts are the exact texts of
// the meters, so they can go beyond what an int holds.
struct SettlementCase {
    const char *name;
    // Indexed 1 to 15 like the window's cells; element 0 is not compared.
    std::array<int, 16> symbols;
    int linesButton;   // 1 to 5
    int creditsButton; // 1 to 10
    bool bothWays;
    const char *balance; // total-credits meter before the spin
    // The net is the new total less 2500, not the gain of this one spin. BeyondThirtyTwoBits wins
    // 3 on a stake of 1, yet expects 3000000002 - 2500 = 2999997502. A net of 0, as in Refill,
    // counts as a gain and is not red.
    const char *paid, *total, *net;
    bool netRed;
    const char *caption;
    std::vector<int> segments; // visible after the spin
    int flashes;               // cycles of the strobe, each with a beep
    // Whether the win was paid in that direction, which makes the direction's sign blink with the
    // cells.
    bool forwardSign, reverseSign;
};

// GoogleTest finds this function by its name and its argument's type, so it has to stay in the
// namespace of SettlementCase. Without it a failing case would be printed as the raw bytes of the
// struct.
void PrintTo(const SettlementCase &c, std::ostream *os) {
    *os << c.name;
}

// TEST_P needs a fixture that also derives from WithParamInterface, hence a class of its own
// beside SpinTest.
class SettlementOnScreen : public WindowTest,
                           public ::testing::WithParamInterface<SettlementCase> {};

// Sets the bet by pressing the row's buttons, writes the row's balance into the total-credits
// meter, spins once on the row's symbols and compares the whole screen with the row.
TEST_P(SettlementOnScreen, MetersCaptionColourLinesAndFlashes) {
    const SettlementCase &t = GetParam();
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(t.symbols, 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    // Button 1 is the setting a new window starts with, so it is not pressed; the same goes for
    // the credits.
    if (t.linesButton != 1)
        c.Commandlines[static_cast<std::size_t>(t.linesButton)]->click();
    if (t.creditsButton != 1)
        c.Commandcre[static_cast<std::size_t>(t.creditsButton)]->click();
    if (t.bothWays)
        c.Command3->click();
    // The settlement works from the text of this meter, which is how the rows can start from 100
    // or from 3000000000.
    c.Text3->setText(QString::fromUtf8(t.balance));

    // The signs blink with the cells: a sign of a direction that paid is
    // hidden exactly in the dark phases.
    int darkPhases = 0, forwardMismatches = 0, reverseMismatches = 0;
    QObject::connect(&window, &reelora::strobePhase, &window, [&](bool dark) {
        darkPhases += dark ? 1 : 0;
        // A sign that did not win stays visible in dark phases too. The reverse sign is also
        // hidden throughout when only one direction is played, so it is expected only with
        // bothWays.
        const bool forwardShown = !(t.forwardSign && dark);
        const bool reverseShown = t.bothWays && !(t.reverseSign && dark);
        forwardMismatches += c.Picture2->isVisible() != forwardShown ? 1 : 0;
        reverseMismatches += c.Picture3->isVisible() != reverseShown ? 1 : 0;
    });
    int settled = 0;
    QObject::connect(&window, &reelora::spinSettled, &window, [&] { ++settled; });
    const int beepsBefore = window.beepCount();
    c.Command1->click();
    waitForSpin();

    EXPECT_EQ(settled, 1);
    // Checked first and fatally: if the script did not bring up the row's symbols, every amount
    // compared below would fail without saying why.
    for (int k = 1; k <= 15; ++k)
        ASSERT_EQ(window.state().cellsymbol[static_cast<std::size_t>(k)],
                  t.symbols[static_cast<std::size_t>(k)])
            << k;
    EXPECT_EQ(c.Text1->text(), QString::fromUtf8(t.paid));
    EXPECT_EQ(c.Text3->text(), QString::fromUtf8(t.total));
    EXPECT_EQ(c.Text5->text(), QString::fromUtf8(t.net));
    EXPECT_EQ(c.Text5->palette().color(QPalette::Text),
              t.netRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
    EXPECT_EQ(c.Label1->text(), QString::fromUtf8(t.caption));
    EXPECT_EQ(c.Text5->accessibleName(), QString::fromUtf8(t.caption));
    // The shared balance is kept apart from the meter and must agree with it after a settlement.
    EXPECT_EQ(shared_.totalcredits, *game::Amount::fromText(t.total));
    EXPECT_EQ(visibleSegments(window), t.segments);
    EXPECT_EQ(window.strobeCycleCount(), t.flashes);
    // One beep per stop and one per cycle of the strobe.
    EXPECT_EQ(window.beepCount() - beepsBefore, 15 + t.flashes);
    // Ties the signal to the count: without a win no dark phase may be announced, and with one the
    // mismatch counters below have really been tested.
    EXPECT_EQ(darkPhases > 0, t.flashes > 0);
    EXPECT_EQ(forwardMismatches, 0);
    EXPECT_EQ(reverseMismatches, 0);
    // The signs end as they were; every cell shows its symbol again.
    EXPECT_TRUE(c.Picture2->isVisible());
    EXPECT_EQ(c.Picture3->isVisible(), t.bothWays);
    for (int k = 1; k <= 15; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_EQ(c.Image1[i]->picture(),
                  window.frames()[static_cast<std::size_t>(window.state().cellframe[i])]);
    }
    EXPECT_EQ(c.Picture1->image().pixelColor(45, 60),
              t.flashes > 0 ? QColor(0, 0, 0) : QColor(255, 255, 255));
    EXPECT_TRUE(c.Command1->isEnabled());
    EXPECT_EQ(window.focusWidget(), c.Command1);
}

// Outer rows for the cases decided on the middle row. Refill plays nine lines both ways over them
// with 0, 12, 24, 36, 48 between and expects no win, so a changed symbol here must not complete a
// line with that middle row in either direction.
const std::array<int, 5> noWinTop{13, 26, 39, 2, 44};
const std::array<int, 5> noWinBottom{21, 34, 47, 10, 3};

// In each row the total is the balance minus the stake plus the amount paid. The stake is lines
// times credits, doubled when both ways are played; lines button 5 plays nine lines.
// BigWinBothWays: 2500 - 2 + 8218 = 10716. Refill: 9 * 10 * 2 = 180 is more than the 100 there, so
// the total becomes 2500. The stake of a winning line is part of what is paid: PairTenCredits
// gives 2500 - 10 + 28 = 2518.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, SettlementOnScreen,
    ::testing::Values(SettlementCase{"NoWin",
                                     cells(noWinTop, {0, 12, 24, 36, 48}, noWinBottom),
                                     1,
                                     1,
                                     false,
                                     "2500",
                                     "0",
                                     "2499",
                                     "-1",
                                     true,
                                     "NET LOSS",
                                     {},
                                     0,
                                     false,
                                     false},
                      // 1.75 rounds to 2, plus the line's stake: 3; two cells flash 20 times.
                      SettlementCase{"PairOneCredit",
                                     cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom),
                                     1,
                                     1,
                                     false,
                                     "2500",
                                     "3",
                                     "2502",
                                     "2",
                                     false,
                                     "NET GAIN",
                                     {1},
                                     20,
                                     true,
                                     false},
                      // 17.5 rounds to 18, plus 10.
                      SettlementCase{"PairTenCredits",
                                     cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom),
                                     1,
                                     10,
                                     false,
                                     "2500",
                                     "28",
                                     "2518",
                                     "18",
                                     false,
                                     "NET GAIN",
                                     {1},
                                     20,
                                     true,
                                     false},
                      // 0.6667 counts as a win: 1 plus the stake.
                      SettlementCase{"SmallestMultiplier",
                                     cells(noWinTop, {0, 5, 0, 3, 3}, noWinBottom),
                                     1,
                                     1,
                                     false,
                                     "2500",
                                     "2",
                                     "2501",
                                     "1",
                                     false,
                                     "NET GAIN",
                                     {1},
                                     30,
                                     true,
                                     false},
                      // 4108 each way plus the stakes: 8218, a big win: 50 flashes, then 150.
                      SettlementCase{"BigWinBothWays",
                                     cells(noWinTop, {7, 7, 7, 7, 7}, noWinBottom),
                                     1,
                                     1,
                                     true,
                                     "2500",
                                     "8218",
                                     "10716",
                                     "8216",
                                     false,
                                     "NET GAIN",
                                     {1},
                                     200,
                                     true,
                                     true},
                      // Lines 2 and 8 pay 3 each on a stake of 9.
                      SettlementCase{
                          "TwoLinesOfNine",
                          cells({0, 0, 24, 36, 48}, {13, 12, 33, 41, 17}, {26, 37, 3, 44, 29}),
                          5,
                          1,
                          false,
                          "2500",
                          "6",
                          "2497",
                          "-3",
                          true,
                          "NET LOSS",
                          {2, 20, 21, 22},
                          20,
                          true,
                          false},
                      // A stake beyond the balance is taken; the balance is refilled.
                      SettlementCase{"Refill",
                                     cells(noWinTop, {0, 12, 24, 36, 48}, noWinBottom),
                                     5,
                                     10,
                                     true,
                                     "100",
                                     "0",
                                     "2500",
                                     "0",
                                     false,
                                     "NET GAIN",
                                     {},
                                     0,
                                     false,
                                     false},
                      // The balance keeps working beyond the 32-bit range.
                      SettlementCase{"BeyondThirtyTwoBits",
                                     cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom),
                                     1,
                                     1,
                                     false,
                                     "3000000000",
                                     "3",
                                     "3000000002",
                                     "2999997502",
                                     false,
                                     "NET GAIN",
                                     {1},
                                     20,
                                     true,
                                     false}),
    [](const ::testing::TestParamInfo<SettlementCase> &info) { return info.param.name; });

// What a player would see of the strobe, read off the cells' pictures on
// the time source: when each cell turns dark.
struct CellFlashes {
    std::array<std::vector<double>, 16> darkFromMs; // cells 1..15
    // Judged once per cell, at its first dark moment, from a grab of the widget itself and not
    // from the picture set on it.
    std::array<bool, 16> wholeSquareDark{};
};

// Tells a dark cell by five pixels, the corners and the centre, which is little enough to read for
// 15 cells before each clock step. A symbol black at just these points would pass for dark, so
// allPixelsBlack() confirms the first flash of each cell. A null picture is not dark.
bool showsDark(const QImage &picture) {
    if (picture.isNull())
        return false;
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(right, bottom), QPoint(right / 2, bottom / 2),
                           QPoint(right, 0), QPoint(0, bottom)})
        if (picture.pixelColor(p) != QColor(0, 0, 0))
            return false;
    return true;
}

// Looks at every pixel and stops at the first that is not pure black. An image without pixels
// counts as black.
bool allPixelsBlack(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(0, 0, 0))
                return false;
    return true;
}

// BET MAX in a folder with a single symbol picture: every line pays, a big
// win, and every cell flashes through both strobes. By default a cell turns
// dark at most every 375 ms; with "fast flashing" on, in every cycle.
TEST_F(SpinTest, BetMaxWithOneSymbolFlashesEveryCellAtTheChosenPace) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast flashing" : "by default");
        provideFiles(1, QString(), fast ? fastFolder_.path() : QString());
        std::vector<float> values;
        // With one symbol picture there is only symbol 0, so all 15 cells must end on it, and
        // frame 0 is the picture each returns to.
        scriptEndingOn(cells({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}), 1)
            .appendTo(values);
        reelora &window = loadWindow(values);
        const reelora::Controls &c = window.controls();
        EXPECT_FALSE(c.fastFlashing->isChecked());
        if (fast)
            c.fastFlashing->trigger();

        CellFlashes seen;
        // The darkness of each cell at the previous clock step. Only the change from light to dark
        // is recorded, so a cell that stays dark over several steps counts as one flash.
        std::array<bool, 16> wasDark{};
        beforeClockStep_ = [&] {
            const double nowMs = std::chrono::duration<double, std::milli>(time_.now()).count();
            for (std::size_t k = 1; k <= 15; ++k) {
                const bool dark = showsDark(c.Image1[k]->picture());
                if (dark && !wasDark[k]) {
                    seen.darkFromMs[k].push_back(nowMs);
                    if (seen.darkFromMs[k].size() == 1)
                        seen.wholeSquareDark[k] = allPixelsBlack(c.Image1[k]->grab().toImage());
                }
                wasDark[k] = dark;
            }
        };
        // BET MAX starts the spin itself; SPIN is not pressed.
        c.Command6->click();
        waitForSpin();
        // The hook refers to locals of this round, so it has to be taken out before they go out of
        // scope. A later clock step would otherwise write into destroyed objects.
        beforeClockStep_ = nullptr;
        ASSERT_EQ(window.lastSettlement().strobes.size(), 2u) << "a big win flashes twice";
        for (std::size_t k = 1; k <= 15; ++k) {
            SCOPED_TRACE(k);
            const std::vector<double> &from = seen.darkFromMs[k];
            // 300 cycles of two clock steps, 31.25 ms.
            if (fast) {
                ASSERT_EQ(from.size(), 300u);
                for (std::size_t i = 1; i < from.size(); ++i)
                    EXPECT_NEAR(from[i] - from[i - 1], 31.25, 1e-6) << "flash " << i;
            } else {
                // 300 cycles of 31.25 ms would last 9375 ms, room for about 25 flashes at 375 ms
                // apart. The lower bound is needed because the loop below checks nothing when a
                // cell flashed once or not at all.
                EXPECT_GE(from.size(), 20u);
                for (std::size_t i = 1; i < from.size(); ++i)
                    EXPECT_GE(from[i] - from[i - 1], 375.0) << "flash " << i;
            }
            EXPECT_TRUE(seen.wholeSquareDark[k]);
            // No cell may be left dark when the strobes are over; the next line checks that its
            // symbol is back.
            EXPECT_FALSE(wasDark[k]);
            EXPECT_EQ(c.Image1[k]->picture(), window.frames()[0]);
        }
        // The window is destroyed before the next round loads its own, and before fastFolder_,
        // which as a member of the derived class goes ahead of the base fixture's members.
        window_.reset();
    }
}

// Follows the overlay's spoken description through a change of bet, a winning spin and a losing
// one. The scripts are appended in that order, since the second spin draws the values the first
// one left.
TEST_F(SpinTest, OverlayTellsAScreenReaderWhichPaylinesItShows) {
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom), 50).appendTo(values);
    scriptEndingOn(cells(noWinTop, {0, 12, 24, 36, 48}, noWinBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    EXPECT_EQ(c.Linem->accessibleName(), QStringLiteral("paylines"));
    EXPECT_EQ(c.Linem->accessibleDescription(), QStringLiteral("paylines shown: 1"));

    c.Commandlines[2]->click();
    EXPECT_EQ(c.Linem->accessibleDescription(), QStringLiteral("paylines shown: 1, 2, 3"));

    // Only the winning line stays on the screen, and the description says so.
    c.Command1->click();
    waitForSpin();
    ASSERT_EQ(c.Text1->text(), QStringLiteral("3"));
    EXPECT_EQ(c.Linem->accessibleDescription(), QStringLiteral("paylines shown: 1"));

    c.Command1->click();
    waitForSpin();
    ASSERT_EQ(c.Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(c.Linem->accessibleDescription(), QStringLiteral("paylines shown: none"));
}

// A new game puts the balance meter back to 2500 and leaves the other meters and the bet alone.
// The second spin shows from which balance the game then goes on.
TEST_F(SpinTest, NewGameResetsOnlyTheBalance) {
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom), 50).appendTo(values);
    scriptEndingOn(cells(noWinTop, {0, 12, 24, 36, 48}, noWinBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    // Two credits per line: the pair's 1.75 gives 3.5, which rounds to 4, plus the stake of 2
    // makes the 6 paid below.
    c.Commandcre[2]->click();
    c.Command1->click();
    waitForSpin();
    ASSERT_EQ(c.Text3->text(), QStringLiteral("2504")); // 2500 - 2 + 6
    // What a screen reader says, once per spin, once the meters show it.
    EXPECT_EQ(c.announcement->text(), QStringLiteral("paid 6, balance 2504, won on line 1"));
    const int spoken = c.announcement->count();
    c.newor->trigger();
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2500"));
    EXPECT_EQ(c.announcement->text(), QStringLiteral("new game, balance 2500"));
    EXPECT_EQ(c.Text1->text(), QStringLiteral("6"));
    EXPECT_EQ(c.Text5->text(), QStringLiteral("4"));
    // The shared balance still holds the last settlement although the meter reads 2500. The next
    // spin counts from the meter: 2500 - 2 = 2498, where the shared balance would have given 2502.
    EXPECT_EQ(shared_.totalcredits, *game::Amount::fromWhole(2504));
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(2));
    c.Command1->click();
    waitForSpin();
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2498"));
    EXPECT_EQ(c.announcement->text(), QStringLiteral("no win, balance 2498"));
    // One announcement for the new game and one for the second spin.
    EXPECT_EQ(c.announcement->count(), spoken + 2);
}

// Keyboard play: SPIN has the focus, so the space bar spins; the TOTAL BET
// box takes no typing.
TEST_F(SpinTest, KeyboardSpinsAndTheBetBoxIsNotTheBet) {
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(noWinTop, {0, 12, 24, 36, 48}, noWinBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    c.Text2->setFocus();
    QTest::keyClicks(c.Text2, QStringLiteral("999"));
    ASSERT_EQ(c.Text2->text(), QStringLiteral("1"));
    c.Commandlines[2]->click(); // 3 lines; the focus goes back to SPIN
    ASSERT_EQ(window.focusWidget(), c.Command1);
    ASSERT_EQ(c.Text2->text(), QStringLiteral("3"));
    int settled = 0;
    QObject::connect(&window, &reelora::spinSettled, &window, [&] { ++settled; });
    // Keys pressed while the reels turn: the focus must not slip from the
    // disabled SPIN button into the TOTAL BET box, not even when the window
    // is activated again meanwhile.
    bool typedDuringSpin = false;
    QObject::connect(&window, &reelora::animationPass, &window, [&] {
        if (typedDuringSpin)
            return;
        // Set before anything else, so that a pass signalled while the events below are processed
        // returns at once and does not start the typing again.
        typedDuringSpin = true;
        // As when the click that spun also brought the window to the front.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&window);
        QWidget *target = QApplication::focusWidget();
        EXPECT_NE(target, c.Text2);
        // The space matters as much as the digit: on a focused SPIN button it would be a press.
        // That exactly one spin settles is checked after the wait. If nothing has the focus, the
        // keys go to the window.
        QTest::keyClicks(target ? target : &window, QStringLiteral("7 "));
        // Neither Tab nor Shift+Tab nor a click moves the focus off the
        // client area, and keys sent to the bet box itself do not land.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(QApplication::focusWidget(), c.background);
        }
        QTest::mouseClick(c.Text2, Qt::LeftButton);
        // Lets any focus change that the click has only posted take effect before the focus is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.background);
        QTest::keyClicks(c.Text2, QStringLiteral("58"));
        QTest::keyClicks(c.Text3, QStringLiteral("9"));
    });
    QTest::keyClick(c.Command1, Qt::Key_Space);
    waitForSpin();
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(typedDuringSpin);
    EXPECT_EQ(c.Text2->text(), QStringLiteral("3"));
    // The stake must come from the three lines chosen, whatever was typed at the bet box
    // meanwhile.
    EXPECT_EQ(window.lastSettlement().stake, *game::Amount::fromWhole(3));
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2497"));
    EXPECT_EQ(window.focusWidget(), c.Command1);
}

// SPIN keeps the focus, so Enter and keypad Enter spin as the space bar does.
TEST_F(SpinTest, EnterAndKeypadEnterSpin) {
    // The same losing script is played twice, so each spin costs one credit and the meter counts
    // the key presses that worked: 2500, 2499, 2498.
    provideFiles();
    std::vector<float> values;
    const SpinScript script = scriptEndingOn(cells(noWinTop, {0, 12, 24, 36, 48}, noWinBottom), 50);
    script.appendTo(values);
    script.appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int settled = 0;
    QObject::connect(&window, &reelora::spinSettled, &window, [&] { ++settled; });
    ASSERT_EQ(window.focusWidget(), c.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    waitForSpin();
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2499"));
    ASSERT_EQ(window.focusWidget(), c.Command1);
    // Qt has separate codes for the two keys: Key_Return for the main one and Key_Enter, with the
    // keypad modifier, for the one on the keypad.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    waitForSpin();
    EXPECT_EQ(settled, 2);
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2498"));
}

// With the sound off a spin and its flashes make no beep and no wave file
// plays; the game goes on as before.
TEST_F(SpinTest, SoundOffSilencesBeepsAndWaveFiles) {
    // The script is a winning one on purpose: the strobe beeps as well as the stops, so both
    // sources have to be silent. The check that strobe cycles took place keeps the test from
    // passing without any flash.
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    // Triggering the action toggles it, so it must be on beforehand or the test would switch the
    // sound on.
    ASSERT_TRUE(c.sound->isChecked());
    c.sound->trigger();
    bool mutedThroughout = true;
    QObject::connect(&window, &reelora::animationPass, &window,
                     [&] { mutedThroughout = mutedThroughout && c.MediaPlayer1->muted(); });
    const int beepsBefore = platform::beepCount();
    c.Command1->click();
    waitForSpin();
    EXPECT_TRUE(mutedThroughout);
    EXPECT_EQ(platform::beepCount(), beepsBefore);
    EXPECT_GT(window.strobeCycleCount(), 0);
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2502"));
}

// Each menu command must raise its own counter in the fixture and no other. Exit closes the window
// and opens the name entry, and destroying the closed window afterwards must not open it a second
// time.
TEST_F(SpinTest, MenuCommandsCallTheirWindows) {
    provideFiles();
    reelora &window = loadWindow({});
    window.controls().displayer->trigger();
    window.controls().starter->trigger();
    EXPECT_EQ(payTables_, 1);
    EXPECT_EQ(winnersResets_, 1);
    EXPECT_EQ(nameEntries_, 0);
    window.controls().exitor->trigger();
    EXPECT_EQ(nameEntries_, 1);
    EXPECT_FALSE(window.isVisible());
    window_.reset();
    EXPECT_EQ(nameEntries_, 1); // not a second name entry
}

// A window destroyed without having been closed still leads to the name entry, once.
TEST_F(SpinTest, DestroyingTheWindowShowsTheNameEntry) {
    provideFiles();
    loadWindow({});
    window_.reset();
    EXPECT_EQ(nameEntries_, 1);
}

// Closing mid-spin ends the spin at once: no settlement, the clink stops,
// the name entry opens once, and the window can go away safely.
TEST_F(SpinTest, ClosingDuringTheAnimationEndsTheSpinAtOnce) {
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    // Qt now deletes the window once its close is accepted, so the window may go away while the
    // test still holds pointers to it; the QPointer below tells when that has happened.
    window.setAttribute(Qt::WA_DeleteOnClose);
    QPointer<reelora> alive(&window);
    // A copy, because a reference into the window would dangle after the deletion. The controls it
    // points to die with the window, so they are read only before the event loop runs below.
    const reelora::Controls c = window.controls();
    int passesAfterClose = 0;
    bool closed = false;
    QObject::connect(&window, &reelora::animationPass, &window, [&] {
        // Tested before the closing branch, so that the pass which closes the window is not itself
        // counted as one after the close.
        if (closed)
            ++passesAfterClose;
        if (passes_ == 20 && !closed) {
            closed = true;
            window.close();
        }
    });
    c.Command1->click();
    waitForSpin();
    EXPECT_EQ(passesAfterClose, 0);
    ASSERT_FALSE(alive.isNull()); // not deleted under its own spin
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(c.MediaPlayer1->fileName().isEmpty());
    EXPECT_FALSE(window.state().spinning);
    // The abandoned spin costs nothing: its stake is not taken from the meter.
    EXPECT_EQ(c.Text3->text(), QStringLiteral("2500"));
    EXPECT_EQ(shared_.totalcredits, game::Amount()); // no spin has settled
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(c.Timera[static_cast<std::size_t>(k)]->interval(), 0);
    // The close goes on from the event loop.
    for (int i = 0; i < 10 && alive; ++i)
        QCoreApplication::sendPostedEvents(nullptr, 0), QCoreApplication::processEvents();
    // Processing events outside a running event loop can leave a deferred deletion in the queue,
    // so it is sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    (void)window_.release(); // deleted by its close
    // The close and the deletion that follows it must open the name entry once between them.
    EXPECT_EQ(nameEntries_, 1);
}

// By the time of the strobe the money is already booked: 2500 - 1 + 3 = 2502 is in the shared
// balance, although spinSettled, which comes at the end of a complete spin, is never emitted here.
TEST_F(SpinTest, ClosingDuringTheStrobeKeepsTheSettledBalance) {
    provideFiles();
    std::vector<float> values;
    scriptEndingOn(cells(noWinTop, {0, 0, 12, 1, 1}, noWinBottom), 50).appendTo(values);
    reelora &window = loadWindow(values);
    const reelora::Controls &c = window.controls();
    int settled = 0;
    QObject::connect(&window, &reelora::spinSettled, &window, [&] { ++settled; });
    QObject::connect(&window, &reelora::strobePhase, &window, [&] {
        // The count staying at 3 afterwards shows that the strobe stops at the close and does not
        // run out its 20 cycles.
        if (window.strobeCycleCount() == 3)
            window.close();
    });
    c.Command1->click();
    waitForSpin();
    EXPECT_EQ(window.strobeCycleCount(), 3);
    EXPECT_EQ(settled, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shared_.totalcredits, *game::Amount::fromWhole(2502));
    EXPECT_EQ(nameEntries_, 0); // after the spin has unwound
    // The name entry is opened from the event loop and not from within close(), so it appears only
    // once events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(nameEntries_, 1);
    window_.reset();
    EXPECT_EQ(nameEntries_, 1);
}

} // namespace
