// SPDX-License-Identifier: GPL-2.0-or-later
#include "sessionstatistics.h"

#include "balance_chart.h"
#include "figure_rows.h"
#include "reelora_version.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Fills the window of session figures and has the exact odds of the stake worked out in the
// background. The constructor lays out a row per figure and the chart, then calls refresh(), which
// reads the session and the stake now set and rewrites the figures. refresh() asks oddsFor() for
// the exact odds; on a miss that starts a pool thread, whose queued answer fills the cache and
// calls refresh() again. The cache and the pending keys are changed on the window's thread, while
// the worker uses its own copies.
QString amountText(game::Amount amount) {
    return QString::fromStdString(amount.text());
}

QString setupText(const game::StakeSetup &setup) {
    return sessionstatistics::tr("%1 lines %2, %3 credits per line, %4 symbols")
        .arg(setup.linesplayed)
        .arg(setup.bothways ? sessionstatistics::tr("both directions")
                            : sessionstatistics::tr("one direction"))
        .arg(amountText(setup.creditsperline))
        .arg(setup.symbolCount);
}

} // namespace

// The ratio is a plain fraction: 0.125 with two decimals gives "12.50 %".
QString percentText(double ratio, int decimals) {
    return QStringLiteral("%1 %").arg(ratio * 100.0, 0, 'f', decimals);
}

// The session is held by reference and read again at each refresh(), so it must outlive the
// window.
sessionstatistics::sessionstatistics(const game::Session &session, SetupNow setupNow, OddsOf oddsOf,
                                     QWidget *parent)
    : QDialog(parent), session_(session), setupNow_(std::move(setupNow)),
      oddsOf_(std::move(oddsOf)) {
    setWindowTitle(sessionstatistics::tr("%1 - session statistics")
                       .arg(QString::fromUtf8(reelora_build::title)));
    setAccessibleName(sessionstatistics::tr("session statistics"));
    auto *figures = new QFormLayout;
    auto addFigure = [&](const QString &caption) { return addFigureRow(figures, this, caption); };
    c_.spins = addFigure(tr("spins this session"));
    c_.staked = addFigure(tr("total staked"));
    c_.paid = addFigure(tr("total paid"));
    c_.measuredReturn = addFigure(tr("measured return"));
    c_.stakeNow = addFigure(tr("stake now set"));
    c_.exactReturn = addFigure(tr("exact return of that stake"));
    c_.returnAtStake = addFigure(tr("measured return at that stake"));
    c_.returnBand = addFigure(tr("95 % band of that return"));
    c_.hitFrequency = addFigure(tr("hit frequency at that stake"));
    c_.lessThanStaked = addFigure(tr("spins that paid less than staked"));
    c_.biggestWin = addFigure(tr("biggest win"));
    c_.chart = new BalanceChart(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(c_.chart);
    // The window grows with its longest figure.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because refresh() writes through the figure and chart pointers set above.
    refresh();
}

// Three answers are possible: nullptr while the odds are being worked out, a pointer to nullopt
// when they cannot be had, or a pointer to the odds. A returned pointer stays valid as the cache
// grows, since inserting into a std::map moves no element.
const std::optional<SetupOdds> *sessionstatistics::oddsFor(const game::StakeSetup &setup) {
    // The stake enters the key as its raw integer, so keys compare exactly, without floating-point
    // rounding.
    const SetupKey key = std::make_tuple(setup.symbolCount, setup.creditsperline.raw(),
                                         setup.linesplayed, setup.bothways);
    if (const auto found = odds_.find(key); found != odds_.end())
        return &found->second;
    if (!oddsOf_) {
        // With no function to ask, the answer is settled at once and cached as unknown; otherwise
        // the window would stay at "working it out".
        return &odds_.emplace(key, std::nullopt).first->second;
    }
    // insert() reports true just for a new key, so refreshes during the calculation do not start
    // it a second time.
    if (pending_.insert(key).second) {
        QPointer<sessionstatistics> self(this);
        QThreadPool::globalInstance()->start([self, key, setup, oddsOf = oddsOf_] {
            std::optional<SetupOdds> odds = oddsOf(setup);
            // Back on the window's thread, if the window is still there.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, key, odds = std::move(odds)] {
                    // The window may have been deleted while the worker ran; its result is then
                    // dropped.
                    if (!self)
                        return;
                    // The cache is filled before refresh(), whose oddsFor() would otherwise start
                    // the same work again. If the stake has changed meanwhile, refresh() shows the
                    // new one and this result waits in the cache.
                    self->pending_.erase(key);
                    self->odds_.emplace(key, odds);
                    self->refresh();
                    emit self->oddsArrived();
                },
                Qt::QueuedConnection);
        });
    }
    return nullptr;
}

void sessionstatistics::refresh() {
    const game::StakeSetup setup = setupNow_ ? setupNow_() : game::StakeSetup{};
    const game::SessionFigures figures = game::sessionFigures(session_, setup);
    const std::optional<SetupOdds> *known = oddsFor(setup);
    // "Not ready" and "cannot be had" both become nullopt here, which is enough for the band and
    // the hit frequency; the exact return below needs `known` to tell them apart.
    const std::optional<SetupOdds> odds = known ? *known : std::nullopt;
    const QString none = sessionstatistics::tr("no spins yet");

    c_.spins->setText(QString::number(figures.spins));
    c_.staked->setText(amountText(figures.staked));
    c_.paid->setText(amountText(figures.paid));
    c_.measuredReturn->setText(figures.measuredReturn ? percentText(*figures.measuredReturn)
                                                      : none);
    c_.stakeNow->setText(setupText(setup));
    c_.exactReturn->setText(
        !known ? sessionstatistics::tr("working it out")
        : odds ? QStringLiteral("%1 (%2)").arg(percentText(odds->rtp, 8),
                                               QString::fromStdString(odds->rtpFraction))
               : sessionstatistics::tr("not known for this stake"));

    c_.returnAtStake->setText(figures.measuredReturnAtSetup
                                  ? sessionstatistics::tr("%1 over %2 spins")
                                        .arg(percentText(*figures.measuredReturnAtSetup))
                                        .arg(figures.spinsAtSetup)
                                  : sessionstatistics::tr("no spins at this stake yet"));
    // The band narrows with the number of spins, so it needs at least one spin as well as a known
    // spread.
    if (odds && odds->stddev && figures.spinsAtSetup > 0) {
        const game::ReturnBand band =
            game::returnBand95(odds->rtp, *odds->stddev, figures.spinsAtSetup);
        // After few spins the low end can fall below zero, but a return cannot, so the band is
        // shown from 0.
        c_.returnBand->setText(
            sessionstatistics::tr("%1 to %2 for %3 spins")
                .arg(percentText(std::max(0.0, band.low)), percentText(band.high))
                .arg(figures.spinsAtSetup));
    } else {
        c_.returnBand->setText(sessionstatistics::tr("none yet"));
    }
    QString hits = figures.hitFrequencyAtSetup
                       ? sessionstatistics::tr("measured %1 over %2 spins")
                             .arg(percentText(*figures.hitFrequencyAtSetup))
                             .arg(figures.spinsAtSetup)
                       : sessionstatistics::tr("no spins at this stake yet");
    // The exact share is added even when nothing has been measured at this stake yet.
    if (odds && odds->hitFrequency)
        hits += sessionstatistics::tr("; PAR sheet %1").arg(percentText(*odds->hitFrequency));
    c_.hitFrequency->setText(hits);
    c_.lessThanStaked->setText(sessionstatistics::tr("%1 (%2 of them paid something)")
                                   .arg(figures.paidLessThanStaked)
                                   .arg(figures.paidSomethingLessThanStaked));
    c_.biggestWin->setText(amountText(figures.biggestWin));
    // A screen reader says the caption as the name and the figure after it.
    for (QLabel *figure :
         {c_.spins, c_.staked, c_.paid, c_.measuredReturn, c_.stakeNow, c_.exactReturn,
          c_.returnAtStake, c_.returnBand, c_.hitFrequency, c_.lessThanStaked, c_.biggestWin})
        figure->setAccessibleDescription(figure->text());

    std::vector<int> refills;
    // The chart gets spin numbers counted from 1: a refill at index 0 is passed as 1.
    for (std::size_t i = 0; i < session_.spins.size(); ++i)
        if (session_.spins[i].refilled)
            refills.push_back(static_cast<int>(i + 1));
    c_.chart->setCurve(game::balanceCurve(session_), std::move(refills));
}
