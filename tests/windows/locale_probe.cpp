// SPDX-License-Identifier: GPL-2.0-or-later
// locale_probe GAME_FOLDER: starts the symbol set and the splash picture on
// the game's own threads before the application object is made, as the game
// does, makes it (which sets the process's locale from the environment) and
// prints the decimal separator that locale writes, then one line per picture:
// its name and a digest of its pixels.
#include "platform/game_pictures.h"
#include "tools/make-assets/assets.h"
#include "windows/frmSplash.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>

namespace {

QByteArray digest(const QImage &image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(pixels.constScanLine(y)),
                                    qsizetype(pixels.width()) * 4));
    return QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) + ' ' +
           hash.result().toHex();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("usage: locale_probe GAME_FOLDER\n", stderr);
        return 2;
    }
    initAssets();
    platform::gamePictures().startConverting();
    QApplication app(argc, argv);
    // As the game does once its application object exists.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    platform::gamePictures().startDrawing(ratio);
    std::printf("decimal point %s\n", std::localeconv()->decimal_point);

    const platform::SymbolSet set = platform::gamePictures().takeSymbolSet(ratio);
    if (set.failedIndex >= 0)
        std::printf("failed %d: %s\n", set.failedIndex, qPrintable(set.failure));
    for (size_t i = 0; i < set.canvases.size(); ++i)
        std::printf("symbol %zu %s\n", i, digest(set.canvases[i]).constData());
    frmSplash splash({});
    std::printf("splash %s\n", digest(splash.grab().toImage()).constData());
    return 0;
}
