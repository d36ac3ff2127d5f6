// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/emf_records.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>

namespace platform {

// The picture loader's use of the libraries that convert and check
// pictures: the EMF converter and libuemf's record checks, Qt Svg, which
// draws the converter's output, and libjpeg, which tells a whole JPEG
// stream from a damaged one. The loader checks every file before it hands
// it over and words every failure itself. Each call keeps no state and is
// safe on any thread.
enum class JpegVerdict { whole, corrupt, tooLarge, tooMuchWork, outOfMemory, unreadable };

struct EmfDrawing {
    enum class Outcome { drawn, notDrawn, tooLarge, outOfMemory };
    Outcome outcome = Outcome::notDrawn;
    QImage image; // ARGB32_Premultiplied, `device` pixels, when drawn
};

// libuemf's own check of the EMF record at `record`, whose size field has
// been checked against the bytes that hold it.
bool emfRecordSafe(const char *record);

// Decodes every scan line of a JPEG stream, into `image` when it is given
// and the stream is whole; a stream wider or taller than kMaxPictureSide is
// refused before any pixel is decoded, one of more than a few dozen scans or
// that needs more than a hundred megabytes of libjpeg's memory as soon as
// that is known.
JpegVerdict decodeJpeg(const QByteArray &bytes, QImage *image);

// Converts the EMF records that passed the walk to SVG, one SVG unit to a
// pixel of the picture's own size; nothing when the converter fails. Needs
// no application object. May throw std::bad_alloc.
std::optional<QByteArray> convertEmfToSvg(const QByteArray &bytes, const EmfLayout &layout);

// Draws a converted picture on `background` into an image of `device`
// pixels, devicePixelRatio of them to an SVG unit, from the top-left; what
// lies outside is cut. A `device` size beyond kMaxPictureSide is refused
// once the SVG is known to be drawable. Needs the application object (Qt
// Svg's text asks for fonts). May throw std::bad_alloc.
//
// Both write and read the SVG's numbers in the C locale of the calling
// thread, whatever the process's locale.
EmfDrawing drawConvertedSvg(const QByteArray &svg, QColor background, QSize device,
                            qreal devicePixelRatio);

} // namespace platform
