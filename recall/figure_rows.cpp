// SPDX-License-Identifier: GPL-2.0-or-later
#include "figure_rows.h"

#include <QFormLayout>
#include <QLabel>

QLabel *addFigureRow(QFormLayout *figures, QWidget *window, const char *caption) {
    auto *value = new QLabel(window);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAccessibleName(QString::fromUtf8(caption));
    auto *label = new QLabel(QString::fromUtf8(caption), window);
    label->setBuddy(value);
    figures->addRow(label, value);
    return value;
}
