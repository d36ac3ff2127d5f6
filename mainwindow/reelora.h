// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "backdrop.h"
#include "game/game_state.h"
#include "game/random.h"
#include "game/settlement.h"
#include "game/shared_state.h"
#include "game/spin.h"
#include "game/spin_recall.h"
#include "game/strobe.h"
#include "platform/keyboard_lock.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace platform {
struct WindowPictures;
class GraphicalButton;
class Announcement;
class LineOverlay;
class MediaPlayer;
class StretchImage;
class Surface;
class Timer;
} // namespace platform

// The game window: five reels of three cells, the bet controls, the meters,
// the "&file" menu and the "&options" menu.
class reelora : public QMainWindow {
    Q_OBJECT
public:
    reelora(game::SharedState &shared, game::RandomSource &random, QWidget *parent = nullptr);
    ~reelora() override;

    // The start-up sequence; ends with display. Returns false after reporting
    // (a line on standard error and a message box naming the file and the
    // folder) when the first symbol picture or a lines-button picture is
    // missing or fails to load.
    bool Form_Load();
    // Whether the load shows the window at its end (the default). A window
    // loaded hidden is shown later by showLoaded.
    void setShownOnLoad(bool shown) { shownOnLoad_ = shown; }
    // Shows a window whose load is over, with the focus on SPIN.
    void showLoaded();
    // The symbol canvases (Pic1arr 0..maxsymbol), for the pay table window;
    // on a denser screen in its device pixels, at its devicePixelRatio.
    const std::vector<QImage> &symbolPictures() const { return Pic1arr; }

    // ---- Read-only views for tests, benchmarks and tools ----

    // Client-area size; every position of the layout is relative to it.
    static constexpr int clientWidth = 793;
    static constexpr int clientHeight = 550;

    const game::GameState &state() const { return state_; }
    // The animation frames (Image2): frame f is frames()[f], in the same
    // device pixels as the symbol canvases.
    const std::vector<QImage> &frames() const { return Image2; }
    // The last settlement, as it was replayed on the screen.
    const game::Settlement &lastSettlement() const { return lastSettlement_; }
    // True from the press of SPIN until its settlement has been shown.
    bool spinInProgress() const { return stage_ != SpinStage::idle; }
    // Beeps sounded by the window since it was made (cell stops and strobe
    // cycles), none while the sound is off.
    int beepCount() const { return beepCount_; }
    // Cycles of the strobe (each with a beep) since the window was made.
    int strobeCycleCount() const { return strobeCycleCount_; }
    // Passes of the spin animation since the window was made.
    int animationPassCount() const { return animationPassCount_; }

    struct Controls {
        Backdrop *background = nullptr;
        platform::GraphicalButton *Command1 = nullptr; // SPIN
        platform::GraphicalButton *Command3 = nullptr; // direction
        platform::GraphicalButton *Command6 = nullptr; // BET MAX
        game::Numbered<platform::GraphicalButton *, 5> Commandlines{};
        game::Numbered<platform::GraphicalButton *, 10> Commandcre{};
        QLineEdit *Text1 = nullptr; // credits paid
        QLineEdit *Text2 = nullptr; // total bet
        QLineEdit *Text3 = nullptr; // total credits
        QLineEdit *Text5 = nullptr; // net
        QLabel *Label1 = nullptr;
        QLabel *Label2 = nullptr;
        QLabel *Label3 = nullptr;
        QLabel *Label5 = nullptr;
        platform::Surface *Picture1 = nullptr;
        platform::Surface *Picture2 = nullptr;
        platform::Surface *Picture3 = nullptr;
        game::PerCell<platform::StretchImage *> Image1{};
        platform::LineOverlay *Linem = nullptr; // segments 1..100
        game::PerCell<platform::Timer *> Timera{};
        platform::MediaPlayer *MediaPlayer1 = nullptr;
        // What a screen reader says of a result or a choice.
        platform::Announcement *announcement = nullptr;
        QMenu *filer = nullptr;
        QAction *times = nullptr;
        QAction *divides = nullptr;
        QAction *starter = nullptr;
        QAction *newor = nullptr;
        QAction *exitor = nullptr;
        QAction *displayer = nullptr;
        QMenu *options = nullptr;
        QAction *sound = nullptr;        // checkable, kept in the settings
        QAction *fastFlashing = nullptr; // checkable, kept in the settings
        QMenu *viewer = nullptr;
        QAction *recaller = nullptr;
        QAction *statisticser = nullptr;
    };
    const Controls &controls() const { return c_; }

signals:
    // What the player asked of the other windows, from the menus.
    void payTableAsked();          // "DISPLAY PAY TABLE"
    void winnersStartOverAsked();  // "start table of winners over"
    void gameRecallAsked();        // "game recall"
    void sessionStatisticsAsked(); // "session statistics"
    // NEW GAME: the balance is back at its start.
    void newGameStarted();
    // The game played here is over: EXIT, or the end of the window. Once
    // per window, and never after a start-up that failed.
    void gameEnded();
    // A spin is settled and about to be shown; the meters do not show it yet.
    void spinSettling(const game::RecalledSpin &spin);
    // After each pass of the spin animation has moved the cells.
    void animationPass();
    // Each phase of the strobe, once the cells show it (dark or lit).
    void strobePhase(bool dark);
    // A spin has been settled and the controls given back.
    void spinSettled();
    // The lines, the credits per line or the direction changed.
    void betChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Start-up.
    void createControls();
    void createBackground();
    void createLabels();
    void createCells();
    void createPictureBoxes();
    void createButtons();
    void createMeters();
    void createTimers();
    void connectButtons();
    void setTabOrders();
    void createMenu();
    void createViewMenu();
    // Names the folder the file was looked for in, the current one unless
    // another is given.
    void reportStartFailure(const QString &what, const QString &file, const QString &reason,
                            const QString &folder = {});
    void prepareLineShapes();
    bool loadLinesPictures();
    void layOutCreditsButtons();
    void layOutCells();
    bool loadSymbolPictures();
    void buildFrames();
    void paintBackdrop();
    void display();
    void loadimages();
    void showFrame(int cell, int frame);
    void describeCell(int cell);

    // The spin and its settlement: steps fired by the pass timer, the stop
    // timers and the strobe timer.
    void Command1_Click();
    void Timera_Timer(int index);
    void spinPass();
    void settleSpin();
    void startStrobe();
    void strobeTimer_Timer();
    void showStrobePhase(bool afterBeep);
    void finishSettlement();
    void stopSpin();
    void lockControls();
    void unlockControls();
    void displayline(int line);
    void hideSegments(int first, int last);
    void drawlines(std::int32_t n);
    void soundBeep();

    // Bet controls.
    void Commandlines_Click(int index);
    void Commandcre_Click(int index);
    void Command3_Click();
    void Command6_Click();
    void times_Click();
    void divides_Click();
    void writeStake();
    void showChoices();
    void announceStake(const QString &choice);
    void announceSettlement();
    void relabelCreditsButtons();
    void updateScaleCommands();
    game::Amount currentBalance() const;
    void playSound(const QString &file, int count);

    // Game commands.
    void newor_Click();
    void exitor_Click();
    void starter_Click();
    void displayer_Click();
    void sound_Click();
    void fastFlashing_Click();
    void endGameOnce();
    void recaller_Click();
    void statisticser_Click();
    void shareViewShortcuts();
    void recordSettledSpin();

    game::SharedState &shared_;
    game::RandomSource &random_;
    game::GameState state_;
    Controls c_;

    // Device pixels per pixel of the screen the window starts on: the
    // symbols, frames and pictures are drawn for it.
    qreal pictureRatio_ = 1;
    // Until the lines buttons have their pictures.
    std::unique_ptr<platform::WindowPictures> pictures_;
    std::vector<QImage> Pic1arr;      // symbol canvases
    std::vector<QImage> Image2;       // animation frames
    std::vector<QImage> framesBuilt_; // built with the symbol set, until taken
    game::Settlement lastSettlement_;

    enum class SpinStage { idle, turning, settling };
    SpinStage stage_ = SpinStage::idle;
    std::optional<game::Spin> spin_; // while the cells turn
    platform::Timer *passTimer_ = nullptr;
    platform::Timer *strobeTimer_ = nullptr;
    // Where the settlement's strobes have got to.
    struct StrobeProgress {
        std::size_t index = 0;         // into lastSettlement_.strobes
        std::int32_t cyclesBefore = 0; // cycles of the strobes before it
        std::int32_t cycles = 0;
        std::int32_t cycle = 0;
        bool afterBeep = false; // the phase on show is the cycle's second
        bool shownDark = false;
    } strobe_;
    bool gameEnded_ = false; // gameEnded has been emitted
    bool loaded_ = false;    // start-up reached display: a game was played
    bool shownOnLoad_ = true;
    int beepCount_ = 0;
    platform::KeyboardLock keyboardLock_; // engaged while the reels turn
    int strobeCycleCount_ = 0;
    int animationPassCount_ = 0;
};
