// SPDX-License-Identifier: GPL-2.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const QString game = QStringLiteral(REELORA_EXECUTABLE);

QProcess *startGame(QProcess &process, const QString &program, const QString &folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, {});
    return &process;
}

TEST(GameStartup, AMissingPictureIsNamedWithItsFolderAndStartupFails) {
    // The executable in a folder of its own: neither the current folder nor
    // the executable's one holds the symbol pictures. The lines-button pictures are loaded first,
    // so an empty folder names the first of them.
    struct Case {
        bool withLinesPictures;
        const char *missing;
    };
    for (const Case &c : {Case{false, "1.jpg"}, Case{true, "0.emf"}}) {
        SCOPED_TRACE(c.missing);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QDir target(folder.path());
        const QString copy = target.filePath(QStringLiteral("reelora"));
        ASSERT_TRUE(QFile::copy(game, copy));
        if (c.withLinesPictures) {
            const QDir gameFolder = QFileInfo(game).dir();
            for (const char *name : {"1.jpg", "3.jpg", "5.jpg", "7.jpg", "9.jpg"})
                ASSERT_TRUE(QFile::copy(gameFolder.filePath(QString::fromLatin1(name)),
                                        target.filePath(QString::fromLatin1(name))));
        }

        QProcess process;
        startGame(process, copy, folder.path());
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(process.waitForFinished(60000)) << "the game did not end";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process.exitCode(), 0);

        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        bool named = false;
        for (const QString &line : errors.split(QChar('\n')))
            if (line.startsWith(QLatin1String("reelora: ")) &&
                line.contains(QString::fromLatin1(c.missing)) &&
                (line.contains(folder.path()) ||
                 line.contains(QFileInfo(folder.path()).canonicalFilePath())))
                named = true;
        EXPECT_TRUE(named) << errors.toStdString();
        // A game that never started ends no game: no winners file appears.
        EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("name.dat"))));
    }
}

// Without a desktop to show it on the game says so in one line of its own
// and ends with the status its manual page gives, without an abort.
TEST(GameStartup, WithoutADesktopItSaysSoInOneLineAndEndsWithStatus3) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // An X display no server listens on.
    int display = 31999;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
        ++display;
    const QString nowhere = QStringLiteral(":%1").arg(display);
    struct Case {
        const char *what;
        std::vector<std::pair<QString, QString>> set;
        QString said; // the start of the line
    };
    const Case cases[] = {
        {"nothing named",
         {},
         QStringLiteral("reelora: no graphical desktop to show the game on: "
                        "neither DISPLAY nor WAYLAND_DISPLAY is set")},
        {"an X server that is not there",
         {{QStringLiteral("DISPLAY"), nowhere}},
         QStringLiteral("reelora: cannot reach the graphical desktop to show the game on (DISPLAY "
                        "is \"%1\")")
             .arg(nowhere)},
        {"a Wayland compositor that is not there",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
          {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("reelora-nowhere")}},
         QStringLiteral("reelora: cannot reach the graphical desktop to show the game on "
                        "(QT_QPA_PLATFORM is \"wayland\", WAYLAND_DISPLAY is "
                        "\"reelora-nowhere\")")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const auto &[name, value] : c.set)
            environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(runtime.path());
        process.start(game, {});
        ASSERT_TRUE(process.waitForFinished(60000)) << "the game did not end";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 3);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(errors, c.said + '\n');
    }
}

TEST(GameStartup, StartedFromAnotherFolderItPlaysInItsOwn) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QProcess process;
    startGame(process, game, elsewhere.path());
    ASSERT_TRUE(process.waitForStarted());
    // Still up after start-up had every chance to fail: it found its files.
    const bool ended = process.waitForFinished(2000);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_FALSE(ended) << "ended with code " << process.exitCode() << ": " << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("0.emf"))) << errors.toStdString();
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    // Nothing was left in the folder it was started from.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

} // namespace
