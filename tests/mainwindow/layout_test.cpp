// SPDX-License-Identifier: GPL-2.0-or-later
// The window as it stands after start-up: geometry, captions, fonts,
// colours, members of the control arrays, the backdrop, the menu, the first
// symbols and what a screen reader is told.

#include "window_fixture.h"

#include "game/symbol_description.h"
#include "platform/game_pictures.h"
#include "platform/graphical_button.h"
#include "platform/line_overlay.h"
#include "platform/media_player.h"
#include "platform/player_files.h"
#include "platform/surface.h"

#include <QAccessible>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <cstdlib>

using namespace reelora_test;

namespace {

// One row of the expected layout table. The widget pointer is borrowed from the window, so a table
// of these must not outlive the window it was filled from.
struct Placement {
    const char *name;
    QWidget *widget;
    QRect expected;
    QString caption; // empty: not checked
    double points;   // 0: not checked
};

// The three kinds of control have no common way to read their text, so each class is tried in
// turn. A text box yields its current content, which is how the table can expect "2500" of Text3
// as if it were a caption. Any other widget, and a null pointer, yields an empty string.
QString textOf(QWidget *widget) {
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    return {};
}

// The layout does not depend on the number of symbols; fewer load faster.
constexpr int fewSymbols = 5;

// Adds nothing to WindowTest except a suite name of its own; the window, the shared state and the
// picture folder all come from that fixture.
class LayoutTest : public WindowTest {};

TEST_F(LayoutTest, DesignedControlsStandWhereTheTableSays) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    const reelora::Controls &c = window.controls();
    // Rectangles are left, top, width and height in pixels, relative to the control's parent.
    // Picture1's top of 872 lies below the client area of 550 pixels, and the control is expected
    // to be hidden as well. The point sizes are multiples of a quarter, which a double holds
    // exactly, so they can be compared without a tolerance.
    const std::vector<Placement> table{
        {"Command1", c.Command1, {576, 240, 209, 137}, "SPIN", 48},
        {"Command3", c.Command3, {672, 384, 113, 73}, "win both directions <---------->", 9},
        {"Command6", c.Command6, {672, 464, 113, 73}, "BET MAX", 20.25},
        {"Text1", c.Text1, {8, 400, 313, 41}, "0", 18},
        {"Text3", c.Text3, {336, 400, 321, 41}, "2500", 18},
        {"Text2", c.Text2, {8, 480, 209, 41}, "1", 18},
        {"Text5", c.Text5, {232, 480, 209, 41}, "0", 18},
        {"Label5", c.Label5, {72, 376, 201, 41}, "credits paid", 15.75},
        {"Label3", c.Label3, {400, 376, 185, 41}, "total credits", 15.75},
        {"Label2", c.Label2, {56, 456, 121, 33}, "TOTAL BET", 15.75},
        {"Label1", c.Label1, {288, 456, 113, 33}, "NET GAIN", 15.75},
        {"Picture2", c.Picture2, {88, 104, 32, 32}, {}, 0},
        {"Picture3", c.Picture3, {680, 104, 33, 33}, {}, 0},
        {"Picture1", c.Picture1, {224, 872, 92, 138}, {}, 0},
    };
    for (const Placement &p : table) {
        SCOPED_TRACE(p.name);
        // A null control has to end the test here because the next lines dereference it; a wrong
        // value is merely recorded, and the remaining rows are still checked.
        ASSERT_NE(p.widget, nullptr);
        EXPECT_EQ(p.widget->geometry(), p.expected);
        if (!p.caption.isEmpty()) {
            EXPECT_EQ(textOf(p.widget), p.caption);
        }
        // One size above zero switches on all three font checks, so a row cannot ask for the size
        // without also asking for bold Courier New.
        if (p.points > 0) {
            EXPECT_DOUBLE_EQ(p.widget->font().pointSizeF(), p.points);
            EXPECT_TRUE(p.widget->font().bold());
            EXPECT_EQ(p.widget->font().family(), QStringLiteral("Courier New"));
        }
    }
    EXPECT_TRUE(c.Command1->isVisible());
    EXPECT_TRUE(c.Picture2->isVisible());
    // The window starts with wins counted from left to right only, so the left sign is shown and
    // the right one is not.
    EXPECT_FALSE(c.Picture3->isVisible());
    EXPECT_FALSE(c.Picture1->isVisible());
    EXPECT_TRUE(c.Text1->isReadOnly());
    EXPECT_TRUE(c.Text3->isReadOnly());
    EXPECT_TRUE(c.Text5->isReadOnly());
    EXPECT_TRUE(c.Text2->isReadOnly());
}

TEST_F(LayoutTest, ArraysAreLaidOutFromTheClientSize) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    const reelora::Controls &c = window.controls();

    // Lines buttons: 793 / 13 = 61 wide, a gap of one width between them.
    const std::array<int, 6> linesLeft{0, 0, 122, 244, 366, 488};
    // The control arrays count from 1, so linesLeft carries an unused entry at index 0. Button 3,
    // for example, stands at 4 * 61 = 244 and reads 2 * 3 - 1 = 5 lines.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        platform::GraphicalButton *button = c.Commandlines[static_cast<std::size_t>(i)];
        EXPECT_EQ(button->geometry(), QRect(linesLeft[static_cast<std::size_t>(i)], 232, 61, 65));
        EXPECT_EQ(button->text(), QStringLiteral("%1 lines").arg(2 * i - 1));
        EXPECT_FALSE(button->picture().isNull());
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.25);
        EXPECT_TRUE(button->isVisible());
    }
    // Credits buttons: 99.125 x 30.75, lefts 0, 99.125, 198.25, 297.375 and
    // 396.5 and tops 304 and 334.75, each at the nearest pixel (ties to even).
    const std::array<int, 5> creLeft{0, 99, 198, 297, 396};
    // The rounded height is 31 and 304 + 31 = 335, so the two rows touch without overlapping.
    const std::array<int, 2> creTop{304, 335};
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        platform::GraphicalButton *button = c.Commandcre[static_cast<std::size_t>(i)];
        // Buttons are numbered along the rows, five to a row, while the two tables count from 0.
        // Button 7 gives 6 % 5 = 1 and 6 / 5 = 1, which is left 99 and top 335.
        EXPECT_EQ(button->geometry(), QRect(creLeft[static_cast<std::size_t>((i - 1) % 5)],
                                            creTop[static_cast<std::size_t>((i - 1) / 5)], 99, 31));
        EXPECT_EQ(button->text(), QStringLiteral("%1 credits per line").arg(i));
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.0);
        EXPECT_TRUE(button->isVisible());
    }
    // The credits buttons touch one another.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->geometry().right() + 1,
                  c.Commandcre[static_cast<std::size_t>(i + 1)]->x());

    // Reel cells: lefts 161.75, 260.875, 360, 459.125, 558.25; rows at 5, 78, 151.
    const std::array<int, 5> cellLeft{162, 261, 360, 459, 558};
    // The rows lie 73 pixels apart, exactly the height of a cell, so the cells of one reel join
    // without a gap.
    const std::array<int, 3> cellTop{5, 78, 151};
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        // Cells are numbered row by row, not reel by reel: cell 8 has column 7 % 5 = 2 and row 7 /
        // 5 = 1, which is left 360 and top 78.
        EXPECT_EQ(c.Image1[static_cast<std::size_t>(k)]->geometry(),
                  QRect(cellLeft[static_cast<std::size_t>((k - 1) % 5)],
                        cellTop[static_cast<std::size_t>((k - 1) / 5)], 73, 73));
        EXPECT_TRUE(c.Image1[static_cast<std::size_t>(k)]->isVisible());
    }
    // Line shapes 1 to 100; stop timers 1 to 15, idle.
    EXPECT_EQ(c.Linem->count(), 101u);
    for (int k = 1; k <= 15; ++k)
        EXPECT_NE(c.Timera[static_cast<std::size_t>(k)], nullptr);
}

TEST_F(LayoutTest, ClientAreaIsFixedBelowTheMenuBar) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    QWidget *client = window.centralWidget();
    EXPECT_EQ(client->size(), QSize(793, 550));
    // The menu bar takes its height from the top of the window and not from the client area. Its
    // height depends on the style and font, so it is read from the window here and only required
    // to be above zero.
    EXPECT_EQ(client->y(), window.menuBar()->height());
    EXPECT_GT(window.menuBar()->height(), 0);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), QSize(793, 550 + window.menuBar()->height()));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("REELORA"));
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(LayoutTest, ColoursOfButtonsMetersAndSigns) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    const reelora::Controls &c = window.controls();
    const QColor grey(224, 224, 224), yellow(255, 255, 0), red(255, 0, 0);
    EXPECT_EQ(c.background->colour(), grey);
    EXPECT_EQ(c.Command1->backColor(), grey);
    EXPECT_EQ(c.Command3->backColor(), grey);
    EXPECT_EQ(c.Command6->backColor(), grey);
    // Yellow marks the current choice. The game starts with one line and one credit per line, so
    // button 1 is yellow in both arrays.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(c.Commandlines[static_cast<std::size_t>(i)]->backColor(), i == 1 ? yellow : grey);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(c.Commandcre[static_cast<std::size_t>(i)]->backColor(), i == 1 ? yellow : grey);
    // A line edit fills itself with the palette's Base colour, while a label writes its text in
    // WindowText. The same red is therefore looked up under different roles: a red box for the
    // amount and red lettering for its caption.
    EXPECT_EQ(c.Text2->palette().color(QPalette::Base), red);
    EXPECT_EQ(c.Label2->palette().color(QPalette::WindowText), red);
    EXPECT_EQ(c.Picture2->background(), yellow);
    EXPECT_EQ(c.Picture3->background(), yellow);
    // The arrow is drawn on the sign's yellow.
    EXPECT_EQ(c.Picture2->image().pixelColor(0, 0), yellow);
    EXPECT_NE(c.Picture2->image(), c.Picture3->image());
}

// The backdrop: a black band 229 pixels high with five white panels 83
// pixels wide from the top edge to 224.
TEST_F(LayoutTest, ReelBackdropIsPaintedOnTheBackground) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    // What the background paints, without the controls that lie on it.
    Backdrop &backdrop = *window.controls().background;
    QImage back(backdrop.size(), QImage::Format_RGB32);
    // This colour appears in none of the probes, so a pixel the backdrop leaves unpainted fails
    // instead of passing by chance.
    back.fill(QColor(1, 2, 3));
    // Empty render flags leave out both the child widgets and the automatic window background,
    // which the default flags would draw. Only what the backdrop's own painting produces reaches
    // the image.
    backdrop.render(&back, QPoint(), QRegion(), QWidget::RenderFlags());
    ASSERT_EQ(back.size(), QSize(793, 550));
    const QColor black(0, 0, 0), white(255, 255, 255), grey(224, 224, 224);
    struct Probe {
        int x, y;
        QColor colour;
    };
    // Most probes come in pairs on either side of an edge, so a shift of one pixel is caught. The
    // first panel covers 157 to 157 + 82 = 239, hence white at 239 and black at 240; downwards it
    // is still white at 223 and black at 224. The band's last black row is 228.
    const std::vector<Probe> probes{
        {0, 0, black},     {792, 228, black}, {0, 229, grey},    {792, 229, grey},
        {156, 100, black}, {157, 0, white},   {239, 223, white}, {240, 100, black},
        {200, 224, black}, {200, 223, white}, {255, 100, black}, {256, 100, white},
        {338, 100, white}, {339, 100, black}, {636, 100, black}, {635, 100, white},
        {553, 100, white}, {400, 240, grey},  {10, 100, black},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(back.pixelColor(p.x, p.y), p.colour);
    }
}

TEST_F(LayoutTest, MenuHasSixItemsWithTheirShortcuts) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    const reelora::Controls &c = window.controls();
    EXPECT_EQ(c.filer->title(), QStringLiteral("&file"));
    struct Item {
        QAction *action;
        const char *caption;
        QKeyCombination key;
        bool enabled;
    };
    // The rows follow the order of the menu, because they are compared with its actions by index.
    // Dividing is the one item that starts disabled; the credit scale is 0 at start-up.
    const std::vector<Item> items{
        {c.times, "credits times 10", Qt::CTRL | Qt::Key_A, true},
        {c.divides, "credits divided by 10", Qt::CTRL | Qt::Key_B, false},
        {c.starter, "start table of winners over", Qt::CTRL | Qt::Key_C, true},
        {c.newor, "NEW GAME", Qt::CTRL | Qt::Key_N, true},
        {c.exitor, "EXIT", Qt::CTRL | Qt::Key_X, true},
        {c.displayer, "DISPLAY PAY TABLE", Qt::CTRL | Qt::Key_P, true},
    };
    // Separators count as actions too, so six means that there are none. The exact count also has
    // to hold before the loop indexes the list.
    ASSERT_EQ(c.filer->actions().size(), 6);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].caption);
        EXPECT_EQ(c.filer->actions()[static_cast<int>(i)], items[i].action);
        EXPECT_EQ(items[i].action->text(), QString::fromUtf8(items[i].caption));
        EXPECT_EQ(items[i].action->shortcut(), QKeySequence(items[i].key));
        EXPECT_EQ(items[i].action->isEnabled(), items[i].enabled);
    }
}

// Writes the settings file with `text` (nothing for none; a folder in its
// place when `folderInstead`).
void writeSettings(const char *text, bool folderInstead = false) {
    const QString path = platform::settingsFilePath();
    // Either a file or a folder may be left at this path by an earlier case. Removing a file does
    // nothing to a folder, and the reverse, so both are tried and their results ignored. The
    // folder is removed only if it is empty.
    QFile::remove(path);
    QDir().rmdir(path);
    QDir().mkpath(QFileInfo(path).path());
    if (folderInstead) {
        // A failed ASSERT in a helper returns from the helper alone; the calling test records the
        // failure but carries on.
        ASSERT_TRUE(QDir().mkpath(path));
        return;
    }
    if (!text)
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text is written up to its first zero byte, so a case cannot contain one. The file is
    // closed when the function returns, which puts the whole text on disk before a window reads
    // it.
    file.write(text);
}

TEST_F(LayoutTest, OptionsMenuFollowsTheFileMenuAndReadsTheSettings) {
    provideFiles(fewSymbols);
    // The last two members are the expected flags. Where a value is absent or is not a flag, the
    // default is expected: sound on, fast flashing off. The row that sets only the sound shows
    // that each flag falls back on its own.
    struct Case {
        const char *name;
        const char *file;
        bool folderInstead;
        bool sound, fastFlashing;
    } const cases[] = {
        {"no file", nullptr, false, true, false},
        {"both changed", "[General]\nsound=false\nfastFlashing=true\n", false, false, true},
        {"only sound", "[General]\nsound=false\n", false, false, false},
        {"written by hand", "[General]\nsound = off\nfastFlashing = 1\n", false, false, true},
        {"values that are no flags", "[General]\nsound=maybe\nfastFlashing=7\n", false, true,
         false},
        {"not INI at all", "\x01\x02\xff\xfe binary", false, true, false},
        {"a folder in its place", nullptr, true, true, false},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        // The settings have to be in place before the window is made and loaded, since the checks
        // below look at the state right after loading.
        writeSettings(t.file, t.folderInstead);
        makeWindow();
        ASSERT_TRUE(window_->Form_Load());
        const reelora::Controls &c = window_->controls();
        const QList<QAction *> menus = window_->menuBar()->actions();
        ASSERT_GE(menus.size(), 2);
        EXPECT_EQ(menus[0], c.filer->menuAction());
        EXPECT_EQ(menus[1], c.options->menuAction());
        EXPECT_EQ(c.options->title(), QStringLiteral("&options"));
        ASSERT_EQ(c.options->actions().size(), 2);
        EXPECT_EQ(c.options->actions()[0], c.sound);
        EXPECT_EQ(c.options->actions()[1], c.fastFlashing);
        EXPECT_EQ(c.sound->text(), QStringLiteral("sound"));
        EXPECT_EQ(c.fastFlashing->text(), QStringLiteral("fast flashing"));
        EXPECT_TRUE(c.sound->isCheckable());
        EXPECT_TRUE(c.fastFlashing->isCheckable());
        EXPECT_EQ(c.sound->isChecked(), t.sound);
        EXPECT_EQ(c.fastFlashing->isChecked(), t.fastFlashing);
        // Looks at the player as well as the menu tick, so a setting that is read but not applied
        // would fail.
        EXPECT_EQ(c.MediaPlayer1->muted(), !t.sound);
        window_.reset();
    }
    // The last case leaves a folder where the settings file belongs; left there, it would keep
    // later tests from writing the file.
    QDir().rmdir(platform::settingsFilePath());
}

// Every spelling of a flag the README lists, in any case: each word for
// "on" is tried where the default is off (fast flashing), each word for
// "off" where it is on (sound).
TEST_F(LayoutTest, SettingsFlagsReadEverySpellingInAnyCase) {
    provideFiles(fewSymbols);
    const std::pair<QString, QString> words[] = {
        {QStringLiteral("true"), QStringLiteral("false")},
        {QStringLiteral("1"), QStringLiteral("0")},
        {QStringLiteral("yes"), QStringLiteral("no")},
        {QStringLiteral("on"), QStringLiteral("off")},
    };
    // Turns "yes" into "Yes". Digits have no case, so the pair 1 and 0 is simply tried three times
    // in the same form.
    const auto capitalised = [](const QString &word) {
        return word.left(1).toUpper() + word.mid(1);
    };
    for (const auto &[on, off] : words) {
        for (const auto &[flagOn, flagOff] :
             {std::pair{on, off}, std::pair{on.toUpper(), off.toUpper()},
              std::pair{capitalised(on), capitalised(off)}}) {
            SCOPED_TRACE((flagOn + QLatin1Char('/') + flagOff).toStdString());
            // Sound gets the word for "off" and fast flashing the word for "on", each the opposite
            // of its default. A word that is not understood would leave the default standing and
            // fail the check. The byte array is named so that it outlives the pointer passed on
            // below.
            const QByteArray text =
                ("[General]\nsound=" + flagOff + "\nfastFlashing=" + flagOn + "\n").toUtf8();
            writeSettings(text.constData());
            makeWindow();
            ASSERT_TRUE(window_->Form_Load());
            EXPECT_FALSE(window_->controls().sound->isChecked());
            EXPECT_TRUE(window_->controls().fastFlashing->isChecked());
            window_.reset();
        }
    }
    QFile::remove(platform::settingsFilePath());
}

// A choice holds for the next game: it is written to the settings file.
TEST_F(LayoutTest, OptionsChosenAreKeptForTheNextGame) {
    provideFiles(fewSymbols);
    // Starts without a settings file, so both options have their defaults and one trigger moves
    // each away from it.
    writeSettings(nullptr);
    makeWindow();
    ASSERT_TRUE(window_->Form_Load());
    // Triggering a checkable action toggles it and sends its signals, as choosing it in the menu
    // does. The sound has to go off at once, not only in the next game.
    window_->controls().sound->trigger();
    EXPECT_TRUE(window_->controls().MediaPlayer1->muted());
    window_->controls().fastFlashing->trigger();
    // The window is gone before the file is opened, so what is read below is what a finished game
    // leaves behind.
    window_.reset();
    {
        // Keys of the [General] section are read without a group prefix. The inner scope closes
        // this reader before the next window uses the same file.
        QSettings file(platform::settingsFilePath(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("sound")).toString(), QStringLiteral("false"));
        EXPECT_EQ(file.value(QStringLiteral("fastFlashing")).toString(), QStringLiteral("true"));
    }
    makeWindow();
    ASSERT_TRUE(window_->Form_Load());
    EXPECT_FALSE(window_->controls().sound->isChecked());
    EXPECT_TRUE(window_->controls().fastFlashing->isChecked());
    // Switches back from the saved state, so that the return to the default is shown to be saved
    // too and not just a departure from it.
    window_->controls().sound->trigger();
    EXPECT_FALSE(window_->controls().MediaPlayer1->muted());
    window_.reset();
    makeWindow();
    ASSERT_TRUE(window_->Form_Load());
    EXPECT_TRUE(window_->controls().sound->isChecked());
}

TEST_F(LayoutTest, StartUpStateAndFirstSymbols) {
    provideFiles();
    // The first draw puts symbol k + 20 in cell k.
    std::vector<float> first;
    // One drawn value per cell, in cell order. The symbols run from 21 to 35, all within the set
    // of 50 and all different, so two cells that were swapped would be noticed.
    for (int k = 1; k <= 15; ++k)
        first.push_back(valueForSymbol(k + 20, 50));
    reelora &window = loadWindow({}, first);
    const game::GameState &s = window.state();
    // maxsymbol is the highest index and not the count: 49 for 50 pictures. With twelve frames to
    // a symbol the strip has 50 * 12 = 600.
    EXPECT_EQ(shared_.maxsymbol, 49);
    EXPECT_EQ(window.symbolPictures().size(), 50u);
    EXPECT_EQ(window.frames().size(), 600u);
    EXPECT_EQ(shared_.creditsperline, *game::Amount::fromWhole(1));
    EXPECT_EQ(shared_.totalcredits, game::Amount());
    EXPECT_EQ(s.linesplayed, 1);
    EXPECT_FALSE(s.bothways);
    EXPECT_EQ(s.creditscale, 0);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const auto i = static_cast<std::size_t>(k);
        // cellframe is an index into the strip of frames, where symbol s at rest is frame 12s.
        // Cell 1 shows symbol 21 and so holds 12 * 21 = 252.
        EXPECT_EQ(s.cellframe[i], 12 * (k + 20));
        EXPECT_EQ(s.cellsymbol[i], 0); // until the first spin
        EXPECT_EQ(window.controls().Image1[i]->picture(),
                  window.frames()[static_cast<std::size_t>(12 * (k + 20))]);
    }
    // A rest frame shows the symbol's canvas as it is.
    EXPECT_EQ(window.frames()[12 * 7], window.symbolPictures()[7]);
    // The spin button has the keyboard focus from the start, so the game can be played without
    // first tabbing to it.
    EXPECT_EQ(window.focusWidget(), window.controls().Command1);
    // Only payline 1 is drawn.
    for (std::size_t seg = 1; seg <= 100; ++seg)
        EXPECT_EQ(window.controls().Linem->segment(seg).visible, seg == 1) << seg;
}

TEST_F(LayoutTest, SymbolSetEndsAtTheFirstMissingPicture) {
    provideFiles(12);
    // With twelve symbols, 0.99 * 12 = 11.88 selects symbol 11, whose rest frame is 12 * 11 = 132.
    // The strip ends at frame 143.
    reelora &window = loadWindow({}, std::vector<float>(15, 0.99f));
    EXPECT_EQ(shared_.maxsymbol, 11);
    EXPECT_EQ(window.symbolPictures().size(), 12u);
    EXPECT_EQ(window.frames().size(), 144u);
    // u close to 1 draws the last symbol, never a frame past the strip.
    EXPECT_EQ(window.state().cellframe[1], 132);
    // Running out of numbered pictures is the normal end of the set, so nothing may be reported;
    // contrast the first picture, whose absence stops the game.
    EXPECT_TRUE(reportedErrors().empty());
}

TEST_F(LayoutTest, MissingRequiredPictureIsReportedByNameAndFolder) {
    for (const QString &missing : {QStringLiteral("0.emf"), QStringLiteral("5.jpg")}) {
        SCOPED_TRACE(missing.toStdString());
        // The two files stand for two kinds of required picture, and the message names the kind in
        // words before it gives the file name.
        const QString what = missing == QLatin1String("0.emf")
                                 ? QStringLiteral("The first symbol picture")
                                 : QStringLiteral("The picture of the lines button");
        QTemporaryDir folder;
        provideFiles(fewSymbols, missing, folder.path());
        // The list of errors is shared between passes, so the first pass's message has to go
        // before exactly one is expected.
        reportedErrors().clear();
        makeWindow();
        EXPECT_FALSE(window_->Form_Load());
        // The message is only indexed once it is known to exist. Its three parts are filled in by
        // a single arg call, so a percent sign in the folder's path is not mistaken for another
        // placeholder.
        ASSERT_EQ(reportedErrors().size(), 1u);
        // Whole sentences: what, which file, where, and why.
        EXPECT_EQ(reportedErrors()[0],
                  QStringLiteral("%1 \"%2\" cannot be loaded from the folder \"%3\", so the game "
                                 "cannot start. The file does not exist.")
                      .arg(what, missing, QDir::toNativeSeparators(folder.path())));
        EXPECT_FALSE(window_->isVisible());
        // No game was played, so none ends with a name entry.
        window_.reset();
        EXPECT_EQ(nameEntries_, 0);
    }
}

// The pictures decoded while the display is set up are read from the folder
// the game started in; a window made in another folder reads its own.
TEST_F(LayoutTest, PicturesStartedEarlyServeOnlyTheFolderTheyCameFrom) {
    QTemporaryDir started, other;
    provideFiles(fewSymbols, QString(), started.path());
    // This folder lacks 5.jpg, which the other one has. That difference shows which folder was
    // read: early pictures used for the wrong folder would let the game start.
    provideFiles(fewSymbols, QStringLiteral("5.jpg"), other.path());
    for (const bool sameFolder : {true, false}) {
        SCOPED_TRACE(sameFolder);
        // The early work must begin while the full folder is the current one. The second pass then
        // changes folder before the window is made.
        ASSERT_TRUE(QDir::setCurrent(started.path()));
        platform::gamePictures().startConverting();
        platform::gamePictures().startDrawing(1);
        if (!sameFolder) {
            ASSERT_TRUE(QDir::setCurrent(other.path()));
        }
        reportedErrors().clear();
        makeWindow();
        EXPECT_EQ(window_->Form_Load(), sameFolder);
        if (sameFolder) {
            EXPECT_TRUE(reportedErrors().empty());
            // Button 3 is the one for 5 lines, so its picture is the 5.jpg that the other folder
            // lacks.
            EXPECT_FALSE(window_->controls().Commandlines[3]->picture().isNull());
        } else {
            ASSERT_EQ(reportedErrors().size(), 1u);
            EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("\"5.jpg\"")));
            EXPECT_TRUE(reportedErrors()[0].contains(QDir::toNativeSeparators(other.path())));
        }
        window_.reset();
    }
}

TEST_F(LayoutTest, EveryControlHasAnAccessibleName) {
    provideFiles();
    std::vector<float> first(15, valueForSymbol(0, 50));
    // Cell 1 alone gets a different symbol, so its description can be told from those of its
    // neighbours.
    first[0] = valueForSymbol(17, 50);
    reelora &window = loadWindow({}, first);
    const reelora::Controls &c = window.controls();
    EXPECT_EQ(c.Command1->accessibleName(), QStringLiteral("SPIN"));
    // The name tells the state of play and not the caption, whose drawn arrow would mean little
    // when read aloud.
    EXPECT_EQ(c.Command3->accessibleName(), QStringLiteral("wins left to right only"));
    EXPECT_EQ(c.Command6->accessibleName(), QStringLiteral("BET MAX"));
    EXPECT_EQ(c.Commandlines[3]->accessibleName(), QStringLiteral("5 lines"));
    EXPECT_EQ(c.Commandcre[10]->accessibleName(), QStringLiteral("10 credits per line"));
    EXPECT_EQ(c.Text1->accessibleName(), QStringLiteral("credits paid"));
    EXPECT_EQ(c.Text3->accessibleName(), QStringLiteral("total credits"));
    EXPECT_EQ(c.Text2->accessibleName(), QStringLiteral("TOTAL BET"));
    EXPECT_EQ(c.Text5->accessibleName(), QStringLiteral("NET GAIN"));
    EXPECT_FALSE(c.Picture2->accessibleName().isEmpty());
    EXPECT_FALSE(c.Picture3->accessibleName().isEmpty());
    // Spoken positions count from 1: cell 8 is reel 7 % 5 + 1 = 3, row 7 / 5 + 1 = 2.
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(c.Image1[static_cast<std::size_t>(k)]->accessibleName(),
                  QStringLiteral("reel %1, row %2").arg((k - 1) % 5 + 1).arg((k - 1) / 5 + 1));
    EXPECT_EQ(c.Image1[1]->accessibleDescription(),
              QStringLiteral("symbol 17, colour 3, figure 2, blue triangle"));
    EXPECT_EQ(c.Image1[2]->accessibleDescription(),
              QString::fromStdString(game::describeSymbol(0)));

    // A screen reader sees the cells and the signs as pictures, with their
    // names and descriptions; the buttons stay buttons.
    for (QWidget *picture :
         {static_cast<QWidget *>(c.Image1[1]), static_cast<QWidget *>(c.Image1[15]),
          static_cast<QWidget *>(c.Picture2), static_cast<QWidget *>(c.Picture3)}) {
        // Qt keeps and owns the interface it returns, so it must not be deleted here.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(picture);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Graphic) << picture->accessibleName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), picture->accessibleName());
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.Image1[1])->text(QAccessible::Description),
              QStringLiteral("symbol 17, colour 3, figure 2, blue triangle"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.Command1)->role(), QAccessible::Button);
    // The background contains the other controls, so it has to be announced as an area and not as
    // one more picture.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.background)->role(), QAccessible::Client);
}

TEST_F(LayoutTest, TabOrderStartsWithSpinAndWalksTheLinesButtons) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    const reelora::Controls &c = window.controls();
    std::vector<QWidget *> chain;
    QWidget *w = c.Command1;
    // The focus chain is a ring, so the walk ends when it comes back to the spin button. The limit
    // of 40 steps keeps a chain that never returns there from looping for ever.
    for (int i = 0; i < 40 && w; ++i) {
        chain.push_back(w);
        w = w->nextInFocusChain();
        if (w == c.Command1)
            break;
    }
    // A widget that is not in the chain gets the chain's length as its position, one past the last
    // valid index.
    auto position = [&](QWidget *widget) {
        return std::find(chain.begin(), chain.end(), widget) - chain.begin();
    };
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(position(c.Commandlines[static_cast<std::size_t>(i)]),
                  position(c.Commandlines[static_cast<std::size_t>(i + 1)]));
    // Together with the rising order checked above, this proves that all five buttons are in the
    // chain: if the last position is below the length, the smaller ones are too.
    EXPECT_LT(position(c.Commandlines[5]), static_cast<long>(chain.size()));
}

// A picture of the window; set REELORA_WINDOW_PICTURE to keep it as a file.
TEST_F(LayoutTest, PictureOfTheWindowShowsReelsAndLine) {
    provideFiles(fewSymbols);
    reelora &window = loadWindow({});
    const QImage picture = window.grab().toImage();
    // Without the variable the pointer is null and nothing is written; the checks below run either
    // way.
    if (const char *path = std::getenv("REELORA_WINDOW_PICTURE"))
        picture.save(QString::fromLocal8Bit(path));
    // The grab includes the menu bar, so heights within the client area need this offset.
    const int top = window.centralWidget()->y();
    // Payline 1 crosses the gap between reels 1 and 2 at the middle row, in
    // dark blue; above it the gap is black.
    EXPECT_EQ(picture.pixelColor(248, top + 114), QColor(0, 0, 128));
    // x = 248 lies in the gap between the first two panels, which end at 239 and begin at 256. The
    // height of 60 is within the top row of cells, 5 to 77, while 114 is the middle of the second
    // row, 78 to 150.
    EXPECT_EQ(picture.pixelColor(248, top + 60), QColor(0, 0, 0));
    // The grey of the window below the reels.
    EXPECT_EQ(picture.pixelColor(400, top + 240), QColor(224, 224, 224));
    // The cells show their symbols' canvases.
    const QImage cell = window.controls().Image1[1]->grab().toImage();
    // Images of different formats compare as unequal even when they look alike, so both are
    // brought to the same one first.
    EXPECT_EQ(cell.convertToFormat(QImage::Format_RGB32),
              window.symbolPictures()[0].convertToFormat(QImage::Format_RGB32));
}

} // namespace
