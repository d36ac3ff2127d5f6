// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/session_statistics.h"
#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "recall/gamerecall.h"
#include "recall/recall_file.h"
#include "recall/sessionstatistics.h"
#include "winners/creditsdeck.h"

#include <QPointer>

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

    RecallStore recall; // read on first need
    game::Session session;
    // Made when first opened, owned by the main window.
    QPointer<gamerecall> recallWindow;
    QPointer<sessionstatistics> statisticsWindow;
};

// What the main window asks of the other windows, connected to its
// signals: the pay table, opened modally as a new window each time with the
// main window's symbol pictures; the reset of the table of winners; the
// name-entry window at the end of the game, made once and shown (asking
// again shows the same one); the game recall and the session statistics,
// each made when first opened and kept up to date while open.
void connectGameWindows(reelora &window, game::SharedState &shared, GameWindows &windows);
