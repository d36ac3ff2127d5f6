// SPDX-License-Identifier: GPL-2.0-or-later
#include "recall_file.h"

#include "platform/byte_file.h"
#include "platform/player_files.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

void printProblem(const QString &problem) {
    std::fprintf(stderr, "reelora: %s\n", problem.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

QString recallFilePath() {
    return QDir(platform::playerDataFolder()).filePath(QString::fromLatin1(recallFileName));
}

LoadedRecall loadRecall(const QString &path) {
    LoadedRecall loaded;
    QFile file;
    if (!QFileInfo::exists(path))
        return loaded;
    if (const QString why = platform::openRegularFile(file, path); !why.isEmpty()) {
        loaded.problem = QStringLiteral("cannot read the game recall \"%1\" (%2); the recall "
                                        "starts empty")
                             .arg(QDir::toNativeSeparators(path), why);
        return loaded;
    }
    // One byte more than a recall file holds tells a longer file from one of
    // the right size.
    const QByteArray bytes = file.read(static_cast<qint64>(game::recallFileSize) + 1);
    file.close();
    const game::DecodedRecall decoded = game::decodeRecall(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    if (decoded.damage == game::RecallDamage::none) {
        loaded.recall = decoded.recall;
        return loaded;
    }
    const QString aside = path + QString::fromLatin1(damagedRecallSuffix);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(path).toStdString(),
                            QFile::encodeName(aside).toStdString(), error);
    const QString why = QString::fromStdString(game::describeDamage(decoded.damage));
    if (error) {
        loaded.problem =
            QStringLiteral("the game recall \"%1\" is damaged (%2) and cannot be moved aside "
                           "(%3); the recall starts empty")
                .arg(QDir::toNativeSeparators(path), why,
                     QString::fromLocal8Bit(error.message().c_str()));
        return loaded;
    }
    loaded.problem =
        QStringLiteral("the game recall \"%1\" is damaged (%2); kept as \"%3\", the recall "
                       "starts empty")
            .arg(QDir::toNativeSeparators(path), why, QDir::toNativeSeparators(aside));
    return loaded;
}

QString saveRecall(const game::Recall &recall, const QString &path,
                   const platform::ReplaceStepHook &replaceStep) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder \"%1\" for the game recall")
            .arg(QDir::toNativeSeparators(folder));
    // The file always has the same size, so writing over its start replaces
    // all of it.
    const platform::FileResult written = platform::overwriteStart(
        QFile::encodeName(path).toStdString(), game::encodeRecall(recall), replaceStep);
    if (written.ok)
        return {};
    return QStringLiteral("the game recall was not saved: %1")
        .arg(QString::fromStdString(written.error));
}

RecallStore::RecallStore(QString path, platform::ReplaceStepHook replaceStep)
    : path_(std::move(path)), replaceStep_(std::move(replaceStep)) {}

const game::Recall &RecallStore::recall() {
    load();
    return recall_;
}

void RecallStore::record(const game::RecalledSpin &spin) {
    load();
    game::addToRecall(recall_, spin);
    const QString problem = saveRecall(recall_, path_, replaceStep_);
    if (!problem.isEmpty() && !saveFailureReported_) {
        saveFailureReported_ = true;
        printProblem(problem);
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
    if (!loaded.problem.isEmpty())
        printProblem(loaded.problem);
}
