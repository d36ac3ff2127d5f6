// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the generator into a fresh folder; returns the folder's path.
bool runGenerator(const QString &gameDir, const QString &resourceDir, QString *output) {
    QProcess process;
    // With the two channels merged, the single readAll below also picks up what the generator
    // prints to its error stream.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(REELORA_MAKE_ASSETS), {gameDir, resourceDir});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    *output = QString::fromLocal8Bit(process.readAll());
    // A run killed after the 120 seconds reports CrashExit, so it counts as failed whatever its
    // exit code is.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Sorted by name, so two folders with the same files give equal lists. A missing folder gives an
// empty list, which is why the caller also checks that the names are not empty.
QStringList filesIn(const QString &dir) {
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(Generator, WritesTheSameBytesOnEveryRun) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    QString output;
    for (QTemporaryDir *dir : {&first, &second}) {
        ASSERT_TRUE(runGenerator(dir->filePath("game"), dir->filePath("resources"), &output))
            << output.toStdString();
    }
    for (const char *sub : {"game", "resources"}) {
        const QStringList names = filesIn(first.filePath(sub));
        EXPECT_EQ(names, filesIn(second.filePath(sub)));
        EXPECT_FALSE(names.isEmpty());
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            const QByteArray a = readWholeFile(first.filePath(QString(sub) + "/" + name));
            // readWholeFile answers an empty array when a file cannot be opened, so without this
            // check two unreadable files would pass as equal.
            EXPECT_FALSE(a.isEmpty());
            EXPECT_EQ(a, readWholeFile(second.filePath(QString(sub) + "/" + name)));
        }
    }
    // The game folder of this build holds the same files.
    const QStringList expected = {"0.emf",     "49.emf",     "1.jpg",     "9.jpg",      "9@2x.jpg",
                                  "clink.wav", "chimes.wav", "clunk.wav", "jackpot.wav"};
    // 50 symbol pictures, five button pictures in two densities each, and four sounds: 64 files.
    EXPECT_EQ(filesIn(first.filePath("game")).size(), 50 + 2 * 5 + 4);
    for (const QString &name : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(readWholeFile(first.filePath("game/" + name)), readWholeFile(gameFilePath(name)));
    }
}

TEST(Generator, FailsWhenItCannotWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the game folder should be.
    QFile blocker(dir.filePath("game"));
    // Opening for writing creates an empty file, so no folder of that name can be made there.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString output;
    EXPECT_FALSE(runGenerator(dir.filePath("game"), dir.filePath("resources"), &output));
    EXPECT_FALSE(output.isEmpty());
}
