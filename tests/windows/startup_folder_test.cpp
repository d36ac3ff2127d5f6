// SPDX-License-Identifier: GPL-2.0-or-later
#include "startup_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds real directories under a temporary root and checks which folders chooseGameFolders picks
// for playing and for the winners. It is given the current folder, the executable's folder, the
// installed data folder and the player's folder, and the place of a regular file 0.emf settles the
// choice. In the first test the last two folders do not exist, so both results follow one of the
// first two; in the second, playing from the installed folder sends the winners to the player's
// folder.
TEST(StartupFolder, PlaysWhereTheFirstSymbolPictureIs) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath(QStringLiteral("with"));
    QDir(root.path()).mkpath(QStringLiteral("without"));
    QDir(root.path()).mkpath(QStringLiteral("alsowith"));
    // mkpath makes 0.emf itself a directory here, so a test for mere existence would wrongly
    // accept this folder.
    QDir(root.path()).mkpath(QStringLiteral("folder/0.emf"));
    // Opening for writing creates the files and leaves them empty, so the choice must not depend
    // on a picture that loads.
    for (const char *name : {"with/0.emf", "alsowith/0.emf"}) {
        QFile file(QDir(root.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto path = [&](const char *name) {
        return QDir(root.path()).filePath(QString::fromLatin1(name));
    };

    struct Case {
        const char *current;
        const char *executable;
        const char *chosen;
    };
    for (const Case &c : {
             Case{"with", "alsowith", "with"},      // a player's own pictures win
             Case{"without", "with", "with"},       // started from elsewhere
             Case{"without", "without", "without"}, // nothing anywhere: stay
             Case{"folder", "without", "folder"},   // a folder named 0.emf is no picture
             Case{"folder", "with", "with"},
         }) {
        SCOPED_TRACE(testing::Message() << c.current << " / " << c.executable);
        const GameFolders chosen =
            chooseGameFolders(path(c.current), path(c.executable), path("nowhere"), path("player"));
        EXPECT_EQ(chosen.play, path(c.chosen));
        EXPECT_EQ(chosen.winners, path(c.chosen));
    }
}

TEST(StartupFolder, TheInstalledFolderIsPlayedButItsWinnersLiveWithThePlayer) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    for (const char *folder : {"prefix/bin", "prefix/share/reelora", "own", "elsewhere"})
        ASSERT_TRUE(top.mkpath(QString::fromLatin1(folder)));
    for (const char *name : {"prefix/share/reelora/0.emf", "own/0.emf"}) {
        QFile file(top.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The same folder under a second path: comparing path text would miss that "link" is the
    // installed folder and would leave the winners there.
    ASSERT_TRUE(QFile::link(top.filePath("prefix/share/reelora"), top.filePath("link")));
    const auto path = [&](const char *name) { return top.filePath(QString::fromLatin1(name)); };
    const QString installed = installedDataFolder(path("prefix/bin"));
    EXPECT_EQ(QFileInfo(installed).canonicalFilePath(),
              QFileInfo(path("prefix/share/reelora")).canonicalFilePath());

    struct Case {
        const char *current;
        const char *play;
        const char *winners;
    };
    for (const Case &c : {
             Case{"elsewhere", "prefix/share/reelora", "player"},
             Case{"own", "own", "own"}, // a player's own pictures keep their winners
             // Started inside the installed folder, by any path to it.
             Case{"prefix/share/reelora", "prefix/share/reelora", "player"},
             Case{"link", "link", "player"},
         }) {
        SCOPED_TRACE(c.current);
        const GameFolders chosen =
            chooseGameFolders(path(c.current), path("prefix/bin"), installed, path("player"));
        // Compared by canonical path, so the link and its target both count as the folder played;
        // the winners path must match as text.
        EXPECT_EQ(QFileInfo(chosen.play).canonicalFilePath(),
                  QFileInfo(path(c.play)).canonicalFilePath());
        EXPECT_EQ(chosen.winners, path(c.winners));
    }
}

} // namespace
