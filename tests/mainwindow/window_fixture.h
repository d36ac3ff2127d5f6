// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A game window in a folder of its own, on a time source moved by hand:
// every animation pass moves time on by one display frame and every strobe
// wait by one clock step, so a spin plays exactly and in no real time.

#include "game/random.h"
#include "game/shared_state.h"
#include "game/symbol_draw.h"
#include "mainwindow/reelora.h"
#include "platform/dialogs.h"
#include "platform/player_files.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "tools/make-assets/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace reelora_test {

// One display frame, rounded up so that 120 frames make two whole seconds.
inline constexpr std::chrono::nanoseconds frameStep{16'666'667};
inline constexpr std::chrono::nanoseconds clockStep{15'625'000};

inline std::vector<QString> &reportedErrors() {
    static std::vector<QString> all;
    return all;
}

// The random value that draws `symbol` out of `symbolCount` symbols.
inline float valueForSymbol(int symbol, int symbolCount) {
    return (static_cast<float>(symbol) + 0.5f) / static_cast<float>(symbolCount);
}

// The pass in which a cell with this stop time is first seen at rest, when
// every pass moves time on by frameStep (pass 1 runs at the time the stop
// timers were set).
inline int stopPass(int intervalMs) {
    const long long interval = static_cast<long long>(intervalMs) * 1'000'000;
    const long long passesMoved = (interval + frameStep.count() - 1) / frameStep.count();
    return static_cast<int>(passesMoved) + 1;
}

// The values one spin takes, in the order it takes them.
struct SpinScript {
    std::array<float, 16> stop{};      // cells 1..15
    std::array<float, 16> direction{}; // cells 1..15
    std::array<float, 16> draw{};      // cells 1..15
    void appendTo(std::vector<float> &values) const {
        for (int k = 1; k <= 15; ++k)
            values.push_back(stop[k]);
        for (int k = 1; k <= 15; ++k)
            values.push_back(direction[k]);
        for (int k = 1; k <= 15; ++k)
            values.push_back(draw[k]);
    }
};

// A spin whose cells all stop after two seconds scrolling downwards, so each
// moves 120 frames (ten symbols) from its drawn frame: the script that ends
// on `finalSymbols` (cells 1..15).
inline SpinScript scriptEndingOn(const std::array<int, 16> &finalSymbols, int symbolCount) {
    SpinScript script;
    for (int k = 1; k <= 15; ++k) {
        script.stop[k] = 0.0f; // 2000 ms
        script.direction[k] = 0.75f;
        const int drawn = ((finalSymbols[k] - 10) % symbolCount + symbolCount) % symbolCount;
        script.draw[k] = valueForSymbol(drawn, symbolCount);
    }
    return script;
}

// Symbols for cells 1..15, given row by row.
inline std::array<int, 16> cells(std::array<int, 5> top, std::array<int, 5> middle,
                                 std::array<int, 5> bottom) {
    std::array<int, 16> result{};
    for (int i = 0; i < 5; ++i) {
        result[static_cast<std::size_t>(1 + i)] = top[static_cast<std::size_t>(i)];
        result[static_cast<std::size_t>(6 + i)] = middle[static_cast<std::size_t>(i)];
        result[static_cast<std::size_t>(11 + i)] = bottom[static_cast<std::size_t>(i)];
    }
    return result;
}

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initAssets(); }

    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        reportedErrors().clear();
        fakes_.emplace([this](platform::Services &services) {
            services.time = &time_;
            services.observeError = [](const QString &, const QString &message) {
                reportedErrors().push_back(message);
            };
        });
    }

    void TearDown() override {
        window_.reset();
        // The options a test chose are not the next test's.
        QFile::remove(platform::settingsFilePath());
        fakes_.reset();
        QDir::setCurrent(previousFolder_);
    }

    // Puts the game's pictures and sounds into the test's own folder:
    // symbols 0 to symbolCount - 1 and the lines pictures but `leaveOut`.
    void provideFiles(int symbolCount = 50, const QString &leaveOut = QString(),
                      QString into = QString()) {
        if (into.isEmpty())
            into = folder_.path();
        const QDir game(QStringLiteral(REELORA_GAME_DIR));
        QStringList names;
        for (int i = 0; i < symbolCount; ++i)
            names << QStringLiteral("%1.emf").arg(i);
        for (int k : {1, 3, 5, 7, 9})
            names << QStringLiteral("%1.jpg").arg(k);
        names << QStringLiteral("clink.wav") << QStringLiteral("chimes.wav")
              << QStringLiteral("clunk.wav") << QStringLiteral("jackpot.wav");
        for (const QString &name : names) {
            if (name == leaveOut)
                continue;
            // Links, not copies: copying syncs every file to the disk.
            ASSERT_TRUE(QFile::link(game.filePath(name), QDir(into).filePath(name)))
                << "the game folder lacks " << name.toStdString();
        }
        QDir::setCurrent(into);
        symbolCount_ = symbolCount;
    }

    // A loaded window whose random source hands out `values` after the 15
    // values of the first draw (`firstDraw`, cells 1..15; all symbol 0 when
    // empty).
    reelora &loadWindow(std::vector<float> values, std::vector<float> firstDraw = {}) {
        if (firstDraw.empty())
            firstDraw.assign(15, valueForSymbol(0, symbolCount_));
        std::vector<float> all = firstDraw;
        all.insert(all.end(), values.begin(), values.end());
        if (all.size() == 15)
            all.push_back(0.0f);
        random_ = std::make_unique<game::ScriptedRandom>(all);
        makeWindow();
        EXPECT_TRUE(window_->Form_Load());
        return *window_;
    }

    void makeWindow() {
        if (!random_)
            random_ = std::make_unique<game::ScriptedRandom>(std::vector<float>{0.0f});
        window_ = std::make_unique<reelora>(shared_, *random_);
        reelora &window = *window_;
        QObject::connect(&window, &reelora::gameEnded, &window, [this] { ++nameEntries_; });
        QObject::connect(&window, &reelora::payTableAsked, &window, [this] { ++payTables_; });
        QObject::connect(&window, &reelora::winnersStartOverAsked, &window,
                         [this] { ++winnersResets_; });
        if (connectMore_)
            connectMore_(window);
        drive(window);
    }

    // Moves time on as the window plays: one frame per animation pass, one
    // clock step whenever the event loop runs during a strobe.
    void drive(reelora &window) {
        QObject::connect(&window, &reelora::animationPass, &window, [this] {
            ++passes_;
            time_.advance(frameStep);
        });
        auto *ticker = new QTimer(&window);
        ticker->setInterval(0);
        QObject::connect(ticker, &QTimer::timeout, &window, [this] {
            if (beforeClockStep_)
                beforeClockStep_();
            time_.advance(clockStep);
        });
        QObject::connect(&window, &reelora::strobePhase, ticker, [ticker] {
            if (!ticker->isActive())
                ticker->start();
        });
        QObject::connect(&window, &reelora::spinSettled, ticker, &QTimer::stop);
    }

    // Runs the event loop, a round of events at a time, until the spin that
    // the last press started has settled, or has ended with a close.
    void waitForSpin() {
        for (long round = 0; window_->spinInProgress(); ++round) {
            ASSERT_LT(round, 10'000'000) << "the spin never ended";
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    QTemporaryDir folder_;
    QString previousFolder_;
    platform::ManualTimeSource time_;
    std::optional<platform::ScopedServices> fakes_;
    game::SharedState shared_;
    std::unique_ptr<game::ScriptedRandom> random_;
    std::unique_ptr<reelora> window_;
    // Called during a strobe before each clock step, with the cells showing
    // the phase that step ends.
    std::function<void()> beforeClockStep_;
    // Connects the window's other signals, made before it loads.
    std::function<void(reelora &)> connectMore_;
    int symbolCount_ = 50;
    int passes_ = 0;
    int nameEntries_ = 0;
    int payTables_ = 0;
    int winnersResets_ = 0;
};

} // namespace reelora_test
