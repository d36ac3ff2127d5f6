// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/emf_records.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace platform {

// What the picture module (platform/pictures) gives the picture loader: the
// EMF converter and libuemf's record checks, Qt Svg, which draws the
// converter's output, and libjpeg, which tells a whole JPEG stream from a
// damaged one. The module carries those
// libraries, so that the game loads them on a thread of its own while the
// display is set up instead of before main. The loader checks every file
// before it hands it over and words every failure itself.
enum class JpegVerdict { whole, corrupt, tooLarge, tooMuchWork, outOfMemory, unreadable };

struct EmfDrawing {
    enum class Outcome { drawn, notConverted, notDrawn, tooLarge, outOfMemory };
    Outcome outcome = Outcome::notConverted;
    QImage image; // ARGB32_Premultiplied, `device` pixels, when drawn
};

class PictureConverter {
public:
    virtual ~PictureConverter() = default;
    // libuemf's own check of the EMF record at `record`, whose size field
    // has been checked against the bytes that hold it.
    virtual bool emfRecordSafe(const char *record) = 0;
    // Decodes every scan line of a JPEG stream, into `image` when it is
    // given and the stream is whole; a stream wider or taller than
    // kMaxPictureSide is refused before any pixel is decoded, one of more
    // than a few dozen scans or that needs more than a hundred megabytes of
    // libjpeg's memory as soon as that is known.
    virtual JpegVerdict decodeJpeg(const QByteArray &bytes, QImage *image) = 0;
    // Converts the EMF records that passed the walk to SVG and draws it on
    // `background` into an image of `device` pixels, devicePixelRatio of
    // them to an SVG unit, from the top-left; what lies outside is cut. A
    // `device` size beyond kMaxPictureSide is refused once the SVG is known
    // to be drawable. May throw std::bad_alloc.
    virtual EmfDrawing drawEmf(const QByteArray &bytes, const EmfLayout &layout, QColor background,
                               QSize device, qreal devicePixelRatio) = 0;
};

// The module's one entry point, found by this name. The converter it gives
// lives as long as the module and is safe to use from several threads.
using MakePictureConverter = PictureConverter *(*)();
inline constexpr char makePictureConverterName[] = "reelora_make_picture_converter";

} // namespace platform
