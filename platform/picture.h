#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace platform {

// A picture loaded from a ".jpg" or ".emf" file (or from bytes of one).
// A missing, empty, truncated, corrupt or malformed file, and one that would
// cost more than the picture work budget (emf_records.h) to draw, gives std::nullopt together
// with the reason; loading never reads outside the file, hangs, makes an
// unbounded allocation or throws (running out of memory is a failed load).
struct PictureLoad {
    std::optional<QImage> image; // ARGB32_Premultiplied at the picture's own size
    QString error;               // why it failed, empty on success
};

// ".emf" files are drawn at their own size (their frame at 96 dpi) on
// `background`, with the header's bounds (the device pixels drawn on)
// filling that size from the top-left: a picture made for the symbol
// canvas has bounds 0..72 and a frame of 73 pixels. Other files are read by
// Qt's image readers. EMF+ records are ignored; the plain EMF records that
// dual files carry beside them are drawn.
//
// With a valid `visible` size only the top-left part of that size is drawn
// and kept: the image is the picture's own size bounded to it, the same
// pixels as the top-left of the whole picture.
//
// Loads on several threads at once share one pool of work, so that the
// pictures being converted together never cost more than about twice the
// budget of one picture.
PictureLoad loadPicture(const QString &path, QColor background = Qt::white, QSize visible = {});
PictureLoad loadEmf(const QByteArray &bytes, QColor background = Qt::white, QSize visible = {});

// The canvas that one reel symbol is drawn into.
inline constexpr QSize symbolCanvasSize{73, 73};

// The picture drawn at the top-left of a canvas of the given size filled
// with `background`, clipped to the canvas: what a symbol canvas holds.
QImage drawOnCanvas(const QImage &picture, QSize canvas, QColor background = Qt::white);

} // namespace platform
