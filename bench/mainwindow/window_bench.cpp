// Figures of the game window, printed one per line as "name value unit":
//
//   window_bench startup         the game window shown with its first symbols painted, then exit
//   window_bench startup-phases  the same, with the time of each phase
//   window_bench bare            a bare Qt window shown and painted, then exit (the yardstick)
//   window_bench bare-text       the same with one line of text in the game's font (for scale)
//   window_bench spin N          N spins in real time: processor share and passes per second
//   window_bench soak N SPEED    N spins at SPEED times real time with bet changes between,
//                                checking every balance against the settlement
//
// Run it from the game folder (or it changes there itself). bench/mainwindow/run
// runs them all and prints the medians.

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

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Resident memory in kB.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields[1].toLong() * 4;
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

int spin(int count) {
    enterGameFolder();
    game::SharedState shared;
    game::MersenneRandom random(12345);
    reelora window(shared, {}, random);
    if (!window.Form_Load())
        return 1;
    double cpu = 0, wall = 0;
    int passes = 0;
    for (int i = 0; i < count; ++i) {
        const int passesBefore = window.animationPassCount();
        const double cpu0 = processSeconds(), wall0 = wallSeconds();
        window.controls().Command1->click();
        cpu += processSeconds() - cpu0;
        wall += wallSeconds() - wall0;
        passes += window.animationPassCount() - passesBefore;
    }
    std::printf("spin_seconds %.3f s\n", wall / count);
    std::printf("spin_cpu_share %.2f %%\n", 100.0 * cpu / wall);
    std::printf("passes_per_second %.2f 1/s\n", passes / wall);
    return 0;
}

// Plays like a restless player: a different bet before most spins.
void changeBet(reelora &window, int spin) {
    const reelora::Controls &c = window.controls();
    switch (spin % 11) {
    case 1:
        c.Commandlines[static_cast<std::size_t>(1 + spin % 5)]->click();
        break;
    case 2:
        c.Commandcre[static_cast<std::size_t>(1 + spin % 10)]->click();
        break;
    case 3:
        c.Command3->click();
        break;
    case 4:
        if (c.times->isEnabled())
            c.times->trigger();
        break;
    case 5:
        if (c.divides->isEnabled())
            c.divides->trigger();
        break;
    case 7:
        if (spin % 7 == 0)
            c.newor->trigger();
        break;
    default:
        break;
    }
}

int soak(int count, double speed) {
    enterGameFolder();
    const std::unique_ptr<platform::TimeSource> time = platform::makeScaledTimeSource(speed);
    platform::setTimeSource(time.get());
    game::SharedState shared;
    game::MersenneRandom random(2026);
    reelora window(shared, {}, random);
    if (!window.Form_Load())
        return 1;
    const reelora::Controls &c = window.controls();
    const double wall0 = wallSeconds();
    long memoryAtStart = 0;
    int mismatches = 0;
    for (int i = 0; i < count; ++i) {
        changeBet(window, i);
        const std::optional<game::Amount> before =
            game::readBalanceText(c.Text3->text().toStdString());
        const bool betMax = i % 13 == 12;
        if (betMax)
            c.Command6->click();
        else
            c.Command1->click();
        const game::Settlement &s = window.lastSettlement();
        game::Amount expected = game::saturatingAdd(game::saturatingSub(*before, s.stake), s.total);
        if (expected <= game::Amount())
            expected = *game::Amount::fromWhole(2500);
        const std::optional<game::Amount> after =
            game::readBalanceText(c.Text3->text().toStdString());
        if (!after || *after != expected || shared.totalcredits != expected ||
            s.refilled != (game::saturatingAdd(game::saturatingSub(*before, s.stake), s.total) <=
                           game::Amount())) {
            ++mismatches;
            std::fprintf(stderr, "spin %d: balance %s, expected %s\n", i,
                         c.Text3->text().toUtf8().constData(), expected.text().c_str());
        }
        if (i == 19)
            memoryAtStart = residentKb();
    }
    const double wall = wallSeconds() - wall0;
    platform::setTimeSource(nullptr);
    std::printf("soak_spins %d\n", count);
    std::printf("soak_speed %.0f x\n", speed);
    std::printf("soak_seconds %.1f s\n", wall);
    std::printf("soak_balance_mismatches %d\n", mismatches);
    std::printf("soak_memory_after_20_spins %ld kB\n", memoryAtStart);
    std::printf("soak_memory_at_end %ld kB\n", residentKb());
    std::printf("soak_final_balance %s\n", c.Text3->text().toUtf8().constData());
    return mismatches == 0 ? 0 : 1;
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
    if (mode == "spin")
        return spin(argc > 2 ? std::atoi(argv[2]) : 3);
    if (mode == "soak")
        return soak(argc > 2 ? std::atoi(argv[2]) : 2000, argc > 3 ? std::atof(argv[3]) : 50.0);
    std::fprintf(stderr,
                 "usage: %s startup | startup-phases | bare | bare-text | spin N | soak N SPEED\n",
                 argv[0]);
    return 2;
}
