#include "platform/emf_records.h"

#include <uemf_safe.h>

#include <cmath>
#include <cstring>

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

std::uint32_t readU32(const QByteArray &bytes, qsizetype offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

std::int32_t readI32(const QByteArray &bytes, qsizetype offset) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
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
        if (chars > 0 && (offString < 8 || !fitsInRecord(offString, chars, charSize, size)))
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
    if (descriptionChars != 0 &&
        (descriptionOffset < kHeaderMinimumSize ||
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
