// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures for screens with more device pixels than pixels: vector pictures
// drawn at the screen's resolution, and raster pictures replaced by the
// variant drawn for the screen.

#include "platform/picture.h"

#include <QImage>
#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Checks the pictures platform/picture.h yields for a given device pixel ratio, by size, ratio and
// pixels. For vector pictures it loads the same file at the screen's ratio and at four times that,
// averages the finer drawing down to a reference, and scores the pixels on edges against it. The
// canvas test compares every pixel with the one expected, and the variant tests feed
// pictureForScreen from a map in memory in place of files, with one colour per variant to show
// which was chosen.
const QString kFixtures = QStringLiteral(REELORA_FIXTURES_DIR "/emf/");

// Each block of n × n pixels averaged into one: what a coarser screen shows
// when it draws the exact coverage of every pixel.
QImage averagedBlocks(const QImage &fine, int n, QSize size) {
    // `fine` must reach at least n times `size` each way; pixels beyond that on the right and at
    // the bottom are ignored.
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) {
                    // With n = 4, pixel (2, 1) of the result gathers columns 8 to 11 and rows 4 to
                    // 7 of the fine image.
                    const QRgb p = fine.pixel(n * x + dx, n * y + dy);
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                }
            const int count = n * n;
            // The division drops the remainder, so a channel can come out up to one level low: a
            // block half white and half black gives 8 * 255 / 16 = 127.
            out.setPixel(x, y, qRgb(r / count, g / count, b / count));
        }
    return out;
}

// Compares for exact equality, so a single pixel a shade off makes the block count as an edge.
bool uniformBlock(const QImage &fine, int n, int x, int y) {
    const QRgb first = fine.pixel(n * x, n * y);
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx)
            if (fine.pixel(n * x + dx, n * y + dy) != first)
                return false;
    return true;
}

// The mean channel difference from the reference over the pixels an edge
// crosses (whose block of the fine drawing is not of one colour), as a
// fraction of full scale.
double edgeDifference(const QImage &image, const QImage &reference, const QImage &fine, int n) {
    double sum = 0;
    int pixels = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            // Flat areas match in nearly any drawing, and counting them would dilute the mean
            // until blurred edges passed.
            if (uniformBlock(fine, n, x, y))
                continue;
            const QRgb p = image.pixel(x, y), q = reference.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
            ++pixels;
        }
    // Without any edge pixel the result is the worst score, so a blank drawing fails the tolerance
    // instead of passing it. Otherwise the sum is divided by three channels of 255: a lone pixel 6
    // levels off in each channel scores 18 / 765, about 0.024.
    return pixels == 0 ? 1.0 : sum / (3.0 * 255.0 * pixels);
}

// Edges drawn for the screen stay within this of their exact coverage; the
// same picture drawn at its own size and enlarged does not.
constexpr double kEdgeTolerance = 0.03;

class DensePicture : public ::testing::TestWithParam<double> {};

TEST_P(DensePicture, IsDrawnFromItsVectorsAtTheScreensResolution) {
    const double ratio = GetParam();
    // Sixteen fine pixels make up each reference pixel. At a ratio of 1.25 the fine picture is
    // thus loaded at 5.
    constexpr int n = 4;
    for (const char *name : {"shapes", "paths", "text"}) {
        SCOPED_TRACE(name);
        const QString path = kFixtures + name + ".emf";
        const platform::PictureLoad own = platform::loadPicture(path);
        const platform::PictureLoad dense = platform::loadPicture(path, Qt::white, {}, ratio);
        const platform::PictureLoad fine = platform::loadPicture(path, Qt::white, {}, n * ratio);
        // Each image may be absent after a failed load, so this has to come before the first
        // dereference.
        ASSERT_TRUE(own.image && dense.image && fine.image);

        const QSize ownSize = own.image->size();
        // Sizes round to the nearest pixel: a width of 101 at 1.25 is 126.25, hence 126.
        const QSize deviceSize(int(std::lround(ownSize.width() * ratio)),
                               int(std::lround(ownSize.height() * ratio)));
        ASSERT_EQ(dense.image->size(), deviceSize);
        EXPECT_EQ(dense.image->devicePixelRatio(), ratio);
        // However many pixels it holds, the picture must still take up the same room in a layout.
        EXPECT_EQ(platform::logicalSize(*dense.image), ownSize);

        const QImage fineImage = fine.image->convertToFormat(QImage::Format_RGB32);
        const QImage reference = averagedBlocks(fineImage, n, deviceSize);
        // The counterpart that has to fail: if an enlarged picture also met the tolerance, the
        // measure could not tell the two apart.
        const QImage enlarged =
            own.image->scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double drawn = edgeDifference(*dense.image, reference, fineImage, n);
        const double scaled = edgeDifference(enlarged, reference, fineImage, n);
        std::printf("[ %s at %g ] edges %.4f, enlarged %.4f\n", name, ratio, drawn, scaled);
        EXPECT_LE(drawn, kEdgeTolerance);
        EXPECT_GT(scaled, kEdgeTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DensePicture, ::testing::Values(1.25, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double> &info) {
                             // Test names may hold only letters, digits and underscores, so 1.25
                             // becomes times125 rather than keeping its dot.
                             return "times" + std::to_string(int(std::lround(info.param * 100)));
                         });

TEST(DenseSymbolCanvas, KeepsThePicturesDevicePixels) {
    for (const double ratio : {1.25, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage picture(21, 9, QImage::Format_ARGB32_Premultiplied);
        // Neighbouring pixels alternate between two colours, so any resampling or shift by one
        // pixel shows up in the comparison below.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, (x + y) % 2 ? QColor(200, 0, 0) : QColor(0, 0, 90));
        picture.setDevicePixelRatio(ratio);
        const QImage canvas = platform::drawOnCanvas(picture, platform::symbolCanvasSize);
        // The side is 73 logical pixels: 91.25 rounds to 91 at 1.25, and 2.0 gives 146.
        const int side = int(std::lround(73 * ratio));
        ASSERT_EQ(canvas.size(), QSize(side, side));
        EXPECT_EQ(canvas.devicePixelRatio(), ratio);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // The picture keeps the top left corner at its 21 by 9 device pixels, whatever the
                // ratio, and the rest of the canvas is white.
                const QColor expected =
                    picture.rect().contains(x, y) ? picture.pixelColor(x, y) : QColor(Qt::white);
                ASSERT_EQ(canvas.pixelColor(x, y), expected) << x << "," << y;
            }
    }
}

// ---------------------------------------------------------------------------
// Raster pictures and their variants.

TEST(PictureVariants, AreNamedByTheirRatio) {
    EXPECT_EQ(platform::variantPath(QStringLiteral(":/reelora/icon.png"), 2),
              QStringLiteral(":/reelora/icon@2x.png"));
    EXPECT_EQ(platform::variantPath(QStringLiteral("1.jpg"), 1.5), QStringLiteral("1@1.5x.jpg"));
    // The ratio goes before the last dot only; those in the folder and earlier in the name stay as
    // they are.
    EXPECT_EQ(platform::variantPath(QStringLiteral("my.own/9.lines.jpg"), 1.25),
              QStringLiteral("my.own/9.lines@1.25x.jpg"));
}

TEST(PictureVariants, TheScreensOwnOrElseTheDoubleOneResampled) {
    const auto filled = [](QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    const QImage own = filled({10, 8}, Qt::red);
    const QMap<QString, QImage> files{
        {QStringLiteral("p@2x.png"), filled({20, 16}, Qt::blue)},
        {QStringLiteral("p@1.5x.png"), filled({15, 12}, Qt::green)},
        // Not this picture's size at its ratio: left over from another one.
        {QStringLiteral("p@3x.png"), filled({33, 24}, Qt::yellow)},
    };
    // A path not in the map gives a null image, which stands for a variant that does not exist.
    const auto load = [&](const QString &path) { return files.value(path); };
    const auto none = [](const QString &) { return QImage(); };
    // At 1.25 there is no variant, so the double one is resampled to 12.5 by 10, rounded to 13 by
    // 10. At 3 the file is 33 wide where 30 is due, so it is passed over and the double one is
    // shown at its own size and ratio, not enlarged.
    const struct {
        double ratio;
        bool withVariants;
        QSize size;
        double imageRatio;
        QColor colour;
    } cases[] = {
        {1, true, {10, 8}, 1, Qt::red},        {2, true, {20, 16}, 2, Qt::blue},
        {1.5, true, {15, 12}, 1.5, Qt::green}, {1.25, true, {13, 10}, 1.25, Qt::blue},
        {3, true, {20, 16}, 2, Qt::blue},      {2, false, {10, 8}, 1, Qt::red},
        {1.25, false, {10, 8}, 1, Qt::red},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.ratio) + (c.withVariants ? " with variants" : " alone"));
        const QImage shown =
            c.withVariants
                ? platform::pictureForScreen(own, QStringLiteral("p.png"), c.ratio, load)
                : platform::pictureForScreen(own, QStringLiteral("p.png"), c.ratio, none);
        EXPECT_EQ(shown.size(), c.size);
        EXPECT_EQ(shown.devicePixelRatio(), c.imageRatio);
        // Holds for the rounded size too: 13 / 1.25 is 10.4, which has to come back as 10.
        EXPECT_EQ(platform::logicalSize(shown), QSize(10, 8));
        // Sampled in the middle, away from borders that resampling might blend.
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.colour);
    }
}

} // namespace
