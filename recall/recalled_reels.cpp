// SPDX-License-Identifier: GPL-2.0-or-later
#include "recalled_reels.h"

#include "game/palette.h"
#include "game/paylines.h"
#include "game/symbol_draw.h"
#include "platform/colours.h"
#include "platform/picture.h"
#include "platform/symbol_text.h"
#include "platform/window_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace {

// The game window's reel band, cut down to the reels and scaled.
constexpr float fullClientWidth = 793.0f;
// Turns full-size pixels into this widget's pixels. Positions are worked out at full size and
// multiplied by it last, so a change of cellSide resizes cells, strips and lines together. The
// cast keeps the division in floating point.
constexpr float scale = static_cast<float>(RecalledReels::cellSide) / game::cellWidth;
constexpr float bandLeft = 150.0f; // just left of the first reel's white strip
// The same width is cut off on both sides: 793 - 2 * 150 leaves 493 full-size pixels.
constexpr float bandWidth = fullClientWidth - 2 * bandLeft;
// Three rows with 5 pixels above and 5 below; rowCentre starts from the same 5.
constexpr float bandHeight = 3.0f * game::cellHeight + 10.0f;

// Subtracting bandLeft moves the origin from the edge of the full window to the left edge of this
// widget.
float reelCentre(int reel) {
    return (game::reelCentreX(reel, fullClientWidth) - bandLeft) * scale;
}
float rowCentre(int row) { // 1 top to 3 bottom
    return (5.0f + static_cast<float>(row - 1) * game::cellHeight + game::cellHeight / 2.0f) *
           scale;
}

// Gives the cells the role of a graphic. Qt offers other objects to this factory as well, and null
// leaves them to their usual interface. The name compared must stay the one set in the
// RecalledCell constructor.
QAccessibleInterface *cellAccessible(const QString &, QObject *object) {
    if (object->isWidgetType() && object->objectName() == QLatin1String("recalledCell"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

// Goes through the lines in ascending order, so wins on 5 and 2 read "2, 5". The dialog's figure
// and the description of the drawn lines both use it and so agree.
QString linesWonText(const game::RecalledSpin &spin) {
    QStringList won;
    for (int line = 1; line <= game::paylineCount; ++line)
        if (spin.lineWon(line))
            won << QString::number(line);
    return won.isEmpty() ? RecalledReels::tr("none") : won.join(QStringLiteral(", "));
}

// The winning lines, above the cells.
class RecalledLines : public QWidget {
public:
    explicit RecalledLines(QWidget *parent) : QWidget(parent) {
        // This widget covers all the cells, so without the attribute it would take the mouse
        // events meant for what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(RecalledReels::tr("paylines"));
    }
    // Told as the game window's overlay tells its lines.
    void showSpin(const game::RecalledSpin *spin) {
        // Keeps a copy, since painting happens later and the caller's pointer leads into a recall
        // that changes when a spin is recorded.
        spin_ = spin ? std::optional<game::RecalledSpin>(*spin) : std::nullopt;
        setAccessibleDescription(RecalledReels::tr("paylines shown: %1")
                                     .arg(spin ? linesWonText(*spin) : RecalledReels::tr("none")));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!spin_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Reels and rows count from 1 here, so element 0 of both arrays stays unused.
        std::array<float, 6> reelX{};
        std::array<float, 4> rowY{};
        for (int reel = 1; reel <= 5; ++reel)
            reelX[static_cast<std::size_t>(reel)] = reelCentre(reel);
        for (int row = 1; row <= 3; ++row)
            rowY[static_cast<std::size_t>(row)] = rowCentre(row);
        // A payline is made of several segments, each tested by its own payline number; all
        // segments of a winning line are drawn.
        for (const game::PaylineSegment &segment : game::paylineSegments) {
            if (!spin_->lineWon(segment.payline))
                continue;
            // The offsets that keep crossing lines apart are in full-size
            // pixels.
            auto point = [&](game::SegmentEnd end) {
                // The end is passed by value, so scaling it leaves the shared table alone. The
                // reel and row centres are scaled already, which leaves only the offsets to do.
                end.dx *= scale;
                end.dy *= scale;
                const game::PointF p = game::segmentPoint(end, reelX, rowY);
                return QPointF(p.x, p.y);
            };
            // Paylines count from 1 and the colour table from 0. The width has a floor of 2
            // pixels, so that scaling down does not make the lines too thin to see.
            QPen pen(platform::paletteColour(game::paylinePaletteIndex.at(
                         static_cast<std::size_t>(segment.payline - 1))),
                     std::max(2.0f, game::paylineSegmentWidth * scale));
            // Round ends close the notch where two segments of a line meet at an angle.
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(point(segment.start), point(segment.end));
        }
    }

private:
    std::optional<game::RecalledSpin> spin_;
};

RecalledReels::RecalledReels(const std::vector<QImage> &pictures, QWidget *parent)
    : QWidget(parent), pictures_(pictures) {
    // The static variable runs the installation once per process, however many of these widgets
    // are made, and ahead of the first cells.
    static const bool cellsAccessible = [] {
        QAccessible::installFactory(cellAccessible);
        return true;
    }();
    (void)cellsAccessible;
    // Comes before the lines widget is placed, as that takes its geometry from rect().
    setFixedSize(sizeHint());
    setAccessibleName(RecalledReels::tr("recalled reels"));
    // Cells count from 1, leaving element 0 of cells_ unused. rowOfCell counts from 0 but
    // rowCentre and the spoken row from 1, hence the + 1.
    for (int k = 1; k <= game::cellCount; ++k) {
        auto *cell = new RecalledCell(k, this);
        const float left = reelCentre(game::reelOfCell(k)) - cellSide / 2.0f;
        const float top = rowCentre(game::rowOfCell(k) + 1) - cellSide / 2.0f;
        cell->setGeometry(platform::nearestPixel(left), platform::nearestPixel(top), cellSide,
                          cellSide);
        cells_[static_cast<std::size_t>(k)] = cell;
    }
    // Created after the cells, because a later sibling is stacked above earlier ones; made first,
    // the lines would be hidden behind them.
    lines_ = new RecalledLines(this);
    lines_->setGeometry(rect());
}

const QWidget *RecalledReels::lines() const {
    return lines_;
}

QSize RecalledReels::sizeHint() const {
    // Rounded up, so that a last fraction of a pixel is not cut off.
    return {static_cast<int>(std::ceil(bandWidth * scale)),
            static_cast<int>(std::ceil(bandHeight * scale))};
}

// A null spin empties each cell and clears the lines, so nothing of the spin shown before remains.
void RecalledReels::showSpin(const game::RecalledSpin *spin) {
    for (int k = 1; k <= game::cellCount; ++k) {
        RecalledCell *cell = cells_[static_cast<std::size_t>(k)];
        if (!spin) {
            cell->showSymbol(-1, nullptr, false);
            continue;
        }
        const int symbol = spin->symbols[static_cast<std::size_t>(k)];
        // A symbol beyond the list, or one whose image is null, gets no picture, and the cell
        // writes its description instead. The pointer is needed only during the call, as the cell
        // keeps a scaled image of its own.
        const QImage *picture = symbol >= 0 &&
                                        static_cast<std::size_t>(symbol) < pictures_.size() &&
                                        !pictures_[static_cast<std::size_t>(symbol)].isNull()
                                    ? &pictures_[static_cast<std::size_t>(symbol)]
                                    : nullptr;
        cell->showSymbol(symbol, picture, spin->cellWon(k));
    }
    lines_->showSpin(spin);
}

void RecalledReels::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The 5 full-size pixels around the cells, scaled like the rest, so each white strip shows as
    // a border on a black ground.
    const float margin = 5.0f * scale;
    for (int reel = 1; reel <= 5; ++reel) {
        const float left = reelCentre(reel) - cellSide / 2.0f - margin;
        painter.fillRect(QRectF(left, 0, cellSide + 2 * margin, 3 * cellSide + 2 * margin),
                         Qt::white);
    }
}

RecalledCell::RecalledCell(int cell, QWidget *parent) : QWidget(parent) {
    // cellAccessible recognises the cells by this name.
    setObjectName(QStringLiteral("recalledCell"));
    place_ = RecalledReels::tr("reel %1, row %2")
                 .arg(game::reelOfCell(cell))
                 .arg(game::rowOfCell(cell) + 1);
    setAccessibleName(place_);
}

// There are three cases: a negative symbol is an empty cell, a symbol without a picture is shown
// as text, and otherwise the picture is shown.
void RecalledCell::showSymbol(int symbol, const QImage *picture, bool won) {
    empty_ = symbol < 0;
    // Scaled in the picture's device pixels: a symbol drawn for a denser
    // screen keeps its ratio, and would otherwise cover a part of the cell.
    const qreal ratio = picture ? picture->devicePixelRatio() : 1.0;
    picture_ = picture ? picture->scaled(platform::devicePixels(size(), ratio),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       : QImage();
    // Set again on the scaled image, so that drawing it at 0, 0 fills the cell exactly: at a ratio
    // of 2 it has twice the cell's pixels each way but covers the same area.
    picture_.setDevicePixelRatio(ratio);
    const QString description = empty_ ? QString() : platform::symbolDescription(symbol);
    text_ = !empty_ && !picture ? description : QString();
    setAccessibleDescription(description);
    // Built from place_ each time and not from the current name, so the symbols of earlier spins
    // do not pile up in it.
    setAccessibleName(
        empty_ ? place_
               : RecalledReels::tr("%1: %2", "a cell, then its symbol").arg(place_, description));
    won_ = won;
    update();
}

void RecalledCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
    } else if (!text_.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(8);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWordWrap, text_);
    }
    // Drawn last, to lie over the picture. The inset of 1 keeps the 2-pixel pen inside the cell,
    // where its outer half would otherwise be clipped.
    if (won_) {
        painter.setPen(QPen(QColor(255, 255, 0), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
