// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/media_player.h"

#include "platform/game_modules.h"
#include "platform/sound_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

namespace platform {
namespace {

std::once_flag soundModuleLoaded;
MakeSoundOutput makeSoundOutput = nullptr;

// Loaded once per process, by whichever thread asks first; the others wait
// for it. The module stays loaded to the end.
MakeSoundOutput soundModule() {
    std::call_once(soundModuleLoaded, [] {
        const GameModule module =
            openGameModule(QStringLiteral(REELORA_SOUND_MODULE), makeSoundOutputName);
        if ((makeSoundOutput = reinterpret_cast<MakeSoundOutput>(module.entry)))
            return;
        QString why = QStringLiteral("it is not installed");
        if (!module.refusals.empty()) {
            const GameModule::Refusal &last = module.refusals.back();
            why = last.loaderError.isEmpty()
                      ? QStringLiteral("%1 lacks %2")
                            .arg(last.path, QLatin1String(makeSoundOutputName))
                      : last.loaderError;
        }
        std::fprintf(stderr,
                     "reelora: the sound module cannot be loaded (%s); playing without sound\n",
                     qPrintable(why));
    });
    return makeSoundOutput;
}

std::jthread soundLoader;

// The loader runs Qt Multimedia's start-up code, which must not meet Qt's
// own end: the application waits for it before it goes.
void waitForSoundLoader() {
    if (soundLoader.joinable())
        soundLoader.join();
}

void startSoundLoader() {
    if (soundLoader.joinable())
        return;
    qAddPostRoutine(waitForSoundLoader);
    soundLoader = std::jthread([] { soundModule(); });
}

// Waits for the player's first press of a key or a mouse button, or turn of
// the wheel, anywhere in the game, and then starts the loader. Every sound
// answers something the player does, so the libraries are not held while
// the game merely waits, and they load between a press and its click.
class FirstInputWatch final : public QObject {
public:
    explicit FirstInputWatch(QWidget *window) : QObject(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            QCoreApplication::instance()->removeEventFilter(this);
            startSoundLoader();
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }
};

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
    if (muted_ && output_)
        output_->stop();
}

void MediaPlayer::play() {
    if (output_)
        output_->stop();
    if (fileName_.isEmpty() || muted_)
        return;
    if (!output_) {
        if (const MakeSoundOutput make = soundModule())
            output_.reset(make());
    }
    if (!output_ || !output_->available())
        return;
    const QString path = QDir::current().absoluteFilePath(fileName_);
    // Looked at before the sound module opens it: a FIFO or a device in its
    // place would hold the player's thread.
    if (!QFileInfo(path).isFile()) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            std::fprintf(stderr, "reelora: sound file %s %s; playing on without it\n",
                         qPrintable(QDir::toNativeSeparators(path)),
                         QFileInfo::exists(path) ? "is not a plain file" : "not found");
        }
        return;
    }
    output_->play(path, playCount_);
}

void loadSoundOnFirstInput(QWidget *window) {
    if (window)
        new FirstInputWatch(window);
}

} // namespace platform
