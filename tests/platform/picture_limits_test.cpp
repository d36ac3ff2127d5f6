// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures that are legal on the surface but costly or inconsistent: the
// loader refuses them with a reason, or draws them the same way every time.

#include "emf_builder.h"
#include "tests/support/fifo.h"

#include "platform/emf_records.h"
#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using emftest::EmfBuilder;

namespace {

// The right and bottom edges of this rectangle are 72, so the records below give their own bounds
// as 0, 0, 72, 72. With a frame of 73 pixels for 73 device pixels the scale is one to one, and a
// coordinate in a record is also a pixel position in the loaded image.
const QRect kBounds(0, 0, 73, 73);
const QSize kFrame(73, 73);

// Record bodies are unsigned words, so signed values go in modulo 2^32: u(-1) is 0xFFFFFFFF, which
// reads back as -1 when the word is taken as signed.
std::uint32_t u(std::int32_t v) {
    return static_cast<std::uint32_t>(v);
}

// The zero bytes at the end only complete the last word: 6 bytes become 8 and give two words. The
// copy keeps the bytes in their order in memory, so writing the words out on the same machine
// restores the stream. Callers that store a length must take it from the unpadded bytes.
std::vector<std::uint32_t> wordsOf(const QByteArray &bytes) {
    QByteArray padded = bytes;
    while (padded.size() % 4 != 0)
        padded.append('\0');
    std::vector<std::uint32_t> words(static_cast<std::size_t>(padded.size() / 4));
    std::memcpy(words.data(), padded.constData(), static_cast<std::size_t>(padded.size()));
    return words;
}

QByteArray pngOf(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// A bitmap as a bitmap-carrying record holds it: header, colour table,
// pixels.
struct Bitmap {
    // The defaults describe a consistent bitmap, and each test changes only what it is about. A
    // row of two 24-bit pixels takes 6 bytes, padded to 8, so two rows make the 16 bytes of
    // pixels.
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint32_t bitCount = 24;
    std::uint32_t compression = 0;
    // This is how many entries get written, not what the bit count calls for; nothing ties the two
    // together, so a test can ask for a table that is too short.
    std::uint32_t tableEntries = 0;
    QByteArray pixels = QByteArray(16, '\0');
};

// The fourth word packs two 16-bit fields, the plane count 1 below and the bit count above: 24
// bits give 0x00180001. The size field follows the actual pixel bytes, so a shortened stream is
// described with its shortened length. The colour count stays 0, which in this header means a full
// table, 256 entries at 8 bits.
std::vector<std::uint32_t> bitmapInfo(const Bitmap &b) {
    std::vector<std::uint32_t> words = {40,
                                        static_cast<std::uint32_t>(b.width),
                                        static_cast<std::uint32_t>(b.height),
                                        1 | b.bitCount << 16,
                                        b.compression,
                                        static_cast<std::uint32_t>(b.pixels.size()),
                                        0,
                                        0,
                                        0,
                                        0};
    for (std::uint32_t i = 0; i < b.tableEntries; ++i)
        words.push_back(i % 2 ? 0x000000FF : 0x00FF0000); // red, blue, red, ...
    return words;
}

// A stretch-bits record that draws the bitmap over the whole 73 × 73
// picture.
QByteArray pictureWithBitmap(const Bitmap &b, std::uint32_t type = 81) {
    // The header and table come first because their length decides where the pixels start. Offsets
    // and sizes are computed from what is really written, so a damaged bitmap sits in a
    // well-formed record and a refusal can be put down to the bitmap.
    const std::vector<std::uint32_t> info = bitmapInfo(b);
    // The fixed part of each record, before the header: where its four
    // bitmap fields stand.
    std::vector<std::uint32_t> body;
    // Index in the body of four consecutive words: header offset, header size, pixel offset, pixel
    // size. They are zero in the lists below and filled in once the length of the fixed part is
    // known.
    std::size_t fields = 0;
    if (type == 81) { // stretchdibits
        body = {0, 0, 72, 72, 0, 0, 0, 0, u(b.width), u(b.height), 0, 0, 0, 0, 0, 0xCC0020, 73, 73};
        fields = 10;
    } else { // bitblt (76) and alphablend (114) share their first fields
        body = {0, 0, 72,         72, 0, 0,          73, 73, type == 76 ? 0xCC0020u : 0x00FF0000u,
                0, 0, 0x3F800000, 0,  0, 0x3F800000, 0,  0,  0,
                0, 0, 0,          0,  0};
        fields = 19;
        // Alphablend has two more words, the source size, after the four bitmap fields. The index
        // 19 therefore holds for both types, while the header starts 8 bytes later.
        if (type == 114) {
            body.push_back(u(b.width));
            body.push_back(u(b.height));
        }
    }
    // Offsets count from the start of the record, whose type and size words take 8 bytes before
    // the body. For type 81 the body has 18 words, so the header is at 8 + 72 = 80; with the
    // 40-byte header and no table the pixels start at 120. This must be worked out before the
    // header is appended, while the body still has only its fixed part.
    const std::uint32_t headerOffset = 8 + 4 * static_cast<std::uint32_t>(body.size());
    body[fields] = headerOffset;
    body[fields + 1] = 4 * static_cast<std::uint32_t>(info.size());
    body[fields + 2] = headerOffset + body[fields + 1];
    body[fields + 3] = static_cast<std::uint32_t>(b.pixels.size());
    body.insert(body.end(), info.begin(), info.end());
    // Padding may lengthen the stream here, but the size stored above stays the unpadded one.
    const std::vector<std::uint32_t> pixels = wordsOf(b.pixels);
    body.insert(body.end(), pixels.begin(), pixels.end());
    return EmfBuilder(kBounds, kFrame).record(type, body).endOfFile().finish();
}

// A path of a `points`-point polygon, selected as the clip path.
void clipPath(EmfBuilder &b, int points) {
    // Each point is one word with x in the low half and y in the high half. Point 5 has x = 5 and
    // y = 155 % 73 = 9, giving 0x00090005. The remainders keep the points within 0 to 72, inside
    // the picture.
    std::vector<std::uint32_t> polygon = {0, 0, 72, 72, u(points)};
    for (int i = 0; i < points; ++i)
        polygon.push_back(u(i % 73 | ((i * 31) % 73) << 16));
    // The order matters: 59 opens the path, the polygon goes into it, 60 closes it, and only then
    // can 67 select it for clipping. The record that selects it is the same one that
    // kSelectClipPath names.
    b.record(59, {}).record(86, polygon).record(60, {}).record(67, {5});
}

constexpr std::uint32_t kSaveState = 33;
constexpr std::uint32_t kRestoreState = 34;
constexpr std::uint32_t kSelectClipPath = 67;
constexpr std::uint32_t kOffsetClip = 26;

// A refusal needs both halves: no image, and a text that says why. The checks are not fatal, so a
// loop over many cases goes on and reports each one that fails.
void expectRefused(const QByteArray &bytes, const std::string &what) {
    const platform::PictureLoad load = platform::loadEmf(bytes);
    EXPECT_FALSE(load.image) << what;
    EXPECT_FALSE(load.error.isEmpty()) << what;
}

void expectLoads(const QByteArray &bytes, const std::string &what) {
    const platform::PictureLoad load = platform::loadEmf(bytes);
    EXPECT_TRUE(load.image) << what << ": " << load.error.toStdString();
}

} // namespace

// ---------------------------------------------------------------------------
// The work budget: a kind of content that loads in a normal amount is
// refused in an amount that would take seconds and hundreds of megabytes.

TEST(PictureBudget, TooMuchOfAnyKindOfWorkIsRefused) {
    // One function builds both amounts of a kind, so the two pictures differ only in how much they
    // hold. The normal amount proves that the records are acceptable, and the refusal of the
    // excessive one then comes from the quantity.
    struct Kind {
        const char *what;
        int normal;
        int excessive;
        std::function<QByteArray(int)> make;
    };
    const std::uint32_t textChar = 0x0041;
    const Kind kinds[] = {
        {"rectangles", 1000, 200'000,
         [](int n) {
             // Positions run from 0 to 59 and the side is 10, so no rectangle reaches past pixel
             // 69. All of them lie in the picture, and only their number grows.
             EmfBuilder b(kBounds, kFrame);
             b.solidBrush(1, Qt::red).select(1);
             for (int i = 0; i < n; ++i)
                 b.rectangle(QRect(i % 60, i % 60, 10, 10));
             return b.endOfFile().finish();
         }},
        {"points of one polygon", 10'000, 1'600'000,
         [](int n) {
             std::vector<std::uint32_t> body = {0, 0, 72, 72, u(n)};
             for (int i = 0; i < n; ++i)
                 body.push_back(u((i * 7) % 73 | ((i * 13) % 73) << 16));
             return EmfBuilder(kBounds, kFrame).record(86, body).endOfFile().finish();
         }},
        {"text records", 2, 30'000,
         [textChar](int n) {
             // The 17 words up to the spacing offset end at byte 8 + 68 = 76, where the character
             // stands; its spacing, 7, follows at byte 80. Each record is small and complete, so
             // it is the count of records that is tested.
             EmfBuilder b(kBounds, kFrame);
             for (int i = 0; i < n; ++i)
                 b.record(emftest::kExtTextOutW,
                          {0, 0, 72, 72, 1, 0, 0, 5, 5, 1, 76, 0, 0, 0, 0, 0, 80, textChar, 7});
             return b.endOfFile().finish();
         }},
        // The characters of one record cost work of their own.
        {"characters of one text record", 16, 1'000'000,
         [](int n) {
             // Two 16-bit characters share a word, with an odd last one rounded up. For 16
             // characters that is 8 words, so the spacings start at byte 76 + 32 = 108. There must
             // be one spacing per character, which is why n words of 7 follow.
             const auto words = static_cast<std::uint32_t>((n + 1) / 2);
             std::vector<std::uint32_t> body = {
                 0, 0, 72, 72, 1, 0, 0, 5, 5, u(n), 76, 0, 0, 0, 0, 0, 76 + 4 * words};
             body.insert(body.end(), words, 0x00410041U);
             body.insert(body.end(), static_cast<std::size_t>(n), 7U);
             return EmfBuilder(kBounds, kFrame)
                 .record(emftest::kExtTextOutW, body)
                 .endOfFile()
                 .finish();
         }},
        {"pixels of a bitmap", 64, 4096,
         [](int side) {
             // At one bit a pixel a row takes side / 8 bytes. Rows are padded to 4 bytes, so the
             // formula holds for sides that are multiples of 32, as 64 and 4096 are. The large
             // bitmap has 16.8 million pixels in only 2 MiB, so its bytes say little about its
             // cost.
             Bitmap b;
             b.width = b.height = side;
             b.bitCount = 1;
             b.tableEntries = 2;
             b.pixels = QByteArray(side / 8 * side, '\x55');
             return pictureWithBitmap(b);
         }},
        // The PNG stream says how large it is, whatever the bitmap header
        // claims.
        {"pixels of a PNG bitmap", 64, 4000,
         [](int side) {
             // Header and record both claim a single pixel while the stream holds side × side of
             // them. A loader that budgets by the header would count 1 instead of 16 million.
             Bitmap b;
             b.width = b.height = 1;
             b.bitCount = 0;
             b.compression = 5;
             b.pixels = pngOf(QSize(side, side), Qt::green);
             return pictureWithBitmap(b);
         }},
        // Each saved state holds a copy of the clip path.
        {"saved states of a 2,000-point clip path", 50, 6000,
         [](int n) {
             // The clip path has to be selected before the saves, otherwise the saved states would
             // not carry it. 6,000 saves of 2,000 points make 12 million points from records that
             // are themselves tiny.
             EmfBuilder b(kBounds, kFrame);
             clipPath(b, 2000);
             for (int i = 0; i < n; ++i)
                 b.record(kSaveState, {});
             b.solidBrush(1, Qt::red).select(1).rectangle(QRect(5, 5, 30, 30));
             return b.endOfFile().finish();
         }},
        // A saved state restored is copied back, clip path and all, and
        // stays saved in the converter.
        {"states saved and restored with a 2,000-point clip path", 50, 3000,
         [](int n) {
             // Each save is undone before the next, so the nesting never goes deeper than one. A
             // limit on depth alone would let this through; the work has to be added up over all
             // the pairs.
             EmfBuilder b(kBounds, kFrame);
             clipPath(b, 2000);
             for (int i = 0; i < n; ++i)
                 b.record(kSaveState, {})
                     .rectangle(QRect(i % 60, 5, 4, 4))
                     .record(kRestoreState, {u(-1)});
             return b.endOfFile().finish();
         }},
        // Every selection copies the path and writes it out again.
        {"selections of a 2,000-point clip path", 5, 80'000,
         [](int n) {
             EmfBuilder b(kBounds, kFrame);
             clipPath(b, 2000);
             // The count starts at 1 because clipPath has already made the first selection, so n
             // is the total.
             for (int i = 1; i < n; ++i)
                 b.record(kSelectClipPath, {5});
             return b.endOfFile().finish();
         }},
        {"moves of a 2,000-point clip path", 5, 80'000,
         [](int n) {
             EmfBuilder b(kBounds, kFrame);
             clipPath(b, 2000);
             // The moves alternate between one pixel right and one pixel left. The clip stays
             // within a pixel of its place however many there are, so the excessive picture
             // differs from the normal one only in its number of records.
             for (int i = 0; i < n; ++i)
                 b.record(kOffsetClip, {u(i % 2 ? -1 : 1), 0});
             return b.endOfFile().finish();
         }},
    };
    // The label in a failure names the kind and the amount, which shows whether the budget is too
    // tight for ordinary pictures or too loose for costly ones.
    for (const Kind &kind : kinds) {
        expectLoads(kind.make(kind.normal), std::string(kind.what) + ", normal amount");
        expectRefused(kind.make(kind.excessive), std::string(kind.what) + ", excessive amount");
    }
}

TEST(PictureBudget, APictureLargerThanItsCanvasIsDrawnOnlyWhereTheCanvasShows) {
    const QByteArray huge = emftest::pictureWithRectangle(
        QRect(0, 0, 4096, 4096), QSize(4096, 4096), QRect(50, 20, 300, 300), Qt::blue);
    const platform::PictureLoad whole = platform::loadEmf(huge);
    // The third argument is the canvas, and it acts as a limit on the drawn area, not as a size to
    // scale to. The result has to equal the top left 73 × 73 pixels of the full drawing exactly.
    const platform::PictureLoad shown = platform::loadEmf(huge, Qt::white, QSize(73, 73));
    ASSERT_TRUE(whole.image) << whole.error.toStdString();
    ASSERT_TRUE(shown.image) << shown.error.toStdString();
    EXPECT_EQ(whole.image->size(), QSize(4096, 4096));
    EXPECT_EQ(shown.image->size(), QSize(73, 73));
    EXPECT_EQ(*shown.image, whole.image->copy(0, 0, 73, 73));
    // The point lies in the blue rectangle, which starts at (50, 20), so the comparison above was
    // not between two blank areas. Had the picture been scaled down to the canvas, this pixel
    // would show the point near x = 3366, far outside the rectangle.
    EXPECT_EQ(shown.image->pixelColor(60, 30), QColor(Qt::blue));

    // A picture smaller than the canvas keeps its own size.
    const QByteArray small = emftest::pictureWithRectangle(QRect(0, 0, 30, 30), QSize(30, 30),
                                                           QRect(5, 5, 10, 10), Qt::red);
    const platform::PictureLoad smallShown = platform::loadEmf(small, Qt::white, QSize(73, 73));
    ASSERT_TRUE(smallShown.image);
    EXPECT_EQ(smallShown.image->size(), QSize(30, 30));
}

// ---------------------------------------------------------------------------
// Bitmaps: only what the converter draws from initialised pixels passes.

TEST(PictureBitmaps, InconsistentBitmapsAreRefusedInEveryRecordThatCarriesThem) {
    struct Case {
        const char *what;
        // Changes a fresh default bitmap in place before the record is built around it, so the
        // offsets and lengths in the record fit the result.
        std::function<void(Bitmap &)> damage;
    };
    // The default has two rows of 8 bytes. Taking off 8 leaves one row, and taking off 2 leaves 14
    // bytes, with all the colours present but the last row's padding gone. Both are refused, so
    // the padding counts as part of the pixel data.
    const Case cases[] = {
        {"160 bits per pixel", [](Bitmap &b) { b.bitCount = 160; }},
        {"2 bits per pixel", [](Bitmap &b) { b.bitCount = 2; }},
        {"no bit count for plain pixels", [](Bitmap &b) { b.bitCount = 0; }},
        {"run-length compression", [](Bitmap &b) { b.compression = 1; }},
        {"an unknown compression", [](Bitmap &b) { b.compression = 11; }},
        {"pixel bytes a row short", [](Bitmap &b) { b.pixels.chop(8); }},
        {"pixel bytes without the row padding", [](Bitmap &b) { b.pixels.chop(2); }},
        {"an 8-bit colour table one entry short",
         [](Bitmap &b) {
             // At 8 bits a row of two pixels is padded to 4 bytes, so the default 16 bytes are
             // more than enough and the table is the only thing at fault.
             b.bitCount = 8;
             b.tableEntries = 255;
         }},
        {"a 4-bit bitmap without a colour table", [](Bitmap &b) { b.bitCount = 4; }},
        {"a negative width", [](Bitmap &b) { b.width = -2; }},
        {"a PNG bitmap that holds no PNG",
         [](Bitmap &b) {
             // With compression 5 a bit count of 0 is as it should be. What fails is the stream,
             // 16 zero bytes without a PNG signature.
             b.compression = 5;
             b.bitCount = 0;
         }},
    };
    // The three record types keep the bitmap fields at different places, so each one needs its own
    // run of every case. The undamaged bitmap goes first to show that the record layout itself is
    // accepted.
    for (const std::uint32_t type : {81u, 76u, 114u}) {
        const std::string record = "record " + std::to_string(type) + ": ";
        expectLoads(pictureWithBitmap(Bitmap{}, type), record + "the undamaged bitmap");
        for (const Case &c : cases) {
            Bitmap bitmap;
            c.damage(bitmap);
            expectRefused(pictureWithBitmap(bitmap, type), record + c.what);
        }
    }
}

TEST(PictureBitmaps, GoodBitmapsAreDrawnFromTheirPixels) {
    Bitmap rgb; // 2 × 2, rows of 6 bytes padded to 8, bottom row first
    // Colours are stored blue, green, red, so 0000ff is a red pixel and ff0000 a blue one.
    rgb.pixels = QByteArray::fromHex("0000ff0000ff0000"
                                     "ff000000ff000000");
    Bitmap indexed;
    // The same picture through a table: index 0 is red and index 1 is blue, as bitmapInfo writes
    // them, and the rows are two index bytes padded to 4.
    indexed.bitCount = 8;
    indexed.tableEntries = 256;
    indexed.pixels = QByteArray::fromHex("00000000"
                                         "01010000");
    const QByteArray bytes[] = {pictureWithBitmap(rgb), pictureWithBitmap(indexed)};
    for (const QByteArray &picture : bytes) {
        // Loading the same bytes twice must give identical pixels. A drawing that took in
        // uninitialised memory could differ from one load to the next.
        const platform::PictureLoad first = platform::loadEmf(picture);
        const platform::PictureLoad second = platform::loadEmf(picture);
        ASSERT_TRUE(first.image) << first.error.toStdString();
        ASSERT_TRUE(second.image);
        EXPECT_EQ(*first.image, *second.image);
        // Bottom row first: red below, blue above.
        EXPECT_EQ(first.image->pixelColor(10, 60), QColor(Qt::red));
        EXPECT_EQ(first.image->pixelColor(10, 10), QColor(Qt::blue));
    }
}

TEST(PictureGradients, GradientCountsBeyondTheRecordAreRefused) {
    // Two vertices (x, y, red, green, blue, alpha) and one rectangle.
    const auto gradient = [](std::uint32_t vertices, std::uint32_t objects) {
        // The record holds two vertices of four words each and one pair of vertex indexes,
        // whatever the arguments say. Only 2 and 1 describe it truthfully.
        return EmfBuilder(kBounds, kFrame)
            .record(118, {0, 0, 72, 72, vertices, objects, 0 /* horizontal rectangles */, 0, 0,
                          0xFF00FF00, 0xFF000000, 72, 72, 0x0000FF00, 0xFF000000, 0, 1})
            .endOfFile()
            .finish();
    };
    expectLoads(gradient(2, 1), "a gradient as it should be");
    // 3 is just past what is there. 0x10000000 vertices of 16 bytes come to 2^32, which is 0 in
    // 32-bit arithmetic. The others are the largest signed value, the smallest negative one and -1
    // when read as signed, which would slip past a plain upper limit.
    const std::uint32_t counts[] = {3, 0x10000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    for (const std::uint32_t count : counts) {
        expectRefused(gradient(count, 1), "vertices " + std::to_string(count));
        expectRefused(gradient(2, count), "objects " + std::to_string(count));
    }
}

// GDI refuses to restore a state that was never saved, so no drawing program
// writes such a record; the converter would walk all its saved states for
// each one.
TEST(PictureStates, RestoringAStateNeverSavedIsRefused) {
    struct Case {
        const char *what;
        int saves;
        // Applied in order. A negative value counts back from the latest save, so -1 is the newest
        // state; a positive one is the number of a state counted from the first save.
        std::vector<std::int32_t> restores;
        bool loads;
    };
    // A restore also drops the states saved after the one it returns to. After three saves, -2
    // leaves one state, so -1 still has a target; -3 leaves none, so a following -1 has nothing to
    // restore. The pairs of 90,000 show that a deep restore is fine once and that its repetition
    // is what gets refused.
    const Case cases[] = {
        {"one state saved and restored", 1, {-1}, true},
        {"three saved, restored two and one", 3, {-2, -1}, true},
        {"three saved, the first restored by its number", 3, {1}, false},
        {"a restore without a save", 0, {-1}, false},
        {"a restore of index 0", 2, {0}, false},
        {"one restore deeper than the saves", 2, {-3}, false},
        {"a second restore of what the first unwound", 3, {-3, -1}, false},
        {"a number beyond the saves", 2, {3}, false},
        {"90,000 saves restored 90,000 deep once", 90'000, {-90'000}, true},
        {"90,000 saves restored 90,000 deep twice", 90'000, {-90'000, -90'000}, false},
    };
    for (const Case &c : cases) {
        EmfBuilder b(kBounds, kFrame);
        for (int i = 0; i < c.saves; ++i)
            b.record(kSaveState, {});
        for (const std::int32_t index : c.restores)
            b.record(kRestoreState, {u(index)});
        const QByteArray bytes = b.solidBrush(1, Qt::red).select(1).endOfFile().finish();
        const platform::PictureLoad load = platform::loadEmf(bytes);
        // The converter itself gives up on a restore by number.
        if (c.loads) {
            EXPECT_TRUE(load.image) << c.what << ": " << load.error.toStdString();
        } else {
            EXPECT_FALSE(load.image) << c.what;
        }
        // The wording is checked only where at least one state was saved and the first restore is
        // not number 1. The two cases left out must still fail, with a reason of another kind.
        // Reading the first restore needs a list that is not empty, which holds for each case
        // above.
        if (!c.loads && c.saves > 0 && c.restores.front() != 1) {
            EXPECT_TRUE(load.error.contains("never saved"))
                << c.what << ": " << load.error.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// JPEG and PNG streams, in a file of their own or inside an EMF picture:
// the same bytes get the same verdict.

namespace {

// A progressive JPEG whose scans all carry full precision, so that libjpeg
// takes a repeated scan without a warning; its last scan comes `repeats`
// more times.
QByteArray progressiveJpeg(int side, int repeats) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creating it can
    // already report an error. The standard handler ends the process on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    // Given a null pointer and size 0, the library allocates the buffer and enlarges it as needed.
    // The pointer and size are final only after jpeg_finish_compress, and the buffer then belongs
    // to the caller.
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(side);
    info.image_height = JDIMENSION(side);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // This needs the input colour space, so that is set first. It also resets the scan script, so
    // a custom script has to be set afterwards.
    jpeg_set_defaults(&info);
    // The first scan carries the DC coefficient of all three components. The next three carry
    // coefficients 1 to 63 of one component each, because a progressive AC scan may hold only one.
    // The two final zeros mean that no bits are left for later refinement.
    static const jpeg_scan_info scans[] = {{3, {0, 1, 2}, 0, 0, 0, 0},
                                           {1, {0}, 1, 63, 0, 0},
                                           {1, {1}, 1, 63, 0, 0},
                                           {1, {2}, 1, 63, 0, 0}};
    info.scan_info = scans;
    info.num_scans = 4;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * 3);
    // The library advances next_scanline with each row it takes, so the loop needs no counter of
    // its own.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < side; ++x) {
            row[std::size_t(x) * 3] = JSAMPLE((x * 7 + int(info.next_scanline)) & 255);
            row[std::size_t(x) * 3 + 1] = JSAMPLE((x ^ int(info.next_scanline)) & 255);
            row[std::size_t(x) * 3 + 2] = JSAMPLE(200);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied out, since destroying the compressor does not free the output buffer;
    // that is done by the free below.
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(outSize));
    std::free(out);
    // Inside scan data an FF byte is followed by a stuffed 00, so FF DA found here is a real
    // start-of-scan marker. The explicit length 2 fixes the view to these two bytes.
    const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    // The stream ends with the two bytes of the end marker. The copies go in before it, so the
    // file still ends properly; the Huffman tables the last scan used remain in force for them.
    // With 0 repeats the bytes are unchanged.
    const qsizetype end = bytes.size() - 2;
    const QByteArray scan = bytes.mid(lastScan, end - lastScan);
    QByteArray repeated;
    for (int i = 0; i < repeats; ++i)
        repeated += scan;
    bytes.insert(end, repeated);
    return bytes;
}

// Neighbouring pixels differ strongly, so the scan data is long and damage in the middle of the
// file falls into it.
QByteArray jpegOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) & 255, (y * 91) & 255, ((x ^ y) * 53) & 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 90));
    return bytes;
}

// PNG stores its numbers with the highest byte first: 1000 becomes 00 00 03 E8. The length is
// passed explicitly because the bytes may contain zeros.
QByteArray bigEndian(std::uint32_t v) {
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// The length counts the data alone, while the checksum covers type and data together. Both must be
// right, or the chunk would be refused for its form and not for what it inflates to.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data) {
    const QByteArray typed = type + data;
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()));
    return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(std::uint32_t(crc));
}

// A PNG with `chunks` compressed text chunks, each inflating to `textBytes`,
// before its end.
QByteArray pngWithText(int chunks, int textBytes) {
    QByteArray png = pngOf(QSize(8, 8), Qt::green);
    const QByteArray text(textBytes, 'a');
    // compressBound gives the worst case for the packed size. compress2 reads packedSize as the
    // room available and writes back the bytes used, hence the cut afterwards.
    QByteArray packed(int(compressBound(uLong(text.size()))), '\0');
    uLongf packedSize = uLongf(packed.size());
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                        reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()), 9),
              Z_OK);
    packed.truncate(qsizetype(packedSize));
    QByteArray extra;
    // The text chunk consists of a keyword, a zero byte, a method byte 0 and the packed text.
    // Length 8 for a seven-letter keyword takes in its closing zero.
    for (int i = 0; i < chunks; ++i)
        extra += pngChunk("zTXt", QByteArray("Comment", 8) + QByteArray(1, '\0') + packed);
    // The end chunk is the last 12 bytes: length, type and checksum of 4 bytes each, with no data.
    // The additions must come before it.
    png.insert(png.size() - 12, extra);
    return png;
}

// The header claims one pixel and no bit count, so the real dimensions can be had only from the
// stream.
QByteArray withinEmf(const QByteArray &stream, std::uint32_t compression) {
    Bitmap b;
    b.width = b.height = 1;
    b.bitCount = 0;
    b.compression = compression;
    b.pixels = stream;
    return pictureWithBitmap(b);
}

// Sets up to 64 bytes to zero but stops before the last two. The end marker of a JPEG survives, so
// the damage is a matter of the scan data and not of truncation.
QByteArray zeroedInTheMiddle(QByteArray bytes) {
    const qsizetype middle = bytes.size() / 2 + 40;
    for (qsizetype i = middle; i < middle + 64 && i < bytes.size() - 2; ++i)
        bytes[i] = '\0';
    return bytes;
}

QByteArray flippedInTheMiddle(QByteArray bytes) {
    // Flipping one bit is sure to change the byte, whatever its value, and a PNG checksum detects
    // any single wrong bit in what it covers.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    return bytes;
}

} // namespace

TEST(PictureStreams, JpegAndPngStreamsGetTheSameVerdictInAFileAndInsideAnEmfPicture) {
    constexpr std::uint32_t kJpeg = 4, kPng = 5;
    const QByteArray jpeg = jpegOf(QSize(64, 64));
    const QByteArray png = pngOf(QSize(64, 64), Qt::blue);
    struct Case {
        const char *what;
        QByteArray stream;
        std::uint32_t compression;
        bool loads;
    };
    // The comment cases mark out the limit on inflated text: 1,000 bytes pass, while 4 × 500,000 =
    // 2 MB in total are refused although no single chunk is that large. In the same way two extra
    // scans pass and 2,000 do not.
    const Case cases[] = {
        {"a JPEG", jpeg, kJpeg, true},
        {"a JPEG with corrupt scan data", zeroedInTheMiddle(jpeg), kJpeg, false},
        {"a truncated JPEG", jpeg.left(jpeg.size() * 2 / 3), kJpeg, false},
        {"a JPEG without its end marker", jpeg.left(jpeg.size() - 2), kJpeg, false},
        {"a progressive JPEG", progressiveJpeg(256, 0), kJpeg, true},
        {"a progressive JPEG with its last scan twice more", progressiveJpeg(256, 2), kJpeg, true},
        {"a progressive JPEG with its last scan 2,000 times more", progressiveJpeg(256, 2000),
         kJpeg, false},
        {"a PNG", png, kPng, true},
        {"a PNG with a flipped bit", flippedInTheMiddle(png), kPng, false},
        {"a truncated PNG", png.left(png.size() * 2 / 3), kPng, false},
        {"a PNG without its end chunk", png.left(png.size() - 12), kPng, false},
        {"a PNG with a short compressed comment", pngWithText(1, 1000), kPng, true},
        {"a PNG with 40 comments of 8 MB", pngWithText(40, 8'000'000), kPng, false},
        {"a PNG with comments of 2 MB together", pngWithText(4, 500'000), kPng, false},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        // The suffix has to suit the stream, because the loader picks its reader by name. Files
        // are reused between cases, so each is truncated when opened, and closed before loading so
        // that all its bytes are written.
        const QString path = folder.filePath(c.compression == kJpeg ? "1.jpg" : "1.png");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.stream);
        file.close();
        const platform::PictureLoad fromFile = platform::loadPicture(path);
        const platform::PictureLoad inside = platform::loadEmf(withinEmf(c.stream, c.compression));
        // One expected verdict serves both routes, and the error text must be empty exactly when
        // an image is expected. This rules out an image that comes with a complaint as well as a
        // silent failure.
        EXPECT_EQ(bool(fromFile.image), c.loads) << c.what << ": " << fromFile.error.toStdString();
        EXPECT_EQ(bool(inside.image), c.loads)
            << c.what << ", inside: " << inside.error.toStdString();
        EXPECT_EQ(fromFile.error.isEmpty(), c.loads) << c.what;
        EXPECT_EQ(inside.error.isEmpty(), c.loads) << c.what;
    }
}

// A picture file is read by the reader of the format its name says, and
// only when its bytes are that format: no other image plugin gets to guess.
TEST(PictureStreams, APictureFileMustBeWhatItsNameSays) {
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                           "<rect width=\"40\" height=\"40\" fill=\"red\"/></svg>";
    const QByteArray jpeg = jpegOf(QSize(40, 40));
    const QByteArray png = pngOf(QSize(40, 40), Qt::red);
    struct Case {
        const char *name;
        QByteArray bytes;
        bool loads;
    };
    // The bytes are a valid picture in each row, so a refusal comes from the name. The suffix is
    // matched without regard to case, a correct JPEG without a suffix is refused, and so are
    // formats outside the accepted ones, even when the name is honest.
    const Case cases[] = {
        {"1.jpg", jpeg, true}, {"1.JPG", jpeg, true}, {"1.png", png, true},
        {"1.jpg", svg, false}, {"1.jpg", png, false}, {"1.png", jpeg, false},
        {"1.svg", svg, false}, {"1.gif", png, false}, {"1", jpeg, false},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        const QString path = folder.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const platform::PictureLoad load = platform::loadPicture(path);
        EXPECT_EQ(bool(load.image), c.loads) << c.name << ": " << load.error.toStdString();
        EXPECT_EQ(load.error.isEmpty(), c.loads) << c.name;
        // 1.jpg and 1.JPG are one file where the file system ignores case; removing it lets each
        // case start with an empty folder.
        QFile::remove(path);
    }
}

TEST(PictureStreams, AFifoInPlaceOfAPictureIsRefusedWithoutWaiting) {
    QTemporaryDir folder;
    // Opening a FIFO for reading normally blocks until someone writes to it, so the loader has to
    // find out what kind of file it has before it waits for data. One name goes to the EMF reader
    // and one to the raster reader.
    for (const char *name : {"0.emf", "1.jpg"}) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(testsupport::makeFifo(path));
        platform::PictureLoad load;
        EXPECT_TRUE(testsupport::returnsWithoutWaiting(path, [&] {
            load = platform::loadPicture(path);
        })) << name;
        EXPECT_FALSE(load.image) << name;
        EXPECT_TRUE(load.error.contains("not a plain file"))
            << name << ": " << load.error.toStdString();
    }
}

// A JPEG or a PNG costs its pixels, however few bytes carry them: its load
// holds that much of the pool that loads on several threads share, inside
// an EMF picture as in a file of its own.
TEST(PictureBudget, ARasterPictureHoldsItsPixelsInTheSharedPool) {
    constexpr std::uint32_t kJpeg = 4, kPng = 5;
    const QSize size(1600, 1600);
    // Widened before multiplying, so the product is computed in 64 bits. Here it is 2,560,000
    // pixels, divided by the number of pixels that one unit of work stands for.
    const std::uint64_t pixelsWork =
        std::uint64_t(size.width()) * std::uint64_t(size.height()) / platform::kPixelsPerWork;
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(plain.save(&buffer, "JPG", 90));
    const QByteArray png = pngOf(size, Qt::darkGreen);
    // What their bytes alone would ask for (about two units a byte) is well
    // below it.
    ASSERT_LT(std::uint64_t(jpeg.size()), pixelsWork / 4);
    ASSERT_LT(std::uint64_t(png.size()), pixelsWork / 4);

    QTemporaryDir folder;
    // The file is closed when the lambda returns, so the path it hands back leads to complete
    // contents.
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    };
    const struct {
        const char *what;
        // The loads are stored as functions so that each one runs inside the loop, between the two
        // readings of the peak, and not while the table is being built.
        std::function<platform::PictureLoad()> load;
    } cases[] = {
        {"a PNG inside EMF bytes", [&] { return platform::loadEmf(withinEmf(png, kPng)); }},
        {"a JPEG inside EMF bytes", [&] { return platform::loadEmf(withinEmf(jpeg, kJpeg)); }},
        {"a PNG inside an EMF file",
         [&] { return platform::loadPicture(write("png.emf", withinEmf(png, kPng))); }},
        {"a JPEG inside an EMF file",
         [&] { return platform::loadPicture(write("jpeg.emf", withinEmf(jpeg, kJpeg))); }},
        {"a PNG file", [&] { return platform::loadPicture(write("1.png", png)); }},
        {"a JPEG file", [&] { return platform::loadPicture(write("1.jpg", jpeg)); }},
    };
    for (const auto &c : cases) {
        // The value is dropped on purpose: taking the peak here clears what earlier loads left,
        // and the reading after the load then belongs to this case alone.
        platform::takePictureWorkPeak();
        const platform::PictureLoad load = c.load();
        EXPECT_TRUE(load.image) << c.what << ": " << load.error.toStdString();
        // This is a lower limit, since a load may also hold work for its bytes and records on top
        // of the pixels.
        EXPECT_GE(platform::takePictureWorkPeak(), pixelsWork) << c.what;
    }
}
