#pragma once

// Ends the process as soon as every watched widget has been painted once,
// printing the time since main() began. Both start-up programs end this way,
// so that neither pays for its tear-down and the figure stops at the first
// complete picture.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

class PaintWatch final : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    PaintWatch(std::vector<QWidget *> widgets, Clock::time_point mainEntered)
        : widgets_(std::move(widgets)), mainEntered_(mainEntered) {
        for (QWidget *widget : widgets_)
            widget->installEventFilter(this);
        // A window that never paints is a failure, not a hang.
        QTimer::singleShot(30'000, this, [] {
            std::fputs("startup: no paint within 30 s\n", stderr);
            std::fflush(nullptr);
            std::_Exit(2);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && painted_.insert(watched).second &&
            painted_.size() == widgets_.size()) {
            // The filter runs before the paint itself: end once the event
            // loop is back, after this paint and its flush to the screen.
            QTimer::singleShot(0, this, [this] { end(); });
        }
        return false;
    }

private:
    void end() const {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - mainEntered_).count();
        std::printf("main_to_painted_ms %.2f\n", ms);
        std::fflush(nullptr);
        std::_Exit(0);
    }

    std::vector<QWidget *> widgets_;
    std::set<QObject *> painted_;
    Clock::time_point mainEntered_;
};
