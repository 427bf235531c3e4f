/*
 * Resizes and turns the current layer, and keeps and restores a full copy of a layer record. The
 * at and sv pictures may lie in memory or only in their work files; pictureOrFile gives whichever
 * holds them, so resizing, turning and the kept copy all start from the actual pictures. New
 * pictures are handed to RemplacerImage, while restoreLayer writes each picture and the mask back
 * to the work files. Failures return false, with the reason through the optional error pointer.
 */
#include "document/model/Document.h"

#include "document/model/StoredPictures.h"
#include "document/model/TurnBitmap.h"

#include "pictures/Pixels.h"

#include <cmath>

namespace {

bool refuse(QString* error, const QString& why)
{
    // The reason is written only when the caller asked for it; refuse always returns false, so
    // callers can return its result directly.
    if (error)
        *error = why;
    return false;
}

} // namespace

bool Document::RedimensionnerImage(int height, int width, QString* error)
{
    const Insv* layer = currentLayer();
    if (!layer)
        return refuse(error, QStringLiteral("no current layer"));
    // A drag far off a zoomed-out canvas must not allocate gigabytes.
    if (width <= 0 || height <= 0 || !pixels::isAcceptableSize(width, height))
        return refuse(error, QStringLiteral("a layer of %1 x %2 pixels cannot be made").arg(width).arg(height));
    const QImage at = pictureOrFile(layer->ImageAt, DossierTravail, layer->FichierAt);
    const QImage sv = pictureOrFile(layer->ImageSv, DossierTravail, layer->FichierSv);
    // The resize starts from the at picture when there is one, else the working picture; the
    // outline starts from sv, else from that same source.
    const QImage source = at.isNull() ? layer->Image : at;
    const QSize size(width, height);
    const QImage picture = pixels::scaledNearest(source, size);
    const QImage outline = pixels::scaledNearest(sv.isNull() ? source : sv, size);
    if (picture.isNull() || outline.isNull())
        return refuse(error, QStringLiteral("not enough memory for the resized layer"));
    return RemplacerImage(outline, picture, false, error);
}

std::optional<Insv> Document::currentLayerKept() const
{
    const Insv* layer = currentLayer();
    if (!layer)
        return std::nullopt;
    Insv kept = *layer;
    // The copy carries the at and sv pictures themselves, read from their files if needed, so
    // restoreLayer can write them back.
    kept.ImageAt = pictureOrFile(layer->ImageAt, DossierTravail, layer->FichierAt);
    kept.ImageSv = pictureOrFile(layer->ImageSv, DossierTravail, layer->FichierSv);
    return kept;
}

bool Document::restoreLayer(int index, const Insv& kept, QString* error)
{
    if (!isLayerIndex(index))
        return refuse(error, QStringLiteral("no layer %1").arg(index));
    Insv& layer = Images[std::size_t(index)];
    layer = kept;
    QString first;
    QString why;
    // Keeps only the first failure's reason; the later writes still run, so as many files as
    // possible match the restored record.
    const auto note = [&](bool written) {
        if (!written && first.isEmpty())
            first = why;
    };
    note(writeWorkPicture(layer.FichierCl, layer.Image, &why));
    if (!layer.ImageSv.isNull())
        note(writeWorkPicture(layer.FichierSv, layer.ImageSv, &why));
    if (!layer.ImageAt.isNull())
        note(writeWorkPicture(layer.FichierAt, layer.ImageAt, &why));
    note(EnregistrerMasque(layer.height(), layer.width(), index, &why));
    return first.isEmpty() || refuse(error, first);
}

bool Document::TournerImageCourante(float angle, QPoint centre, QString* error)
{
    Insv* layer = currentLayer();
    if (!layer || layer->Image.isNull())
        return refuse(error, QStringLiteral("no current layer"));
    const PixelRGB background = m_env.TeinteTransparente;
    const QImage picture = TournerBitmap(layer->Image, angle, background);
    const QImage sv = pictureOrFile(layer->ImageSv, DossierTravail, layer->FichierSv);
    QImage outline = TournerBitmap(sv.isNull() ? layer->Image : sv, angle, background);
    if (picture.isNull() || outline.isNull())
        return refuse(error, QStringLiteral("not enough memory for the turned layer"));
    // Turning an sv of another size gives another size, so the outline is brought to the picture's
    // size.
    if (outline.size() != picture.size())
        outline = pixels::scaledNearest(outline, picture.size());
    // A work file that could not be written leaves the layer turned in memory:
    // it is placed all the same.
    const bool written = RemplacerImage(outline, picture, true, error);
    // Taken again after RemplacerImage rather than kept from before it.
    layer = currentLayer();
    // When the record does not bear the turned picture's size, the replacement did not take, and
    // the layer is not placed.
    if (layer->Image.size() != picture.size())
        return false;
    // Centres the turned picture on centre: centre (100, 50) and a 31 x 20 picture give X =
    // nearbyint(84.5) = 84 under the default round-to-even mode, and Y = 40.
    layer->X = int(std::nearbyint(centre.x() - picture.width() / 2.0));
    layer->Y = int(std::nearbyint(centre.y() - picture.height() / 2.0));
    return written;
}
