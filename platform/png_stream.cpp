// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/png_stream.h"

#include "platform/translations.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Checks a PNG byte stream in one pass over its chunks, refusing at the first thing wrong with a
// translated reason. The header chunk fixes how many bytes the pixel data must inflate to; that
// number is then both the limit while IDAT chunks are inflated and the exact total demanded after
// the end chunk. One inflater lives through the whole walk for the pixels, while each compressed
// text or profile chunk gets its own and draws on a shared budget. Other chunks have only their
// bounds and checksum checked.
PngCheck refused(const QString &why) {
    return PngCheck{{}, why};
}

// The caller must have made sure that four bytes exist from `at`. Reading them as unsigned keeps a
// byte such as 0x89 from being sign-extended.
std::uint32_t bigEndian(const QByteArray &bytes, qsizetype at) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Inflates zlib data piece after piece into a small scratch buffer, counting
// what comes out and stopping once it is more than `limit`.
class Inflater {
public:
    Inflater() { ok_ = inflateInit(&stream_) == Z_OK; }
    ~Inflater() {
        if (ok_)
            inflateEnd(&stream_);
    }
    // zlib keeps its own allocated state behind stream_, so a copy would end the same state twice.
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // False on damaged data, data beyond the end of the stream, or more
    // output than `limit`.
    bool feed(const char *data, qsizetype size, std::uint64_t limit) {
        // An empty piece after the end of the stream is still accepted, since it adds nothing.
        if (!ok_ || (ended_ && size > 0))
            return false;
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        stream_.avail_in = static_cast<uInt>(size);
        while (stream_.avail_in > 0 && !ended_) {
            unsigned char scratch[16384];
            stream_.next_out = scratch;
            stream_.avail_out = sizeof scratch;
            const int result = inflate(&stream_, Z_NO_FLUSH);
            out_ += sizeof scratch - stream_.avail_out;
            // out_ runs on over all calls, so the limit holds for the whole stream, not for one
            // piece. It is tested after each buffer, so at most 16384 bytes are inflated beyond
            // it.
            if (out_ > limit)
                return false;
            if (result == Z_STREAM_END)
                ended_ = true;
            else if (result != Z_OK)
                return false;
        }
        // Bytes after the end of the stream are not part of the picture.
        return stream_.avail_in == 0;
    }
    bool ended() const { return ended_; }
    std::uint64_t out() const { return out_; }

private:
    z_stream stream_{};
    bool ok_ = false;
    bool ended_ = false;
    std::uint64_t out_ = 0;
};

// The bytes of pixel data, filter bytes included, that a picture of this
// header inflates to, interlaced in seven passes or not.
std::uint64_t rawPixelBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel,
                            bool interlaced) {
    // Each row is one filter byte plus its pixels rounded up to whole bytes: 10 pixels of 1 bit
    // take 1 + 17 / 8 = 3 bytes. An empty pass has no rows, hence no filter bytes either.
    const auto passBytes = [&](std::uint64_t w, std::uint64_t h) {
        return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
    };
    if (!interlaced)
        return passBytes(width, height);
    struct Pass {
        std::uint64_t x, y, dx, dy;
    };
    constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    // A pass holds every dx-th column from x and every dy-th row from y, rounded up. A side not
    // beyond the offset gives 0, as the unsigned subtraction would wrap. A 5 × 5 picture of 8 bits
    // takes 2 + 2 + 3 + 4 + 4 + 9 + 12 = 36 bytes, against 30 without interlacing.
    for (const Pass &p : passes)
        total += passBytes(width > p.x ? (width - p.x + p.dx - 1) / p.dx : 0,
                           height > p.y ? (height - p.y + p.dy - 1) / p.dy : 0);
    return total;
}

// Where the compressed part of a zTXt, iTXt or iCCP chunk starts, or -1 when
// the chunk holds none (an iTXt chunk of plain text).
qsizetype compressedStart(const QByteArray &data, const char *type) {
    const qsizetype keywordEnd = data.indexOf('\0');
    // -2 marks a malformed chunk, apart from -1, which is valid and leaves nothing to inflate.
    if (keywordEnd < 0)
        return -2;
    if (std::strcmp(type, "iTXt") != 0)
        return keywordEnd + 2; // the compression method follows the keyword
    if (data.size() < keywordEnd + 3)
        return -2;
    if (data.at(keywordEnd + 1) == 0)
        return -1;
    // The language tag follows the keyword's zero, the compression flag and the method. With the
    // keyword "Title" the zero is at 5 and the language starts at 8; if language and translated
    // keyword are both empty, their zeros are at 8 and 9 and the data starts at 10.
    const qsizetype languageEnd = data.indexOf('\0', keywordEnd + 3);
    const qsizetype translatedEnd = languageEnd < 0 ? -1 : data.indexOf('\0', languageEnd + 1);
    return translatedEnd < 0 ? -2 : translatedEnd + 1;
}

} // namespace

PngCheck checkPngStream(const QByteArray &bytes) {
    static const QByteArray signature("\x89PNG\r\n\x1A\n", 8);
    if (!bytes.startsWith(signature))
        return refused(translate("picture", "the PNG picture has no PNG signature"));
    qsizetype at = signature.size();
    QSize size;
    std::uint64_t expectedPixelBytes = 0;
    // Kept outside the loop because one zlib stream may be split over several IDAT chunks at any
    // byte.
    Inflater pixels;
    std::uint64_t extras = 0;
    bool first = true;
    while (true) {
        // Length, type and checksum take four bytes each, so 12 is the smallest chunk. This also
        // keeps the subtraction below from going negative.
        if (bytes.size() - at < 12)
            return refused(translate("picture", "the PNG picture is truncated"));
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > std::uint64_t(bytes.size() - at - 12))
            return refused(translate("picture", "the PNG picture is truncated"));
        char type[5] = {};
        std::memcpy(type, bytes.constData() + at + 4, 4);
        const char *data = bytes.constData() + at + 8;
        // The checksum covers the type and the data but not the length.
        const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(type), 4);
        if (crc32(crc, reinterpret_cast<const Bytef *>(data), length) !=
            bigEndian(bytes, at + 8 + length))
            return refused(translate("picture", "the PNG picture holds corrupt data"));
        at += 12 + qsizetype(length);
        const bool header = std::strcmp(type, "IHDR") == 0;
        // One comparison refuses both a first chunk that is not IHDR and a second IHDR later on.
        if (first != header)
            return refused(translate("picture", "the PNG picture does not start with its header"));
        if (header) {
            first = false;
            if (length != 13)
                return refused(translate("picture", "the PNG picture has a malformed header"));
            const QByteArray fields(data, 13);
            const std::uint32_t width = bigEndian(fields, 0);
            const std::uint32_t height = bigEndian(fields, 4);
            const int depth = fields.at(8), colour = fields.at(9), interlace = fields.at(12);
            // Channels by colour type; 0 marks the types that do not exist.
            constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
            if (colour < 0 || colour > 6 || kChannels[colour] == 0 || interlace > 1 ||
                !(depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16))
                return refused(translate("picture", "the PNG picture has a malformed header"));
            // Within this bound both sides fit an int, and the byte count fits 64 bits: 2^30 rows
            // of 1 + 2^33 bytes at 64 bits per pixel.
            if (width == 0 || height == 0 || width > 1u << 30 || height > 1u << 30)
                return refused(translate("picture", "the PNG picture has a malformed header"));
            size = QSize(int(width), int(height));
            expectedPixelBytes = rawPixelBytes(
                width, height, std::uint64_t(kChannels[colour]) * depth, interlace == 1);
        } else if (std::strcmp(type, "IDAT") == 0) {
            if (!pixels.feed(data, length, expectedPixelBytes))
                return refused(translate("picture", "the PNG picture holds corrupt data"));
        } else if (std::strcmp(type, "zTXt") == 0 || std::strcmp(type, "iTXt") == 0 ||
                   std::strcmp(type, "iCCP") == 0) {
            const QByteArray chunk(data, length);
            const qsizetype start = compressedStart(chunk, type);
            // compressedStart may point past the chunk: a 5-byte zTXt whose only zero is its last
            // byte gives 6.
            if (start == -2 || start > chunk.size())
                return refused(translate("picture", "the PNG picture holds corrupt data"));
            if (start >= 0) {
                Inflater extra;
                // Only what earlier extras left may be used: after 700000 bytes, 348576 remain.
                if (!extra.feed(chunk.constData() + start, chunk.size() - start,
                                kMaxPngInflatedExtras - extras))
                    return refused(translate(
                        "picture", "the PNG picture carries more compressed text than it may, or "
                                   "damaged text"));
                extras += extra.out();
            }
        } else if (std::strcmp(type, "IEND") == 0) {
            break;
        }
    }
    // Too much output was refused while feeding, so this catches too little, a stream without its
    // end, or no IDAT at all.
    if (!pixels.ended() || pixels.out() != expectedPixelBytes)
        return refused(translate("picture", "the PNG picture is truncated"));
    return PngCheck{size, {}};
}

QSize pngHeaderSize(const QByteArray &bytes) {
    // The first 24 bytes are the signature (8), the chunk's length (4), its type (4, at 12), the
    // width and the height.
    if (bytes.size() < 24 || bytes.mid(12, 4) != "IHDR")
        return {};
    const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
    if (width == 0 || height == 0 || width > 1u << 30 || height > 1u << 30)
        return {};
    return QSize(int(width), int(height));
}

} // namespace platform
