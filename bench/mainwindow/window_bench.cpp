// Figures of the game window, printed one per line as "name value unit":
//
//   window_bench startup         the game window shown with its first symbols painted, then exit
//   window_bench startup-phases  the same, with the time of each phase
//   window_bench bare            a bare Qt window shown and painted, then exit (the yardstick)
//   window_bench bare-text       the same with one line of text in the game's font (for scale)
//
// Run it from the game folder (or it changes there itself). bench/mainwindow/run
// runs them all and prints the medians; bench/spin.sh and bench/soak.sh give
// the figures of a spin and the soak run.

#include "game/bets.h"
#include "game/random.h"
#include "game/shared_state.h"
#include "mainwindow/reelora.h"
#include "platform/events.h"
#include "platform/graphical_button.h"
#include "platform/surface.h"
#include "platform/time_source.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void enterGameFolder() {
    if (!QFile::exists(QStringLiteral("0.emf")))
        QDir::setCurrent(QStringLiteral(REELORA_GAME_DIR));
}

// Ends the process as soon as every widget watched has been painted once
// and the event loop is back (the paint has then been flushed to the
// screen), so that neither start-up figure pays for a tear-down or for a
// second rendering of the window.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(std::vector<QWidget *> widgets, std::function<void()> painted)
        : widgets_(std::move(widgets)), painted_(std::move(painted)) {
        for (QWidget *widget : widgets_)
            widget->installEventFilter(this);
        // A window that never paints is a failure, not a hang.
        QTimer::singleShot(30'000, this, [] {
            std::fputs("window_bench: no paint within 30 s\n", stderr);
            std::fflush(nullptr);
            std::_Exit(2);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && seen_.insert(watched).second &&
            seen_.size() == widgets_.size())
            QTimer::singleShot(0, this, [this] { painted_(); });
        return false;
    }

private:
    std::vector<QWidget *> widgets_;
    std::set<QObject *> seen_;
    std::function<void()> painted_;
};

[[noreturn]] void end() {
    std::fflush(nullptr);
    std::_Exit(0);
}

int startup(bool phases) {
    enterGameFolder();
    const double t0 = wallSeconds();
    game::SharedState shared;
    game::MersenneRandom random;
    reelora window(shared, {}, random);
    const double t1 = wallSeconds();
    std::vector<QWidget *> cells;
    for (int k = 1; k <= 15; ++k)
        cells.push_back(window.controls().Image1[static_cast<std::size_t>(k)]);
    double t2 = 0;
    const FirstPaint watch(cells, [&] {
        if (phases)
            std::printf("construct %.1f ms\nform_load %.1f ms\nfirst_paint %.1f ms\n",
                        1e3 * (t1 - t0), 1e3 * (t2 - t1), 1e3 * (wallSeconds() - t2));
        end();
    });
    // Form_Load shows the window; its first paint comes from the event loop.
    if (!window.Form_Load())
        return 1;
    t2 = wallSeconds();
    return QCoreApplication::exec();
}

// With `text`, one line of text in the game's font: for scale, what the
// first text of any window costs (the font database, one font, its glyphs).
int bare(bool text) {
    QMainWindow window;
    window.resize(793, 570);
    if (text) {
        auto *label = new QLabel(QStringLiteral("total credits"), &window);
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setBold(true);
        font.setPointSizeF(15.75);
        label->setFont(font);
        window.setCentralWidget(label);
    }
    const FirstPaint watch({&window}, end);
    window.show();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup")
        return startup(false);
    if (mode == "startup-phases")
        return startup(true);
    if (mode == "bare")
        return bare(false);
    if (mode == "bare-text")
        return bare(true);
    std::fprintf(stderr, "usage: %s startup | startup-phases | bare | bare-text\n", argv[0]);
    return 2;
}
