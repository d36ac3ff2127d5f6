#pragma once

// Registers the pictures built into the program (":/reelora/icon.png",
// ":/reelora/arrow-right.png", ":/reelora/arrow-left.png",
// ":/reelora/splash.emf"). Call once before the first of them is used.
void initAssets();
