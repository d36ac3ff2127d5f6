// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf_builder.h"

#include "platform/picture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Runs the reelora-render tool as a separate process and judges it by its exit code, its two
// output streams and the picture it writes. render() starts the tool, waits for it and packs the
// result into a ToolRun, while the RenderTool fixture supplies a temporary folder for inputs and
// outputs. Expected pixels come either from the platform library called in the test's own process
// or from small EMF pictures built with a rectangle at a known place. Throughout, exit code 0
// stands for success, 1 for a picture that cannot be loaded and 2 for bad arguments.
const QString kFixtures = QStringLiteral(REELORA_FIXTURES_DIR "/emf/");

struct ToolRun {
    int exitCode = -1;
    QString errors;
    QString output;
};

// Blocks for up to 30 seconds. A timeout or a crash is recorded with EXPECT, so the calling test
// still gets a ToolRun and goes on. Both streams are read only after the end, since QProcess
// collects them meanwhile.
ToolRun render(const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(REELORA_RENDER_TOOL), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return ToolRun{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()),
                   QString::fromLocal8Bit(process.readAllStandardOutput())};
}

class RenderTool : public ::testing::Test {
protected:
    QString path(const QString &name) const { return folder.filePath(name); }
    // Gives back the full path, so a call can stand directly in an argument list. The local QFile
    // closes on return, which puts the bytes on disk before the tool is started.
    QString write(const QString &name, const QByteArray &bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    // GoogleTest builds a new fixture for each test and QTemporaryDir deletes its folder when
    // destroyed, so a check that no output exists cannot be upset by another test's file.
    QTemporaryDir folder;
};

} // namespace

TEST_F(RenderTool, HelpAndVersionAnswerWithoutAWordFromTheToolkit) {
    // Without a runtime folder Qt would warn about it once started; and
    // without a platform chosen, the tool picks its own.
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    bare.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const ToolRun version = render({QStringLiteral("--version")}, bare);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, QStringLiteral("reelora-render %1\n").arg(REELORA_VERSION));
    EXPECT_EQ(version.errors, QString());
    for (const char *help : {"--help", "-h"}) {
        const ToolRun run = render({QString::fromLatin1(help)}, bare);
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_TRUE(run.output.startsWith(QStringLiteral("usage: reelora-render"))) << help;
        EXPECT_EQ(run.errors, QString()) << help;
    }
    const ToolRun wrong = render({QStringLiteral("--frobnicate")}, bare);
    EXPECT_EQ(wrong.exitCode, 2);
    // Only the first line is compared, which leaves the tool free to print more after it.
    EXPECT_EQ(wrong.errors.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("reelora-render: unknown option --frobnicate"));
}

TEST_F(RenderTool, WritesWhatTheGameDrawsIntoASymbolCanvas) {
    for (const char *name : {"gradient", "paths", "shapes", "text"}) {
        const QString in = kFixtures + name + ".emf";
        const QString out = path(QString::fromLatin1(name) + ".png");
        const ToolRun run = render({in, out});
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.errors.toStdString();

        const platform::PictureLoad game = platform::loadPicture(in);
        ASSERT_TRUE(game.image);
        // QImage's comparison also looks at the format, and a PNG read back need not have the
        // canvas's format. Both sides are therefore brought to RGB32 first.
        const QImage expected = platform::drawOnCanvas(*game.image, platform::symbolCanvasSize)
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(written.size(), QSize(73, 73)) << name;
        EXPECT_EQ(written, expected) << name;
    }
}

TEST_F(RenderTool, WritesThePictureAtItsOwnSizeOnRequest) {
    // The blue rectangle covers columns 100 to 119 and rows 5 to 24, so pixel (110, 15) lies
    // inside it and (50, 15) to its left.
    const QString in =
        write("wide.emf", emftest::pictureWithRectangle(QRect(0, 0, 120, 30), QSize(120, 30),
                                                        QRect(100, 5, 20, 20), QColor(0, 0, 255)));
    const ToolRun run = render({"--own-size", in, path("wide.png")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage written(path("wide.png"));
    EXPECT_EQ(written.size(), QSize(120, 30));
    EXPECT_EQ(QColor(written.pixel(110, 15)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(written.pixel(50, 15)), QColor(Qt::white));

    // In the symbol canvas the same picture is cut at 73 pixels.
    ASSERT_EQ(render({in, path("cut.png")}).exitCode, 0);
    const QImage cut(path("cut.png"));
    EXPECT_EQ(cut.size(), QSize(73, 73));
    // Column 72 is the canvas's last, and the rectangle starts at column 100, so it is cut off.
    // Had the picture been scaled to the canvas's width, the rectangle would start near column 61
    // (100 * 73 / 120). Pixel (50, 50) lies below the picture's 30 rows and shows the bare canvas.
    EXPECT_EQ(QColor(cut.pixel(72, 15)), QColor(Qt::white));
    EXPECT_EQ(QColor(cut.pixel(50, 50)), QColor(Qt::white));
}

TEST_F(RenderTool, DrawsForADenserScreenOnRequest) {
    const QString in =
        write("wide.emf", emftest::pictureWithRectangle(QRect(0, 0, 120, 30), QSize(120, 30),
                                                        QRect(10, 5, 20, 20), QColor(0, 0, 255)));
    // At ratio 2 the canvas is 2 * 73 = 146 pixels wide, and the rectangle's columns 10 to 29
    // become 20 to 59. The pixels read at 15, 40 and 65 are thus left of it, inside it and right
    // of it.
    ASSERT_EQ(render({"--ratio", "2", in, path("canvas.png")}).exitCode, 0);
    const QImage canvas(path("canvas.png"));
    EXPECT_EQ(canvas.size(), QSize(146, 146));
    EXPECT_EQ(QColor(canvas.pixel(40, 30)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(canvas.pixel(15, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(canvas.pixel(65, 30)), QColor(Qt::white));
    // The converter puts the rectangle's sides on half pixels, which a
    // picture of its own size must blend; twice as many device pixels take
    // them whole.
    for (int x = 0; x < canvas.width(); ++x) {
        const QColor pixel(canvas.pixel(x, 30));
        EXPECT_TRUE(pixel == QColor(0, 0, 255) || pixel == QColor(Qt::white)) << x;
    }

    // The ratio multiplies the picture's own size here: 120 * 1.5 = 180 and 30 * 1.5 = 45.
    ASSERT_EQ(render({"--own-size", "--ratio", "1.5", in, path("own.png")}).exitCode, 0);
    EXPECT_EQ(QImage(path("own.png")).size(), QSize(180, 45));

    // A ratio of zero, one that is not a number, and an option standing last with no value after
    // it. The paths are otherwise good, so the ratio alone must cause the refusal.
    for (const QStringList &bad : {QStringList{"--ratio", "0", in, path("a.png")},
                                   QStringList{"--ratio", "two", in, path("a.png")},
                                   QStringList{in, path("a.png"), "--ratio"}}) {
        const ToolRun run = render(bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains("usage: reelora-render")) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("a.png")));
}

TEST_F(RenderTool, RefusesWhatTheGameRefusesAndWritesNothing) {
    const QByteArray good = emftest::pictureWithRectangle(QRect(0, 0, 73, 73), QSize(73, 73),
                                                          QRect(1, 1, 5, 5), Qt::red);
    const QString inputs[] = {
        path("missing.emf"),
        write("empty.emf", {}),
        write("truncated.emf", good.left(good.size() - 4)),
        write("garbage.jpg", QByteArray(64, 'x')),
    };
    for (const QString &in : inputs) {
        const QString out = path("out.png");
        // The refusal must hold for both ways of drawing. All the runs name the same output, which
        // has to be absent after each one.
        for (const bool ownSize : {false, true}) {
            const ToolRun run =
                render(ownSize ? QStringList{"--own-size", in, out} : QStringList{in, out});
            EXPECT_EQ(run.exitCode, 1) << in.toStdString();
            EXPECT_TRUE(run.errors.contains(in)) << run.errors.toStdString();
            EXPECT_FALSE(QFile::exists(out)) << in.toStdString();
        }
    }
}

TEST_F(RenderTool, BadArgumentsGiveTheUsage) {
    const QString in = kFixtures + "shapes.emf";
    // In order: no paths, no output, an option that must not be counted as a path, one path too
    // many, and an unknown option.
    const QStringList argumentLists[] = {
        {},
        {in},
        {"--own-size", in},
        {in, path("a.png"), path("b.png")},
        {"--size", in, path("a.png")},
    };
    for (const QStringList &arguments : argumentLists) {
        const ToolRun run = render(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains("usage: reelora-render")) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("a.png")));
}

// The converter does not check its allocations. With the address space
// limited at every level from too little to start the conversion to enough
// for it, the tool draws the picture or says there is not enough memory;
// it never crashes.
TEST_F(RenderTool, TooLittleMemoryForAConversionIsAFailedLoadNotACrash) {
#if defined(REELORA_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit lets through";
#else
    // 700 saved states, each holding a copy of a 2,000-point clip path:
    // inside the budget, and a hundred megabytes at the converter's peak.
    emftest::EmfBuilder b(QRect(0, 0, 72, 72), QSize(73, 73));
    std::vector<std::uint32_t> polygon = {0, 0, 72, 72, 2000};
    // Each point is packed into one number, x in the low 16 bits and y in the high 16. For i = 3,
    // x is 3 and y is 93 % 73 = 20. The remainders keep the points within 0 to 72.
    for (std::uint32_t i = 0; i < 2000; ++i)
        polygon.push_back(i % 73 | ((i * 31) % 73) << 16);
    // The clip path has to be set before the states are saved below, or the saved copies would not
    // hold it.
    b.record(59, {}).record(86, polygon).record(60, {}).record(67, {5});
    for (int i = 0; i < 700; ++i)
        b.record(33, {});
    const QString in = write("states.emf", b.solidBrush(1, Qt::red).select(1).endOfFile().finish());
    int drawn = 0, refused = 0;
    // 28 runs, from 60 to 600 MB in steps of 20.
    for (int megabytes = 60; megabytes <= 600; megabytes += 20) {
        QProcess process;
        process.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("ulimit -v %1; exec \"$0\" \"$1\" \"$2\"").arg(megabytes * 1024),
             QStringLiteral(REELORA_RENDER_TOOL), in, path("out.png")});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << megabytes << " MB";
        if (process.exitCode() == 0) {
            ++drawn;
            continue;
        }
        // Below some limit Qt itself cannot start; above it the load fails
        // with a reason.
        if (errors.contains(QStringLiteral("not enough memory")))
            ++refused;
    }
    // Both outcomes must turn up. If one is missing, the range of limits no longer reaches from
    // too little memory to enough, and the loop has not tested the border between them.
    EXPECT_GT(drawn, 0);
    EXPECT_GT(refused, 0);
#endif
}
