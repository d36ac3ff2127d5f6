#include "platform/events.h"

#include "platform/time_source.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

using Duration = TimeSource::Duration;

long long nowNs() {
    return timeSource().now().count();
}

// One sleep in the event loop: it ends when its real-time delay has passed,
// or at once when time is moved on by hand. Events (timer ticks, clicks,
// repaints) are handled while it sleeps.
class EventLoopSleep final : private detail::TimeListener {
public:
    void run(std::chrono::milliseconds delay) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wake, &QTimer::timeout, &loop_, &QEventLoop::quit);
        const int ms = static_cast<int>(std::min<long long>(delay.count(), 1'000'000));
        wake.start(ms);
        // After the application was told to quit, a nested loop returns at
        // once; sleep instead of spinning until the wait is over.
        if (loop_.exec() < 0)
            QThread::msleep(static_cast<unsigned long>(std::max(ms, 1)));
    }

private:
    void timeAdvanced() override { loop_.quit(); }
    void sourceReplaced() override { loop_.quit(); }
    QEventLoop loop_;
};

template <class Done, class Remaining> void waitInEventLoop(Done done, Remaining remaining) {
    while (!done()) {
        const Duration left = std::max(remaining(), Duration(0));
        EventLoopSleep sleep;
        sleep.run(std::max(timeSource().realDelay(left), std::chrono::milliseconds(0)));
    }
}

constexpr long long frameNs = 1'000'000'000LL / 60;
constexpr long long clockTickNs = 15'625'000; // 1/64 s
constexpr long long clockTicksPerDay = 86'400LL * 64;

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The clock reads local time of day, advanced by the time source, so a test
// source moves it too. Its origin is taken again for every new source.
class ClockOrigin final : private detail::TimeListener {
public:
    long long ticksNow() {
        const long long sourceTicks = floorDiv(nowNs(), clockTickNs);
        if (!valid_) {
            const long long wallMs = QTime::currentTime().msecsSinceStartOfDay();
            offsetTicks_ = wallMs * 64 / 1000 - sourceTicks;
            valid_ = true;
        }
        const long long ticks = (offsetTicks_ + sourceTicks) % clockTicksPerDay;
        return ticks < 0 ? ticks + clockTicksPerDay : ticks;
    }

private:
    void timeAdvanced() override {}
    void sourceReplaced() override { valid_ = false; }
    bool valid_ = false;
    long long offsetTicks_ = 0;
};

ClockOrigin &clockOrigin() {
    static ClockOrigin origin;
    return origin;
}

int beeps = 0;
void (*endHandler)(int) = nullptr;

} // namespace

void yield() {
    QCoreApplication::processEvents();
}

void FramePacer::waitForNextFrame() {
    QCoreApplication::processEvents();
    if (frameStartNs_ < 0) {
        frameStartNs_ = nowNs();
        return;
    }
    const long long target = frameStartNs_ + frameNs;
    waitInEventLoop([&] { return nowNs() >= target; }, [&] { return Duration(target - nowNs()); });
    // Keep a steady cadence; after a long stall start afresh instead of
    // racing through the frames that were missed.
    const long long now = nowNs();
    frameStartNs_ = now - target < frameNs ? target : now;
}

float clockSeconds() {
    return static_cast<float>(clockOrigin().ticksNow()) / 64.0f;
}

void waitForClockChange(float t0, bool (*stop)(void *), void *context) {
    waitInEventLoop([&] { return clockSeconds() != t0 || stop(context); },
                    [] {
                        const long long now = nowNs();
                        return Duration((floorDiv(now, clockTickNs) + 1) * clockTickNs - now);
                    });
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}

void endProgramNow(int exitCode) {
    std::fflush(nullptr);
    // _Exit runs no atexit handler and no destructor: the windows are not
    // closed, so none of their handlers runs again on the way out.
    std::_Exit(exitCode);
}

void endProgram(int exitCode) {
    if (endHandler) {
        endHandler(exitCode);
        return;
    }
    endProgramNow(exitCode);
}

void setEndProgramHandler(void (*handler)(int exitCode)) {
    endHandler = handler;
}

} // namespace platform
