// SPDX-License-Identifier: GPL-2.0-or-later
// The bet controls and the payline overlay they draw.

#include "window_fixture.h"

#include "game/bets.h"
#include "platform/graphical_button.h"
#include "platform/line_overlay.h"
#include "platform/media_player.h"
#include "platform/screen_reader.h"
#include "platform/surface.h"

#include <QAction>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace reelora_test;

namespace {

// Back colours of the bet buttons: grey when not chosen, yellow when chosen.
const QColor grey(224, 224, 224);
const QColor yellow(255, 255, 0);

class BetsTest : public WindowTest {
protected:
    // Loads the window on fifty symbols. The reference is good only while window_ holds that
    // window; a test that resets window_ must not use it, or the controls reached through it,
    // afterwards.
    reelora &load(const QString &into = QString()) {
        provideFiles(50, QString(), into);
        // Enough values for a spin started by BET MAX.
        std::vector<float> values;
        scriptEndingOn(cells({13, 26, 39, 2, 44}, {0, 12, 24, 36, 48}, {21, 34, 47, 10, 3}), 50)
            .appendTo(values);
        return loadWindow(values);
    }
    // Reads the stake as the player sees it, so the tests also catch a display that was not
    // refreshed after the state changed.
    QString stakeText() const { return window_->controls().Text2->text(); }
};

TEST_F(BetsTest, LinesCreditsAndDirectionSetTheStake) {
    reelora &window = load();
    const reelora::Controls &c = window.controls();
    // Button i plays 2 * i - 1 lines, so button 3 means five lines.
    c.Commandlines[3]->click();
    EXPECT_EQ(window.state().linesplayed, 5);
    EXPECT_EQ(c.MediaPlayer1->fileName(), QStringLiteral("chimes.wav"));
    EXPECT_EQ(c.MediaPlayer1->playCount(), 1);
    // Every bet button hands the focus on to Command1, which the checks below repeat after each
    // kind of press.
    EXPECT_EQ(window.focusWidget(), c.Command1);
    c.Commandcre[2]->click();
    EXPECT_EQ(c.MediaPlayer1->fileName(), QStringLiteral("clunk.wav"));
    EXPECT_EQ(c.MediaPlayer1->playCount(), 3);
    // Two credits on each of five lines.
    EXPECT_EQ(stakeText(), QStringLiteral("10"));
    EXPECT_EQ(window.focusWidget(), c.Command1);
    // Exactly one button of each row is highlighted, so choosing one must also turn the others
    // back to grey.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(c.Commandlines[static_cast<std::size_t>(i)]->backColor(), i == 3 ? yellow : grey);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->backColor(), i == 2 ? yellow : grey);
    // The state a screen reader reads: the chosen buttons are checked, and
    // pressing a chosen one again keeps it so.
    c.Commandcre[2]->click();
    c.Commandlines[3]->click();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(c.Commandlines[static_cast<std::size_t>(i)]->isCheckable());
        EXPECT_EQ(c.Commandlines[static_cast<std::size_t>(i)]->isChecked(), i == 3) << i;
    }
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->isChecked(), i == 2) << i;
    EXPECT_EQ(window.state().linesplayed, 5);
    // The lines button was pressed last, so the announcement speaks of lines; the total is
    // unchanged by the repeated presses.
    EXPECT_EQ(c.announcement->text(), QStringLiteral("5 lines, total bet 10"));

    c.Command3->click();
    EXPECT_TRUE(window.state().bothways);
    // Playing both directions doubles the stake: 2 credits * 5 lines * 2.
    EXPECT_EQ(stakeText(), QStringLiteral("20"));
    EXPECT_EQ(c.MediaPlayer1->fileName(), QStringLiteral("jackpot.wav"));
    EXPECT_EQ(c.MediaPlayer1->playCount(), 1);
    EXPECT_TRUE(c.Picture3->isVisible());
    EXPECT_EQ(c.Command3->backColor(), yellow);
    // The caption offers what the next press will do, while the accessible name tells the
    // direction in force now. The two therefore read as opposites.
    EXPECT_EQ(c.Command3->text(), QStringLiteral("win one direction ------->"));
    EXPECT_EQ(c.Command3->accessibleName(), QStringLiteral("wins both directions"));
    EXPECT_TRUE(c.Command3->isChecked());
    EXPECT_EQ(c.announcement->text(), QStringLiteral("wins both directions, total bet 20"));
    EXPECT_EQ(window.focusWidget(), c.Command1);

    c.Command3->click();
    EXPECT_FALSE(window.state().bothways);
    EXPECT_EQ(stakeText(), QStringLiteral("10"));
    EXPECT_FALSE(c.Picture3->isVisible());
    EXPECT_EQ(c.Command3->backColor(), grey);
    EXPECT_EQ(c.Command3->text(), QStringLiteral("win both directions <---------->"));
    EXPECT_EQ(c.Command3->accessibleName(), QStringLiteral("wins left to right only"));
    EXPECT_FALSE(c.Command3->isChecked());
}

TEST_F(BetsTest, BetMaxRaisesEverythingAndSpins) {
    struct Case {
        int scale;
        bool bothWaysBefore;
        const char *stake;
    };
    // Ten credits on nine lines in both directions make 180, and one scale step makes that 1800.
    // The last case starts with both directions on: BET MAX must keep them, as a plain toggle
    // would drop the stake to 90.
    for (const Case &t : {Case{0, false, "180"}, Case{1, false, "1800"}, Case{0, true, "180"}}) {
        SCOPED_TRACE(testing::Message() << t.scale << " " << t.bothWaysBefore);
        QTemporaryDir folder;
        reelora &window = load(folder.path());
        const reelora::Controls &c = window.controls();
        for (int i = 0; i < t.scale; ++i)
            c.times->trigger();
        if (t.bothWaysBefore)
            c.Command3->click();
        int spins = 0;
        bool stakeShownDuringSpin = false;
        // Overwritten at each pass, so after the spin it tells whether the last pass still showed
        // the full stake; it stays false if no pass ran. The slots are connected before the click
        // so that no signal is missed.
        QObject::connect(&window, &reelora::animationPass, &window,
                         [&] { stakeShownDuringSpin = stakeText() == QString::fromUtf8(t.stake); });
        QObject::connect(&window, &reelora::spinSettled, &window, [&] { ++spins; });
        c.Command6->click();
        waitForSpin();
        EXPECT_EQ(spins, 1);
        EXPECT_TRUE(stakeShownDuringSpin);
        EXPECT_TRUE(window.state().bothways);
        EXPECT_EQ(window.state().linesplayed, 9);
        EXPECT_EQ(c.Commandcre[10]->backColor(), yellow);
        EXPECT_EQ(c.Commandlines[5]->backColor(), yellow);
        EXPECT_EQ(c.Command3->backColor(), yellow);
        EXPECT_EQ(stakeText(), QString::fromUtf8(t.stake));
        EXPECT_EQ(window.lastSettlement().stake, *game::Amount::fromText(t.stake));
        EXPECT_EQ(window.focusWidget(), c.Command1);
        // The order matters. The window goes first, which also ends the connections that hold
        // references to this round's locals. Then the process returns to the previous folder
        // before `folder` is destroyed and deletes its directory.
        window_.reset();
        QDir::setCurrent(previousFolder_);
    }
}

TEST_F(BetsTest, ScaleCommandsKeepTheChosenButtonAndRelabel) {
    reelora &window = load();
    const reelora::Controls &c = window.controls();
    c.Commandcre[4]->click();
    c.times->trigger();
    // Button 4 is still the chosen one, but is now worth 4 * 10 credits. With one line in one
    // direction the stake is the same number.
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(40));
    EXPECT_EQ(stakeText(), QStringLiteral("40"));
    EXPECT_EQ(window.state().creditscale, 1);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->text(),
                  QStringLiteral("%1 credits per line").arg(10 * i));
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->backColor(), i == 4 ? yellow : grey);
    }
    // Scaling down is possible only above scale 0, so the action is enabled here and disabled
    // again after one step back.
    EXPECT_TRUE(c.divides->isEnabled());
    c.divides->trigger();
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(4));
    EXPECT_EQ(stakeText(), QStringLiteral("4"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->text(),
                  QStringLiteral("%1 credits per line").arg(i));
    EXPECT_FALSE(c.divides->isEnabled());
    c.divides->trigger(); // disabled: nothing happens
    EXPECT_EQ(window.state().creditscale, 0);

    // A button pressed after scaling takes its scaled value: button 1 at scale 1 bets 10.
    c.times->trigger();
    c.Commandcre[1]->click();
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(10));
}

// "credits times 10" stops while one more press could overflow a stake, a
// payout or the balance; each refused press changes nothing.
TEST_F(BetsTest, TimesTenIsDisabledBeforeAnythingCouldOverflow) {
    reelora &window = load();
    const reelora::Controls &c = window.controls();
    // Key presses reach a shortcut only in an active window, so the test waits for that before
    // sending any.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int presses = 0;
    // The limit of 30 presses ends the loop even if the action never becomes disabled; the
    // assertion after it then fails.
    while (c.times->isEnabled() && presses < 30) {
        QTest::keyClick(c.Text3, Qt::Key_A, Qt::ControlModifier);
        ++presses;
    }
    ASSERT_LT(presses, 30);
    const int scale = window.state().creditscale;
    // Each key press raised the scale by exactly one, although it was sent to the balance field
    // Text3.
    EXPECT_EQ(scale, presses);
    // The action went off at the first scale the rule refuses: this scale is refused and the one
    // below it is allowed, both for a balance of 2500.
    EXPECT_FALSE(game::timesTenAllowed(scale, *game::Amount::fromWhole(2500)));
    EXPECT_TRUE(game::timesTenAllowed(scale - 1, *game::Amount::fromWhole(2500)));
    const game::Amount before = shared_.creditsperline;
    // Both ways in, the key and the action itself, must be dead now.
    QTest::keyClick(c.Text3, Qt::Key_A, Qt::ControlModifier);
    c.times->trigger();
    EXPECT_EQ(window.state().creditscale, scale);
    EXPECT_EQ(shared_.creditsperline, before);
    // The largest bet at this scale still spins and settles within range.
    c.Command6->click();
    waitForSpin();
    // BET MAX takes the top credits button at this scale, nine lines and both directions, so this
    // is the highest stake the rule has to leave room for.
    EXPECT_EQ(window.lastSettlement().stake,
              *game::stake(*game::creditsButtonValue(scale, 10), 9, true));
    EXPECT_FALSE(c.times->isEnabled());
    // Scaling down enables it again.
    c.divides->trigger();
    EXPECT_TRUE(c.times->isEnabled());
}

// Dark (caption) pixels inside the outer bevel of a button's picture.
int captionPixels(const QImage &shown) {
    int count = 0;
    // Two pixels are left out on each side, so that dark bevel lines don't count as caption.
    for (int y = 2; y < shown.height() - 2; ++y)
        for (int x = 2; x < shown.width() - 2; ++x) {
            const QColor c = shown.pixelColor(x, y);
            // All three channels must be dark. Yellow has no blue but full red and green, so the
            // face of a chosen button is not counted, and neither is the grey of the others.
            count += c.red() < 100 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    return count;
}

// At every scale "credits times 10" reaches, every credits caption is drawn
// whole: as many caption pixels as the same caption, in the same font and
// width, drawn in a button tall enough for anything. Never below 6 points;
// at the first two scales in the designed 8 points.
TEST_F(BetsTest, CreditsCaptionsAreWholeAtEveryScale) {
    reelora &window = load();
    const reelora::Controls &c = window.controls();
    c.Text3->setText(QStringLiteral("1")); // the smallest balance allows the most presses
    for (int scale = 0;; ++scale) {
        // Confirms that the last trigger moved the scale by exactly one, so no scale is skipped.
        ASSERT_EQ(window.state().creditscale, scale);
        for (int i = 1; i <= 10; ++i) {
            platform::GraphicalButton *button = c.Commandcre[static_cast<std::size_t>(i)];
            SCOPED_TRACE(button->text().toStdString());
            const QFont drawn = button->captionFont();
            EXPECT_GE(drawn.pointSizeF(), 6.0);
            if (scale < 2) {
                EXPECT_EQ(drawn, button->font());
            }
            // The reference button has the same text, font, width and back colour, so the caption
            // wraps and blends with the background in the same way. Only the height differs, and a
            // line cut off in the real button shows up as a lower count.
            platform::GraphicalButton tall;
            tall.setText(button->text());
            tall.setFont(drawn);
            tall.resize(button->width(), 400);
            tall.setBackColor(button->backColor());
            EXPECT_EQ(captionPixels(button->grab().toImage()),
                      captionPixels(tall.grab().toImage()));
        }
        // Tested after the captions, so the highest scale, with the longest numbers, is checked
        // too.
        if (!c.times->isEnabled())
            break;
        c.times->trigger();
    }
    // Keeps the test from passing on short captions alone: at scale 8 the tenth button already
    // reads 1000000000 credits per line.
    EXPECT_GE(window.state().creditscale, 8);
}

// The overlay: X(c) = (c + 1) * 793 / 8, Y(r) = row top + 36.5.
TEST_F(BetsTest, OverlayGeometryFollowsTheSegmentTable) {
    reelora &window = load();
    const reelora::Controls &c = window.controls();
    // Reels count from 1 and lie 99.125 apart: X(1) is 198.25 and X(5) is 594.75.
    auto X = [](int reel) { return static_cast<float>(reel + 1) * 793.0f / 8.0f; };
    // Rows count from 1 as well, so element 0 is just a filler. The rows are 73 apart.
    const std::array<float, 4> Y{0.0f, 41.5f, 114.5f, 187.5f};
    struct Expected {
        int segment;
        float x1, y1, x2, y2;
        QColor colour;
    };
    const QColor darkBlue(0, 0, 128), green(0, 128, 0), teal(0, 128, 128), darkRed(128, 0, 0),
        purple(128, 0, 128), olive(128, 128, 0), lightGrey(192, 192, 192), greyLine(128, 128, 128),
        blue(0, 0, 255);
    const std::vector<Expected> table{
        {1, X(1) - 50, Y[2], X(5) + 50, Y[2], darkBlue},
        {2, X(1) - 50, Y[1], X(5) + 50, Y[1], green},
        {3, X(1) - 50, Y[3], X(5) + 50, Y[3], teal},
        {4, X(1) - 40, Y[1] - 40, X(2), Y[2], darkRed},
        {5, X(2), Y[2], X(3), Y[1], darkRed},
        {6, X(3), Y[1], X(4), Y[2], darkRed},
        {7, X(4), Y[2], X(5) + 40, Y[1] - 40, darkRed},
        {8, X(1) - 40, Y[3] + 40, X(2), Y[2], purple},
        {9, X(2), Y[2], X(3), Y[3], purple},
        {10, X(3), Y[3], X(4), Y[2], purple},
        {11, X(4), Y[2], X(5) + 40, Y[3] + 40, purple},
        {12, X(1) - 50, Y[2] - 50, X(2), Y[3], olive},
        {13, X(2), Y[3], X(3), Y[2], olive},
        {14, X(3), Y[2], X(4), Y[3], olive},
        {15, X(4), Y[3], X(5) + 50, Y[2] - 50, olive},
        {16, X(1) - 50, Y[2] + 50, X(2), Y[1], lightGrey},
        {17, X(2), Y[1], X(3), Y[2], lightGrey},
        {18, X(3), Y[2], X(4), Y[1], lightGrey},
        {19, X(4), Y[1], X(5) + 50, Y[2] + 50, lightGrey},
        {20, X(1) - 50, Y[1] - 20, X(2), Y[1] - 20, greyLine},
        {21, X(2), Y[1] - 20, X(4), Y[3] + 20, greyLine},
        {22, X(4), Y[3] + 20, X(5) + 50, Y[3] + 20, greyLine},
        {23, X(1) - 50, Y[3] + 20, X(2), Y[3] + 20, blue},
        {24, X(2), Y[3] + 20, X(4), Y[1] - 20, blue},
        {25, X(4), Y[1] - 20, X(5) + 50, Y[1] - 20, blue},
    };
    // The fifth button plays all nine lines, so every segment of the table is shown.
    c.Commandlines[5]->click();
    for (const Expected &e : table) {
        SCOPED_TRACE(e.segment);
        const platform::LineOverlay::Segment &s =
            c.Linem->segment(static_cast<std::size_t>(e.segment));
        EXPECT_TRUE(s.visible);
        EXPECT_FLOAT_EQ(s.x1, e.x1);
        EXPECT_FLOAT_EQ(s.y1, e.y1);
        EXPECT_FLOAT_EQ(s.x2, e.x2);
        EXPECT_FLOAT_EQ(s.y2, e.y2);
        EXPECT_EQ(s.colour, e.colour);
        EXPECT_EQ(s.width, 6);
    }
    // A literal check that doesn't lean on the helpers above: 41.5 - 40.
    EXPECT_FLOAT_EQ(c.Linem->segment(4).y1, 1.5f);
    // The overlay holds more segments than the paylines use; the spare ones must stay hidden even
    // with all lines played.
    for (std::size_t s = 26; s <= 100; ++s)
        EXPECT_FALSE(c.Linem->segment(s).visible) << s;

    // Fewer lines hide the others and leave their end points in place.
    struct Shown {
        int button;
        int lastSegment;
    };
    // Each button adds two lines to the one before: 1 segment, then 1 + 2 = 3, 3 + 4 + 4 = 11, 11
    // + 8 = 19 and 19 + 3 + 3 = 25. Since the round starts from all nine lines, the first press
    // tests hiding and the later ones test showing again.
    for (const Shown &t : {Shown{1, 1}, Shown{2, 3}, Shown{3, 11}, Shown{4, 19}, Shown{5, 25}}) {
        SCOPED_TRACE(t.button);
        c.Commandlines[static_cast<std::size_t>(t.button)]->click();
        for (const Expected &e : table) {
            const platform::LineOverlay::Segment &s =
                c.Linem->segment(static_cast<std::size_t>(e.segment));
            EXPECT_EQ(s.visible, e.segment <= t.lastSegment) << e.segment;
            // Checked for hidden segments as well, since a hidden line has to come back in the
            // same place.
            EXPECT_FLOAT_EQ(s.x2, e.x2);
            EXPECT_FLOAT_EQ(s.y2, e.y2);
        }
    }
}

} // namespace
