// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"
#include "game_windows.h"
#include "startup_folder.h"

#include "game/random.h"
#include "game/shared_state.h"
#include "platform/desktop_connection.h"
#include "platform/game_pictures.h"
#include "platform/memory_use.h"
#include "platform/player_files.h"
#include "platform/translations.h"
#include "platform/window_layout.h"
#include "reelora_version.h"
#include "tools/make-assets/assets.h"
#include "windows/frmSplash.h"
#include "winners/winners_file.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

int main(int argc, char **argv) {
    platform::keepHeapsSmall();
    // Before anything asks for a path: the player's files and settings are
    // kept under this name, with no organisation.
    QCoreApplication::setApplicationName(QStringLiteral("reelora"));
    const QString executableFolder = runningExecutableFolder();
    // Before any text is made, on any thread: the player's language is the
    // desktop's first one that the game speaks.
    const QString translations = translationsFolder(executableFolder);
    platform::loadTranslations(platform::chooseLanguage(QLocale::system().uiLanguages(),
                                                        platform::shippedLanguages(translations)),
                               translations);
    // Answered before the application connects to a display.
    if (const auto answer = answerCommandLine({argv + std::min(argc, 1), argv + argc})) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->exitCode;
    }
    if (const auto missing = platform::missingDesktop()) {
        std::fputs(missing->c_str(), stderr);
        return platform::noDesktopExitStatus;
    }
    initAssets();
    const GameFolders folders =
        chooseGameFolders(QDir::currentPath(), executableFolder,
                          installedDataFolder(executableFolder), platform::playerDataFolder());
    QDir::setCurrent(folders.play);
    setWinnersFolder(folders.winners);
    // Converting the pictures takes as long as connecting to the display:
    // both go on at once.
    platform::gamePictures().startConverting();
    platform::skipMissingSessionBus();
    std::optional<platform::DesktopConnectionWatch> watch(std::in_place);
    QApplication app(argc, argv);
    watch.reset();
    // Pictures still being drawn when the game ends early are finished
    // before the application object goes.
    const struct PoolDrained {
        ~PoolDrained() { QThreadPool::globalInstance()->waitForDone(); }
    } drained;
    platform::installTranslations();
    // Drawing needs the application object (painters ask for its fonts), and
    // the window opens on the primary screen: drawn for its ratio, on Qt's
    // thread pool, while the splash shows.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal screenRatio = screen ? screen->devicePixelRatio() : 1;
    platform::gamePictures().startDrawing(screenRatio);
    // The application id on Wayland: the menu entry's name, so that the
    // desktop finds its icon. On X the window class stays the application's
    // name, which the menu entry's StartupWMClass names.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(reelora_build::desktopId));

    // Declared before the windows so that it outlives them all: the
    // name-entry window reads the final balance after the main window is
    // gone.
    game::SharedState shared;
    game::MersenneRandom random;
    GameWindows windows;

    // A window system that keeps no window in front would put the main
    // window over the splash: there the main window is loaded hidden behind
    // it and shown as the splash goes.
    const bool shownBehindSplash = !platform::windowsStayInFront();
    QPointer<frmSplash> splash = new frmSplash([&] {
        windows.mainWindow = std::make_unique<reelora>(shared, random);
        connectGameWindows(*windows.mainWindow, shared, windows);
        windows.mainWindow->setShownOnLoad(!shownBehindSplash);
        return windows.mainWindow->Form_Load();
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    if (shownBehindSplash)
        QObject::connect(splash, &frmSplash::timeUp, &app, [&windows] {
            if (windows.mainWindow)
                windows.mainWindow->showLoaded();
        });
    // Start-up is over once the splash has gone with its picture.
    QObject::connect(splash, &QObject::destroyed, &app,
                     [] { QTimer::singleShot(0, &platform::returnFreedMemory); });
    if (!splash->Form_Load()) {
        // The main window has already said which file is missing, and where.
        delete splash.data();
        return 1;
    }
    const int exitCode = app.exec();
    // The game can end within the splash's three seconds.
    delete splash.data();
    return exitCode;
}
