// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/time_source.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// One display frame: the pace of the spin's animation passes.
inline constexpr TimeSource::Duration displayFrame{1'000'000'000 / 60};

// A timer measured on the layer's time source. It fires only inside the
// event loop (or a processing of events), and never in a burst to catch up
// after the event loop was blocked.
//
// The interval in milliseconds, where 0 means idle: setting a non-zero
// interval (re)starts it; it then fires every interval until set back to 0.
// A handler that sets the interval to 0 makes it a one-shot timer.
class Timer : public QObject, private detail::TimeListener {
    Q_OBJECT
public:
    using Duration = TimeSource::Duration;

    explicit Timer(QObject *parent = nullptr);

    void setInterval(int milliseconds);
    // The interval in whole milliseconds while it repeats; 0 when idle or
    // armed to fire once.
    int interval() const;
    // Fires every `period`, the first time `first` from now.
    void repeat(Duration period, Duration first);
    // Fires once, `delay` from now (at the next processing of events when
    // the delay is zero), and then idles.
    void fireOnce(Duration delay);
    void stop();
    bool isActive() const { return active_; }
    void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void start(Duration period, Duration first, bool once);
    void check();
    void schedulePoll();
    void timeAdvanced() override;
    void sourceReplaced() override;

    QTimer poll_;
    bool active_ = false;
    bool once_ = false;
    long long periodNs_ = 0;
    long long deadlineNs_ = 0;
    bool checkQueued_ = false;
    std::function<void()> handler_;
};

} // namespace platform
