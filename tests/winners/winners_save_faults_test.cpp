// SPDX-License-Identifier: GPL-2.0-or-later
#include "winners_test_support.h"

#include "platform/byte_file.h"
#include "tests/support/replace_steps.h"
#include "tests/support/unprivileged.h"
#include "winners/winners_file.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ReplaceStep;

// The steps after which the new table is in place.
bool replacedBefore(ReplaceStep step) {
    return step == ReplaceStep::syncFolder;
}

WinnersTable newTable() {
    WinnersTable table = defaultWinners();
    table[0] = {fixedName("NEW CHAMPION"), 2000000};
    table[9] = {fixedName(QString::fromUtf8("Ärger")), -12};
    return table;
}

class InterruptedSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        newBytes = handDefaultTable();
        newBytes.replace(0, 24, handRecord("NEW CHAMPION", 2000000));
        newBytes.replace(216, 24, handRecord("\xC4rger", -12));
    }

    QString file() const { return folder.filePath("name.dat"); }

    QTemporaryDir folder;
    QByteArray newBytes;
};

// A save that fails at any step, a full disk while writing included, leaves
// the old table or the new one, says which file failed, and leaves no
// half-written file behind.
TEST_F(InterruptedSave, AFailureAtAnyStepLeavesAWholeTable) {
    const QByteArray tail("bytes beyond the table", 22);
    const QByteArray oldBytes =
        handTable({{"OLD ONE", 5}, {"OLD TWO", 4}}) + QByteArray(192, 'x') + tail;
    for (const ReplaceStep failing : allReplaceSteps) {
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(static_cast<int>(failing) * 1000 + error);
            writeBytes(file(), oldBytes);
            const SaveResult saved = savewinners(
                newTable(), file(), [&](ReplaceStep step) { return step == failing ? error : 0; });

            EXPECT_FALSE(saved.ok);
            EXPECT_TRUE(saved.error.contains(file()) || saved.error.contains(folder.path()))
                << saved.error.toStdString();
            if (error == ENOSPC) {
                EXPECT_TRUE(saved.error.contains("full")) << saved.error.toStdString();
            }
            EXPECT_EQ(readBytes(file()), replacedBefore(failing) ? newBytes + tail : oldBytes);
            EXPECT_EQ(folderEntries(folder.path()), QStringList{"name.dat"});
        }
    }
}

// The process killed at every step of a save: the file holds the old table
// or the new one, whole, and the next save works and clears what the killed
// one left.
TEST_F(InterruptedSave, KillingTheProgramAtAnyStepLeavesAWholeTable) {
    const QByteArray tail("kept", 4);
    const QByteArray oldBytes = handTable({{"OLD", 77}}) + QByteArray(216, '\xE9') + tail;
    for (const ReplaceStep killedAt : allReplaceSteps) {
        SCOPED_TRACE(static_cast<int>(killedAt));
        writeBytes(file(), oldBytes);
        ASSERT_TRUE(killedDuring(killedAt, [&](const platform::ReplaceStepHook &replaceStep) {
            savewinners(newTable(), file(), replaceStep);
        }));

        const QByteArray left = readBytes(file());
        EXPECT_EQ(left, replacedBefore(killedAt) ? newBytes + tail : oldBytes);
        const LoadedWinners loaded = loadwinners(file());
        EXPECT_FALSE(loaded.isDefault);
        EXPECT_EQ(loaded.winners, replacedBefore(killedAt) ? newTable() : decodeWinners(oldBytes));

        ASSERT_TRUE(savewinners(newTable(), file()).ok);
        EXPECT_EQ(readBytes(file()), newBytes + tail);
        EXPECT_EQ(folderEntries(folder.path()), QStringList{"name.dat"});
    }
}

// What another save is writing at the same moment, and files that merely
// look alike, are not leftovers.
TEST_F(InterruptedSave, ASaveLeavesTheFilesOfARunningSaveAndOthersAlone) {
    writeBytes(file(), handDefaultTable());
    const QString running = folder.filePath(".name.dat.new-0123456789ab");
    const QString stale = folder.filePath(".name.dat.new-ba9876543210");
    writeBytes(running, QByteArray(240, 'r'));
    writeBytes(stale, QByteArray(240, 's'));
    const QStringList others = {".other.dat.new-0123456789ab", "name.dat.new-0123456789ab",
                                ".name.dat.old"};
    for (const QString &name : others)
        writeBytes(folder.filePath(name), "keep");
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(savewinners(newTable(), file()).ok);
    ::close(held);

    EXPECT_EQ(readBytes(file()), newBytes);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_EQ(readBytes(running), QByteArray(240, 'r'));
    for (const QString &name : others)
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
}

// A failed save gives the system's own reason, at whichever step it failed.
TEST_F(InterruptedSave, AFailedSaveNamesTheSystemsReason) {
    const struct {
        int error;
        const char *reason;
    } cases[] = {
        {EACCES, "permission denied"},
        {ENOSPC, "no space left"},
        {EROFS, "read-only file system"},
    };
    for (const auto &c : cases) {
        for (const ReplaceStep failing : allReplaceSteps) {
            SCOPED_TRACE(std::string(c.reason) + " at step " +
                         std::to_string(static_cast<int>(failing)));
            writeBytes(file(), handDefaultTable());
            const SaveResult saved = savewinners(newTable(), file(), [&](ReplaceStep step) {
                return step == failing ? c.error : 0;
            });
            EXPECT_FALSE(saved.ok);
            EXPECT_TRUE(saved.error.contains(c.reason)) << saved.error.toStdString();
        }
    }
}

// As a player, whom permissions stop as they do not stop root: a folder
// that may not be written, and a player folder that cannot be made in one,
// both say "permission denied" and name the folder.
TEST_F(InterruptedSave, APlayerStoppedByPermissionsIsToldSo) {
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    const QString shut = folder.filePath("shut");
    ASSERT_TRUE(QDir().mkpath(shut));
    ASSERT_TRUE(giveToUnprivileged(shut));
    const QString saves[] = {shut + "/name.dat", shut + "/data/reelora/name.dat"};
    for (const QString &target : saves) {
        SCOPED_TRACE(target.toStdString());
        const std::string said = asUnprivilegedUser([&]() -> std::string {
            if (::chmod(QFile::encodeName(shut).constData(), 0555) != 0)
                return "!chmod";
            const SaveResult saved = savewinners(newTable(), target);
            return saved.ok ? "saved" : saved.error.toStdString();
        });
        ASSERT_NE(said.rfind('!', 0), 0u) << said;
        EXPECT_NE(said.find("permission denied"), std::string::npos) << said;
        EXPECT_NE(said.find(shut.toStdString()), std::string::npos) << said;
        EXPECT_EQ(said.find("No such file"), std::string::npos) << said;
        EXPECT_FALSE(QFile::exists(target));
    }
}

} // namespace
