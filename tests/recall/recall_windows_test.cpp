// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/symbol_description.h"
#include "platform/screen_reader.h"
#include "recall/balance_chart.h"
#include "recall/gamerecall.h"
#include "recall/recall_file.h"
#include "recall/recalled_reels.h"
#include "recall/sessionstatistics.h"

#include <QAccessible>
#include <QDateTime>
#include <QFormLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using game::Amount;

Amount credits(std::int64_t whole) {
    return *Amount::fromWhole(whole);
}

// Built in local time because the window shows local time: the expected text 09:00:07 then holds
// in whatever zone the tests run.
std::int64_t localMs(int year, int month, int day, int h, int m, int s) {
    return QDateTime(QDate(year, month, day), QTime(h, m, s), Qt::LocalTime).toMSecsSinceEpoch();
}

// What a screen reader reads of a figure: its caption as the name, then the
// figure as read-only text; the description adds nothing, so nothing is said
// twice.
void expectSpokenAs(QLineEdit *figure, const QString &caption) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(figure);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText) << caption.toStdString();
    EXPECT_TRUE(accessible->state().readOnly) << caption.toStdString();
    EXPECT_EQ(accessible->text(QAccessible::Name), caption);
    EXPECT_TRUE(accessible->text(QAccessible::Description).isEmpty()) << caption.toStdString();
    QAccessibleTextInterface *text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(figure->text().isEmpty()) << caption.toStdString();
    EXPECT_EQ(text->text(0, text->characterCount()), figure->text()) << caption.toStdString();
    EXPECT_TRUE(figure->focusPolicy() & Qt::TabFocus) << caption.toStdString();
}

// Plain pictures of distinct colours for symbols 0 to count - 1.
std::vector<QImage> pictures(int count) {
    std::vector<QImage> all;
    for (int i = 0; i < count; ++i) {
        QImage image(73, 73, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(200, 10 * i, 100));
        all.push_back(image);
    }
    return all;
}

// A spin with a fixed stake: 9 lines at 10 credits, doubled for both directions, make the 180. The
// stake is written out and not worked out, so it has to change along with the lines or the
// credits. Paid and balance are given separately and need not agree.
game::RecalledSpin spin(std::int64_t paid, std::int64_t balance, std::int64_t at) {
    game::RecalledSpin s;
    // Places run from 1 to 15 and symbols from 0 to 14, so place 13 holds symbol 12, the first
    // without a picture in a test that supplies only 12.
    for (int k = 1; k <= 15; ++k)
        s.symbols[static_cast<std::size_t>(k)] = k - 1;
    s.symbolCount = 50;
    s.linesplayed = 9;
    s.bothways = true;
    s.creditsperline = credits(10);
    s.stake = credits(180);
    s.paid = credits(paid);
    s.balance = credits(balance);
    s.settledAt = at;
    return s;
}

class RecallWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
};

TEST_F(RecallWindow, OpensOnTheNewestAndStepsThroughToTheOldest) {
    RecallStore store(folder.filePath("recall.dat"));
    // Recorded oldest first but numbered from the newest, so the last of the three becomes spin 1
    // of 3.
    store.record(spin(0, 2320, localMs(2026, 12, 18, 9, 0, 1)));
    store.record(spin(400, 2540, localMs(2026, 12, 18, 9, 0, 7)));
    store.record(spin(0, 2360, localMs(2026, 12, 18, 23, 59, 59)));
    gamerecall window(store, pictures(50));
    const gamerecall::Controls &c = window.controls();

    struct Step {
        QPushButton *press;
        const char *position;
        bool previous, next;
        const char *description;
    };
    // The first row presses nothing and checks the window as it opens. Previous leads to older
    // spins and raises the number, so it is disabled at spin 3 and Next at spin 1. The last two
    // rows have no description because they return to spins whose text was already checked.
    const Step steps[] = {
        {nullptr, "spin 1 of 3", true, false,
         "spin 1 of 3: 9 lines both directions, 10 credits per line, bet 180, paid 0, balance "
         "2360, 2026-12-18 23:59:59"},
        {c.previous, "spin 2 of 3", true, true,
         "spin 2 of 3: 9 lines both directions, 10 credits per line, bet 180, paid 400, balance "
         "2540, 2026-12-18 09:00:07"},
        {c.previous, "spin 3 of 3", false, true,
         "spin 3 of 3: 9 lines both directions, 10 credits per line, bet 180, paid 0, balance "
         "2320, 2026-12-18 09:00:01"},
        {c.next, "spin 2 of 3", true, true, nullptr},
        {c.next, "spin 1 of 3", true, false, nullptr},
    };
    for (const Step &step : steps) {
        if (step.press)
            step.press->click();
        SCOPED_TRACE(step.position);
        EXPECT_EQ(c.position->text(), QString::fromUtf8(step.position));
        EXPECT_EQ(c.previous->isEnabled(), step.previous);
        EXPECT_EQ(c.next->isEnabled(), step.next);
        if (step.description) {
            EXPECT_EQ(window.accessibleDescription(), QString::fromUtf8(step.description));
        }
        // The spin moved to is spoken.
        if (step.press) {
            EXPECT_EQ(c.announcement->text(), window.accessibleDescription());
        }
    }
    EXPECT_EQ(c.totalBet->text(), QStringLiteral("180"));
    EXPECT_EQ(c.balance->text(), QStringLiteral("2360"));
    // Each figure is a Tab stop that a screen reader reads with its caption.
    const std::pair<QLineEdit *, const char *> recalled[] = {{c.lines, "lines played"},
                                                             {c.creditsPerLine, "credits per line"},
                                                             {c.totalBet, "total bet"},
                                                             {c.creditsPaid, "credits paid"},
                                                             {c.balance, "balance after the spin"},
                                                             {c.settled, "date and time"}};
    for (const auto &[figure, caption] : recalled)
        expectSpokenAs(figure, QString::fromUtf8(caption));

    // A new spin shows up in front.
    store.record(spin(20, 2200, localMs(2026, 12, 19, 0, 0, 5)));
    window.showNewest();
    EXPECT_EQ(c.position->text(), QStringLiteral("spin 1 of 4"));
    EXPECT_EQ(c.creditsPaid->text(), QStringLiteral("20"));
}

// From the keyboard: Return and Enter press the focused button, and the focus
// moves to the other button when the pressed one is disabled at an end.
TEST_F(RecallWindow, ReturnPressesTheFocusedButtonAndTheFocusStaysOnAnEnabledOne) {
    RecallStore store(folder.filePath("recall.dat"));
    store.record(spin(0, 2320, localMs(2026, 12, 18, 9, 0, 1)));
    store.record(spin(400, 2540, localMs(2026, 12, 18, 9, 0, 7)));
    gamerecall window(store, pictures(50));
    const gamerecall::Controls &c = window.controls();
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect only in an active window, so the test waits for that before
    // setting it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    c.previous->setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *position;
        QPushButton *focused;
    };
    // With two spins each press reaches an end. Return on Previous goes to spin 2, where Previous
    // is disabled, so Next must get the focus; Enter on Next goes back to spin 1 and hands it to
    // Previous. Qt marks the Enter of the number pad with KeypadModifier.
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, "spin 2 of 2", c.next},
        {Qt::Key_Enter, Qt::KeypadModifier, "spin 1 of 2", c.previous},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.position);
        // Only the press is sent, with no release after it, so the button has to act on the press
        // alone.
        QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers);
        ASSERT_NE(window.focusWidget(), nullptr);
        QCoreApplication::sendEvent(window.focusWidget(), &press);
        EXPECT_EQ(c.position->text(), QString::fromUtf8(step.position));
        EXPECT_EQ(window.focusWidget(), step.focused);
    }
}

// Tab reaches every figure and leaves it unselected, and each is one run of
// text: a screen reader says a selected figure a second time, and reads only
// as much of a figure as its runs cover.
TEST_F(RecallWindow, TabReachesEveryFigureAndSelectsNothing) {
    RecallStore store(folder.filePath("recall.dat"));
    store.record(spin(400, 2540, localMs(2026, 12, 18, 9, 0, 7)));
    gamerecall window(store, pictures(50));
    const gamerecall::Controls &c = window.controls();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // With a single spin both buttons are disabled, and a disabled widget cannot take the focus.
    // Enabling Next by hand gives Tab a starting point just before the figures.
    c.next->setEnabled(true);
    c.next->setFocus();
    std::vector<QLineEdit *> reached;
    for (int k = 0; k < 7; ++k) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        auto *figure = qobject_cast<QLineEdit *>(window.focusWidget());
        ASSERT_NE(figure, nullptr) << k;
        EXPECT_FALSE(figure->text().isEmpty()) << k;
        EXPECT_FALSE(figure->hasSelectedText()) << figure->accessibleName().toStdString();
        // One run of text from its first character to its last.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(figure);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->textInterface(), nullptr);
        // Start from values no run can have, so a call that fills in nothing fails the comparison.
        // The run at offset 0 has to end at the text's length: for "2540" it is 0 to 4.
        int start = -1;
        int end = -1;
        accessible->textInterface()->attributes(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(figure->text().size())));
        EXPECT_EQ(accessible->textInterface()->text(0, end), figure->text());
        EXPECT_TRUE(accessible->state().readOnly);
        reached.push_back(figure);
    }
    EXPECT_EQ(reached, (std::vector<QLineEdit *>{c.lines, c.creditsPerLine, c.totalBet,
                                                 c.creditsPaid, c.balance, c.settled, c.linesWon}));
}

TEST_F(RecallWindow, AnEmptyRecallSaysSoAndOffersNoSteps) {
    RecallStore store(folder.filePath("recall.dat"));
    gamerecall window(store, pictures(50));
    EXPECT_EQ(window.shownSpin(), 0);
    EXPECT_FALSE(window.controls().previous->isEnabled());
    EXPECT_FALSE(window.controls().next->isEnabled());
    EXPECT_EQ(window.accessibleDescription(), QStringLiteral("no spins recalled"));
    // Without a spin the cell is named by its place alone; with one, a colon and the symbol
    // follow.
    EXPECT_EQ(window.controls().reels->cell(1)->accessibleName(), QStringLiteral("reel 1, row 1"));
}

// The cells read like the game window's; a symbol whose picture this game
// folder lacks shows its description instead.
TEST_F(RecallWindow, CellsAreDescribedAndAMissingPictureIsWrittenOut) {
    RecallStore store(folder.filePath("recall.dat"));
    game::RecalledSpin s = spin(0, 2320, 0);
    // Symbol 31 lies beyond the 12 pictures, as do the symbols 12 to 14 in places 13 to 15. Four
    // cells therefore show text and the other eleven show none.
    s.symbols[7] = 31;
    store.record(s);
    gamerecall window(store, pictures(12));
    const RecalledReels *reels = window.controls().reels;
    for (int k = 1; k <= 15; ++k) {
        const RecalledCell *cell = reels->cell(k);
        const int symbol = s.symbols[static_cast<std::size_t>(k)];
        const QString description = QString::fromStdString(game::describeSymbol(symbol));
        EXPECT_EQ(cell->accessibleDescription(), description) << k;
        EXPECT_TRUE(cell->accessibleName().endsWith(QStringLiteral(": ") + description)) << k;
        EXPECT_EQ(cell->textShown(), symbol >= 12 ? description : QString()) << k;
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(const_cast<RecalledCell *>(cell));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    }
    EXPECT_TRUE(reels->cell(1)->accessibleName().startsWith(QStringLiteral("reel 1, row 1: ")));
    // Places are counted row by row, five to a row: for place 14, (14 - 1) / 5 is 2 with 3 left
    // over, which is the third row and the fourth reel.
    EXPECT_TRUE(reels->cell(14)->accessibleName().startsWith(QStringLiteral("reel 4, row 3: ")));
}

// Line 1, the middle row, is drawn in its colour when it won, and only then.
TEST_F(RecallWindow, WinningLinesAreDrawnInTheirColours) {
    const QColor lineOne(0, 0, 128);
    for (const bool won : {true, false}) {
        // Each round has its own file, so the second store does not load the winning spin of the
        // first.
        RecallStore store(folder.filePath(won ? "won.dat" : "lost.dat"));
        game::RecalledSpin s = spin(0, 2320, 0);
        s.forwardWins = won ? 0b1 : 0;
        store.record(s);
        gamerecall window(store, pictures(50));
        const QImage shot = const_cast<RecalledReels *>(window.controls().reels)->grab().toImage();
        int lineOnePixels = 0;
        for (int x = 0; x < shot.width(); ++x)
            lineOnePixels += shot.pixelColor(x, shot.height() / 2) == lineOne;
        EXPECT_EQ(window.controls().reels->lines()->accessibleDescription(),
                  won ? QStringLiteral("paylines shown: 1")
                      : QStringLiteral("paylines shown: none"));
        EXPECT_EQ(window.controls().linesWon->text(),
                  won ? QStringLiteral("1") : QStringLiteral("none"));
        if (won)
            EXPECT_GT(lineOnePixels, shot.width() / 2);
        else
            EXPECT_EQ(lineOnePixels, 0);
    }
}

TEST(SessionStatisticsWindow, ShowsTheSessionBesideTheOddsOfTheStakeNowSet) {
    game::Session session;
    // The stake equals the credits per line, as for one line in one direction. The balance is
    // passed in and not worked out.
    auto played = [](std::int64_t cpl, std::int64_t paid, std::int64_t balance, bool refilled) {
        game::RecalledSpin s;
        s.symbolCount = 50;
        s.creditsperline = credits(cpl);
        s.stake = credits(cpl);
        s.paid = credits(paid);
        s.balance = credits(balance);
        s.refilled = refilled;
        return s;
    };
    session.spins = {played(1, 0, 2499, false), played(1, 4, 2502, false),
                     played(100, 0, 2402, false), played(1, 0, 2401, false)};
    // The window asks for this through a lambda that refers to it, so a change made here later is
    // seen at the next refresh. It and the list below have to outlive the window.
    game::StakeSetup now{50, credits(1), 1, false};
    std::vector<game::StakeSetup> asked;
    sessionstatistics window(
        session, [&] { return now; },
        [&](const game::StakeSetup &setup) -> std::optional<SetupOdds> {
            asked.push_back(setup);
            // No odds for any stake but 1 credit, so that the same window can be checked with and
            // without them.
            if (setup.creditsperline != credits(1))
                return std::nullopt;
            return SetupOdds{0.9, "9/10", 3.0, 0.25};
        });
    const sessionstatistics::Controls &c = window.controls();
    // The odds are worked out in the background; the session's own figures
    // are there at once.
    QSignalSpy arrived(&window, &sessionstatistics::oddsArrived);
    EXPECT_EQ(c.exactReturn->text(), QStringLiteral("working it out"));
    EXPECT_EQ(c.spins->text(), QStringLiteral("4"));
    // QSignalSpy::wait counts only signals that arrive while it waits, so nothing above may run
    // the event loop.
    ASSERT_TRUE(arrived.wait(60000));
    // Stakes of 1, 1, 100 and 1 make 103, and 4 paid of 103 is 3.88 percent. The figures at the
    // present stake leave out the spin at 100 credits.
    EXPECT_EQ(c.staked->text(), QStringLiteral("103"));
    EXPECT_EQ(c.paid->text(), QStringLiteral("4"));
    EXPECT_EQ(c.measuredReturn->text(), QStringLiteral("3.88 %"));
    EXPECT_EQ(c.exactReturn->text(), QStringLiteral("90.00000000 % (9/10)"));
    // 3 spins at 1 credit: 4 / 3; the band 0.9 +- 1.96 x 3 / sqrt(3).
    EXPECT_EQ(c.returnAtStake->text(), QStringLiteral("133.33 % over 3 spins"));
    // 1.96 x 3 / sqrt(3) is about 3.3948, so the band would run from -2.4948 to 4.2948. The lower
    // end is shown as 0, since a return cannot be negative.
    EXPECT_EQ(c.returnBand->text(), QStringLiteral("0.00 % to 429.48 % for 3 spins"));
    EXPECT_EQ(c.hitFrequency->text(),
              QStringLiteral("measured 33.33 % over 3 spins; PAR sheet 25.00 %"));
    // The spins paying 0 at stakes of 1, 100 and 1 count here; the one that paid 4 for 1 does not.
    EXPECT_EQ(c.lessThanStaked->text(), QStringLiteral("3 (0 of them paid something)"));
    EXPECT_EQ(c.biggestWin->text(), QStringLiteral("4"));
    for (QLineEdit *figure :
         {c.spins, c.staked, c.paid, c.measuredReturn, c.stakeNow, c.exactReturn, c.returnAtStake,
          c.returnBand, c.hitFrequency, c.lessThanStaked, c.biggestWin}) {
        // The caption is taken from the form's own label, so what is spoken is compared with what
        // is seen.
        auto *caption =
            qobject_cast<QLabel *>(window.findChild<QFormLayout *>()->labelForField(figure));
        ASSERT_NE(caption, nullptr);
        expectSpokenAs(figure, caption->text());
    }
    // The first 2500 is no spin's balance: it is the balance before the first spin, 2499 with its
    // stake of 1 added back and nothing paid.
    EXPECT_EQ(c.chart->accessibleDescription(),
              QStringLiteral("4 spins, balance from 2500 to 2401, lowest 2401, highest 2502, no "
                             "refills"));

    session.spins.push_back(played(100, 0, 2500, true));
    now.creditsperline = credits(100);
    window.refresh();
    ASSERT_TRUE(arrived.wait(60000));
    EXPECT_EQ(c.exactReturn->text(), QStringLiteral("not known for this stake"));
    EXPECT_EQ(c.returnAtStake->text(), QStringLiteral("0.00 % over 2 spins"));
    // The band needs the spread from the odds, so it stays out even with two spins played.
    EXPECT_EQ(c.returnBand->text(), QStringLiteral("none yet"));
    EXPECT_EQ(c.chart->accessibleDescription(),
              QStringLiteral("5 spins, balance from 2500 to 2500, lowest 2401, highest 2502, "
                             "refilled to 2500 after spin 5"));
    // The odds of a set-up are worked out once.
    window.refresh();
    // One call for 1 credit and one for 100. The missing odds for 100 are remembered too, or this
    // refresh would have asked a third time.
    EXPECT_EQ(asked.size(), 2U);

    session.spins.clear();
    window.refresh();
    EXPECT_EQ(c.spins->text(), QStringLiteral("0"));
    EXPECT_EQ(c.chart->accessibleDescription(), QStringLiteral("no spins yet"));
}

// The window's exact return is what the companion tool reports for the
// same symbols and credits per line.
TEST(SessionStatisticsWindow, ExactReturnIsThatOfTheParReport) {
    struct Case {
        int symbols;
        std::int64_t cpl;
    };
    for (const Case c : {Case{50, 1}, Case{50, 10}, Case{12, 3}, Case{7, 1000}}) {
        SCOPED_TRACE(c.symbols * 10000 + c.cpl);
        QProcess par;
        par.start(QStringLiteral(REELORA_PAR_BINARY),
                  {"report", "--symbols", QString::number(c.symbols), "--cpl",
                   QString::number(c.cpl), "--json"});
        ASSERT_TRUE(par.waitForFinished(60000));
        const QJsonObject report = QJsonDocument::fromJson(par.readAllStandardOutput()).object();
        // Output that is not a JSON object parses to an empty one, which would otherwise make the
        // comparisons below meaningless.
        ASSERT_FALSE(report.isEmpty());
        // The report is given neither lines nor directions, while 9 lines both ways are passed
        // here: the return has to be the same whatever lines are played.
        const std::optional<SetupOdds> odds = setupOdds({c.symbols, credits(c.cpl), 9, true});
        ASSERT_TRUE(odds);
        EXPECT_EQ(QString::fromStdString(odds->rtpFraction), report["rtp_fraction"].toString());
        EXPECT_DOUBLE_EQ(odds->rtp, report["rtp"].toDouble());
    }
    EXPECT_FALSE(setupOdds({50, Amount::fromRaw(5000), 1, false})); // half a credit

    // The spread and the chance to pay of whole spins are the PAR sheet's.
    QProcess sheet;
    sheet.start(QStringLiteral(REELORA_PAR_BINARY),
                {"sheet", "--symbols", "7", "--cpl", "1", "--spins", "1000", "--format", "json"});
    ASSERT_TRUE(sheet.waitForFinished(120000));
    const QJsonObject figures = QJsonDocument::fromJson(sheet.readAllStandardOutput()).object();
    int compared = 0;
    for (const QJsonValue row : figures["per_spin"].toArray()) {
        const QJsonObject perSpin = row.toObject();
        const std::optional<SetupOdds> odds =
            setupOdds({7, credits(1), perSpin["lines"].toInt(), perSpin["bothways"].toBool()});
        ASSERT_TRUE(odds && odds->stddev && odds->hitFrequency);
        EXPECT_DOUBLE_EQ(*odds->stddev, perSpin["stddev"].toDouble());
        EXPECT_DOUBLE_EQ(*odds->hitFrequency, perSpin["hit_frequency"].toDouble());
        ++compared;
    }
    // Without this count a missing or empty per_spin array would compare nothing and still pass.
    EXPECT_EQ(compared, 3);
}

// The line is drawn, and a refill is marked in red only where there is one.
TEST(BalanceChart, DrawsTheLineAndMarksTheRefills) {
    auto countPixels = [](const QImage &image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    const std::vector<Amount> balances{credits(2500), credits(1200), credits(0), credits(2500),
                                       credits(4000)};
    for (const bool refilled : {false, true}) {
        BalanceChart chart;
        // The chart is never shown, so no layout gives it a size; it takes its own hint before
        // being drawn.
        chart.resize(chart.sizeHint());
        // Both rounds use the same curve with its jump from 0 to 2500, so the red must come from
        // the list of refills alone. The 3 counts from 0 and points at that second 2500.
        chart.setCurve(balances, refilled ? std::vector<int>{3} : std::vector<int>{});
        const QImage shot = chart.grab().toImage();
        EXPECT_GT(countPixels(shot, QColor(0, 0, 128)), 100);
        if (refilled)
            EXPECT_GT(countPixels(shot, QColor(255, 0, 0)), 5);
        else
            EXPECT_EQ(countPixels(shot, QColor(255, 0, 0)), 0);
    }
}

TEST(BalanceChart, TicksAreRoundSteps) {
    // Four steps over 2625 would be 656.25 each, and the step becomes 1000; the tick at 3000 would
    // lie past the end. For 12 in six the step is exactly 2.
    EXPECT_EQ(axisTicks(0, 2625, 4), (std::vector<double>{0, 1000, 2000}));
    EXPECT_EQ(axisTicks(0, 12, 6), (std::vector<double>{0, 2, 4, 6, 8, 10, 12}));
    // Ticks are multiples of the step, not counted from the lower end: -1000 lies below -300, so
    // the first is 0.
    EXPECT_EQ(axisTicks(-300, 2625, 4), (std::vector<double>{0, 1000, 2000}));
}

} // namespace
