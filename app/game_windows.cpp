#include "game_windows.h"

#include "windows/payout.h"
#include "winners/winners_file.h"

GameWindows::~GameWindows() {
    tearingDown = true;
    mainWindow.reset();
    nameEntry.reset();
}

reeloraHooks gameHooks(game::SharedState &shared, GameWindows &windows) {
    return reeloraHooks{
        [&shared, &windows] {
            const std::vector<QImage> none;
            reelora *owner = windows.mainWindow.get();
            payout table(shared, owner ? owner->symbolPictures() : none, owner);
            table.exec();
        },
        [&windows] { startWinnersOver(windows.mainWindow.get()); },
        [&shared, &windows] {
            if (windows.tearingDown)
                return;
            if (!windows.nameEntry)
                windows.nameEntry = std::make_unique<creditsdeck>(shared);
            windows.nameEntry->show();
        },
    };
}
