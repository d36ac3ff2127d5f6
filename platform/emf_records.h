// SPDX-License-Identifier: GPL-2.0-or-later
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
    // What converting and drawing the picture costs, in work units (see
    // kPictureWorkBudget).
    std::uint64_t work = 0;
};

struct EmfCheck {
    std::optional<EmfLayout> layout;
    QString error; // why the bytes were refused, empty when accepted
};

// The largest picture side and file this loader accepts; anything bigger is
// refused instead of allocated.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr qsizetype kMaxPictureFileBytes = 64 * 1024 * 1024;

// What one picture may cost to convert and draw. A work unit is about a
// microsecond of conversion and a hundred and fifty bytes of memory at its
// peak (measured on the converter and Qt Svg): a record costs 8 units (a
// clipping record 16, a text record 64), a point of a line, polygon, curve
// or region 1, a character of text 2, four pixels of an embedded bitmap 1,
// every 32 bytes of the file 1, and each path segment that the converter
// copies, walks or writes again because of what earlier records left (a
// saved state copies the clip path, a restore walks the saved states and
// copies one back, selecting a path as the clip copies and writes it) 1.
// The
// largest picture allowed thus takes one or two seconds and a few hundred
// megabytes; the game's own pictures cost a few thousand units, and the
// drawings of office and drawing programs up to some megabytes stay well
// inside.
inline constexpr std::uint64_t kRecordWork = 8;
inline constexpr std::uint64_t kClipRecordWork = 16;
inline constexpr std::uint64_t kTextRecordWork = 64;
inline constexpr std::uint64_t kPointWork = 1;
inline constexpr std::uint64_t kGlyphWork = 2;
inline constexpr std::uint64_t kPixelsPerWork = 4;
inline constexpr std::uint64_t kBytesPerWork = 32;
inline constexpr std::uint64_t kSegmentWork = 1;
inline constexpr std::uint64_t kPictureWorkBudget = 1'500'000;

// Walks the records of an EMF file without trusting any of its numbers:
// every record must lie inside the bytes, the first must be a sane header,
// the walk must reach an end-of-file record, and records that the converter
// cannot handle safely are refused.
EmfCheck checkEmfRecords(const QByteArray &bytes);

enum class JpegVerdict;

// Empty when a JPEG stream reaches its end-of-image marker after its last
// scan, else why it is refused.
QString jpegLooksWhole(const QByteArray &bytes);
// Why a JPEG stream with this verdict of the decoder is refused; empty
// for a whole one.
QString jpegVerdictReason(JpegVerdict verdict);
// A JPEG stream inside an EMF picture, under the same rules as a JPEG file:
// whole, decoded without a warning and within the decoder's caps.
QString checkEmbeddedJpeg(const QByteArray &stream);

} // namespace platform
