// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_windows.h"

#include "platform/dialogs.h"
#include "reelora_version.h"
#include "windows/payout.h"
#include "winners/winners_file.h"

#include <QTimer>

namespace {

// Showing a window that is already open does not bring it forward, so it is also raised and
// activated.
template <typename Window> void bringUp(Window *window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void refreshViews(GameWindows &windows) {
    if (windows.recallWindow)
        windows.recallWindow->showNewest();
    if (windows.statisticsWindow)
        windows.statisticsWindow->refresh();
}

// Gathers the bet as it stands at the call. Without a main window the lines and the directions
// keep the defaults of StakeSetup; a maxsymbol of 49 gives a symbolCount of 50.
game::StakeSetup setupNow(const game::SharedState &shared, const reelora *window) {
    game::StakeSetup setup;
    setup.symbolCount = shared.maxsymbol + 1;
    setup.creditsperline = shared.creditsperline;
    if (window) {
        setup.linesplayed = window->state().linesplayed;
        setup.bothways = window->state().bothways;
    }
    return setup;
}

} // namespace

GameWindows::~GameWindows() {
    // Set first, because the end of the main window can emit gameEnded, whose handler looks at
    // this flag. The main window is then destroyed by hand: left to the members' own order, the
    // recall, the session and the window pointers would go before it.
    tearingDown = true;
    mainWindow.reset();
    nameEntry.reset();
}

// The handlers hold references to shared and windows, so both must outlive the window. Call this
// once for each main window: a second call would connect every signal twice.
void connectGameWindows(reelora &window, game::SharedState &shared, GameWindows &windows) {
    // A recall that is not being kept is said in a box of its own once the
    // spin that found it out has been shown, and the game goes on.
    windows.recall.setTellPlayer([&windows](const QString &sentence) {
        const QString title = QString::fromUtf8(reelora_build::title);
        QWidget *owner = windows.mainWindow.get();
        if (!owner) {
            platform::reportError(nullptr, title, sentence);
            return;
        }
        // Gone with the window, should it close first.
        QTimer::singleShot(
            0, owner, [owner, title, sentence] { platform::reportError(owner, title, sentence); });
    });
    QObject::connect(&window, &reelora::payTableAsked, &window, [&shared, &windows] {
        const std::vector<QImage> none;
        reelora *owner = windows.mainWindow.get();
        payout table(shared, owner ? owner->symbolPictures() : none, owner);
        table.exec();
    });
    QObject::connect(&window, &reelora::winnersStartOverAsked, &window,
                     [&windows] { startWinnersOver(windows.mainWindow.get()); });
    QObject::connect(&window, &reelora::gameEnded, &window, [&shared, &windows] {
        if (windows.tearingDown)
            return;
        if (windows.recallWindow)
            windows.recallWindow->close();
        if (windows.statisticsWindow)
            windows.statisticsWindow->close();
        if (!windows.nameEntry)
            windows.nameEntry = std::make_unique<creditsdeck>(shared);
        windows.nameEntry->show();
    });
    QObject::connect(&window, &reelora::gameRecallAsked, &window, [&windows] {
        reelora *owner = windows.mainWindow.get();
        if (!windows.recallWindow) {
            const std::vector<QImage> none;
            windows.recallWindow =
                new gamerecall(windows.recall, owner ? owner->symbolPictures() : none, owner);
        }
        windows.recallWindow->showNewest();
        bringUp(windows.recallWindow.data());
    });
    QObject::connect(&window, &reelora::sessionStatisticsAsked, &window, [&shared, &windows] {
        reelora *owner = windows.mainWindow.get();
        if (!windows.statisticsWindow) {
            // The setup is passed as a function, so that the bet can be read afresh at a refresh
            // instead of staying as it was when the window was made.
            windows.statisticsWindow = new sessionstatistics(
                windows.session,
                [&shared, &windows] { return setupNow(shared, windows.mainWindow.get()); },
                setupOdds, owner);
            // Connected only when the window is made; doing it at each request would refresh
            // several times for one change of bet.
            if (owner)
                QObject::connect(owner, &reelora::betChanged, windows.statisticsWindow.data(),
                                 &sessionstatistics::refresh);
        }
        windows.statisticsWindow->refresh();
        bringUp(windows.statisticsWindow.data());
    });
    QObject::connect(&window, &reelora::spinSettling, &window,
                     [&windows](const game::RecalledSpin &spin) {
                         // Both records take the spin before the views are refreshed, or the open
                         // windows would show figures one spin behind.
                         windows.recall.record(spin);
                         windows.session.spins.push_back(spin);
                         refreshViews(windows);
                     });
    QObject::connect(&window, &reelora::newGameStarted, &window, [&windows] {
        // Only the session starts again; the recall is not cleared here.
        windows.session = {};
        refreshViews(windows);
    });
}
