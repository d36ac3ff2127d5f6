// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>
#include <memory>

namespace platform {

// The one time source of the layer: timers, the frame wait and the
// time-of-day clock all read it, so a test can run the game faster than real
// time or step it by hand.
class TimeSource {
public:
    using Duration = std::chrono::nanoseconds;
    virtual ~TimeSource() = default;
    // Monotonic time since an arbitrary origin.
    virtual Duration now() const = 0;
    // How long, in real time, the event loop should sleep before `span` of
    // this source's time has passed. A source stepped by hand returns a
    // short poll interval.
    virtual std::chrono::milliseconds realDelay(Duration span) const = 0;
};

// Real time (std::chrono::steady_clock).
std::unique_ptr<TimeSource> makeSteadyTimeSource();
// Real time multiplied by `speed` (speed 20 runs twenty times faster).
std::unique_ptr<TimeSource> makeScaledTimeSource(double speed);

// Time that moves only when advance() is called.
class ManualTimeSource final : public TimeSource {
public:
    Duration now() const override { return now_; }
    std::chrono::milliseconds realDelay(Duration) const override {
        return std::chrono::milliseconds(1);
    }
    // Moves the time on and lets the timers and waits of the layer notice
    // it at the next processing of events.
    void advance(Duration span);

private:
    Duration now_{0};
};

// The process's real time, the source in force unless another is installed
// (platform/services.h).
TimeSource &steadyTimeSource();
// The source in force.
TimeSource &timeSource();
// The installed source's time, in nanoseconds.
long long nowNs();

namespace detail {
// Something that must look again when the installed time moves by hand or
// the source is replaced: the timers and the event-loop waits.
class TimeListener {
public:
    TimeListener();
    virtual ~TimeListener();
    TimeListener(const TimeListener &) = delete;
    TimeListener &operator=(const TimeListener &) = delete;
    virtual void timeAdvanced() = 0;
    virtual void sourceReplaced() {}
};

// Tells every listener that another source is in force.
void timeSourceReplaced();
} // namespace detail

} // namespace platform
