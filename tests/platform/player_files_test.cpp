// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/player_files.h"
#include "tests/support/fifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks where the player's files live and what openSettings() gives when something other than a
// plain file stands at the settings path. Expected paths are built from XDG_DATA_HOME and
// XDG_CONFIG_HOME, so both must be set before the first test runs. The tests share that one path
// on disk, so those that put a folder or a FIFO there take it away at the end.
QString environmentFolder(const char *variable) {
    return QDir::cleanPath(QFile::decodeName(std::getenv(variable)));
}

TEST(PlayerFiles, LiveUnderTheXdgFoldersWithoutAnOrganisation) {
    EXPECT_EQ(QDir::cleanPath(platform::playerDataFolder()),
              environmentFolder("XDG_DATA_HOME") + "/reelora");
    const QString config = environmentFolder("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::settingsFilePath(), config + "/reelora/reelora.conf");

    {
        // QSettings may keep a change in memory until it is synced or destroyed, so the block ends
        // before the file is looked for.
        auto settings = platform::openSettings();
        settings->setValue("sound", false);
    }
    EXPECT_TRUE(QFile::exists(config + "/reelora/reelora.conf"));
    EXPECT_EQ(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"reelora"});
    // The fallback is the opposite of the stored value, so false can only have come from the file.
    EXPECT_FALSE(platform::openSettings()->value("sound", true).toBool());
}

TEST(PlayerFiles, AnUnreadableSettingsFileGivesTheDefaults) {
    const QString path = platform::settingsFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // mkpath() cannot make the folder while a file left by an earlier test has its name.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    EXPECT_FALSE(platform::openSettings()->value("fastFlashing", false).toBool());
    EXPECT_TRUE(platform::openSettings()->value("sound", true).toBool());
    QDir(path).removeRecursively();
}

// QSettings would open a FIFO and wait for a writer: anything but a plain
// file gives the defaults, and a change lasts for the game without touching
// what stands there.
TEST(PlayerFiles, ASettingsFileThatIsAFifoGivesTheDefaultsWithoutWaiting) {
    const QString path = platform::settingsFilePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    ASSERT_TRUE(testsupport::makeFifo(path));
    // Starts as false, so the true expected below proves that the lambda ran and read the default.
    bool sound = false;
    EXPECT_TRUE(testsupport::returnsWithoutWaiting(path, [&] {
        sound = platform::openSettings()->value("sound", true).toBool();
        platform::openSettings()->setValue("fastFlashing", true);
    }));
    EXPECT_TRUE(sound);
    EXPECT_FALSE(QFileInfo(path).isFile());
    QFile::remove(path);
}

} // namespace
