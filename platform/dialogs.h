// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

// A question box with the buttons Yes and No and no icon; true for Yes. An
// answering service (platform/services.h) answers instead of a person;
// without one, on a headless platform the answer is No.
bool askYesNo(QWidget *parent, const QString &title, const QString &message);

// A line on standard error, then a modal message box, for a failure the
// player must know of (a missing file, a save that failed). On the
// "offscreen" and "minimal" platforms nobody could answer a box, so there
// only the line is written. A splash that is up is hidden first (on every
// platform): it stays on top of every window and would hide the box. An
// error-observing service (platform/services.h) sees the error too.
void reportError(QWidget *parent, const QString &title, const QString &message);
// A clause as a sentence: its first letter in capitals and a full stop at
// the end unless it ends a sentence already ("the file is empty" gives "The
// file is empty.").
QString asSentence(const QString &clause);

// True on a platform where no one can see or answer a window.
bool headlessPlatform();

} // namespace platform
