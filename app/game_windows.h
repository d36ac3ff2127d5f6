#pragma once

#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "winners/creditsdeck.h"

#include <memory>

// The windows of a running game, owned by main and torn down before the
// shared state they read.
struct GameWindows {
    GameWindows() = default;
    GameWindows(const GameWindows &) = delete;
    GameWindows &operator=(const GameWindows &) = delete;
    // Tearing down is not the end of a game: a main window destroyed here
    // (after a failed start-up, or at the program's end) brings up no
    // name-entry window.
    ~GameWindows();

    std::unique_ptr<reelora> mainWindow;
    std::unique_ptr<creditsdeck> nameEntry; // made once, on first need
    bool tearingDown = false;
};

// What the main window asks of the other windows: the pay table, opened
// modally as a new window each time with the main window's symbol pictures;
// the reset of the table of winners; the name-entry window, made once and
// shown (asking again shows the same one).
reeloraHooks gameHooks(game::SharedState &shared, GameWindows &windows);
