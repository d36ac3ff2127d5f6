// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_files.h"

#include "game/symbols.h"
#include "platform/picture.h"
#include "tools/make-assets/assets.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

std::uint32_t u32(const QByteArray &b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::int32_t i32(const QByteArray &b, qsizetype at) {
    return static_cast<std::int32_t>(u32(b, at));
}

// The record types a plain drawing of solid shapes needs, and nothing that
// readers treat differently (clipping, hatches, patterns, text, EMF+).
const std::set<std::uint32_t> plainRecords{
    1,  // header
    3,  // polygon
    14, // end of file
    17, // map mode
    19, // polygon fill mode
    37, // select object
    38, // create pen
    39, // create brush
    40, // delete object
    42, // ellipse
    43, // rectangle
};

struct Walk {
    std::string problem; // empty when the file is consistent
    int bounds[4]{};
    int frame[4]{};
};

// Reads the file the way any EMF reader must be able to: a header whose
// sizes and counts match the records, every record inside the file, object
// handles inside the header's handle count, and an end-of-file record last.
Walk walkRecords(const QByteArray &file) {
    Walk walk;
    if (file.size() < 88)
        return walk.problem = "shorter than a header", walk;
    if (u32(file, 0) != 1)
        return walk.problem = "does not start with a header", walk;
    if (u32(file, 40) != 0x464D4520)
        return walk.problem = "no EMF signature", walk;
    for (int i = 0; i < 4; ++i) {
        walk.bounds[i] = i32(file, 8 + 4 * i);
        walk.frame[i] = i32(file, 24 + 4 * i);
    }
    if (u32(file, 48) != std::uint32_t(file.size()))
        return walk.problem = "header byte count differs from the file size", walk;
    const std::uint32_t handleCount = u32(file, 56) & 0xFFFF;
    std::uint32_t records = 0;
    std::uint32_t lastType = 0;
    std::set<std::uint32_t> created;
    for (qsizetype at = 0; at < file.size();) {
        if (file.size() - at < 8)
            return walk.problem = "a record header runs past the end", walk;
        const std::uint32_t type = u32(file, at), size = u32(file, at + 4);
        if (size < 8 || size % 4 != 0 || size > std::uint64_t(file.size() - at))
            return walk.problem = "record " + std::to_string(records) + " has a bad size", walk;
        if (!plainRecords.count(type))
            return walk.problem = "record type " + std::to_string(type) + " is not plain", walk;
        if (type == 1 && at != 0)
            return walk.problem = "a second header", walk;
        if (type == 38 || type == 39) {
            const std::uint32_t handle = u32(file, at + 8);
            if (handle == 0 || handle >= handleCount)
                return walk.problem = "object handle outside the header's count", walk;
            created.insert(handle);
        }
        if (type == 37 || type == 40) {
            const std::uint32_t handle = u32(file, at + 8);
            const bool stock = (handle & 0x80000000u) != 0;
            if (!stock && !created.count(handle))
                return walk.problem = "use of an object that was never created", walk;
            if (type == 40 && stock)
                return walk.problem = "deletes a stock object", walk;
            if (type == 40)
                created.erase(handle);
        }
        lastType = type;
        ++records;
        at += size;
    }
    if (lastType != 14)
        return walk.problem = "does not end with an end-of-file record", walk;
    if (u32(file, 52) != records)
        return walk.problem = "header record count differs from the records", walk;
    if (!created.empty())
        return walk.problem = "objects left undeleted", walk;
    return walk;
}

double framePixels(int from, int to) {
    return (to - from) * 96.0 / 2540.0; // hundredths of a millimetre at 96 dpi
}

double relativeLuminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

QByteArray splashBytes() {
    initAssets();
    return readWholeFile(QStringLiteral(":/reelora/splash.emf"));
}

} // namespace

TEST(EmfFiles, SymbolPicturesAreConsistentPlainMetafilesOfSeventyThreePixels) {
    for (int symbol = 0; symbol < game::maxSymbols; ++symbol) {
        SCOPED_TRACE("symbol " + std::to_string(symbol));
        const QByteArray file = readWholeFile(gameFilePath(QString::number(symbol) + ".emf"));
        const Walk walk = walkRecords(file);
        ASSERT_EQ(walk.problem, "");
        EXPECT_EQ(walk.bounds[0], 0);
        EXPECT_EQ(walk.bounds[1], 0);
        EXPECT_EQ(walk.bounds[2], 72);
        EXPECT_EQ(walk.bounds[3], 72);
        EXPECT_NEAR(framePixels(walk.frame[0], walk.frame[2]), 73, 0.5);
        EXPECT_NEAR(framePixels(walk.frame[1], walk.frame[3]), 73, 0.5);
    }
}

TEST(EmfFiles, TheWalkRejectsBrokenFiles) {
    const QByteArray good = readWholeFile(gameFilePath("0.emf"));
    ASSERT_EQ(walkRecords(good).problem, "");
    QByteArray truncated = good.left(good.size() - 20);
    QByteArray wrongCount = good;
    wrongCount[52] = char(wrongCount[52] + 1);
    QByteArray badSize = good;
    badSize[qsizetype(u32(good, 4)) + 4] = 6; // the second record's size, not a multiple of 4
    for (const QByteArray &broken : {truncated, wrongCount, badSize})
        EXPECT_NE(walkRecords(broken).problem, "");
}

TEST(EmfFiles, SplashPictureFillsItsWindowAndLeavesTheTextAreaDark) {
    const QByteArray file = splashBytes();
    const Walk walk = walkRecords(file);
    ASSERT_EQ(walk.problem, "");
    // 6780 × 6345 twips at 15 twips a pixel.
    EXPECT_NEAR(framePixels(walk.frame[0], walk.frame[2]), 452, 0.5);
    EXPECT_NEAR(framePixels(walk.frame[1], walk.frame[3]), 423, 0.5);

    const platform::PictureLoad load = platform::loadEmf(file);
    ASSERT_TRUE(load.image.has_value()) << load.error.toStdString();
    ASSERT_EQ(load.image->size(), QSize(452, 423));
    // Where the title and the version are printed in white, every pixel
    // leaves white text a contrast of at least 7:1.
    const QRect textArea(128, 376, 234, 423 - 376);
    double brightest = 0;
    for (int y = textArea.top(); y <= textArea.bottom(); ++y)
        for (int x = textArea.left(); x <= textArea.right(); ++x)
            brightest = std::max(brightest, relativeLuminance(load.image->pixel(x, y)));
    EXPECT_GE((1.0 + 0.05) / (brightest + 0.05), 7.0);
    // And the picture is a picture: the upper part carries colour and light.
    std::set<QRgb> colours;
    for (int y = 0; y < 340; y += 3)
        for (int x = 0; x < 452; x += 3)
            colours.insert(load.image->pixel(x, y));
    EXPECT_GT(colours.size(), 50u);
}
