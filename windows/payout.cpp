// SPDX-License-Identifier: GPL-2.0-or-later
#include "payout.h"

#include "game/paytable.h"
#include "platform/symbol_text.h"
#include "platform/window_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QShowEvent>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using platform::courierBold;
using platform::nearestPixel;

constexpr int pictureSize = 38;
constexpr double quarter = payout::clientWidth / 4.0;
// Text of a column starts this far right of the column's picture.
constexpr double textIndent = 50;

template <std::size_t N>
std::vector<QString> printTexts(const std::array<game::PayTableFigure, N> &figures) {
    std::vector<QString> texts;
    for (const auto &figure : figures)
        texts.push_back(figure ? QString::fromStdString(game::payTablePrintText(figure))
                               : payout::tr(" overflow "));
    return texts;
}

// Page 2's column headings ("3 any color combination" and so on), each as
// wide as the designed heading gives it, in characters of the print font.
constexpr int colourHeadingColumns = 24;

QString colourHeading(int count) {
    return QLatin1Char(' ') + payout::tr("%1 any color combination").arg(count);
}

// The table is painted text, which a screen reader cannot read; each row's
// picture is a Tab stop named with what its row says, and so are page 2's
// notes. Each row shows where the focus is.
class PayTableRow : public platform::StretchImage {
public:
    explicit PayTableRow(QWidget *parent) : platform::StretchImage(parent) {
        setObjectName(QStringLiteral("payTableRow"));
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        platform::StretchImage::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QAccessibleInterface *payTableAccessible(const QString &, QObject *object) {
    if (!object->isWidgetType())
        return nullptr;
    if (object->objectName() == QLatin1String("payTableRow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (object->objectName() == QLatin1String("payTableNotes"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}

QString spokenFigure(const game::PayTableFigure &figure) {
    return figure ? QString::fromStdString(figure->text()) : payout::tr("overflow");
}

// The trailing blank of a printed number covers nothing.
double visibleWidth(const QFontMetricsF &metrics, const QString &text) {
    QString visible = text;
    while (visible.endsWith(QChar(' ')))
        visible.chop(1);
    return metrics.horizontalAdvance(visible);
}

} // namespace

payout::payout(const game::SharedState &shared, const std::vector<QImage> &symbolPictures,
               QWidget *parent)
    : QDialog(parent), shared_(shared), pictures_(symbolPictures) {
    setWindowTitle(QString(61, QChar(' ')) + tr("PAY OUT TABLES AND RULES"));
    setFixedSize(clientWidth, clientHeight);
    setFont(courierBold(6.75));

    surface_ = new platform::Surface(this);
    surface_->setGeometry(0, 0, clientWidth, clientHeight);
    surface_->setBackground(Qt::white);
    surface_->setPrintFont(courierBold(6.75));
    surface_->setPrintColour(Qt::black);

    Command1 = new platform::GraphicalButton(this);
    Command1->setText(tr("PAGE 2"));
    Command1->setBackColor(Qt::white);
    Command1->setFont(courierBold(12));
    Command1->setGeometry(640, 528, 97, 33);
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });

    static const bool rowsAccessible = [] {
        QAccessible::installFactory(payTableAccessible);
        return true;
    }();
    (void)rowsAccessible;
    notes_ = new QWidget(this);
    notes_->setObjectName(QStringLiteral("payTableNotes"));
    notes_->setFocusPolicy(Qt::TabFocus);
    notes_->hide();

    Form_Load();
}

void payout::Form_Load() {
    platform::centreOnScreen(this);
    const int n = shared_.maxsymbol;
    for (int i = 0; i <= n; ++i) {
        auto *image = new PayTableRow(this);
        if (i < static_cast<int>(pictures_.size()))
            image->setPicture(pictures_[static_cast<std::size_t>(i)]);
        image->setGeometry(nearestPixel((i % 4) * quarter), 22 + pictureSize * (i / 4), pictureSize,
                           pictureSize);
        image->show();
        Imagear.push_back(image);
    }
    Command1->raise();
}

void payout::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Regaining the focus, or coming back from the task bar, must not print
    // page 1 over page 2.
    if (activations_ == 0)
        Form_Activate();
}

void payout::printEntry(double x, double y, double width, const std::vector<QString> &numbers) {
    const QFontMetricsF metrics(courierBold(6.75), &surface_->image());
    QString line;
    surface_->setPrintPosition(x, y);
    for (const QString &number : numbers) {
        if (!line.isEmpty() && visibleWidth(metrics, line + number) > width) {
            surface_->print(line, true);
            surface_->setPrintPosition(x, surface_->printPosition().y());
            line.clear();
        }
        line += number;
    }
    surface_->print(line, true);
}

void payout::Form_Activate() {
    ++activations_;
    platform::centreOnScreen(this);
    const double W = clientWidth;
    const QString header = QStringLiteral(" 2   3     4     5");
    for (int column = 0; column < 4; ++column) {
        surface_->setPrintPosition(column * W / 4 + textIndent, 0);
        surface_->print(header, column == 3);
    }
    surface_->print(QString(153, QChar('-')), true);

    const int n = shared_.maxsymbol;
    for (int i = 0; i <= n; ++i) {
        const auto pays = game::identicalSymbolPays(i, shared_.creditsperline);
        printEntry((i % 4) * W / 4 + textIndent, 32 + pictureSize * (i / 4), W / 4 - textIndent,
                   printTexts(pays));
        Imagear[static_cast<std::size_t>(i)]->setAccessibleName(
            tr("%1: 2 pay %2, 3 pay %3, 4 pay %4, 5 pay %5")
                .arg(platform::symbolDescription(i), spokenFigure(pays[0]), spokenFigure(pays[1]),
                     spokenFigure(pays[2]), spokenFigure(pays[3])));
    }
}

void payout::Command1_Click() {
    surface_->clearDrawing();
    const int n = shared_.maxsymbol;
    for (int i = 0; i <= n; ++i)
        if (i % 5 != 0)
            Imagear[static_cast<std::size_t>(i)]->hide();
    for (int i = 0; i <= n; i += 5) {
        Imagear[static_cast<std::size_t>(i)]->move(0, 22 + pictureSize * (i / 5));
        Imagear[static_cast<std::size_t>(i)]->show();
    }

    printColourHeadings();
    surface_->print(QString(72, QChar('-')), true);

    const QString gap(20, QChar(' '));
    for (int i = 0; i <= n; i += 5) {
        const auto texts = printTexts(game::colourRunPays(i, shared_.creditsperline));
        surface_->setPrintPosition(textIndent, 42 + pictureSize * (i / 5));
        surface_->print(texts[0] + gap + texts[1] + gap + texts[2], true);
        const auto pays = game::colourRunPays(i, shared_.creditsperline);
        Imagear[static_cast<std::size_t>(i)]->setAccessibleName(
            tr("%1, any figures: 3 in a row pay %2, 4 pay %3, 5 pay %4")
                .arg(platform::colourName(i), spokenFigure(pays[0]), spokenFigure(pays[1]),
                     spokenFigure(pays[2])));
    }

    // The notes begin on the line after the last colour row, but never over
    // the last colour's picture, which reaches below that line.
    const int lastPictureBottom = 22 + pictureSize * (n / 5) + pictureSize;
    if (surface_->printPosition().y() < lastPictureBottom)
        surface_->setPrintPosition(surface_->printPosition().x(), lastPictureBottom);

    surface_->setPrintColour(QColor(50, 50, 50));
    const QString notes[] = {tr("Paid for three (3) or more of the same color in a row!"),
                             tr("Too many combinations to show them all, it depends on"),
                             tr("combination of geometric figures, combo's of figures"),
                             tr("near the bottom of above list pays the most!!!!")};
    // A longer line of a translation is printed smaller, so that it stays
    // inside the window.
    const double notesTop = surface_->printPosition().y();
    for (const QString &note : notes) {
        const QString line = QLatin1Char(' ') + note;
        surface_->setPrintFont(
            platform::fittingFont(courierBold(16), line, clientWidth, &surface_->image()));
        surface_->print(line, true);
    }
    const int top = static_cast<int>(notesTop);
    notes_->setGeometry(0, top, clientWidth,
                        std::max(1, static_cast<int>(surface_->printPosition().y()) - top));
    notes_->setAccessibleName(
        QStringList(std::begin(notes), std::end(notes)).join(QLatin1Char(' ')));
    notes_->show();
    // The button pressed goes. The focus moves once, to the first row, which
    // already says what page 2 pays: a screen reader reads on from there, and
    // its where-am-I names that row, not the hidden button.
    Imagear.front()->setFocus();
    Command1->hide();
}

// The three headings on one line, as designed, while each fits its column;
// otherwise each at its column's place, in a font small enough for it, so
// that the columns of figures below stay under their headings.
void payout::printColourHeadings() {
    const QFont designed = courierBold(6.75);
    const QFontMetricsF metrics(designed, &surface_->image());
    const double column = colourHeadingColumns * metrics.horizontalAdvance(QChar(' '));
    QString line;
    bool fits = true;
    for (int count = 3; count <= 5; ++count) {
        const QString heading = colourHeading(count);
        fits = fits && heading.size() <= colourHeadingColumns;
        line += count == 5 ? heading : heading.leftJustified(colourHeadingColumns);
    }
    surface_->setPrintPosition(textIndent, 0);
    if (fits) {
        surface_->print(line, true);
        return;
    }
    // A heading too long even at the smallest size goes on over more lines
    // of its column, and the rule below moves down under them.
    double below = QFontMetrics(designed, &surface_->image()).height();
    for (int count = 3; count <= 5; ++count) {
        const QString heading = colourHeading(count);
        const QFont font = platform::fittingFont(designed, heading, column, &surface_->image());
        const QFontMetricsF fitted(font, &surface_->image());
        // Every line keeps the heading's leading blank, under which the
        // figures' own leading blank stands.
        const QString blank(QLatin1Char(' '));
        QStringList lines{blank};
        for (const QString &word : heading.trimmed().split(QLatin1Char(' '))) {
            const QString longer =
                lines.back() == blank ? lines.back() + word : lines.back() + blank + word;
            if (lines.back() != blank && fitted.horizontalAdvance(longer) > column)
                lines << blank + word;
            else
                lines.back() = longer;
        }
        surface_->setPrintFont(font);
        double y = 0;
        for (const QString &line : lines) {
            surface_->setPrintPosition(textIndent + (count - 3) * column, y);
            surface_->print(line, false);
            y += QFontMetrics(font, &surface_->image()).height();
        }
        below = std::max(below, y);
    }
    surface_->setPrintFont(designed);
    surface_->setPrintPosition(0, below);
}
