// SPDX-License-Identifier: GPL-2.0-or-later
// Read-only winners files and folders. A privileged user writes through
// permission bits, so these run the file operations either as an
// unprivileged user (the test thread's file-system identity is dropped) or
// on a read-only mount, and are skipped with the reason when neither can be
// had.
#include "winners_test_support.h"

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/services.h"
#include "winners/creditsdeck.h"
#include "winners/winners_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks that a table which can be read but not written is still loaded and shown, and that a
// refused save reports the file and the reason and changes nothing on disk. The permission cases
// and the read-only mount share expectReadButNotWritten, while the window and the full disk have
// checks of their own. The stored table is put in place before UnprivilegedFiles or the read-only
// remount takes effect, since the test could not prepare it afterwards. This id is the owner the
// files are given and the identity the thread takes on.
constexpr uid_t nobody = 65534;

// Returns an owning string, so a c_str() taken from the result holds only until the end of that
// statement; keep the string in a variable to use it for longer.
std::string local(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

mode_t modeOf(const QString &path) {
    // Zeroed because the result of stat is not checked: a file that cannot be examined gives mode
    // 0 and not leftover memory.
    struct stat info {};
    ::stat(local(path).c_str(), &info);
    return info.st_mode & 07777;
}

bool writable(const QString &path) {
    // Really opens the file instead of looking at its mode, which says nothing about privileges or
    // a read-only mount. Without O_CREAT and O_TRUNC the attempt neither makes a file nor alters
    // its content.
    const int fd = ::open(local(path).c_str(), O_WRONLY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// While alive, this thread opens files as an unprivileged user (root's
// override of permission bits is dropped with its file-system identity).
class UnprivilegedFiles {
public:
    UnprivilegedFiles() {
        // An ordinary user has no override to give up, so nothing is changed and nothing needs
        // restoring.
        if (::geteuid() != 0)
            return;
        // setfsuid returns the former id whether or not the change worked, so success cannot be
        // seen here. The tests find out by trying a write to a read-only file.
        previous_ = static_cast<uid_t>(::setfsuid(nobody));
        ::setfsgid(nobody);
        dropped_ = true;
    }
    // Runs at the end of the enclosing scope, which is before TearDown, so the folder's mode is
    // changed back and the folder removed under the original identity.
    ~UnprivilegedFiles() {
        if (dropped_) {
            ::setfsgid(0);
            ::setfsuid(previous_);
        }
    }
    // A copy would restore the identity a second time, possibly while another object still relies
    // on the dropped one.
    UnprivilegedFiles(const UnprivilegedFiles &) = delete;
    UnprivilegedFiles &operator=(const UnprivilegedFiles &) = delete;

private:
    uid_t previous_ = 0;
    bool dropped_ = false;
};

// Whether a read-only file refuses this thread's writes, tried on a file
// of its own.
bool permissionBitsHold() {
    QTemporaryDir scratch;
    const QString probe = scratch.filePath("probe");
    QFile file(probe);
    // Failing to make the probe counts as bits that do not hold, so the caller skips instead of
    // testing under unknown conditions.
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    // The probe has to be made while it is still writable and only then set to 0444. Called under
    // UnprivilegedFiles, it belongs to the unprivileged user, who may therefore change its mode.
    file.close();
    ::chmod(local(probe).c_str(), 0444);
    return !writable(probe);
}

// The amounts fall from 9000 to 30, which leaves room for an entry of 8000 in the second place.
// The four bytes after the table let a whole-file comparison also notice a change beyond offset
// 240.
const QByteArray storedTable = handTable({{"ALICE", 9000},
                                          {"BOB", 7000},
                                          {"CAROL", 100},
                                          {"D", 90},
                                          {"E", 80},
                                          {"F", 70},
                                          {"G", 60},
                                          {"H", 50},
                                          {"I", 40},
                                          {"J", 30}}) +
                               QByteArray("tail");

class ReadOnly : public ::testing::Test {
protected:
    // Collects the exit codes, as really ending the program would take the test process with it.
    static inline std::vector<int> endings;
    static inline std::vector<QString> errors;
    std::optional<platform::ScopedServices> fakes;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        endings.clear();
        errors.clear();
        fakes.emplace([](platform::Services &services) {
            services.endProgram = [](int code) { endings.push_back(code); };
            services.observeError = [](const QString &, const QString &message) {
                errors.push_back(message);
            };
        });
    }
    void TearDown() override {
        fakes.reset();
        ::chmod(local(folder.path()).c_str(), 0700); // so that it can be removed
    }

    QString file() const { return folder.filePath("name.dat"); }

    // The table is read, a save is refused with a message naming the file
    // and the reason, and nothing in the folder changes.
    void expectReadButNotWritten(bool filePresent, const char *reason) {
        // Taken before the load, so a file created by loading or left behind by the failed save
        // makes the listings differ.
        const QStringList entriesBefore = folderEntries(folder.path());
        const mode_t modeBefore = filePresent ? modeOf(file()) : 0;

        const LoadedWinners loaded = loadwinners(file());
        EXPECT_TRUE(loaded.error.isEmpty()) << loaded.error.toStdString();
        // Without a file in a read-only folder, loadwinners cannot create one either; that must
        // still give the default table and no error.
        EXPECT_EQ(loaded.isDefault, !filePresent);
        if (filePresent) {
            EXPECT_EQ(loaded.winners, decodeWinners(storedTable));
        }

        WinnersTable changed = loaded.winners;
        // Makes the saved table differ from the stored one, so that a write that slipped through
        // would show in the bytes.
        changed[0] = {fixedName("MALLORY"), 1000000};
        const SaveResult saved = savewinners(changed, file());
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.error.contains(file())) << saved.error.toStdString();
        EXPECT_TRUE(saved.error.contains(reason)) << saved.error.toStdString();

        EXPECT_EQ(folderEntries(folder.path()), entriesBefore);
        if (filePresent) {
            EXPECT_EQ(readBytes(file()), storedTable);
            EXPECT_EQ(modeOf(file()), modeBefore);
        }
    }

    QTemporaryDir folder;
};

// The name becomes part of the test's name, so it has to be unique and free of spaces. fileMode is
// not used when filePresent is false.
struct PermissionCase {
    const char *name;
    bool filePresent;
    mode_t fileMode;
    mode_t folderMode;
};

class ReadOnlyByPermission : public ReadOnly,
                             public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(ReadOnlyByPermission, IsReadButNeverWritten) {
    const PermissionCase &c = GetParam();
    const std::string path = local(file());
    if (c.filePresent) {
        writeBytes(file(), storedTable);
        // As root, the file must really change hands, so that the later refusal comes from the
        // mode and not from a foreign owner. An ordinary user may fail to chown and already owns
        // the file.
        ASSERT_EQ(::chown(path.c_str(), nobody, nobody) == 0 || ::geteuid() != 0, true);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(local(folder.path()).c_str(), nobody, nobody), 0);
    }
    // Set last, because with 0555 an ordinary user could no longer create the file in it.
    ASSERT_EQ(::chmod(local(folder.path()).c_str(), c.folderMode), 0);

    // Created only after the preparation, which needs the original rights, and alive to the end of
    // the test so that loading and saving run without them.
    UnprivilegedFiles unprivileged;
    if (!permissionBitsHold())
        GTEST_SKIP() << "permission bits do not stop writes here and no unprivileged user "
                        "could be had";
    expectReadButNotWritten(c.filePresent, "read-only");
}

// In ReadOnlyFolder the file's own mode, 0644, would let its owner write; the folder's 0555 alone
// must be enough for a refusal.
INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyByPermission,
                         ::testing::Values(PermissionCase{"ReadOnlyFile", true, 0444, 0755},
                                           PermissionCase{"ReadOnlyFolder", true, 0644, 0555},
                                           PermissionCase{"ReadOnlyFolderWithoutFile", false, 0,
                                                          0555}),
                         [](const auto &info) { return std::string(info.param.name); });

// The window with a read-only file: the table is ranked and shown as usual;
// Enter reports the refused save and ends the program, the file untouched.
TEST_F(ReadOnly, TheWindowShowsTheTableAndReportsTheRefusedSave) {
    writeBytes(file(), storedTable);
    ASSERT_EQ(::chown(local(file()).c_str(), nobody, nobody) == 0 || ::geteuid() != 0, true);
    ASSERT_EQ(::chmod(local(file()).c_str(), 0444), 0);
    // The folder is handed over too, so that the unprivileged user can reach the file and only the
    // file's own mode stands in the way.
    ASSERT_EQ(::chown(local(folder.path()).c_str(), nobody, nobody) == 0 || ::geteuid() != 0, true);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    {
        UnprivilegedFiles unprivileged;
        // GTEST_SKIP leaves the test at once, so the current directory has to be put back before
        // it.
        if (writable(file())) {
            QDir::setCurrent(before);
            GTEST_SKIP() << "a read-only file stays writable here and no unprivileged user could "
                            "be had";
        }
        game::SharedState shared;
        // 8000 falls between ALICE with 9000 and BOB with 7000, so the new entry belongs in row 1.
        shared.totalcredits = *game::Amount::fromWhole(8000);
        creditsdeck deck(shared);
        deck.show();
        // Lets the events caused by show() be handled before the rows are read.
        QCoreApplication::processEvents();
        auto row = [&](int i) {
            return deck.findChild<QLineEdit *>(QStringLiteral("Textdata%1").arg(i));
        };
        EXPECT_EQ(row(0)->text(), fixedName("ALICE") + "  9000");
        // The new entry has no name yet: 20 spaces for the name and two as a gap, then the amount.
        // Its row is the one to type in.
        EXPECT_EQ(row(1)->text(), QString(22, ' ') + "8000");
        EXPECT_FALSE(row(1)->isReadOnly());
        QTest::keyClicks(row(1), "ME");
        QTest::keyClick(row(1), Qt::Key_Return);
    }
    QDir::setCurrent(before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(file())) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("read-only")) << errors[0].toStdString();
    // The program is ended exactly once, with code 1, after the single error.
    EXPECT_EQ(endings, std::vector<int>{1});
    EXPECT_EQ(readBytes(file()), storedTable);
}

// A mount of the folder made read-only as a whole.
class Mounted {
public:
    Mounted(const QString &source, const QString &target, const char *type, unsigned long flags,
            const char *options)
        : target_(local(target)) {
        mounted_ = ::mount(local(source).c_str(), target_.c_str(), type, flags, options) == 0;
        // errno means something only after a failed call, so a successful mount records 0.
        error_ = mounted_ ? 0 : errno;
    }
    // Runs before the fixture deletes its folder, which would otherwise fail on the read-only
    // mount. MNT_DETACH takes the mount out of the tree at once, even if something in it is still
    // open.
    ~Mounted() {
        if (mounted_)
            ::umount2(target_.c_str(), MNT_DETACH);
    }
    Mounted(const Mounted &) = delete;
    Mounted &operator=(const Mounted &) = delete;
    bool ok() const { return mounted_; }
    int error() const { return error_; }
    // Linux ignores MS_RDONLY in the call that creates a bind mount, so read-only takes this
    // second call on the existing mount.
    bool remountReadOnly() {
        return ::mount(nullptr, target_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    std::string target_;
    bool mounted_ = false;
    int error_ = 0;
};

TEST_F(ReadOnly, OnAReadOnlyMountIsReadButNeverWritten) {
    writeBytes(file(), storedTable);
    // Binding the folder onto itself keeps its path and makes it a mount of its own, which can be
    // made read-only without touching the file system around it.
    Mounted bind(folder.path(), folder.path(), nullptr, MS_BIND, nullptr);
    if (!bind.ok())
        GTEST_SKIP() << "cannot bind-mount a folder here: " << std::strerror(bind.error());
    ASSERT_TRUE(bind.remountReadOnly());
    expectReadButNotWritten(true, "read-only");
}

TEST_F(ReadOnly, AFullDiskKeepsTheOldTable) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("disk"));
    const QString disk = folder.filePath("disk");
    // Small enough to fill with a few blocks. The table is written before the filler, while there
    // is still room for it.
    Mounted tmpfs("tmpfs", disk, "tmpfs", 0, "size=16k");
    if (!tmpfs.ok())
        GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(tmpfs.error());
    const QString table = disk + "/name.dat";
    writeBytes(table, storedTable);
    {
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // QFile buffers its writes, so a full disk may show only at the flush; the loop ends when
        // either step fails.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // The filler stays in place, so the disk is still full here. The default table differs from
    // the stored one, and even a partly written save would be noticed.
    const SaveResult saved = savewinners(defaultWinners(), table);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains(table)) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains("full")) << saved.error.toStdString();
    EXPECT_EQ(readBytes(table), storedTable);
    EXPECT_EQ(folderEntries(disk), (QStringList{"filler", "name.dat"}));
}

} // namespace
