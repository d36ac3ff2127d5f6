#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(GameStartup, WithoutPicturesItSaysWhichFileIsMissingWhereAndFails) {
    // The executable alone in an empty folder: neither the current folder
    // nor the executable's own one holds the pictures.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("reelora"));
    ASSERT_TRUE(QFile::copy(game, copy));

    QProcess process;
    startGame(process, copy, folder.path());
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForFinished(60000)) << "the game did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.exitCode(), 0);

    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    bool named = false;
    for (const QString &line : errors.split(QChar('\n')))
        if (line.contains(QStringLiteral("0.emf")) &&
            (line.contains(folder.path()) ||
             line.contains(QFileInfo(folder.path()).canonicalFilePath())))
            named = true;
    EXPECT_TRUE(named) << errors.toStdString();
}

TEST(GameStartup, StartedFromAnotherFolderItPlaysInItsOwn) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QProcess process;
    startGame(process, game, elsewhere.path());
    ASSERT_TRUE(process.waitForStarted());
    // Still up after start-up had every chance to fail: it found its files.
    const bool ended = process.waitForFinished(3000);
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
