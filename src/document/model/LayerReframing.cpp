/*
 * Reframes layers of the Document and saves the result. RecadrerImage and RecadrerImageAuto run a
 * reframing routine on a copy of the layer record, and RecadrerDocument does the same on a copy of
 * all the layers. installReframed then places the result in Images and writes its pictures and
 * mask to the working folder. AppliquerFormat only moves vector layers, while raster layers are
 * cut to content and then resized.
 */
#include "document/model/Document.h"
#include "document/model/Reframing.h"

namespace {

// Keeps only the first failure's reason, so later writes still run and the error reports the
// earliest problem.
struct Failures {
    QString first;
    void note(bool ok, const QString& why)
    {
        if (!ok && first.isEmpty())
            first = why;
    }
};

} // namespace

bool Document::RecadrerImage(int index, const Bords& borders, bool opaque, QString* error)
{
    if (!isLayerIndex(index)) {
        if (error)
            *error = QStringLiteral("no layer %1").arg(index);
        return false;
    }
    // A copy, so a failed reframe leaves Images as it was.
    Insv layer = Images[std::size_t(index)];
    if (!RecadrerCalque(layer, borders, opaque, error))
        return false;
    return installReframed(index, std::move(layer), error);
}

bool Document::RecadrerImageAuto(int index, QString* error)
{
    if (!isLayerIndex(index)) {
        if (error)
            *error = QStringLiteral("no layer %1").arg(index);
        return false;
    }
    Insv layer = Images[std::size_t(index)];
    if (!RecadrerCalqueAuto(layer)) {
        if (error)
            *error = QStringLiteral("the layer has no picture");
        return false;
    }
    return installReframed(index, std::move(layer), error);
}

bool Document::AppliquerFormat(int x, int y, int width, int height, QString* error)
{
    Insv* layer = currentLayer();
    if (!layer) {
        if (error)
            *error = QStringLiteral("no current layer");
        return false;
    }
    if (layer->isVector()) {
        layer->X = x;
        layer->Y = y;
        Modifie = 1;
        return true;
    }
    if (width < 1 || height < 1 || !pixels::isAcceptableSize(width, height)) {
        if (error)
            *error = QStringLiteral("a layer of %1 x %2 pixels cannot be made").arg(width).arg(height);
        return false;
    }
    // Cut first, so the stretch works from the content (the at picture is cut too).
    if (!RecadrerImageAuto(ImageCourante, error) || !RedimensionnerImage(height, width, error))
        return false;
    // The current layer is fetched again after the cut and the resize have replaced its record.
    layer = currentLayer();
    layer->X = x;
    layer->Y = y;
    Modifie = 1;
    return true;
}

bool Document::RecadrerDocument(const Bords& borders, QString* error)
{
    // The layers and the document size change only after RecadrerCalquesDocument succeeds on the
    // copies.
    TInsv layers = Images;
    QSize size(Largeur, Hauteur);
    if (!RecadrerCalquesDocument(layers, size, borders, error))
        return false;
    Largeur = size.width();
    Hauteur = size.height();
    Images.swap(layers);
    Modifie = 1;
    if (Images.empty())
        return true;
    // Only the background, at index 0, has its files rewritten here.
    return installReframed(0, Images[0], error);
}

bool Document::installReframed(int index, Insv layer, QString* error)
{
    Failures failures;
    QString why;
    Insv& target = Images[std::size_t(index)];
    target = std::move(layer);
    // Each write is attempted even after an earlier one fails, and Modifie is set either way.
    failures.note(writeWorkPicture(target.FichierCl, target.Image, &why), why);
    if (!target.ImageSv.isNull())
        failures.note(writeWorkPicture(target.FichierSv, target.ImageSv, &why), why);
    if (!target.ImageAt.isNull())
        failures.note(writeWorkPicture(target.FichierAt, target.ImageAt, &why), why);
    failures.note(EnregistrerMasque(target.height(), target.width(), index, &why), why);
    Modifie = 1;
    if (error)
        *error = failures.first;
    return failures.first.isEmpty();
}
