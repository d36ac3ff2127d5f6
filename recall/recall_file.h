// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/spin_recall.h"
#include "platform/byte_file.h"

#include <QString>

// The game recall kept in "recall.dat" in the player's data folder, whatever
// folder the game plays in.

inline constexpr const char *recallFileName = "recall.dat";
inline constexpr const char *damagedRecallSuffix = ".bad";

// The file in the player's data folder.
QString recallFilePath();

struct LoadedRecall {
    game::Recall recall;
    // One line for standard error when the file could not be used; empty
    // when it was read or was missing.
    QString problem;
};

// A missing file is an empty recall. A damaged one is an empty recall too,
// and is moved aside to the same name with ".bad" added (replacing an
// older one), so that the next save does not destroy the evidence and the
// player can still hand it to someone. A file that cannot be read is left
// alone.
LoadedRecall loadRecall(const QString &path);

// Replaces the file with `recall` in one step: a reader, or a game killed
// meanwhile, finds the old recall or the new one. Creates the folder when
// missing. Returns why it failed, or an empty text. `replaceStep` watches or
// breaks the replacement.
QString saveRecall(const game::Recall &recall, const QString &path,
                   const platform::ReplaceStepHook &replaceStep = {});

// The recall of a running game: read from the file when first needed, and
// written back after every spin; `replaceStep` is handed to every save.
class RecallStore {
public:
    explicit RecallStore(QString path = QString(), platform::ReplaceStepHook replaceStep = {});

    const game::Recall &recall();
    // Adds the spin and saves. A failure is written to standard error the
    // first time only, so a read-only folder does not fill the terminal.
    void record(const game::RecalledSpin &spin);

private:
    void load();

    QString path_;
    platform::ReplaceStepHook replaceStep_;
    game::Recall recall_;
    bool loaded_ = false;
    bool saveFailureReported_ = false;
};
