#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's own complaints while it looks for an audio server; the one line
// below says what matters to the player.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

class QtSoundOutput final : public platform::SoundOutput {
public:
    // Looked up once: without an output device every sound is skipped, and
    // the player is told so once instead of Qt warning at every sound.
    bool available() override {
        static const bool any = [] {
            previousHandler = qInstallMessageHandler(quietHandler);
            const bool found = !QMediaDevices::audioOutputs().isEmpty();
            qInstallMessageHandler(previousHandler);
            if (!found)
                std::fprintf(stderr, "reelora: no audio output device; playing without sound\n");
            return found;
        }();
        return any;
    }

    void play(const QString &path, int loops) override {
        stop();
        // A fresh effect for every sound: QSoundEffect keeps reporting itself
        // as playing when no server answers, so its state is never waited on.
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->setLoopCount(loops);
        effect_->play();
    }

    void stop() override {
        if (effect_)
            effect_->stop();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundOutput *reelora_make_sound_output() {
    return new QtSoundOutput;
}
