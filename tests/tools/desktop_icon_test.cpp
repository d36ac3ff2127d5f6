// SPDX-License-Identifier: GPL-2.0-or-later
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

const QString icons = QStringLiteral(REELORA_ICON_DIR);
const QString name = QStringLiteral(REELORA_APP_ID);

QImage iconAt(int size) {
    return QImage(icons + QStringLiteral("/%1x%1/apps/").arg(size) + name + ".png")
        .convertToFormat(QImage::Format_ARGB32);
}

// The share of pixels whose colours, alpha included, differ by more than a
// little: antialiasing may move an edge, not change the drawing.
double differingShare(const QImage &a, const QImage &b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q)) >
                96)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

int colourCount(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

double partlyClearShare(const QImage &image) {
    int partly = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            partly += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
    return double(partly) / (image.width() * image.height());
}

TEST(DesktopIcon, EverySizeIsAMachineOnClearGround) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage picture = iconAt(size);
        ASSERT_EQ(picture.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(picture.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);
    }
}

TEST(DesktopIcon, TheLargeSizesAreTheScalablePictureDrawnAtTheirSize) {
    QSvgRenderer scalable(icons + "/scalable/apps/" + name + ".svg");
    ASSERT_TRUE(scalable.isValid());
    for (const int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        scalable.render(&painter);
        painter.end();
        EXPECT_LT(differingShare(iconAt(size), drawn), 0.1);
    }
}

TEST(DesktopIcon, TheLargestIsDrawnInDetailNotTheSmallOneEnlarged) {
    const QImage large = iconAt(256);
    const QImage enlarged =
        iconAt(32).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(differingShare(large, enlarged), 0.3);
    // Shading and highlights, where the enlarged picture has a few flat
    // colours and their blurred edges.
    EXPECT_GT(colourCount(large), 4 * colourCount(iconAt(32)));
}

TEST(DesktopIcon, TheSmallSizesAreDrawnOnTheirOwnPixels) {
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage small = iconAt(size);
        // Edges on whole pixels: hardly any pixel half clear, where the large
        // drawing reduced to that size has them all round it.
        const QImage shrunk =
            iconAt(256).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(partlyClearShare(small), 0.05);
        EXPECT_GT(partlyClearShare(shrunk), 2 * partlyClearShare(small));
        // Still the same machine: its outline covers the same ground.
        int sameCover = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                sameCover +=
                    (qAlpha(small.pixel(x, y)) > 127) == (qAlpha(shrunk.pixel(x, y)) > 127);
        EXPECT_GT(double(sameCover) / (size * size), 0.8);
    }
}

} // namespace
