// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture.h"
#include "platform/translations.h"

#include "platform/emf_records.h"
#include "platform/picture_converter.h"
#include "platform/png_stream.h"
#include "platform/regular_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {
namespace {

PictureLoad failed(const QString &why) {
    return PictureLoad{std::nullopt, why};
}

PictureLoad outOfMemory() {
    return failed(translate("picture", "there is not enough memory to load the picture"));
}

// Pictures loaded at the same time, on however many threads, share this
// much work: the memory that conversions take together stays bounded
// whatever the pictures hold. One picture never needs more than the pool.
constexpr std::uint64_t kLoadingWorkPool = 2 * kPictureWorkBudget;

class WorkPool {
public:
    void acquire(std::uint64_t work) {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return used_ + work <= kLoadingWorkPool; });
        used_ += work;
        peak_ = std::max(peak_, used_);
    }
    std::uint64_t takePeak() {
        const std::lock_guard lock(mutex_);
        return std::exchange(peak_, used_);
    }
    void release(std::uint64_t work) {
        {
            const std::lock_guard lock(mutex_);
            used_ -= work;
        }
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::uint64_t used_ = 0;
    std::uint64_t peak_ = 0;
};

WorkPool &workPool() {
    static WorkPool pool;
    return pool;
}

// A share of the pool, held while a picture is read, converted and drawn.
class WorkReservation {
public:
    explicit WorkReservation(std::uint64_t work) : work_(std::min(work, kPictureWorkBudget)) {
        workPool().acquire(work_);
    }
    ~WorkReservation() {
        workPool().release(work_);
#if defined(__GLIBC__)
        // The allocator keeps what a costly conversion freed in the arena of
        // the thread that ran it, one arena per loading thread: without
        // handing it back, eight threads that took turns would together
        // hold eight times what the pool lets run at once.
        if (work_ >= kPictureWorkBudget / 16)
            malloc_trim(0);
#endif
    }
    WorkReservation(const WorkReservation &) = delete;
    WorkReservation &operator=(const WorkReservation &) = delete;

    // Holds at least `work`. It gives back what it holds before it waits
    // for more, so that two loads waiting for each other cannot both hold
    // a part.
    void growTo(std::uint64_t work) {
        work = std::min(work, kPictureWorkBudget);
        if (work <= work_)
            return;
        workPool().release(work_);
        work_ = 0;
        workPool().acquire(work);
        work_ = work;
    }

private:
    std::uint64_t work_;
};

// More than any picture of `fileBytes` bytes can cost, unless its bitmaps
// are JPEG or PNG streams: no record is shorter than 8 bytes, and no byte
// carries more than eight pixels or one character.
std::uint64_t workBoundForFile(qsizetype fileBytes) {
    const auto bytes = static_cast<std::uint64_t>(std::max<qsizetype>(fileBytes, 0));
    return 2 * bytes + bytes / kBytesPerWork + 1024;
}

// The raster formats the game reads, by the suffix of a file's name, and
// the first bytes a file of each must start with.
struct RasterFormat {
    QLatin1StringView suffix;
    QByteArray format;
    QByteArrayView signature;
    QLatin1StringView name;
};

const RasterFormat *formatOfName(const QString &path) {
    static const RasterFormat formats[] = {
        {QLatin1StringView("jpg"), "jpeg", QByteArrayView("\xFF\xD8\xFF", 3),
         QLatin1StringView("JPEG")},
        {QLatin1StringView("jpeg"), "jpeg", QByteArrayView("\xFF\xD8\xFF", 3),
         QLatin1StringView("JPEG")},
        {QLatin1StringView("png"), "png", QByteArrayView("\x89PNG\r\n\x1A\n", 8),
         QLatin1StringView("PNG")},
    };
    const QString suffix = QFileInfo(path).suffix();
    for (const RasterFormat &format : formats)
        if (suffix.compare(format.suffix, Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

QImage visiblePart(QImage image, QSize visible) {
    if (visible.isValid() && !QRect(QPoint(0, 0), visible).contains(image.rect()))
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(visible)));
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Decoded once, by libjpeg with its caps, which also tells a whole stream
// from a damaged one.
PictureLoad loadJpeg(const QByteArray &bytes, QSize visible) {
    if (const QString truncated = jpegLooksWhole(bytes); !truncated.isEmpty())
        return failed(truncated);
    QImage image;
    if (const QString why = jpegVerdictReason(decodeJpeg(bytes, &image)); !why.isEmpty())
        return failed(why);
    image = visiblePart(std::move(image), visible);
    if (image.isNull())
        return outOfMemory();
    return PictureLoad{image, {}};
}

// Walked chunk by chunk before Qt's PNG reader, the only one asked, decodes it.
PictureLoad loadPng(const QByteArray &bytes, QSize visible) {
    const PngCheck check = checkPngStream(bytes);
    if (!check.error.isEmpty())
        return failed(check.error);
    if (check.size.width() > kMaxPictureSide || check.size.height() > kMaxPictureSide)
        return failed(
            translate("picture", "the picture is larger than %1 × %1 pixels").arg(kMaxPictureSide));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return failed(
            translate("picture", "the picture cannot be read: %1").arg(reader.errorString()));
    image = visiblePart(std::move(image), visible);
    if (image.isNull())
        return outOfMemory();
    return PictureLoad{image, {}};
}

// A raster file must be what its name says, and only that format's reader
// sees it: no other image plugin guesses at its bytes.
PictureLoad loadRaster(const QString &path, const QByteArray &bytes, QSize visible) {
    const RasterFormat *format = formatOfName(path);
    if (!format)
        return failed(translate("picture", "its name does not end in .emf, .jpg or .png"));
    if (bytes.isEmpty())
        return failed(translate("picture", "the file is empty"));
    if (!bytes.startsWith(format->signature))
        return failed(translate("picture", "the file is not a %1 picture").arg(format->name));
    if (format->format == "jpeg")
        return loadJpeg(bytes, visible);
    return loadPng(bytes, visible);
}

PictureLoad drawSvg(const ConvertedEmf &picture, QColor background, QSize visible,
                    qreal devicePixelRatio) {
    if (!picture.error.isEmpty())
        return failed(picture.error);
    // Only what will be shown is drawn: a picture larger than the canvas it
    // is meant for costs no more memory than the canvas.
    const QSize drawn = visible.isValid() ? picture.ownSize.boundedTo(visible) : picture.ownSize;
    EmfDrawing drawing = drawConvertedSvg(picture.svg, background,
                                          devicePixels(drawn, devicePixelRatio), devicePixelRatio);
    switch (drawing.outcome) {
    case EmfDrawing::Outcome::drawn:
        break;
    case EmfDrawing::Outcome::notDrawn:
        return failed(translate("picture", "the EMF picture cannot be drawn"));
    case EmfDrawing::Outcome::tooLarge:
        return failed(
            translate("picture", "the picture is larger than %1 × %1 pixels on this screen")
                .arg(kMaxPictureSide));
    case EmfDrawing::Outcome::outOfMemory:
        return outOfMemory();
    }
    drawing.image.setDevicePixelRatio(devicePixelRatio);
    return PictureLoad{std::move(drawing.image), {}};
}

// The converter does not check its own allocations: one it cannot get
// would crash the game. Where the address space is limited (ulimit -v),
// the memory its work may take at the peak is asked for first, untouched,
// and given back, so that a conversion that could not finish is not begun.
bool roomToConvert(std::uint64_t work) {
    constexpr std::uint64_t kPeakBytesPerWork = 150;
    const std::uint64_t bytes = work * kPeakBytesPerWork;
    void *room = std::malloc(static_cast<std::size_t>(bytes));
    std::free(room);
    return room != nullptr || bytes == 0;
}

ConvertedEmf notConverted(const QString &why) {
    ConvertedEmf picture;
    picture.error = why;
    return picture;
}

ConvertedEmf convertWithin(const QByteArray &bytes, WorkReservation &reservation) {
    const EmfCheck check = checkEmfRecords(bytes);
    if (!check.layout)
        return notConverted(check.error);
    reservation.growTo(check.layout->work);
    if (!roomToConvert(check.layout->work))
        return notConverted(outOfMemory().error);
    std::optional<QByteArray> svg = convertEmfToSvg(bytes, *check.layout);
    if (!svg)
        return notConverted(translate("picture", "the EMF picture cannot be converted"));
    ConvertedEmf picture;
    picture.svg = std::move(*svg);
    picture.ownSize = check.layout->ownSize;
    picture.work = check.layout->work;
    return picture;
}

PictureLoad loadEmfWithin(const QByteArray &bytes, QColor background, QSize visible,
                          qreal devicePixelRatio, WorkReservation &reservation) {
    return drawSvg(convertWithin(bytes, reservation), background, visible, devicePixelRatio);
}

PictureLoad loadFile(const QString &path, QColor background, QSize visible,
                     qreal devicePixelRatio) {
    const QFileInfo info(path);
    QFile file;
    if (const QString why = openRegularFile(file, path); !why.isEmpty())
        return failed(why);
    // Refuse an oversized file before reading: read(max) would reserve the
    // whole maximum for every small picture.
    if (file.size() > kMaxPictureFileBytes)
        return failed(translate("picture", "the file is too large"));
    // The file is held from here on, so its share is taken before reading.
    WorkReservation reservation(workBoundForFile(file.size()));
    // One byte more than the size shows a file that grew meanwhile.
    const QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > kMaxPictureFileBytes)
        return failed(translate("picture", "the file is too large"));
    if (info.suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0)
        return loadEmfWithin(bytes, background, visible, devicePixelRatio, reservation);
    // A decoded raster picture costs its pixels, as a bitmap inside an EMF
    // picture does; the header tells how many.
    if (const RasterFormat *format = formatOfName(path);
        format && bytes.startsWith(format->signature)) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format->format);
        reader.setAutoDetectImageFormat(false);
        const QSize size = format->format == "png" ? pngHeaderSize(bytes) : reader.size();
        if (size.isValid())
            reservation.growTo(std::uint64_t(size.width()) * std::uint64_t(size.height()) /
                               kPixelsPerWork);
    }
    return loadRaster(path, bytes, visible);
}

// A ratio that is not a positive number is taken for a screen of ratio 1.
qreal usableRatio(qreal devicePixelRatio) {
    return devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
}

} // namespace

int devicePixels(int logical, qreal devicePixelRatio) {
    return static_cast<int>(std::lround(static_cast<double>(logical) * devicePixelRatio));
}

QSize devicePixels(QSize logical, qreal devicePixelRatio) {
    return {devicePixels(logical.width(), devicePixelRatio),
            devicePixels(logical.height(), devicePixelRatio)};
}

QSize logicalSize(const QImage &image) {
    return image.deviceIndependentSize().toSize();
}

QString variantPath(const QString &path, qreal devicePixelRatio) {
    const QFileInfo info(path);
    const QString variant = QStringLiteral("%1@%2x").arg(info.completeBaseName(),
                                                         QString::number(devicePixelRatio, 'g', 6));
    const QString name = info.suffix().isEmpty() ? variant : variant + '.' + info.suffix();
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? name : path.left(slash + 1) + name;
}

QImage pictureForScreen(const QImage &own, const QString &path, qreal devicePixelRatio,
                        const std::function<QImage(const QString &)> &load) {
    if (own.isNull() || !(devicePixelRatio > 1) || !std::isfinite(devicePixelRatio))
        return own;
    const QSize ownSize = logicalSize(own);
    const auto usable = [&](qreal ratio) {
        QImage variant = load(variantPath(path, ratio));
        if (variant.isNull() || variant.size() != devicePixels(ownSize, ratio))
            return QImage();
        variant.setDevicePixelRatio(ratio);
        return variant;
    };
    if (QImage exact = usable(devicePixelRatio); !exact.isNull())
        return exact;
    constexpr qreal twice = 2;
    if (devicePixelRatio == twice)
        return own;
    QImage dense = usable(twice);
    if (dense.isNull())
        return own;
    // A denser screen than the variant's enlarges it when painting; a less
    // dense one gets it resampled once here rather than at every paint.
    if (devicePixelRatio > twice)
        return dense;
    // Qt 6.4 crashes resampling a picture of indexed colours smoothly.
    QImage fitted = dense.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(devicePixels(ownSize, devicePixelRatio), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(devicePixelRatio);
    return fitted;
}

PictureLoad loadEmf(const QByteArray &bytes, QColor background, QSize visible,
                    qreal devicePixelRatio) {
    try {
        WorkReservation reservation(0);
        return loadEmfWithin(bytes, background, visible, usableRatio(devicePixelRatio),
                             reservation);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

std::uint64_t takePictureWorkPeak() {
    return workPool().takePeak();
}

ConvertedEmf convertEmf(const QByteArray &bytes) {
    try {
        WorkReservation reservation(0);
        return convertWithin(bytes, reservation);
    } catch (const std::bad_alloc &) {
        return notConverted(outOfMemory().error);
    }
}

PictureLoad drawConvertedEmf(const ConvertedEmf &picture, QColor background, QSize visible,
                             qreal devicePixelRatio) {
    try {
        // The drawing takes again the share its conversion took and gave back.
        WorkReservation reservation(picture.work);
        return drawSvg(picture, background, visible, usableRatio(devicePixelRatio));
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

PictureLoad loadPicture(const QString &path, QColor background, QSize visible,
                        qreal devicePixelRatio) {
    try {
        return loadFile(path, background, visible, usableRatio(devicePixelRatio));
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

QImage drawOnCanvas(const QImage &picture, QSize canvas, QColor background) {
    const qreal ratio = picture.devicePixelRatio();
    QImage out(devicePixels(canvas, ratio), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(background);
    // Painted in device pixels, before the canvas carries its ratio, so that
    // no scaling can blur a pixel.
    QPainter painter(&out);
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    painter.end();
    out.setDevicePixelRatio(ratio);
    return out;
}

} // namespace platform
