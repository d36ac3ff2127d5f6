// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

class QFile;

namespace platform {

// Opens `path` for reading into `file` without waiting on what stands there:
// a FIFO, a device or a socket in place of a data file is refused at once
// instead of blocking the read until some writer comes. Empty when the file
// is open, otherwise the reason as a clause ("it is not a plain file", "the
// file does not exist", or the system's own words).
QString openRegularFile(QFile &file, const QString &path);

// What stands at `path` is something other than a plain file (or a link to
// one); false when nothing stands there.
bool isSpecialFile(const QString &path);

} // namespace platform
