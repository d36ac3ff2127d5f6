// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

// A question box with the buttons Yes and No and no icon; true for Yes. An
// answering service (platform/services.h) answers instead of a person;
// without one, on a headless platform the answer is No.
bool askYesNo(QWidget *parent, const QString &title, const QString &message);

// A line on standard error (the message after "reelora: "), then a modal message box, for a failure
// the player must know of (a missing file, a save that failed). On the "offscreen" and "minimal"
// platforms nobody could answer a box, so there only the line is written. A splash that is up is
// hidden first (on every platform): it stays on top of every window and would hide the box. An
// error-observing service (platform/services.h) sees the error too.
void reportError(QWidget *parent, const QString &title, const QString &message);
// The text of a message box with every path in it (a word that begins with
// "/" or "~/", or a quoted one, which may hold spaces) bound together so
// that a line breaks within it only after one of its inner slashes: word
// joiners between its characters, a zero-width space after such a slash,
// no-break spaces for its spaces.
QString wrapPathsAtSlashes(const QString &text);

// A clause as a sentence: its first letter in capitals and a full stop at
// the end unless it ends a sentence already ("the file is empty" gives "The
// file is empty.").
QString asSentence(const QString &clause);

// True on a platform where no one can see or answer a window.
bool headlessPlatform();

} // namespace platform
