// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_files.h"

#include "platform/picture.h"
#include "tests/support/image_difference.h"
#include "tools/make-assets/assets.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<QRgb> standardColours{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

// The overlay colours of paylines 1 to 9.
const QRgb paylineColours[10] = {0,
                                 qRgb(0, 0, 128),
                                 qRgb(0, 128, 0),
                                 qRgb(0, 128, 128),
                                 qRgb(128, 0, 0),
                                 qRgb(128, 0, 128),
                                 qRgb(128, 128, 0),
                                 qRgb(192, 192, 192),
                                 qRgb(128, 128, 128),
                                 qRgb(0, 0, 255)};

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

bool isGrey(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

bool isDark(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) < 300;
}

QImage resource(const char *name) {
    initAssets();
    return QImage(QString(":/reelora/") + name);
}

// How many pixels show payline `line`: pixels whose nearest colour among
// the nine payline colours and the light tones of the panel is that line's.
// JPEG keeps brightness more faithfully than strong colour, so "nearest"
// rather than "equal" is what a player sees.
int pixelsShowingLine(const QImage &image, int line) {
    const std::vector<QRgb> panelTones{qRgb(255, 255, 255), qRgb(240, 240, 236),
                                       qRgb(224, 224, 220), qRgb(160, 160, 156)};
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            int nearest = -1, best = 70;
            for (int l = 1; l <= 9; ++l) {
                if (distance(pixel, paylineColours[l]) < best)
                    best = distance(pixel, paylineColours[l]), nearest = l;
            }
            for (QRgb tone : panelTones) {
                if (distance(pixel, tone) < best)
                    best = distance(pixel, tone), nearest = 0;
            }
            count += nearest == line ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(ProgramPictures, IconIsThirtyTwoSquareInTheSixteenStandardColours) {
    const QImage icon = resource("icon.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    std::set<QRgb> used;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            used.insert(icon.pixel(x, y));
    EXPECT_LE(used.size(), 16u);
    int opaqueColours = 0;
    for (QRgb c : used) {
        if (qAlpha(c) == 0)
            continue;
        EXPECT_EQ(qAlpha(c), 255);
        EXPECT_NE(std::find(standardColours.begin(), standardColours.end(), c | 0xFF000000u),
                  standardColours.end())
            << std::hex << c;
        ++opaqueColours;
    }
    EXPECT_GE(opaqueColours, 6) << "a drawing, not a blot";
}

TEST(ProgramPictures, ArrowsPointTheirWayOnYellow) {
    const struct {
        const char *name;
        int size;
        bool pointsRight;
    } arrows[] = {{"arrow-right.png", 32, true}, {"arrow-left.png", 33, false}};
    for (const auto &arrow : arrows) {
        SCOPED_TRACE(arrow.name);
        const QImage image = resource(arrow.name);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), QSize(arrow.size, arrow.size));
        const int last = arrow.size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(image.pixel(corner) & 0xFFFFFF, 0xFFFF00u);
        // An arrow ends in a point at its tip and square at its tail.
        std::vector<int> darkInColumn(arrow.size, 0);
        for (int x = 0; x < arrow.size; ++x)
            for (int y = 0; y < arrow.size; ++y)
                darkInColumn[x] += isDark(image.pixel(x, y)) ? 1 : 0;
        const auto firstDark =
            std::find_if(darkInColumn.begin(), darkInColumn.end(), [](int n) { return n > 0; });
        const auto lastDark =
            std::find_if(darkInColumn.rbegin(), darkInColumn.rend(), [](int n) { return n > 0; });
        ASSERT_NE(firstDark, darkInColumn.end());
        const int leftEnd = *firstDark, rightEnd = *lastDark;
        const int tallest = *std::max_element(darkInColumn.begin(), darkInColumn.end());
        EXPECT_GT(tallest, arrow.size / 2) << "a head wider than the shaft";
        if (arrow.pointsRight)
            EXPECT_LT(rightEnd * 2, leftEnd);
        else
            EXPECT_LT(leftEnd * 2, rightEnd);
    }
}

TEST(ProgramPictures, LinesButtonPicturesShowExactlyThePaylinesInPlay) {
    // counts[n][line]: the pixels of each line's colour in the picture for n lines.
    int counts[10][10]{};
    for (int lines = 1; lines <= 9; lines += 2) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        const platform::PictureLoad load =
            platform::loadPicture(gameFilePath(QString::number(lines) + ".jpg"));
        ASSERT_TRUE(load.image.has_value()) << load.error.toStdString();
        const QImage &image = *load.image;
        // Small enough that the 61 × 65 button shows its colour around the
        // picture and its caption below it.
        EXPECT_LE(image.width(), 61 - 2 * 6);
        EXPECT_LE(image.height(), 65 - 28);
        EXPECT_GE(image.width(), 30);
        // A light, neutral ground that suits a grey or a yellow button.
        const QRgb ground = image.pixel(image.width() / 2, 2);
        EXPECT_GE(qGray(ground), 200);
        EXPECT_LE(distance(ground, qRgb(qGray(ground), qGray(ground), qGray(ground))), 8);
        for (int line = 1; line <= 9; ++line)
            counts[lines][line] = pixelsShowingLine(image, line);
    }
    for (int lines = 1; lines <= 9; lines += 2) {
        for (int line = 1; line <= 9; ++line) {
            SCOPED_TRACE(std::to_string(lines) + " lines, line " + std::to_string(line));
            const int inPlay = counts[9][line];
            if (line <= lines) {
                EXPECT_GE(counts[lines][line], 6);
            } else if (!isGrey(paylineColours[line])) {
                // Where lines cross, their colours blend into a few pixels of
                // another; a line not in play leaves no more than that. (The
                // grey lines cannot be told from a coloured line's soft edge.)
                EXPECT_LE(counts[lines][line] * 4, inPlay);
                EXPECT_LE(counts[lines][line], 4);
            }
        }
    }
}

namespace {

// On white, pixel for pixel: a picture whose name ends in "@2x" is read
// with a device pixel ratio of 2, which drawing it would honour.
QImage opaque(const QImage &image) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(out.rect(), image, image.rect());
    return out;
}

// How far a picture for a denser screen, brought down to the picture's own
// size, lies from `own`.
double distanceAtOwnSize(const QImage &variant, const QImage &own) {
    return meanDifference(
        opaque(opaque(variant).scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
        opaque(own));
}

QImage gamePicture(const QString &name) {
    return platform::loadPicture(gameFilePath(name)).image.value_or(QImage());
}

} // namespace

// Every picture for a denser screen is its picture's drawing at that ratio:
// the size to the nearest pixel, and at its own size closer to its picture
// than to any other of the same kind.
TEST(ProgramPictures, VersionsForDenserScreensAreTheSameDrawings) {
    struct Kind {
        std::vector<QString> names;
        std::vector<double> ratios;
        bool inGameFolder;
    };
    const Kind kinds[] = {
        {{"icon", "arrow-right", "arrow-left"}, {1.25, 1.5, 2}, false},
        {{"1", "3", "5", "7", "9"}, {2}, true},
    };
    for (const Kind &kind : kinds) {
        for (const QString &name : kind.names) {
            for (const double ratio : kind.ratios) {
                const QString suffix = QStringLiteral("@%1x").arg(ratio);
                SCOPED_TRACE((name + suffix).toStdString());
                const QImage variant = kind.inGameFolder
                                           ? gamePicture(name + suffix + ".jpg")
                                           : resource(qPrintable(name + suffix + ".png"));
                const QImage own = kind.inGameFolder ? gamePicture(name + ".jpg")
                                                     : resource(qPrintable(name + ".png"));
                ASSERT_FALSE(variant.isNull());
                ASSERT_FALSE(own.isNull());
                EXPECT_EQ(variant.size(), QSize(int(std::lround(own.width() * ratio)),
                                                int(std::lround(own.height() * ratio))));
                const double toOwn = distanceAtOwnSize(variant, own);
                EXPECT_LE(toOwn, 0.1);
                for (const QString &other : kind.names) {
                    if (other == name)
                        continue;
                    const QImage otherOwn = kind.inGameFolder
                                                ? gamePicture(other + ".jpg")
                                                : resource(qPrintable(other + ".png"));
                    if (otherOwn.size() != own.size())
                        continue;
                    EXPECT_GT(distanceAtOwnSize(variant, otherOwn), 2 * toOwn)
                        << "against " << other.toStdString();
                }
            }
        }
    }
}
