// SPDX-License-Identifier: GPL-2.0-or-later
// The "&view" menu and what the main window tells the recall and the
// statistics about each spin.

#include "reelora.h"

#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

void reelora::createViewMenu() {
    c_.viewer = menuBar()->addMenu(tr("&view"));
    c_.recaller = c_.viewer->addAction(tr("game recall"));
    c_.recaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(c_.recaller, &QAction::triggered, this, [this] { recaller_Click(); });
    c_.statisticser = c_.viewer->addAction(tr("session statistics"));
    c_.statisticser->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(c_.statisticser, &QAction::triggered, this, [this] { statisticser_Click(); });
    platform::makeMenuShortcutsWin(this, c_.viewer);

    // Whatever hides the file menu and locks its items (a spin) does the
    // same to this one, and gives it back with it.
    QAction *fileMenu = c_.filer->menuAction();
    connect(fileMenu, &QAction::changed, this, [this, fileMenu] {
        const bool usable = fileMenu->isVisible();
        c_.recaller->setEnabled(usable);
        c_.statisticser->setEnabled(usable);
        c_.viewer->menuAction()->setVisible(usable);
    });
}

void reelora::recaller_Click() {
    emit gameRecallAsked();
    shareViewShortcuts();
}

void reelora::statisticser_Click() {
    emit sessionStatisticsAsked();
    shareViewShortcuts();
}

// The view menu's shortcuts work from the windows it opens as well, which
// belong to this one: an action answers its shortcut in every window that
// holds it.
void reelora::shareViewShortcuts() {
    for (QDialog *view : findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        view->addAction(c_.recaller);
        view->addAction(c_.statisticser);
    }
}

// The settlement is complete and the meters still show the spin before: the
// record is kept first, so a game that ends while the result is being shown
// has it.
void reelora::recordSettledSpin() {
    emit spinSettling(game::recalledSpinOf(state_, shared_, lastSettlement_,
                                           QDateTime::currentMSecsSinceEpoch()));
}
