// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/translations.h"

#include <QDir>
#include <QString>

#include <optional>

namespace platform {

class PictureConverter;

// Starts loading the picture module (platform/picture_converter.h), and the
// libraries it carries, on a thread of its own and returns at once, so that
// they are loaded while the display is set up. Safe before the application
// object exists.
void startLoadingPictureModule();

// The picture module's converter: the module is loaded now unless that has
// been tried, and a load started on the thread is waited for. Nothing when
// the module cannot be loaded. It stays loaded to the end.
PictureConverter *pictureConverter();

// Why the picture module cannot be loaded.
struct PictureModuleFailure {
    QString file;   // the module's file name
    QString folder; // where it belongs, or where it was found and refused
    QString reason; // a clause: why it cannot be loaded from there

    // All of it in one clause, the reason a picture cannot be loaded.
    QString clause() const {
        return translate("picture",
                         "the picture module \"%1\" cannot be loaded from the folder \"%2\": %3")
            .arg(file, QDir::toNativeSeparators(folder), reason);
    }
};

// Nothing once the module is loaded; it is loaded now unless that has been
// tried.
std::optional<PictureModuleFailure> pictureModuleFailure();

} // namespace platform
