// SPDX-License-Identifier: GPL-2.0-or-later
#include "winners_test_support.h"

#include "platform/dialogs.h"
#include "platform/services.h"
#include "winners/winners_file.h"

#include <QFileInfo>

#include <optional>

namespace {

// The game's own winners file moved out of the folder it plays in, as it is
// when the game plays from its installed, never written, data folder.
class WinnersFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // Only the play folder is made and entered. Anything written beside the game instead of in
        // the chosen folder therefore shows up in it.
        ASSERT_TRUE(QDir(root.path()).mkpath("play"));
        before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(root.filePath("play")));
        setWinnersFolder(player());
        fakes.emplace([](platform::Services &services) {
            services.answerQuestion = [](const QString &, const QString &) { return true; };
        });
    }
    void TearDown() override {
        fakes.reset();
        // The chosen folder and the current directory both outlast the fixture, so both are put
        // back here, before root is deleted with them inside.
        setWinnersFolder(QString());
        QDir::setCurrent(before);
    }
    // Two levels that do not exist yet, like ~/.local/share/reelora.
    QString player() const { return root.filePath("data/reelora"); }
    std::optional<platform::ScopedServices> fakes;

    QTemporaryDir root;
    QString before;
};

TEST_F(WinnersFolder, IsMadeWithTheFileAndHoldsEveryReadSaveAndDelete) {
    // Choosing a folder in SetUp must not create it; the first load below makes both missing
    // levels together with the empty file.
    EXPECT_FALSE(QFileInfo::exists(root.filePath("data")));
    EXPECT_EQ(winnersFilePath(), QDir(player()).filePath("name.dat"));

    const LoadedWinners first = loadwinners();
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    EXPECT_TRUE(first.isDefault);
    EXPECT_TRUE(QFileInfo(QDir(player()).filePath("name.dat")).isFile());

    WinnersTable table = defaultWinners();
    table[9] = {fixedName("low"), 3};
    ASSERT_TRUE(savewinners(table).ok);
    // Loading and saving are called without a path here, so both must find the same place through
    // winnersFilePath.
    EXPECT_EQ(loadwinners().winners, table);
    EXPECT_EQ(readBytes(QDir(player()).filePath("name.dat")), encodeWinners(table));

    startWinnersOver(nullptr);
    EXPECT_FALSE(QFileInfo::exists(QDir(player()).filePath("name.dat")));
    // After a load, a save and a delete, nothing may have touched the current directory.
    EXPECT_TRUE(QDir(root.filePath("play")).isEmpty());
}

TEST_F(WinnersFolder, WithNoneChosenTheFileLiesWhereTheGamePlays) {
    // Undoes the choice made in SetUp, so the file name counts from the current directory again.
    setWinnersFolder(QString());
    ASSERT_TRUE(savewinners(defaultWinners()).ok);
    EXPECT_TRUE(QFileInfo(root.filePath("play/name.dat")).isFile());
    EXPECT_FALSE(QFileInfo::exists(player()));
}

} // namespace
