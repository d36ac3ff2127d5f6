// SPDX-License-Identifier: GPL-2.0-or-later
// The picture module linked into a program rather than loaded, for a
// program that links the picture libraries itself (the fuzz target, whose
// converter is an instrumented build of its own).
#include "platform/picture_converter.h"
#include "platform/picture_module.h"

extern "C" platform::PictureConverter *reelora_make_picture_converter();

namespace platform {

void startLoadingPictureModule() {}

PictureConverter *pictureConverter() {
    return reelora_make_picture_converter();
}

std::optional<PictureModuleFailure> pictureModuleFailure() {
    return std::nullopt;
}

} // namespace platform
