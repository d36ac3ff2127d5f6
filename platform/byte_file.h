// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Byte-level file helpers for small files of fixed-size records. Every call
// opens, uses and closes the file; a failure comes back as a text that names
// the file and the reason.
struct FileResult {
    bool ok = false;
    std::string error;
};

// The reason a file operation failed with `error` (an errno value), in the
// words these helpers use: "permission denied (...)", "no space left on the
// disk (...)", "read-only file system (...)", the system's own otherwise.
std::string errorReason(int error);

// What readOrCreate found.
struct FileHead {
    // The first bytes of the file, at most the number asked for.
    std::vector<std::uint8_t> bytes;
    // The whole length of the file in bytes.
    std::uint64_t length = 0;
};

// Opens `path` for reading and writing, creating it empty when missing, and
// reads its first `maxBytes` bytes. A file that can be read but not written is
// still read, and a missing file that cannot be created reads as empty; a path
// that is not a regular file, or cannot be read, is an error.
FileResult readOrCreate(const std::string &path, std::size_t maxBytes, FileHead &head);

enum class ReplaceStep;
// Tests watch or break a replacement: the hook runs before each step, and a
// non-zero return makes that step fail with that errno value.
using ReplaceStepHook = std::function<int(ReplaceStep)>;

// Writes `prefix` over the start of `path`, keeping every byte the file had
// beyond the prefix, so the file is never shortened; creates the file when
// missing. The new content is written beside the old file and put in its
// place in one rename, so the file holds either the old content or the new
// one whatever happens meanwhile. A symbolic link stays a link: the file it
// points to is replaced. The old file's permissions are kept. A file or
// folder that cannot be written is refused, never forced. Temporary files of
// earlier saves of the same file that no running save holds (a save that was
// killed leaves one) are deleted.
FileResult overwriteStart(const std::string &path, const std::vector<std::uint8_t> &prefix,
                          const ReplaceStepHook &hook = {});

// Makes the folder `path` (an absolute path) and every folder above it that
// is missing; the error names the first folder that could not be made and
// why ("permission denied" where its parent may not be written).
FileResult makeFolders(const std::string &path);

// Deletes `path`; a missing file is not an error.
FileResult removeFile(const std::string &path);

// The steps of overwriteStart, in the order they run.
enum class ReplaceStep {
    openOld,         // open the old file and check it may be written
    createTemporary, // create the new file beside it
    write,           // write the new content and copy the old bytes beyond it
    syncTemporary,   // flush the new file to the disk
    copyPermissions, // give the new file the old one's permissions
    rename,          // put the new file in place of the old one
    syncFolder,      // flush the folder entry
};

} // namespace platform
