// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the game's pictures and sounds:
//   make-assets GAME_DIR RESOURCE_DIR [ICON_DIR ICON_NAME]
// GAME_DIR receives the symbol pictures, the lines-button pictures and the
// wave files; RESOURCE_DIR the pictures built into the program; ICON_DIR the
// desktop's icon as a hicolor theme tree of pictures named ICON_NAME. The output
// depends on nothing but this program, byte for byte.
#include "desktop_icon.h"
#include "pictures.h"
#include "sounds.h"
#include "splash_art.h"
#include "symbol_art.h"

#include "game/symbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <cstdio>
#include <string>

namespace {

bool savePicture(const QImage &image, const QString &path, const char *format, int quality) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make-assets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool check(bool ok, const std::string &path) {
    if (!ok)
        std::fprintf(stderr, "make-assets: cannot write %s\n", path.c_str());
    return ok;
}

bool writeDesktopIcons(const QDir &folder, const QString &name) {
    bool ok = true;
    for (const int size : assets::desktopIconSizes) {
        const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        ok = QDir().mkpath(folder.filePath(apps)) &&
             savePicture(assets::desktopIconPicture(size),
                         folder.filePath(apps + "/" + name + ".png"), "png", -1) &&
             ok;
    }
    const QString scalable = folder.filePath(QStringLiteral("hicolor/scalable/apps"));
    QFile svg(scalable + "/" + name + ".svg");
    const bool svgOk = QDir().mkpath(scalable) && svg.open(QIODevice::WriteOnly) &&
                       svg.write(assets::desktopIconSvg()) >= 0 && svg.flush();
    return check(svgOk, svg.fileName().toStdString()) && ok;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s GAME_DIR RESOURCE_DIR [ICON_DIR ICON_NAME]\n", argv[0]);
        return 2;
    }
    const QDir game(QString::fromLocal8Bit(argv[1]));
    const QDir resources(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(game.path()) || !QDir().mkpath(resources.path())) {
        std::fprintf(stderr, "make-assets: cannot create the output folders\n");
        return 1;
    }
    auto inGame = [&](const QString &name) { return game.filePath(name).toStdString(); };

    bool ok = true;
    for (int symbol = 0; symbol < game::maxSymbols; ++symbol) {
        const std::string path = inGame(QString::number(symbol) + ".emf");
        ok = check(assets::writeSymbolPicture(path, symbol), path) && ok;
    }
    for (int lines = 1; lines <= 9; lines += 2) {
        ok = savePicture(assets::linesButtonPicture(lines),
                         game.filePath(QString::number(lines) + ".jpg"), "jpeg", 100) &&
             ok;
        // Beside the picture a player may replace, one for dense screens.
        ok = savePicture(assets::linesButtonPicture(lines, 2),
                         game.filePath(QString::number(lines) + "@2x.jpg"), "jpeg", 100) &&
             ok;
    }
    const struct {
        const char *name;
        std::vector<std::int16_t> samples;
    } sounds[] = {{"clink.wav", assets::clinkSound()},
                  {"chimes.wav", assets::chimesSound()},
                  {"clunk.wav", assets::clunkSound()},
                  {"jackpot.wav", assets::jackpotSound()}};
    for (const auto &sound : sounds) {
        const std::string path = inGame(sound.name);
        ok = check(assets::writeWave(path, sound.samples), path) && ok;
    }

    // Each picture of the program at its own size and for denser screens,
    // named as the game looks for them ("icon@1.5x.png").
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QString suffix =
            ratio == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(ratio);
        ok = savePicture(assets::iconPicture(ratio), resources.filePath("icon" + suffix), "png",
                         -1) &&
             ok;
        ok = savePicture(assets::arrowPicture(true, 32, ratio),
                         resources.filePath("arrow-right" + suffix), "png", -1) &&
             ok;
        ok = savePicture(assets::arrowPicture(false, 33, ratio),
                         resources.filePath("arrow-left" + suffix), "png", -1) &&
             ok;
    }
    const std::string splash = resources.filePath("splash.emf").toStdString();
    ok = check(assets::writeSplashPicture(splash), splash) && ok;
    if (argc == 5)
        ok = writeDesktopIcons(QDir(QString::fromLocal8Bit(argv[3])),
                               QString::fromLocal8Bit(argv[4])) &&
             ok;
    return ok ? 0 : 1;
}
