// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

namespace assets {

// The sizes of the icon the desktop's menus and launchers look for.
inline constexpr std::array desktopIconSizes{16, 32, 48, 64, 128, 256};

// The window icon's drawing at `size` × `size` pixels, in full colour.
QImage desktopIconPicture(int size);

// The same drawing as a scalable picture (SVG).
QByteArray desktopIconSvg();

} // namespace assets
