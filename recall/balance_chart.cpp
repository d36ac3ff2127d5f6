// SPDX-License-Identifier: GPL-2.0-or-later
#include "balance_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

// Plots a session's balances as a line over the spin numbers, with ticks on both axes, a dashed
// line at 2500 and a red circle at each refilled spin. setCurve replaces the data, writes the
// accessible description at once and only schedules the drawing; paintEvent then works out range,
// ticks and positions anew at each paint. The exact amounts serve the description, their double
// copies the drawing. axisTicks is free of the widget and supplies the ticks of both axes.
std::vector<double> axisTicks(double low, double high, int wanted) {
    std::vector<double> ticks;
    // Written as a negation so that a NaN bound also ends here; log10 below needs a rough step
    // above zero.
    if (!(high > low) || wanted < 1)
        return {low};
    const double rough = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Takes the first factor that reaches the rough step. For 2490 to 2510 with 4 wanted, rough is
    // 5 and power 1; 1 and 2 are too small, so the step is 5 and the ticks are 2490, 2495, 2500,
    // 2505 and 2510.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    // Starts at the first multiple of the step that is not below low. The billionth of a step
    // allows for rounding errors that add up, which could otherwise drop a last tick equal to
    // high; the same tolerance turns a near-zero tick into a plain 0.
    for (double tick = std::ceil(low / step) * step; tick <= high + step * 1e-9; tick += step)
        ticks.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    return ticks;
}

BalanceChart::BalanceChart(QWidget *parent) : QWidget(parent) {
    setAccessibleName(tr("balance over the session"));
    setMinimumSize(sizeHint());
    setCurve({}, {});
}

void BalanceChart::setCurve(std::vector<game::Amount> balances, std::vector<int> refills) {
    amounts_ = std::move(balances);
    refills_ = std::move(refills);
    balances_.clear();
    for (const game::Amount amount : amounts_)
        balances_.push_back(amount.toDouble());

    QString description;
    // A single balance is the one before the first spin, so it takes two to have a spin to
    // describe.
    if (amounts_.size() < 2) {
        description = tr("no spins yet");
    } else {
        const auto [low, high] = std::minmax_element(amounts_.begin(), amounts_.end());
        description =
            tr("%1 spins, balance from %2 to %3, lowest %4, highest %5")
                .arg(amounts_.size() - 1)
                .arg(QString::fromStdString(amounts_.front().text()),
                     QString::fromStdString(amounts_.back().text()),
                     QString::fromStdString(low->text()), QString::fromStdString(high->text()));
        if (refills_.empty()) {
            description += tr(", no refills");
        } else {
            QStringList spins;
            for (const int spin : refills_)
                spins << QString::number(spin);
            description += tr(", refilled to 2500 after spin %1").arg(spins.join(", "));
        }
    }
    setAccessibleDescription(description);
    update();
}

void BalanceChart::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font);

    // The range of the balances and the starting balance, with a margin, so
    // that the swings of a short session are not flattened against zero.
    double low = 2500;
    double high = 2500;
    for (const double balance : balances_) {
        low = std::min(low, balance);
        high = std::max(high, balance);
    }
    // The minimum of 10 keeps high above low, which y() divides by: with all balances at 2500 the
    // range is 2490 to 2510.
    const double margin = std::max((high - low) * 0.08, 10.0);
    low = std::max(0.0, low - margin);
    high += margin;
    const std::vector<double> yTicks = axisTicks(low, high, 4);
    int labelWidth = 0;
    for (const double tick : yTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::number(tick, 'f', 0)));

    // The 26 pixels below the plot hold the tick labels and, from 14 down, the caption; 8 stay
    // free on the right.
    const QRectF plot(labelWidth + 10, 8, width() - labelWidth - 18, height() - 8 - 26);
    // At least 1, as x() divides by it even with no spins.
    const int lastSpin = std::max<int>(1, static_cast<int>(balances_.size()) - 1);
    auto x = [&](double spin) { return plot.left() + plot.width() * spin / lastSpin; };
    auto y = [&](double balance) {
        return plot.bottom() - plot.height() * (balance - low) / (high - low);
    };

    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.drawRect(plot);
    painter.setPen(Qt::black);
    for (const double tick : yTicks) {
        const double at = y(tick);
        painter.drawLine(QPointF(plot.left() - 4, at), QPointF(plot.left(), at));
        const QString label = QString::number(tick, 'f', 0);
        painter.drawText(QRectF(0, at - 7, labelWidth + 5, 14), Qt::AlignRight | Qt::AlignVCenter,
                         label);
    }
    for (const double tick : axisTicks(0, lastSpin, 6)) {
        // A short session gets steps below one: for 2 spins the step is 0.5, and the ticks at 0.5
        // and 1.5 are passed over.
        if (tick != std::floor(tick))
            continue;
        const double at = x(tick);
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 4));
        painter.drawText(QRectF(at - 20, plot.bottom() + 4, 40, 12), Qt::AlignCenter,
                         QString::number(tick, 'f', 0));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 14, plot.width(), 12), Qt::AlignCenter,
                     tr("spins"));

    // The starting balance, for reference.
    painter.setPen(QPen(QColor(190, 190, 190), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(2500)), QPointF(plot.right(), y(2500)));

    // Index 0 is the balance before the first spin, so a refilled spin's number is directly its
    // index here and must be below the size of balances_.
    if (balances_.size() >= 2) {
        QPainterPath line;
        line.moveTo(x(0), y(balances_.front()));
        for (std::size_t i = 1; i < balances_.size(); ++i)
            line.lineTo(x(static_cast<double>(i)), y(balances_[i]));
        painter.setPen(QPen(QColor(0, 0, 128), 2));
        painter.drawPath(line);
        painter.setPen(QPen(QColor(255, 0, 0), 1.5));
        painter.setBrush(Qt::NoBrush);
        for (const int spin : refills_)
            painter.drawEllipse(QPointF(x(spin), y(balances_[static_cast<std::size_t>(spin)])), 4,
                                4);
    }
}
