#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// A timer with an interval in milliseconds, where 0 means idle, measured on
// the layer's time source. Setting a non-zero interval (re)starts it; it
// then fires every interval until set back to 0.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void arm();
    void check();

    QTimer poll_;
    int interval_ = 0;
    long long deadlineNs_ = 0;
    std::function<void()> handler_;
};

} // namespace platform
