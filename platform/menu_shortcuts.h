// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

// Makes the shortcut keys of `menu`'s items work in `window` whichever of
// its controls has the focus: a text box, read-only or not, no longer keeps
// Ctrl+A, Ctrl+C, Ctrl+X and the like for itself when an item of the menu
// uses the key. While the menu is hidden or disabled, or the item is
// disabled or hidden, its key does nothing as a shortcut (a text box then
// gets it as usual). Both pointers are watched; nothing dangles when either
// goes away.
void makeMenuShortcutsWin(QWidget *window, QMenu *menu);

// Keeps `bar` at its present height (that of a bar showing its menus), so
// that hiding its only menu does not shrink it to nothing and move the
// window's contents up.
void holdMenuBarHeight(QMenuBar *bar);

} // namespace platform
