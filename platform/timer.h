#pragma once

#include "platform/time_source.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// A timer with an interval in milliseconds, where 0 means idle, measured on
// the layer's time source. Setting a non-zero interval (re)starts it; it
// then fires every interval until set back to 0. It fires only inside the
// event loop (or a processing of events); a handler that sets the interval
// to 0 makes it a one-shot timer.
class Timer : public QObject, private detail::TimeListener {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void arm();
    void check();
    void schedulePoll();
    void timeAdvanced() override;
    void sourceReplaced() override;

    QTimer poll_;
    int interval_ = 0;
    long long deadlineNs_ = 0;
    bool checkQueued_ = false;
    std::function<void()> handler_;
};

} // namespace platform
