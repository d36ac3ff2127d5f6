// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/events.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

using namespace std::chrono_literals;
using platform::ManualTimeSource;
using platform::TimeSource;

namespace {

// Checks timers, the stepped clock, the beep counter and program end, the first two against a time
// source the tests control. The fixture puts its own clock into the platform services, so timers
// and clock readings follow that clock instead of real time. Moving the clock is not enough to run
// a handler: the event loop must turn as well. Tests therefore either step the clock and process
// events by hand, or let a zero-interval ticker move it while the loop runs.
class ManualTime : public ::testing::Test {
protected:
    // Handlers that have come due run inside this call, so a test can check their effect on the
    // next line.
    void advance(TimeSource::Duration span) {
        clock.advance(span);
        QCoreApplication::processEvents();
    }
    // Moves the time on by `step` every time the event loop turns, as if
    // the time ran while a wait blocks in the event loop.
    void runTimeInEventLoop(TimeSource::Duration step) {
        // A zero-interval QTimer is ready on every turn of the loop, which also keeps a wait for
        // events from blocking while the clock stands still.
        ticker.setInterval(0);
        // Each call adds another connection, so a second call without a disconnect would move the
        // clock by both steps per turn.
        QObject::connect(&ticker, &QTimer::timeout, [this, step] { clock.advance(step); });
        ticker.start();
    }

    ManualTimeSource clock;
    QTimer ticker;
    // Declared after the clock it points to, so it is destroyed first and the services do not
    // outlive their time source.
    const platform::ScopedServices manualTime{
        [this](platform::Services &services) { services.time = &clock; }};
};

using TimerTest = ManualTime;

TEST_F(TimerTest, FiresAtEachIntervalAndNotBefore) {
    for (const int interval : {1, 250, 2000, 6000}) {
        SCOPED_TRACE(interval);
        platform::Timer timer;
        int fired = 0;
        timer.onTimer([&] { ++fired; });
        timer.setInterval(interval);
        advance(std::chrono::milliseconds(interval) - 1ns);
        // With 250 ms the clock stands at 249,999,999 ns here; the next nanosecond makes the timer
        // due.
        EXPECT_EQ(fired, 0);
        advance(1ns);
        EXPECT_EQ(fired, 1);
        advance(std::chrono::milliseconds(interval) - 1ns);
        EXPECT_EQ(fired, 1);
        advance(1ns);
        EXPECT_EQ(fired, 2);
    }
}

TEST_F(TimerTest, IntervalZeroIsIdle) {
    platform::Timer timer;
    int fired = 0;
    timer.onTimer([&] { ++fired; });
    advance(10s);
    EXPECT_EQ(fired, 0);
    timer.setInterval(100);
    // Zero cancels the 100 ms arming, which would otherwise come due within the 10 s that follow.
    timer.setInterval(0);
    advance(10s);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.interval(), 0);
}

TEST_F(TimerTest, HandlerSettingZeroMakesItOneShot) {
    platform::Timer timer;
    std::vector<TimeSource::Duration> firedAt;
    timer.onTimer([&] {
        firedAt.push_back(clock.now());
        timer.setInterval(0);
    });
    timer.setInterval(2500);
    // Runs to 10 s, far enough that a timer still repeating would fire again at 5000 ms.
    for (int i = 0; i < 100; ++i)
        advance(100ms);
    EXPECT_THAT(firedAt, ::testing::ElementsAre(2500ms));
}

TEST_F(TimerTest, SettingTheIntervalAgainRestartsIt) {
    platform::Timer timer;
    int fired = 0;
    timer.onTimer([&] { ++fired; });
    timer.setInterval(1000);
    advance(600ms);
    timer.setInterval(1000);
    advance(600ms);
    // At 1200 ms the first arming's deadline of 1000 ms has passed, but the second, set at 600 ms,
    // is due at 1600 ms.
    EXPECT_EQ(fired, 0) << "the first arming should have been replaced";
    advance(400ms);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, HandlerCanArmANewInterval) {
    platform::Timer timer;
    std::vector<TimeSource::Duration> firedAt;
    timer.onTimer([&] {
        firedAt.push_back(clock.now());
        // The size already counts this call: the firing at 100 ms arms 300 ms more, and the one at
        // 400 ms stops the timer.
        timer.setInterval(firedAt.size() == 1 ? 300 : 0);
    });
    timer.setInterval(100);
    for (int i = 0; i < 100; ++i)
        advance(10ms);
    EXPECT_THAT(firedAt, ::testing::ElementsAre(100ms, 400ms));
}

TEST_F(TimerTest, FiresOnceAfterItsDelayOrNotWhenStopped) {
    platform::Timer timer;
    std::vector<TimeSource::Duration> firedAt;
    timer.onTimer([&] { firedAt.push_back(clock.now()); });
    timer.fireOnce(0ns);
    // Even a zero delay waits for the event loop; the handler has not run yet.
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer.isActive());
    timer.fireOnce(40ms);
    advance(39ms);
    advance(1ms);
    advance(100ms);
    // Armed at 140 ms and stopped at 160 ms, so nothing is recorded at its deadline of 180 ms.
    timer.fireOnce(40ms);
    advance(20ms);
    timer.stop();
    advance(100ms);
    EXPECT_THAT(firedAt, ::testing::ElementsAre(0ms, 40ms));
}

// Runs the event loop, a round at a time, until `done()` holds; at most
// `rounds` rounds.
template <class Done> void runUntil(Done done, int rounds = 1'000'000) {
    // Reaching the limit is not reported, so callers must check the result themselves. The limit
    // counts turns, not time: something must keep waking the loop, such as the ticker or a running
    // timer.
    for (int i = 0; i < rounds && !done(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST_F(TimerTest, RepeatsSixtyTimesPerSecondOfSourceTime) {
    for (const TimeSource::Duration step :
         {TimeSource::Duration(1ms), TimeSource::Duration(250us)}) {
        SCOPED_TRACE(step.count());
        runTimeInEventLoop(step);
        platform::Timer frames;
        int passes = 0;
        frames.onTimer([&] { ++passes; });
        const auto start = clock.now();
        frames.repeat(platform::displayFrame, 0ns);
        runUntil([&] { return clock.now() - start >= 3s; });
        // The tolerance is tight enough to catch drift. With 1 ms steps, a timer that counted each
        // 16.67 ms frame from its late firing would run every 17 ms and make only about 176 passes
        // in 3 s.
        EXPECT_NEAR(passes, 3 * 60, 2);
        // Removes this step's connection before the next one is added; the ticker is shared by
        // both rounds.
        QObject::disconnect(&ticker, nullptr, nullptr, nullptr);
    }
}

TEST_F(TimerTest, ASlowHandlerIsNotFollowedByABurst) {
    runTimeInEventLoop(1ms);
    platform::Timer frames;
    std::vector<TimeSource::Duration> firedAt;
    frames.onTimer([&] {
        firedAt.push_back(clock.now());
        if (firedAt.size() == 1)
            clock.advance(500ms); // a pass that took half a second
    });
    frames.repeat(platform::displayFrame, 0ns);
    runUntil([&] { return firedAt.size() >= 3; });
    // Must stop the test on failure, since the lines below index the second and third entries.
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_GE(firedAt[1], 500ms);
    // Firings land on whole milliseconds, so frames due at 33.33 and 50 ms are seen at 34 and 50,
    // only 16 ms apart.
    EXPECT_GE(firedAt[2] - firedAt[1], 16ms);
}

TEST(TimerScaled, KeepsPaceOnAFasterSource) {
    // No ticker runs here; the repeating timer itself has to wake the loop.
    const auto fast = platform::makeScaledTimeSource(4);
    const platform::ScopedServices fastTime(
        [&](platform::Services &services) { services.time = fast.get(); });
    platform::Timer frames;
    int passes = 0;
    frames.onTimer([&] { ++passes; });
    const auto start = fast->now();
    frames.repeat(platform::displayFrame, 0ns);
    runUntil([&] { return fast->now() - start >= 1s; });
    frames.stop();
    // A loaded machine may lose frames, never gain them.
    EXPECT_LE(passes, 61);
    // At most 61 passes fit: one at the start and sixty in the second. The lower bound is loose
    // because this source runs by itself.
    EXPECT_GE(passes, 40);
}

using ClockTest = ManualTime;

TEST_F(ClockTest, StepsSixtyFourTimesASecond) {
    const TimeSource::Duration tick = 15'625us;
    float previous = platform::clockSeconds();
    for (int k = 1; k <= 130; ++k) {
        clock.advance(tick - 1ns);
        EXPECT_EQ(platform::clockSeconds(), previous) << "step " << k << " came early";
        clock.advance(1ns);
        const float now = platform::clockSeconds();
        if (previous > 86'000.0f && now < 1.0f)
            continue; // midnight
        // Exact comparison is sound: a day has 5,529,600 steps of 1/64 s, below 2^24, so a float
        // holds each of them without rounding.
        EXPECT_EQ(now - previous, 1.0f / 64.0f) << "step " << k;
        previous = now;
    }
}

TEST_F(ClockTest, ReadsSecondsSinceMidnight) {
    const float seconds = platform::clockSeconds();
    EXPECT_GE(seconds, 0.0f);
    EXPECT_LT(seconds, 86'400.0f);
    // Multiplying by 64 is exact, so any fraction left would mean a reading between two steps.
    EXPECT_EQ(seconds * 64.0f, static_cast<float>(static_cast<long long>(seconds * 64.0f)));
}

TEST_F(ClockTest, ATimerForTheNextChangeFiresAtTheNextStep) {
    runTimeInEventLoop(250us);
    platform::Timer timer;
    bool fired = false;
    TimeSource::Duration firedAt{};
    float clockWhenFired = 0;
    timer.onTimer([&] {
        fired = true;
        firedAt = clock.now();
        clockWhenFired = platform::clockSeconds();
    });
    for (int round = 0; round < 5; ++round) {
        const float t0 = platform::clockSeconds();
        const auto before = clock.now();
        fired = false;
        timer.fireOnce(platform::untilClockChange());
        runUntil([&] { return fired; });
        // The clock must already show its new value when the handler runs; firing slightly early
        // would read the old one.
        EXPECT_NE(clockWhenFired, t0);
        // The first step after `before`, to within one advance of the time.
        const auto step = (before / 15'625us + 1) * 15'625us;
        EXPECT_GE(firedAt, TimeSource::Duration(step));
        EXPECT_LT(firedAt, TimeSource::Duration(step) + 250us);
    }
}

TEST(Beep, IsCounted) {
    // Compared as a difference, since beeps made earlier in the same process are counted too.
    const int before = platform::beepCount();
    for (int i = 0; i < 3; ++i)
        platform::beep();
    EXPECT_EQ(platform::beepCount(), before + 3);
}

int recordedExit = -1;

TEST(EndProgram, TestHandlerRecordsTheCall) {
    {
        // The replacement returns instead of ending the process, so the test can go on and read
        // the code.
        const platform::ScopedServices recording([](platform::Services &services) {
            services.endProgram = [](int code) { recordedExit = code; };
        });
        platform::endProgram(7);
    }
    EXPECT_EQ(recordedExit, 7);
}

TEST(EndProgramDeathTest, EndsAtOnceWithItsCodeAndNoExitHandler) {
    // This style runs the test binary afresh for the child process rather than continuing from a
    // bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's error output must end with "ending": a return from the call would add
    // "returned", and a normal exit would add the handler's text.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("an exit handler ran\n", stderr); });
            std::fputs("ending\n", stderr);
            platform::endProgram(3);
            std::fputs("returned\n", stderr);
        },
        ::testing::ExitedWithCode(3),
        ::testing::AllOf(::testing::EndsWith("ending\n"),
                         ::testing::Not(::testing::HasSubstr("exit handler"))));
}

} // namespace

namespace {

// The pattern of an animation: a pass each frame, the time moving on by one
// frame per pass, and a stop timer made before the pass timer.
TEST_F(TimerTest, FiresInThePassAfterItsTimeHasCome) {
    constexpr TimeSource::Duration frame{16'666'667};
    for (const int interval : {2000, 3517, 6000}) {
        SCOPED_TRACE(interval);
        platform::Timer timer;
        platform::Timer frames;
        int firedInPass = -1;
        int pass = 0;
        timer.onTimer([&] {
            // The stop timer runs before the pass handler raises the count, so the pass about to
            // start is one higher.
            firedInPass = pass + 1;
            timer.setInterval(0);
        });
        frames.onTimer([&] {
            ++pass;
            clock.advance(frame);
        });
        const auto start = clock.now();
        timer.setInterval(interval);
        frames.repeat(platform::displayFrame, 0ns);
        // The cap of 1000 passes, about 16.7 s of clock time, ends the loop if the timer stays
        // silent; firedInPass is then still -1 and the check fails.
        runUntil([&] { return firedInPass >= 0 || pass >= 1000; });
        // Rounds up to whole frames. For 2000 ms, 120 frames reach 2,000,000,040 ns, just past the
        // deadline, so the timer fires ahead of pass 121.
        const long long framesToDeadline =
            (std::chrono::milliseconds(interval).count() * 1'000'000 + frame.count() - 1) /
            frame.count();
        EXPECT_EQ(firedInPass, framesToDeadline + 1) << (clock.now() - start).count();
    }
}

} // namespace
