// SPDX-License-Identifier: GPL-2.0-or-later
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

const QString icons = QStringLiteral(REELORA_ICON_DIR);
const QString name = QStringLiteral(REELORA_APP_ID);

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

TEST(DesktopIcon, EverySizeAndTheScalablePictureShowTheSameDrawing) {
    QSvgRenderer scalable(icons + "/scalable/apps/" + name + ".svg");
    ASSERT_TRUE(scalable.isValid());
    EXPECT_EQ(scalable.viewBoxF().size(), QSizeF(32, 32));

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage picture =
            QImage(icons + QStringLiteral("/%1x%1/apps/").arg(size) + name + ".png")
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(size, size));
        // Clear ground around the machine, the machine itself opaque.
        EXPECT_EQ(qAlpha(picture.pixel(0, size - 1)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);

        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        scalable.render(&painter);
        painter.end();
        EXPECT_LT(differingShare(picture, drawn), 0.1);
    }
}

} // namespace
