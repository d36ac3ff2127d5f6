// SPDX-License-Identifier: GPL-2.0-or-later
#include "winners_file.h"

#include "platform/byte_file.h"
#include "platform/dialogs.h"
#include "reelora_version.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>

// Deletes the winners file once the user confirms; no new table is written here, since the next
// loadwinners finds the file missing, creates it empty and returns the defaults.
void startWinnersOver(QWidget *parent) {
    startWinnersOver(parent, winnersFilePath());
}

void startWinnersOver(QWidget *parent, const QString &path) {
    const QString title = QString::fromUtf8(reelora_build::title);
    if (!platform::askYesNo(parent, title,
                            QCoreApplication::translate("winners",
                                                        "This will permenately delete table of "
                                                        "winners and start a new table of "
                                                        "winners")))
        return;
    // A relative path is resolved against the current directory only after the answer: "name.dat"
    // in /games becomes /games/name.dat, while an absolute path keeps its place.
    const platform::FileResult removed = platform::removeFile(
        QFile::encodeName(QDir::current().absoluteFilePath(path)).toStdString());
    // The reason is filled in after translation, so the lookup text stays constant.
    if (!removed.ok)
        platform::reportError(
            parent, title,
            QCoreApplication::translate("winners", "The table of winners was not deleted.\n%1")
                .arg(QString::fromStdString(removed.error)));
}
