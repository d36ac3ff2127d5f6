#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// What the header of a well-formed EMF file says about its picture.
struct EmfLayout {
    // The bounds of the drawing in device units, inclusive on every side.
    std::int32_t boundsLeft = 0;
    std::int32_t boundsTop = 0;
    std::int32_t boundsRight = 0;
    std::int32_t boundsBottom = 0;
    QSize ownSize;        // the frame rectangle at 96 dpi
    qsizetype length = 0; // bytes up to and including the end-of-file record
};

struct EmfCheck {
    std::optional<EmfLayout> layout;
    QString error; // why the bytes were refused, empty when accepted
};

// The largest picture side and file this loader accepts; anything bigger is
// refused instead of allocated.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr qsizetype kMaxPictureFileBytes = 64 * 1024 * 1024;

// Walks the records of an EMF file without trusting any of its numbers:
// every record must lie inside the bytes, the first must be a sane header,
// the walk must reach an end-of-file record, and records that the converter
// cannot handle safely are refused.
EmfCheck checkEmfRecords(const QByteArray &bytes);

} // namespace platform
