// SPDX-License-Identifier: GPL-2.0-or-later
// Plays through every window and menu once in the game's own English and once
// under each shipped language, and compares what the player reads.
#include "mainwindow/window_fixture.h"

#include "command_line.h"
#include "game/symbols.h"
#include "game_windows.h"
#include "platform/graphical_button.h"
#include "platform/surface.h"
#include "platform/symbol_text.h"
#include "platform/translations.h"
#include "platform/window_layout.h"
#include "reelora_version.h"
#include "windows/frmSplash.h"
#include "windows/payout.h"
#include "winners/winners_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

#include <map>
#include <set>

namespace {

using reelora_test::WindowTest;

const QStringList shipped{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};

// Everything one walk met, by where it was met.
using Texts = std::map<QString, QString>;

// A text may stay as it is in a translation only when it is on this list.
bool mayStayEnglish(const QString &language, const QString &text) {
    // Numbers, amounts, dates and rules of dashes have no language.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        return true;
    // The title is a name.
    if (text.trimmed() == QString::fromUtf8(reelora_build::title))
        return true;
    // The name of an empty place in the table of winners is kept in
    // name.dat as it is.
    if (text.startsWith(QLatin1String("ANONYMOUS")))
        return true;
    // "Version" is the same word in German and French, and so is "PAGE" in
    // French.
    if ((language == QLatin1String("de") || language == QLatin1String("fr")) &&
        text.startsWith(QLatin1String("Version ")))
        return true;
    if (language == QLatin1String("fr") && text == QLatin1String("PAGE 2"))
        return true;
    return false;
}

void addText(Texts &texts, const QString &where, const QString &text) {
    if (!text.isEmpty())
        texts[where] = text;
}

void collectMenu(Texts &texts, const QString &where, QMenu *menu) {
    addText(texts, where + QStringLiteral("/title"), menu->title());
    int index = 0;
    for (QAction *action : menu->actions()) {
        const QString at = where + QStringLiteral("/%1").arg(index++);
        addText(texts, at, action->text());
        if (action->menu())
            collectMenu(texts, at, action->menu());
    }
}

// What the player reads in a window: its title, every shown control's
// caption, text, hint and what a screen reader says of it, the menus and
// everything printed on its surfaces.
void collectWindow(Texts &texts, const QString &where, QWidget *window) {
    std::function<void(QWidget *, const QString &)> walk = [&](QWidget *widget, const QString &at) {
        if (widget != window && !widget->isVisibleTo(window))
            return;
        if (widget->isWindow())
            addText(texts, at + QStringLiteral("/title"), widget->windowTitle());
        addText(texts, at + QStringLiteral("/name"), widget->accessibleName());
        addText(texts, at + QStringLiteral("/description"), widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            addText(texts, at + QStringLiteral("/text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addText(texts, at + QStringLiteral("/text"), button->text());
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            addText(texts, at + QStringLiteral("/text"), box->text());
            addText(texts, at + QStringLiteral("/hint"), box->placeholderText());
        }
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            int index = 0;
            for (QAction *action : bar->actions())
                if (action->menu())
                    collectMenu(texts, at + QStringLiteral("/menu%1").arg(index++), action->menu());
        }
        if (auto *surface = qobject_cast<platform::Surface *>(widget)) {
            int index = 0;
            for (const auto &printed : surface->printed())
                addText(texts, at + QStringLiteral("/print%1").arg(index++), printed.text);
        }
        int index = 0;
        for (QObject *child : widget->children())
            if (auto *childWidget = qobject_cast<QWidget *>(child);
                childWidget && !childWidget->isWindow())
                walk(childWidget, at + QStringLiteral("/%1").arg(index++));
    };
    walk(window, where);
}

// Runs `inside` as soon as the modal window `open` starts is up, then
// closes it.
void withModalWindow(const std::function<void()> &open,
                     const std::function<void(QWidget *)> &inside) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && !seen) {
            seen = true;
            inside(modal);
            modal->close();
        }
    });
    poll.start();
    open();
    poll.stop();
    ASSERT_TRUE(seen) << "no window opened";
}

struct Asked {
    static std::vector<std::pair<QString, QString>> &all() {
        static std::vector<std::pair<QString, QString>> questions;
        return questions;
    }
    static bool answer(const QString &title, const QString &message) {
        all().emplace_back(title, message);
        return false;
    }
};
struct Reported {
    static std::vector<std::pair<QString, QString>> &all() {
        static std::vector<std::pair<QString, QString>> errors;
        return errors;
    }
    static void observe(const QString &title, const QString &message) {
        all().emplace_back(title, message);
    }
};

// A text is cut when it is wider than its place, or drawn below the
// smallest size.
void expectFits(const QString &language, QWidget *window) {
    if (window->layout())
        window->layout()->activate();
    QCoreApplication::processEvents();
    for (auto *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty())
            continue;
        const double needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width() + 0.5)
            << language.toStdString() << ": \"" << label->text().toStdString()
            << "\" is cut in a label " << label->width() << " pixels wide";
        EXPECT_GE(label->font().pointSizeF(), platform::smallestTextPoints);
    }
    for (auto *button : window->findChildren<platform::GraphicalButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const QFont font = button->captionFont();
        EXPECT_GE(font.pointSizeF(), platform::smallestTextPoints) << button->text().toStdString();
        const QRect inside = button->rect().adjusted(4, 4, -4, -4);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, inside.width(), 100000),
                                            Qt::AlignHCenter | Qt::TextWordWrap, button->text());
        EXPECT_LE(needed.width(), inside.width())
            << language.toStdString() << ": \"" << button->text().toStdString() << "\" is cut";
    }
    for (auto *surface : window->findChildren<platform::Surface *>()) {
        for (const auto &printed : surface->printed()) {
            // A rule of dashes is drawn to the window's edge and beyond.
            if (printed.text.count(QLatin1Char('-')) > printed.text.size() / 2)
                continue;
            const double right =
                printed.position.x() + QFontMetricsF(printed.font, &surface->image())
                                           .horizontalAdvance(printed.text.trimmed());
            EXPECT_LE(right, surface->width() + 0.5)
                << language.toStdString() << ": the printed line \"" << printed.text.toStdString()
                << "\" runs out of its window";
            EXPECT_GE(printed.font.pointSizeF(), platform::smallestTextPoints);
        }
    }
    // A window laid out by its layout is never smaller than its contents.
    if (window->layout()) {
        EXPECT_GE(window->width(), window->minimumSizeHint().width()) << language.toStdString();
    }
}

class TranslatedWindows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
        questions_.emplace([](platform::Services &services) {
            services.answerQuestion = &Asked::answer;
            services.observeError = &Reported::observe;
            // Closing the name entry ends the game, not the test.
            services.endProgram = [](int) {};
        });
        provideFiles();
        setWinnersFolder(folder_.path());
    }
    void TearDown() override {
        questions_.reset();
        platform::unloadTranslations();
        WindowTest::TearDown();
    }

    // One game from the splash to the name entry; fit says whether each
    // window's texts are checked for room as well.
    Texts walk(const QString &language) {
        Texts texts;
        Asked::all().clear();
        Reported::all().clear();
        QFile::remove(QDir(folder_.path()).filePath(QStringLiteral("name.dat")));
        QFile::remove(recallFilePath());

        // The command line.
        addText(texts, QStringLiteral("help"),
                QString::fromStdString(answerCommandLine({"--help"})->out));
        addText(texts, QStringLiteral("unknown option"),
                QString::fromStdString(answerCommandLine({"--frobnicate"})->err));

        game::SharedState shared;
        GameWindows windows;
        std::vector<float> values(15, reelora_test::valueForSymbol(0, 50));
        reelora_test::scriptEndingOn(
            reelora_test::cells({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}), 50)
            .appendTo(values);
        game::ScriptedRandom random(values);

        // The splash, which loads the main window.
        auto *splash = new frmSplash([&] {
            windows.mainWindow = std::make_unique<reelora>(shared, random);
            connectGameWindows(*windows.mainWindow, shared, windows);
            drive(*windows.mainWindow);
            return windows.mainWindow->Form_Load();
        });
        EXPECT_TRUE(splash->Form_Load());
        collectWindow(texts, QStringLiteral("splash"), splash);
        expectFits(language, splash);
        delete splash;

        reelora &game = *windows.mainWindow;
        game.show();
        collectWindow(texts, QStringLiteral("game"), &game);
        expectFits(language, &game);

        // A spin, then both directions and the bet at its most.
        const reelora::Controls &c = game.controls();
        c.Command1->click();
        waitFor(game);
        c.Command3->click();
        collectWindow(texts, QStringLiteral("game after a spin"), &game);
        expectFits(language, &game);
        c.Command3->click();

        // The pay table, both pages.
        withModalWindow([&] { c.displayer->trigger(); },
                        [&](QWidget *table) {
                            collectWindow(texts, QStringLiteral("pay table"), table);
                            expectFits(language, table);
                            auto *page2 = table->findChild<platform::GraphicalButton *>();
                            EXPECT_TRUE(page2);
                            if (page2)
                                page2->click();
                            collectWindow(texts, QStringLiteral("pay table page 2"), table);
                            expectFits(language, table);
                        });

        // The recall and the statistics.
        c.recaller->trigger();
        EXPECT_TRUE(windows.recallWindow);
        if (windows.recallWindow) {
            collectWindow(texts, QStringLiteral("recall"), windows.recallWindow);
            expectFits(language, windows.recallWindow);
        }
        c.statisticser->trigger();
        EXPECT_TRUE(windows.statisticsWindow);
        if (windows.statisticsWindow) {
            QSignalSpy arrived(windows.statisticsWindow.data(), &sessionstatistics::oddsArrived);
            EXPECT_TRUE(arrived.wait(20000));
            collectWindow(texts, QStringLiteral("statistics"), windows.statisticsWindow);
            expectFits(language, windows.statisticsWindow);
        }

        // The question before the table of winners starts over.
        c.starter->trigger();
        EXPECT_EQ(Asked::all().size(), 1u);
        for (const auto &[title, message] : Asked::all()) {
            addText(texts, QStringLiteral("question/title"), title);
            addText(texts, QStringLiteral("question/message"), message);
        }

        // The name entry after the game, with a balance that enters the
        // table.
        shared.totalcredits = *game::Amount::fromWhole(1000000);
        creditsdeck entry(shared);
        entry.show();
        QCoreApplication::processEvents();
        collectWindow(texts, QStringLiteral("name entry"), &entry);
        expectFits(language, &entry);
        entry.close();

        // An error box: a window that cannot find its first picture.
        QFile::remove(QDir(folder_.path()).filePath(QStringLiteral("0.emf")));
        {
            GameWindows broken;
            game::ScriptedRandom again(values);
            reelora failing(shared, again);
            connectGameWindows(failing, shared, broken);
            EXPECT_FALSE(failing.Form_Load());
        }
        EXPECT_FALSE(Reported::all().empty());
        for (std::size_t i = 0; i < Reported::all().size(); ++i)
            addText(texts, QStringLiteral("error %1").arg(i), Reported::all()[i].second);
        QFile::link(QDir(QStringLiteral(REELORA_GAME_DIR)).filePath(QStringLiteral("0.emf")),
                    QDir(folder_.path()).filePath(QStringLiteral("0.emf")));
        windows.mainWindow.reset();
        return texts;
    }

    void waitFor(reelora &game) {
        for (long round = 0; game.spinInProgress(); ++round) {
            ASSERT_LT(round, 10'000'000) << "the spin never ended";
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    QTemporaryDir home_;
    std::optional<platform::ScopedServices> questions_;
};

TEST_F(TranslatedWindows, EveryTextIsInTheLanguageTheGameShips) {
    ASSERT_EQ(platform::shippedLanguages(QStringLiteral(REELORA_TRANSLATIONS_DIR)), shipped)
        << "the build lacks a catalogue";
    const Texts english = walk(QStringLiteral("en"));
    ASSERT_GT(english.size(), 100u);
    for (const QString &language : shipped) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(platform::loadTranslations(language, QStringLiteral(REELORA_TRANSLATIONS_DIR)));
        const Texts translated = walk(language);
        platform::unloadTranslations();
        for (const auto &[where, text] : english) {
            const auto found = translated.find(where);
            if (found == translated.end()) {
                ADD_FAILURE() << where.toStdString() << " is missing in " << language.toStdString();
                continue;
            }
            // Amounts and numbers are the game's own in every language.
            const bool figure =
                std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            if (figure && (where.startsWith(QLatin1String("game")) ||
                           where.startsWith(QLatin1String("pay table")))) {
                EXPECT_EQ(found->second, text)
                    << language.toStdString() << ": " << where.toStdString();
            }
            if (found->second == text && !mayStayEnglish(language, text))
                ADD_FAILURE() << language.toStdString() << ": " << where.toStdString()
                              << " is still \"" << text.toStdString() << "\"";
        }
    }
}

// With no catalogue loaded, a second walk reads exactly what the first did:
// nothing of a language stays behind once it is dropped.
TEST_F(TranslatedWindows, WithoutACatalogueEveryTextIsTheGamesOwn) {
    const Texts first = walk(QStringLiteral("en"));
    ASSERT_TRUE(
        platform::loadTranslations(QStringLiteral("de"), QStringLiteral(REELORA_TRANSLATIONS_DIR)));
    platform::unloadTranslations();
    const Texts again = walk(QStringLiteral("en"));
    EXPECT_EQ(first.size(), again.size());
    for (const auto &[where, text] : first) {
        const auto found = again.find(where);
        if (found == again.end())
            ADD_FAILURE() << where.toStdString() << " is gone";
        else if (found->second != text && !where.startsWith(QLatin1String("recall/")))
            ADD_FAILURE() << where.toStdString() << ": \"" << found->second.toStdString()
                          << "\" instead of \"" << text.toStdString() << "\"";
    }
    const auto menu = std::find_if(first.begin(), first.end(), [](const auto &entry) {
        return entry.second == QLatin1String("&file");
    });
    EXPECT_NE(menu, first.end());
}

TEST(PlayerLanguage, FollowsTheDesktopsFirstLanguageTheGameSpeaks) {
    const struct {
        QStringList desktop;
        QString chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},     {{"fr-CA"}, "fr"}, {{"es_ES"}, "es"}, {{"C"}, ""},
        {{"en-US", "en", "de"}, ""}, // English first: the game's own texts
        {{"it-IT", "fr-FR"}, "fr"},  // no Italian: the next one
        {{"pt-BR", "ja"}, ""},       {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::chooseLanguage(c.desktop, shipped), c.chosen)
            << c.desktop.join(',').toStdString();
}

// Qt's own texts (the buttons of a question box) come in the language
// chosen, and only in a language the game ships.
TEST(PlayerLanguage, QtsOwnTextsFollowTheGamesLanguage) {
    ASSERT_TRUE(
        platform::loadTranslations(QStringLiteral("de"), QStringLiteral(REELORA_TRANSLATIONS_DIR)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    platform::unloadTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_FALSE(
        platform::loadTranslations(QStringLiteral("it"), QStringLiteral(REELORA_TRANSLATIONS_DIR)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

} // namespace

// The names of the colours and figures come from the game's own tables: each
// has its word in every shipped language.
TEST(PlayerLanguage, EveryColourAndFigureHasItsWord) {
    // The same word in the translation as in English.
    const std::set<std::pair<QString, QString>> sameWord{
        {"fr", "orange"}, {"fr", "magenta"}, {"fr", "triangle"}, {"es", "magenta"}};
    for (const QString &language : shipped) {
        ASSERT_TRUE(platform::loadTranslations(language, QStringLiteral(REELORA_TRANSLATIONS_DIR)));
        std::vector<std::string_view> names;
        for (const auto &colour : game::symbolColours)
            names.push_back(colour.name);
        names.insert(names.end(), game::symbolFigures.begin(), game::symbolFigures.end());
        for (std::string_view name : names) {
            const QString english = QString::fromUtf8(name.data(), qsizetype(name.size()));
            const QString word =
                QCoreApplication::translate("symbol", english.toUtf8().constData());
            if (!sameWord.count({language, english})) {
                EXPECT_NE(word, english) << language.toStdString() << ": " << english.toStdString();
            }
        }
        for (int symbol = 0; symbol < game::maxSymbols; ++symbol)
            EXPECT_FALSE(platform::symbolDescription(symbol).contains(QLatin1String("colour")));
        platform::unloadTranslations();
    }
}

// Texts longer than their places are drawn smaller, never below 6 pt, and
// page 2's headings stay over their columns of figures.
TEST(LongTranslations, ShrinkInTheirPlacesAndKeepPageTwosColumns) {
    game::SharedState shared;
    shared.maxsymbol = 49;
    const std::vector<QImage> none;
    auto headings = [&] {
        payout table(shared, none);
        table.findChild<platform::GraphicalButton *>()->click();
        const auto *surface = table.findChild<platform::Surface *>();
        return std::vector<platform::Surface::PrintedText>(surface->printed().begin(),
                                                           surface->printed().end());
    };
    const auto english = headings();
    ASSERT_TRUE(platform::loadTranslations(QStringLiteral("xx"),
                                           QStringLiteral(REELORA_LONG_TRANSLATIONS_DIR)));
    const auto longer = headings();
    platform::unloadTranslations();

    // English: one line of three headings, as designed.
    ASSERT_GE(english.size(), 2u);
    EXPECT_EQ(english[0].text.count(QLatin1String("any color combination")), 3);
    // The long ones: each heading in its column, at the place the English
    // heading of the same count begins, smaller, on as many lines as it
    // needs; the rule below them moves down under them, above the first row.
    const QFontMetricsF designed(english[0].font);
    const double columnWidth = 24 * designed.horizontalAdvance(QChar(' '));
    const auto rule = std::find_if(longer.begin(), longer.end(), [](const auto &printed) {
        return printed.text.startsWith(QLatin1String("---"));
    });
    ASSERT_NE(rule, longer.end());
    EXPECT_EQ(rule->text, english[1].text);
    EXPECT_GE(rule->position.y(), english[1].position.y());
    EXPECT_LT(rule->position.y() + QFontMetricsF(rule->font).height(), 42.0);
    std::map<int, QString> headingOf;
    for (auto printed = longer.begin(); printed != rule; ++printed) {
        const int k = static_cast<int>(
            std::lround((printed->position.x() - english[0].position.x()) / columnWidth));
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        const double englishColumn =
            english[0].position.x() + designed.horizontalAdvance(english[0].text.left(
                                          english[0].text.indexOf(QString::number(k + 3)) - 1));
        EXPECT_NEAR(printed->position.x(), englishColumn, 0.5) << k;
        EXPECT_TRUE(printed->text.startsWith(QLatin1Char(' ')));
        EXPECT_GE(printed->font.pointSizeF(), platform::smallestTextPoints);
        EXPECT_LT(printed->font.pointSizeF(), english[0].font.pointSizeF());
        EXPECT_LE(QFontMetricsF(printed->font).horizontalAdvance(printed->text), columnWidth + 0.5)
            << printed->text.toStdString();
        EXPECT_LE(printed->position.y() + QFontMetricsF(printed->font).height(),
                  rule->position.y() + 0.5);
        headingOf[k] += printed->text;
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(headingOf[k].simplified(),
                  QStringLiteral("%1 of one colour, any figures at all").arg(k + 3));
    // The long note is printed smaller, inside the window.
    const auto note = std::find_if(longer.begin(), longer.end(), [](const auto &printed) {
        return printed.text.contains(QLatin1String("Paid out whenever"));
    });
    ASSERT_NE(note, longer.end());
    EXPECT_LT(note->font.pointSizeF(), 16.0);
    EXPECT_GE(note->font.pointSizeF(), platform::smallestTextPoints);
    EXPECT_LE(QFontMetricsF(note->font).horizontalAdvance(note->text), payout::clientWidth + 0.5);
}

// A failed save names its cause in the player's language, phrase by phrase;
// in English the message is the game's own.
TEST(PlayerLanguage, AFailedSaveSaysWhyInThePlayersLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("name.dat"));
    auto refuse = [](platform::ReplaceStep step) {
        return step == platform::ReplaceStep::write ? EACCES : 0;
    };
    const SaveResult english = savewinners(defaultWinners(), path, refuse);
    ASSERT_FALSE(english.ok);
    EXPECT_TRUE(english.error.startsWith(QLatin1String("The table of winners was not saved.\n")));
    EXPECT_TRUE(english.error.contains(QLatin1String("permission denied")))
        << english.error.toStdString();
    const struct {
        const char *language;
        const char *sentence;
        const char *why;
    } cases[] = {
        {"de", "Die Bestenliste wurde nicht gespeichert.", "Zugriff verweigert"},
        {"fr", "Le tableau des gagnants n'a pas été enregistré.", "permission refusée"},
        {"es", "No se ha guardado la tabla de ganadores.", "permiso denegado"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(platform::loadTranslations(QString::fromLatin1(c.language),
                                               QStringLiteral(REELORA_TRANSLATIONS_DIR)));
        const SaveResult saved = savewinners(defaultWinners(), path, refuse);
        platform::unloadTranslations();
        ASSERT_FALSE(saved.ok);
        EXPECT_TRUE(saved.error.startsWith(QString::fromUtf8(c.sentence)))
            << saved.error.toStdString();
        EXPECT_TRUE(saved.error.contains(QString::fromUtf8(c.why))) << saved.error.toStdString();
        EXPECT_TRUE(saved.error.contains(path)) << saved.error.toStdString();
    }
}
