// reelora-render [--own-size] IN OUT.png
//
// Loads a picture file the way the game loads its symbols and writes what
// the game would draw: the 73 × 73 symbol canvas on white, or with
// --own-size the picture alone at its own size, which is at most 4096 × 4096
// pixels (larger pictures are refused).

#include "platform/picture.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRefused = 1;
constexpr int kBadArguments = 2;

void printUsage(std::FILE *to) {
    std::fputs("usage: reelora-render [--own-size] IN OUT.png\n"
               "  draws IN on the 73 x 73 symbol canvas, or with --own-size at its own\n"
               "  size (at most 4096 x 4096 pixels), and writes it to OUT.png\n",
               to);
}

} // namespace

int main(int argc, char **argv) {
    // Drawing text needs fonts but never a screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    bool ownSize = false;
    QStringList files;
    const QStringList arguments = app.arguments().mid(1);
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--own-size")) {
            ownSize = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printUsage(stdout);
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
    const QString &in = files[0];
    const QString &out = files[1];

    const platform::PictureLoad loaded =
        platform::loadPicture(in, Qt::white, ownSize ? QSize() : platform::symbolCanvasSize);
    if (!loaded.image) {
        std::fprintf(stderr, "reelora-render: %s: %s\n", qPrintable(in), qPrintable(loaded.error));
        return kRefused;
    }
    // What a player sees: the picture over the background it is drawn on.
    const QSize canvas = ownSize ? loaded.image->size() : platform::symbolCanvasSize;
    const QImage drawn =
        platform::drawOnCanvas(*loaded.image, canvas).convertToFormat(QImage::Format_RGB32);
    if (!drawn.save(out, "PNG")) {
        std::fprintf(stderr, "reelora-render: %s: cannot write the PNG file\n", qPrintable(out));
        return kRefused;
    }
    return EXIT_SUCCESS;
}
