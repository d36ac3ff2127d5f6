// SPDX-License-Identifier: GPL-2.0-or-later
#include "figure_rows.h"

#include <QFormLayout>
#include <QLabel>

QLabel *addFigureRow(QFormLayout *figures, QWidget *window, const QString &caption) {
    auto *value = new QLabel(window);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAccessibleName(caption);
    auto *label = new QLabel(caption, window);
    label->setBuddy(value);
    figures->addRow(label, value);
    return value;
}
