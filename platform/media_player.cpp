#include "platform/media_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// Looked up once: without an output device every sound is skipped, and the
// player says so once instead of letting Qt warn at every sound.
QtMessageHandler previousHandler = nullptr;

// Qt's own complaints while it looks for an audio server; the one line
// below says what matters to the player.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

bool audioAvailable() {
    static const bool available = [] {
        previousHandler = qInstallMessageHandler(quietHandler);
        const bool any = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previousHandler);
        if (!any)
            std::fprintf(stderr, "reelora: no audio output device; playing without sound\n");
        return any;
    }();
    return available;
}

} // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::put(int dispatchId, const QVariant &value) {
    switch (dispatchId) {
    case dispatchPlayCount:
        playCount_ = std::max(value.toInt(), 1);
        break;
    case dispatchFileName:
        fileName_ = value.toString();
        play();
        break;
    default: // 19 and any other setting: not needed to play a wave file
        break;
    }
}

void MediaPlayer::setMuted(bool muted) {
    muted_ = muted;
    if (muted_ && effect_)
        effect_->stop();
}

void MediaPlayer::play() {
    if (effect_)
        effect_->stop();
    if (fileName_.isEmpty() || muted_ || !audioAvailable())
        return;
    // A fresh effect for every sound: QSoundEffect keeps reporting itself
    // as playing when no server answers, so its state is never waited on.
    const QString path = QDir::current().absoluteFilePath(fileName_);
    if (!QFileInfo(path).isFile()) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            std::fprintf(stderr, "reelora: sound file %s not found; playing on without it\n",
                         qPrintable(QDir::toNativeSeparators(path)));
        }
        return;
    }
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->setLoopCount(playCount_);
    effect_->play();
}

} // namespace platform
