// SPDX-License-Identifier: GPL-2.0-or-later
// The recall and the table of winners are replaced by a temporary renamed
// over the old file; the temporary's bytes must be on the disk before the
// rename, or a crash can leave an empty file under the old name. This
// program defines fsync and rename itself: every call the code under test
// makes goes through them, and they record what was synced and renamed, in
// order, before passing the call on to the C library.
#include "game/spin_recall.h"
#include "recall/recall_file.h"
#include "winners/winners_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string what; // "fsync" or "rename"
    std::string path; // the file synced, or the name renamed from
    std::string to;   // for a rename
};

std::mutex callsMutex;
std::vector<Call> &calls() {
    static std::vector<Call> recorded;
    return recorded;
}

void record(Call call) {
    const std::lock_guard lock(callsMutex);
    calls().push_back(std::move(call));
}

std::string pathOfDescriptor(int fd) {
    char link[PATH_MAX] = {};
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(proc.c_str(), link, sizeof link - 1);
    return length > 0 ? std::string(link, static_cast<std::size_t>(length)) : std::string();
}

template <typename Function> Function realFunction(const char *name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    static const auto real = realFunction<int (*)(int)>("fsync");
    record({"fsync", pathOfDescriptor(fd), {}});
    return real(fd);
}

extern "C" int rename(const char *from, const char *to) {
    static const auto real = realFunction<int (*)(const char *, const char *)>("rename");
    // The path as the descriptor's link would read it once renamed.
    char resolvedFolder[PATH_MAX] = {};
    std::string absolute = from;
    if (const std::string folder = absolute.substr(0, absolute.rfind('/'));
        ::realpath(folder.empty() ? "." : folder.c_str(), resolvedFolder))
        absolute = std::string(resolvedFolder) + absolute.substr(absolute.rfind('/'));
    record({"rename", absolute, to});
    return real(from, to);
}

namespace {

// The calls recorded while `save` ran, for files in `folder` only.
template <typename Save> std::vector<Call> callsDuring(const QString &folder, Save save) {
    {
        const std::lock_guard lock(callsMutex);
        calls().clear();
    }
    save();
    const std::string prefix = QDir(folder).canonicalPath().toStdString() + "/";
    std::vector<Call> mine;
    const std::lock_guard lock(callsMutex);
    for (const Call &call : calls())
        if (call.path.rfind(prefix, 0) == 0)
            mine.push_back(call);
    return mine;
}

// The temporary renamed over `target` was synced before the rename, and
// nothing wrote to it in between.
void expectSyncedBeforeRename(const std::vector<Call> &recorded, const QString &target) {
    std::size_t renameAt = recorded.size();
    for (std::size_t i = 0; i < recorded.size(); ++i)
        if (recorded[i].what == "rename" &&
            QFileInfo(QString::fromStdString(recorded[i].to)).absoluteFilePath() == target)
            renameAt = i;
    ASSERT_LT(renameAt, recorded.size()) << "no rename over " << target.toStdString();
    const std::string temporary = recorded[renameAt].path;
    bool synced = false;
    for (std::size_t i = 0; i < renameAt; ++i)
        synced = synced || (recorded[i].what == "fsync" && recorded[i].path == temporary);
    EXPECT_TRUE(synced) << temporary << " renamed over " << target.toStdString()
                        << " without an fsync of its own before";
}

game::RecalledSpin someSpin() {
    game::RecalledSpin spin;
    for (int k = 1; k <= 15; ++k)
        spin.symbols[static_cast<std::size_t>(k)] = k;
    spin.symbolCount = 50;
    spin.creditsperline = *game::Amount::fromWhole(1);
    spin.stake = *game::Amount::fromWhole(1);
    spin.paid = *game::Amount::fromWhole(4);
    spin.balance = *game::Amount::fromWhole(2503);
    spin.settledAt = 1'800'000'000'000;
    return spin;
}

TEST(SyncBeforeRename, TheRecallsTemporaryReachesTheDiskBeforeItTakesTheName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).canonicalPath() + QStringLiteral("/recall.dat");
    game::Recall recall;
    game::addToRecall(recall, someSpin());
    // Once over no file, once over the file the first save left.
    for (int round = 0; round < 2; ++round) {
        QString problem;
        const std::vector<Call> recorded =
            callsDuring(folder.path(), [&] { problem = saveRecall(recall, path); });
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        expectSyncedBeforeRename(recorded, path);
    }
}

TEST(SyncBeforeRename, TheWinnersTemporaryReachesTheDiskBeforeItTakesTheName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).canonicalPath() + QStringLiteral("/name.dat");
    for (int round = 0; round < 2; ++round) {
        SaveResult saved;
        const std::vector<Call> recorded =
            callsDuring(folder.path(), [&] { saved = savewinners(defaultWinners(), path); });
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        expectSyncedBeforeRename(recorded, path);
    }
}

} // namespace
