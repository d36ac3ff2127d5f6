// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick of start-up: a bare Qt window of the game window's size,
// linked with Qt alone.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(793, 570);
    window.show();
    return QApplication::exec();
}
