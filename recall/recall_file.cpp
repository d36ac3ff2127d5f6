// SPDX-License-Identifier: GPL-2.0-or-later
#include "recall_file.h"

#include "platform/byte_file.h"
#include "platform/player_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void printProblem(const QString &problem) {
    std::fprintf(stderr, "reelora: %s\n", problem.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

QString recallFilePath() {
    return QDir(platform::playerDataFolder()).filePath(QString::fromLatin1(recallFileName));
}

namespace {

QString quoted(const QString &path) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

QString reasonText(int error) {
    // The reasons are translated with the file errors they belong to.
    return QCoreApplication::translate("file", platform::errorReason(error).c_str());
}

// Moves `path` aside to `aside`, replacing an older file there even where
// `path` is a folder; 0 or the errno.
int moveAside(const QString &path, const QString &aside) {
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(aside);
    if (::rename(from.constData(), to.constData()) == 0)
        return 0;
    const int error = errno;
    struct stat old {};
    // rename() replaces a file with a file and an empty folder with a
    // folder, not one with the other; an older plain file goes first.
    if ((error == EISDIR || error == ENOTDIR) && ::lstat(to.constData(), &old) == 0 &&
        !S_ISDIR(old.st_mode) && ::unlink(to.constData()) == 0 &&
        ::rename(from.constData(), to.constData()) == 0)
        return 0;
    return error;
}

// The file's first bytes, or the errno of why it cannot be read as a
// file: ENOENT when there is none.
int readStart(const QString &path, qsizetype maxBytes, QByteArray &bytes) {
    // Non-blocking, so that a pipe in its place is not waited on.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    bytes.resize(error ? 0 : maxBytes);
    qsizetype done = 0;
    while (!error && done < maxBytes) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(maxBytes - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    bytes.resize(error ? 0 : done);
    return error;
}

} // namespace

LoadedRecall loadRecall(const QString &path) {
    LoadedRecall loaded;
    // One byte more than a recall file holds tells a longer file from one of
    // the right size.
    QByteArray bytes;
    const int readError = readStart(path, static_cast<qsizetype>(game::recallFileSize) + 1, bytes);
    if (readError == ENOENT)
        return loaded;
    QString why;
    if (readError != 0) {
        // A file that cannot be opened is as lost to the recall as a damaged
        // one, and every save would fail on it: it is moved aside as well.
        why = readError == EINVAL   ? QStringLiteral("it is not a plain file")
              : readError == EACCES ? QStringLiteral("permission denied")
                                    : reasonText(readError);
    } else {
        const game::DecodedRecall decoded = game::decodeRecall(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
        if (decoded.damage == game::RecallDamage::none) {
            loaded.recall = decoded.recall;
            return loaded;
        }
        why = QString::fromStdString(game::describeDamage(decoded.damage));
    }
    const QString state =
        readError != 0 ? QStringLiteral("cannot be read") : QStringLiteral("is damaged");
    const QString aside = path + QString::fromLatin1(damagedRecallSuffix);
    if (const int error = moveAside(path, aside)) {
        loaded.problem = QStringLiteral("the game recall %1 %2 (%3); the recall starts empty, "
                                        "and the file cannot be moved aside: %4")
                             .arg(quoted(path), state, why, reasonText(error));
        if (readError != 0)
            loaded.notKept =
                QCoreApplication::translate(
                    "RecallStore", "Spins are not being kept in the game recall: its file %1 "
                                   "cannot be read (%2), and it cannot be moved aside: %3.")
                    .arg(quoted(path), why, reasonText(error));
        return loaded;
    }
    loaded.problem =
        QStringLiteral("the game recall %1 %2 (%3); kept as %4, the recall starts empty")
            .arg(quoted(path), state, why, quoted(aside));
    return loaded;
}

namespace {

// Why the file was not written ("Cannot write \"…\": permission denied"),
// or an empty text.
QString writeRecall(const game::Recall &recall, const QString &path,
                    const platform::ReplaceStepHook &replaceStep) {
    platform::FileResult written =
        platform::makeFolders(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString());
    // The file always has the same size, so writing over its start replaces
    // all of it.
    if (written.ok)
        written = platform::overwriteStart(QFile::encodeName(path).toStdString(),
                                           game::encodeRecall(recall), replaceStep);
    return written.ok ? QString() : QString::fromStdString(written.error);
}

} // namespace

QString saveRecall(const game::Recall &recall, const QString &path,
                   const platform::ReplaceStepHook &replaceStep) {
    const QString why = writeRecall(recall, path, replaceStep);
    return why.isEmpty() ? why : QStringLiteral("the game recall was not saved: %1").arg(why);
}

RecallStore::RecallStore(QString path, platform::ReplaceStepHook replaceStep)
    : path_(std::move(path)), replaceStep_(std::move(replaceStep)) {}

const game::Recall &RecallStore::recall() {
    load();
    return recall_;
}

void RecallStore::setTellPlayer(std::function<void(const QString &)> tell) {
    tellPlayer_ = std::move(tell);
}

void RecallStore::tell(const QString &line, const QString &sentence) {
    if (tellPlayer_)
        tellPlayer_(sentence);
    else
        printProblem(line);
}

void RecallStore::record(const game::RecalledSpin &spin) {
    load();
    game::addToRecall(recall_, spin);
    const QString why = writeRecall(recall_, path_, replaceStep_);
    if (!why.isEmpty() && !saveFailureReported_) {
        saveFailureReported_ = true;
        tell(QStringLiteral("the game recall was not saved: %1").arg(why),
             QCoreApplication::translate("RecallStore",
                                         "The game recall could not be saved, so spins are not "
                                         "being kept: %1. The game goes on.")
                 .arg(why.left(1).toLower() + why.mid(1)));
    }
}

void RecallStore::load() {
    if (loaded_)
        return;
    loaded_ = true;
    if (path_.isEmpty())
        path_ = recallFilePath();
    LoadedRecall loaded = loadRecall(path_);
    recall_ = std::move(loaded.recall);
    if (!loaded.notKept.isEmpty()) {
        // Said once: the saves that fail on the same file say nothing more.
        saveFailureReported_ = true;
        tell(loaded.problem, loaded.notKept);
    } else if (!loaded.problem.isEmpty()) {
        printProblem(loaded.problem);
    }
}
