// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;

// Adds a row "caption: value" to `figures` and gives back the value, an
// empty label the player can select text from. Screen readers name the
// value by its caption.
QLabel *addFigureRow(QFormLayout *figures, QWidget *window, const QString &caption);
