#pragma once

#include <QString>

class QWidget;

namespace platform {

// A question box with the buttons Yes and No and no icon; true for Yes.
bool askYesNo(QWidget *parent, const QString &title, const QString &message);
// Tests answer the question box instead of a person (nullptr: ask for real).
void setQuestionAnswerer(bool (*answer)(const QString &title, const QString &message));

// A message box and a line on standard error, for a failure the player must
// know of (a missing file, a save that failed).
void reportError(QWidget *parent, const QString &title, const QString &message);

} // namespace platform
