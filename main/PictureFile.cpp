/*
 * Reads a picture file into memory and decodes it, checking its byte size, pixel count and JPEG
 * scans before the decoder runs. A file over a limit gives a null picture with a message; one that
 * cannot be opened gives both empty.
 */
#include "main/PictureFile.h"

#include <QBuffer>
#include <QImageReader>
#include <span>

#include "data/PictureLimits.h"
#include "data/RegularFile.h"

TPictureFile ReadPictureFile(const QString& path, const QByteArray& format) {
    TRegularFile file(path.toStdString());
    if (!file.IsOpen()) {
        return {};
    }
    auto refused = [&path](const QString& why) {
        return TPictureFile{{}, "The picture \"" + path + "\" " + why + ": it is not shown."};
    };
    if (file.Size() > LargestPictureFile) {
        return refused(
            QStringLiteral("is larger than %1 MB").arg(LargestPictureFile / (1024 * 1024)));
    }
    const std::string bytes = file.Read(static_cast<size_t>(file.Size()));
    // fromRawData does not copy, so bytes must outlive data, buffer and reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only the decoder the name chooses is loaded, not every image plug-in to ask each one.
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // Widened before multiplying, as 65536 × 65536 would overflow an int. A size the reader cannot
    // tell passes on to read().
    if (size.isValid() && int64_t{size.width()} * size.height() > MostPicturePixels) {
        return refused(QStringLiteral("has more pixels than %1 × %1").arg(LargestPictureSide));
    }
    const QByteArray kind = format.toLower();
    if ((kind == "jpg" || kind == "jpeg") &&
        JpegScanMarkers(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) >
            MostJpegScans) {
        return refused(QStringLiteral("has more than %1 scans").arg(MostJpegScans));
    }
    // A failed decode also gives a null picture without a message.
    return {reader.read(), {}};
}
