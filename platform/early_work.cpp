// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/early_work.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

// Guards `pending` and `screenRatio`; `made` is notified after `pending` turns false.
std::mutex mutex;
std::condition_variable made;
bool pending = false;
qreal screenRatio = 1;

} // namespace

// Must run before the threads start: one that reaches waitForApplication() while `pending` is
// still false does not wait.
void expectApplication() {
    // Qt takes the first thread that uses it for its main thread.
    QThread::currentThread();
    const std::lock_guard lock(mutex);
    pending = true;
}

void applicationMade() {
    // The cast gives null without an application or with one that has no GUI, and the ratio then
    // keeps its old value.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    {
        // Both values change under one lock, so a thread released by `pending` sees the new ratio.
        const std::lock_guard lock(mutex);
        pending = false;
        if (screen)
            screenRatio = screen->devicePixelRatio();
    }
    made.notify_all();
}

qreal applicationScreenRatio() {
    const std::lock_guard lock(mutex);
    return screenRatio;
}

void waitForApplication() {
    std::unique_lock lock(mutex);
    // The predicate covers spurious wakeups and a notification sent before the wait began.
    made.wait(lock, [] { return !pending; });
}

void skipMissingSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR at /run/user/1000 this looks for /run/user/1000/bus; an empty variable
    // leaves the decision to the dbus-launch search.
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return;
    // An address of no known kind: the connection fails without a search.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace platform
