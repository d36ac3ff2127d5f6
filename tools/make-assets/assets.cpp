// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets.h"

#include <QtCore/qglobal.h>

// Registers the compiled-in reelora_assets resource with Qt, outside any namespace as
// Q_INIT_RESOURCE requires.
void initAssets() {
    Q_INIT_RESOURCE(reelora_assets);
}
