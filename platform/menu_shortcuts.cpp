// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Keeps one application-wide event filter holding pairs of window and menu. A key press first
// arrives as a shortcut override, and the filter leaves it unaccepted when a live item of that
// window's menu uses the key, so the shortcut runs. If the shortcut then reaches an item that is
// disabled or hidden, or whose menu is, the filter swallows it. Apart from that, a separate helper
// fixes the menu bar's minimum height.
bool menuShown(const QMenu &menu) {
    const QAction *entry = menu.menuAction();
    // The menu's own action is asked because QMenu::isVisible() is true only while the menu is
    // popped open.
    return menu.isEnabled() && entry->isVisible() && entry->isEnabled();
}

bool itemLive(const QMenu &menu, const QAction &item) {
    return menuShown(menu) && item.isEnabled() && item.isVisible();
}

bool usesKey(const QAction &item, const QKeySequence &pressed) {
    const QList<QKeySequence> keys = item.shortcuts();
    // Whole sequences are compared, so an item on "Ctrl+K, Ctrl+C" does not match a press of
    // Ctrl+C.
    return std::any_of(keys.begin(), keys.end(),
                       [&](const QKeySequence &key) { return key == pressed; });
}

// One application-wide filter: a text box gets the shortcut-override event
// before any shortcut is tried and accepts it for its own editing keys, so
// the filter answers it first for the windows that asked.
class MenuShortcutFilter final : public QObject {
public:
    explicit MenuShortcutFilter(QObject *parent) : QObject(parent) {}

    void add(QWidget *window, QMenu *menu) {
        prune();
        entries_.push_back({window, menu});
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType())
            return overrideForWindowMenu(static_cast<QWidget *>(watched),
                                         static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::Shortcut)
            if (auto *item = qobject_cast<QAction *>(watched))
                return swallowDeadShortcut(*item);
        return false;
    }

private:
    struct Entry {
        QPointer<QWidget> window;
        QPointer<QMenu> menu;
    };

    void prune() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry &e) { return !e.window || !e.menu; }),
                       entries_.end());
    }

    bool overrideForWindowMenu(QWidget *target, QKeyEvent *key) {
        const QKeySequence pressed(key->keyCombination());
        for (const Entry &entry : entries_) {
            // Entries can outlive their window or menu until the next add() prunes them. The
            // window must be a top-level one, since window() returns the top-level ancestor.
            if (!entry.window || !entry.menu || target->window() != entry.window)
                continue;
            // Only the menu's direct items are looked at, not those inside submenus.
            for (const QAction *item : entry.menu->actions()) {
                if (usesKey(*item, pressed) && itemLive(*entry.menu, *item)) {
                    // Not accepted: the focused control does not keep the
                    // key, and the shortcut runs.
                    key->ignore();
                    return true;
                }
            }
        }
        return false;
    }

    bool swallowDeadShortcut(const QAction &item) {
        for (const Entry &entry : entries_)
            if (entry.menu && entry.menu->actions().contains(&item) && !itemLive(*entry.menu, item))
                return true;
        return false;
    }

    std::vector<Entry> entries_;
};

MenuShortcutFilter &filter() {
    // The filter is a child of the application and dies with it, which clears this pointer. The
    // application must exist before the first call.
    static QPointer<MenuShortcutFilter> instance;
    if (!instance) {
        instance = new MenuShortcutFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(instance);
    }
    return *instance;
}

} // namespace

void makeMenuShortcutsWin(QWidget *window, QMenu *menu) {
    if (window && menu)
        filter().add(window, menu);
}

void holdMenuBarHeight(QMenuBar *bar) {
    // With a hint of 22 and a present height of 25, the minimum becomes 25; zero sets nothing.
    const int height = std::max(bar->sizeHint().height(), bar->height());
    if (height > 0)
        bar->setMinimumHeight(height);
}

} // namespace platform
