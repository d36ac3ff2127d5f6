// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/amount.h"

#include <QWidget>

#include <vector>

// The balance over a session's spins: the balance before the first spin
// and after each one, with the spins that were refilled to the starting
// balance marked. A screen reader gets its figures as a description.
class BalanceChart : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChart(QWidget *parent = nullptr);

    // balances[0] is the balance before the first spin; refills holds the
    // numbers (1 on) of the spins that were refilled.
    void setCurve(std::vector<game::Amount> balances, std::vector<int> refills);

    QSize sizeHint() const override { return {480, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<double> balances_;
    std::vector<int> refills_;
    std::vector<game::Amount> amounts_;
};

// Round steps for an axis from `low` to `high`: 1, 2 or 5 times a power of
// ten, about `wanted` of them.
std::vector<double> axisTicks(double low, double high, int wanted);
