// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop_connection.h"

#include <QByteArray>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {
namespace {

bool isSet(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

std::string describeValue(const char *name) {
    const char *value = std::getenv(name);
    return std::string(name) + " is \"" + (value ? value : "") + "\"";
}

// Where Qt looked, for the line written when it could not get there.
std::string unreachableDesktop() {
    std::string where;
    if (isSet("QT_QPA_PLATFORM"))
        where = describeValue("QT_QPA_PLATFORM");
    for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!isSet(name))
            continue;
        where += where.empty() ? "" : ", ";
        where += describeValue(name);
    }
    return "reelora: cannot reach the graphical desktop to show the game on" +
           (where.empty() ? std::string() : " (" + where + ")") + "\n";
}

struct HeldMessage {
    QtMsgType type;
    int line;
    QByteArray category, file, function;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
// Read by whichever thread logs meanwhile.
std::atomic<QThread *> watchingThread{nullptr};

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const bool watched = QThread::currentThread() == watchingThread.load();
    if (type == QtFatalMsg && watched) {
        // Qt gives up on the platform: what it would add (a plugin to
        // reinstall) is no help to a player without a desktop.
        const std::string line = unreachableDesktop();
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::fflush(stdout);
        // Threads started before the application still run: nothing is torn
        // down under them.
        std::_Exit(noDesktopExitStatus);
    }
    if (watched) {
        const std::lock_guard lock(heldMutex);
        held.push_back(
            {type, context.line, context.category, context.file, context.function, text});
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

std::optional<std::string> missingDesktop() {
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return "reelora: no graphical desktop to show the game on: neither DISPLAY nor "
           "WAYLAND_DISPLAY is set\n";
}

DesktopConnectionWatch::DesktopConnectionWatch() {
    watchingThread = QThread::currentThread();
    previousHandler = qInstallMessageHandler(watchMessages);
}

DesktopConnectionWatch::~DesktopConnectionWatch() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    watchingThread = nullptr;
    for (HeldMessage &message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace platform
