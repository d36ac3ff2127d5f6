// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/byte_file.h"
#include "platform/player_files.h"
#include "recall/recall_file.h"
#include "tests/support/fifo.h"
#include "tests/support/replace_steps.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ReplaceStep;

// The payout, balance and settling time all follow from paid, and the rest is fixed, so the same
// argument builds the same spin again and tests can rebuild one instead of keeping a copy.
// spinPaying(5) pays 5 on a balance of 2505 and settles 5 ms after the base time.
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

// A file that cannot be opened reads as an empty array, just like an empty file, so a caller that
// must tell the two apart has to check that the file exists.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An assertion that fails here ends only this helper and marks the test as failed; the calling
// test runs on. The folder of the path must exist already, as QFile does not create it.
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

// GoogleTest builds a new fixture for each test, and QTemporaryDir deletes its folder when
// destroyed, so no file passes from one test to the next. file() and aside() only build names.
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

    // The file is read back by a separate load, and the spin paying 7, recorded last, has to come
    // first.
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
    // One bit changes and the length stays the same, so a check of the size alone would not notice
    // the damage.
    flipped[40] = static_cast<char>(flipped[40] ^ 0x10);
    // An empty file counts as damaged, unlike a missing one, which loads without a problem.
    const QByteArray cases[] = {flipped, QByteArray("not a recall at all"), QByteArray()};
    writeBytes(aside(), "an older damaged file");
    for (const QByteArray &damaged : cases) {
        writeBytes(file(), damaged);
        RecallStore store(file());
        // Capturing starts after the constructor, so the one line counted below has to come from
        // recall(): the store reads its file on first use, not when it is made.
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
// A FIFO in the file's place is neither waited on nor written through: read,
// it is set aside like any file the recall cannot use, and a save that
// meets one refuses it.
TEST_F(RecallFile, AFifoInItsPlaceIsReportedWithoutWaiting) {
    ASSERT_TRUE(testsupport::makeFifo(file()));
    LoadedRecall loaded;
    QString savedAfterLoad;
    QString savedOverFifo;
    // Opening a FIFO normally blocks until the other end is opened, which nobody does here, so a
    // plain open in the load or the save would hang. The results leave the lambda by reference and
    // are judged afterwards.
    EXPECT_TRUE(testsupport::returnsWithoutWaiting(file(), [&] {
        loaded = loadRecall(file());
        savedAfterLoad = saveRecall(game::Recall{spinPaying(2)}, file());
    }));
    EXPECT_TRUE(loaded.recall.empty());
    EXPECT_TRUE(loaded.problem.contains("recall.dat")) << loaded.problem.toStdString();
    EXPECT_TRUE(loaded.problem.contains("not a plain file")) << loaded.problem.toStdString();
    EXPECT_TRUE(loaded.problem.contains("recall.dat.bad")) << loaded.problem.toStdString();
    // lstat looks at the entry without opening it, so the check itself cannot block. The local
    // variable hides the method of the same name, hence this->aside() below.
    struct stat aside {};
    ASSERT_EQ(::lstat(QFile::encodeName(this->aside()).constData(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
    EXPECT_TRUE(savedAfterLoad.isEmpty()) << savedAfterLoad.toStdString();
    EXPECT_EQ(loadRecall(file()).recall, game::Recall{spinPaying(2)});

    // No load comes before this save, so saveRecall meets the FIFO itself and has to refuse. The
    // plain file goes first because a FIFO cannot be made under a name in use.
    ASSERT_TRUE(QFile::remove(file()));
    ASSERT_TRUE(testsupport::makeFifo(file()));
    EXPECT_TRUE(testsupport::returnsWithoutWaiting(
        file(), [&] { savedOverFifo = saveRecall(game::Recall{spinPaying(3)}, file()); }));
    EXPECT_TRUE(savedOverFifo.contains("not a plain file")) << savedOverFifo.toStdString();
}

TEST_F(RecallFile, AFailedSaveLeavesTheOldRecallOrTheNew) {
    const game::Recall before{spinPaying(1), spinPaying(0)};
    const game::Recall after{spinPaying(2), spinPaying(1), spinPaying(0)};
    for (const ReplaceStep failing : allReplaceSteps) {
        for (const int error : {EIO, ENOSPC}) {
            // Keeps step and error apart in one number: step 2 failing with ENOSPC, 28 on Linux,
            // shows as 2028.
            SCOPED_TRACE(static_cast<int>(failing) * 1000 + error);
            writeBytes(file(), bytesOf(before));
            // The hook answers for a step: 0 lets it go ahead, an errno value makes it fail with
            // that error.
            const QString problem = saveRecall(
                after, file(), [&](ReplaceStep step) { return step == failing ? error : 0; });
            EXPECT_FALSE(problem.isEmpty());
            // At syncFolder the new file already stands under its name, so the save reports a
            // problem though the new recall can be read; a failure at another step leaves the old
            // one.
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
        // A half-written file would be reported as damaged and load as empty, so both the problem
        // and the spins are checked.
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
    // This stops root as well, whom folder permissions would not, so the test needs no other user.
    RecallStore store(folder.filePath("blocked/recall.dat"));
    testing::internal::CaptureStderr();
    store.record(spinPaying(1));
    store.record(spinPaying(2));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The game goes on recalling what it played.
    EXPECT_EQ(store.recall(), (game::Recall{spinPaying(2), spinPaying(1)}));
}

// Whatever stands in the file's place that cannot be opened as a file is
// set aside like a damaged file: one line says so, the recall starts empty
// and the next spin is kept again.
TEST_F(RecallFile, AFolderInPlaceOfTheFileIsSetAsideAndSpinsAreKeptAgain) {
    for (const bool olderAside : {false, true}) {
        SCOPED_TRACE(olderAside);
        QFile::remove(aside());
        if (olderAside)
            writeBytes(aside(), "an older damaged file");
        // The inner folder shows later that the whole folder was moved, contents and all, and not
        // deleted and made anew.
        ASSERT_TRUE(QDir().mkpath(file() + "/inside"));
        RecallStore store(file());
        int told = 0;
        store.setTellPlayer([&](const QString &) { ++told; });
        testing::internal::CaptureStderr();
        EXPECT_TRUE(store.recall().empty());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind("reelora: ", 0), 0u) << said;
        EXPECT_NE(said.find("folder"), std::string::npos) << said;
        EXPECT_NE(said.find("recall.dat.bad"), std::string::npos) << said;
        EXPECT_TRUE(QFileInfo(aside() + "/inside").isDir());

        store.record(spinPaying(4));
        // Setting the folder aside cleared the way for the save, so there is nothing to tell the
        // player.
        EXPECT_EQ(told, 0);
        EXPECT_EQ(loadRecall(file()).recall, game::Recall{spinPaying(4)});
        ASSERT_TRUE(QDir(aside()).removeRecursively());
        QFile::remove(file());
    }
}

// A save that fails names the system's reason, on standard error and, once,
// to the player; the spins go on being recalled and saved again.
TEST_F(RecallFile, AFailedSaveNamesTheSystemsReasonAndIsToldOnce) {
    const struct {
        int error;
        const char *reason;
    } cases[] = {
        {EACCES, "permission denied"},
        {ENOSPC, "no space left"},
        {EROFS, "read-only file system"},
    };
    for (const auto &c : cases) {
        for (const ReplaceStep failing : {ReplaceStep::openOld, ReplaceStep::createTemporary,
                                          ReplaceStep::write, ReplaceStep::rename}) {
            SCOPED_TRACE(std::string(c.reason) + " at step " +
                         std::to_string(static_cast<int>(failing)));
            QFile::remove(file());
            const QString problem = saveRecall({spinPaying(1)}, file(), [&](ReplaceStep step) {
                return step == failing ? c.error : 0;
            });
            EXPECT_TRUE(problem.contains(c.reason)) << problem.toStdString();

            // Captured by reference, so clearing it mends the same store's saves later. It is
            // declared before the store so that it outlives the hook.
            bool broken = true;
            RecallStore store(
                file(), [&](ReplaceStep step) { return broken && step == failing ? c.error : 0; });
            QStringList told;
            store.setTellPlayer([&](const QString &sentence) { told << sentence; });
            store.record(spinPaying(1));
            store.record(spinPaying(2));
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(c.reason)) << told[0].toStdString();
            EXPECT_TRUE(told[0].contains("not being kept")) << told[0].toStdString();
            EXPECT_TRUE(told[0].endsWith('.')) << told[0].toStdString();
            broken = false;
            // Each save writes the whole recall, so the first one that works also brings the two
            // spins whose saves failed. The player hears nothing of the recovery.
            store.record(spinPaying(3));
            EXPECT_EQ(told.size(), 1);
            EXPECT_EQ(loadRecall(file()).recall,
                      (game::Recall{spinPaying(3), spinPaying(2), spinPaying(1)}));
        }
    }
}

// As a player, who is stopped by permissions as root is not.
class RecallFileAsPlayer : public RecallFile {
protected:
    void SetUp() override {
        RecallFile::SetUp();
        // QTemporaryDir makes a folder that only its owner may enter, so others get read and
        // search rights here; without them the unprivileged user could not reach the folder inside
        // it.
        ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadOther |
                                                             QFile::ExeOther));
        player = folder.filePath("player");
        ASSERT_TRUE(QDir().mkpath(player));
        ASSERT_TRUE(giveToUnprivileged(player));
    }
    QString playerFile() const { return player + "/recall.dat"; }

    QString player;
};

TEST_F(RecallFileAsPlayer, AFileThatMayNotBeReadIsSetAside) {
    // The work returns what it saw as one string, and the expectations are made outside it. A
    // leading '!' marks a set-up that failed.
    const std::string result = asUnprivilegedUser([&]() -> std::string {
        writeBytes(playerFile(), bytesOf({spinPaying(1)}));
        // Mode 0 keeps even the owner from reading, but renaming needs write permission on the
        // folder, not on the file, so setting aside still works.
        if (::chmod(QFile::encodeName(playerFile()).constData(), 0) != 0)
            return "!chmod";
        RecallStore store(playerFile());
        int told = 0;
        store.setTellPlayer([&](const QString &) { ++told; });
        testing::internal::CaptureStderr();
        const bool empty = store.recall().empty();
        const std::string said = testing::internal::GetCapturedStderr();
        store.record(spinPaying(2));
        const bool kept = loadRecall(playerFile()).recall == game::Recall{spinPaying(2)};
        // Each word is added only if its fact holds, and in a fixed order, so the single search
        // for "empty kept aside told 0" checks all four.
        return said + (empty ? "empty " : "") + (kept ? "kept " : "") +
               (QFile::exists(playerFile() + ".bad") ? "aside " : "") + "told " +
               std::to_string(told);
    });
    ASSERT_NE(result.rfind('!', 0), 0u) << result;
    EXPECT_NE(result.find("permission denied"), std::string::npos) << result;
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), 1) << result;
    EXPECT_NE(result.find("empty kept aside told 0"), std::string::npos) << result;
}

// In a folder that may not be written nothing can be set aside: the player
// is told once that spins are not being kept and why, the game plays on,
// and once the cause is gone the spins are kept again.
TEST_F(RecallFileAsPlayer, WhatCannotBeSetAsideIsToldOnceAndSpinsAreKeptOnceItIsGone) {
    for (const bool folderInPlace : {false, true}) {
        SCOPED_TRACE(folderInPlace);
        const std::string result = asUnprivilegedUser([&]() -> std::string {
            const QByteArray name = QFile::encodeName(playerFile());
            // True means the set-up failed. In the file case the comma operator writes the file
            // first, drops that result, and lets chmod's result decide.
            if (folderInPlace ? !QDir().mkpath(playerFile() + "/inside")
                              : (writeBytes(playerFile(), "x"), ::chmod(name.constData(), 0) != 0))
                return "!set-up";
            // Without write permission on the folder, entries in it can be neither renamed nor
            // created, so both setting aside and saving fail. It comes after the set-up, which
            // still had to create an entry.
            if (::chmod(QFile::encodeName(player).constData(), 0555) != 0)
                return "!chmod";
            RecallStore store(playerFile());
            QStringList told;
            store.setTellPlayer([&](const QString &sentence) { told << sentence; });
            const bool empty = store.recall().empty();
            store.record(spinPaying(1));
            store.record(spinPaying(2));
            const bool recalled = store.recall() == game::Recall{spinPaying(2), spinPaying(1)};
            // The cause goes: the folder may be written again and the
            // file is gone.
            ::chmod(QFile::encodeName(player).constData(), 0755);
            if (folderInPlace)
                QDir(playerFile()).removeRecursively();
            else
                QFile::remove(playerFile());
            store.record(spinPaying(3));
            const bool keptAgain = loadRecall(playerFile()).recall ==
                                   game::Recall{spinPaying(3), spinPaying(2), spinPaying(1)};
            // One sentence is passed on whole. Any other count becomes text such as "told 2",
            // which lacks "not being kept" and so fails with the count in view.
            return (told.size() == 1 ? told[0].toStdString()
                                     : "told " + std::to_string(told.size())) +
                   "\n" + (empty ? "empty " : "") + (recalled ? "recalled " : "") +
                   (keptAgain ? "kept again" : "");
        });
        ASSERT_NE(result.rfind('!', 0), 0u) << result;
        EXPECT_NE(result.find("not being kept"), std::string::npos) << result;
        EXPECT_NE(result.find(folderInPlace ? "folder" : "permission denied"), std::string::npos)
            << result;
        EXPECT_NE(result.find("empty recalled kept again"), std::string::npos) << result;
        QDir(player).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(player));
        ASSERT_TRUE(giveToUnprivileged(player));
    }
}

// A player folder that cannot be made names the permission, not the
// missing folder it would have been.
TEST_F(RecallFileAsPlayer, AFolderThatCannotBeMadeSaysPermissionDenied) {
    const std::string result = asUnprivilegedUser([&]() -> std::string {
        if (::chmod(QFile::encodeName(player).constData(), 0555) != 0)
            return "!chmod";
        return saveRecall({spinPaying(1)}, player + "/data/reelora/recall.dat").toStdString();
    });
    ASSERT_NE(result.rfind('!', 0), 0u) << result;
    EXPECT_NE(result.find("permission denied"), std::string::npos) << result;
    // The closing quote in the search text makes sure that the message names the first folder that
    // could not be made, and not a longer path such as data/reelora below it.
    EXPECT_NE(result.find((player + "/data\"").toStdString()), std::string::npos) << result;
    EXPECT_EQ(result.find("No such file"), std::string::npos) << result;
}

} // namespace
