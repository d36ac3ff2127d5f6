#include "game_windows.h"

#include "platform/events.h"
#include "platform/time_source.h"
#include "tools/make-assets/assets.h"
#include "windows/payout.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A game whose main window has loaded from the game folder; the test then
// plays in a folder of its own so that no winners file lands in the game
// folder.
class LoadedGame : public testing::Test {
protected:
    void SetUp() override {
        initAssets();
        platform::setTimeSource(&time);
        platform::setEndProgramHandler([](int) {});
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR)));
        windows.mainWindow = std::make_unique<reelora>(shared, hooks, random);
        ASSERT_TRUE(windows.mainWindow->Form_Load());
        ASSERT_TRUE(playFolder.isValid());
        QDir::setCurrent(playFolder.path());
    }
    void TearDown() override {
        windows.nameEntry.reset();
        windows.mainWindow.reset();
        QDir::setCurrent(previous);
        platform::setEndProgramHandler(nullptr);
        platform::setTimeSource(nullptr);
    }

    platform::ManualTimeSource time;
    QString previous;
    QTemporaryDir playFolder;
    game::SharedState shared;
    game::ScriptedRandom random{{0.3f, 0.7f}};
    GameWindows windows;
    reeloraHooks hooks = gameHooks(shared, windows);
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
    hooks.showNameEntry();
    ASSERT_TRUE(windows.nameEntry);
    const creditsdeck *first = windows.nameEntry.get();
    EXPECT_TRUE(first->isVisible());
    hooks.showNameEntry();
    EXPECT_EQ(windows.nameEntry.get(), first);
    int shown = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<const creditsdeck *>(widget) && widget->isVisible())
            ++shown;
    EXPECT_EQ(shown, 1);
}

} // namespace
