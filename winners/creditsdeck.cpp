// SPDX-License-Identifier: GPL-2.0-or-later
#include "creditsdeck.h"

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/screen_reader.h"
#include "platform/window_layout.h"
#include "reelora_version.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

using platform::twipsPerPixel;
constexpr int clientWidth = 6645 / twipsPerPixel;
constexpr int clientHeight = 4500 / twipsPerPixel;
constexpr int rowWidth = 6615 / twipsPerPixel;
constexpr int rowHeight = 405 / twipsPerPixel;
// How long the finished table stays on screen when the balance takes no row; Timer1 then saves and
// ends the program.
constexpr int saveTimerMs = 2500;

QFont rowFont() {
    return platform::courierBold(14.25);
}

QString title() {
    return QString::fromUtf8(reelora_build::title);
}

} // namespace

// Only row 0 is made here; Form_Activate keeps it and makes the others. Timer1 gets its callback
// now but no interval, which Form_Activate sets only when no row is open for a name.
creditsdeck::creditsdeck(game::SharedState &shared, QWidget *parent)
    : QWidget(parent, Qt::Window), shared_(shared) {
    setWindowTitle(title() + tr(" - table of winners"));
    setFont(rowFont());
    setFixedSize(clientWidth, clientHeight);
    Textdata[0] = makeRow(0);
    Timer1.onTimer([this] { Timer1_Timer(); });
}

QLineEdit *creditsdeck::makeRow(int index) {
    auto *row = new QLineEdit(this);
    row->setObjectName(QStringLiteral("Textdata%1").arg(index));
    row->setGeometry(0, 0, rowWidth, rowHeight);
    row->setReadOnly(true);
    // The filter is how Enter reaches this window: the key goes to the focused row first, and
    // eventFilter takes it from there.
    row->installEventFilter(this);
    return row;
}

void creditsdeck::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Qt sends a show event again when a hidden or minimized window comes back. A second
    // Form_Activate would make the rows anew and load the table over the balance already placed.
    if (activated_)
        return;
    activated_ = true;
    Form_Activate();
}

void creditsdeck::Form_Activate() {
    platform::centreOnScreen(this);

    // A failed or empty read still gives a full table, the built-in one, so the ranking below
    // needs no case of its own. fromFile_ records which of the two it is.
    const LoadedWinners loaded = loadwinners();
    winners_ = loaded.winners;
    fromFile_ = !loaded.isDefault;

    for (int i = 0; i < winnersCount; ++i) {
        if (i > 0)
            Textdata[i] = makeRow(i);
        Textdata[i]->setGeometry(0, i * rowHeight, rowWidth, rowHeight);
        Textdata[i]->setReadOnly(true);
        // Children made while their parent is already being shown stay hidden until shown
        // themselves.
        Textdata[i]->show();
    }

    notplaced_ = true;
    for (int i = 0; i < winnersCount; ++i) {
        WinnerRecord &winner = winners_[static_cast<std::size_t>(i)];
        // The credits are widened to 64 bits before they are scaled, so that a large 32-bit value
        // cannot overflow in the product.
        const game::Amount rowAmount =
            game::Amount::fromRaw(static_cast<std::int64_t>(winner.credits) * game::Amount::scale);
        // The search runs from the top and stops at the first row the balance beats. An equal
        // balance does not beat a row: against the built-in 50000, 45000, 40000, a balance of
        // 45000 passes the second row and takes the third. Only winners_ changes here; the file is
        // written once Enter is pressed.
        if (shared_.totalcredits > rowAmount) {
            // A balance beyond the 32-bit range is kept as the nearest value
            // the file can hold.
            winner.credits = shared_.totalcredits.toInt32Clamped();
            Textdata[i]->setReadOnly(false);
            // A first-time player is told what the empty row is for.
            Textdata[i]->setPlaceholderText(tr("type your name, then Enter"));
            // A screen reader says the balance and the rank before the hint.
            Textdata[i]->setAccessibleName(
                tr("balance %1, rank %2 of %3")
                    .arg(QString::fromStdString(shared_.totalcredits.text()))
                    .arg(i + 1)
                    .arg(winnersCount));
            Textdata[i]->setFocus();
            // With the built-in table the row stays empty, and this lets the hint show, since Qt
            // draws a placeholder only in an empty field.
            if (fromFile_) {
                Textdata[i]->setText(QString(22, QChar(' ')) +
                                     QString::fromStdString(shared_.totalcredits.text()));
                // Typing starts in front of the blanks and pushes them and the balance to the
                // right, so the name comes first in the text that fixedName cuts.
                Textdata[i]->setCursorPosition(0);
            }
            notplaced_ = false;
            break;
        }
        Textdata[i]->setText(winner.name + QStringLiteral("  ") + QString::number(winner.credits));
    }

    // With no row to type in, no Enter is to be expected, so the timer does the saving.
    if (notplaced_)
        Timer1.setInterval(saveTimerMs);
}

bool creditsdeck::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The hint goes at the first key, whether or not it types anything.
        if (auto *row = qobject_cast<QLineEdit *>(watched); row && !row->isReadOnly())
            row->setPlaceholderText(QString());
        // Where a screen reader runs, keypad Enter is its "where am I".
        if (std::find(Textdata.begin(), Textdata.end(), watched) != Textdata.end() &&
            platform::keypadEnterBelongsToScreenReader(key))
            return true;
        // The text is compared as well, to catch a key that types a carriage return under some
        // other key code.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->text() == QStringLiteral("\r")) {
            for (int i = 0; i < winnersCount; ++i) {
                if (Textdata[i] == watched) {
                    Textdata_KeyPress(i);
                    return true; // the row never sees the Enter
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void creditsdeck::Textdata_KeyPress(int index) {
    if (ended_)
        return;
    // The text may still hold the blanks and the balance behind the name; fixedName keeps just the
    // first winnerNameLength characters.
    winners_[static_cast<std::size_t>(index)].name = fixedName(Textdata[index]->text());
    saveAndEnd();
}

void creditsdeck::Timer1_Timer() {
    if (ended_)
        return;
    saveAndEnd();
}

void creditsdeck::mouseReleaseEvent(QMouseEvent *event) {
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged out of the window and released there does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Form_Click();
}

void creditsdeck::Form_Click() {
    if (ended_)
        return;
    // Leaves without saving: a balance placed in winners_ is dropped with the window.
    endNow(0);
}

void creditsdeck::closeEvent(QCloseEvent *event) {
    event->accept();
    // While saveAndEnd shows its error message, ended_ is already set, so closing the window then
    // does not end the program with 0 ahead of the exit code 1.
    if (!ended_)
        endNow(0); // closing by the frame saves nothing
}

void creditsdeck::saveAndEnd() {
    // Nothing else may run once the save starts: not the timer, not a click
    // while the error message is up.
    ended_ = true;
    Timer1.setInterval(0);
    const SaveResult saved = savewinners(winners_);
    if (!saved.ok) {
        // The message comes before endNow, while the window it belongs to is still in use.
        platform::reportError(this, title(), saved.error);
        endNow(1);
        return;
    }
    endNow(0);
}

void creditsdeck::endNow(int exitCode) {
    // Set again here because a click or a close arrives without passing through saveAndEnd.
    ended_ = true;
    Timer1.setInterval(0);
    platform::endProgram(exitCode);
}
