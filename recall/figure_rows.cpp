// SPDX-License-Identifier: GPL-2.0-or-later
#include "figure_rows.h"

#include "platform/figure_text.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

QLineEdit *addFigureRow(QFormLayout *figures, QWidget *window, const QString &caption) {
    auto *value = new platform::FigureText(window);
    value->setFrame(false);
    value->setFocusPolicy(Qt::TabFocus);
    // Shown like the caption beside it, not like a box to type into.
    QPalette palette = value->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    value->setPalette(palette);
    value->setAccessibleName(caption);
    auto *label = new QLabel(caption, window);
    label->setBuddy(value);
    figures->addRow(label, value);
    return value;
}
