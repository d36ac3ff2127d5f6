// SPDX-License-Identifier: GPL-2.0-or-later
// The reels at every screen ratio from 1 to 3 in quarter steps
// (QT_SCALE_FACTOR, which the build sets for each run): with symbols that
// are white all over, every device pixel of each reel's white panel is
// white, with no seam between cells and no notch at a panel's edge.

#include "window_fixture.h"

#include "platform/emf_builder.h"
#include "platform/line_overlay.h"
#include "platform/surface.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace reelora_test {
namespace {

class Seams : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio_)
            << "the platform does not honour QT_SCALE_FACTOR";
    }

    // Twelve symbols, each a white rectangle over its whole 73 x 73 frame.
    void provideWhiteSymbols() {
        const QByteArray white = emftest::pictureWithRectangle(QRect(0, 0, 73, 73), QSize(73, 73),
                                                               QRect(0, 0, 73, 73), Qt::white);
        for (int i = 0; i < 12; ++i) {
            QFile file(QDir(folder_.path()).filePath(QStringLiteral("%1.emf").arg(i)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(white);
        }
        const QDir game(QStringLiteral(REELORA_GAME_DIR));
        for (const int k : {1, 3, 5, 7, 9}) {
            const QString name = QStringLiteral("%1.jpg").arg(k);
            ASSERT_TRUE(QFile::link(game.filePath(name), QDir(folder_.path()).filePath(name)));
        }
        QDir::setCurrent(folder_.path());
        symbolCount_ = 12;
    }

    double ratio_ = 1;
};

TEST_F(Seams, EveryDevicePixelOfTheReelsWhitePanelsIsWhite) {
    provideWhiteSymbols();
    reelora &window = loadWindow({});
    ASSERT_TRUE(reportedErrors().empty()) << reportedErrors().front().toStdString();
    const reelora::Controls &c = window.controls();
    // The lines drawn over the reels are not the cells' business.
    c.Linem->hide();
    QImage shown = c.background->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_DOUBLE_EQ(shown.devicePixelRatio(), ratio_);
    shown.setDevicePixelRatio(1);

    for (int reel = 1; reel <= 5; ++reel) {
        SCOPED_TRACE(reel);
        // The panel: five pixels beside the reel's cells and above its top
        // one, down to the bottom of its bottom cell.
        const QRect top = c.Image1[reel]->geometry();
        const QRect bottom = c.Image1[reel + 10]->geometry();
        const QRectF panel(QPointF(top.left() - 5, 0),
                           QPointF(top.right() + 1 + 5, bottom.bottom() + 1));
        // The device pixels wholly inside it; those its edges cut through
        // blend with the black around.
        const int left = static_cast<int>(std::ceil(panel.left() * ratio_));
        const int right = static_cast<int>(std::floor(panel.right() * ratio_));
        const int upper = static_cast<int>(std::ceil(panel.top() * ratio_));
        const int lower = static_cast<int>(std::floor(panel.bottom() * ratio_));
        ASSERT_LE(right, shown.width());
        ASSERT_LE(lower, shown.height());
        int wrong = 0;
        QString first;
        for (int y = upper; y < lower; ++y)
            for (int x = left; x < right; ++x)
                if (shown.pixel(x, y) != qRgb(255, 255, 255) && wrong++ == 0)
                    first = QStringLiteral("(%1, %2) is #%3")
                                .arg(x)
                                .arg(y)
                                .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        EXPECT_EQ(wrong, 0) << "device pixels not white, the first " << first.toStdString();
    }
}

} // namespace
} // namespace reelora_test
