// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace platform {

// What the walk of a PNG stream found: its size, or why it was refused.
struct PngCheck {
    QSize size;    // valid when accepted
    QString error; // empty when accepted
};

// The compressed text and colour profile of a PNG stream may inflate to this
// much together; a reader inflates them all before the first pixel.
inline constexpr qsizetype kMaxPngInflatedExtras = 1024 * 1024;

// Walks a PNG stream chunk by chunk without decoding a pixel: the signature,
// the header first, every chunk inside the bytes with its checksum right,
// the pixel data inflating to exactly what the header's size needs, the
// compressed extras inflating to no more than kMaxPngInflatedExtras (counted
// as they inflate, never kept), and the end chunk last.
PngCheck checkPngStream(const QByteArray &bytes);

// The size the header of a PNG stream gives, read from its bytes alone;
// invalid when the stream does not start with a header.
QSize pngHeaderSize(const QByteArray &bytes);

} // namespace platform
