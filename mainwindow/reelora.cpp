// SPDX-License-Identifier: GPL-2.0-or-later
#include "reelora.h"

#include "game/bets.h"
#include "game/palette.h"
#include "game/paylines.h"
#include "game/symbol_draw.h"
#include "game/symbols.h"
#include "platform/animation_frames.h"
#include "platform/colours.h"
#include "platform/dialogs.h"
#include "platform/figure_text.h"
#include "platform/game_pictures.h"
#include "platform/graphical_button.h"
#include "platform/line_overlay.h"
#include "platform/media_player.h"
#include "platform/menu_shortcuts.h"
#include "platform/picture.h"
#include "platform/player_files.h"
#include "platform/screen_reader.h"
#include "platform/surface.h"
#include "platform/symbol_set.h"
#include "platform/symbol_text.h"
#include "platform/timer.h"
#include "platform/window_layout.h"
#include "reelora_version.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <thread>

namespace {

using platform::courierBold;
using platform::highlightColour;
using platform::nearestPixel;
using platform::windowBackColour;

constexpr float scaleWidth = static_cast<float>(reelora::clientWidth);
constexpr float scaleHeight = static_cast<float>(reelora::clientHeight);

const QColor meterRed(255, 0, 0);

// A picture box: its background colour with the picture drawn at the
// top-left, clipped to the box.
QImage pictureBoxImage(QSize size, QColor background, const QImage &picture) {
    if (picture.isNull()) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        return image;
    }
    return platform::drawOnCanvas(picture, size, background);
}

void setCaption(platform::GraphicalButton *button, const QString &caption) {
    button->setText(caption);
    button->setAccessibleName(caption);
}

// The reel cells and the direction signs are pictures to a screen reader,
// not empty panes. Qt's accessibility cache owns the interfaces made here.
QAccessibleInterface *pictureAccessible(const QString &, QObject *object) {
    const QString name = object->objectName();
    if (object->isWidgetType() &&
        (name == QLatin1String("Image1") || name == QLatin1String("Picture2") ||
         name == QLatin1String("Picture3")))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

constexpr const char *soundKey = "sound";
constexpr const char *fastFlashingKey = "fastFlashing";

// A flag of the settings file: "true", "1", "yes" or "on", or "false", "0",
// "no" or "off"; anything else, or no value, is the default.
bool readFlag(QSettings &settings, const QString &key, bool byDefault) {
    const QString text = settings.value(key).toString().trimmed().toLower();
    for (const char *yes : {"true", "1", "yes", "on"})
        if (text == QLatin1String(yes))
            return true;
    for (const char *no : {"false", "0", "no", "off"})
        if (text == QLatin1String(no))
            return false;
    return byDefault;
}

// A setting that cannot be written still holds for this game.
void writeFlag(const QString &key, bool value) {
    const std::unique_ptr<QSettings> settings = platform::openSettings();
    settings->setValue(key, value);
    settings->sync();
}

} // namespace

reelora::reelora(game::SharedState &shared, game::RandomSource &random, QWidget *parent)
    : QMainWindow(parent), shared_(shared), random_(random) {
    setWindowTitle(QString::fromUtf8(reelora_build::title));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(courierBold(9));
    pictureRatio_ = devicePixelRatioF();
    pictures_ = std::make_unique<platform::WindowPictures>(
        platform::gamePictures().takeWindowPictures(pictureRatio_));
    if (!pictures_->icon.isNull()) {
        QIcon windowIcon(QPixmap::fromImage(pictures_->icon));
        if (pictures_->iconForScreen.devicePixelRatio() != 1)
            windowIcon.addPixmap(QPixmap::fromImage(pictures_->iconForScreen));
        setWindowIcon(windowIcon);
    }
    static const bool picturesAccessible = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    (void)picturesAccessible;
    createControls();
    createMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

reelora::~reelora() {
    endGameOnce();
}

// However the window ends, a game ends with the name entry, and only once. A
// window whose start-up failed played no game and ends none.
void reelora::endGameOnce() {
    if (gameEnded_ || !loaded_)
        return;
    gameEnded_ = true;
    emit gameEnded();
}

// ---------------------------------------------------------------------------
// The controls as designed. Creation order is stacking order: the labels,
// cells and line shapes lie on the window's background below every button,
// text box and picture box, as light-weight controls do.

void reelora::createControls() {
    createBackground();
    c_.announcement = new platform::Announcement(c_.background);
    createLabels();
    createCells();
    createPictureBoxes();
    createButtons();
    createMeters();
    createTimers();
    connectButtons();
    setTabOrders();
}

void reelora::createBackground() {
    auto *background = new Backdrop(this);
    background->setFixedSize(clientWidth, clientHeight);
    background->setColour(windowBackColour);
    background->setAccessibleName(QString::fromUtf8(reelora_build::title));
    setCentralWidget(background);
    c_.background = background;
}

// The captions of the meters.
void reelora::createLabels() {
    auto makeLabel = [&](const QString &caption, QRect geometry) {
        auto *label = new QLabel(caption, c_.background);
        label->setGeometry(geometry);
        // A caption longer than its label (a translation) is drawn smaller.
        label->setFont(platform::fittingFont(courierBold(15.75), caption, geometry.width()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    c_.Label5 = makeLabel(tr("credits paid"), {72, 376, 201, 41});
    c_.Label3 = makeLabel(tr("total credits"), {400, 376, 185, 41});
    c_.Label2 = makeLabel(tr("TOTAL BET"), {56, 456, 121, 33});
    c_.Label1 = makeLabel(tr("NET GAIN"), {288, 456, 113, 33});
    {
        QPalette palette = c_.Label2->palette();
        palette.setColor(QPalette::WindowText, meterRed);
        c_.Label2->setPalette(palette);
    }
}

// The fifteen reel cells, placed by the start-up once the pictures are
// known, and the line shapes above them.
void reelora::createCells() {
    for (int k = 1; k <= game::cellCount; ++k) {
        auto *cell = new platform::StretchImage(c_.background);
        cell->setObjectName(QStringLiteral("Image1"));
        cell->setAccessibleName(
            tr("reel %1, row %2").arg(game::reelOfCell(k)).arg(game::rowOfCell(k) + 1));
        // A cell always shows a whole opaque frame: nothing beneath it needs
        // painting when it changes, which is fifteen times a display frame.
        cell->setAttribute(Qt::WA_OpaquePaintEvent);
        cell->hide();
        c_.Image1[k] = cell;
    }

    c_.Linem = new platform::LineOverlay(c_.background);
    c_.Linem->setGeometry(0, 0, clientWidth, clientHeight);
    c_.Linem->setAttribute(Qt::WA_TransparentForMouseEvents);
    c_.Linem->resize(std::size_t{1});
}

// The hidden canvas of the strobe's dark picture and the two direction signs.
void reelora::createPictureBoxes() {
    c_.Picture1 = new platform::Surface(c_.background);
    c_.Picture1->setGeometry(224, 872, 92, 138);
    c_.Picture1->setBackground(Qt::white);
    c_.Picture1->hide();

    c_.Picture2 = new platform::Surface(c_.background);
    c_.Picture2->setObjectName(QStringLiteral("Picture2"));
    c_.Picture2->setGeometry(88, 104, 32, 32);
    c_.Picture2->setBackground(highlightColour);
    c_.Picture2->setImage(pictureBoxImage({32, 32}, highlightColour, pictures_->arrowRight));
    c_.Picture2->setAccessibleName(tr("wins left to right"));

    c_.Picture3 = new platform::Surface(c_.background);
    c_.Picture3->setObjectName(QStringLiteral("Picture3"));
    c_.Picture3->setGeometry(680, 104, 33, 33);
    c_.Picture3->setBackground(highlightColour);
    c_.Picture3->setImage(pictureBoxImage({33, 33}, highlightColour, pictures_->arrowLeft));
    c_.Picture3->setAccessibleName(tr("wins right to left"));
    c_.Picture3->hide();
}

// SPIN, the direction, BET MAX, and the lines and credits buttons, which the
// start-up places and shows.
void reelora::createButtons() {
    auto makeButton = [&](QRect geometry, double points) {
        auto *button = new platform::GraphicalButton(c_.background);
        button->setGeometry(geometry);
        button->setFont(courierBold(points));
        button->setBackColor(windowBackColour);
        return button;
    };
    c_.Command1 = makeButton({576, 240, 209, 137}, 48);
    setCaption(c_.Command1, tr("SPIN"));
    c_.Command1->setPicture(pictures_->iconForScreen);
    c_.Command3 = makeButton({672, 384, 113, 73}, 9);
    setCaption(c_.Command3, tr("win both directions <---------->"));
    c_.Command3->setCheckable(true);
    c_.Command6 = makeButton({672, 464, 113, 73}, 20.25);
    setCaption(c_.Command6, tr("BET MAX"));
    for (int i = 1; i <= 5; ++i) {
        auto *button = makeButton({0, 232, 60, 65}, 8.25);
        button->setCheckable(true);
        button->hide();
        c_.Commandlines[i] = button;
    }
    for (int i = 1; i <= 10; ++i) {
        auto *button = makeButton({0, 304, 57, 57}, 8.25);
        setCaption(button, tr("1 credit per line"));
        button->setCheckable(true);
        button->hide();
        c_.Commandcre[i] = button;
    }
}

// The four meters, each named after its caption.
void reelora::createMeters() {
    auto makeMeter = [&](QRect geometry, bool readOnly, QLabel *caption) {
        auto *box = new platform::FigureText(c_.background);
        box->setGeometry(geometry);
        box->setFont(courierBold(18));
        box->setReadOnly(readOnly);
        box->setAccessibleName(caption->text());
        return box;
    };
    c_.Text1 = makeMeter({8, 400, 313, 41}, true, c_.Label5);
    c_.Text3 = makeMeter({336, 400, 321, 41}, true, c_.Label3);
    c_.Text2 = makeMeter({8, 480, 209, 41}, true, c_.Label2);
    c_.Text2->setText(QStringLiteral("1"));
    {
        QPalette palette = c_.Text2->palette();
        palette.setColor(QPalette::Base, QColor(255, 0, 0));
        c_.Text2->setPalette(palette);
    }
    c_.Text5 = makeMeter({232, 480, 209, 41}, true, c_.Label1);
    c_.Text5->setText(QStringLiteral("0"));
}

// The cells' stop timers, the timers of the spin's passes and of the
// strobe's phases, and the media player.
void reelora::createTimers() {
    for (int k = 1; k <= game::cellCount; ++k) {
        auto *timer = new platform::Timer(this);
        timer->onTimer([this, k] { Timera_Timer(k); });
        c_.Timera[k] = timer;
    }
    // Made after the stop timers: a stop and a pass due at the same moment
    // stop the cell before the pass.
    passTimer_ = new platform::Timer(this);
    passTimer_->onTimer([this] { spinPass(); });
    strobeTimer_ = new platform::Timer(this);
    strobeTimer_->onTimer([this] { strobeTimer_Timer(); });
    c_.MediaPlayer1 = new platform::MediaPlayer(this);
}

void reelora::connectButtons() {
    connect(c_.Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    // A choice is spoken where the player makes it, not where BET MAX makes
    // it on the way to its spin.
    connect(c_.Command3, &QAbstractButton::clicked, this, [this] {
        Command3_Click();
        announceStake(c_.Command3->accessibleName());
    });
    connect(c_.Command6, &QAbstractButton::clicked, this, [this] { Command6_Click(); });
    for (int i = 1; i <= 5; ++i)
        connect(c_.Commandlines[i], &QAbstractButton::clicked, this, [this, i] {
            Commandlines_Click(i);
            announceStake(c_.Commandlines[i]->text());
        });
    for (int i = 1; i <= 10; ++i)
        connect(c_.Commandcre[i], &QAbstractButton::clicked, this, [this, i] {
            Commandcre_Click(i);
            announceStake(c_.Commandcre[i]->text());
        });
}

void reelora::setTabOrders() {
    // SPIN first; then the other buttons, the lines and credits buttons, and
    // the meters.
    std::vector<QWidget *> order{c_.Command1, c_.Command3, c_.Command6};
    for (int i = 1; i <= 5; ++i)
        order.push_back(c_.Commandlines[i]);
    for (int i = 1; i <= 10; ++i)
        order.push_back(c_.Commandcre[i]);
    order.insert(order.end(), {c_.Text2, c_.Text1, c_.Text3, c_.Text5});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void reelora::createMenu() {
    c_.filer = menuBar()->addMenu(tr("&file"));
    auto add = [&](const QString &caption, QKeyCombination key, void (reelora::*handler)()) {
        QAction *action = c_.filer->addAction(caption);
        action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    c_.times = add(tr("credits times 10"), Qt::CTRL | Qt::Key_A, &reelora::times_Click);
    c_.divides = add(tr("credits divided by 10"), Qt::CTRL | Qt::Key_B, &reelora::divides_Click);
    c_.starter =
        add(tr("start table of winners over"), Qt::CTRL | Qt::Key_C, &reelora::starter_Click);
    c_.newor = add(tr("NEW GAME"), Qt::CTRL | Qt::Key_N, &reelora::newor_Click);
    c_.exitor = add(tr("EXIT"), Qt::CTRL | Qt::Key_X, &reelora::exitor_Click);
    c_.displayer = add(tr("DISPLAY PAY TABLE"), Qt::CTRL | Qt::Key_P, &reelora::displayer_Click);
    c_.divides->setEnabled(false);
    // Ctrl+A in a meter scales the credits; it does not select the text.
    platform::makeMenuShortcutsWin(this, c_.filer);

    // The options are the player's, kept from one game to the next.
    const std::unique_ptr<QSettings> settings = platform::openSettings();
    c_.options = menuBar()->addMenu(tr("&options"));
    auto addOption = [&](const QString &caption, const char *key, bool byDefault,
                         void (reelora::*handler)()) {
        QAction *action = c_.options->addAction(caption);
        action->setCheckable(true);
        action->setChecked(readFlag(*settings, QLatin1String(key), byDefault));
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    c_.sound = addOption(tr("sound"), soundKey, true, &reelora::sound_Click);
    c_.fastFlashing =
        addOption(tr("fast flashing"), fastFlashingKey, false, &reelora::fastFlashing_Click);
    c_.MediaPlayer1->setMuted(!c_.sound->isChecked());
    createViewMenu();
    // Hiding the menu during a spin must move nothing.
    platform::holdMenuBarHeight(menuBar());
}

// ---------------------------------------------------------------------------
// Start-up.

bool reelora::Form_Load() {
    // Centred on the screen at its designed size.
    adjustSize();
    platform::centreOnScreen(this);
    // The random source is seeded by its owner.
    state_.bothways = false;
    prepareLineShapes();
    if (!loadLinesPictures())
        return false;
    layOutCreditsButtons();
    shared_.creditsperline = *game::Amount::fromWhole(1);
    state_.linesplayed = 1;
    if (!loadSymbolPictures())
        return false;
    layOutCells();
    paintBackdrop();
    buildFrames();
    display();
    return true;
}

// The line shapes 1 to 100, hidden, 10 pixels wide, above the cells.
void reelora::prepareLineShapes() {
    c_.Linem->resize(std::size_t{101});
    for (std::size_t i = 1; i <= 100; ++i) {
        c_.Linem->segment(i).visible = false;
        c_.Linem->segment(i).width = 10;
    }
    c_.Linem->changed();
}

// The credits-per-line buttons: two rows of five that touch, from where the
// first was designed to the right and bottom edges' eighths.
void reelora::layOutCreditsButtons() {
    platform::GraphicalButton *first = c_.Commandcre[1];
    const float left = static_cast<float>(first->x());
    const float top = static_cast<float>(first->y());
    const float width = (scaleWidth - left) / 8.0f;
    const float height = (scaleHeight - top) / 8.0f;
    for (int i = 1; i <= 10; ++i) {
        const int column = (i - 1) % 5;
        const int row = (i - 1) / 5;
        platform::GraphicalButton *button = c_.Commandcre[i];
        button->setFont(courierBold(8));
        setCaption(button, tr("%n credits per line", nullptr, i));
        const float x = left + width * static_cast<float>(column);
        const float y = top + height * static_cast<float>(row);
        button->setGeometry(nearestPixel(x), nearestPixel(y), nearestPixel(width),
                            nearestPixel(height));
        button->setBackColor(windowBackColour);
        button->show();
    }
}

// The fifteen cells, the reels centred at 2/8 to 6/8 of the width.
void reelora::layOutCells() {
    const float cellW = static_cast<float>(game::cellWidth);
    const float cellH = static_cast<float>(game::cellHeight);
    for (int i = 1; i <= game::cellCount; ++i) {
        const float top = 5.0f + static_cast<float>(game::rowOfCell(i)) * cellH;
        const float left = game::reelLeftX(game::reelOfCell(i), scaleWidth, cellW);
        platform::StretchImage *cell = c_.Image1[i];
        cell->setGeometry(nearestPixel(left), nearestPixel(top), game::cellWidth, game::cellHeight);
        cell->show();
    }
}

void reelora::reportStartFailure(const QString &what, const QString &file, const QString &reason,
                                 const QString &folder) {
    QString message = platform::asSentence(
        tr("%1 \"%2\" cannot be loaded from the folder \"%3\", so the game cannot start")
            .arg(what, file,
                 QDir::toNativeSeparators(folder.isEmpty() ? QDir::currentPath() : folder)));
    if (!reason.isEmpty())
        message += QLatin1Char(' ') + platform::asSentence(reason);
    platform::reportError(this, QString::fromUtf8(reelora_build::title), message);
}

bool reelora::loadLinesPictures() {
    platform::GraphicalButton *first = c_.Commandlines[1];
    const float width = scaleWidth / 13.0f;
    const int top = first->y();
    if (!pictures_)
        pictures_ = std::make_unique<platform::WindowPictures>(
            platform::gamePictures().takeWindowPictures(pictureRatio_));
    // Read, in this order, up to the first that failed.
    const std::vector<platform::PictureLoad> &loads = pictures_->lines;
    for (int i = 1; i <= 5; ++i) {
        const int k = 2 * i - 1;
        const auto index = static_cast<std::size_t>(i - 1);
        if (index >= loads.size() || !loads[index].image) {
            reportStartFailure(tr("the picture of the lines button"), platform::linesPictureName(i),
                               index < loads.size() ? loads[index].error : QString());
            return false;
        }
        platform::GraphicalButton *button = c_.Commandlines[i];
        button->setGeometry(nearestPixel(width * static_cast<float>(k - 1)), top,
                            nearestPixel(width), first->height());
        button->setBackColor(windowBackColour);
        button->setPicture(pictures_->linesForScreen[index]);
        setCaption(button, tr("%n lines", nullptr, k));
        button->show();
    }
    // The buttons hold what they show.
    pictures_.reset();
    return true;
}

bool reelora::loadSymbolPictures() {
    platform::SymbolSet set = platform::gamePictures().takeSymbolSet(pictureRatio_);
    if (set.canvases.empty()) {
        const QString name = QStringLiteral("%1.emf").arg(0);
        reportStartFailure(tr("the first symbol picture"), name, set.failure);
        return false;
    }
    Pic1arr = std::move(set.canvases);
    framesBuilt_ = std::move(set.frames);
    shared_.maxsymbol = static_cast<std::int16_t>(Pic1arr.size() - 1);
    return true;
}

void reelora::paintBackdrop() {
    Backdrop *backdrop = c_.background;
    const int bandBottom = 3 * game::cellHeight + 10;
    backdrop->fillRect(0, 0, clientWidth, bandBottom, Qt::black);
    const float cellW = static_cast<float>(game::cellWidth);
    for (int reel = 1; reel <= 5; ++reel) {
        // The left of the reel's top cell, as the layout computed it.
        const float left = game::reelLeftX(reel, scaleWidth, cellW);
        const float top = 5.0f;
        backdrop->fillRect(nearestPixel(left - 5.0f), nearestPixel(top - 5.0f),
                           nearestPixel(left + cellW + 5.0f), 3 * game::cellHeight + 5, Qt::white);
    }
}

void reelora::buildFrames() {
    if (framesBuilt_.empty() || framesBuilt_.size() != Pic1arr.size() * game::framesPerSymbol)
        framesBuilt_ = platform::animationFrames(Pic1arr);
    Image2 = std::move(framesBuilt_);
    framesBuilt_.clear();
    // A symbol at rest is its canvas; where its frame shares the stacked
    // symbols' pixels, the canvas shares them too and its own copy goes.
    for (std::size_t s = 0; s < Pic1arr.size(); ++s) {
        const QImage &rest = Image2[s * game::framesPerSymbol];
        if (rest.constBits() != Pic1arr[s].constBits() && rest == Pic1arr[s] &&
            rest.devicePixelRatio() == Pic1arr[s].devicePixelRatio())
            Pic1arr[s] = rest;
    }
}

// ---------------------------------------------------------------------------
// The meters and the first game.

void reelora::display() {
    loaded_ = true;
    c_.Text3->setText(QString::fromUtf8(game::startingBalanceText));
    c_.Text1->show();
    c_.Command1->show();
    c_.Commandlines[1]->setBackColor(highlightColour);
    c_.Commandcre[1]->setBackColor(highlightColour);
    c_.Commandcre[1]->setChecked(true);
    state_.linesplayed = 1;
    shared_.creditsperline = *game::Amount::fromWhole(1);
    c_.Text1->setText(QStringLiteral("0"));
    c_.Text3->show();
    showChoices();
    updateScaleCommands();
    if (shownOnLoad_)
        show();
    platform::loadSoundOnFirstInput(this);
    drawlines(1);
    c_.Command1->setFocus();
    loadimages();
}

void reelora::showLoaded() {
    if (!loaded_)
        return;
    show();
    c_.Command1->setFocus();
}

void reelora::loadimages() {
    game::loadrand(state_, random_, shared_.maxsymbol);
    for (int k = 1; k <= game::cellCount; ++k) {
        showFrame(k, state_.cellframe[k]);
        describeCell(k);
    }
}

void reelora::showFrame(int cell, int frame) {
    c_.Image1[cell]->setPicture(Image2.at(static_cast<std::size_t>(frame)));
}

// Once a cell rests, a screen reader can tell its symbol.
void reelora::describeCell(int cell) {
    const int symbol = state_.cellframe[cell] / game::framesPerSymbol;
    c_.Image1[cell]->setAccessibleDescription(platform::symbolDescription(symbol));
}

void reelora::newor_Click() {
    c_.Text3->setText(QString::fromUtf8(game::startingBalanceText));
    updateScaleCommands();
    c_.announcement->announce(tr("new game, balance %1").arg(c_.Text3->text()));
    emit newGameStarted();
}

void reelora::exitor_Click() {
    close();
}

void reelora::starter_Click() {
    emit winnersStartOverAsked();
}

void reelora::displayer_Click() {
    emit payTableAsked();
}

// A close during a spin ends the spin at once. The close itself goes on
// from the event loop, so that the name-entry window opens after the step
// of the spin that was interrupted (a close from a handler of the window's
// own signals) has returned.
void reelora::closeEvent(QCloseEvent *event) {
    if (stage_ != SpinStage::idle) {
        stopSpin();
        hide();
        event->ignore();
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    endGameOnce();
    event->accept();
}

// Off, no wave file plays and no beep sounds.
void reelora::sound_Click() {
    c_.MediaPlayer1->setMuted(!c_.sound->isChecked());
    writeFlag(QLatin1String(soundKey), c_.sound->isChecked());
}

// On, the strobe flashes once every cycle, as fast as the clock steps.
void reelora::fastFlashing_Click() {
    writeFlag(QLatin1String(fastFlashingKey), c_.fastFlashing->isChecked());
}
