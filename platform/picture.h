// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// A picture loaded from a ".jpg" or ".emf" file (or from bytes of one).
// A missing, empty, truncated, corrupt or malformed file, and one that would
// cost more than the picture work budget (emf_records.h) to draw, gives std::nullopt together
// with the reason; loading never reads outside the file, hangs, makes an
// unbounded allocation or throws (running out of memory is a failed load).
struct PictureLoad {
    // ARGB32_Premultiplied at the picture's own size, in device pixels at
    // the image's devicePixelRatio().
    std::optional<QImage> image;
    QString error; // why it failed, empty on success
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
// A vector picture is drawn for a screen of `devicePixelRatio` device
// pixels per pixel: the image has devicePixels(size, ratio) pixels, where
// size is the own size bounded to `visible` (both in pixels), is drawn from
// the vectors at that resolution (not enlarged from its own size) and
// carries the ratio, so that painting it at its size shows it pixel for
// pixel. Its device pixels are held to kMaxPictureSide a side, as a picture
// of its own size is. Raster files keep their pixels and ratio 1 whatever
// the ratio asked for. At ratio 1 the image is exactly the one of its own
// size.
//
// Loads on several threads at once share one pool of work, so that the
// pictures being converted together never cost more than about twice the
// budget of one picture.
PictureLoad loadPicture(const QString &path, QColor background = Qt::white, QSize visible = {},
                        qreal devicePixelRatio = 1);
PictureLoad loadEmf(const QByteArray &bytes, QColor background = Qt::white, QSize visible = {},
                    qreal devicePixelRatio = 1);

// The most work the loads have held of that pool at once since the last
// call, which starts the count again from what they hold now (for tests
// and benchmarks).
std::uint64_t takePictureWorkPeak();

// The same in two steps, for work started before the application object
// exists. The first needs no application: it walks the records and
// converts them to SVG. The second draws that, as loadEmf does, once the
// application has been made (Qt Svg's text asks for its fonts). Each takes
// its share of the work pool for as long as it runs.
struct ConvertedEmf {
    QString error; // why the picture cannot be drawn, empty when converted
    QByteArray svg;
    QSize ownSize;
    std::uint64_t work = 0; // what drawing it costs, in work units
};
ConvertedEmf convertEmf(const QByteArray &bytes);
PictureLoad drawConvertedEmf(const ConvertedEmf &picture, QColor background = Qt::white,
                             QSize visible = {}, qreal devicePixelRatio = 1);

// A length or size of `logical` pixels on a screen of the given ratio, to
// the nearest device pixel: a 73-pixel cell is 146 device pixels at 2 and
// 91 (91.25) at 1.25.
int devicePixels(int logical, qreal devicePixelRatio);
QSize devicePixels(QSize logical, qreal devicePixelRatio);

// The size in pixels an image covers when painted, whatever its ratio.
QSize logicalSize(const QImage &image);

// Where a picture drawn for a screen of `devicePixelRatio` lies beside the
// picture itself: "icon@2x.png" at 2, "icon@1.5x.png" at 1.5.
QString variantPath(const QString &path, qreal devicePixelRatio);

// What to paint, at the size of `own`, on a screen of `devicePixelRatio`:
// `own` itself at ratio 1; otherwise the variant drawn for that ratio, or
// else the 2× variant brought to the ratio's device pixels. `load` reads a
// variant and gives a null image when there is none. A variant that is not
// `own`'s size times its ratio belongs to some other picture and is
// ignored; without a usable variant `own` is returned, to be enlarged when
// it is painted.
QImage pictureForScreen(const QImage &own, const QString &path, qreal devicePixelRatio,
                        const std::function<QImage(const QString &)> &load);

// The canvas that one reel symbol is drawn into.
inline constexpr QSize symbolCanvasSize{73, 73};

// The picture drawn at the top-left of a canvas of the given size filled
// with `background`, clipped to the canvas: what a symbol canvas holds. The
// canvas has the picture's device pixel ratio and takes its device pixels
// one for one.
QImage drawOnCanvas(const QImage &picture, QSize canvas, QColor background = Qt::white);

} // namespace platform
