// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/events.h"

#include "platform/services.h"
#include "platform/time_source.h"

#include <QApplication>
#include <QTime>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

using Duration = TimeSource::Duration;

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

} // namespace

float clockSeconds() {
    return static_cast<float>(clockOrigin().ticksNow()) / 64.0f;
}

TimeSource::Duration untilClockChange() {
    const long long now = nowNs();
    return Duration((floorDiv(now, clockTickNs) + 1) * clockTickNs - now);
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
    services().endProgram(exitCode);
}

} // namespace platform
