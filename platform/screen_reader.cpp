// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QKeyEvent>

namespace platform {

namespace {

// Asks the session bus whether a screen reader runs, and speaks sentences through a one-pixel
// widget. announce stores the sentence and shows the widget again; the accessible object supplied
// by the factory reads that sentence back as the widget's name. The keypad check compares the key
// first, so other keys cost no bus call.
constexpr int busTimeoutMs = 250;

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement *widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcement *>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcementAccessible(const QString &className, QObject *object) {
    // For any other class nullptr leaves the object to the remaining factories.
    if (className == QLatin1String("platform::Announcement") && object && object->isWidgetType())
        return new AnnouncementAccessible(static_cast<Announcement *>(object));
    return nullptr;
}

} // namespace

bool screenReaderRunning() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // Blocks the caller for at most 250 ms; a timeout comes back as an error message and so counts
    // as no screen reader.
    const QDBusMessage reply = bus.call(get, QDBus::Block, busTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Get wraps the property in a variant, hence the two steps of unwrapping.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

Announcement::Announcement(QWidget *parent) : QWidget(parent) {
    // A static local runs this once, with the first Announcement, however many are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcementAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcement::announce(const QString &text) {
    // Stored before the widget is shown, so the name already holds the new sentence when the
    // notification is presented.
    text_ = text;
    ++count_;
    // Shown again, the notification is presented again, also when the
    // sentence is the same as the last one.
    hide();
    show();
    emit announced(text);
}

bool keypadEnterBelongsToScreenReader(const QKeyEvent *event) {
    // Qt::Key_Enter is the keypad's key (the main one is Qt::Key_Return);
    // the keypad modifier may be missing from a key handed on late.
    return event->key() == Qt::Key_Enter && screenReaderRunning();
}

} // namespace platform
