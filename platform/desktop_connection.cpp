// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/desktop_connection.h"

#include "platform/translations.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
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

QString describeValue(const char *name) {
    const char *value = std::getenv(name);
    return translate("DesktopConnection", "%1 is \"%2\"")
        .arg(QString::fromLatin1(name), QString::fromLocal8Bit(value ? value : ""));
}

// Where Qt looked, for the line written when it could not get there.
std::string unreachableDesktop() {
    QStringList where;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (isSet(name))
            where << describeValue(name);
    const QString sentence =
        where.isEmpty() ? translate("DesktopConnection",
                                    "cannot reach the graphical desktop to show the game on")
                        : translate("DesktopConnection",
                                    "cannot reach the graphical desktop to show the game on (%1)")
                              .arg(where.join(QStringLiteral(", ")));
    return "reelora: " + sentence.toLocal8Bit().toStdString() + "\n";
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
// Worded before the application object is made, not while Qt gives up.
std::string unreachableLine;
// Read by whichever thread logs meanwhile.
std::atomic<QThread *> watchingThread{nullptr};

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const bool watched = QThread::currentThread() == watchingThread.load();
    if (type == QtFatalMsg && watched) {
        // Qt gives up on the platform: what it would add (a plugin to
        // reinstall) is no help to a player without a desktop.
        std::fputs(unreachableLine.c_str(), stderr);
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
    return "reelora: " +
           translate("DesktopConnection", "no graphical desktop to show the game on: neither "
                                          "DISPLAY nor WAYLAND_DISPLAY is set")
               .toLocal8Bit()
               .toStdString() +
           "\n";
}

DesktopConnectionWatch::DesktopConnectionWatch() {
    unreachableLine = unreachableDesktop();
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

void skipMissingSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return;
    // An address of no known kind: the connection fails without a search.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace platform
