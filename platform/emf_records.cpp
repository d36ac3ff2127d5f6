// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/emf_records.h"
#include "platform/translations.h"

#include "platform/picture_converter.h"
#include "platform/png_stream.h"

#include <QBuffer>
#include <QImageReader>

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

namespace platform {
namespace {

constexpr std::uint32_t kRecordHeader = 1;
constexpr std::uint32_t kRecordEndOfFile = 14;
constexpr std::uint32_t kRecordExtTextOutA = 83;
constexpr std::uint32_t kRecordExtTextOutW = 84;
constexpr std::uint32_t kRecordSmallTextOut = 108;

constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr qsizetype kHeaderMinimumSize = 88;
constexpr qsizetype kExtTextOutMinimumSize = 76;
constexpr qsizetype kSmallTextOutMinimumSize = 36;

constexpr std::uint32_t kTextGlyphIndex = 0x0010;
constexpr std::uint32_t kTextNoRectangle = 0x0100;
constexpr std::uint32_t kTextSmallChars = 0x0200;

// Device coordinates beyond this are not a picture anyone drew.
constexpr std::int64_t kMaxCoordinate = std::int64_t{1} << 24;

// Reads outside the bytes give 0; the walk never asks for one, but a
// mistake in it must not become a read outside the file.
//
// GCC's sanitizer builds see QByteArray's one-byte shared empty buffer
// behind constData() and warn about reads the size check already rules out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
std::uint32_t readU32(const QByteArray &bytes, qsizetype offset) {
    std::uint32_t value = 0;
    if (offset >= 0 && offset <= bytes.size() - qsizetype(sizeof value))
        std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::int32_t readI32(const QByteArray &bytes, qsizetype offset) {
    return static_cast<std::int32_t>(readU32(bytes, offset));
}

EmfCheck refuse(const QString &why) {
    return EmfCheck{std::nullopt, why};
}

bool saneRectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    for (std::int64_t v : {left, top, right, bottom})
        if (v < -kMaxCoordinate || v > kMaxCoordinate)
            return false;
    return right > left && bottom > top;
}

// 0.01 mm at 96 dpi, to the nearest pixel.
int hundredthsOfMmToPixels(std::int64_t length) {
    return static_cast<int>(std::lround(static_cast<double>(length) * 96.0 / 2540.0));
}

// `count` items of `itemSize` bytes from `offset` fit inside a record.
bool fitsInRecord(std::uint64_t offset, std::uint64_t count, std::uint64_t itemSize,
                  std::uint64_t recordSize) {
    return offset <= recordSize && count <= (recordSize - offset) / itemSize;
}

QString checkText(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size,
                  std::uint64_t &glyphs) {
    if (type == kRecordExtTextOutA || type == kRecordExtTextOutW) {
        if (size < kExtTextOutMinimumSize)
            return QStringLiteral("a text record is too short");
        const std::uint32_t chars = readU32(bytes, at + 44);
        const std::uint32_t offString = readU32(bytes, at + 48);
        const std::uint32_t options = readU32(bytes, at + 52);
        const std::uint32_t offDx = readU32(bytes, at + 72);
        if (options & kTextGlyphIndex)
            return QStringLiteral("text drawn by glyph index is not supported");
        const std::uint64_t charSize = type == kRecordExtTextOutW ? 2 : 1;
        if (chars > 0 && (offString < 8 || offString % charSize != 0 ||
                          !fitsInRecord(offString, chars, charSize, size)))
            return QStringLiteral("a text record points outside itself");
        if (offDx != 0 && !fitsInRecord(offDx, chars, 4, size))
            return QStringLiteral("a text record points outside itself");
        glyphs += chars;
    } else if (type == kRecordSmallTextOut) {
        if (size < kSmallTextOutMinimumSize)
            return QStringLiteral("a text record is too short");
        const std::uint32_t chars = readU32(bytes, at + 16);
        const std::uint32_t options = readU32(bytes, at + 20);
        if (options & kTextGlyphIndex)
            return QStringLiteral("text drawn by glyph index is not supported");
        const std::uint64_t start =
            kSmallTextOutMinimumSize + ((options & kTextNoRectangle) ? 0 : 16);
        const std::uint64_t charSize = (options & kTextSmallChars) ? 1 : 2;
        if (!fitsInRecord(start, chars, charSize, size))
            return QStringLiteral("a text record points outside itself");
        glyphs += chars;
    }
    return {};
}

// Counts that libuemf's record checks multiply in plain int: refused here
// first when they could not fit in the record anyway, so that the product
// cannot overflow.
struct CountField {
    std::uint32_t type;
    qsizetype offset;
    std::uint64_t itemSize;
};
constexpr CountField kCountFields[] = {
    {7, 24, 4},  {7, 28, 8},  // polypolyline: polygon count, point count
    {8, 24, 4},  {8, 28, 8},  // polypolygon
    {90, 24, 4}, {90, 28, 4}, // polypolyline16
    {91, 24, 4}, {91, 28, 4}, // polypolygon16
    {95, 48, 4},              // extcreatepen: style entries
};

// Records that carry region data: where its byte count stands and where the
// region starts.
struct RegionField {
    std::uint32_t type;
    qsizetype sizeOffset;
    qsizetype dataOffset;
};
constexpr RegionField kRegionFields[] = {
    {71, 24, 32}, // fillrgn
    {72, 24, 40}, // framergn
    {73, 24, 28}, // invertrgn
    {74, 24, 28}, // paintrgn
    {75, 8, 16},  // extselectcliprgn
};
constexpr std::uint64_t kRegionHeaderSize = 32;
constexpr std::uint64_t kRegionRectangleSize = 16;

// Records that carry device-independent bitmaps: where each bitmap's
// (offset of its header, header bytes, offset of its pixels, pixel bytes)
// stand.
struct BitmapField {
    std::uint32_t type;
    qsizetype offset;
};
constexpr BitmapField kBitmapFields[] = {
    {U_EMR_BITBLT, offsetof(U_EMRBITBLT, offBmiSrc)},
    {U_EMR_STRETCHBLT, offsetof(U_EMRSTRETCHBLT, offBmiSrc)},
    {U_EMR_MASKBLT, offsetof(U_EMRMASKBLT, offBmiSrc)},
    {U_EMR_MASKBLT, offsetof(U_EMRMASKBLT, offBmiMask)},
    {U_EMR_PLGBLT, offsetof(U_EMRPLGBLT, offBmiSrc)},
    {U_EMR_PLGBLT, offsetof(U_EMRPLGBLT, offBmiMask)},
    {U_EMR_SETDIBITSTODEVICE, offsetof(U_EMRSETDIBITSTODEVICE, offBmiSrc)},
    {U_EMR_STRETCHDIBITS, offsetof(U_EMRSTRETCHDIBITS, offBmiSrc)},
    {U_EMR_CREATEMONOBRUSH, offsetof(U_EMRCREATEMONOBRUSH, offBmi)},
    {U_EMR_CREATEDIBPATTERNBRUSHPT, offsetof(U_EMRCREATEDIBPATTERNBRUSHPT, offBmi)},
    {U_EMR_EXTCREATEPEN, offsetof(U_EMREXTCREATEPEN, offBmi)},
    {U_EMR_ALPHABLEND, offsetof(U_EMRALPHABLEND, offBmiSrc)},
    {U_EMR_TRANSPARENTBLT, offsetof(U_EMRTRANSPARENTBLT, offBmiSrc)},
};
constexpr std::uint32_t kBitmapHeaderSize = 40;

// The compressions the converter draws: plain and bit-field pixels it
// turns into PNG itself, JPEG and PNG streams it passes on to the SVG. Its
// run-length decoders do not always fill the whole bitmap.
constexpr std::uint32_t kBitmapPlain = 0;
constexpr std::uint32_t kBitmapBitFields = 3;
constexpr std::uint32_t kBitmapJpeg = 4;
constexpr std::uint32_t kBitmapPng = 5;

// A JPEG or PNG stream inside a bitmap record, decoded to check it only
// once the whole file has passed the walk and the budget.
struct EmbeddedPicture {
    qsizetype record;
    qsizetype offset;
    qsizetype length;
};

// The size of the picture inside a JPEG bitmap, read from its own header
// (the bitmap header's size need not match it, and Qt Svg decodes the
// stream as it is); PNG streams are walked whole instead, see png_stream.h.
QSize embeddedJpegSize(const QByteArray &bytes, qsizetype offset, qsizetype length) {
    QByteArray stream = bytes.mid(offset, length);
    QBuffer buffer(&stream);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QString checkBitmapPixels(const QByteArray &bytes, qsizetype at, qsizetype header,
                          std::uint32_t headerBytes, std::uint32_t pixelOffset,
                          std::uint32_t pixelBytes, std::uint64_t &pixels,
                          std::vector<EmbeddedPicture> &jpegs) {
    const std::int64_t width = readI32(bytes, header + 4);
    const std::int64_t height = readI32(bytes, header + 8);
    const std::uint32_t bitCount = readU32(bytes, header + 14) & 0xFFFF;
    const std::uint32_t compression = readU32(bytes, header + 16);
    if (width < 0 || width > kMaxPictureSide || height < -kMaxPictureSide ||
        height > kMaxPictureSide)
        return QStringLiteral("a bitmap at byte %1 is larger than %2 × %2 pixels")
            .arg(at)
            .arg(kMaxPictureSide);
    if (compression == kBitmapJpeg || compression == kBitmapPng) {
        QSize embedded;
        if (compression == kBitmapPng) {
            const PngCheck png = checkPngStream(bytes.mid(at + pixelOffset, pixelBytes));
            if (!png.error.isEmpty())
                return QStringLiteral("a bitmap at byte %1 is refused: %2").arg(at).arg(png.error);
            embedded = png.size;
        } else {
            embedded = embeddedJpegSize(bytes, at + pixelOffset, pixelBytes);
            jpegs.push_back({at, at + pixelOffset, pixelBytes});
        }
        if (!embedded.isValid())
            return QStringLiteral("a bitmap at byte %1 holds no readable picture").arg(at);
        if (embedded.width() > kMaxPictureSide || embedded.height() > kMaxPictureSide)
            return QStringLiteral("a bitmap at byte %1 is larger than %2 × %2 pixels")
                .arg(at)
                .arg(kMaxPictureSide);
        pixels += std::uint64_t(embedded.width()) * std::uint64_t(embedded.height());
        return {};
    }
    if (compression != kBitmapPlain && compression != kBitmapBitFields)
        return QStringLiteral("a bitmap at byte %1 has a compression that cannot be drawn").arg(at);
    constexpr std::uint32_t kBitCounts[] = {1, 4, 8, 16, 24, 32};
    if (std::find(std::begin(kBitCounts), std::end(kBitCounts), bitCount) == std::end(kBitCounts) ||
        (compression == kBitmapBitFields && bitCount != 16 && bitCount != 32))
        return QStringLiteral("a bitmap at byte %1 has %2 bits per pixel").arg(at).arg(bitCount);
    // The converter looks every pixel of up to eight bits up in the colour
    // table, whatever the header says the table holds.
    const std::uint64_t tableBytes = bitCount <= 8 ? 4 * (std::uint64_t{1} << bitCount)
                                     : compression == kBitmapBitFields ? 12
                                                                       : 0;
    if (headerBytes < kBitmapHeaderSize + tableBytes)
        return QStringLiteral("a bitmap at byte %1 lacks colour table entries").arg(at);
    const std::uint64_t rowBytes = (std::uint64_t(width) * bitCount + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    if (pixelBytes < rowBytes * rows)
        return QStringLiteral("a bitmap at byte %1 has fewer pixel bytes than its size needs")
            .arg(at);
    pixels += std::uint64_t(width) * rows;
    return {};
}

QString checkBitmaps(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size,
                     std::uint64_t &pixels, std::vector<EmbeddedPicture> &jpegs) {
    for (const BitmapField &field : kBitmapFields) {
        if (field.type != type)
            continue;
        if (field.offset + 16 > size)
            return QStringLiteral("a record at byte %1 is too short").arg(at);
        const std::uint32_t headerOffset = readU32(bytes, at + field.offset);
        const std::uint32_t headerBytes = readU32(bytes, at + field.offset + 4);
        const std::uint32_t pixelOffset = readU32(bytes, at + field.offset + 8);
        const std::uint32_t pixelBytes = readU32(bytes, at + field.offset + 12);
        if (headerBytes == 0 && pixelBytes == 0)
            continue;
        const QString bad = QStringLiteral("a bitmap at byte %1 is malformed").arg(at);
        if (headerBytes < kBitmapHeaderSize || headerOffset < 8 || headerOffset % 4 != 0 ||
            !fitsInRecord(headerOffset, headerBytes, 1, size) ||
            !fitsInRecord(pixelOffset, pixelBytes, 1, size))
            return bad;
        if (const QString pixelError = checkBitmapPixels(bytes, at, at + headerOffset, headerBytes,
                                                         pixelOffset, pixelBytes, pixels, jpegs);
            !pixelError.isEmpty())
            return pixelError;
    }
    if (type == U_EMR_EOF) {
        if (size < 20 || std::uint64_t{readU32(bytes, at + 8)} * 4 > size)
            return translate("picture", "the end-of-file record is malformed");
    }
    return {};
}

// The converter adds and subtracts the corners of an arc's box in plain
// int; no picture has coordinates anywhere near where that overflows.
constexpr std::uint32_t kArcRecords[] = {U_EMR_ARC, U_EMR_CHORD, U_EMR_PIE, U_EMR_ARCTO};
constexpr std::int64_t kMaxArcCoordinate = std::int64_t{1} << 29;

QString checkArc(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size) {
    if (std::find(std::begin(kArcRecords), std::end(kArcRecords), type) == std::end(kArcRecords))
        return {};
    if (size < offsetof(U_EMRARC, ptlEnd) + sizeof(U_POINTL))
        return QStringLiteral("a record at byte %1 is too short").arg(at);
    for (qsizetype corner = 0; corner < 4; ++corner) {
        const std::int64_t v = readI32(bytes, at + offsetof(U_EMRARC, rclBox) + 4 * corner);
        if (v < -kMaxArcCoordinate || v > kMaxArcCoordinate)
            return QStringLiteral("an arc at byte %1 lies absurdly far out").arg(at);
    }
    return {};
}

// A gradient fill's vertices and its rectangles or triangles, which libuemf
// adds up in plain int.
QString checkGradient(const QByteArray &bytes, qsizetype at, std::uint32_t size) {
    constexpr std::uint64_t kFixedSize = 36, kVertexSize = 16;
    constexpr std::uint32_t kTriangles = 2;
    if (size < kFixedSize)
        return QStringLiteral("a record at byte %1 is too short").arg(at);
    const std::uint64_t vertices = readU32(bytes, at + 24);
    const std::uint64_t objects = readU32(bytes, at + 28);
    const std::uint64_t objectSize = readU32(bytes, at + 32) == kTriangles ? 12 : 8;
    if (vertices * kVertexSize + objects * objectSize > size - kFixedSize)
        return QStringLiteral("a record at byte %1 counts more than it holds").arg(at);
    return {};
}

QString checkCounts(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size) {
    if (type == U_EMR_GRADIENTFILL)
        if (const QString gradient = checkGradient(bytes, at, size); !gradient.isEmpty())
            return gradient;
    for (const CountField &field : kCountFields) {
        if (field.type != type)
            continue;
        if (field.offset + 4 > size)
            return QStringLiteral("a record at byte %1 is too short").arg(at);
        if (std::uint64_t{readU32(bytes, at + field.offset)} * field.itemSize > size)
            return QStringLiteral("a record at byte %1 counts more than it holds").arg(at);
    }
    for (const RegionField &field : kRegionFields) {
        if (field.type != type)
            continue;
        if (field.dataOffset > size)
            return QStringLiteral("a record at byte %1 is too short").arg(at);
        const std::uint32_t regionBytes = readU32(bytes, at + field.sizeOffset);
        // Only a clip reset may come without a region.
        constexpr std::uint32_t kRegionCopy = 5;
        if (regionBytes == 0 && type == 75 && readU32(bytes, at + 12) == kRegionCopy)
            continue;
        if (regionBytes < kRegionHeaderSize || regionBytes > size - field.dataOffset)
            return QStringLiteral("a region at byte %1 has a bad size").arg(at);
        const std::uint32_t rectangles = readU32(bytes, at + field.dataOffset + 8);
        if (rectangles > (regionBytes - kRegionHeaderSize) / kRegionRectangleSize)
            return QStringLiteral("a region at byte %1 counts more than it holds").arg(at);
    }
    return {};
}

// Where the records that draw many points keep their counts.
struct PointField {
    std::uint32_t type;
    qsizetype offset;
};
constexpr PointField kPointFields[] = {
    {U_EMR_POLYBEZIER, 24},     {U_EMR_POLYGON, 24},        {U_EMR_POLYLINE, 24},
    {U_EMR_POLYBEZIERTO, 24},   {U_EMR_POLYLINETO, 24},     {U_EMR_POLYPOLYLINE, 24},
    {U_EMR_POLYPOLYLINE, 28},   {U_EMR_POLYPOLYGON, 24},    {U_EMR_POLYPOLYGON, 28},
    {U_EMR_POLYDRAW, 24},       {U_EMR_POLYBEZIER16, 24},   {U_EMR_POLYGON16, 24},
    {U_EMR_POLYLINE16, 24},     {U_EMR_POLYBEZIERTO16, 24}, {U_EMR_POLYLINETO16, 24},
    {U_EMR_POLYPOLYLINE16, 24}, {U_EMR_POLYPOLYLINE16, 28}, {U_EMR_POLYPOLYGON16, 24},
    {U_EMR_POLYPOLYGON16, 28},  {U_EMR_POLYDRAW16, 24},     {U_EMR_GRADIENTFILL, 24},
    {U_EMR_GRADIENTFILL, 28},
};

std::uint64_t recordWork(std::uint32_t type) {
    switch (type) {
    case U_EMR_EXTTEXTOUTA:
    case U_EMR_EXTTEXTOUTW:
    case U_EMR_SMALLTEXTOUT:
        return kTextRecordWork;
    case U_EMR_EXCLUDECLIPRECT:
    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_OFFSETCLIPRGN:
    case U_EMR_SELECTCLIPPATH:
    case U_EMR_EXTSELECTCLIPRGN:
        return kClipRecordWork;
    default:
        return kRecordWork;
    }
}

// Points, counted after checkCounts has made sure that every count lies
// inside its record; a region's rectangles count four points each.
std::uint64_t countPoints(const QByteArray &bytes, qsizetype at, std::uint32_t type,
                          std::uint32_t size) {
    std::uint64_t points = 0;
    for (const PointField &field : kPointFields)
        if (field.type == type && field.offset + 4 <= size)
            points += readU32(bytes, at + field.offset);
    for (const RegionField &field : kRegionFields)
        if (field.type == type && field.dataOffset + 12 <= size)
            points += 4 * std::uint64_t{readU32(bytes, at + field.dataOffset + 8)};
    return points;
}

// What the converter keeps from one record to the next and copies again
// and again: the path being recorded, the clip path, and the saved states,
// each of which holds a copy of the clip path. Its saved states are never
// freed before the end (a restore copies a saved state back and keeps it),
// and a restore finds its state by walking the saved ones from the newest.
// The walk keeps the same account, in path segments, so that the work a
// record does with what came before it is charged to it.
class ConverterState {
public:
    // The record at `at`, whose own points are `points`; an empty text or
    // the reason the record is refused.
    QString step(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size,
                 std::uint64_t points) {
        switch (type) {
        case U_EMR_SAVEDC:
            // The whole clip path is copied into the new saved state.
            segmentWork_ += clipSegments_;
            saved_.push_back(clipSegments_);
            ++depth_;
            return {};
        case U_EMR_RESTOREDC:
            return restore(size < 12 ? 0 : readI32(bytes, at + 8), at);
        case U_EMR_BEGINPATH:
            inPath_ = true;
            pathSegments_ = 0;
            return {};
        case U_EMR_ENDPATH:
            inPath_ = false;
            return {};
        case U_EMR_ABORTPATH:
            pathSegments_ = 0;
            return {};
        case U_EMR_SELECTCLIPPATH:
            // Copied into the clip and written out into the drawing.
            clipSegments_ = pathSegments_;
            segmentWork_ += 2 * pathSegments_;
            return {};
        case U_EMR_EXCLUDECLIPRECT:
        case U_EMR_INTERSECTCLIPRECT:
            clipSegments_ = kClipRectangleSegments;
            segmentWork_ += kClipRectangleSegments;
            return {};
        case U_EMR_OFFSETCLIPRGN:
            // Every segment is moved, and the clip written out again.
            segmentWork_ += 2 * clipSegments_;
            return {};
        case U_EMR_EXTSELECTCLIPRGN:
            if (size >= 16 && readU32(bytes, at + 12) == U_RGN_COPY)
                clipSegments_ = 0;
            return {};
        default:
            // Whatever is drawn while a path is recorded goes into the path
            // as well, a few segments for a shape and one for each point.
            if (inPath_)
                pathSegments_ += points + kShapeSegments;
            return {};
        }
    }

    // Segments copied, walked or written because of earlier records.
    std::uint64_t segmentWork() const { return segmentWork_; }

private:
    // GDI restores the state `index` saves back (negative) or the one
    // saved as number `index` (positive); it refuses an index that names a
    // state never saved, and so no drawing program writes one. The
    // converter walks its saved states from the newest and copies the one
    // it finds.
    QString restore(std::int64_t index, qsizetype at) {
        if (index == 0 || (index < 0 && -index > depth_) || index > depth_)
            return QStringLiteral("a record at byte %1 restores a drawing state that was never "
                                  "saved")
                .arg(at);
        if (index > 0) {
            depth_ = index - 1;
            return {};
        }
        depth_ += index;
        const auto back = static_cast<std::size_t>(-index);
        segmentWork_ += back;
        if (back <= saved_.size()) {
            clipSegments_ = saved_[saved_.size() - back];
            segmentWork_ += clipSegments_;
        }
        return {};
    }

    static constexpr std::uint64_t kClipRectangleSegments = 6;
    static constexpr std::uint64_t kShapeSegments = 8;

    bool inPath_ = false;
    std::uint64_t pathSegments_ = 0;
    std::uint64_t clipSegments_ = 0;
    std::vector<std::uint64_t> saved_; // the clip segments of each saved state
    std::int64_t depth_ = 0;           // the states GDI would hold saved
    std::uint64_t segmentWork_ = 0;
};

} // namespace

QString jpegLooksWhole(const QByteArray &bytes) {
    // A JPEG whose end-of-image marker never comes after its last scan was
    // cut short; Qt would hand back the part that arrived, padded with grey.
    const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    if (lastScan < 0 || bytes.indexOf(QByteArrayView("\xFF\xD9", 2), lastScan + 2) < 0)
        return translate("picture", "the JPEG picture is truncated");
    return {};
}

QString jpegVerdictReason(JpegVerdict verdict) {
    switch (verdict) {
    case JpegVerdict::whole:
        return {};
    case JpegVerdict::corrupt:
        return translate("picture", "the JPEG picture holds corrupt data");
    case JpegVerdict::tooLarge:
        return translate("picture", "the picture is larger than %1 × %1 pixels")
            .arg(kMaxPictureSide);
    case JpegVerdict::tooMuchWork:
        return translate("picture",
                         "the JPEG picture repeats its scans more often than any encoder "
                         "writes them");
    case JpegVerdict::outOfMemory:
        return translate("picture", "there is not enough memory to load the picture");
    case JpegVerdict::unreadable:
        break;
    }
    return translate("picture", "the JPEG picture cannot be read");
}

QString checkEmbeddedJpeg(const QByteArray &stream) {
    if (const QString truncated = jpegLooksWhole(stream); !truncated.isEmpty())
        return truncated;
    return jpegVerdictReason(decodeJpeg(stream, nullptr));
}

EmfCheck checkEmfRecords(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return refuse(translate("picture", "the file is empty"));
    if (bytes.size() > kMaxPictureFileBytes)
        return refuse(translate("picture", "the file is too large"));
    if (bytes.size() < kHeaderMinimumSize)
        return refuse(translate("picture", "the file is too short for an EMF header"));

    if (readU32(bytes, 0) != kRecordHeader || readU32(bytes, 40) != kEmfSignature)
        return refuse(translate("picture", "the file is not an EMF picture"));
    const std::uint32_t headerSize = readU32(bytes, 4);
    if (headerSize < kHeaderMinimumSize || headerSize % 4 != 0 || headerSize > bytes.size())
        return refuse(translate("picture", "the EMF header has a bad size"));

    EmfLayout layout;
    layout.boundsLeft = readI32(bytes, 8);
    layout.boundsTop = readI32(bytes, 12);
    layout.boundsRight = readI32(bytes, 16);
    layout.boundsBottom = readI32(bytes, 20);
    if (!saneRectangle(layout.boundsLeft, layout.boundsTop, layout.boundsRight,
                       layout.boundsBottom))
        return refuse(translate("picture", "the EMF header has unusable bounds"));

    const std::int64_t frameLeft = readI32(bytes, 24);
    const std::int64_t frameTop = readI32(bytes, 28);
    const std::int64_t frameRight = readI32(bytes, 32);
    const std::int64_t frameBottom = readI32(bytes, 36);
    if (!saneRectangle(frameLeft, frameTop, frameRight, frameBottom))
        return refuse(translate("picture", "the EMF header has an unusable frame"));
    const int width = hundredthsOfMmToPixels(frameRight - frameLeft);
    const int height = hundredthsOfMmToPixels(frameBottom - frameTop);
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return refuse(
            translate("picture", "the picture is larger than %1 × %1 pixels").arg(kMaxPictureSide));
    layout.ownSize = QSize(std::max(width, 1), std::max(height, 1));

    const std::uint32_t descriptionChars = readU32(bytes, 60);
    const std::uint32_t descriptionOffset = readU32(bytes, 64);
    // The converter reads the description whenever its offset is set.
    if ((descriptionChars != 0 || descriptionOffset != 0) &&
        (descriptionOffset < kHeaderMinimumSize || descriptionOffset % 2 != 0 ||
         !fitsInRecord(descriptionOffset, descriptionChars, 2, headerSize)))
        return refuse(translate("picture", "the EMF header's description lies outside it"));

    qsizetype at = 0;
    bool first = true;
    std::uint64_t records = 0, recordsWork = 0, points = 0, glyphs = 0, pixels = 0;
    ConverterState state;
    std::vector<EmbeddedPicture> jpegs;
    const auto workSoFar = [&] {
        return recordsWork + points * kPointWork + glyphs * kGlyphWork + pixels / kPixelsPerWork +
               state.segmentWork() * kSegmentWork + std::uint64_t(at) / kBytesPerWork;
    };
    const auto tooMuchWork = [&] {
        return refuse(translate("picture", "the picture is too much work to draw: %1 records, %2 "
                                           "points, %3 characters, %4 bitmap pixels and %5 path "
                                           "segments copied from state to state")
                          .arg(records)
                          .arg(points)
                          .arg(glyphs)
                          .arg(pixels)
                          .arg(state.segmentWork()));
    };
    while (true) {
        if (bytes.size() - at < 8)
            return refuse(translate("picture", "the file ends before its end-of-file record"));
        const std::uint32_t type = readU32(bytes, at);
        const std::uint32_t size = readU32(bytes, at + 4);
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at)
            return refuse(QStringLiteral("a record at byte %1 has a bad size").arg(at));
        if (!first && type == kRecordHeader)
            return refuse(translate("picture", "the file has a second header"));
        first = false;
        if (const QString text = checkText(bytes, at, type, size, glyphs); !text.isEmpty())
            return refuse(text);
        if (const QString counts = checkCounts(bytes, at, type, size); !counts.isEmpty())
            return refuse(counts);
        if (const QString arc = checkArc(bytes, at, type, size); !arc.isEmpty())
            return refuse(arc);
        if (const QString bitmaps = checkBitmaps(bytes, at, type, size, pixels, jpegs);
            !bitmaps.isEmpty())
            return refuse(bitmaps);
        // libuemf's own checks of the record.
        if (!emfRecordSafe(bytes.constData() + at))
            return refuse(QStringLiteral("a record at byte %1 is malformed").arg(at));
        ++records;
        recordsWork += recordWork(type);
        const std::uint64_t recordPoints = countPoints(bytes, at, type, size);
        points += recordPoints;
        if (const QString stateError = state.step(bytes, at, type, size, recordPoints);
            !stateError.isEmpty())
            return refuse(stateError);
        at += size;
        // Refused as soon as it is known, so that the walk itself stays
        // within the budget.
        if (workSoFar() > kPictureWorkBudget)
            return tooMuchWork();
        if (type == kRecordEndOfFile)
            break;
    }
    layout.length = at;
    layout.work = workSoFar() + std::uint64_t(bytes.size() - at) / kBytesPerWork;
    if (layout.work > kPictureWorkBudget)
        return tooMuchWork();
    for (const EmbeddedPicture &jpeg : jpegs)
        if (const QString why = checkEmbeddedJpeg(bytes.mid(jpeg.offset, jpeg.length));
            !why.isEmpty())
            return refuse(
                QStringLiteral("a bitmap at byte %1 is refused: %2").arg(jpeg.record).arg(why));
    return EmfCheck{layout, {}};
}

} // namespace platform
