// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// While engaged, no key reaches `window` or any widget inside it, Tab and
// Shift+Tab included, and the keyboard focus stays on `holder`: a click
// into a text box does not take it there either. The window's controls stay
// as they are; only the keyboard is shut out.
class KeyboardLock : public QObject {
public:
    ~KeyboardLock() override { release(); }
    void engage(QWidget *window, QWidget *holder);
    void release();
    bool engaged() const { return window_ != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(QObject *object) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> holder_;
};

} // namespace platform
