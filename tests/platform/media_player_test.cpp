// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/media_player.h"

#include "platform/game_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

constexpr int rate = 44100;

void putLE(QByteArray &out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit wave file: a tone, then silence long enough that the end
// of a loop cut short by the sound server is never part of the tone.
void writeToneWave(const QString &path, double hertz, double toneSeconds, double silenceSeconds) {
    const int toneSamples = static_cast<int>(toneSeconds * rate);
    const int total = toneSamples + static_cast<int>(silenceSeconds * rate);
    QByteArray data;
    for (int i = 0; i < total; ++i) {
        const double s =
            i < toneSamples ? 0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate) : 0.0;
        putLE(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)), 2);
    }
    QByteArray wave("RIFF");
    putLE(wave, 36 + data.size(), 4);
    wave.append("WAVEfmt ");
    putLE(wave, 16, 4);
    putLE(wave, 1, 2); // PCM
    putLE(wave, 1, 2); // mono
    putLE(wave, rate, 4);
    putLE(wave, rate * 2, 4); // bytes per second
    putLE(wave, 2, 2);        // block align
    putLE(wave, 16, 2);       // bits
    wave.append("data");
    putLE(wave, data.size(), 4);
    wave.append(data);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wave);
}

// The bursts of sound in a recording: their count and their summed length.
struct Bursts {
    int count = 0;
    double seconds = 0;
    std::vector<double> starts; // seconds into the recording
    double recorded = 0;        // length of the recording in seconds
};

std::ostream &operator<<(std::ostream &out, const Bursts &bursts) {
    out << bursts.count << " bursts, " << bursts.seconds << " s of sound, starting at";
    for (const double start : bursts.starts)
        out << " " << start;
    return out << " s, of " << bursts.recorded << " s recorded";
}

// Strength of one frequency in a window of samples (Goertzel), as the
// amplitude of a sine of that frequency, 0 to 1.
double toneAmplitude(const std::int16_t *samples, std::size_t n, double hertz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double s0 = samples[i] / 32768.0 + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(n);
}

// Only the test's own tone counts, so that other sounds on the sink do not.
Bursts findBursts(const QByteArray &raw, double hertz) {
    const auto *samples = reinterpret_cast<const std::int16_t *>(raw.constData());
    const std::size_t n = static_cast<std::size_t>(raw.size()) / 2;
    constexpr std::size_t window = rate / 100; // 10 ms
    Bursts bursts;
    bursts.recorded = static_cast<double>(n) / rate;
    bool loud = false;
    int quietWindows = 0;
    for (std::size_t start = 0; start + window <= n; start += window) {
        const bool windowLoud = toneAmplitude(samples + start, window, hertz) > 0.2;
        if (windowLoud) {
            bursts.seconds += 0.01;
            if (!loud) {
                ++bursts.count;
                bursts.starts.push_back(static_cast<double>(start) / rate);
            }
            loud = true;
            quietWindows = 0;
        } else if (loud && ++quietWindows >= 5) { // 50 ms of quiet ends a burst
            loud = false;
        }
    }
    return bursts;
}

// Records the null sink. A sink with nothing playing delivers no samples to
// its monitor, and the recorder takes a moment to start, so a stream of
// silence plays throughout and the recording counts as started once
// samples arrive.
class Recording {
public:
    explicit Recording(const QString &path) : path_(path) {
        silence_.start(QStringLiteral("pacat"),
                       {QStringLiteral("--playback"), QStringLiteral("/dev/zero"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        recorder_.setStandardOutputFile(path);
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                         QStringLiteral("--latency-msec=20"), QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=44100"), QStringLiteral("--channels=1")});
        if (!silence_.waitForStarted(5000) || !recorder_.waitForStarted(5000))
            return;
        for (int i = 0; i < 100 && QFileInfo(path).size() < rate / 5; ++i)
            QTest::qWait(50);
        started_ = QFileInfo(path).size() >= rate / 5;
    }
    ~Recording() { stop(); }
    bool started() const { return started_; }
    void stop() {
        for (QProcess *process : {&recorder_, &silence_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }

private:
    QString path_;
    QProcess silence_;
    QProcess recorder_;
    bool started_ = false;
};

class PulseAudioSink : public ::testing::Test {
protected:
    void SetUp() override {
        if (qgetenv("REELORA_TEST_PULSE") != "1")
            GTEST_SKIP() << "no private PulseAudio server with a null sink is running "
                            "(run the tests under scripts/with-audio)";
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        writeToneWave(QStringLiteral("tone.wav"), toneHertz, 0.25, 0.35);
    }
    void TearDown() override {
        if (!previous.isEmpty())
            QDir::setCurrent(previous);
    }

    // Plays through `play` while recording the sink for `seconds`, and
    // finds the bursts of the tone of `hertz`.
    template <class Play> Bursts record(double hertz, double seconds, Play play) {
        const QString raw = dir.filePath(QStringLiteral("recording.raw"));
        {
            Recording recording(raw);
            if (!recording.started())
                ADD_FAILURE() << "the recorder delivered no samples";
            play();
            QTest::qWait(static_cast<int>(seconds * 1000));
        }
        QFile file(raw);
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "no recording";
        return findBursts(file.readAll(), hertz);
    }

    // Unlike anything else the tests play.
    static constexpr double toneHertz = 1250.0;
    QTemporaryDir dir;
    QString previous;
    platform::MediaPlayer player;
};

TEST_F(PulseAudioSink, PlaysTheFileAsOftenAsThePlayCountSays) {
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        const Bursts bursts = record(toneHertz, 0.6 * count + 0.5, [&] {
            player.put(platform::MediaPlayer::dispatchUnknown19, 0);
            player.put(platform::MediaPlayer::dispatchPlayCount, count);
            player.put(platform::MediaPlayer::dispatchFileName, QStringLiteral("tone.wav"));
        });
        EXPECT_EQ(bursts.count, count) << bursts;
        EXPECT_NEAR(bursts.seconds, 0.25 * count, 0.1) << bursts;
    }
}

TEST_F(PulseAudioSink, EmptyNameStopsTheSound) {
    const Bursts bursts = record(toneHertz, 1.0, [&] {
        player.put(platform::MediaPlayer::dispatchPlayCount, 100000);
        player.put(platform::MediaPlayer::dispatchFileName, QStringLiteral("tone.wav"));
        QTest::qWait(900); // the first play and part of the second
        player.put(platform::MediaPlayer::dispatchFileName, QString());
    });
    EXPECT_GE(bursts.count, 1) << bursts;
    EXPECT_LE(bursts.count, 2) << bursts;
}

TEST_F(PulseAudioSink, AMutedPlayerIsSilentAndStopsWhatPlays) {
    const Bursts muted = record(toneHertz, 0.8, [&] {
        player.setMuted(true);
        player.put(platform::MediaPlayer::dispatchPlayCount, 2);
        player.put(platform::MediaPlayer::dispatchFileName, QStringLiteral("tone.wav"));
    });
    EXPECT_EQ(muted.count, 0) << muted;
    EXPECT_EQ(player.fileName(), QStringLiteral("tone.wav"));
    const Bursts stopped = record(toneHertz, 1.2, [&] {
        player.setMuted(false);
        player.put(platform::MediaPlayer::dispatchPlayCount, 100000);
        player.put(platform::MediaPlayer::dispatchFileName, QStringLiteral("tone.wav"));
        QTest::qWait(400); // the first play
        player.setMuted(true);
    });
    EXPECT_EQ(stopped.count, 1) << stopped;
}

TEST(MediaPlayer, KeepsItsSettingsAndReturnsAtOnce) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    platform::MediaPlayer player;
    EXPECT_EQ(player.playCount(), 1);
    player.put(platform::MediaPlayer::dispatchUnknown19, 0);
    EXPECT_EQ(player.playCount(), 1);
    EXPECT_TRUE(player.fileName().isEmpty());
    player.put(platform::MediaPlayer::dispatchPlayCount, 3);
    EXPECT_EQ(player.playCount(), 3);
    // A file that is not there plays nothing, and says nothing to the caller.
    player.put(platform::MediaPlayer::dispatchFileName, QStringLiteral("missing.wav"));
    EXPECT_EQ(player.fileName(), QStringLiteral("missing.wav"));
    player.put(platform::MediaPlayer::dispatchFileName, QString());
    EXPECT_TRUE(player.fileName().isEmpty());
    player.put(platform::MediaPlayer::dispatchPlayCount, 0);
    EXPECT_EQ(player.playCount(), 1) << "a sound plays at least once";
    QDir::setCurrent(previous);
}

// Qt Multimedia comes with the sound module: a game that only waits for its
// player holds neither, and the first key the player presses loads them.
TEST(MediaPlayer, LoadsTheSoundModuleOnlyOnceThePlayerActs) {
    const auto multimediaLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
    };
    if (multimediaLoaded())
        GTEST_SKIP() << "an earlier test of this process has loaded the sound module";
    QWidget window;
    window.resize(200, 100);
    platform::loadSoundOnFirstInput(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300); // painted, and the event loop idle
    EXPECT_FALSE(multimediaLoaded()) << "loaded while the game waits";
    QTest::mouseMove(&window, QPoint(50, 50));
    QTest::qWait(100);
    EXPECT_FALSE(multimediaLoaded()) << "loaded by a pointer passing over the window";
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor(multimediaLoaded, 10000)) << "not loaded by a key press";
}

} // namespace

// An installed game looks for its sound module beside itself and in its own
// library folder only; a program inside the build also finds the build's.
TEST(MediaPlayer, OnlyAProgramInsideTheBuildLooksForTheSoundModuleThere) {
    const QStringList installed = platform::gameModuleFolders(QStringLiteral("/usr/games"));
    ASSERT_EQ(installed.size(), 2) << installed.join(' ').toStdString();
    EXPECT_EQ(installed[0], QStringLiteral("/usr/games"));
    EXPECT_TRUE(installed[1].startsWith(QStringLiteral("/usr/"))) << installed[1].toStdString();

    const QString here = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QStringList inside = platform::gameModuleFolders(here);
    ASSERT_EQ(inside.size(), 3);
    EXPECT_FALSE(
        QDir(inside[2]).entryList({QStringLiteral("*reelora_sound*")}, QDir::Files).isEmpty())
        << inside[2].toStdString();
}
