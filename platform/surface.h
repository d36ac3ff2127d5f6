// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

namespace platform {

// A drawing surface that keeps what is drawn on it: a persistent image
// painted in paintEvent, with filled rectangles and printed text. Used for
// picture boxes and the pay table's printed lines.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent = nullptr);

    void setBackground(QColor colour); // also clears the drawing to it
    QColor background() const { return background_; }
    // The drawing, always of the surface's size, also before the surface is
    // first shown; draw on it directly and call update() to show a change.
    QImage &image() {
        opaque_ = false; // what is drawn on it now may leave holes
        return image_;
    }
    const QImage &image() const { return image_; }
    // Keeps the image as the drawing, cut or widened to the surface's size.
    // An image for a denser screen (its devicePixelRatio above 1) covers its
    // size over that ratio and is painted pixel for pixel there; drawing on
    // it is still in pixels.
    void setImage(const QImage &image);

    // Filled rectangle from corner (x1, y1) to corner (x2, y2): it covers
    // the pixels from the smaller to the larger coordinate, the larger one
    // excluded, so (0, 0)-(793, 229) fills 793 x 229 pixels. The corners may
    // come in either order.
    void fillRect(int x1, int y1, int x2, int y2, QColor colour);

    // The print cursor: the top of the text stands at the print position.
    void setPrintPosition(double x, double y);
    QPointF printPosition() const { return cursor_; }
    void setPrintFont(const QFont &font);
    const QFont &printFont() const { return font_; }
    void setPrintColour(QColor colour);
    QColor printColour() const { return printColour_; }
    // Prints `text`; with endLine the cursor moves to the left edge one line
    // (the font's height) lower, otherwise to the end of the text.
    void print(const QString &text, bool endLine = true);
    // Clears everything printed or drawn back to the background.
    void clearDrawing();

    // Everything printed since the last clearDrawing(), for tests.
    struct PrintedText {
        QPointF position;
        QString text;
        QFont font;
        QColor colour;
    };
    const std::vector<PrintedText> &printed() const { return printed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor background_ = Qt::white;
    QImage image_;
    // Every pixel of the drawing is opaque, so that painting copies it
    // instead of blending it over the background.
    bool opaque_ = true;
    QPointF cursor_;
    void fitImageToSize();
    QFont font_;
    QColor printColour_ = Qt::black;
    std::vector<PrintedText> printed_;
};

// A picture area that draws its picture stretched to its own size. One that
// promises to paint opaquely (Qt::WA_OpaquePaintEvent) is given opaque
// pictures only: they are copied, not blended.
class StretchImage : public QWidget {
    Q_OBJECT
public:
    explicit StretchImage(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace platform
