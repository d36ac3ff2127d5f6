// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/session_statistics.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

class BalanceChart;
class QLabel;
class QLineEdit;

// What the pay schedule makes of one bet set-up, per spin.
struct SetupOdds {
    double rtp = 0;          // return per credit staked
    std::string rtpFraction; // the same, as an exact fraction
    // Of one spin's return per credit staked, and the share of spins that
    // pay; nullopt where they are not worked out.
    std::optional<double> stddev;
    std::optional<double> hitFrequency;
};

// The session statistics: the figures of this session's spins beside what
// the pay schedule promises for the stake now set, and the balance chart.
class sessionstatistics : public QDialog {
    Q_OBJECT
public:
    using SetupNow = std::function<game::StakeSetup()>;
    using OddsOf = std::function<std::optional<SetupOdds>(const game::StakeSetup &)>;

    sessionstatistics(const game::Session &session, SetupNow setupNow, OddsOf oddsOf,
                      QWidget *parent = nullptr);

    // Shows the figures again: after a spin, a NEW GAME or a change of bet.
    void refresh();

signals:
    // The exact figures of a set-up, worked out in the background, have
    // arrived and are shown.
    void oddsArrived();

public:
    struct Controls {
        QLineEdit *spins = nullptr;
        QLineEdit *staked = nullptr;
        QLineEdit *paid = nullptr;
        QLineEdit *measuredReturn = nullptr;
        QLineEdit *stakeNow = nullptr;
        QLineEdit *exactReturn = nullptr;
        QLineEdit *returnAtStake = nullptr;
        QLineEdit *returnBand = nullptr; // where that return falls 95 times in 100
        QLineEdit *hitFrequency = nullptr;
        QLineEdit *lessThanStaked = nullptr;
        QLineEdit *biggestWin = nullptr;
        BalanceChart *chart = nullptr;
    };
    const Controls &controls() const { return c_; }

private:
    using SetupKey = std::tuple<int, std::int64_t, int, bool>;
    // The odds of a set-up once they are known; the first call starts
    // working them out on another thread and gives nullopt.
    const std::optional<SetupOdds> *oddsFor(const game::StakeSetup &setup);

    const game::Session &session_;
    SetupNow setupNow_;
    OddsOf oddsOf_;
    // Worked out once per set-up: the exact figures of nine lines in both
    // directions take most of a second.
    std::map<SetupKey, std::optional<SetupOdds>> odds_;
    std::set<SetupKey> pending_;
    Controls c_;
};

// "12.5 %" with the given number of decimals.
QString percentText(double ratio, int decimals = 2);

// The exact figures of a set-up, from the pay schedule's own mathematics;
// nullopt where they cannot be had (a fractional stake).
std::optional<SetupOdds> setupOdds(const game::StakeSetup &setup);
