// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture.h"
#include "platform/surface.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Checks the two drawing widgets: Surface, which is filled and printed on, and StretchImage, which
// shows a picture scaled to its own size. Most tests size a widget, draw, and read pixels from
// grab(), which is what the widget paints, or from image(), which is the drawing a Surface holds;
// several demand that the two agree. Text goes through a print position that print() moves on and
// clearDrawing() resets. Where resize or paint events matter, the window is shown first and the
// events are waited for.
QFont courier(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// Looks for an exact match, so the blended pixels at the edges of letters do not count. QRect's
// right() and bottom() are the last column and row inside it, hence the <=; an empty area gives
// false. The area must lie within the image.
bool anyPixelOf(const QImage &image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(SurfacePrint, CursorMovesToTheEndOfTheTextOrTheNextLine) {
    platform::Surface surface;
    surface.resize(400, 300);
    for (const double points : {8.25, 12.0, 18.0}) {
        SCOPED_TRACE(points);
        // Empties the list of printed texts and puts the cursor back, so that the count of three
        // below holds in every round.
        surface.clearDrawing();
        surface.setPrintFont(courier(points));
        // Measured against the surface's own image, because text widths depend on the resolution
        // of the device drawn on.
        const QFontMetricsF advance(surface.printFont(), &surface.image());
        const int lineHeight = QFontMetrics(surface.printFont(), &surface.image()).height();

        surface.setPrintPosition(20.5, 30);
        // With false the cursor stays on the line and moves right by the text's advance, spaces
        // included.
        surface.print(QStringLiteral(" 25 "), false);
        EXPECT_DOUBLE_EQ(surface.printPosition().x(),
                         20.5 + advance.horizontalAdvance(QStringLiteral(" 25 ")));
        EXPECT_DOUBLE_EQ(surface.printPosition().y(), 30);

        // With true the cursor goes down one line and back to x = 0, not to the 20.5 where the
        // line began.
        surface.print(QStringLiteral("credits"), true);
        EXPECT_DOUBLE_EQ(surface.printPosition().x(), 0);
        EXPECT_DOUBLE_EQ(surface.printPosition().y(), 30 + lineHeight);

        // Called without the second argument, print() ends the line as it does with true: y is now
        // two lines below 30.
        surface.print(QStringLiteral("next"));
        EXPECT_DOUBLE_EQ(surface.printPosition().y(), 30 + 2 * lineHeight);

        ASSERT_EQ(surface.printed().size(), 3u);
        // An entry keeps the position where its text began, which is where the text before it left
        // the cursor.
        EXPECT_EQ(surface.printed()[1].position,
                  QPointF(20.5 + advance.horizontalAdvance(QStringLiteral(" 25 ")), 30));
        EXPECT_EQ(surface.printed()[2].position, QPointF(0, 30 + lineHeight));
        EXPECT_EQ(surface.printed()[2].text, QStringLiteral("next"));
    }
}

TEST(SurfacePrint, TextHangsBelowThePrintPositionInItsColour) {
    platform::Surface surface;
    surface.resize(300, 200);
    surface.setPrintFont(courier(18));
    surface.setPrintColour(QColor(255, 0, 0));
    // The position is the top of the line of text, not its baseline. Text drawn with its baseline
    // at y = 100 would stand mostly above it and fail the first check below.
    surface.setPrintPosition(50, 100);
    surface.print(QStringLiteral("WIN"));
    const int height = QFontMetrics(surface.printFont(), &surface.image()).height();
    const QImage shown = surface.grab().toImage();
    // Covers rows 0 to 99, so row 100, the first that may hold text, is left out.
    EXPECT_FALSE(anyPixelOf(shown, QRect(0, 0, 300, 100), QColor(255, 0, 0)))
        << "nothing above the print position";
    EXPECT_TRUE(anyPixelOf(shown, QRect(50, 100, 250, height), QColor(255, 0, 0)));
    EXPECT_FALSE(anyPixelOf(shown, QRect(0, 100, 49, height), QColor(255, 0, 0)))
        << "nothing left of the print position";
}

TEST(SurfaceDrawing, ClearDrawingRemovesEverythingAndResetsTheCursor) {
    platform::Surface surface;
    surface.resize(200, 100);
    surface.setBackground(QColor(224, 224, 224));
    surface.fillRect(10, 10, 60, 60, Qt::black);
    surface.setPrintPosition(100, 20);
    surface.print(QStringLiteral("text"));
    surface.clearDrawing();
    EXPECT_TRUE(surface.printed().empty());
    EXPECT_EQ(surface.printPosition(), QPointF(0, 0));
    const QImage shown = surface.grab().toImage();
    EXPECT_FALSE(anyPixelOf(shown, shown.rect(), Qt::black));
    EXPECT_EQ(shown.pixelColor(30, 30), QColor(224, 224, 224));
}

TEST(SurfaceDrawing, FilledRectangleReachesUpToItsFarCorner) {
    // The first corner is inside the rectangle and the far one is not: x from 157 to 240 covers
    // columns 157 to 239, which is 83 of them. The corners may come in either order, and equal x
    // values cover nothing.
    struct Case {
        int x1, y1, x2, y2;
        QRect covered;
    };
    const Case cases[] = {
        {0, 0, 793, 229, QRect(0, 0, 793, 229)},    // the reel band
        {157, 0, 240, 224, QRect(157, 0, 83, 224)}, // a reel panel
        {240, 224, 157, 0, QRect(157, 0, 83, 224)}, // corners swapped
        {0, 0, 92, 138, QRect(0, 0, 92, 138)},      // a whole picture box
        {5, 5, 5, 20, QRect()},                     // no width
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
        platform::Surface surface;
        surface.resize(800, 560);
        surface.fillRect(c.x1, c.y1, c.x2, c.y2, Qt::black);
        const QImage &image = surface.image();
        int black = 0;
        // Grows to the smallest rectangle around all black pixels. That alone would also accept a
        // mere outline, so the pixels are counted too and must equal width times height. With no
        // black pixel it stays a null QRect, as the last case expects.
        QRect found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == Qt::black) {
                    ++black;
                    found |= QRect(x, y, 1, 1);
                }
        EXPECT_EQ(found, c.covered);
        EXPECT_EQ(black, c.covered.width() * c.covered.height());
    }
}

// A hidden picture box inside a window, as the dark picture of the strobe
// is: filled to its size before it was ever shown, its drawing is exactly
// that size and wholly filled, in whatever size it was made.
TEST(SurfaceDrawing, AHiddenBoxIsDrawnAtTheSizeItWasGiven) {
    for (const QSize size : {QSize(92, 138), QSize(40, 20), QSize(300, 10)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        QWidget window;
        window.resize(400, 300);
        // The window is its parent and deletes it.
        auto *box = new platform::Surface(&window);
        box->setBackground(Qt::white);
        // A child hidden explicitly stays hidden when its window is shown. Qt holds back a hidden
        // widget's resize event, so the drawing must get its size without relying on that event.
        box->hide();
        box->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        box->fillRect(0, 0, size.width(), size.height(), Qt::black);
        const QImage &image = box->image();
        ASSERT_EQ(image.size(), size);
        EXPECT_FALSE(anyPixelOf(image, image.rect(), Qt::white));
        // Stretched into a 73-pixel cell, it is dark from edge to edge.
        platform::StretchImage cell;
        cell.resize(73, 73);
        cell.setPicture(image);
        const QImage shown = cell.grab().toImage();
        // White at an edge would mean that the scaling blended in something from outside the
        // picture.
        EXPECT_FALSE(anyPixelOf(shown, shown.rect(), Qt::white));
    }
}

TEST(SurfaceDrawing, DrawingSurvivesCoveringAndRepainting) {
    platform::Surface surface;
    surface.resize(120, 80);
    surface.fillRect(0, 0, 40, 40, QColor(0, 0, 255));
    surface.setPrintFont(courier(12));
    surface.setPrintPosition(50, 10);
    surface.print(QStringLiteral("X"));
    // Taken before the surface is ever shown, as the picture that everything below must leave
    // unchanged.
    const QImage first = surface.grab().toImage();
    // Covering it with another widget and taking it away repaints it.
    surface.show();
    QWidget cover;
    cover.setGeometry(surface.geometry());
    cover.show();
    cover.hide();
    surface.repaint();
    // Growing and then returning to the old size must not lose or move anything within the first
    // 120 by 80 pixels.
    surface.resize(200, 120);
    surface.resize(120, 80);
    EXPECT_EQ(surface.grab().toImage(), first);
    EXPECT_TRUE(anyPixelOf(first, QRect(50, 10, 30, 30), Qt::black));
}

TEST(SurfaceDrawing, TheBackgroundShowsThroughTheHolesOfAPictureOrADrawing) {
    platform::Surface surface;
    surface.resize(20, 10);
    surface.setBackground(Qt::yellow);
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Only columns 0 to 9 are made blue. Columns 10 to 19 stay transparent, so the yellow
    // background has to show there.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    surface.setImage(picture);
    QImage shown = surface.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(15, 5), QColor(Qt::yellow));

    // An opaque drawing, then one cleared in part by hand.
    surface.clearDrawing();
    surface.fillRect(0, 0, 20, 10, Qt::red);
    // Grabbed once while the drawing is whole, so the surface must notice the change made
    // afterwards directly in its image.
    EXPECT_EQ(surface.grab().toImage().pixelColor(15, 5), QColor(Qt::red));
    {
        QPainter painter(&surface.image());
        // Painting a transparent colour in the usual mode would change nothing; the Clear mode
        // sets the pixels themselves to transparent. The block ends the painter before the surface
        // is grabbed.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(10, 0, 10, 10, Qt::transparent);
    }
    shown = surface.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(15, 5), QColor(Qt::yellow));
}

// What the surface shows is its drawing, however it was drawn: shown before
// the drawing is read, after, and with the drawing cut and widened by
// resizing on the way.
TEST(SurfaceDrawing, ShowsWhatItsDrawingHolds) {
    // Each step starts on a fresh 200 by 100 surface with a green background. No colours are
    // listed for a step: what counts is that grab() and image() agree.
    struct Step {
        const char *what;
        std::function<void(platform::Surface &)> draw;
    };
    const QColor grey(224, 224, 224);
    const std::vector<Step> steps{
        {"only filled",
         [](platform::Surface &s) {
             s.fillRect(0, 0, 200, 60, Qt::black);
             s.fillRect(150, 5, 20, 40, Qt::white); // corners swapped
             s.fillRect(10, 50, 30, 70, QColor(0, 0, 255));
         }},
        {"filled over the edge, then cut and widened",
         [](platform::Surface &s) {
             s.fillRect(100, 20, 500, 500, Qt::red);
             s.resize(120, 40);
             s.resize(200, 100);
             s.fillRect(0, 90, 200, 100, Qt::green);
         }},
        {"translucent fill over opaque ones",
         [](platform::Surface &s) {
             s.fillRect(0, 0, 100, 100, Qt::black);
             // Lies half over the black fill (columns 50 to 99) and half over the background (100
             // to 149), so the result depends on what is beneath.
             s.fillRect(50, 0, 150, 100, QColor(255, 0, 0, 128));
         }},
        {"printed between fills",
         [](platform::Surface &s) {
             s.fillRect(0, 0, 200, 50, Qt::black);
             s.setPrintFont(courier(12));
             s.setPrintColour(Qt::white);
             s.setPrintPosition(10, 10);
             s.print(QStringLiteral("25 credits"));
             // Drawn after the text, so it must cover whatever the text put in columns 100 to 119.
             // Handling all fills before all texts would show here.
             s.fillRect(100, 0, 120, 100, Qt::yellow);
         }},
        {"cleared to a new background",
         [grey](platform::Surface &s) {
             s.fillRect(0, 0, 200, 100, Qt::black);
             s.setBackground(grey);
             s.fillRect(20, 20, 40, 40, Qt::white);
         }},
        {"many fills",
         [](platform::Surface &s) {
             // Narrow stripes with gaps: stripe i covers columns 5i to 5i + 2 and is 100 - i high.
             // The last, i = 39, takes columns 195 to 197 and 61 rows. Its colour parts are 234
             // and 21, so they stay within 0 to 255.
             for (int i = 0; i < 40; ++i)
                 s.fillRect(i * 5, 0, i * 5 + 3, 100 - i, QColor(i * 6, 255 - i * 6, 0));
         }},
        {"covered wholly",
         [](platform::Surface &s) {
             s.fillRect(10, 10, 20, 20, Qt::red);
             s.fillRect(0, 0, 200, 100, Qt::blue);
             s.fillRect(30, 30, 60, 60, Qt::white);
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        platform::Surface surface;
        surface.resize(200, 100);
        surface.setBackground(QColor(10, 120, 10));
        step.draw(surface);
        // The order matters: the first grab comes before image() is called and the second after
        // it, so reading the drawing must not change what is shown. RGB32 gives both sides one
        // format, which QImage's comparison needs.
        const QImage shownFirst = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawing = surface.image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawing.size(), QSize(200, 100));
        EXPECT_EQ(shownFirst, drawing);
        EXPECT_EQ(surface.grab().toImage().convertToFormat(QImage::Format_RGB32), drawing);
    }

    // The fill cut by the smaller size of a shown surface does not come back
    // when the surface grows again; the background fills what was never
    // drawn.
    platform::Surface surface;
    surface.resize(200, 100);
    surface.setBackground(grey);
    surface.show();
    // Once visible, the surface gets its resize events instead of having them held back, so the
    // step down to 120 by 40 really cuts the drawing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    surface.fillRect(100, 20, 500, 500, Qt::red);
    surface.resize(120, 40);
    surface.resize(200, 100);
    const QImage shown = surface.grab().toImage();
    // After the cut only columns 100 to 119 and rows 20 to 39 of the red fill are left. Pixel
    // (110, 30) is in that part, (110, 60) is below it and (150, 30) to its right.
    EXPECT_EQ(shown.pixelColor(110, 30), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(110, 60), grey);
    EXPECT_EQ(shown.pixelColor(150, 30), grey);
    // Rows 39 and 40 lie on either side of the cut, so an error of one row would show.
    EXPECT_EQ(surface.image().pixelColor(110, 39), QColor(Qt::red));
    EXPECT_EQ(surface.image().pixelColor(110, 40), grey);
}

TEST(StretchImage, RepaintsOnlyWhenItsPictureChanges) {
    QImage first(8, 8, QImage::Format_ARGB32_Premultiplied);
    first.fill(Qt::red);
    QImage second = first.copy();
    second.fill(Qt::blue);
    platform::StretchImage cell;
    cell.resize(8, 8);
    cell.setPicture(first);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    struct Counter final : QObject {
        int paints = 0;
        // Counts the paint events on their way to the cell. Returning false lets each go on to it,
        // so the cell still paints.
        bool eventFilter(QObject *, QEvent *event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    cell.installEventFilter(&counter);
    // A widget's update() only queues a repaint. Sending the posted events and then processing the
    // rest makes it happen before the count is read.
    const auto paintPending = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // Paints left over from showing the window are let through first, and the count then starts
    // from zero.
    paintPending();
    counter.paints = 0;
    // The same picture again must not cause a repaint.
    cell.setPicture(first);
    paintPending();
    EXPECT_EQ(counter.paints, 0);
    cell.setPicture(second);
    paintPending();
    // Exactly one: the new picture is shown, and not painted twice.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(cell.grab().toImage().pixelColor(4, 4), QColor(Qt::blue));
}

// A symbol drawn for the screen's ratio, shown in a smaller box (the pay
// table's 38 pixels), is scaled whole into it at every ratio, not cut to the
// box's share of its device pixels.
TEST(StretchImage, APictureForAnotherSizeIsScaledWholeAtEveryRatio) {
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QSize device = platform::devicePixels(QSize(73, 73), ratio);
        QImage picture(device, QImage::Format_RGB32);
        // Rounded down for an odd width, so the right and lower quarters take the rest: 73 pixels
        // are split into 36 and 37.
        const int half = device.width() / 2;
        QPainter quarters(&picture);
        quarters.fillRect(0, 0, half, half, Qt::red);
        quarters.fillRect(half, 0, device.width() - half, half, Qt::green);
        quarters.fillRect(0, half, half, device.height() - half, Qt::blue);
        quarters.fillRect(half, half, device.width() - half, device.height() - half, Qt::yellow);
        quarters.end();
        // Set only after painting, so that the quarters above are measured in device pixels.
        picture.setDevicePixelRatio(ratio);
        platform::StretchImage image;
        image.resize(38, 38);
        image.setPicture(picture);
        QImage shown(platform::devicePixels(image.size(), ratio), QImage::Format_RGB32);
        // Lets render() draw the 38-pixel widget over the whole of an image that holds more pixels
        // than that at the higher ratios.
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::white);
        image.render(&shown);
        const int w = shown.width(), h = shown.height();
        EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(w - 4, 3), QColor(Qt::green));
        EXPECT_EQ(shown.pixelColor(3, h - 4), QColor(Qt::blue));
        // This corner tells scaling from cutting. At ratio 1 the pixel is (34, 34), and a picture
        // cut to 38 pixels would still be red there, as the red quarter reaches to 35.
        EXPECT_EQ(shown.pixelColor(w - 4, h - 4), QColor(Qt::yellow));
    }
}

TEST(StretchImage, DrawsItsPictureScaledToItsSize) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, Qt::yellow);
    platform::StretchImage image;
    image.setPicture(picture);
    // One picture is kept while the size changes. In the 40 by 100 box each colour must still
    // reach its corner, so the picture's proportions are not kept.
    for (const QSize size : {QSize(73, 73), QSize(40, 100)}) {
        image.resize(size);
        const QImage shown = image.grab().toImage();
        const int w = size.width(), h = size.height();
        // Read two pixels in from the corners, far from the middle, where smooth scaling would mix
        // the four colours.
        EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(w - 3, 2), QColor(Qt::green));
        EXPECT_EQ(shown.pixelColor(2, h - 3), QColor(Qt::blue));
        EXPECT_EQ(shown.pixelColor(w - 3, h - 3), QColor(Qt::yellow));
    }
}

} // namespace
