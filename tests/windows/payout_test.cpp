// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/window_layout.h"
#include "windows/payout.h"

#include "game/amount.h"
#include "game/bets.h"
#include "game/shared_state.h"
#include "game/symbol_description.h"
#include "game/symbols.h"

#include <QAccessible>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Printed = platform::Surface::PrintedText;

constexpr double W = 799.0;

// The pay of a run as an independent model: colour number times the base
// multiplier in hundredths times the credits per line, exact in 128 bits.
using Wide = __int128;

std::string wideDigits(Wide value) {
    if (value == 0)
        return "0";
    std::string digits;
    while (value > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return digits;
}

// The print form of hundredths of a credit: " 1.75 ", " 35 ", " .5 ".
QString printForm(Wide hundredths) {
    const Wide whole = hundredths / 100;
    const int cents = static_cast<int>(hundredths % 100);
    std::string text = whole == 0 && cents != 0 ? "" : wideDigits(whole);
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return QString::fromStdString(" " + text + " ");
}

constexpr Wide amountLimitHundredths = Wide(INT64_MAX) / 100;

QString modelPay(int symbol, Wide baseHundredths, Wide creditsPerLine) {
    const Wide pay = Wide(symbol / 5 + 1) * baseHundredths * creditsPerLine;
    // Beyond the amount range the table says so rather than print digits
    // the game could never pay.
    if (pay > amountLimitHundredths)
        return QStringLiteral(" overflow ");
    return printForm(pay);
}

// What page 1 should show for one symbol at whole credits per line.
QString modelIdentical(int symbol, Wide creditsPerLine) {
    QString text;
    for (Wide base : {Wide(175), Wide(1750), Wide(17500), Wide(175000)})
        text += modelPay(symbol, base, creditsPerLine);
    return text;
}

QString modelColourRow(int symbol, Wide creditsPerLine) {
    const QString gap(20, QChar(' '));
    return modelPay(symbol, 300, creditsPerLine) + gap + modelPay(symbol, 3000, creditsPerLine) +
           gap + modelPay(symbol, 30000, creditsPerLine);
}

QColor pictureColour(int symbol) {
    return QColor::fromHsv((symbol * 37) % 360, 255, 210).toRgb();
}

std::vector<QImage> solidPictures(int count) {
    std::vector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        QImage picture(73, 73, QImage::Format_ARGB32_Premultiplied);
        picture.fill(pictureColour(i));
        pictures.push_back(picture);
    }
    return pictures;
}

struct OpenTable {
    game::SharedState shared;
    std::unique_ptr<payout> window;

    OpenTable(int maxsymbol, game::Amount creditsPerLine) {
        shared.maxsymbol = static_cast<std::int16_t>(maxsymbol);
        shared.creditsperline = creditsPerLine;
        open();
    }
    // Closing unloads the window; every opening is a new one.
    void open() {
        window.reset();
        window = std::make_unique<payout>(shared, solidPictures(shared.maxsymbol + 1));
        window->show();
        QApplication::processEvents();
    }
    const std::vector<Printed> &printed() const { return window->printSurface().printed(); }
    void turnPage() {
        QTest::mouseClick(&window->pageButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
};

game::Amount whole(std::int64_t credits) {
    return *game::Amount::fromWhole(credits);
}

// The prints of the entry that starts at (x, y) and may go on below it
// within its row.
std::vector<Printed> entryAt(const std::vector<Printed> &printed, double x, double y) {
    std::vector<Printed> lines;
    for (const Printed &p : printed)
        if (std::abs(p.position.x() - x) < 1e-6 && p.position.y() >= y - 1e-6 &&
            p.position.y() < y + 38 - 1e-6)
            lines.push_back(p);
    return lines;
}

QString joined(const std::vector<Printed> &lines) {
    QString text;
    for (const Printed &p : lines)
        text += p.text;
    return text;
}

double page1X(int symbol) {
    return (symbol % 4) * W / 4 + 50;
}
double page1Y(int symbol) {
    return 32 + 38 * (symbol / 4);
}

double visibleAdvance(const Printed &p) {
    QString text = p.text;
    while (text.endsWith(QChar(' ')))
        text.chop(1);
    return QFontMetricsF(p.font).horizontalAdvance(text);
}

bool isDark(QRgb pixel) {
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                ++count;
    return count;
}

void savePictureIfAsked(const QImage &picture, const QString &name) {
    // Set REELORA_TEST_PICTURES to a folder to look at the windows.
    const QByteArray folder = qgetenv("REELORA_TEST_PICTURES");
    if (!folder.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

TEST(PayTableWindow, HasItsCaptionAndSize) {
    OpenTable table(49, whole(1));
    EXPECT_EQ(table.window->windowTitle(),
              QString(61, QChar(' ')) + QStringLiteral("PAY OUT TABLES AND RULES"));
    EXPECT_EQ(table.window->size(), QSize(799, 571));
    // Centred by its frame (two pixels on the offscreen platform). The
    // offscreen screen is 800 pixels wide, narrower than the frame, and that
    // platform keeps a window's left edge on the screen: only the height is
    // free to show the centring.
    const QRect frame = table.window->frameGeometry();
    ASSERT_NE(frame.size(), table.window->size());
    EXPECT_EQ(frame.top(),
              platform::centredOn(table.window->screen()->geometry(), frame.size()).y());
    const auto &button = table.window->pageButton();
    EXPECT_EQ(button.text(), QStringLiteral("PAGE 2"));
    EXPECT_EQ(button.geometry(), QRect(640, 528, 97, 33));
    EXPECT_EQ(button.backColor(), QColor(Qt::white));
    EXPECT_TRUE(button.isVisible());
}

TEST(PayTablePage1, HeaderAndRuleStandAboveTheEntries) {
    OpenTable table(49, whole(1));
    const auto &printed = table.printed();
    ASSERT_GE(printed.size(), 5u);
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(printed[column].text, QStringLiteral(" 2   3     4     5"));
        EXPECT_DOUBLE_EQ(printed[column].position.x(), column * W / 4 + 50);
        EXPECT_DOUBLE_EQ(printed[column].position.y(), 0);
        EXPECT_TRUE(printed[column].font.bold());
        EXPECT_DOUBLE_EQ(printed[column].font.pointSizeF(), 6.75);
        EXPECT_EQ(printed[column].colour, QColor(Qt::black));
    }
    // The rule starts a new line at the left edge, between the header and
    // the first row of amounts.
    EXPECT_EQ(printed[4].text, QString(153, QChar('-')));
    EXPECT_DOUBLE_EQ(printed[4].position.x(), 0);
    EXPECT_GT(printed[4].position.y(), 0);
    EXPECT_LE(printed[4].position.y() + QFontMetricsF(printed[4].font).height(), 32 + 0.5);
}

TEST(PayTablePage1, ShowsTheNamedPays) {
    struct Case {
        std::int64_t creditsPerLine;
        int symbol;
        const char *text;
    };
    for (const Case &c :
         {Case{1, 0, " 1.75  17.5  175  1750 "}, Case{1, 5, " 3.5  35  350  3500 "},
          Case{10, 0, " 17.5  175  1750  17500 "}, Case{10, 49, " 175  1750  17500  175000 "}}) {
        SCOPED_TRACE(c.text);
        OpenTable table(49, whole(c.creditsPerLine));
        const auto lines = entryAt(table.printed(), page1X(c.symbol), page1Y(c.symbol));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_DOUBLE_EQ(lines[0].position.y(), page1Y(c.symbol));
        EXPECT_EQ(lines[0].text, QString::fromLatin1(c.text));
    }
}

TEST(PayTablePage1, EverySymbolHasItsEntryAndPicture) {
    for (int n : {0, 3, 4, 11, 49}) {
        for (std::int64_t cpl : {1, 10}) {
            SCOPED_TRACE(testing::Message() << "maxsymbol " << n << ", cpl " << cpl);
            OpenTable table(n, whole(cpl));
            // Header, rule and one print per symbol.
            EXPECT_EQ(table.printed().size(), static_cast<std::size_t>(n + 1 + 5));
            ASSERT_EQ(table.window->symbolImages().size(), static_cast<std::size_t>(n + 1));
            for (int i = 0; i <= n; ++i) {
                const auto lines = entryAt(table.printed(), page1X(i), page1Y(i));
                ASSERT_EQ(lines.size(), 1u) << "symbol " << i;
                EXPECT_EQ(lines[0].text, modelIdentical(i, cpl)) << "symbol " << i;
                const auto *image = table.window->symbolImages()[static_cast<std::size_t>(i)];
                EXPECT_TRUE(image->isVisible());
                EXPECT_EQ(image->geometry(),
                          QRect(static_cast<int>(std::nearbyint((i % 4) * W / 4)),
                                22 + 38 * (i / 4), 38, 38))
                    << "symbol " << i;
                EXPECT_EQ(image->picture().pixel(0, 0), pictureColour(i).rgb());
            }
        }
    }
}

TEST(PayTablePage1, LargeStakesPrintExactDigitsInsideTheirColumn) {
    // "credits times 10" pressed again and again: the digits stay exact,
    // and an entry too long for its column goes on over further lines of its
    // own row instead of running under the next column's pictures.
    const double columnRoom = W / 4 - 50;
    // The highest scale the game lets a player reach from a new game.
    std::int32_t reachableScale = 0;
    while (game::timesTenAllowed(reachableScale, whole(2500)))
        ++reachableScale;
    ASSERT_LT(reachableScale, 13);
    Wide scale = 1;
    for (int presses = 0; presses <= 13; ++presses, scale *= 10) {
        for (std::int64_t button : {1, 7, 10}) {
            const Wide cpl = scale * button;
            SCOPED_TRACE(testing::Message() << "cpl " << wideDigits(cpl));
            OpenTable table(49, whole(static_cast<std::int64_t>(cpl)));
            for (int i = 0; i <= 49; i += 7) {
                const auto lines = entryAt(table.printed(), page1X(i), page1Y(i));
                ASSERT_FALSE(lines.empty()) << "symbol " << i;
                EXPECT_EQ(joined(lines), modelIdentical(i, cpl)) << "symbol " << i;
                // One font height per line (whole pixels, as the print
                // cursor moves).
                const double lineHeight = QFontMetricsF(lines[0].font).height();
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    const Printed &line = lines[k];
                    if (k == 0) {
                        EXPECT_DOUBLE_EQ(line.position.y(), page1Y(i));
                    } else {
                        const double step = line.position.y() - lines[k - 1].position.y();
                        EXPECT_GE(step, lineHeight - 0.5);
                        EXPECT_LE(step, lineHeight + 1.5);
                    }
                    EXPECT_LE(visibleAdvance(line), columnRoom) << line.text.toStdString();
                    // Lines break between numbers, never inside one.
                    EXPECT_TRUE(line.text.startsWith(QChar(' ')) &&
                                line.text.endsWith(QChar(' ')) &&
                                !line.text.startsWith(QStringLiteral("  ")))
                        << line.text.toStdString();
                }
                // The entry stays within its row, above the next row's text,
                // at every stake the game allows.
                if (presses <= reachableScale) {
                    const double bottom =
                        lines.back().position.y() + QFontMetrics(lines.back().font).height();
                    EXPECT_LE(bottom, page1Y(i) + 38)
                        << "symbol " << i << " needs " << lines.size() << " lines";
                }
            }
        }
    }
}

TEST(PayTablePage1, AnAmountBeyondTheRangeIsMarkedNotWrapped) {
    OpenTable table(49, game::Amount::max());
    for (int i : {0, 49}) {
        const QString text = joined(entryAt(table.printed(), page1X(i), page1Y(i)));
        EXPECT_EQ(text.count(QStringLiteral("overflow")), 4) << text.toStdString();
        EXPECT_FALSE(text.contains(QChar('-'))) << text.toStdString();
    }
}

TEST(PayTablePage2, ShowsOneRowPerColourAndTheNotes) {
    for (int n : {0, 4, 5, 11, 49}) {
        for (std::int64_t cpl : {1, 10}) {
            SCOPED_TRACE(testing::Message() << "maxsymbol " << n << ", cpl " << cpl);
            OpenTable table(n, whole(cpl));
            table.turnPage();
            const auto &printed = table.printed();
            const int rows = n / 5 + 1;
            ASSERT_EQ(printed.size(), static_cast<std::size_t>(2 + rows + 4));

            EXPECT_EQ(printed[0].text, QStringLiteral(" 3 any color combination 4 any color "
                                                      "combination 5 any color combination"));
            EXPECT_EQ(printed[0].position, QPointF(50, 0));
            EXPECT_EQ(printed[1].text, QString(72, QChar('-')));
            EXPECT_DOUBLE_EQ(printed[1].position.x(), 0);
            EXPECT_GT(printed[1].position.y(), 0);

            for (int row = 0; row < rows; ++row) {
                const Printed &p = printed[static_cast<std::size_t>(2 + row)];
                EXPECT_EQ(p.position, QPointF(50, 42 + 38 * row)) << "row " << row;
                EXPECT_EQ(p.text, modelColourRow(5 * row, cpl)) << "row " << row;
                EXPECT_DOUBLE_EQ(p.font.pointSizeF(), 6.75);
            }

            // The notes follow the last row line by line, larger and grey,
            // beginning below the last colour's picture where the line after
            // the last row would still cut into it.
            const Printed &lastRow = printed[static_cast<std::size_t>(1 + rows)];
            const double rowLine = QFontMetricsF(lastRow.font).height();
            const char *notes[] = {" Paid for three (3) or more of the same color in a row!",
                                   " Too many combinations to show them all, it depends on",
                                   " combination of geometric figures, combo's of figures",
                                   " near the bottom of above list pays the most!!!!"};
            double previousY = lastRow.position.y();
            double step = 0;
            for (int k = 0; k < 4; ++k) {
                const Printed &note = printed[static_cast<std::size_t>(2 + rows + k)];
                EXPECT_EQ(note.text, QString::fromLatin1(notes[k]));
                EXPECT_DOUBLE_EQ(note.position.x(), 0);
                EXPECT_DOUBLE_EQ(note.font.pointSizeF(), 16);
                EXPECT_TRUE(note.font.bold());
                EXPECT_EQ(note.colour, QColor(50, 50, 50));
                const double moved = note.position.y() - previousY;
                if (k == 0) {
                    const double pictureBottom = 22 + 38 * (rows - 1) + 38;
                    EXPECT_NEAR(note.position.y(),
                                std::max(lastRow.position.y() + rowLine, pictureBottom), 1.0);
                    EXPECT_GE(note.position.y(), pictureBottom);
                } else {
                    // One 16-point line each, larger than a row's line.
                    if (k > 1) {
                        EXPECT_DOUBLE_EQ(moved, step);
                    }
                    EXPECT_GT(moved, rowLine + 5);
                    step = moved;
                }
                previousY = note.position.y();
            }

            EXPECT_FALSE(table.window->pageButton().isVisible());
            const auto &images = table.window->symbolImages();
            for (int i = 0; i <= n; ++i) {
                const auto *image = images[static_cast<std::size_t>(i)];
                EXPECT_EQ(image->isVisible(), i % 5 == 0) << "symbol " << i;
                if (i % 5 == 0) {
                    EXPECT_EQ(image->geometry(), QRect(0, 22 + 38 * (i / 5), 38, 38));
                }
            }
        }
    }
}

TEST(PayTablePage2, ShowsTheNamedColourPays) {
    OpenTable table(49, whole(1));
    table.turnPage();
    const QString gap(20, QChar(' '));
    EXPECT_EQ(table.printed()[2].text, QStringLiteral(" 3 ") + gap + " 30 " + gap + " 300 ");
    EXPECT_EQ(table.printed()[3].text, QStringLiteral(" 6 ") + gap + " 60 " + gap + " 600 ");
}

// What a screen reader says of a row: the printed figures, without their
// blanks, after their counts.
QString spokenPays(const QString &printed, int firstCount) {
    QStringList pays;
    int count = firstCount;
    for (const QString &figure : printed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString form = count == firstCount ? QStringLiteral("%1 in a row pay %2")
                                                 : QStringLiteral("%1 pay %2");
        pays << form.arg(count).arg(figure);
        ++count;
    }
    return pays.join(QStringLiteral(", "));
}

QString accessibleName(QWidget *widget) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The table is painted text: its rows reach a screen reader as the pictures'
// names, one Tab stop each, in the order printed, at the stake now set; page 2
// takes the focus to its first row, and its notes are the last stop.
TEST(PayTableReader, EveryRowIsATabStopThatSaysWhatItPays) {
    for (std::int64_t cpl : {1, 1000}) {
        SCOPED_TRACE(testing::Message() << "cpl " << cpl);
        OpenTable table(11, whole(cpl));
        table.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table.window.get()));
        std::vector<QWidget *> stops;
        QWidget *at = &table.window->pageButton();
        at->setFocus();
        for (int k = 0; k < 12; ++k) {
            at = at->nextInFocusChain();
            while (!at->isVisible() || at->focusPolicy() == Qt::NoFocus)
                at = at->nextInFocusChain();
            stops.push_back(at);
        }
        for (int i = 0; i <= 11; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(stops[static_cast<std::size_t>(i)],
                      table.window->symbolImages()[static_cast<std::size_t>(i)]);
            const QString pays =
                spokenPays(modelIdentical(i, cpl), 2)
                    .replace(QStringLiteral("2 in a row pay"), QStringLiteral("2 pay"));
            EXPECT_EQ(accessibleName(stops[static_cast<std::size_t>(i)]),
                      QString::fromStdString(game::describeSymbol(i)) + QStringLiteral(": ") +
                          pays);
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(stops[static_cast<std::size_t>(i)])->role(),
                QAccessible::Graphic);
        }

        table.turnPage();
        const auto &images = table.window->symbolImages();
        EXPECT_EQ(QApplication::focusWidget(), images[0]);
        for (int i = 0; i <= 10; i += 5) {
            SCOPED_TRACE(i);
            const QString colour = QString::fromUtf8(
                game::symbolColours[static_cast<std::size_t>(game::colourOf(i))].name.data(),
                static_cast<qsizetype>(
                    game::symbolColours[static_cast<std::size_t>(game::colourOf(i))].name.size()));
            EXPECT_EQ(accessibleName(images[static_cast<std::size_t>(i)]),
                      colour + QStringLiteral(", any figures: ") +
                          spokenPays(modelColourRow(i, cpl), 3));
        }
        QWidget *afterRows = images[10]->nextInFocusChain();
        while (!afterRows->isVisible() || afterRows->focusPolicy() == Qt::NoFocus)
            afterRows = afterRows->nextInFocusChain();
        EXPECT_EQ(afterRows, &table.window->notes());
        EXPECT_EQ(accessibleName(afterRows),
                  QStringLiteral("Paid for three (3) or more of the same color in a row! Too many "
                                 "combinations to show them all, it depends on combination of "
                                 "geometric figures, combo's of figures near the bottom of above "
                                 "list pays the most!!!!"));
        EXPECT_GT(table.window->notes().geometry().top(), images[10]->geometry().bottom());
    }
}

TEST(PayTableActivation, RunsOncePerOpening) {
    OpenTable table(11, whole(1));
    EXPECT_EQ(table.window->activationCount(), 1);
    const std::size_t page1Prints = table.printed().size();

    // Regaining the focus or coming back into view prints nothing more.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(table.window.get(), &activate);
    table.window->hide();
    table.window->show();
    QApplication::processEvents();
    EXPECT_EQ(table.window->activationCount(), 1);
    EXPECT_EQ(table.printed().size(), page1Prints);

    // Page 2 is not printed over by page 1.
    table.turnPage();
    const QString page2First = table.printed().front().text;
    table.window->hide();
    table.window->show();
    QApplication::sendEvent(table.window.get(), &activate);
    QApplication::processEvents();
    EXPECT_EQ(table.printed().front().text, page2First);
    EXPECT_EQ(table.printed().size(), static_cast<std::size_t>(2 + 3 + 4));

    // The next opening is a new window that starts on page 1 at the stake
    // in force then.
    table.shared.creditsperline = whole(10);
    table.open();
    EXPECT_EQ(table.window->activationCount(), 1);
    EXPECT_TRUE(table.window->pageButton().isVisible());
    EXPECT_EQ(table.printed().front().text, QStringLiteral(" 2   3     4     5"));
    EXPECT_EQ(joined(entryAt(table.printed(), page1X(0), page1Y(0))), modelIdentical(0, 10));
}

TEST(PayTablePicture, ShowsPicturesAndTextOfBothPages) {
    OpenTable table(49, whole(1));
    QImage page1 = table.window->grab().toImage();
    savePictureIfAsked(page1, QStringLiteral("payout-page1.png"));
    ASSERT_EQ(page1.size(), QSize(799, 571));
    // Pictures of symbols 0 and 5, stretched to 38 x 38.
    EXPECT_EQ(page1.pixel(19, 41), pictureColour(0).rgb());
    EXPECT_EQ(page1.pixel(200 + 19, 60 + 19), pictureColour(5).rgb());
    // Black text in the header and in the first entry; white elsewhere.
    EXPECT_GT(countPixels(page1, QRect(50, 0, 100, 10), isDark), 20);
    EXPECT_GT(countPixels(page1, QRect(50, 32, 100, 10), isDark), 20);
    EXPECT_EQ(countPixels(page1, QRect(0, 530, 600, 40), isDark), 0);
    EXPECT_EQ(page1.pixel(3, 530), QColor(Qt::white).rgb());

    // The drawing survives being covered and shown again.
    table.window->hide();
    table.window->show();
    QApplication::processEvents();
    const QRect printedArea(0, 0, 799, 520);
    EXPECT_EQ(table.window->grab().toImage().copy(printedArea), page1.copy(printedArea));

    table.turnPage();
    QImage page2 = table.window->grab().toImage();
    savePictureIfAsked(page2, QStringLiteral("payout-page2.png"));
    // Symbol 5 moved to the second colour row at the left edge; symbol 1's
    // place on page 1 is empty now.
    EXPECT_EQ(page2.pixel(19, 60 + 19), pictureColour(5).rgb());
    EXPECT_EQ(page2.pixel(200 + 19, 41), QColor(Qt::white).rgb());
    // The notes are drawn in dark grey below the last colour row.
    const auto isNoteGrey = [](QRgb p) {
        return std::abs(qRed(p) - 50) < 12 && std::abs(qGreen(p) - 50) < 12 &&
               std::abs(qBlue(p) - 50) < 12;
    };
    EXPECT_GT(countPixels(page2, QRect(40, 410, 600, 90), isNoteGrey), 100);
    // No button any more.
    EXPECT_EQ(page2.pixel(688, 544), QColor(Qt::white).rgb());
}

} // namespace
