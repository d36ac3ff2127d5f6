#include "platform/emf_records.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>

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

QString checkText(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size) {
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

QString checkBitmaps(const QByteArray &bytes, qsizetype at, std::uint32_t type,
                     std::uint32_t size) {
    for (const BitmapField &field : kBitmapFields) {
        if (field.type != type)
            continue;
        if (field.offset + 16 > size)
            return QStringLiteral("a record at byte %1 is too short").arg(at);
        const std::uint32_t headerOffset = readU32(bytes, at + field.offset);
        const std::uint32_t headerBytes = readU32(bytes, at + field.offset + 4);
        const std::uint32_t pixelOffset = readU32(bytes, at + field.offset + 8);
        const std::uint32_t pixelBytes = readU32(bytes, at + field.offset + 12);
        if (headerBytes == 0)
            continue;
        const QString bad = QStringLiteral("a bitmap at byte %1 is malformed").arg(at);
        if (headerBytes < kBitmapHeaderSize || headerOffset < 8 || headerOffset % 4 != 0 ||
            !fitsInRecord(headerOffset, headerBytes, 1, size) ||
            !fitsInRecord(pixelOffset, pixelBytes, 1, size))
            return bad;
        // The bitmap's own size, which libuemf multiplies in plain int and
        // which the picture would have to hold.
        const std::int64_t width = readI32(bytes, at + headerOffset + 4);
        const std::int64_t height = readI32(bytes, at + headerOffset + 8);
        if (width < -kMaxPictureSide || width > kMaxPictureSide || height < -kMaxPictureSide ||
            height > kMaxPictureSide)
            return QStringLiteral("a bitmap at byte %1 is larger than %2 × %2 pixels")
                .arg(at)
                .arg(kMaxPictureSide);
    }
    if (type == U_EMR_EOF) {
        if (size < 20 || std::uint64_t{readU32(bytes, at + 8)} * 4 > size)
            return QStringLiteral("the end-of-file record is malformed");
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

QString checkCounts(const QByteArray &bytes, qsizetype at, std::uint32_t type, std::uint32_t size) {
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

} // namespace

EmfCheck checkEmfRecords(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return refuse(QStringLiteral("the file is empty"));
    if (bytes.size() > kMaxPictureFileBytes)
        return refuse(QStringLiteral("the file is too large"));
    if (bytes.size() < kHeaderMinimumSize)
        return refuse(QStringLiteral("the file is too short for an EMF header"));

    if (readU32(bytes, 0) != kRecordHeader || readU32(bytes, 40) != kEmfSignature)
        return refuse(QStringLiteral("the file is not an EMF picture"));
    const std::uint32_t headerSize = readU32(bytes, 4);
    if (headerSize < kHeaderMinimumSize || headerSize % 4 != 0 || headerSize > bytes.size())
        return refuse(QStringLiteral("the EMF header has a bad size"));

    EmfLayout layout;
    layout.boundsLeft = readI32(bytes, 8);
    layout.boundsTop = readI32(bytes, 12);
    layout.boundsRight = readI32(bytes, 16);
    layout.boundsBottom = readI32(bytes, 20);
    if (!saneRectangle(layout.boundsLeft, layout.boundsTop, layout.boundsRight,
                       layout.boundsBottom))
        return refuse(QStringLiteral("the EMF header has unusable bounds"));

    const std::int64_t frameLeft = readI32(bytes, 24);
    const std::int64_t frameTop = readI32(bytes, 28);
    const std::int64_t frameRight = readI32(bytes, 32);
    const std::int64_t frameBottom = readI32(bytes, 36);
    if (!saneRectangle(frameLeft, frameTop, frameRight, frameBottom))
        return refuse(QStringLiteral("the EMF header has an unusable frame"));
    const int width = hundredthsOfMmToPixels(frameRight - frameLeft);
    const int height = hundredthsOfMmToPixels(frameBottom - frameTop);
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return refuse(
            QStringLiteral("the picture is larger than %1 × %1 pixels").arg(kMaxPictureSide));
    layout.ownSize = QSize(std::max(width, 1), std::max(height, 1));

    const std::uint32_t descriptionChars = readU32(bytes, 60);
    const std::uint32_t descriptionOffset = readU32(bytes, 64);
    // The converter reads the description whenever its offset is set.
    if ((descriptionChars != 0 || descriptionOffset != 0) &&
        (descriptionOffset < kHeaderMinimumSize || descriptionOffset % 2 != 0 ||
         !fitsInRecord(descriptionOffset, descriptionChars, 2, headerSize)))
        return refuse(QStringLiteral("the EMF header's description lies outside it"));

    qsizetype at = 0;
    bool first = true;
    while (true) {
        if (bytes.size() - at < 8)
            return refuse(QStringLiteral("the file ends before its end-of-file record"));
        const std::uint32_t type = readU32(bytes, at);
        const std::uint32_t size = readU32(bytes, at + 4);
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at)
            return refuse(QStringLiteral("a record at byte %1 has a bad size").arg(at));
        if (!first && type == kRecordHeader)
            return refuse(QStringLiteral("the file has a second header"));
        first = false;
        if (const QString text = checkText(bytes, at, type, size); !text.isEmpty())
            return refuse(text);
        if (const QString counts = checkCounts(bytes, at, type, size); !counts.isEmpty())
            return refuse(counts);
        if (const QString arc = checkArc(bytes, at, type, size); !arc.isEmpty())
            return refuse(arc);
        if (const QString bitmaps = checkBitmaps(bytes, at, type, size); !bitmaps.isEmpty())
            return refuse(bitmaps);
        if (!U_emf_record_safe(bytes.constData() + at))
            return refuse(QStringLiteral("a record at byte %1 is malformed").arg(at));
        at += size;
        if (type == kRecordEndOfFile)
            break;
    }
    layout.length = at;
    return EmfCheck{layout, {}};
}

} // namespace platform
