// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/timer.h"

#include <QImage>
#include <QLabel>
#include <QSplashScreen>

#include <functional>
#include <optional>

// The start-up window: a frameless picture with the title and the version,
// on Qt's splash screen (which shows itself only once it is on the screen).
// Its load shows it, starts its three-second timer and loads the main window
// through the function it was given; the first tick unloads it. Unlike Qt's
// splash screen, it stays for its time when clicked.
class frmSplash : public QSplashScreen {
    Q_OBJECT
public:
    static constexpr int clientWidth = 6780 / 15;
    static constexpr int clientHeight = 6345 / 15;
    static constexpr int displayMilliseconds = 3000;

    explicit frmSplash(std::function<bool()> loadMainWindow);

    // Returns what loading the main window returned.
    bool Form_Load();
    void Timer2_Timer();

    const QLabel &productName() const { return *lblProductname; }
    const QLabel &version() const { return *lblVersion; }
    const platform::Timer &timer() const { return Timer2; }

signals:
    // The three seconds are over; the splash closes right after.
    void timeUp();

protected:
    void drawContents(QPainter *painter) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const QImage &picture();

    std::function<bool()> loadMainWindow_;
    std::optional<QImage> picture_; // taken when first needed
    QLabel *lblProductname = nullptr;
    QLabel *lblVersion = nullptr;
    platform::Timer Timer2;
};
