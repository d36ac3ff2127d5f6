#include "platform/timer.h"

#include <algorithm>

namespace platform {
namespace {
long long nowNs() {
    return timeSource().now().count();
}
} // namespace

Timer::Timer(QObject *parent) : QObject(parent) {
    poll_.setSingleShot(true);
    poll_.setTimerType(Qt::PreciseTimer);
    connect(&poll_, &QTimer::timeout, this, [this] { check(); });
}

void Timer::setInterval(int milliseconds) {
    interval_ = std::max(milliseconds, 0);
    if (interval_ == 0) {
        poll_.stop();
        return;
    }
    arm();
}

void Timer::arm() {
    deadlineNs_ = nowNs() + static_cast<long long>(interval_) * 1'000'000;
    schedulePoll();
}

void Timer::schedulePoll() {
    const auto remaining = TimeSource::Duration(std::max(deadlineNs_ - nowNs(), 0LL));
    const auto delay = timeSource().realDelay(remaining);
    poll_.start(static_cast<int>(std::clamp<long long>(delay.count(), 0, 1'000'000'000)));
}

void Timer::check() {
    checkQueued_ = false;
    if (interval_ == 0)
        return;
    const long long now = nowNs();
    if (now < deadlineNs_) {
        schedulePoll();
        return;
    }
    // Keep the cadence of a repeating timer, but never fire a burst to catch
    // up after a long block of the event loop.
    deadlineNs_ += static_cast<long long>(interval_) * 1'000'000;
    if (deadlineNs_ <= now)
        deadlineNs_ = now + static_cast<long long>(interval_) * 1'000'000;
    schedulePoll();
    if (handler_)
        handler_(); // may change the interval, which re-arms or stops the timer
}

void Timer::timeAdvanced() {
    if (interval_ == 0 || checkQueued_)
        return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { check(); }, Qt::QueuedConnection);
}

void Timer::sourceReplaced() {
    if (interval_ != 0)
        arm();
}

} // namespace platform
