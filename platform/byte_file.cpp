// SPDX-License-Identifier: GPL-2.0-or-later
#include "byte_file.h"

#include "platform/translations.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string errorReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "permission denied (the file or its folder is read-only)";
    case EROFS:
        return "read-only file system (the disk is mounted read-only)";
    case EISDIR:
        return "it is a folder, not a file";
    case ENOSPC:
        return "no space left on the disk (the disk is full)";
    case EDQUOT:
        return "the disk quota is used up";
    default:
        return std::strerror(error);
    }
}

namespace {

std::string reason(int error) {
    return errorReason(error);
}

// The phrases of the messages below, for lupdate: a message is translated
// phrase by phrase, in the player's language.
[[maybe_unused]] constexpr const char *messagePhrases[] = {
    QT_TRANSLATE_NOOP("file", "Cannot open"),
    QT_TRANSLATE_NOOP("file", "Cannot read"),
    QT_TRANSLATE_NOOP("file", "Cannot write"),
    QT_TRANSLATE_NOOP("file", "Cannot create the folder"),
    QT_TRANSLATE_NOOP("file", "Cannot copy the old content of"),
    QT_TRANSLATE_NOOP("file", "Cannot set the permissions of"),
    QT_TRANSLATE_NOOP("file", "Cannot set the owner of"),
    QT_TRANSLATE_NOOP("file", "Cannot replace"),
    QT_TRANSLATE_NOOP("file", "Cannot delete"),
    QT_TRANSLATE_NOOP("file", "permission denied (the file or its folder is read-only)"),
    QT_TRANSLATE_NOOP("file", "read-only file system (the disk is mounted read-only)"),
    QT_TRANSLATE_NOOP("file", "it is a folder, not a file"),
    QT_TRANSLATE_NOOP("file", "no space left on the disk (the disk is full)"),
    QT_TRANSLATE_NOOP("file", "the disk quota is used up"),
};

std::string translated(const std::string &phrase) {
    return translate("file", phrase.c_str()).toStdString();
}

FileResult failure(const std::string &what, const std::string &path, int error) {
    return {false, translate("file", "%1 \"%2\": %3")
                       .arg(QString::fromStdString(translated(what)), QString::fromStdString(path),
                            QString::fromStdString(translated(reason(error))))
                       .toStdString()};
}

FileResult success() {
    return {true, {}};
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

int openRetrying(const char *path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC | O_NOCTTY, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// 0 on success, else the errno.
int writeAll(int fd, const std::uint8_t *data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Copies the bytes of `from` beyond `offset` to the end of `to`; 0 or errno.
int copyFrom(int from, off_t offset, int to) {
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        if (const int error = writeAll(to, buffer, static_cast<std::size_t>(got)))
            return error;
        offset += got;
    }
}

std::string folderOf(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a chain of symbolic links to the path they finally name, which
// need not exist yet; 0 or errno.
int resolveLinks(std::string &path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        std::string target(static_cast<std::size_t>(info.st_size) + 256, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return errno;
        target.resize(static_cast<std::size_t>(length));
        if (target.empty())
            return ENOENT;
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return ELOOP;
}

std::string temporarySuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string suffix;
    auto bits = generator();
    for (int i = 0; i < 12; ++i, bits >>= 4)
        suffix += digits[bits & 15];
    return suffix;
}

// The new content of `target` is written to a file named with this prefix
// and a random suffix. A save holds a lock on its file from creating it to
// renaming it, so a file of that name that nobody holds is what a save that
// was killed or lost its power left behind.
std::string temporaryPrefix(const std::string &target) {
    std::string prefix(1, '.');
    prefix += baseOf(target);
    prefix += ".new-";
    return prefix;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the save's lock on the file it has just created; false when the
// name no longer leads to that file (a cleanup took it for a leftover
// before the lock was in place).
bool holdTemporary(int descriptor, const std::string &path) {
    while (::flock(descriptor, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    struct stat held {
    }, named{};
    return ::fstat(descriptor, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           sameFile(held, named);
}

// Deletes the leftovers of earlier saves of `target`: its temporary files
// that no running save holds. Anything that cannot be looked at is left.
void removeStaleTemporaries(const std::string &folder, const std::string &target) {
    const std::string prefix = temporaryPrefix(target);
    std::vector<std::string> names;
    if (DIR *entries = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(entries)) {
            const std::string name = entry->d_name;
            if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
                names.push_back(name);
        }
        ::closedir(entries);
    }
    for (const std::string &name : names) {
        const std::string path = folder + "/" + name;
        Descriptor file(openRetrying(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
        struct stat held {
        }, named{};
        if (!file || ::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode))
            continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a save is writing it
        if (::lstat(path.c_str(), &named) == 0 && sameFile(held, named))
            ::unlink(path.c_str());
    }
}

} // namespace

FileResult readOrCreate(const std::string &path, std::size_t maxBytes, FileHead &head) {
    head = {};
    Descriptor file(openRetrying(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK, 0666));
    if (!file) {
        const int writeError = errno;
        if (writeError != EACCES && writeError != EPERM && writeError != EROFS &&
            writeError != ETXTBSY)
            return failure("Cannot open", path, writeError);
        // Read-only: still read what is there.
        file.reset(openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK));
        if (!file) {
            if (errno == ENOENT)
                return success(); // missing, and the folder cannot take it
            return failure("Cannot open", path, errno);
        }
    }
    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        return failure("Cannot read", path, errno);
    if (!S_ISREG(info.st_mode))
        return {false, "Cannot read \"" + path + "\": it is not a plain file"};
    head.length = static_cast<std::uint64_t>(info.st_size);
    head.bytes.resize(std::min<std::uint64_t>(maxBytes, head.length));
    std::size_t done = 0;
    while (done < head.bytes.size()) {
        const ssize_t got = ::pread(file.get(), head.bytes.data() + done, head.bytes.size() - done,
                                    static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure("Cannot read", path, errno);
        }
        if (got == 0)
            break; // shrank meanwhile
        done += static_cast<std::size_t>(got);
    }
    head.bytes.resize(done);
    return success();
}

FileResult overwriteStart(const std::string &path, const std::vector<std::uint8_t> &prefix,
                          const ReplaceStepHook &hook) {
    // A non-zero result of the hook is the errno the step fails with.
    const auto injectedError = [&hook](ReplaceStep step) { return hook ? hook(step) : 0; };
    std::string target = path;
    if (const int error = resolveLinks(target))
        return failure("Cannot write", path, error);

    // The old file must be writable in place: a read-only file is refused
    // even though the folder would let us rename over it.
    Descriptor old;
    struct stat oldInfo {};
    if (const int error = injectedError(ReplaceStep::openOld))
        return failure("Cannot write", target, error);
    old.reset(openRetrying(target.c_str(), O_RDWR | O_NONBLOCK));
    if (!old && errno != ENOENT)
        return failure("Cannot write", target, errno);
    if (old) {
        if (::fstat(old.get(), &oldInfo) != 0)
            return failure("Cannot read", target, errno);
        if (!S_ISREG(oldInfo.st_mode))
            return {false, "Cannot write \"" + target + "\": it is not a plain file"};
    }

    const std::string folder = folderOf(target);
    std::string temporary;
    Descriptor fresh;
    if (const int error = injectedError(ReplaceStep::createTemporary))
        return failure("Cannot write \"" + target + "\": cannot create a file in its folder",
                       folder, error);
    for (int attempt = 0; attempt < 100 && !fresh; ++attempt) {
        temporary = folder + "/" + temporaryPrefix(target) + temporarySuffix();
        fresh.reset(openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
        if (!fresh && errno != EEXIST)
            break;
        if (fresh && !holdTemporary(fresh.get(), temporary)) {
            fresh.reset();
            errno = EEXIST;
        }
    }
    if (!fresh)
        return failure("Cannot write \"" + target + "\": cannot create a file in its folder",
                       folder, errno);
    removeStaleTemporaries(folder, target);

    auto abandon = [&](const std::string &what, int error) {
        fresh.reset();
        ::unlink(temporary.c_str());
        return failure(what, target, error);
    };

    if (const int error = injectedError(ReplaceStep::write))
        return abandon("Cannot write", error);
    if (const int error = writeAll(fresh.get(), prefix.data(), prefix.size()))
        return abandon("Cannot write", error);
    if (old && static_cast<std::uint64_t>(oldInfo.st_size) > prefix.size()) {
        if (const int error = copyFrom(old.get(), static_cast<off_t>(prefix.size()), fresh.get()))
            return abandon("Cannot copy the old content of", error);
    }

    if (const int error = injectedError(ReplaceStep::syncTemporary))
        return abandon("Cannot write", error);
    if (::fsync(fresh.get()) != 0)
        return abandon("Cannot write", errno);

    if (const int error = injectedError(ReplaceStep::copyPermissions))
        return abandon("Cannot set the permissions of", error);
    if (old) {
        // Keep the owner where we may (only a privileged user can give a
        // file away); the permission bits are always kept.
        if (::fchown(fresh.get(), oldInfo.st_uid, oldInfo.st_gid) != 0 && errno != EPERM)
            return abandon("Cannot set the owner of", errno);
        if (::fchmod(fresh.get(), oldInfo.st_mode & 07777) != 0)
            return abandon("Cannot set the permissions of", errno);
    }
    old.reset();

    if (const int error = injectedError(ReplaceStep::rename))
        return abandon("Cannot replace", error);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return abandon("Cannot replace", errno);
    fresh.reset();

    if (const int error = injectedError(ReplaceStep::syncFolder))
        return failure("Saved \"" + target + "\", but cannot flush its folder", folder, error);
    Descriptor folderHandle(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (folderHandle && ::fsync(folderHandle.get()) != 0 && errno != EINVAL)
        return failure("Saved \"" + target + "\", but cannot flush its folder", folder, errno);
    return success();
}

FileResult makeFolders(const std::string &path) {
    if (path.empty())
        return success();
    // From the top down, so that the error names the first folder that
    // could not be made rather than one below it that it was to hold.
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string folder = path.substr(0, at);
        if (!folder.empty() && folder.back() != '/' && ::mkdir(folder.c_str(), 0777) != 0) {
            const int error = errno;
            struct stat info {};
            if (::stat(folder.c_str(), &info) != 0) {
                // A folder that is there but cannot be looked at says so.
                return failure("Cannot create the folder", folder, error == EEXIST ? errno : error);
            }
            if (!S_ISDIR(info.st_mode))
                return failure("Cannot create the folder", folder, ENOTDIR);
        }
        if (at == std::string::npos)
            return success();
    }
}

FileResult removeFile(const std::string &path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return failure("Cannot delete", path, errno);
    return success();
}

} // namespace platform
