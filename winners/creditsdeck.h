// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/shared_state.h"
#include "platform/timer.h"
#include "winners_file.h"

#include <QWidget>

#include <array>

class QLineEdit;

// The name-entry window that closes every game: it ranks the final balance
// against the table of winners, lets the player put a name on the row the
// balance takes, saves the table and ends the program.
class creditsdeck : public QWidget {
    Q_OBJECT
public:
    explicit creditsdeck(game::SharedState &shared, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Activate();
    void Textdata_KeyPress(int index);
    void Timer1_Timer();
    void Form_Click();

    QLineEdit *makeRow(int index);
    void saveAndEnd();
    void endNow(int exitCode);

    game::SharedState &shared_;
    WinnersTable winners_;
    bool fromFile_ = false;
    bool notplaced_ = true;
    bool activated_ = false;
    bool ended_ = false;
    std::array<QLineEdit *, winnersCount> Textdata{};
    platform::Timer Timer1;
};
