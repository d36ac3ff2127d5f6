// SPDX-License-Identifier: GPL-2.0-or-later
// The bet controls: lines, credits per line, direction, BET MAX and the two
// scale commands of the menu.

#include "reelora.h"

#include "game/bets.h"
#include "platform/colours.h"
#include "platform/graphical_button.h"
#include "platform/media_player.h"
#include "platform/screen_reader.h"
#include "platform/surface.h"

#include <QAction>
#include <QLineEdit>

namespace {

using platform::highlightColour;
using platform::windowBackColour;

QString bothDirectionsCaption() {
    return reelora::tr("win both directions <---------->");
}
QString oneDirectionCaption() {
    return reelora::tr("win one direction ------->");
}

} // namespace

void reelora::playSound(const QString &file, int count) {
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchPlayCount, std::int32_t{count});
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchFileName, file);
}

void reelora::writeStake() {
    const std::optional<game::Amount> stake =
        game::stake(shared_.creditsperline, state_.linesplayed, state_.bothways);
    // The scale commands keep every stake in range; hold the last text if not.
    if (stake)
        c_.Text2->setText(QString::fromStdString(stake->text()));
    emit betChanged();
}

void reelora::Commandlines_Click(int index) {
    for (int i = 1; i <= 5; ++i)
        c_.Commandlines[i]->setBackColor(windowBackColour);
    c_.Commandlines[index]->setBackColor(highlightColour);
    playSound(QStringLiteral("chimes.wav"), 1);
    state_.linesplayed = 2 * index - 1;
    writeStake();
    drawlines(state_.linesplayed);
    showChoices();
    c_.Command1->setFocus();
}

void reelora::Commandcre_Click(int index) {
    for (int i = 1; i <= 10; ++i)
        c_.Commandcre[i]->setBackColor(windowBackColour);
    c_.Commandcre[index]->setBackColor(highlightColour);
    playSound(QStringLiteral("clunk.wav"), 3);
    if (const std::optional<game::Amount> value =
            game::creditsButtonValue(state_.creditscale, index))
        shared_.creditsperline = *value;
    writeStake();
    for (int i = 1; i <= 10; ++i)
        c_.Commandcre[i]->setChecked(i == index);
    c_.Command1->setFocus();
}

// The caption always names the mode the next press switches to.
void reelora::Command3_Click() {
    playSound(QStringLiteral("jackpot.wav"), 1);
    state_.bothways = !state_.bothways;
    if (state_.bothways) {
        c_.Picture3->show();
        c_.Command3->setBackColor(highlightColour);
        c_.Command3->setText(oneDirectionCaption());
    } else {
        c_.Picture3->hide();
        c_.Command3->setText(bothDirectionsCaption());
        c_.Command3->setBackColor(windowBackColour);
    }
    writeStake();
    showChoices();
    c_.Command1->setFocus();
}

// The lines button of the lines in play and the direction button show their
// state to a screen reader as checked; the direction button is named after
// the mode in play, in words: its caption's arrow reads as dashes.
void reelora::showChoices() {
    for (int i = 1; i <= 5; ++i)
        c_.Commandlines[i]->setChecked(2 * i - 1 == state_.linesplayed);
    c_.Command3->setChecked(state_.bothways);
    c_.Command3->setAccessibleName(state_.bothways ? tr("wins both directions")
                                                   : tr("wins left to right only"));
}

void reelora::announceStake(const QString &choice) {
    c_.announcement->announce(tr("%1, total bet %2").arg(choice, c_.Text2->text()));
}

void reelora::Command6_Click() {
    shared_.creditsperline = *game::Amount::fromWhole(10);
    state_.linesplayed = 9;
    c_.Text2->setText(QStringLiteral("180"));
    if (!state_.bothways)
        Command3_Click();
    Commandcre_Click(10);
    Commandlines_Click(5);
    // SPIN takes the focus back once this spin has settled.
    Command1_Click();
}

void reelora::times_Click() {
    if (!game::timesTenAllowed(state_.creditscale, currentBalance()))
        return;
    const std::optional<game::Amount> scaled = game::creditsTimesTen(shared_.creditsperline);
    if (!scaled)
        return;
    shared_.creditsperline = *scaled;
    writeStake();
    ++state_.creditscale;
    relabelCreditsButtons();
    updateScaleCommands();
    announceStake(
        tr("%1 credits per line").arg(QString::fromStdString(shared_.creditsperline.text())));
}

void reelora::divides_Click() {
    if (state_.creditscale < 1)
        return;
    const std::optional<game::Amount> scaled = game::creditsDividedByTen(shared_.creditsperline);
    if (!scaled)
        return;
    shared_.creditsperline = *scaled;
    writeStake();
    --state_.creditscale;
    relabelCreditsButtons();
    updateScaleCommands();
    announceStake(
        tr("%1 credits per line").arg(QString::fromStdString(shared_.creditsperline.text())));
}

void reelora::relabelCreditsButtons() {
    for (int i = 1; i <= 10; ++i) {
        platform::GraphicalButton *button = c_.Commandcre[i];
        const QString caption =
            QString::fromStdString(game::creditsButtonCaption(state_.creditscale, i));
        button->setText(caption);
        button->setAccessibleName(caption);
    }
}

// "credits divided by 10" while there is a scale to undo; "credits times 10"
// only while one more press keeps every stake, payout and balance in range.
void reelora::updateScaleCommands() {
    c_.divides->setEnabled(state_.creditscale >= 1);
    c_.times->setEnabled(game::timesTenAllowed(state_.creditscale, currentBalance()));
}

// The balance the next spin starts from: the total-credits meter.
game::Amount reelora::currentBalance() const {
    return game::readBalanceText(c_.Text3->text().toStdString()).value_or(shared_.totalcredits);
}
