// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QtMultimedia/qtmultimediaversion.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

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

// Qt reads a sound's file on a thread of its own and tells the effect, by
// a call queued to the effect's own objects, once it has; what it was
// reading for an effect that goes first, or when the process ends, is never
// freed. So an effect goes only once its file has been read: what was queued
// to its objects is delivered here, and nothing else. A reading that never
// ends keeps the game no longer than a moment.
void finishReading(QSoundEffect &effect) {
    const QDeadlineTimer patience(2000);
    while (effect.status() == QSoundEffect::Loading && !patience.hasExpired()) {
        for (QObject *part : effect.children())
            QCoreApplication::sendPostedEvents(part, QEvent::MetaCall);
        if (effect.status() == QSoundEffect::Loading)
            QThread::msleep(1);
    }
}

class QtSoundOutput final : public platform::SoundOutput {
public:
    ~QtSoundOutput() override {
        stop();
        if (effect_)
            finishReading(*effect_);
    }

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
        if (effect_)
            finishReading(*effect_);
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

// Qt Multimedia 6.4 ends its PulseAudio connection (when the process exits,
// or after the server went away) with pa_context_disconnect while the
// connection's threaded main loop still runs, and without that loop's lock:
// both threads then change the loop's io events at once, and the process
// aborts in libpulse now and then. Libpulse asks every thread but the loop's
// own to hold the lock. Qt Multimedia is loaded with this module, so the
// calls below, seen first in its lookup scope, note which loop each
// connection runs on and put that loop's lock around the disconnect; the
// rest is libpulse's own. Seen with Qt Multimedia 6.4 (Debian 12's 6.4.2)
// only: built against any other version, the module leaves libpulse alone.
#if QTMULTIMEDIA_VERSION >= 0x060400 && QTMULTIMEDIA_VERSION < 0x060500
extern "C" {
struct pa_threaded_mainloop;
struct pa_mainloop_api;
struct pa_context;
}

namespace {

template <typename Function> Function libpulse(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct ConnectionLoops {
    std::mutex mutex;
    std::vector<pa_threaded_mainloop *> loops;
    std::vector<std::pair<pa_context *, pa_threaded_mainloop *>> contexts;
};

// Never destroyed: libpulse is called into until the very end.
ConnectionLoops &connectionLoops() {
    static auto *all = new ConnectionLoops;
    return *all;
}

pa_threaded_mainloop *loopOf(pa_context *context) {
    ConnectionLoops &all = connectionLoops();
    const std::lock_guard lock(all.mutex);
    for (const auto &[known, loop] : all.contexts)
        if (known == context)
            return loop;
    return nullptr;
}

} // namespace

extern "C" Q_DECL_EXPORT pa_threaded_mainloop *pa_threaded_mainloop_new() {
    static const auto make = libpulse<pa_threaded_mainloop *(*)()>("pa_threaded_mainloop_new");
    pa_threaded_mainloop *loop = make();
    if (loop) {
        ConnectionLoops &all = connectionLoops();
        const std::lock_guard lock(all.mutex);
        all.loops.push_back(loop);
    }
    return loop;
}

extern "C" Q_DECL_EXPORT void pa_threaded_mainloop_free(pa_threaded_mainloop *loop) {
    static const auto free =
        libpulse<void (*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_free");
    {
        ConnectionLoops &all = connectionLoops();
        const std::lock_guard lock(all.mutex);
        std::erase(all.loops, loop);
        std::erase_if(all.contexts, [loop](const auto &entry) { return entry.second == loop; });
    }
    free(loop);
}

extern "C" Q_DECL_EXPORT pa_context *pa_context_new(pa_mainloop_api *api, const char *name) {
    static const auto make =
        libpulse<pa_context *(*)(pa_mainloop_api *, const char *)>("pa_context_new");
    static const auto apiOf =
        libpulse<pa_mainloop_api *(*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_get_api");
    pa_context *context = make(api, name);
    if (context) {
        ConnectionLoops &all = connectionLoops();
        const std::lock_guard lock(all.mutex);
        std::erase_if(all.contexts,
                      [context](const auto &entry) { return entry.first == context; });
        for (pa_threaded_mainloop *loop : all.loops)
            if (apiOf(loop) == api)
                all.contexts.emplace_back(context, loop);
    }
    return context;
}

extern "C" Q_DECL_EXPORT void pa_context_disconnect(pa_context *context) {
    static const auto disconnect = libpulse<void (*)(pa_context *)>("pa_context_disconnect");
    static const auto lock =
        libpulse<void (*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_lock");
    static const auto unlock =
        libpulse<void (*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_unlock");
    static const auto inLoopThread =
        libpulse<int (*)(pa_threaded_mainloop *)>("pa_threaded_mainloop_in_thread");
    pa_threaded_mainloop *loop = loopOf(context);
    // The loop's own thread already holds the lock; a caller that holds it
    // may take it again.
    if (!loop || inLoopThread(loop)) {
        disconnect(context);
        return;
    }
    lock(loop);
    disconnect(context);
    unlock(loop);
}

#endif

extern "C" Q_DECL_EXPORT platform::SoundOutput *reelora_make_sound_output() {
    return new QtSoundOutput;
}
