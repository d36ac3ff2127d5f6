// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/byte_file.h"
#include "platform/player_files.h"
#include "recall/recall_file.h"
#include "tests/support/fifo.h"
#include "tests/support/replace_steps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ReplaceStep;

game::RecalledSpin spinPaying(std::int64_t paid) {
    game::RecalledSpin spin;
    for (int k = 1; k <= 15; ++k)
        spin.symbols[static_cast<std::size_t>(k)] = k;
    spin.symbolCount = 50;
    spin.creditsperline = *game::Amount::fromWhole(1);
    spin.stake = *game::Amount::fromWhole(1);
    spin.paid = *game::Amount::fromWhole(paid);
    spin.balance = *game::Amount::fromWhole(2500 + paid);
    spin.settledAt = 1'800'000'000'000 + paid;
    return spin;
}

QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const game::Recall &recall) {
    const std::vector<std::uint8_t> bytes = game::encodeRecall(recall);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

class RecallFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString file() const { return folder.filePath("recall.dat"); }
    QString aside() const { return folder.filePath("recall.dat.bad"); }

    QTemporaryDir folder;
};

TEST_F(RecallFile, LivesInThePlayersDataFolder) {
    EXPECT_EQ(recallFilePath(), QDir(platform::playerDataFolder()).filePath("recall.dat"));
}

TEST_F(RecallFile, MissingFileIsAnEmptyRecallAndTheFirstSpinCreatesIt) {
    const QString nested = folder.filePath("not/yet/there/recall.dat");
    const LoadedRecall loaded = loadRecall(nested);
    EXPECT_TRUE(loaded.recall.empty());
    EXPECT_TRUE(loaded.problem.isEmpty());
    EXPECT_FALSE(QFile::exists(nested));

    RecallStore store(nested);
    store.record(spinPaying(5));
    store.record(spinPaying(7));
    EXPECT_EQ(loadRecall(nested).recall, (game::Recall{spinPaying(7), spinPaying(5)}));
}

// A damaged file starts an empty recall, is moved aside whole (replacing
// an older one), is reported in one line, and the next spin starts a new
// file.
TEST_F(RecallFile, DamagedFileIsKeptAsideAndTheRecallStartsEmpty) {
    QByteArray flipped = bytesOf({spinPaying(1), spinPaying(2)});
    flipped[40] = static_cast<char>(flipped[40] ^ 0x10);
    const QByteArray cases[] = {flipped, QByteArray("not a recall at all"), QByteArray()};
    writeBytes(aside(), "an older damaged file");
    for (const QByteArray &damaged : cases) {
        writeBytes(file(), damaged);
        RecallStore store(file());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(store.recall().empty());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(file().toStdString()), std::string::npos) << said;
        EXPECT_NE(said.find("recall.dat.bad"), std::string::npos) << said;
        EXPECT_FALSE(QFile::exists(file()));
        EXPECT_EQ(readBytes(aside()), damaged);

        store.record(spinPaying(3));
        EXPECT_EQ(loadRecall(file()).recall, game::Recall{spinPaying(3)});
        EXPECT_EQ(readBytes(aside()), damaged);
    }
}

// A save that fails at any step leaves the recall as it was before the
// spin or with the spin added, and no stray file.
TEST_F(RecallFile, AFifoInItsPlaceIsReportedWithoutWaiting) {
    ASSERT_TRUE(testsupport::makeFifo(file()));
    LoadedRecall loaded;
    QString saved;
    EXPECT_TRUE(testsupport::returnsWithoutWaiting(file(), [&] {
        loaded = loadRecall(file());
        saved = saveRecall(game::Recall{spinPaying(2)}, file());
    }));
    EXPECT_TRUE(loaded.recall.empty());
    EXPECT_TRUE(loaded.problem.contains("recall.dat")) << loaded.problem.toStdString();
    EXPECT_TRUE(loaded.problem.contains("not a plain file")) << loaded.problem.toStdString();
    EXPECT_TRUE(saved.contains("not a plain file")) << saved.toStdString();
}

TEST_F(RecallFile, AFailedSaveLeavesTheOldRecallOrTheNew) {
    const game::Recall before{spinPaying(1), spinPaying(0)};
    const game::Recall after{spinPaying(2), spinPaying(1), spinPaying(0)};
    for (const ReplaceStep failing : allReplaceSteps) {
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(static_cast<int>(failing) * 1000 + error);
            writeBytes(file(), bytesOf(before));
            const QString problem = saveRecall(
                after, file(), [&](ReplaceStep step) { return step == failing ? error : 0; });
            EXPECT_FALSE(problem.isEmpty());
            EXPECT_EQ(loadRecall(file()).recall,
                      failing == ReplaceStep::syncFolder ? after : before);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{"recall.dat"});
        }
    }
}

// The game killed at every step of a save: the file holds the recall from
// before the spin or with it added, and reads back without damage.
TEST_F(RecallFile, KillingTheGameAtAnyStepLeavesAWholeRecall) {
    const game::Recall before{spinPaying(1)};
    for (const ReplaceStep killedAt : allReplaceSteps) {
        SCOPED_TRACE(static_cast<int>(killedAt));
        writeBytes(file(), bytesOf(before));
        ASSERT_TRUE(killedDuring(killedAt, [&](const platform::ReplaceStepHook &replaceStep) {
            RecallStore store(file(), replaceStep);
            store.record(spinPaying(2));
        }));

        const LoadedRecall left = loadRecall(file());
        EXPECT_TRUE(left.problem.isEmpty()) << left.problem.toStdString();
        EXPECT_EQ(left.recall, killedAt == ReplaceStep::syncFolder
                                   ? (game::Recall{spinPaying(2), spinPaying(1)})
                                   : before);
        EXPECT_FALSE(QFile::exists(aside()));
    }
}

TEST_F(RecallFile, AFolderThatCannotBeWrittenIsReportedOnce) {
    // A file where the folder should be: nothing can be created below it.
    writeBytes(folder.filePath("blocked"), "x");
    RecallStore store(folder.filePath("blocked/recall.dat"));
    testing::internal::CaptureStderr();
    store.record(spinPaying(1));
    store.record(spinPaying(2));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The game goes on recalling what it played.
    EXPECT_EQ(store.recall(), (game::Recall{spinPaying(2), spinPaying(1)}));
}

} // namespace
