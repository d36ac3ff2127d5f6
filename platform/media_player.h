// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QWidget;

namespace platform {

class SoundOutput;

// The sound player of the main window, set by dispatch number:
// 1030 the play count, 1026 the file name (a name starts that wave file
// playing count times without blocking; "" stops it; a new name replaces
// what plays), 19 accepted and ignored. Without an audio device, or without
// the sound module, the game runs on silently.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int dispatchUnknown19 = 19;
    static constexpr int dispatchPlayCount = 1030;
    static constexpr int dispatchFileName = 1026;

    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // The play count is at least 1; the file name is a bare name looked up
    // in the current directory when it is set.
    void put(int dispatchId, const QVariant &value);

    // A muted player keeps its settings but plays nothing: muting stops
    // what plays, and a name set while muted starts nothing.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    int playCount() const { return playCount_; }
    const QString &fileName() const { return fileName_; }

private:
    void play();

    int playCount_ = 1;
    bool muted_ = false;
    QString fileName_;
    std::unique_ptr<SoundOutput> output_;
};

// Loads the sound module, and Qt Multimedia with it, on a thread of its own
// once the player first presses a key or a mouse button (or turns the
// wheel) while `window` is there: neither delays the first picture nor is
// held by a game that waits for its player, and the first sound seldom
// waits for them. A sound asked for earlier loads the module itself.
void loadSoundOnFirstInput(QWidget *window);

} // namespace platform
