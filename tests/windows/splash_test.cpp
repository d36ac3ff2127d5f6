// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/frmSplash.h"

#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/time_source.h"
#include "tools/make-assets/assets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Counts the paints a widget has received.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class ManualTime {
public:
    ManualTime() {
        // The splash picture is one of the program's built-in pictures.
        static const bool registered = [] {
            initAssets();
            return true;
        }();
        Q_UNUSED(registered);
        installed.emplace([this](platform::Services &services) { services.time = &source; });
    }
    platform::ManualTimeSource source;
    std::optional<platform::ScopedServices> installed;
};

// Processes events until `done` holds or a generous real-time bound passes;
// returns whether it held.
bool processUntil(const std::function<bool()> &done, int boundMs = 20000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < boundMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Gives the timers every chance to fire for a short while.
void processFor(int ms) {
    processUntil([] { return false; }, ms);
}

TEST(SplashWindow, IsShownAndPaintedBeforeTheMainWindowLoads) {
    ManualTime time;
    PaintCounter counter;
    bool loaderRan = false;
    bool visibleWhileLoading = false;
    int paintsBeforeLoading = 0;
    int intervalWhileLoading = -1;
    QPointer<frmSplash> splash;
    splash = new frmSplash([&] {
        loaderRan = true;
        visibleWhileLoading = splash->isVisible();
        paintsBeforeLoading = counter.paints;
        intervalWhileLoading = splash->timer().interval();
        return true;
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->installEventFilter(&counter);

    EXPECT_TRUE(splash->Form_Load());
    EXPECT_TRUE(loaderRan);
    EXPECT_TRUE(visibleWhileLoading);
    EXPECT_GE(paintsBeforeLoading, 1);
    EXPECT_EQ(intervalWhileLoading, 3000);
    delete splash.data();
}

TEST(SplashWindow, ReturnsWhatLoadingTheMainWindowReturned) {
    for (bool loaded : {true, false}) {
        ManualTime time;
        frmSplash splash([loaded] { return loaded; });
        EXPECT_EQ(splash.Form_Load(), loaded);
    }
}

// A failure the loading reports comes up in a message box, and the splash,
// which stays on top of every window, must not hide it.
TEST(SplashWindow, GivesWayToAnErrorReportedWhileLoading) {
    ManualTime time;
    bool visibleBefore = false, visibleAfter = true;
    frmSplash splash([&] {
        visibleBefore = splash.isVisible();
        platform::reportError(nullptr, QStringLiteral("REELORA"),
                              QStringLiteral("The picture \"0.emf\" cannot be loaded."));
        visibleAfter = splash.isVisible();
        return false;
    });
    EXPECT_FALSE(splash.Form_Load());
    EXPECT_TRUE(visibleBefore);
    EXPECT_FALSE(visibleAfter);
}

TEST(SplashWindow, UnloadsThreeSecondsAfterTheIntervalWasSet) {
    ManualTime time;
    QPointer<frmSplash> splash;
    // A slow main window: its load takes 1.2 s, which count towards the
    // splash's three seconds.
    splash = new frmSplash([&] {
        time.source.advance(1200ms);
        return true;
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(splash->Form_Load());

    // A click does not send it away early.
    QTest::mouseClick(splash.data(), Qt::LeftButton, {}, QPoint(200, 200));
    time.source.advance(1799ms);
    processFor(60);
    ASSERT_FALSE(splash.isNull()) << "unloaded before 3000 ms";
    EXPECT_TRUE(splash->isVisible());

    time.source.advance(1ms);
    EXPECT_TRUE(processUntil([&] { return splash.isNull(); }));
}

TEST(SplashWindow, OutlivedByAMainWindowLoadThatWaitsInItsOwnEventLoop) {
    ManualTime time;
    QPointer<frmSplash> splash;
    bool splashGoneDuringLoad = false;
    splash = new frmSplash([&] {
        // A message box during the load, left up past the three seconds.
        time.source.advance(3000ms);
        QEventLoop messageBox;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (splash.isNull() || waited.elapsed() > 20000)
                messageBox.quit();
        });
        poll.start(5);
        messageBox.exec();
        splashGoneDuringLoad = splash.isNull();
        return true;
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_TRUE(splash->Form_Load());
    EXPECT_TRUE(splashGoneDuringLoad);
    EXPECT_TRUE(splash.isNull());
    delete splash.data();
}

TEST(SplashWindow, IsAFramelessPictureWithTitleAndVersion) {
    ManualTime time;
    frmSplash splash([] { return true; });
    ASSERT_TRUE(splash.Form_Load());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.size(), QSize(452, 423));
    EXPECT_EQ(splash.windowTitle(), QString());

    EXPECT_EQ(splash.productName().text(), QStringLiteral(REELORA_EXPECTED_TITLE));
    EXPECT_EQ(splash.version().text(), QStringLiteral("Version " REELORA_EXPECTED_VERSION));
    for (const QLabel *label : {&splash.productName(), &splash.version()}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->font().family(), QStringLiteral("Courier New"));
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 18);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_FALSE(label->autoFillBackground());
        // The whole caption shows, and it sits inside the window.
        const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_GE(label->width(), text.width());
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(label->geometry().right(), splash.width());
        EXPECT_LE(label->y() + label->fontMetrics().ascent(), splash.height());
    }
    // The product name keeps its designed top (5640 twips), the version its
    // own (6000 twips), one below the other, both centred.
    EXPECT_EQ(splash.productName().y(), 5640 / 15);
    EXPECT_EQ(splash.version().y(), 6000 / 15);
    for (const QLabel *label : {&splash.productName(), &splash.version()})
        EXPECT_NEAR(label->geometry().center().x(), splash.width() / 2.0, 1.0);

    const QImage picture = splash.grab().toImage();
    const QByteArray folder = qgetenv("REELORA_TEST_PICTURES");
    if (!folder.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("splash.png")));
    // White caption text where the version stands.
    const QRect area = splash.version().geometry() & picture.rect();
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y) == QColor(Qt::white))
                ++white;
    EXPECT_GT(white, 50);

    // The splash picture fills the window, stretched from its own size.
    QFile file(QStringLiteral(":/reelora/splash.emf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const platform::PictureLoad own = platform::loadEmf(file.readAll(), Qt::black);
    ASSERT_TRUE(own.image.has_value()) << own.error.toStdString();
    const QImage stretched = own.image->scaled(splash.size());
    int alike = 0, compared = 0;
    for (int y = 10; y < 360; y += 25)
        for (int x = 10; x < splash.width(); x += 25) {
            const QColor a = picture.pixelColor(x, y), b = stretched.pixelColor(x, y);
            ++compared;
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) <
                60)
                ++alike;
        }
    EXPECT_GT(alike, compared * 8 / 10) << alike << " of " << compared;
}

} // namespace
