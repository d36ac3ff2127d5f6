// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures are drawn the same whatever the locale: under locales whose
// decimal separator is not a full stop (and Persian), set as LC_ALL or as LC_NUMERIC
// alone, the game's early picture threads and reelora-render give every
// pixel the C locale gives.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Locale {
    const char *name;         // as localedef's input and the folder it writes
    const char *decimalPoint; // what printf writes under it, in UTF-8
};

// Persian as the C library defines it writes "." in numbers, but other
// categories in Persian; Pashto writes the Arabic decimal separator.
constexpr Locale kLocales[] = {
    {"de_DE", ","},
    {"fr_FR", ","},
    {"fa_IR", "."},
    {"ps_AF", "\u066b"},
};

// The locales compiled by localedef into a folder of their own, which the
// processes started find through LOCPATH; none of the system's is needed.
class PrivateLocales : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        for (const Locale &locale : kLocales) {
            const QString output = folder_.filePath(QString::fromLatin1(locale.name) + ".UTF-8");
            QProcess localedef;
            localedef.setProcessChannelMode(QProcess::MergedChannels);
            // -c: write the locale even where its source draws warnings.
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-c"), QStringLiteral("-i"),
                             QString::fromLatin1(locale.name), QStringLiteral("-f"),
                             QStringLiteral("UTF-8"), output});
            ASSERT_TRUE(localedef.waitForFinished(120000))
                << "localedef (Debian's locales package) could not be run";
            ASSERT_TRUE(QFile::exists(output + "/LC_NUMERIC"))
                << "localedef made no " << locale.name
                << " locale: " << localedef.readAll().toStdString();
        }
    }

    // The environment of a run: every locale variable cleared, then `name`
    // set to `value`; messages stay in English.
    QProcessEnvironment environment(const QString &name, const QString &value) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &key : env.keys())
            if (key == QLatin1String("LANG") || key.startsWith(QLatin1String("LC_")))
                env.remove(key);
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LOCPATH"), folder_.path());
        env.insert(name, value);
        return env;
    }

    // Every locale as LC_ALL and as LC_NUMERIC alone.
    struct Setting {
        QString variable;
        QString value;
        const Locale *locale;
    };
    std::vector<Setting> settings() const {
        std::vector<Setting> all;
        for (const Locale &locale : kLocales)
            for (const char *variable : {"LC_ALL", "LC_NUMERIC"})
                all.push_back({QString::fromLatin1(variable),
                               QString::fromLatin1(locale.name) + ".UTF-8", &locale});
        return all;
    }

    QTemporaryDir folder_;
};

QByteArray runProbe(const QProcessEnvironment &env) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(REELORA_LOCALE_PROBE), {QStringLiteral(REELORA_GAME_DIR)});
    EXPECT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    return probe.readAllStandardOutput();
}

TEST_F(PrivateLocales, TheGamesEarlyPictureThreadsDrawAsUnderC) {
    const QByteArray inC = runProbe(environment(QStringLiteral("LC_ALL"), QStringLiteral("C")));
    QList<QByteArray> expected = inC.split('\n');
    ASSERT_EQ(expected.value(0), "decimal point .");
    expected.removeFirst();
    const auto count = [&](const char *start) {
        return std::count_if(expected.begin(), expected.end(),
                             [&](const QByteArray &line) { return line.startsWith(start); });
    };
    ASSERT_EQ(count("symbol "), 50) << inC.toStdString();
    ASSERT_EQ(count("splash "), 1) << inC.toStdString();

    for (const Setting &setting : settings()) {
        SCOPED_TRACE((setting.variable + '=' + setting.value).toStdString());
        QList<QByteArray> lines =
            runProbe(environment(setting.variable, setting.value)).split('\n');
        // The process really runs in that locale once the application is
        // made, while the pictures are converted.
        ASSERT_EQ(lines.value(0), QByteArray("decimal point ") + setting.locale->decimalPoint);
        lines.removeFirst();
        EXPECT_EQ(lines, expected);
    }
}

// One reelora-render run per picture and setting, several at a time.
class RenderRuns {
public:
    void add(const QStringList &arguments, const QProcessEnvironment &env, QString output) {
        pending_.push_back({arguments, env, std::move(output)});
    }
    void runAll() {
        constexpr size_t kAtOnce = 8;
        for (size_t first = 0; first < pending_.size(); first += kAtOnce) {
            std::vector<std::unique_ptr<QProcess>> running;
            for (size_t i = first; i < std::min(first + kAtOnce, pending_.size()); ++i) {
                auto process = std::make_unique<QProcess>();
                process->setProcessEnvironment(pending_[i].env);
                process->start(QStringLiteral(REELORA_RENDER_TOOL),
                               pending_[i].arguments + QStringList{pending_[i].output});
                running.push_back(std::move(process));
            }
            for (const auto &process : running) {
                ASSERT_TRUE(process->waitForFinished(120000));
                ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
            }
        }
        pending_.clear();
    }

private:
    struct Run {
        QStringList arguments;
        QProcessEnvironment env;
        QString output;
    };
    std::vector<Run> pending_;
};

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PrivateLocales, RenderWritesTheFilesItWritesUnderC) {
    // The fifty symbols on their canvas, and the splash picture at its own
    // size and at a fractional ratio.
    std::vector<QStringList> pictures;
    for (int symbol = 0; symbol < 50; ++symbol)
        pictures.push_back({QStringLiteral(REELORA_GAME_DIR "/%1.emf").arg(symbol)});
    pictures.push_back({QStringLiteral("--own-size"), QStringLiteral(REELORA_SPLASH_PICTURE)});
    pictures.push_back({QStringLiteral("--ratio"), QStringLiteral("1.5"),
                        QStringLiteral(REELORA_GAME_DIR "/7.emf")});

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const auto output = [&](size_t picture, const QString &setting) {
        return out.filePath(QStringLiteral("%1-%2.png").arg(picture).arg(setting));
    };
    RenderRuns runs;
    const std::vector<Setting> all = settings();
    for (size_t p = 0; p < pictures.size(); ++p) {
        runs.add(pictures[p], environment(QStringLiteral("LC_ALL"), QStringLiteral("C")),
                 output(p, QStringLiteral("C")));
        for (size_t s = 0; s < all.size(); ++s)
            runs.add(pictures[p], environment(all[s].variable, all[s].value),
                     output(p, QString::number(s)));
    }
    runs.runAll();
    if (HasFatalFailure())
        return;

    for (size_t p = 0; p < pictures.size(); ++p) {
        const QByteArray inC = contents(output(p, QStringLiteral("C")));
        ASSERT_FALSE(inC.isEmpty()) << pictures[p].join(' ').toStdString();
        for (size_t s = 0; s < all.size(); ++s)
            EXPECT_EQ(contents(output(p, QString::number(s))), inC)
                << pictures[p].join(' ').toStdString() << " under "
                << (all[s].variable + '=' + all[s].value).toStdString();
    }
}

} // namespace
