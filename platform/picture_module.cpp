// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture_module.h"

#include "platform/game_modules.h"
#include "platform/picture_converter.h"
#include "platform/translations.h"

#include <QDir>

#include <mutex>
#include <thread>

namespace platform {
namespace {

struct ModuleLoad {
    std::once_flag tried;
    PictureConverter *converter = nullptr;
    std::optional<PictureModuleFailure> failure;
};

// Defined before the loader thread, which uses it: the thread is joined
// first when the program ends.
ModuleLoad moduleLoad;
std::jthread loader;

QString quotedList(const QStringList &folders) {
    QStringList quoted;
    for (const QString &folder : folders)
        quoted.append(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(folder)));
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    return translate("picture", "%1 and %2").arg(quoted.join(QStringLiteral(", ")), last);
}

// Tried in every folder in turn; the first refusal is the one reported.
void loadModule(ModuleLoad &load) {
    const QString file = QStringLiteral(REELORA_PICTURE_MODULE);
    const GameModule module = openGameModule(file, makePictureConverterName);
    if (module.entry) {
        load.converter = reinterpret_cast<MakePictureConverter>(module.entry)();
        return;
    }
    if (!module.refusals.empty()) {
        const GameModule::Refusal &first = module.refusals.front();
        load.failure = PictureModuleFailure{
            file, first.folder,
            first.loaderError.isEmpty()
                ? translate("picture", "it lacks %1").arg(QLatin1String(makePictureConverterName))
                : first.loaderError};
        return;
    }
    // Named where it belongs: in the build for a program of the build,
    // else in the installed library folder.
    QStringList folders = module.folders;
    const QString belongs = folders.last();
    folders.removeAll(belongs);
    folders.removeDuplicates();
    QString reason = translate("picture", "it is not there");
    if (!folders.isEmpty())
        reason += (folders.size() > 1 ? translate("picture", ", nor in the folders %1")
                                      : translate("picture", ", nor in the folder %1"))
                      .arg(quotedList(folders));
    load.failure = PictureModuleFailure{file, belongs, reason};
}

} // namespace

void startLoadingPictureModule() {
    if (!loader.joinable())
        loader = std::jthread([] { pictureConverter(); });
}

PictureConverter *pictureConverter() {
    std::call_once(moduleLoad.tried, [] { loadModule(moduleLoad); });
    return moduleLoad.converter;
}

std::optional<PictureModuleFailure> pictureModuleFailure() {
    pictureConverter();
    return moduleLoad.failure;
}

} // namespace platform
