// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/time_source.h"

#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds ceilMilliseconds(double nanoseconds) {
    if (nanoseconds <= 0)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(static_cast<long long>(std::ceil(nanoseconds / 1e6)));
}

class SteadyTimeSource final : public TimeSource {
public:
    Duration now() const override { return Clock::now() - origin_; }
    std::chrono::milliseconds realDelay(Duration span) const override {
        return ceilMilliseconds(static_cast<double>(span.count()));
    }

private:
    Clock::time_point origin_ = Clock::now();
};

class ScaledTimeSource final : public TimeSource {
public:
    explicit ScaledTimeSource(double speed) : speed_(speed > 0 ? speed : 1.0) {}
    Duration now() const override {
        const auto real = std::chrono::duration<double, std::nano>(Clock::now() - origin_);
        return Duration(static_cast<Duration::rep>(real.count() * speed_));
    }
    // Rounded down: at a high speed a whole millisecond of sleep would cost
    // more than a frame, so the last part of a wait is a short spin of the
    // event loop instead.
    std::chrono::milliseconds realDelay(Duration span) const override {
        const double ms = static_cast<double>(span.count()) / speed_ / 1e6;
        return std::chrono::milliseconds(ms > 0 ? static_cast<long long>(ms) : 0);
    }

private:
    double speed_;
    Clock::time_point origin_ = Clock::now();
};

std::vector<detail::TimeListener *> &listeners() {
    static std::vector<detail::TimeListener *> all;
    return all;
}

// Listeners may add or remove listeners while being told, so tell a copy
// and skip the ones gone meanwhile.
template <class Tell> void tellListeners(Tell tell) {
    const std::vector<detail::TimeListener *> snapshot = listeners();
    for (detail::TimeListener *listener : snapshot) {
        const auto &current = listeners();
        if (std::find(current.begin(), current.end(), listener) != current.end())
            tell(*listener);
    }
}

} // namespace

namespace detail {
TimeListener::TimeListener() {
    listeners().push_back(this);
}
TimeListener::~TimeListener() {
    auto &all = listeners();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void timeSourceReplaced() {
    tellListeners([](TimeListener &listener) { listener.sourceReplaced(); });
}
} // namespace detail

long long nowNs() {
    return timeSource().now().count();
}

std::unique_ptr<TimeSource> makeSteadyTimeSource() {
    return std::make_unique<SteadyTimeSource>();
}

std::unique_ptr<TimeSource> makeScaledTimeSource(double speed) {
    return std::make_unique<ScaledTimeSource>(speed);
}

void ManualTimeSource::advance(Duration span) {
    now_ += span;
    if (services().time == this)
        tellListeners([](detail::TimeListener &listener) { listener.timeAdvanced(); });
}

TimeSource &steadyTimeSource() {
    static SteadyTimeSource steady;
    return steady;
}

TimeSource &timeSource() {
    return *services().time;
}

} // namespace platform
