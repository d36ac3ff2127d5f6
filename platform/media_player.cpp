#include "platform/media_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// Looked up once: without an output device every sound is skipped, and the
// player says so once instead of letting Qt warn at every sound.
bool audioAvailable() {
    static const bool available = [] {
        const bool any = !QMediaDevices::audioOutputs().isEmpty();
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

void MediaPlayer::play() {
    if (effect_)
        effect_->stop();
    if (fileName_.isEmpty() || !audioAvailable())
        return;
    // A fresh effect for every sound: QSoundEffect keeps reporting itself
    // as playing when no server answers, so its state is never waited on.
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName_)));
    effect_->setLoopCount(playCount_);
    effect_->play();
}

} // namespace platform
