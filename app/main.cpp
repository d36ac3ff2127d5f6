#include "startup_folder.h"

#include "game/random.h"
#include "game/shared_state.h"
#include "windows/frmSplash.h"
#include "windows/payout.h"

#if __has_include("mainwindow/reelora.h")
#include "mainwindow/reelora.h"
#define REELORA_HAS_MAIN_WINDOW 1
#endif
#if __has_include("winners/creditsdeck.h")
#include "winners/creditsdeck.h"
#include "winners/winners_file.h"
#define REELORA_HAS_NAME_ENTRY 1
#endif
#if __has_include("tools/make-assets/assets.h")
#include "tools/make-assets/assets.h"
#define REELORA_HAS_ASSETS 1
#endif

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
#ifdef REELORA_HAS_ASSETS
    initAssets();
#endif
    QDir::setCurrent(chooseGameFolder(QDir::currentPath(), QCoreApplication::applicationDirPath()));

    // Declared before every window so that it outlives them all.
    game::SharedState shared;
    game::MersenneRandom random;

#if defined(REELORA_HAS_MAIN_WINDOW) && defined(REELORA_HAS_NAME_ENTRY)
    std::unique_ptr<creditsdeck> nameEntry;
    std::unique_ptr<reelora> mainWindow;
    reeloraHooks hooks{
        [&] {
            payout table(shared, mainWindow->symbolPictures(), mainWindow.get());
            table.exec();
        },
        [&] { startWinnersOver(mainWindow.get()); },
        [&] {
            if (!nameEntry)
                nameEntry = std::make_unique<creditsdeck>(shared);
            nameEntry->show();
        },
    };
    auto loadMainWindow = [&] {
        mainWindow = std::make_unique<reelora>(shared, hooks, random);
        return mainWindow->Form_Load();
    };
#else
    auto loadMainWindow = [] { return false; };
#endif

    auto *splash = new frmSplash(loadMainWindow);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    if (!splash->Form_Load()) {
        // The main window has already said which file is missing.
        delete splash;
        return 1;
    }
    return app.exec();
}
