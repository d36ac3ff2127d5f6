#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Byte-level file helpers for fixed-size records. Every call opens, uses and
// closes the file; errors come back as text naming the file and the reason.
struct FileResult {
    bool ok = false;
    std::string error;
};

// Opens `path` for reading and writing, creating it empty when missing, and
// returns its whole content.
FileResult readOrCreate(const std::string &path, std::vector<std::uint8_t> &content);
// Deletes `path`; a missing file is not an error.
FileResult removeFile(const std::string &path);

} // namespace platform
