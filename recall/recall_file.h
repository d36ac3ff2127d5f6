// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "game/spin_recall.h"
#include "platform/byte_file.h"

#include <QString>

#include <functional>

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
    // For the player, a sentence, when the file could neither be read nor
    // moved aside: every save would fail on it, so no spin is kept until
    // the cause is gone.
    QString notKept;
};

// A missing file is an empty recall. A damaged one is an empty recall too,
// and is moved aside to the same name with ".bad" added (replacing an
// older one), so that the next save does not destroy the evidence and the
// player can still hand it to someone. So is anything in its place that
// cannot be read as a file (a folder, a file without read permission, any
// error but a missing file), which would make every save fail.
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
    // Adds the spin and saves. A failure is told the first time only, so a
    // read-only folder does not fill the terminal or the screen; the spins
    // go on being recalled in memory and saved again at every spin.
    void record(const game::RecalledSpin &spin);
    // Where the player is told, in a sentence, that spins are not being
    // kept (a save failed, or the file can neither be read nor moved
    // aside); without it, a line on standard error says so.
    void setTellPlayer(std::function<void(const QString &)> tell);

private:
    void load();
    void tell(const QString &line, const QString &sentence);

    QString path_;
    platform::ReplaceStepHook replaceStep_;
    game::Recall recall_;
    bool loaded_ = false;
    bool saveFailureReported_ = false;
    std::function<void(const QString &)> tellPlayer_;
};
