/*
 * Makes the output picture and sends it to a file or a printer. imageEtiree checks the size and
 * stretches the picture. exporterImage checks the path, then the size, then calls the pictures
 * library's writer for the format. Printing needs preparerImprimante first, because imprimerImage
 * asks pageImprimante for the page in printer pixels at the resolution set there.
 */
#include "document/output/PictureOutput.h"

#include "pictures/PictureWriters.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace sortie {

QImage imageEtiree(const QImage& picture, int width, int height)
{
    if (picture.isNull() || !isOutputSize(width, height))
        return {};
    // A picture already at the output size is returned as it is, without a stretch.
    if (picture.width() == width && picture.height() == height)
        return picture;
    return pixels::scaledNearest(picture, QSize(width, height));
}

OutputResult exporterImage(const QImage& picture, int width, int height, OutputFormat format, int quality,
                           const QString& path)
{
    if (path.isEmpty())
        return {OutputStatus::NoName, {}};
    const QImage out = imageEtiree(picture, width, height);
    if (out.isNull())
        return {OutputStatus::BadSize, {}};
    QString error;
    bool written = false;
    switch (format) {
    case OutputFormat::Bmp:
        written = pictures::writeBmp(path, out, &error);
        break;
    case OutputFormat::Jpeg:
        // The quality is clamped to 1..100, so 0 writes at 1 and 150 writes at 100.
        written = pictures::writeJpeg(path, out, std::clamp(quality, 1, 100), &error);
        break;
    case OutputFormat::Gif:
        written = pictures::writeGif(path, out, &error);
        break;
    }
    if (!written)
        return {OutputStatus::WriteFailed, error};
    return {};
}

void preparerImprimante(QPrinter& printer, bool landscape)
{
    printer.setResolution(kResolutionImprimante);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSize pageImprimante(const QPrinter& printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

OutputResult imprimerImage(QPrinter& printer, const QImage& picture, const PrintValues& values)
{
    const QRect place = placementImpression(pageImprimante(printer), values);
    // The placement is checked before the stretch, so no picture is made for an empty rectangle.
    if (place.isEmpty())
        return {OutputStatus::BadSize, {}};
    const QImage out = imageEtiree(picture, place.width(), place.height());
    if (out.isNull())
        return {OutputStatus::BadSize, {}};
    QPainter painter;
    // A printer that cannot be opened gives WriteFailed with a fixed reason rather than a
    // writer's.
    if (!painter.begin(&printer))
        return {OutputStatus::WriteFailed, QStringLiteral("the printer could not be opened")};
    painter.drawImage(place.topLeft(), out);
    painter.end();
    return {};
}

} // namespace sortie
