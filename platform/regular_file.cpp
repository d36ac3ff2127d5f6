// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/regular_file.h"
#include "platform/translations.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Opens a path without blocking, then judges the open descriptor rather than the path, so what was
// checked is what gets read. Success gives an empty string, failure a clause; isSpecialFile tests
// by path alone, opening nothing.
QString openRegularFile(QFile &file, const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return translate("picture", "the file does not exist");
        // A socket cannot be opened at all.
        if (errno == ENXIO)
            return translate("picture", "it is not a plain file");
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return translate("picture", "it is not a plain file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle hands fd to the QFile, which closes it from then on; only a failed open
    // closes it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

bool isSpecialFile(const QString &path) {
    struct stat info {};
    // stat follows links, and any failure of it, not just a missing path, gives false.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace platform
