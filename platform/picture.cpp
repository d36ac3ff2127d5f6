#include "platform/picture.h"

#include "platform/emf_records.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// The converter reads past the end of what it is given; these zero bytes
// are what it finds there instead of someone else's memory.
constexpr qsizetype kConverterSlack = 256;

PictureLoad failed(const QString &why) {
    return PictureLoad{std::nullopt, why};
}

// A JPEG whose end-of-image marker never comes after its last scan was cut
// short; Qt would hand back the part that arrived, padded with grey.
bool jpegLooksComplete(const QByteArray &bytes) {
    const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    return lastScan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), lastScan + 2) >= 0;
}

PictureLoad loadRaster(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return failed(QStringLiteral("the file is empty"));
    if (bytes.startsWith(QByteArrayView("\xFF\xD8", 2)) && !jpegLooksComplete(bytes))
        return failed(QStringLiteral("the JPEG picture is truncated"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return failed(
            QStringLiteral("the picture is larger than %1 × %1 pixels").arg(kMaxPictureSide));
    QImage image = reader.read();
    if (image.isNull())
        return failed(QStringLiteral("the picture cannot be read: %1").arg(reader.errorString()));
    if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
        return failed(
            QStringLiteral("the picture is larger than %1 × %1 pixels").arg(kMaxPictureSide));
    return PictureLoad{image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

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

PictureLoad loadEmf(const QByteArray &bytes, QColor background) {
    const EmfCheck check = checkEmfRecords(bytes);
    if (!check.layout)
        return failed(check.error);

    bool converted = false;
    const QByteArray svg = convertToSvg(bytes, *check.layout, &converted);
    if (!converted)
        return failed(QStringLiteral("the EMF picture cannot be converted"));
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return failed(QStringLiteral("the EMF picture cannot be drawn"));

    QImage image(check.layout->ownSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(image.rect());
    // One SVG unit per pixel, from the top-left; what lies outside is cut.
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.viewBoxF().size()));
    painter.end();
    return PictureLoad{image, {}};
}

PictureLoad loadPicture(const QString &path, QColor background) {
    const QFileInfo info(path);
    if (!info.exists())
        return failed(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return failed(QStringLiteral("it is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("the file cannot be read: %1").arg(file.errorString()));
    // Refuse an oversized file before reading: read(max) would reserve the
    // whole maximum for every small picture.
    if (file.size() > kMaxPictureFileBytes)
        return failed(QStringLiteral("the file is too large"));
    // One byte more than the size shows a file that grew meanwhile.
    const QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > kMaxPictureFileBytes)
        return failed(QStringLiteral("the file is too large"));
    if (info.suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0)
        return loadEmf(bytes, background);
    return loadRaster(bytes);
}

QImage drawOnCanvas(const QImage &picture, QSize canvas, QColor background) {
    QImage out(canvas, QImage::Format_ARGB32_Premultiplied);
    out.fill(background);
    QPainter painter(&out);
    painter.drawImage(QPoint(0, 0), picture);
    painter.end();
    return out;
}

} // namespace platform
