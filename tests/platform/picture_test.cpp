// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf_builder.h"

#include "platform/picture.h"
#include "tests/support/image_difference.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

using emftest::EmfBuilder;
using emftest::pictureWithRectangle;

namespace {

// The macro has to expand to a string literal, since it is joined to the next one at compile time.
// The closing slash matters too, because file names are appended directly.
const QString kFixtures = QStringLiteral(REELORA_FIXTURES_DIR "/emf/");

// Each channel may be off by up to 8, inclusive: against white, 247 still counts as background and
// 246 does not. This keeps faint antialiasing from widening the box that drawingBox finds. Alpha
// is ignored.
bool isBackground(QRgb pixel, QColor background) {
    constexpr int kSlack = 8;
    return std::abs(qRed(pixel) - background.red()) <= kSlack &&
           std::abs(qGreen(pixel) - background.green()) <= kSlack &&
           std::abs(qBlue(pixel) - background.blue()) <= kSlack;
}

// The smallest rectangle holding every pixel that is not background.
QRect drawingBox(const QImage &image, QColor background = Qt::white) {
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel.
    // An image with nothing but background returns it unchanged, which callers can test with
    // isEmpty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!isBackground(image.pixel(x, y), background))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage renderSvg(const QString &path) {
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // An SVG paints no background of its own, so the white has to be there first. It is also what
    // drawingBox takes as background by default.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    // A file that cannot be opened is reported as a failure, but the function goes on and returns
    // empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The copy avoids reading an integer from an unaligned address. Nothing checks the range, so
// offset + 4 must not exceed the size of the bytes.
std::int32_t readI32(const QByteArray &bytes, qsizetype offset) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

// The frame rectangle of an EMF header at 96 dpi.
QSize frameAt96Dpi(const QByteArray &emf) {
    // An inch is 2540 hundredths of a millimetre and 96 pixels. A frame 1931 units wide gives
    // 72.98, which rounds to 73 pixels.
    const auto pixels = [](std::int32_t hundredthsOfMm) {
        return int(std::lround(hundredthsOfMm * 96.0 / 2540.0));
    };
    // The frame's left, top, right and bottom edges stand at bytes 24, 28, 32 and 36. Width and
    // height are plain differences, without the extra 1 that inclusive edges would need.
    return {pixels(readI32(emf, 32) - readI32(emf, 24)),
            pixels(readI32(emf, 36) - readI32(emf, 28))};
}

// Both cut to their drawing and brought to one size; 6 % of full scale
// allows for the edges that two renderers antialias differently, for the
// bands the EMF holds a gradient in, and for the text's font hinting.
constexpr double kFixtureTolerance = 0.06;

double comparedDifference(const QImage &ours, const QImage &reference) {
    const QRect ourBox = drawingBox(ours);
    const QRect referenceBox = drawingBox(reference);
    // A blank image has no box to cut out. It counts as the largest difference, so an empty
    // drawing cannot pass as a match.
    if (ourBox.isEmpty() || referenceBox.isEmpty())
        return 1.0;
    // Stretching both boxes to 64 × 64 leaves position, size and proportions out of the measure.
    // It compares content only, and IsDrawnAtItsOwnSize checks the dimensions separately.
    const QSize common(64, 64);
    const QImage a =
        ours.copy(ourBox).scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = reference.copy(referenceBox)
                         .scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return meanDifference(a, b);
}

} // namespace

// ---------------------------------------------------------------------------
// Pictures made by another program, against the SVG they were made from.

class OtherProgramsPicture : public ::testing::TestWithParam<const char *> {};

TEST_P(OtherProgramsPicture, MatchesTheDrawingItWasMadeFrom) {
    const QString name = QString::fromLatin1(GetParam());
    const platform::PictureLoad ours = platform::loadPicture(kFixtures + name + ".emf");
    ASSERT_TRUE(ours.image) << ours.error.toStdString();
    const QImage reference = renderSvg(kFixtures + name + ".svg");

    const double difference = comparedDifference(*ours.image, reference);
    // The figure is recorded and printed on success too, so a drift towards the tolerance can be
    // seen before the test fails.
    RecordProperty("mean_difference", std::to_string(difference));
    std::printf("[ %s ] mean difference %.4f\n", qPrintable(name), difference);
    EXPECT_LE(difference, kFixtureTolerance);
}

TEST_P(OtherProgramsPicture, IsDrawnAtItsOwnSize) {
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray emf = readFile(kFixtures + name + ".emf");
    const platform::PictureLoad ours = platform::loadPicture(kFixtures + name + ".emf");
    ASSERT_TRUE(ours.image) << ours.error.toStdString();
    // The image size must match the header's frame exactly; only the drawing inside it gets a
    // tolerance.
    EXPECT_EQ(ours.image->size(), frameAt96Dpi(emf));

    // The SVG is drawn at 96 dpi too, so the drawing has about the same size
    // in both; the program that made the EMF fitted some drawings into its
    // frame, by up to 5 %.
    const QRect ourBox = drawingBox(*ours.image);
    const QRect referenceBox = drawingBox(renderSvg(kFixtures + name + ".svg"));
    // The allowance scales with the reference: a drawing 200 pixels wide may be off by 10.
    EXPECT_NEAR(ourBox.width(), referenceBox.width(), 0.05 * referenceBox.width());
    EXPECT_NEAR(ourBox.height(), referenceBox.height(), 0.05 * referenceBox.height());
}

// Each name stands for an .emf and an .svg file in the fixtures folder. A new name joins both
// parameterised tests and also the pairwise comparison, so its drawing has to differ from the
// others by more than the tolerance.
const char *const kFixtureNames[] = {"gradient", "paths", "shapes", "text"};
INSTANTIATE_TEST_SUITE_P(Fixtures, OtherProgramsPicture, ::testing::ValuesIn(kFixtureNames));

// The measure and its tolerance tell different pictures apart: every
// picture is further than the tolerance from every other picture's SVG.
TEST(OtherProgramsPictures, DifferentDrawingsDifferBeyondTheTolerance) {
    // Four names give 12 ordered pairs once the equal ones are skipped. Without this check a
    // measure that returned small numbers for everything would let the matching test pass for any
    // picture.
    for (const char *emfName : kFixtureNames)
        for (const char *svgName : kFixtureNames) {
            if (std::strcmp(emfName, svgName) == 0)
                continue;
            const platform::PictureLoad ours = platform::loadPicture(kFixtures + emfName + ".emf");
            ASSERT_TRUE(ours.image);
            const QImage reference = renderSvg(kFixtures + svgName + ".svg");
            EXPECT_GT(comparedDifference(*ours.image, reference), kFixtureTolerance)
                << emfName << " against " << svgName;
        }
}

// ---------------------------------------------------------------------------
// Size and placement, on pictures whose every record is known.

struct PlacementCase {
    const char *name;
    QRect bounds;    // device pixels, inclusive
    QSize frame;     // pixels at 96 dpi
    QRect rectangle; // device pixels
    QRect expected;  // where the rectangle must come out
};

// GoogleTest finds this function by the type of its argument and uses it to print a parameter.
// Without it a failure would show the bytes of the structure.
void PrintTo(const PlacementCase &c, std::ostream *out) {
    *out << c.name;
}

class PicturePlacement : public ::testing::TestWithParam<PlacementCase> {};

// A position is taken relative to the bounds and then scaled by frame over bounds. With bounds 50
// × 40 and a frame of 100 × 80, the rectangle at (10, 10) sized 10 × 20 comes out at (20, 20)
// sized 20 × 40. With bounds starting at (20, 10) and no scaling, (30, 20) comes out at (10, 10).
TEST_P(PicturePlacement, RectangleLandsWhereItsBoundsAndFramePutIt) {
    const PlacementCase &c = GetParam();
    const QColor fill(200, 30, 40);
    // Neither colour is white, so a pixel left at the default background would match neither and
    // be noticed.
    const QColor background(250, 240, 100);
    const platform::PictureLoad load =
        platform::loadEmf(pictureWithRectangle(c.bounds, c.frame, c.rectangle, fill), background);
    ASSERT_TRUE(load.image) << load.error.toStdString();
    // This one is fatal because the loops below compare positions that make sense only at the
    // expected size.
    ASSERT_EQ(load.image->size(), c.frame);

    // Edge pixels may be blended; everything else is either fill or
    // background.
    const QRect inner = c.expected.adjusted(1, 1, -1, -1);
    const QRect outer = c.expected.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < load.image->height(); ++y)
        for (int x = 0; x < load.image->width(); ++x) {
            const QRgb pixel = load.image->pixel(x, y);
            if (inner.contains(x, y)) {
                ASSERT_EQ(QColor(pixel), fill) << c.name << " at " << x << "," << y;
            } else if (!outer.contains(x, y)) {
                ASSERT_EQ(QColor(pixel), background) << c.name << " at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, PicturePlacement,
    ::testing::Values(PlacementCase{"same size", QRect(0, 0, 100, 50), QSize(100, 50),
                                    QRect(10, 5, 20, 15), QRect(10, 5, 20, 15)},
                      PlacementCase{"frame twice the bounds", QRect(0, 0, 50, 40), QSize(100, 80),
                                    QRect(10, 10, 10, 20), QRect(20, 20, 20, 40)},
                      PlacementCase{"bounds away from the origin", QRect(20, 10, 50, 50),
                                    QSize(50, 50), QRect(30, 20, 10, 10), QRect(10, 10, 10, 10)},
                      PlacementCase{"drawing beyond the frame is cut", QRect(0, 0, 73, 73),
                                    QSize(73, 73), QRect(60, 60, 40, 40), QRect(60, 60, 13, 13)},
                      PlacementCase{"last device pixel fills the last twenty", QRect(0, 0, 10, 10),
                                    QSize(200, 200), QRect(9, 9, 1, 1), QRect(180, 180, 20, 20)},
                      PlacementCase{"symbol sized", QRect(0, 0, 73, 73), QSize(73, 73),
                                    QRect(0, 0, 73, 73), QRect(0, 0, 73, 73)}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. A new case therefore needs a distinct name made of letters, digits and spaces.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// ---------------------------------------------------------------------------
// The symbol canvas.

TEST(SymbolCanvas, HoldsThePictureAtTheTopLeftOnWhiteClipped) {
    // The sizes cover a picture smaller than the canvas, one of equal size, one wider but lower,
    // and a single pixel. For 100 × 40 the covered part is 73 × 40: the excess width is cut and
    // the rows below stay white.
    for (const QSize pictureSize : {QSize(68, 68), QSize(73, 73), QSize(100, 40), QSize(1, 1)}) {
        QImage picture(pictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(10, 120, 200));
        const QImage canvas = platform::drawOnCanvas(picture, platform::symbolCanvasSize);
        ASSERT_EQ(canvas.size(), QSize(73, 73));
        const QRect covered = QRect(QPoint(0, 0), pictureSize) & canvas.rect();
        for (int y = 0; y < 73; ++y)
            for (int x = 0; x < 73; ++x)
                ASSERT_EQ(QColor(canvas.pixel(x, y)),
                          covered.contains(x, y) ? QColor(10, 120, 200) : QColor(Qt::white))
                    << pictureSize.width() << "x" << pictureSize.height() << " at " << x << ","
                    << y;
    }
}

TEST(SymbolCanvas, ShowsTheBackgroundThroughATransparentPicture) {
    QImage picture(20, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QImage canvas = platform::drawOnCanvas(picture, QSize(30, 30), QColor(0, 200, 0));
    // The first point lies within the 20 × 20 picture and the second beyond it. Both must show the
    // given colour, so a transparent picture leaves the background as it was.
    EXPECT_EQ(QColor(canvas.pixel(5, 5)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(canvas.pixel(25, 25)), QColor(0, 200, 0));
}

// ---------------------------------------------------------------------------
// Bad input: every case fails with a reason, and the good picture it was
// made from loads (so the failure is the damage's, not the builder's).

namespace {

// Several tests below write at fixed places in these bytes: the header takes the first 88, and the
// end-of-file record the last 20. If the builder's layout changes, their offsets have to follow.
QByteArray goodPicture() {
    return pictureWithRectangle(QRect(0, 0, 73, 73), QSize(73, 73), QRect(10, 10, 30, 30),
                                Qt::blue);
}

// The image must be missing and the reason present. A failed check does not stop the test, so the
// loops go on to the next damaged input.
void expectRefused(const QByteArray &bytes, const std::string &what) {
    const platform::PictureLoad load = platform::loadEmf(bytes);
    EXPECT_FALSE(load.image) << what;
    EXPECT_FALSE(load.error.isEmpty()) << what;
}

} // namespace

TEST(BadPicture, TheUndamagedPictureLoads) {
    const platform::PictureLoad load = platform::loadEmf(goodPicture());
    ASSERT_TRUE(load.image) << load.error.toStdString();
    // A successful load leaves no message, so an error text can be relied on to mean failure.
    EXPECT_TRUE(load.error.isEmpty());
}

TEST(BadPicture, EveryTruncationIsRefused) {
    const QByteArray good = goodPicture();
    // The full length is left out, since that is the good picture. Length 0 is included, so empty
    // input needs a reason as well.
    for (qsizetype length = 0; length < good.size(); ++length)
        expectRefused(good.left(length), "cut to " + std::to_string(length) + " bytes");

    // A real file, cut at a spread of lengths through all of its records.
    const QByteArray fixture = readFile(kFixtures + "shapes.emf");
    ASSERT_TRUE(platform::loadEmf(fixture).image);
    // Record sizes are multiples of 4 and 37 is odd, so the cuts fall at varying places within
    // words and records and not only on their edges.
    for (qsizetype length = 0; length < fixture.size(); length += 37)
        expectRefused(fixture.left(length), "shapes cut to " + std::to_string(length));
}

TEST(BadPicture, GarbageAfterAValidHeaderIsRefused) {
    const QByteArray good = goodPicture();
    const qsizetype headerSize = 88;
    // The seed is fixed and this generator's sequence is laid down by the C++ standard, so a trial
    // number in a failure message leads back to the same bytes.
    std::mt19937 random(20261218);
    for (int trial = 0; trial < 200; ++trial) {
        QByteArray bytes = good.left(headerSize);
        // Between 1 and 400 bytes. At least one is added, so no trial is merely the bare header.
        const int length = int(random() % 400) + 1;
        for (int i = 0; i < length; ++i)
            bytes.append(char(random() & 0xFF));
        expectRefused(bytes, "garbage trial " + std::to_string(trial));
    }
}

TEST(BadPicture, DamagedHeadersAreRefused) {
    struct Damage {
        const char *what;
        // Byte position in the header of the word to overwrite; the rest of the picture stays
        // good, so one field is at fault at a time.
        qsizetype offset;
        std::uint32_t value;
    };
    // Some values break only one rule. Size 84 is a multiple of 4 but under the minimum, while 90
    // is long enough but not a multiple. The frame just over the limit comes to 108,429 hundredths
    // of a millimetre, about 4,098 pixels; 30 units are a little more than one pixel, so rounding
    // cannot bring it back to 4,097.
    const Damage damages[] = {
        {"not a header record", 0, 2},
        {"header size 0", 4, 0},
        {"header size below the minimum", 4, 84},
        {"header size not a multiple of 4", 4, 90},
        {"header size beyond the file", 4, 0x7FFFFFF0},
        {"no signature", 40, 0x12345678},
        {"bounds of no width", 16, 0},
        {"bounds reversed", 8, 500},
        {"bounds absurdly wide", 16, 0x7FFFFFFF},
        {"bounds absurdly far left", 8, 0x80000000},
        {"frame of no height", 36, 0},
        {"frame reversed", 24, 100000},
        {"frame of a million pixels", 32, 0x7FFFFFFF},
        {"frame just over the largest picture", 32, 4097 * 2540 / 96 + 30},
        {"description outside the header", 64, 0x7FFFFFF0},
        {"description at an odd offset", 64, 89},
    };
    for (const Damage &d : damages) {
        QByteArray bytes = goodPicture();
        emftest::putU32(bytes, d.offset, d.value);
        expectRefused(bytes, d.what);
    }
}

TEST(BadPicture, RecordsWithBadSizesAreRefused) {
    // The header is 88 bytes; the brush record follows it.
    const qsizetype second = 88;
    // A size of 0 would keep a reader on the same record for ever, and 4 is less than the record's
    // own type and size words. 6, 10 and 27 are not multiples of 4. 0xFFFFFFFC is one, but added
    // to position 88 in 32 bits it wraps round to 84, before the record itself.
    const std::uint32_t sizes[] = {0, 4, 6, 10, 27, 0x7FFFFFFC, 0xFFFFFFFC, 0xFFFFFFFF};
    for (const std::uint32_t size : sizes) {
        QByteArray bytes = goodPicture();
        emftest::putU32(bytes, second + 4, size);
        expectRefused(bytes, "record size " + std::to_string(size));
    }
    // The last record claims more than is left.
    QByteArray bytes = goodPicture();
    // The end-of-file record is 20 bytes long and its size word is the second one, 16 bytes before
    // the end. Claiming 24 reaches 4 bytes past the file.
    emftest::putU32(bytes, bytes.size() - 16, 24);
    expectRefused(bytes, "end-of-file record too long");
}

TEST(BadPicture, StructurallyUnsafeRecordsAreRefused) {
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const QRect bounds(0, 0, 73, 73);
    const QSize frame(73, 73);
    // Several counts are 0x40000000. Times 4 bytes that is 2^32 and times 16 it is 2^34, and both
    // are 0 in 32-bit arithmetic, so a check that multiplied in 32 bits would find room for them.
    // The text case is plainer: 1,000 characters need 2,000 bytes, and the record has 4 left at
    // its text offset.
    const Case cases[] = {
        {"a second header",
         EmfBuilder(bounds, frame)
             .record(emftest::kHeader, {0, 0, 72, 72, 0, 0, 1931, 1931, 0x464D4520, 0x10000,
                                        0, 0, 1,  0,  0, 0, 73,   73,   20,         20})
             .endOfFile()
             .finish()},
        {"no end-of-file record",
         EmfBuilder(bounds, frame).solidBrush(1, Qt::red).select(1).finish()},
        {"text drawn by glyph index",
         EmfBuilder(bounds, frame)
             .record(emftest::kExtTextOutW,
                     {0, 0, 72, 72, 1, 0, 0,        // bounds, graphics mode, scales
                      10, 10, 1, 76, 0x10,          // reference point, 1 char at 76, glyph index
                      0, 0, 72, 72, 0, 0x00410041}) // rectangle, no spacing, the char
             .endOfFile()
             .finish()},
        {"text whose characters lie outside the record",
         EmfBuilder(bounds, frame)
             .record(emftest::kExtTextOutW,
                     {0, 0, 72, 72, 1, 0, 0, 10, 10, 1000, 76, 0, 0, 0, 72, 72, 0, 0x00410041})
             .endOfFile()
             .finish()},
        {"a region that counts more rectangles than it holds",
         EmfBuilder(bounds, frame)
             .solidBrush(1, Qt::red)
             .record(emftest::kFillRegion,
                     {0, 0, 72, 72, 48, 1, 32, 1, 0x40000000, 16, 0, 0, 72, 72, 0, 0, 72, 72})
             .endOfFile()
             .finish()},
        {"a polygon count beyond the record",
         EmfBuilder(bounds, frame)
             .record(8 /* polypolygon */, {0, 0, 72, 72, 0x40000000, 3, 3, 0, 0, 10, 0, 0, 10})
             .endOfFile()
             .finish()},
        {"an arc whose box overflows the converter's arithmetic",
         EmfBuilder(bounds, frame)
             .record(45 /* arc */, {0x7FFFFFF0, 0x7FFFFFF0, 0x7FFFFFF0, 0x7FFFFFF0, 1, 1, 2, 2})
             .endOfFile()
             .finish()},
        {"an end-of-file record counting a palette it does not hold",
         EmfBuilder(bounds, frame).record(emftest::kEndOfFile, {0x40000000, 16, 20}).finish()},
        {"a bitmap far larger than any picture",
         EmfBuilder(bounds, frame)
             .record(81 /* stretchdibits */,
                     {0,          0,          72,  72, 0, 0,        0, 0, 1,  1,
                      80,         40,         120, 4,  0, 0xCC0020, 1, 1, 40, 0x7FFFFFFF,
                      0x7FFFFFFF, 0x00200001, 0,   0,  0, 0,        0, 0, 0})
             .endOfFile()
             .finish()},
    };
    for (const Case &c : cases)
        expectRefused(c.bytes, c.what);
}

// ---------------------------------------------------------------------------
// Picture files: the name decides between EMF and the raster formats.

class PictureFiles : public ::testing::Test {
protected:
    // Opening for writing alone empties an existing file, so a test may use one name repeatedly.
    // The file is closed on return, before the caller loads the path.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray jpegOf(QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A high quality setting keeps the decoded colour near the one asked for, which the narrow
        // colour check in the first test depends on.
        EXPECT_TRUE(image.save(&buffer, "JPG", 95));
        return bytes;
    }
    // GoogleTest creates a new fixture object for each test, so every test has a folder of its
    // own, which is deleted with the object.
    QTemporaryDir folder;
};

TEST_F(PictureFiles, AJpegLoadsAtItsOwnSize) {
    const platform::PictureLoad load =
        platform::loadPicture(write("1.jpg", jpegOf(QSize(122, 64), QColor(30, 160, 60))));
    ASSERT_TRUE(load.image) << load.error.toStdString();
    EXPECT_EQ(load.image->size(), QSize(122, 64));
    const QColor centre = load.image->pixelColor(61, 32);
    // JPEG is lossy, so each channel may be off by 6. The size has to be exact.
    EXPECT_NEAR(centre.red(), 30, 6);
    EXPECT_NEAR(centre.green(), 160, 6);
    EXPECT_NEAR(centre.blue(), 60, 6);
}

// A JPEG of fine detail, so that its scan data is long.
QByteArray detailedJpeg() {
    // The colour changes sharply from pixel to pixel, which compresses badly. The test below needs
    // scan data long enough to take 64 damaged bytes in its middle.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 255, (y * 91) & 255, ((x ^ y) * 53) & 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 90));
    return bytes;
}

TEST_F(PictureFiles, AJpegWithCorruptDataIsRefusedAndHarmlessDamageIsNot) {
    const QByteArray jpeg = detailedJpeg();
    ASSERT_TRUE(platform::loadPicture(write("whole.jpg", jpeg)).image);
    // These are the markers that open the scan and the quantisation table. Both are asserted to
    // exist, because indexOf returns -1 when nothing is found and the positions derived from it
    // would be meaningless.
    const qsizetype scan = jpeg.indexOf(QByteArrayView("\xFF\xDA", 2));
    const qsizetype table = jpeg.indexOf(QByteArrayView("\xFF\xDB", 2));
    ASSERT_GT(scan, 0);
    ASSERT_GT(table, 0);
    // Halfway between the start of the scan and the end of the file, so the damage hits compressed
    // data and leaves the headers and the end marker whole.
    const qsizetype middle = (scan + jpeg.size()) / 2;

    // A marker in the middle of the scan data, and a stretch of it zeroed:
    // libjpeg decodes both with a warning about corrupt data.
    QByteArray marker = jpeg;
    marker[middle] = '\xFF';
    marker[middle + 1] = '\xD4';
    QByteArray zeroed = jpeg;
    for (qsizetype i = middle; i < middle + 64; ++i)
        zeroed[i] = '\0';
    for (const QByteArray &bad : {marker, zeroed}) {
        const platform::PictureLoad load = platform::loadPicture(write("bad.jpg", bad));
        EXPECT_FALSE(load.image);
        EXPECT_FALSE(load.error.isEmpty());
    }

    // A changed quantisation step alters the colours but is no corruption.
    QByteArray requantised = jpeg;
    // The marker, the length and one byte of precision and number take 5 bytes, so this is the
    // second step of the table. Flipping its lowest bit changes it by one, for example from 2 to
    // 3, and the stream still decodes without a warning.
    requantised[table + 6] = static_cast<char>(requantised[table + 6] ^ 0x01);
    const platform::PictureLoad load = platform::loadPicture(write("steps.jpg", requantised));
    EXPECT_TRUE(load.image) << load.error.toStdString();
}

TEST_F(PictureFiles, AnEmfFileLoadsLikeItsBytes) {
    const QByteArray bytes = goodPicture();
    // The upper-case suffix must lead to the EMF reader too. Both calls pass the same gray, so the
    // comparison also shows that the background reaches the drawing by way of a file.
    const platform::PictureLoad fromFile = platform::loadPicture(write("0.EMF", bytes), Qt::gray);
    const platform::PictureLoad fromBytes = platform::loadEmf(bytes, Qt::gray);
    ASSERT_TRUE(fromFile.image) << fromFile.error.toStdString();
    ASSERT_TRUE(fromBytes.image);
    EXPECT_EQ(*fromFile.image, *fromBytes.image);
}

TEST_F(PictureFiles, UnreadableFilesFailWithAReason) {
    const QByteArray jpeg = jpegOf(QSize(40, 40), Qt::red);
    ASSERT_TRUE(platform::loadPicture(write("whole.jpg", jpeg)).image);
    // A folder with a picture's name exists but has no contents to read, so a test for existence
    // alone would let it through.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.emf"));
    // The last suffix decides, so picture.jpg.emf is read as an EMF and its good JPEG bytes do not
    // help it. nearly.jpg lacks only the two bytes of the end marker, where a decoder might still
    // deliver a full image. The same JPEG was loaded whole above, so the cuts are what makes these
    // fail.
    const QString paths[] = {
        folder.filePath("missing.emf"),
        folder.filePath("missing.jpg"),
        folder.filePath("folder.emf"),
        write("empty.emf", {}),
        write("empty.jpg", {}),
        write("half.jpg", jpeg.left(jpeg.size() / 2)),
        write("nearly.jpg", jpeg.left(jpeg.size() - 2)),
        write("noise.jpg", QByteArray(300, '\x5A')),
        write("picture.jpg.emf", jpeg),
        write("text.jpg", QByteArray("not a picture at all\n")),
    };
    for (const QString &path : paths) {
        const platform::PictureLoad load = platform::loadPicture(path);
        EXPECT_FALSE(load.image) << path.toStdString();
        EXPECT_FALSE(load.error.isEmpty()) << path.toStdString();
    }
}
