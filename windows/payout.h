// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/shared_state.h"
#include "platform/graphical_button.h"
#include "platform/surface.h"

#include <QDialog>
#include <QImage>

#include <vector>

// The pay table window: page 1 lists what two to five identical symbols pay
// at the current credits per line, page 2 ("PAGE 2") what runs of one colour
// pay, with notes on the figure combinations. It changes nothing in the game.
// Open a new instance for every showing with exec(); closing it unloads it.
class payout : public QDialog {
    Q_OBJECT
public:
    static constexpr int clientWidth = 799;
    static constexpr int clientHeight = 571;

    payout(const game::SharedState &shared, const std::vector<QImage> &symbolPictures,
           QWidget *parent = nullptr);

    // The window's drawing and controls, for whoever needs to look at them.
    const platform::Surface &printSurface() const { return *surface_; }
    platform::GraphicalButton &pageButton() const { return *Command1; }
    const std::vector<platform::StretchImage *> &symbolImages() const { return Imagear; }
    const QWidget &notes() const { return *notes_; }
    int activationCount() const { return activations_; }

    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    // Prints the numbers of one entry from (x, y); an entry too wide for
    // `width` pixels goes on over more lines, never splitting a number.
    void printEntry(double x, double y, double width, const std::vector<QString> &numbers);
    void printColourHeadings();

    const game::SharedState &shared_;
    std::vector<QImage> pictures_;
    platform::Surface *surface_ = nullptr;
    std::vector<platform::StretchImage *> Imagear;
    platform::GraphicalButton *Command1 = nullptr;
    QWidget *notes_ = nullptr; // page 2's notes, to a screen reader
    int activations_ = 0;
};
