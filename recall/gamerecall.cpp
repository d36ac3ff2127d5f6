// SPDX-License-Identifier: GPL-2.0-or-later
#include "gamerecall.h"

#include "figure_rows.h"
#include "recall_file.h"
#include "recalled_reels.h"
#include "reelora_version.h"

#include "platform/screen_reader.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows one recalled spin at a time as reels, figures and an accessible description, with two
// buttons to step through the store's spins. Each display ends in showFigures, which sets k_, the
// buttons' state and the texts together, reading the recall from the store again. The buttons get
// there through moveTo, which also looks after the focus and speaks the result, while showNewest
// changes the display without an announcement. Spins count from 1, so spin k is at index k - 1,
// and 0 stands for an empty recall.
QString localTimeText(std::int64_t millisecondsSinceEpoch) {
    return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The store is held by reference and must outlive the dialog. All controls have to exist before
// showNewest at the end, as it fills each of the figures and sets both buttons.
gamerecall::gamerecall(RecallStore &store, const std::vector<QImage> &pictures, QWidget *parent)
    : QDialog(parent), store_(store) {
    setWindowTitle(tr("%1 - game recall").arg(QString::fromUtf8(reelora_build::title)));
    setAccessibleName(tr("game recall"));

    c_.reels = new RecalledReels(pictures, this);
    c_.position = new QLabel(this);
    auto *figures = new QFormLayout;
    auto addFigure = [&](const QString &caption) { return addFigureRow(figures, this, caption); };
    c_.lines = addFigure(tr("lines played"));
    c_.creditsPerLine = addFigure(tr("credits per line"));
    c_.totalBet = addFigure(tr("total bet"));
    c_.creditsPaid = addFigure(tr("credits paid"));
    c_.balance = addFigure(tr("balance after the spin"));
    c_.settled = addFigure(tr("date and time"));
    c_.linesWon = addFigure(tr("lines won"));

    c_.previous = new QPushButton(tr("previous"), this);
    c_.next = new QPushButton(tr("next"), this);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // that does not have the focus. With this off, keyPressEvent decides.
    c_.previous->setAutoDefault(false);
    c_.next->setAutoDefault(false);
    c_.announcement = new platform::Announcement(this);
    connect(c_.previous, &QPushButton::clicked, this, [this] { previous_Click(); });
    connect(c_.next, &QPushButton::clicked, this, [this] { next_Click(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(c_.previous);
    buttons->addStretch();
    buttons->addWidget(c_.position);
    buttons->addStretch();
    buttons->addWidget(c_.next);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(c_.reels, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->addLayout(figures);
    // Ties the dialog to its size hint, so it follows longer or shorter figures and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showNewest();
}

void gamerecall::showNewest() {
    showSpin(store_.recall().empty() ? 0 : 1);
}

// Older.
void gamerecall::previous_Click() {
    // The same limit as for the button's enabled state; in an empty recall 0 < 0 fails and nothing
    // moves.
    if (k_ < static_cast<int>(store_.recall().size()))
        moveTo(k_ + 1, c_.previous, c_.next);
}

// Newer.
void gamerecall::next_Click() {
    if (k_ > 1)
        moveTo(k_ - 1, c_.next, c_.previous);
}

// The spin moved to is spoken; at the end of the recall the button pressed
// is disabled, and the focus goes to the other one rather than nowhere.
void gamerecall::moveTo(int k, QPushButton *pressed, QPushButton *other) {
    // Asked before showSpin, because disabling a focused button takes the focus away from it.
    const bool hadFocus = pressed->hasFocus();
    showSpin(k);
    // With 3 spins, going from spin 2 to 3 disables "previous", and the focus passes to "next".
    if (hadFocus && !pressed->isEnabled() && other->isEnabled())
        other->setFocus();
    // Comes after showSpin, which has just rewritten the description; earlier, the spin being left
    // would be spoken.
    c_.announcement->announce(accessibleDescription());
}

// Return and Enter press the focused button, as in the game window.
void gamerecall::keyPressEvent(QKeyEvent *event) {
    // Has to come first, since the branch below would press the focused button for the same key.
    if (platform::keypadEnterBelongsToScreenReader(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The figures can have the focus too; they are not buttons, so Enter on them goes on to
        // QDialog.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget());
            button && button->isEnabled()) {
            event->accept();
            // The repeats of a held key are accepted but do nothing, so one press moves by one
            // spin.
            if (!event->isAutoRepeat())
                button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void gamerecall::showSpin(int k) {
    showFigures(k);
}

void gamerecall::showFigures(int k) {
    const game::Recall &recall = store_.recall();
    const int n = static_cast<int>(recall.size());
    k_ = k;
    // Any k outside 1 to n, including the 0 of an empty recall, gives a null pointer, which
    // selects the "no spins recalled" display below.
    const game::RecalledSpin *spin =
        k >= 1 && k <= n ? &recall[static_cast<std::size_t>(k - 1)] : nullptr;
    c_.reels->showSpin(spin);
    // Older spins have higher numbers: of 3 spins, spin 1 enables only "previous", spin 3 only
    // "next", and a lone spin neither.
    c_.previous->setEnabled(spin && k < n);
    c_.next->setEnabled(spin && k > 1);
    if (!spin) {
        c_.position->setText(tr("no spins recalled"));
        for (QLineEdit *label : {c_.lines, c_.creditsPerLine, c_.totalBet, c_.creditsPaid,
                                 c_.balance, c_.settled, c_.linesWon})
            label->clear();
        setAccessibleDescription(tr("no spins recalled"));
        return;
    }
    const QString when = localTimeText(spin->settledAt);
    c_.position->setText(tr("spin %1 of %2").arg(k).arg(n));
    c_.lines->setText(QStringLiteral("%1, %2")
                          .arg(spin->linesplayed)
                          .arg(spin->bothways ? tr("both directions") : tr("one direction")));
    c_.creditsPerLine->setText(QString::fromStdString(spin->creditsperline.text()));
    c_.totalBet->setText(QString::fromStdString(spin->stake.text()));
    c_.creditsPaid->setText(QString::fromStdString(spin->paid.text()));
    c_.balance->setText(QString::fromStdString(spin->balance.text()) +
                        (spin->refilled ? tr(" (refilled)") : QString()));
    c_.settled->setText(when);
    c_.linesWon->setText(linesWonText(*spin));
    // One arg() call with all nine texts fills the places in a single pass, so an inserted text is
    // not searched for further place markers.
    setAccessibleDescription(
        tr("spin %1 of %2: %3 lines %4, %5 credits per line, bet %6, paid %7, balance %8, %9")
            .arg(QString::number(k), QString::number(n), QString::number(spin->linesplayed),
                 spin->bothways ? tr("both directions") : tr("one direction"),
                 QString::fromStdString(spin->creditsperline.text()),
                 QString::fromStdString(spin->stake.text()),
                 QString::fromStdString(spin->paid.text()),
                 QString::fromStdString(spin->balance.text()), when));
}
