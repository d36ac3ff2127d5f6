// SPDX-License-Identifier: GPL-2.0-or-later
// A library preloaded (LD_PRELOAD) into an unchanged Qt program that watches
// it from inside and ends it, so that the game and the yardstick windows are
// measured the same way and none of them carries code for it.
//
// It waits until COUNT distinct widgets whose object name or class is NAME
// have been painted, then until that paint has been flushed to the screen
// (the event loop is back; on X, the server has answered a round trip). What
// happens next depends on FIRSTPAINT_MODE:
//
//   startup (default)  prints "startup_ms T": the time since FIRSTPAINT_T0
//   rest:MS            waits MS milliseconds more, prints the memory figures
//   spin:N             waits for the splash to go, presses SPIN N times and
//                      prints one line per spin, then the memory figures
//
// Environment: FIRSTPAINT_WATCH=NAME:COUNT, FIRSTPAINT_T0 (the launch time,
// seconds of the real-time clock, as bash's EPOCHREALTIME gives it),
// FIRSTPAINT_OUT (the file the figures are appended to, else standard
// output), FIRSTPAINT_XSERVER_PID (an X server whose processor time a spin
// reports beside the program's own).

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string env(const char *name, const char *fallback = "") {
    const char *value = std::getenv(name);
    return value ? value : fallback;
}

std::FILE *output() {
    static std::FILE *out = [] {
        const std::string path = env("FIRSTPAINT_OUT");
        std::FILE *file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
        return file ? file : stdout;
    }();
    return out;
}

[[noreturn]] void finish(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

// A field of /proc/self/status, or of smaps_rollup, in kB; -1 when missing.
long procKb(const char *file, const char *field) {
    std::FILE *in = std::fopen(file, "r");
    if (!in)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, in)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kb = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(in);
    return kb;
}

void printMemory() {
    std::fprintf(output(), "rss_kb %ld\n", procKb("/proc/self/status", "VmRSS"));
    std::fprintf(output(), "pss_kb %ld\n", procKb("/proc/self/smaps_rollup", "Pss"));
    std::fprintf(output(), "private_kb %ld\n",
                 procKb("/proc/self/smaps_rollup", "Private_Clean") +
                     procKb("/proc/self/smaps_rollup", "Private_Dirty"));
    std::fprintf(output(), "hwm_kb %ld\n", procKb("/proc/self/status", "VmHWM"));
}

// Processor seconds of another process (user and system), from /proc.
double processSeconds(long pid) {
    if (pid <= 0)
        return 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    std::FILE *in = std::fopen(path, "r");
    if (!in)
        return 0;
    char buffer[1024];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, in);
    std::fclose(in);
    buffer[n] = '\0';
    const char *p = std::strrchr(buffer, ')'); // the name may hold blanks
    if (!p)
        return 0;
    // Fields after the name start with field 3; utime and stime are 14, 15.
    unsigned long long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime) != 2)
        return 0;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// On X the paint has reached the screen only once the server has handled
// the requests that carry it: one round trip, through the library the xcb
// plugin has already loaded (so that no program here links it itself).
void waitForDisplayServer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    struct Cookie {
        unsigned int sequence;
    };
    using Request = Cookie (*)(xcb_connection_t *);
    using Reply = void *(*)(xcb_connection_t *, Cookie, void **);
    auto request = reinterpret_cast<Request>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus"));
    auto reply = reinterpret_cast<Reply>(dlsym(RTLD_DEFAULT, "xcb_get_input_focus_reply"));
    if (request && reply)
        std::free(reply(x11->connection(), request(x11->connection()), nullptr));
}

class Observer final : public QObject {
public:
    Observer() {
        const std::string watch = env("FIRSTPAINT_WATCH", "QMainWindow:1");
        const std::size_t colon = watch.rfind(':');
        name_ = QString::fromStdString(watch.substr(0, colon));
        count_ = colon == std::string::npos ? 1 : std::atoi(watch.c_str() + colon + 1);
        mode_ = env("FIRSTPAINT_MODE", "startup");
        t0_ = std::atof(env("FIRSTPAINT_T0", "0").c_str());
        xServer_ = std::atol(env("FIRSTPAINT_XSERVER_PID", "0").c_str());
        QCoreApplication::instance()->installEventFilter(this);
        // A program that never paints is a failure, not a hang.
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            std::fprintf(stderr, "paint_observer: nothing to measure within half a minute\n");
            finish(2);
        });
        watchdog_.start(30'000);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Paint:
            if (!painted_ && watched->isWidgetType() && matches(watched) &&
                seen_.insert(watched).second && static_cast<int>(seen_.size()) >= count_) {
                painted_ = true;
                // The repaint manager flushes right after the paint events of
                // a pass; the queued call runs once that is done.
                QTimer::singleShot(0, this, [this] { firstPaintFlushed(); });
            }
            break;
        case QEvent::UpdateRequest:
            if (phase_ != Phase::idle && watched == spinWindow_)
                passPainted();
            break;
        case QEvent::EnabledChange:
            if (watched == spinButton_ && phase_ != Phase::idle) {
                if (!spinButton_->isEnabled())
                    locked_ = true;
                else if (locked_)
                    spinEnded();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool matches(QObject *object) const {
        return object->objectName() == name_ || object->inherits(name_.toLatin1().constData());
    }

    void firstPaintFlushed() {
        waitForDisplayServer();
        watchdog_.stop();
        const double now = clockSeconds(CLOCK_REALTIME);
        if (mode_ == "startup") {
            std::fprintf(output(), "startup_ms %.2f\n", 1e3 * (now - t0_));
            finish(0);
        }
        if (mode_.rfind("rest:", 0) == 0) {
            QTimer::singleShot(std::atoi(mode_.c_str() + 5), this, [] {
                printMemory();
                finish(0);
            });
            return;
        }
        if (mode_.rfind("spin:", 0) == 0) {
            spinsLeft_ = std::atoi(mode_.c_str() + 5);
            // The splash goes after three seconds; the reels are alone then.
            QTimer::singleShot(3500, this, [this] { pressSpin(); });
            return;
        }
        std::fprintf(stderr, "paint_observer: unknown mode %s\n", mode_.c_str());
        finish(2);
    }

    bool allCellsDescribed() const {
        for (QWidget *cell : cells_)
            if (cell->accessibleDescription().isEmpty())
                return false;
        return true;
    }

    void pressSpin() {
        if (!spinButton_) {
            for (QWidget *w : QApplication::allWidgets())
                if (auto *b = qobject_cast<QAbstractButton *>(w);
                    b && b->text() == QLatin1String("SPIN") && b->isVisible())
                    spinButton_ = b;
            if (!spinButton_) {
                std::fprintf(stderr, "paint_observer: no SPIN button\n");
                finish(2);
            }
            spinWindow_ = spinButton_->window();
            // Looked up once: the watch must cost the program next to nothing.
            for (QWidget *w : spinWindow_->findChildren<QWidget *>())
                if (matches(w))
                    cells_.push_back(w);
        }
        watchdog_.start(30'000);
        phase_ = Phase::pressed;
        locked_ = false;
        passes_ = 0;
        atPress_ = sample();
        QTimer::singleShot(0, spinButton_, &QAbstractButton::click);
    }

    struct Sample {
        double wall = 0, cpu = 0, xServer = 0;
    };
    Sample sample() const {
        return {clockSeconds(CLOCK_MONOTONIC), clockSeconds(CLOCK_PROCESS_CPUTIME_ID),
                processSeconds(xServer_)};
    }

    // Every pass that changes the window's picture asks for one update of
    // the window; the reels turn from the moment the cells lose their
    // descriptions until every cell has its symbol's again.
    void passPainted() {
        if (phase_ == Phase::pressed && !allCellsDescribed())
            phase_ = Phase::turning;
        if (phase_ != Phase::turning)
            return;
        const Sample now = sample();
        if (passes_ == 0)
            firstPass_ = now;
        lastPass_ = now;
        ++passes_;
        if (allCellsDescribed()) {
            phase_ = Phase::settling;
            reelsEnd_ = now;
        }
    }

    void spinEnded() {
        const Sample settled = sample();
        // Without a win nothing returns to the event loop between the last
        // pass and the controls coming back: that pass ends the reels here.
        if (phase_ == Phase::turning && allCellsDescribed()) {
            ++passes_;
            lastPass_ = reelsEnd_ = settled;
            phase_ = Phase::settling;
        }
        if (phase_ != Phase::settling) {
            std::fprintf(stderr, "paint_observer: the spin ended unseen\n");
            finish(2);
        }
        phase_ = Phase::idle;
        watchdog_.stop();
        const double reels = reelsEnd_.wall - atPress_.wall;
        const double pace = passes_ > 1 ? (passes_ - 1) / (lastPass_.wall - firstPass_.wall) : 0;
        std::fprintf(output(),
                     "spin reels_s %.3f cpu_share %.4f xserver_share %.4f passes_per_s %.2f "
                     "whole_s %.3f whole_cpu_share %.4f\n",
                     reels, (reelsEnd_.cpu - atPress_.cpu) / reels,
                     (reelsEnd_.xServer - atPress_.xServer) / reels, pace,
                     settled.wall - atPress_.wall,
                     (settled.cpu - atPress_.cpu) / (settled.wall - atPress_.wall));
        std::fflush(output());
        if (--spinsLeft_ <= 0) {
            printMemory();
            finish(0);
        }
        QTimer::singleShot(300, this, [this] { pressSpin(); });
    }

    QTimer watchdog_;
    QString name_;
    int count_ = 1;
    std::string mode_;
    double t0_ = 0;
    long xServer_ = 0;
    std::set<QObject *> seen_;
    bool painted_ = false;

    int spinsLeft_ = 0;
    QAbstractButton *spinButton_ = nullptr;
    QWidget *spinWindow_ = nullptr;
    std::vector<QWidget *> cells_;
    enum class Phase { idle, pressed, turning, settling };
    Phase phase_ = Phase::idle;
    bool locked_ = false; // SPIN was disabled by the press
    int passes_ = 0;
    Sample atPress_, firstPass_, lastPass_, reelsEnd_;
};

void install() {
    new Observer; // lives as long as the program
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
