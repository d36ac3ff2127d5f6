// SPDX-License-Identifier: GPL-2.0-or-later
// The honest floor of start-up: a window of the game window's size that
// shows one line of text in the game's font, linked with Qt alone. Any
// window that draws text pays for the font set-up this one pays for.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(793, 570);
    auto *label = new QLabel(QStringLiteral("total credits"), &window);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPointSizeF(15.75);
    label->setFont(font);
    window.setCentralWidget(label);
    window.show();
    return QApplication::exec();
}
