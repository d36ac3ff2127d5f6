// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Registers the pictures built into the program (":/reelora/icon.png",
// ":/reelora/arrow-right.png", ":/reelora/arrow-left.png", each with its
// versions for denser screens "@1.25x", "@1.5x" and "@2x" before ".png",
// and ":/reelora/splash.emf"). Call once before the first of them is used.
void initAssets();
