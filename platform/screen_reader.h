// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace platform {

// True while a screen reader says it runs: the ScreenReaderEnabled property
// of org.a11y.Status on the session bus, which a screen reader sets when it
// starts and clears when it ends. Any accessibility client, a test driving
// the window among them, turns the accessibility bridge on, so that alone
// tells nothing.
bool screenReaderRunning();

// Speaks a sentence through a running screen reader without moving the
// focus. A screen reader presents a notification as it is shown, and reads
// a change of the focused control's name or description only in part, so
// each sentence is a notification shown afresh: an invisible object of one
// pixel that takes no focus and paints nothing.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget *parent);
    void announce(const QString &text);
    // The last sentence, and how many were made, for tests.
    const QString &text() const { return text_; }
    int count() const { return count_; }

signals:
    void announced(const QString &text);

private:
    QString text_;
    int count_ = 0;
};

// While a screen reader runs, keypad Enter belongs to it (its "where am I",
// pressed once or twice): a control that presses, chooses or saves on Enter
// asks this first and, if true, leaves the key alone. The toolkit offers each
// key to the screen reader before any control sees it and hands it on when
// the answer comes late, so only the controls themselves can refuse it; an
// application-wide filter would see the key before the screen reader does.
// Return keeps its meaning; without a screen reader keypad Enter presses the
// focused button as before.
bool keypadEnterBelongsToScreenReader(const QKeyEvent *event);

} // namespace platform
