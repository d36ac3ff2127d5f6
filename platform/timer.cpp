// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/timer.h"

#include <algorithm>

namespace platform {
Timer::Timer(QObject *parent) : QObject(parent) {
    poll_.setSingleShot(true);
    poll_.setTimerType(Qt::PreciseTimer);
    connect(&poll_, &QTimer::timeout, this, [this] { check(); });
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds <= 0) {
        stop();
        return;
    }
    const Duration interval = std::chrono::milliseconds(milliseconds);
    start(interval, interval, false);
}

int Timer::interval() const {
    return active_ && !once_ ? static_cast<int>(periodNs_ / 1'000'000) : 0;
}

void Timer::repeat(Duration period, Duration first) {
    // A period below a nanosecond would fire at every processing of events.
    start(std::max(period, Duration(1)), first, false);
}

void Timer::fireOnce(Duration delay) {
    start(delay, delay, true);
}

void Timer::stop() {
    active_ = false;
    poll_.stop();
}

void Timer::start(Duration period, Duration first, bool once) {
    active_ = true;
    once_ = once;
    periodNs_ = period.count();
    deadlineNs_ = nowNs() + std::max<long long>(first.count(), 0);
    schedulePoll();
}

void Timer::schedulePoll() {
    const auto remaining = Duration(std::max(deadlineNs_ - nowNs(), 0LL));
    const auto delay =
        remaining.count() == 0 ? std::chrono::milliseconds(0) : timeSource().realDelay(remaining);
    poll_.start(static_cast<int>(std::clamp<long long>(delay.count(), 0, 1'000'000'000)));
}

void Timer::check() {
    checkQueued_ = false;
    if (!active_)
        return;
    const long long now = nowNs();
    if (now < deadlineNs_) {
        schedulePoll();
        return;
    }
    if (once_) {
        active_ = false;
    } else {
        // Keep the cadence, but start afresh after a long block of the
        // event loop instead of racing through the ticks it missed.
        deadlineNs_ += periodNs_;
        if (deadlineNs_ <= now)
            deadlineNs_ = now + periodNs_;
        schedulePoll();
    }
    if (handler_)
        handler_(); // may arm or stop the timer again
}

void Timer::timeAdvanced() {
    if (!active_ || checkQueued_)
        return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { check(); }, Qt::QueuedConnection);
}

void Timer::sourceReplaced() {
    if (active_) {
        deadlineNs_ = nowNs() + periodNs_;
        schedulePoll();
    }
}

} // namespace platform
