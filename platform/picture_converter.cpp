// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture_converter.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>
#include <uemf.h>
#include <uemf_safe.h>

#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

#include <locale.h>

namespace platform {
namespace {

// The converter reads past the end of what it is given; these zero bytes
// are what it finds there instead of someone else's memory.
constexpr qsizetype kConverterSlack = 256;

// libjpeg reports a fatal error by calling error_exit, which must not
// return; warnings (corrupt data, a missing end) are only counted.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jpegFatal(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr info, int level) {
    if (level < 0)
        ++info->err->num_warnings;
}

void jpegSilent(j_common_ptr) {}

// A progressive JPEG may repeat its scans without end, each one a pass over
// the whole picture, and libjpeg decodes every one without a word. The
// progressions that encoders write have about ten scans.
constexpr int kMaxJpegScans = 32;

// libjpeg's own memory for one picture: the coefficients of a progressive
// 4096 × 4096 picture without subsampling and some room.
constexpr long kMaxJpegMemory = 128L * 1024 * 1024;

void jpegProgress(j_common_ptr info) {
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans)
        std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 2);
}

// The pixels of a row of CMYK that libjpeg gives, as Qt's reader takes
// them: Adobe's files store the inks inverted.
void cmykToArgb(const JSAMPLE *cmyk, QRgb *out, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

} // namespace

// Decodes every scan line, to learn what Qt's JPEG plugin only logs:
// whether libjpeg met corrupt data on the way. With `image` the pixels are
// kept, so that the one decode both checks and reads the picture. Nothing
// here may own a destructor, since a fatal error jumps out of libjpeg; the
// image is assigned only once libjpeg is done.
JpegVerdict decodeJpeg(const QByteArray &bytes, QImage *image) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFatal;
    errors.manager.emit_message = jpegMessage;
    errors.manager.output_message = jpegSilent;
    // Allocated before the jump point, so that it is still owned after one.
    QImage *decoded = image ? new QImage : nullptr;
    if (const int jumped = setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete decoded;
        return jumped == 2 ? JpegVerdict::tooMuchWork : JpegVerdict::unreadable;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    info.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > unsigned(kMaxPictureSide) ||
        info.image_height > unsigned(kMaxPictureSide)) {
        jpeg_destroy_decompress(&info);
        delete decoded;
        return JpegVerdict::tooLarge;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
#else
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_ARGB;
#endif
    jpeg_start_decompress(&info);
    if (decoded) {
        *decoded = QImage(int(info.output_width), int(info.output_height),
                          QImage::Format_ARGB32_Premultiplied);
        if (decoded->isNull()) {
            jpeg_destroy_decompress(&info);
            delete decoded;
            return JpegVerdict::outOfMemory;
        }
    }
    // From libjpeg's own pool, which jpeg_destroy_decompress frees.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        if (decoded && !cmyk) {
            JSAMPROW line = decoded->scanLine(int(y));
            jpeg_read_scanlines(&info, &line, 1);
            continue;
        }
        jpeg_read_scanlines(&info, row, 1);
        if (decoded)
            cmykToArgb(row[0], reinterpret_cast<QRgb *>(decoded->scanLine(int(y))),
                       info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    const bool corrupt = errors.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (decoded && !corrupt)
        *image = std::move(*decoded);
    delete decoded;
    return corrupt ? JpegVerdict::corrupt : JpegVerdict::whole;
}

namespace {

// The converter writes every SVG number with printf, which takes the
// decimal separator of LC_NUMERIC ("12,5" under German, "12٫5" under
// Persian), and Qt Svg then reads such a number as two or as none. The C
// locale is put in for the calling thread alone, whoever calls, for as long
// as a picture is converted and drawn, so that the picture is the one drawn
// under C; the process's own locale, which QApplication sets while early
// threads convert, is neither read nor touched meanwhile.
class CLocaleOnThisThread {
public:
    CLocaleOnThisThread() {
        // "C" is built into the C library: this fails only when memory is
        // short, and the thread then keeps the locale it has.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        if (cLocale != locale_t(0))
            previous_ = uselocale(cLocale);
    }
    ~CLocaleOnThisThread() {
        if (previous_ != locale_t(0))
            uselocale(previous_);
    }
    CLocaleOnThisThread(const CLocaleOnThisThread &) = delete;
    CLocaleOnThisThread &operator=(const CLocaleOnThisThread &) = delete;

private:
    locale_t previous_ = locale_t(0);
};

QByteArray convertToSvg(const QByteArray &bytes, const EmfLayout &layout, bool *ok) {
    QByteArray input = bytes.left(layout.length);
    input.append(QByteArray(kConverterSlack, '\0'));

    // The converter maps the bounds' left edge to 0 and scales by the image
    // width over (right - left), which is one less than the number of device
    // pixels; this width makes the whole bounds fill the picture's own size.
    const double boundsWidth = double(layout.boundsRight) - layout.boundsLeft;
    const double boundsHeight = double(layout.boundsBottom) - layout.boundsTop;
    const double scale = std::min(layout.ownSize.width() / (boundsWidth + 1),
                                  layout.ownSize.height() / (boundsHeight + 1));

    char noNameSpace[] = "";
    generatorOptions options{};
    options.nameSpace = noNameSpace;
    options.verbose = false;
    options.emfplus = false;
    options.svgDelimiter = true;
    options.imgWidth = scale * boundsWidth;
    options.imgHeight = 0;

    char *svg = nullptr;
    size_t svgLength = 0;
    const int result =
        emf2svg(input.data(), static_cast<size_t>(layout.length), &svg, &svgLength, &options);
    QByteArray out;
    if (svg != nullptr) {
        out = QByteArray(svg, static_cast<qsizetype>(svgLength));
        std::free(svg);
    }
    *ok = result == 1 && !out.isEmpty();
    return out;
}

} // namespace

std::optional<QByteArray> convertEmfToSvg(const QByteArray &bytes, const EmfLayout &layout) {
    const CLocaleOnThisThread numbersAsInC;
    bool converted = false;
    QByteArray svg = convertToSvg(bytes, layout, &converted);
    if (!converted)
        return std::nullopt;
    return svg;
}

EmfDrawing drawConvertedSvg(const QByteArray &svg, QColor background, QSize device,
                            qreal devicePixelRatio) {
    using Outcome = EmfDrawing::Outcome;
    const CLocaleOnThisThread numbersAsInC;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {Outcome::notDrawn, {}};
    if (device.width() > kMaxPictureSide || device.height() > kMaxPictureSide)
        return {Outcome::tooLarge, {}};
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {Outcome::outOfMemory, {}};
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(image.rect());
    // One SVG unit per pixel of the picture's own size, from the top-left;
    // what lies outside is cut.
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.viewBoxF().size() * devicePixelRatio));
    painter.end();
    return {Outcome::drawn, image};
}

bool emfRecordSafe(const char *record) {
    return U_emf_record_safe(record) != 0;
}

} // namespace platform
