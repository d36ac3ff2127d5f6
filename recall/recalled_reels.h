// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/spin_recall.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class RecalledCell;
class RecalledLines;

// The lines a recalled spin won, in either direction: "2, 5", or "none".
QString linesWonText(const game::RecalledSpin &spin);

// The fifteen cells of a recalled spin as they stopped, smaller than on the
// game window, with the winning lines drawn over them in their colours.
class RecalledReels : public QWidget {
    Q_OBJECT
public:
    // `pictures` are the game's symbol canvases; a symbol beyond them is
    // shown by its description.
    RecalledReels(const std::vector<QImage> &pictures, QWidget *parent = nullptr);

    void showSpin(const game::RecalledSpin *spin); // nullptr: empty reels

    static constexpr int cellSide = 50;
    QSize sizeHint() const override;

    const RecalledCell *cell(int k) const { return cells_[static_cast<std::size_t>(k)]; }
    const QWidget *lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QImage> pictures_;
    std::array<RecalledCell *, 16> cells_{};
    RecalledLines *lines_ = nullptr;
};

// One recalled cell: a picture to a screen reader, described like a cell of
// the game window.
class RecalledCell : public QWidget {
    Q_OBJECT
public:
    RecalledCell(int cell, QWidget *parent);
    // A screen reader's review reads names only, so the name says the
    // symbol too: "reel 1, row 1: ...".
    void showSymbol(int symbol, const QImage *picture, bool won);
    // The description drawn in place of a missing picture; empty otherwise.
    const QString &textShown() const { return text_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
    QString text_;
    QString place_; // "reel 1, row 1"
    bool empty_ = true;
    bool won_ = false;
};
