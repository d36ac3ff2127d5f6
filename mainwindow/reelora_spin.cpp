// SPDX-License-Identifier: GPL-2.0-or-later
// The spin, its settlement on the screen, the payline overlay and the strobe.

#include "reelora.h"
#include "reelora_version.h"

#include "game/palette.h"
#include "game/paylines.h"
#include "game/spin.h"
#include "game/strobe.h"
#include "game/symbol_draw.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/graphical_button.h"
#include "platform/line_overlay.h"
#include "platform/media_player.h"
#include "platform/screen_reader.h"
#include "platform/surface.h"
#include "platform/timer.h"
#include "platform/window_layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int spinSoundPlayCount = 100000;

// A screen reader cannot see the lines drawn over the reels: the overlay
// says which paylines it shows, so the winning lines of a spin can be told.
void describeShownPaylines(platform::LineOverlay *overlay) {
    QStringList shown;
    for (int line = 1; line <= game::paylineCount; ++line) {
        const auto first = static_cast<std::size_t>(game::segmentsOfPayline(line).first);
        if (first < overlay->count() && std::as_const(*overlay).segment(first).visible)
            shown << QString::number(line);
    }
    const QString name = reelora::tr("paylines");
    if (overlay->accessibleName() != name)
        overlay->setAccessibleName(name);
    const QString description =
        reelora::tr("paylines shown: %1")
            .arg(shown.isEmpty() ? reelora::tr("none") : shown.join(QStringLiteral(", ")));
    if (overlay->accessibleDescription() != description)
        overlay->setAccessibleDescription(description);
}

void setMeterTextColour(QLineEdit *box, QColor colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

} // namespace

void reelora::Command1_Click() {
    if (stage_ != SpinStage::idle)
        return;
    stage_ = SpinStage::turning;
    lockControls();
    state_.spinning = true;

    // The clink repeats for the rest of the spin.
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchUnknown19, std::int32_t{0});
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchPlayCount,
                         std::int32_t{spinSoundPlayCount});
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchFileName, QStringLiteral("clink.wav"));

    spin_.emplace(state_, random_, shared_.maxsymbol);
    for (int k = 1; k <= game::cellCount; ++k)
        c_.Timera[k]->setInterval(spin_->stopAfterMs(k));
    // Hide the 29 segments of the nine paylines.
    hideSegments(1, 29);
    // A turning cell shows no symbol to a screen reader.
    for (int k = 1; k <= game::cellCount; ++k)
        c_.Image1[k]->setAccessibleDescription(QString());
    // The cells still show the last result until the first pass, which comes
    // at the next turn of the event loop, once the locked controls are shown.
    passTimer_->repeat(platform::displayFrame, {});
}

void reelora::Timera_Timer(int index) {
    spin_->stopCell(index);
    soundBeep();
    c_.Timera[index]->setInterval(0);
}

void reelora::spinPass() {
    const bool last = spin_->pass();
    for (int k = 1; k <= game::cellCount; ++k) {
        showFrame(k, state_.cellframe[k]);
        if (state_.cellstopped[k] && c_.Image1[k]->accessibleDescription().isEmpty())
            describeCell(k);
    }
    ++animationPassCount_;
    emit animationPass();
    // A handler of the pass may have closed the window, which ends the spin.
    if (last && spin_)
        settleSpin();
}

void reelora::settleSpin() {
    passTimer_->stop();
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchFileName, QString());
    state_.spinning = false;
    lastSettlement_ = spin_->settle(shared_, c_.Text3->text().toStdString());
    spin_.reset();
    recordSettledSpin();
    stage_ = SpinStage::settling;

    // What the settlement decided, shown in the order the player sees it:
    // the winning lines, the paid meter, the flashes, then the balance and
    // the net.
    hideSegments(1, 29);
    for (std::int32_t line : lastSettlement_.displaylines)
        displayline(line);
    c_.Text1->setText(QString::fromStdString(lastSettlement_.creditsPaidText));
    strobe_ = {};
    startStrobe();
}

// Stopping the timers is all it takes to end a spin at any stage: nothing
// of it waits on the stack. A spin ended before its last pass is void, and
// the balance stays that of the last settled spin.
void reelora::stopSpin() {
    passTimer_->stop();
    strobeTimer_->stop();
    for (int k = 1; k <= game::cellCount; ++k)
        c_.Timera[k]->setInterval(0);
    c_.MediaPlayer1->put(platform::MediaPlayer::dispatchFileName, QString());
    state_.spinning = false;
    spin_.reset();
    stage_ = SpinStage::idle;
}

// "paid 12000, balance 14500, won on lines 2 and 5"; "no win, balance 2490".
void reelora::announceSettlement() {
    const game::Settlement &settlement = lastSettlement_;
    std::vector<std::int32_t> lines = settlement.displaylines;
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QStringList numbers;
    for (std::int32_t line : lines)
        numbers << QString::number(line);
    const QString balance = c_.Text3->text();
    QString sentence;
    if (numbers.isEmpty()) {
        sentence = tr("no win, balance %1").arg(balance);
    } else {
        const QString paid = QString::fromStdString(settlement.creditsPaidText);
        if (numbers.size() == 1) {
            sentence =
                tr("paid %1, balance %2, won on line %3").arg(paid, balance, numbers.first());
        } else {
            const QString last = numbers.takeLast();
            sentence = tr("paid %1, balance %2, won on lines %3 and %4")
                           .arg(paid, balance, numbers.join(QStringLiteral(", ")), last);
        }
    }
    if (settlement.bigWin)
        sentence = tr("big win! %1").arg(sentence);
    if (settlement.refilled)
        sentence = tr("%1; the balance was refilled").arg(sentence);
    c_.announcement->announce(sentence);
}

void reelora::soundBeep() {
    if (!c_.sound->isChecked())
        return;
    ++beepCount_;
    platform::beep();
}

// The bet cannot change while the reels turn or the spin is settled: every
// bet control and SPIN are disabled and the whole menu is hidden, its
// shortcuts included.
void reelora::lockControls() {
    // Disabling the focused button would pass the focus on to the next
    // enabled control, the TOTAL BET box, and so would activating a window
    // without a focus: keys pressed while the reels turn would be typed into
    // it. The client area, which takes no keys, holds the focus instead until
    // the controls are given back.
    // Nor may Tab or a click move it on: no key reaches a control until then.
    // The client area holding the focus is all a screen reader says of the
    // turn of the reels.
    c_.background->setAccessibleName(tr("reels turning"));
    keyboardLock_.engage(this, c_.background);
    c_.Command1->setEnabled(false);
    for (QMenu *menu : {c_.filer, c_.options}) {
        menu->menuAction()->setVisible(false);
        for (QAction *action : menu->actions())
            action->setEnabled(false);
    }
    c_.Command3->setEnabled(false);
    c_.Command6->setEnabled(false);
    for (int i = 1; i <= 5; ++i)
        c_.Commandlines[i]->setEnabled(false);
    for (int i = 1; i <= 10; ++i)
        c_.Commandcre[i]->setEnabled(false);
}

void reelora::unlockControls() {
    keyboardLock_.release();
    c_.Command1->setEnabled(true);
    for (QMenu *menu : {c_.filer, c_.options})
        for (QAction *action : menu->actions())
            action->setEnabled(true);
    updateScaleCommands();
    c_.filer->menuAction()->setVisible(true);
    c_.options->menuAction()->setVisible(true);
    c_.Command3->setEnabled(true);
    c_.Command6->setEnabled(true);
    for (int i = 1; i <= 5; ++i)
        c_.Commandlines[i]->setEnabled(true);
    for (int i = 1; i <= 10; ++i)
        c_.Commandcre[i]->setEnabled(true);
    c_.Command1->setFocus();
    c_.background->setAccessibleName(QString::fromUtf8(reelora_build::title));
}

void reelora::finishSettlement() {
    const game::Settlement &settlement = lastSettlement_;
    c_.Text3->setText(QString::fromStdString(settlement.totalCreditsText));
    c_.Text5->setText(QString::fromStdString(settlement.netText));
    setMeterTextColour(c_.Text5, settlement.netIsRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
    const QString caption = settlement.netIsRed ? tr("NET LOSS") : tr("NET GAIN");
    c_.Label1->setFont(
        platform::fittingFont(platform::courierBold(15.75), caption, c_.Label1->width()));
    c_.Label1->setText(caption);
    c_.Text5->setAccessibleName(caption);
    stage_ = SpinStage::idle;
    // SPIN takes the focus back here, also after the spin of BET MAX, and
    // the result is spoken once the meters show it.
    unlockControls();
    announceSettlement();
    emit spinSettled();
}

// Each strobe of the settlement turns its flagged cells black and back, and
// the sign of each direction that paid blinks with them, over ten cycles per
// flagged cell with a beep in each; the pace decides in which phases they
// are dark. A cycle is two phases of one clock step each, the beep between
// them. Flashes keep their spacing from one strobe of the settlement to the
// next. A strobe that flags no cell is passed over at once.
void reelora::startStrobe() {
    const std::vector<game::CellFlags> &strobes = lastSettlement_.strobes;
    for (; strobe_.index < strobes.size(); ++strobe_.index) {
        std::int32_t flagged = 0;
        for (int k = 1; k <= game::cellCount; ++k)
            if (strobes[strobe_.index][k])
                ++flagged;
        strobe_.cycles = 10 * flagged;
        strobe_.cycle = 0;
        strobe_.shownDark = false;
        if (strobe_.cycles > 0) {
            c_.Picture1->fillRect(0, 0, 92, 138, Qt::black);
            ++strobeCycleCount_;
            showStrobePhase(false);
            return;
        }
    }
    finishSettlement();
}

void reelora::strobeTimer_Timer() {
    if (!strobe_.afterBeep) {
        soundBeep();
        showStrobePhase(true);
    } else if (++strobe_.cycle < strobe_.cycles) {
        ++strobeCycleCount_;
        showStrobePhase(false);
    } else {
        strobe_.cyclesBefore += strobe_.cycles;
        ++strobe_.index;
        startStrobe();
    }
}

// Shows the phase's state on the cells and the signs, and lets it last until
// the clock's next step. A sign is inverted on every change, so it ends as it
// began.
void reelora::showStrobePhase(bool afterBeep) {
    const game::CellFlags &flags = lastSettlement_.strobes[strobe_.index];
    strobe_.afterBeep = afterBeep;
    const bool wanted = game::strobeShowsDark(
        c_.fastFlashing->isChecked() ? game::FlashPace::fast : game::FlashPace::safe,
        {strobe_.cyclesBefore, strobe_.cycles, strobe_.cycle, afterBeep});
    if (wanted != strobe_.shownDark) {
        strobe_.shownDark = wanted;
        if (state_.forwardwin)
            c_.Picture2->setVisible(!c_.Picture2->isVisible());
        if (state_.reversewin)
            c_.Picture3->setVisible(!c_.Picture3->isVisible());
        const QImage darkPicture = c_.Picture1->image();
        for (int k = 1; k <= game::cellCount; ++k) {
            if (!flags[k])
                continue;
            if (wanted)
                c_.Image1[k]->setPicture(darkPicture);
            else
                showFrame(k, state_.cellframe[k]);
        }
    }
    strobeTimer_->fireOnce(platform::untilClockChange());
    emit strobePhase(strobe_.shownDark);
}

void reelora::displayline(int line) {
    if (line < 1 || line > game::paylineCount)
        return;
    const game::SegmentRange range = game::segmentsOfPayline(line);
    for (int s = range.first; s <= range.last; ++s)
        c_.Linem->segment(static_cast<std::size_t>(s)).visible = true;
    c_.Linem->changed();
    describeShownPaylines(c_.Linem);
}

void reelora::hideSegments(int first, int last) {
    for (int s = first; s <= last; ++s)
        c_.Linem->segment(static_cast<std::size_t>(s)).visible = false;
    c_.Linem->changed();
    describeShownPaylines(c_.Linem);
}

// Places the segments of the lines in play over the reels and shows exactly
// those.
void reelora::drawlines(std::int32_t n) {
    std::array<float, 4> rowY{};
    const float halfHeight = static_cast<float>(c_.Image1[1]->height()) / 2.0f;
    rowY[1] = static_cast<float>(c_.Image1[1]->y()) + halfHeight;
    rowY[2] = static_cast<float>(c_.Image1[6]->y()) + halfHeight;
    rowY[3] = static_cast<float>(c_.Image1[11]->y()) + halfHeight;
    std::array<float, 6> reelX{};
    for (int reel = 1; reel <= 5; ++reel)
        reelX[static_cast<std::size_t>(reel)] =
            game::reelCentreX(reel, static_cast<float>(c_.background->width()));

    for (std::size_t s = 1; s <= 99; ++s) {
        c_.Linem->segment(s).visible = false;
        c_.Linem->segment(s).width = game::paylineSegmentWidth;
    }
    for (const game::PaylineSegment &segment : game::paylineSegments) {
        if (!game::segmentShownFor(segment.segment, n))
            continue;
        platform::LineOverlay::Segment &shape =
            c_.Linem->segment(static_cast<std::size_t>(segment.segment));
        const game::PointF start = game::segmentPoint(segment.start, reelX, rowY);
        const game::PointF end = game::segmentPoint(segment.end, reelX, rowY);
        shape.visible = true;
        shape.x1 = start.x;
        shape.y1 = start.y;
        shape.x2 = end.x;
        shape.y2 = end.y;
        shape.colour = platform::paletteColour(
            game::paylinePaletteIndex.at(static_cast<std::size_t>(segment.payline - 1)));
    }
    c_.Linem->changed();
    describeShownPaylines(c_.Linem);
}
