// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

// Adds a row "caption: value" to `figures` and gives back the value: read-only
// text without a frame that the player can select from and reach by Tab.
// Screen readers name it by its caption and read the figure as its text, so
// review and Tab say each caption once, then its figure.
QLineEdit *addFigureRow(QFormLayout *figures, QWidget *window, const QString &caption);
