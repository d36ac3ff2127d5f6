// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/spin_recall.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class RecalledReels;
class RecallStore;
namespace platform {
class Announcement;
}

// The game recall: one of the last ten settled spins at a time, the newest
// first ("spin 1 of n"); "previous" goes to the older spin, "next" to the
// newer one.
class gamerecall : public QDialog {
    Q_OBJECT
public:
    gamerecall(RecallStore &store, const std::vector<QImage> &pictures, QWidget *parent = nullptr);

    // Shows the newest spin of the store again (after a spin was recorded).
    void showNewest();
    // 1 is the newest; 0 while the recall is empty.
    int shownSpin() const { return k_; }

    struct Controls {
        RecalledReels *reels = nullptr;
        QLabel *position = nullptr; // "spin 1 of 10"
        QLineEdit *lines = nullptr;
        QLineEdit *creditsPerLine = nullptr;
        QLineEdit *totalBet = nullptr;
        QLineEdit *creditsPaid = nullptr;
        QLineEdit *balance = nullptr;
        QLineEdit *settled = nullptr;
        QLineEdit *linesWon = nullptr; // "2, 5", or "none"
        QPushButton *previous = nullptr;
        QPushButton *next = nullptr;
        // Says the spin previous or next moved to.
        platform::Announcement *announcement = nullptr;
    };
    const Controls &controls() const { return c_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void previous_Click();
    void moveTo(int k, QPushButton *pressed, QPushButton *other);
    void next_Click();
    void showSpin(int k);
    void showFigures(int k);

    RecallStore &store_;
    Controls c_;
    int k_ = 0;
};

// "2026-12-18 14:05:09" on the player's clock.
QString localTimeText(std::int64_t millisecondsSinceEpoch);
