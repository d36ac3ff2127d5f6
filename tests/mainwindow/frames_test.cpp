// SPDX-License-Identifier: GPL-2.0-or-later
// The animation frames the window builds, compared pixel by pixel with frames
// built here straight from the rule: frame 12s + j shows symbol s moved down
// by the slide offset of j while the next symbol comes in from above, on
// twelve work canvases that start white and are never cleared.

#include "window_fixture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace reelora_test {
namespace {

// j * h / 12 to the nearest whole number, a tie going to the even one.
int slide(int j, int h) {
    const double exact = static_cast<double>(j) * h / 12.0;
    return static_cast<int>(std::nearbyint(exact));
}

void copyRows(const QImage &from, int fromRow, int rows, QImage &to, int toRow) {
    QPainter painter(&to);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, toRow), from, QRect(0, fromRow, from.width(), rows));
}

std::vector<QImage> framesByTheRule(const std::vector<QImage> &symbols) {
    const int count = static_cast<int>(symbols.size());
    const int h = symbols.front().height();
    std::array<QImage, 12> work;
    for (QImage &canvas : work) {
        canvas = QImage(symbols.front().size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
    }
    std::vector<QImage> frames;
    for (int s = 0; s < count; ++s) {
        const int t = s + 1 > count - 1 ? 0 : s + 1;
        work[0] = symbols[static_cast<std::size_t>(s)].convertToFormat(work[0].format());
        for (int j = 1; j <= 11; ++j) {
            copyRows(symbols[static_cast<std::size_t>(t)], slide(12 - j, h), slide(j, h),
                     work[static_cast<std::size_t>(j)], 0);
            copyRows(symbols[static_cast<std::size_t>(s)], 0, slide(12 - j, h),
                     work[static_cast<std::size_t>(j)], slide(j, h));
        }
        for (const QImage &canvas : work)
            frames.push_back(canvas.copy());
    }
    return frames;
}

class FramesTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(FramesTest, EveryFrameMatchesTheSlideRule) {
    provideFiles(GetParam());
    reelora &window = loadWindow({});
    const std::vector<QImage> expected = framesByTheRule(window.symbolPictures());
    ASSERT_EQ(window.frames().size(), expected.size());
    for (std::size_t f = 0; f < expected.size(); ++f) {
        const QImage actual = window.frames()[f].convertToFormat(expected[f].format());
        ASSERT_EQ(actual, expected[f]) << "frame " << f;
    }
}

// One symbol slides into itself; twelve and fifty wrap from the last symbol
// back to the first.
INSTANTIATE_TEST_SUITE_P(SymbolCounts, FramesTest, ::testing::Values(1, 12, 50),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "Symbols";
                         });

TEST_F(WindowTest, SlideFramesShowBothSymbolsAtTheirOffsets) {
    provideFiles(2);
    reelora &window = loadWindow({});
    // Symbols 0 and 1 differ somewhere in their middle rows; frame 6 (half a
    // cell down, 36 rows) shows rows 36 to 71 of symbol 1 above rows 0 to 35 of symbol 0.
    const QImage &s0 = window.symbolPictures()[0];
    const QImage &s1 = window.symbolPictures()[1];
    const QImage frame = window.frames()[6].convertToFormat(s0.format());
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < s0.width(); ++x)
            ASSERT_EQ(frame.pixel(x, y), s1.pixel(x, y + 36)) << x << "," << y;
    for (int y = 36; y < 72; ++y)
        for (int x = 0; x < s0.width(); ++x)
            ASSERT_EQ(frame.pixel(x, y), s0.pixel(x, y - 36)) << x << "," << y;
}

} // namespace
} // namespace reelora_test
