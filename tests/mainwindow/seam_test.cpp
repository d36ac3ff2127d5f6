// SPDX-License-Identifier: GPL-2.0-or-later
// The reels at every screen ratio from 1 to 3 in quarter steps
// (QT_SCALE_FACTOR, which the build sets for each run): with symbols that
// are white all over, every device pixel of each reel's white panel is
// white, with no seam between cells and no notch at a panel's edge; and the
// window's backdrop looks as a drawing of its rectangles does.

#include "window_fixture.h"

#include "mainwindow/backdrop.h"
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

// The backdrop paints its rectangles where a drawing of them, shown on the
// screen, puts its pixels: the window's own and a few that overlap, are a
// pixel wide or stand over the edge.
TEST_F(Seams, TheBackdropShowsWhatADrawingOfItsRectanglesShows) {
    provideWhiteSymbols();
    reelora &window = loadWindow({});
    const Backdrop &shownInWindow = *window.controls().background;
    ASSERT_FALSE(shownInWindow.fills().empty());
    const std::vector<Backdrop::Fill> awkward{
        {QRect(QPoint(3, 7), QPoint(120, 41)), QColor(0, 0, 255)},
        {QRect(QPoint(60, 20), QPoint(60, 300)), QColor(255, 0, 0)},
        {QRect(QPoint(61, 20), QPoint(200, 20)), QColor(0, 255, 0)},
        {QRect(QPoint(100, 30), QPoint(900, 700)), QColor(20, 40, 60)},
        {QRect(QPoint(0, 0), QPoint(0, 0)), QColor(255, 255, 0)},
        {QRect(QPoint(101, 31), QPoint(102, 32)), QColor(250, 250, 250)},
    };
    const struct {
        const char *what;
        QColor colour;
        std::vector<Backdrop::Fill> fills;
    } cases[] = {
        {"the window's", shownInWindow.colour(), shownInWindow.fills()},
        {"awkward", QColor(10, 120, 10), awkward},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Backdrop backdrop;
        platform::Surface drawing;
        for (QWidget *widget :
             {static_cast<QWidget *>(&backdrop), static_cast<QWidget *>(&drawing)})
            widget->setFixedSize(shownInWindow.size());
        backdrop.setColour(c.colour);
        drawing.setBackground(c.colour);
        for (const Backdrop::Fill &fill : c.fills) {
            const QRect &a = fill.area;
            backdrop.fillRect(a.left(), a.top(), a.right() + 1, a.bottom() + 1, fill.colour);
            drawing.fillRect(a.right() + 1, a.bottom() + 1, a.left(), a.top(), fill.colour);
        }
        const QImage painted = backdrop.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = drawing.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_DOUBLE_EQ(painted.devicePixelRatio(), ratio_);
        ASSERT_EQ(painted.size(), expected.size());
        int wrong = 0;
        QString first;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0)
                    first = QStringLiteral("(%1, %2) is #%3, not #%4")
                                .arg(x)
                                .arg(y)
                                .arg(painted.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        EXPECT_EQ(wrong, 0) << "device pixels unlike the drawing's, the first "
                            << first.toStdString();
    }
}

} // namespace
} // namespace reelora_test
