// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineEdit>

namespace platform {

// A figure shown as read-only text: the meters, and the figures of the
// recall and the statistics. A screen reader says its caption (its
// accessible name) and then the whole figure once: reached by Tab it keeps its
// text unselected, which would be said again as a selection, and it tells
// the reader that the figure is one run of text (Qt's line edit gives an empty
// run, and Orca dropped the last character of every figure).
class FigureText : public QLineEdit {
public:
    explicit FigureText(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace platform
