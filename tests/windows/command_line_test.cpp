// SPDX-License-Identifier: GPL-2.0-or-later
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the game executable as a child process with the display variables removed, and checks its
// command-line answers. Each test passes arguments to one helper, which waits for the process to
// end and hands back exit code and both output streams for the expectations.
struct Answer {
    // Stays -1 after a timeout or a crash, so it matches neither the 0 nor the 2 the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// The game started with no display of any kind to connect to.
Answer runWithoutDisplay(const QStringList &arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: an inherited "offscreen" would let Qt start without a display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(REELORA_EXECUTABLE), arguments);
    Answer run;
    // On a timeout both texts stay empty, and the QProcess destructor kills a child still running.
    if (!process.waitForFinished(60000))
        return run;
    // exitCode() is only meaningful after a normal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CommandLine, VersionAndHelpAnswerWithoutADisplay) {
    const Answer version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out,
              QStringLiteral(REELORA_EXPECTED_TITLE " " REELORA_EXPECTED_VERSION "\n"));

    const Answer help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    for (const char *told : {"usage: reelora", "0.emf", "name.dat", "share/reelora",
                             "XDG_DATA_HOME", ".local/share/reelora"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(told))) << told;
}

TEST(CommandLine, AnythingElseIsRefusedWithTheUsage) {
    // "--version" with an extra argument must fail too, as must "-platform", which Qt itself would
    // accept.
    for (const QStringList &arguments :
         {QStringList{"--bogus"}, QStringList{"-v"}, QStringList{"name.dat"},
          QStringList{"--version", "--later"}, QStringList{"-platform", "offscreen"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Answer refused = runWithoutDisplay(arguments);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_TRUE(refused.err.contains(QStringLiteral("usage: reelora")))
            << refused.err.toStdString();
        // The final newline leaves an empty last part, which would fail the prefix check if not
        // skipped.
        for (const QString &line : refused.err.split('\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(QLatin1String("reelora: "))) << line.toStdString();
    }
}

} // namespace
