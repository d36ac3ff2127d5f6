// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_windows.h"

#include "recall/recall_file.h"

#include "platform/events.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "tools/make-assets/assets.h"
#include "windows/payout.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A game whose main window has loaded from the game folder; the test then
// plays in a folder of its own so that no winners file lands in the game
// folder.
class LoadedGame : public testing::Test {
protected:
    void SetUp() override {
        initAssets();
        fakes.emplace([this](platform::Services &services) {
            services.time = &time;
            services.endProgram = [](int) {};
        });
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR)));
        windows.mainWindow = std::make_unique<reelora>(shared, random);
        connectGameWindows(*windows.mainWindow, shared, windows);
        ASSERT_TRUE(windows.mainWindow->Form_Load());
        ASSERT_TRUE(playFolder.isValid());
        QDir::setCurrent(playFolder.path());
    }
    void TearDown() override {
        windows.nameEntry.reset();
        windows.mainWindow.reset();
        QDir::setCurrent(previous);
        fakes.reset();
    }

    platform::ManualTimeSource time;
    std::optional<platform::ScopedServices> fakes;
    QString previous;
    QTemporaryDir playFolder;
    game::SharedState shared;
    game::ScriptedRandom random{{0.3f, 0.7f}};
    GameWindows windows;
};

TEST_F(LoadedGame, ThePayTableMenuItemOpensANewModalTableEachTime) {
    const auto &pictures = windows.mainWindow->symbolPictures();
    ASSERT_FALSE(pictures.empty());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *table = qobject_cast<payout *>(QApplication::activeModalWidget());
            ASSERT_NE(table, nullptr);
            seen = true;
            EXPECT_TRUE(table->isModal());
            EXPECT_EQ(table->parentWidget(), windows.mainWindow.get());
            EXPECT_EQ(table->activationCount(), 1);
            EXPECT_TRUE(table->pageButton().isVisible());
            const auto &images = table->symbolImages();
            ASSERT_EQ(images.size(), static_cast<std::size_t>(shared.maxsymbol + 1));
            for (std::size_t i = 0; i < images.size(); ++i)
                EXPECT_EQ(images[i]->picture(), pictures[i]) << "symbol " << i;
            // Page 2 on the first opening; the second must start on page 1.
            if (opening == 0)
                table->Command1_Click();
            table->close();
        });
        windows.mainWindow->controls().displayer->trigger();
        EXPECT_TRUE(seen);
        // Closing unloaded it.
        EXPECT_TRUE(windows.mainWindow->findChildren<payout *>().isEmpty());
    }
}

TEST_F(LoadedGame, TheNameEntryWindowIsMadeOnceAndShown) {
    emit windows.mainWindow->gameEnded();
    ASSERT_TRUE(windows.nameEntry);
    const creditsdeck *first = windows.nameEntry.get();
    EXPECT_TRUE(first->isVisible());
    emit windows.mainWindow->gameEnded();
    EXPECT_EQ(windows.nameEntry.get(), first);
    int shown = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<const creditsdeck *>(widget) && widget->isVisible())
            ++shown;
    EXPECT_EQ(shown, 1);
}

// The recall and the statistics are made when first opened, not at
// start-up, follow every spin and NEW GAME while open, and close with the
// game.
TEST_F(LoadedGame, RecallAndStatisticsAreMadeOnFirstOpenAndFollowThePlay) {
    QFile::remove(recallFilePath());
    EXPECT_TRUE(windows.recallWindow.isNull());
    EXPECT_TRUE(windows.statisticsWindow.isNull());
    const reelora::Controls &c = windows.mainWindow->controls();

    game::RecalledSpin spin;
    spin.symbolCount = 50;
    spin.creditsperline = *game::Amount::fromWhole(1);
    spin.stake = *game::Amount::fromWhole(1);
    spin.balance = *game::Amount::fromWhole(2499);
    emit windows.mainWindow->spinSettling(spin);
    c.recaller->trigger();
    c.statisticser->trigger();
    ASSERT_FALSE(windows.recallWindow.isNull());
    ASSERT_FALSE(windows.statisticsWindow.isNull());
    EXPECT_TRUE(windows.recallWindow->isVisible());
    EXPECT_TRUE(windows.statisticsWindow->isVisible());
    EXPECT_EQ(windows.recallWindow->controls().position->text(), QStringLiteral("spin 1 of 1"));

    spin.paid = *game::Amount::fromWhole(3);
    spin.balance = *game::Amount::fromWhole(2501);
    emit windows.mainWindow->spinSettling(spin);
    EXPECT_EQ(windows.recallWindow->controls().position->text(), QStringLiteral("spin 1 of 2"));
    EXPECT_EQ(windows.statisticsWindow->controls().spins->text(), QStringLiteral("2"));
    EXPECT_EQ(windows.statisticsWindow->controls().paid->text(), QStringLiteral("3"));
    EXPECT_EQ(loadRecall(recallFilePath()).recall.size(), 2U);

    c.newor->trigger();
    EXPECT_EQ(windows.statisticsWindow->controls().spins->text(), QStringLiteral("0"));
    EXPECT_EQ(windows.recallWindow->controls().position->text(), QStringLiteral("spin 1 of 2"));

    // The same windows again, not new ones.
    const gamerecall *recall = windows.recallWindow.data();
    c.recaller->trigger();
    EXPECT_EQ(windows.recallWindow.data(), recall);

    emit windows.mainWindow->gameEnded();
    EXPECT_FALSE(windows.recallWindow->isVisible());
    EXPECT_FALSE(windows.statisticsWindow->isVisible());
    QFile::remove(recallFilePath());
}

// A recall that can be neither read nor moved aside (a folder in its place,
// and a folder of older damage where it would go) is said once, in the
// game, in a sentence, after the spin that found it; the game plays on and,
// once the cause is gone, the spins are kept again.
QStringList errorsSaid;

TEST_F(LoadedGame, ARecallThatIsNotKeptIsSaidOnceInTheGame) {
    QStringList &said = errorsSaid;
    said.clear();
    const platform::ScopedServices observing([](platform::Services &services) {
        services.observeError = [](const QString &, const QString &message) {
            errorsSaid << message;
        };
    });
    const QString file = recallFilePath();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file + "/in the way"));
    ASSERT_TRUE(QDir().mkpath(file + ".bad/older damage"));

    game::RecalledSpin spin;
    spin.symbolCount = 50;
    spin.creditsperline = *game::Amount::fromWhole(1);
    spin.stake = *game::Amount::fromWhole(1);
    spin.balance = *game::Amount::fromWhole(2499);
    emit windows.mainWindow->spinSettling(spin);
    EXPECT_TRUE(said.isEmpty()) << "said within the spin's own settlement";
    QCoreApplication::processEvents();
    emit windows.mainWindow->spinSettling(spin);
    QCoreApplication::processEvents();
    ASSERT_EQ(said.size(), 1) << said.join('|').toStdString();
    EXPECT_TRUE(said[0].startsWith(QLatin1String("Spins are not being kept")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(file)) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith('.')) << said[0].toStdString();

    ASSERT_TRUE(QDir(file).removeRecursively());
    emit windows.mainWindow->spinSettling(spin);
    QCoreApplication::processEvents();
    EXPECT_EQ(said.size(), 1);
    EXPECT_EQ(loadRecall(file).recall.size(), 3U);
    QFile::remove(file);
    QDir(file + ".bad").removeRecursively();
}

} // namespace
