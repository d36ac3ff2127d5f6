// The game window from process start to its first painted symbols: made,
// loaded (which shows it), and ended as soon as all fifteen cells have been
// painted. The optional argument is the game folder; by default the current
// folder when it holds the pictures, else the build's game folder.

#include "paint_watch.h"

#include "game/random.h"
#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "platform/surface.h"
#ifdef REELORA_HAVE_ASSETS
#include "tools/make-assets/assets.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char **argv) {
    const auto entered = PaintWatch::Clock::now();
    QApplication app(argc, argv);
#ifdef REELORA_HAVE_ASSETS
    initAssets();
#endif
    if (argc > 1)
        QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    else if (!QFile::exists(QStringLiteral("0.emf")))
        QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR));

    game::SharedState shared;
    game::MersenneRandom random(1);
    reelora window(shared, {}, random);
    std::vector<QWidget *> cells;
    for (int k = 1; k <= 15; ++k)
        cells.push_back(window.controls().Image1[static_cast<std::size_t>(k)]);
    PaintWatch watch(cells, entered);
    if (!window.Form_Load())
        return 1;
    return app.exec();
}
