// The yardstick: a bare Qt window of the game window's size that only shows
// itself, ended as soon as it has been painted. With --text it also shows
// one line of text, which shows what the first use of the fonts costs.

#include "paint_watch.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    const auto entered = PaintWatch::Clock::now();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(793, 550);
    std::vector<QWidget *> watched{&window};
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *line = new QLineEdit(QStringLiteral("2500"), &window);
        line->setGeometry(10, 10, 120, 24);
        watched.push_back(line);
    }
    PaintWatch watch(watched, entered);
    window.show();
    return app.exec();
}
