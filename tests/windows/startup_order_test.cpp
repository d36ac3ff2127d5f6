// SPDX-License-Identifier: GPL-2.0-or-later
#include "mainwindow/reelora.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "tools/make-assets/assets.h"
#include "windows/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Runs the splash and the real main window together on a manual clock: the splash's loader builds
// and loads the main window, and moving the clock by three seconds then makes the splash delete
// itself while the main window stays. The loader runs inside the splash's Form_Load, so mainWindow
// is set once that returns.
TEST(GameStartupOrder, SplashFirstThenTheMainWindowThenTheSplashGoes) {
    initAssets();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR)));
    platform::ManualTimeSource time;
    // Installed before the splash exists, so its timer runs on this clock from the start.
    const platform::ScopedServices manualTime(
        [&](platform::Services &services) { services.time = &time; });

    game::SharedState shared;
    game::ScriptedRandom random({0.1f, 0.5f, 0.9f});
    std::unique_ptr<reelora> mainWindow;
    bool splashUpWhileLoading = false;
    QPointer<frmSplash> splash;
    splash = new frmSplash([&] {
        splashUpWhileLoading = splash->isVisible() && splash->timer().interval() == 3000;
        mainWindow = std::make_unique<reelora>(shared, random);
        return mainWindow->Form_Load();
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);

    ASSERT_TRUE(splash->Form_Load());
    EXPECT_TRUE(splashUpWhileLoading);
    ASSERT_TRUE(mainWindow);
    // The main window is up within the splash's three seconds.
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(shared.creditsperline, *game::Amount::fromWhole(1));

    // No game time has passed until here; the 20 seconds of real time below just bound the wait
    // for events.
    time.advance(3000ms);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!splash.isNull() && elapsed.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(splash.isNull()) << "the splash is still up";
    EXPECT_TRUE(mainWindow->isVisible());

    // The window goes while the game folder is still the current one.
    mainWindow.reset();
    QDir::setCurrent(previous);
}

} // namespace
