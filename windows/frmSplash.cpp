// SPDX-License-Identifier: GPL-2.0-or-later
#include "frmSplash.h"

#include "platform/dialogs.h"
#include "platform/game_pictures.h"
#include "platform/window_layout.h"
#include "reelora_version.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

using platform::twipsPerPixel;

QRect fromTwips(int left, int top, int width, int height) {
    return QRect(left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
                 height / twipsPerPixel);
}

QLabel *makeLabel(QWidget *parent, const QRect &designed) {
    auto *label = new QLabel(QStringLiteral("Label1"), parent);
    label->setFont(platform::courierBold(18));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(designed);
    return label;
}

// The designed product-name label is narrower than its 18-point caption:
// a label keeps its designed top but is made wide enough for its caption and
// centred across the window, so that title and version stand one above the
// other in the middle.
void fitCaption(QLabel *label, int windowWidth) {
    const QRect designed = label->geometry();
    const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    const int width = std::max(designed.width(), text.width() + 2);
    const int height = std::max(designed.height(), text.height());
    label->setGeometry((windowWidth - width) / 2, designed.top(), width, height);
}

} // namespace

frmSplash::frmSplash(std::function<bool()> loadMainWindow)
    : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint),
      loadMainWindow_(std::move(loadMainWindow)) {
    setFixedSize(clientWidth, clientHeight);
    lblProductname = makeLabel(this, fromTwips(2880, 5640, 1335, 375));
    lblVersion = makeLabel(this, fromTwips(1920, 6000, 3495, 615));
    Timer2.setInterval(0);
    Timer2.onTimer([this] { Timer2_Timer(); });
}

// Taken only once the captions are laid out: the picture is drawn on a
// thread meanwhile.
const QImage &frmSplash::picture() {
    if (!picture_)
        picture_ = platform::gamePictures().takeSplashPicture();
    return *picture_;
}

bool frmSplash::Form_Load() {
    lblVersion->setText(tr("Version %1.%2.%3")
                            .arg(reelora_build::versionMajor)
                            .arg(reelora_build::versionMinor)
                            .arg(reelora_build::versionRevision));
    fitCaption(lblVersion, width());
    lblProductname->setText(QString::fromUtf8(reelora_build::title));
    fitCaption(lblProductname, width());
    platform::centreOnScreen(this);
    // The main window's load runs without returning to the event loop: the
    // splash must be on the screen and painted now, not merely scheduled.
    picture();
    show();
    repaint();
    Timer2.setInterval(displayMilliseconds);
    // The load may wait in an event loop of its own (a message box about a
    // missing file) for longer than the splash lasts, and the splash, with
    // the function it was given, can be gone when it returns.
    const QPointer<frmSplash> self(this);
    const std::function<bool()> load = loadMainWindow_;
    const bool loaded = load ? load() : false;
    if (!self)
        return loaded;
    // The main window came up over the splash; the splash stays in front
    // for the rest of its three seconds, as a splash does. Where a window
    // cannot be kept in front, the main window waits hidden until timeUp.
    if (loaded && isVisible() && !platform::headlessPlatform() && platform::windowsStayInFront())
        raise();
    return loaded;
}

void frmSplash::Timer2_Timer() {
    Timer2.setInterval(0);
    emit timeUp();
    close();
}

// The picture fills the window, stretched from its own size.
void frmSplash::drawContents(QPainter *painter) {
    if (picture().isNull())
        painter->fillRect(rect(), Qt::black);
    else
        painter->drawImage(rect(), picture());
}

void frmSplash::mousePressEvent(QMouseEvent *) {}
