// SPDX-License-Identifier: GPL-2.0-or-later
// The game window on a screen with more device pixels than pixels
// (QT_SCALE_FACTOR, which the build runs these tests under at 1.25, 1.5 and
// 2): the layout stays in pixels and grows by the ratio, and the pictures
// are drawn in the screen's device pixels instead of enlarged.

#include "window_fixture.h"

#include "platform/graphical_button.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "recall/recalled_reels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace reelora_test {
namespace {

int device(double pixels, double ratio) {
    return static_cast<int>(std::lround(pixels * ratio));
}

// Pixels as stored, whatever ratio the image carries.
QImage rgbPixels(const QImage &image) {
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

bool isWhite(QRgb p) {
    return qRed(p) >= 245 && qGreen(p) >= 245 && qBlue(p) >= 245;
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Device pixels from the last white pixel of the panel to the first pixel of
// the figure's outline (its darkest colour), along `row` from `from` to `to`.
int edgeWidth(const QImage &image, int row, int from, int to) {
    QRgb darkest = qRgb(255, 255, 255);
    for (int x = from; x < to; ++x) {
        const QRgb p = image.pixel(x, row);
        if (qGray(p) < qGray(darkest))
            darkest = p;
    }
    int lastWhite = -1;
    for (int x = from; x < to; ++x) {
        const QRgb p = image.pixel(x, row);
        if (isWhite(p))
            lastWhite = x;
        else if (lastWhite >= 0 && channelDistance(p, darkest) <= 24)
            return x - lastWhite;
    }
    return 1000;
}

// j * h / 12 to the nearest whole number, a tie going to the even one.
int slide(int j, int h) {
    return static_cast<int>(std::nearbyint(static_cast<double>(j) * h / 12.0));
}

class Density : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        ASSERT_GT(ratio_, 1.0) << "run with QT_SCALE_FACTOR above 1";
        ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio_)
            << "the platform does not honour QT_SCALE_FACTOR";
    }
    // The symbol cell's side in device pixels.
    int side() const { return device(73, ratio_); }

    double ratio_ = 1;
};

TEST_F(Density, TheLayoutStaysInPixelsAndTheWindowGrowsByTheRatio) {
    provideFiles(12);
    reelora &window = loadWindow({});
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), ratio_);
    const reelora::Controls &c = window.controls();
    EXPECT_EQ(c.background->size(), QSize(793, 550));
    EXPECT_EQ(c.Image1[1]->geometry(), QRect(162, 5, 73, 73));
    EXPECT_EQ(c.Image1[15]->geometry(), QRect(558, 151, 73, 73));
    EXPECT_EQ(c.Command1->geometry(), QRect(576, 240, 209, 137));
    const QImage shown = c.background->grab().toImage();
    EXPECT_NEAR(shown.width(), 793 * ratio_, 1);
    EXPECT_NEAR(shown.height(), 550 * ratio_, 1);
}

TEST_F(Density, SymbolsAndFramesHaveTheScreensDevicePixels) {
    provideFiles(12);
    reelora &window = loadWindow({});
    const QSize cell(side(), side());
    ASSERT_EQ(window.symbolPictures().size(), 12u);
    for (const QImage &symbol : window.symbolPictures()) {
        EXPECT_EQ(symbol.size(), cell);
        EXPECT_DOUBLE_EQ(symbol.devicePixelRatio(), ratio_);
    }
    ASSERT_EQ(window.frames().size(), 12u * 12u);
    for (const QImage &frame : window.frames()) {
        EXPECT_EQ(frame.size(), cell);
        EXPECT_DOUBLE_EQ(frame.devicePixelRatio(), ratio_);
    }
    // Drawn from the picture's vectors for this screen, not enlarged.
    const platform::PictureLoad dense = platform::loadPicture(QStringLiteral("0.emf"), Qt::white,
                                                              platform::symbolCanvasSize, ratio_);
    const platform::PictureLoad own =
        platform::loadPicture(QStringLiteral("0.emf"), Qt::white, platform::symbolCanvasSize);
    ASSERT_TRUE(dense.image && own.image);
    const QImage symbol = rgbPixels(window.symbolPictures()[0]);
    EXPECT_EQ(symbol, rgbPixels(platform::drawOnCanvas(*dense.image, platform::symbolCanvasSize)));
    const QImage enlarged =
        rgbPixels(platform::drawOnCanvas(*own.image, platform::symbolCanvasSize))
            .scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_NE(symbol, enlarged);
}

// Run at a ratio of 2 only: below it an enlarged picture's edge is as narrow
// as a sharp one, and at a fractional ratio a cell's corner lies between
// device pixels.
class DensityAtTwice : public Density {
protected:
    void SetUp() override {
        Density::SetUp();
        ASSERT_DOUBLE_EQ(ratio_, 2.0) << "run with QT_SCALE_FACTOR=2";
    }
};

// A symbol's edge is as sharp as the screen can show it: from the white
// panel to the figure's outline in at most two device pixels, where the
// picture of 73 pixels enlarged takes three or more.
TEST_F(DensityAtTwice, ASymbolsEdgeIsSharpOnTheScreen) {
    provideFiles(12);
    reelora &window = loadWindow({});
    const reelora::Controls &c = window.controls();
    // Every cell shows symbol 0, a circle: across the middle row its left
    // edge is upright.
    const QImage shown = rgbPixels(c.background->grab().toImage());
    const int row = device(5 + 36.5, ratio_);
    const int left = device(162, ratio_) + 1;
    const int centre = device(162 + 36.5, ratio_);
    EXPECT_LE(edgeWidth(shown, row, left, centre), 2);

    const platform::PictureLoad own =
        platform::loadPicture(QStringLiteral("0.emf"), Qt::white, platform::symbolCanvasSize);
    ASSERT_TRUE(own.image);
    const QImage canvas = rgbPixels(platform::drawOnCanvas(*own.image, platform::symbolCanvasSize));
    const int middle = device(36.5, ratio_);
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged = canvas.scaled(side(), side(), Qt::IgnoreAspectRatio, mode);
        EXPECT_GE(edgeWidth(enlarged, middle, 0, middle), 3) << "the measure tells them apart";
    }
}

// At a whole ratio a cell shows its frame pixel for pixel.
TEST_F(DensityAtTwice, ACellShowsItsFramePixelForPixel) {
    provideFiles(12);
    reelora &window = loadWindow({});
    const QImage shown = rgbPixels(window.controls().background->grab().toImage());
    const QImage frame = rgbPixels(window.frames()[0]);
    EXPECT_EQ(shown.copy(device(162, ratio_), device(5, ratio_), side(), side()), frame);
}

// Frame 12s + j slides symbol s down by the slide offset of j in device
// pixels while the next symbol comes in from above, on twelve work canvases
// that start white and are never cleared.
TEST_F(Density, FramesSlideTheSymbolsInDevicePixels) {
    provideFiles(12);
    reelora &window = loadWindow({});
    std::vector<QImage> symbols;
    for (const QImage &symbol : window.symbolPictures())
        symbols.push_back(rgbPixels(symbol));
    const int h = side();
    const int count = static_cast<int>(symbols.size());
    std::array<QImage, 12> work;
    for (QImage &canvas : work) {
        canvas = QImage(h, h, QImage::Format_RGB32);
        canvas.fill(Qt::white);
    }
    const auto copyRows = [](const QImage &from, int fromRow, int rows, QImage &to, int toRow) {
        QPainter painter(&to);
        painter.drawImage(QPoint(0, toRow), from, QRect(0, fromRow, from.width(), rows));
    };
    for (int s = 0; s < count; ++s) {
        const int t = s + 1 > count - 1 ? 0 : s + 1;
        work[0] = symbols[static_cast<std::size_t>(s)];
        for (int j = 1; j <= 11; ++j) {
            QImage &canvas = work[static_cast<std::size_t>(j)];
            copyRows(symbols[static_cast<std::size_t>(t)], slide(12 - j, h), slide(j, h), canvas,
                     0);
            copyRows(symbols[static_cast<std::size_t>(s)], 0, slide(12 - j, h), canvas,
                     slide(j, h));
        }
        for (int j = 0; j < 12; ++j) {
            const std::size_t f = static_cast<std::size_t>(12 * s + j);
            ASSERT_EQ(rgbPixels(window.frames()[f]), work[static_cast<std::size_t>(j)])
                << "frame " << f;
        }
    }
}

TEST_F(Density, TheArrowsAreTheirVersionsForTheScreen) {
    provideFiles(12);
    reelora &window = loadWindow({});
    const QString ratio = QString::number(ratio_);
    const struct {
        platform::Surface *box;
        QString picture;
    } arrows[] = {{window.controls().Picture2, QStringLiteral(":/reelora/arrow-right@%1x.png")},
                  {window.controls().Picture3, QStringLiteral(":/reelora/arrow-left@%1x.png")}};
    for (const auto &arrow : arrows) {
        SCOPED_TRACE(arrow.picture.arg(ratio).toStdString());
        const QImage expected = rgbPixels(QImage(arrow.picture.arg(ratio)));
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(rgbPixels(arrow.box->grab().toImage()), expected);
    }
    const QImage spin = window.controls().Command1->picture();
    EXPECT_EQ(spin.size(), QSize(device(32, ratio_), device(32, ratio_)));
    EXPECT_EQ(rgbPixels(spin),
              rgbPixels(QImage(QStringLiteral(":/reelora/icon@%1x.png").arg(ratio))));
}

// A lines-button picture comes from its version for dense screens when the
// folder has one; a player's own picture without one is enlarged.
TEST_F(Density, LinesPicturesUseTheirDoubleVersionWhenThereIsOne) {
    provideFiles(12);
    const QDir game(QStringLiteral(REELORA_GAME_DIR));
    ASSERT_TRUE(QFile::link(game.filePath(QStringLiteral("1@2x.jpg")),
                            QDir(folder_.path()).filePath(QStringLiteral("1@2x.jpg"))));
    reelora &window = loadWindow({});
    const QImage one = window.controls().Commandlines[1]->picture();
    const QImage three = window.controls().Commandlines[2]->picture();
    EXPECT_EQ(one.size(), QSize(device(45, ratio_), device(34, ratio_)));
    EXPECT_EQ(platform::logicalSize(one), QSize(45, 34));
    EXPECT_EQ(three.size(), QSize(45, 34));
    EXPECT_DOUBLE_EQ(three.devicePixelRatio(), 1.0);
}

// The recall's smaller cells show the symbols drawn for the screen over
// their whole square.
TEST_F(Density, TheRecallShowsEachSymbolOverItsWholeCell) {
    provideFiles(12);
    reelora &window = loadWindow({});
    RecalledReels reels(window.symbolPictures());
    game::RecalledSpin spin;
    spin.symbolCount = 12;
    spin.symbols.fill(0);
    reels.showSpin(&spin);
    const QImage shown = rgbPixels(const_cast<RecalledCell *>(reels.cell(1))->grab().toImage());
    const int cell = device(RecalledReels::cellSide, ratio_);
    ASSERT_EQ(shown.size(), QSize(cell, cell));
    const QImage expected =
        rgbPixels(window.symbolPictures()[0])
            .scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int far = 0;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            far += channelDistance(shown.pixel(x, y), expected.pixel(x, y)) > 32 ? 1 : 0;
    EXPECT_LE(far, cell * cell / 100) << "pixels unlike the symbol";
}

} // namespace
} // namespace reelora_test
