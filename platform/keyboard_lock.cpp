// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keyboard_lock.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace platform {

void KeyboardLock::engage(QWidget *window, QWidget *holder) {
    release();
    window_ = window;
    holder_ = holder;
    // On the application, so that keys sent straight to a control are
    // caught as well as those that come through the window.
    qApp->installEventFilter(this);
    if (holder_)
        holder_->setFocus(Qt::OtherFocusReason);
}

void KeyboardLock::release() {
    if (!window_)
        return;
    if (qApp)
        qApp->removeEventFilter(this);
    window_ = nullptr;
    holder_ = nullptr;
}

bool KeyboardLock::inWindow(QObject *object) const {
    for (QObject *o = object; o; o = o->parent())
        if (o == window_)
            return true;
    return false;
}

bool KeyboardLock::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return window_ && inWindow(watched);
    case QEvent::FocusIn:
        // Giving the focus back from inside its own FocusIn would re-enter
        // the focus change; it is given back right after it.
        if (window_ && holder_ && watched != holder_ && inWindow(watched))
            QTimer::singleShot(0, this, [this] {
                if (window_ && holder_)
                    holder_->setFocus(Qt::OtherFocusReason);
            });
        return false;
    default:
        return false;
    }
}

} // namespace platform
