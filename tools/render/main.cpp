// SPDX-License-Identifier: GPL-2.0-or-later
// reelora-render [--own-size] [--ratio R] IN OUT.png
//
// Loads a picture file the way the game loads its symbols and writes what
// the game would draw: the 73 × 73 symbol canvas on white, or with
// --own-size the picture alone at its own size, which is at most 4096 × 4096
// pixels (larger pictures are refused); with --ratio, in the device pixels
// of a screen of R device pixels per pixel (146 × 146 at 2).

#include "platform/picture.h"
#include "reelora_version.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRefused = 1;
constexpr int kBadArguments = 2;

void printUsage(std::FILE *to) {
    std::fputs("usage: reelora-render [--own-size] [--ratio R] IN OUT.png\n"
               "       reelora-render --help | --version\n"
               "  draws IN on the 73 x 73 symbol canvas, or with --own-size at its own\n"
               "  size (at most 4096 x 4096 pixels), and writes it to OUT.png; with\n"
               "  --ratio R (1 to 8) as a screen of R device pixels per pixel shows it\n",
               to);
}

} // namespace

int main(int argc, char **argv) {
    // The command line is read before the application starts, so that the
    // answers to --help, --version and a wrong argument come alone, without
    // what starting Qt may print.
    bool ownSize = false;
    double ratio = 1;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--own-size")) {
            ownSize = true;
        } else if (argument == QLatin1String("--ratio")) {
            bool ok = false;
            ratio = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]).toDouble(&ok) : 0;
            if (!ok || !(ratio >= 1 && ratio <= 8)) {
                std::fputs("reelora-render: --ratio needs a number from 1 to 8\n", stderr);
                printUsage(stderr);
                return kBadArguments;
            }
            ++i;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printUsage(stdout);
            return EXIT_SUCCESS;
        } else if (argument == QLatin1String("--version")) {
            std::printf("reelora-render %s\n", reelora_build::version);
            return EXIT_SUCCESS;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            std::fprintf(stderr, "reelora-render: unknown option %s\n", qPrintable(argument));
            printUsage(stderr);
            return kBadArguments;
        } else {
            files.append(argument);
        }
    }
    if (files.size() != 2) {
        printUsage(stderr);
        return kBadArguments;
    }

    // Drawing text needs fonts but never a screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QString &in = files[0];
    const QString &out = files[1];

    const platform::PictureLoad loaded =
        platform::loadPicture(in, Qt::white, ownSize ? QSize() : platform::symbolCanvasSize, ratio);
    if (!loaded.image) {
        std::fprintf(stderr, "reelora-render: %s: %s\n", qPrintable(in), qPrintable(loaded.error));
        return kRefused;
    }
    // What a player sees: the picture over the background it is drawn on.
    const QSize canvas =
        ownSize ? platform::logicalSize(*loaded.image) : platform::symbolCanvasSize;
    const QImage onCanvas = platform::drawOnCanvas(*loaded.image, canvas);
    if (onCanvas.isNull()) {
        std::fprintf(stderr, "reelora-render: %s: there is not enough memory to draw the picture\n",
                     qPrintable(in));
        return kRefused;
    }
    // The canvas is opaque, so its pixels are already those of an opaque
    // image; taking them as such spares a conversion, which for a large
    // picture Qt would hand to threads that may fail to start when memory
    // is short, and then wait for them forever.
    QImage drawn(onCanvas.constBits(), onCanvas.width(), onCanvas.height(), onCanvas.bytesPerLine(),
                 QImage::Format_RGB32);
    drawn.setDevicePixelRatio(onCanvas.devicePixelRatio());
    if (!drawn.save(out, "PNG")) {
        std::fprintf(stderr, "reelora-render: %s: cannot write the PNG file\n", qPrintable(out));
        return kRefused;
    }
    return EXIT_SUCCESS;
}
