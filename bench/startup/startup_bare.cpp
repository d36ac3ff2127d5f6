// The yardstick: a bare Qt window of the game window's size that only shows
// itself, ended as soon as it has been painted.

#include "paint_watch.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    const auto entered = PaintWatch::Clock::now();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(793, 550);
    PaintWatch watch({&window}, entered);
    window.show();
    return app.exec();
}
