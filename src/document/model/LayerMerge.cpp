#include "document/model/LayerMerge.h"

#include "document/model/Document.h"
#include "document/model/FileTransaction.h"
#include "document/model/MaskFiles.h"
#include "document/model/PtgMembers.h"
#include "document/model/StoredPictures.h"

#include "pictures/PictureWriters.h"
#include "pictures/Thumbnails.h"
#include "text/Names.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <future>
#include <vector>

namespace {

struct Participant {
    int index;
    bool givesPixels; // hidden layers of mode 1 widen the frame only
};

std::vector<Participant> participantsOf(const Document& doc, int mode)
{
    std::vector<Participant> out;
    const int last = doc.DerniereImage();
    if (mode == mergemodes::kAssociated || mode == mergemodes::kAssociatedForDrawing) {
        const Insv* current = doc.currentLayer();
        if (doc.ImageCourante < 1 || !current)
            return out;
        std::vector<int> listed;
        for (const std::int32_t link : current->Liens)
            if (link >= 1 && link <= last)
                listed.push_back(link);
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        for (const int index : listed)
            out.push_back({index, true});
        return out;
    }
    for (int i = 1; i <= last; ++i) {
        const bool visible = doc.Images[std::size_t(i)].Visible != 0;
        if (visible || mode == mergemodes::kAll)
            out.push_back({i, visible});
    }
    return out;
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Lays a participant into the merged pictures: its pixels whose mask value is
// 100 go to `picture` (marked 100 in `mask`) and its outline's pixels at the same
// places to `outline`, at the offset; other pixels are left out. One pass over
// the mask serves both pictures. An outline smaller than the layer (read from a
// file of another size) gives only what it has. A layer without a mask of its
// picture's size counts as opaque.
void layParticipant(const Insv& layer, const QImage& sv, int dx, int dy, QImage& picture, QImage& outline,
                    Trans& mask)
{
    const int rows = layer.height();
    const int cols = layer.width();
    const bool masked = layer.Masque.width() == cols && layer.Masque.height() == rows;
    const int svRows = std::min(rows, sv.height());
    const int svCols = std::min(cols, sv.width());
    for (int r = 0; r < rows; ++r) {
        const auto* in = reinterpret_cast<const PixelRGB*>(layer.Image.constScanLine(r));
        const auto* inSv = r < svRows ? reinterpret_cast<const PixelRGB*>(sv.constScanLine(r)) : nullptr;
        const int lineCols = inSv ? svCols : 0;
        auto* out = reinterpret_cast<PixelRGB*>(picture.scanLine(dy + r)) + dx;
        auto* outSv = reinterpret_cast<PixelRGB*>(outline.scanLine(dy + r)) + dx;
        std::uint8_t* outMask = mask.row(dy + r) + dx;
        if (!masked) {
            std::copy(in, in + cols, out);
            if (inSv)
                std::copy(inSv, inSv + lineCols, outSv);
            std::fill(outMask, outMask + cols, std::uint8_t(100));
            continue;
        }
        // Without branches, so that the compiler keeps whole vectors of pixels
        // moving: a pixel of full opacity replaces the place, any other keeps it.
        const std::uint8_t* opacity = layer.Masque.row(r);
        auto* out32 = reinterpret_cast<std::uint32_t*>(out);
        auto* outSv32 = reinterpret_cast<std::uint32_t*>(outSv);
        const auto* in32 = reinterpret_cast<const std::uint32_t*>(in);
        const auto* inSv32 = reinterpret_cast<const std::uint32_t*>(inSv);
        for (int c = 0; c < lineCols; ++c) {
            const std::uint32_t keep = opacity[c] == 100 ? 0xFFFFFFFFu : 0u;
            out32[c] = (in32[c] & keep) | (out32[c] & ~keep);
            outSv32[c] = (inSv32[c] & keep) | (outSv32[c] & ~keep);
            outMask[c] = std::uint8_t(outMask[c] | (keep & 100));
        }
        for (int c = lineCols; c < cols; ++c) {
            const std::uint32_t keep = opacity[c] == 100 ? 0xFFFFFFFFu : 0u;
            out32[c] = (in32[c] & keep) | (out32[c] & ~keep);
            outMask[c] = std::uint8_t(outMask[c] | (keep & 100));
        }
    }
}

} // namespace

int visibleLayerCount(const Document& doc)
{
    int visible = 0;
    for (int i = 1; i <= doc.DerniereImage(); ++i)
        visible += doc.Images[std::size_t(i)].Visible ? 1 : 0;
    return visible;
}

QString mergedOutlineFileName()
{
    return QStringLiteral("ajoutvtg.bmp");
}

MergeResult FusionnerImages(Document& doc, int mode, QString* error)
{
    if (mode < mergemodes::kAll || mode > mergemodes::kAssociatedForDrawing)
        return MergeResult::Nothing;
    const std::vector<Participant> participants = participantsOf(doc, mode);
    if (participants.empty())
        return MergeResult::Nothing;

    // The frame: the true extremes, however far a layer lies.
    qint64 minX = LLONG_MAX, minY = LLONG_MAX, maxX = LLONG_MIN, maxY = LLONG_MIN;
    for (const Participant& p : participants) {
        const Insv& layer = doc.Images[std::size_t(p.index)];
        minX = std::min<qint64>(minX, layer.X);
        minY = std::min<qint64>(minY, layer.Y);
        maxX = std::max<qint64>(maxX, qint64(layer.X) + layer.width());
        maxY = std::max<qint64>(maxY, qint64(layer.Y) + layer.height());
    }
    const qint64 width = maxX - minX;
    const qint64 height = maxY - minY;
    if (width <= 0 || height <= 0)
        return MergeResult::Nothing;
    if (!pixels::isAcceptableSize(width, height)) {
        fail(error, QStringLiteral("a merged layer of %1 x %2 pixels cannot be made").arg(width).arg(height));
        return MergeResult::Failed;
    }

    // The merged picture P, its mask M and the combined outline S, in memory.
    const PixelRGB blank = doc.environment().TeinteTransparente;
    QImage picture = pixels::newPicture(int(width), int(height), blank);
    QImage outline = pixels::newPicture(int(width), int(height), blank);
    Trans mask(int(width), int(height), 0);
    if (picture.isNull() || outline.isNull()) {
        fail(error, QStringLiteral("not enough memory for the merged layer"));
        return MergeResult::Failed;
    }
    for (const Participant& p : participants) {
        if (!p.givesPixels)
            continue;
        const Insv& layer = doc.Images[std::size_t(p.index)];
        const QImage sv = pictureOrFile(layer.ImageSv, doc.DossierTravail, layer.FichierSv);
        layParticipant(layer, sv.isNull() ? layer.Image : sv, int(layer.X - minX), int(layer.Y - minY), picture,
                       outline, mask);
    }

    // The new layer, named while the participants still bear their names so
    // that its files never fall on theirs.
    DocumentEnvironment& env = doc.environment();
    Insv merged;
    merged.Genre = QStringLiteral("in");
    const int keptCounter = env.CompteurImages;
    merged.Nom = doc.NomImageParDefaut();
    nameWorkFiles(merged, doc.NomDocument);
    merged.X = std::int32_t(minX);
    merged.Y = std::int32_t(minY);
    merged.Visible = 1;
    merged.Image = picture;
    merged.ImageAt = picture;
    merged.ImageSv = outline;
    merged.Masque = std::move(mask);

    const bool forDrawing = mode == mergemodes::kVisibleForDrawing || mode == mergemodes::kAssociatedForDrawing;
    QByteArray pictureBytes, outlineBytes, maskBytes;
    QString why;
    // The three files are encoded side by side: each encoding reads its own
    // picture only.
    QString outlineWhy, maskWhy;
    auto outlineDone = std::async(std::launch::async, [&] {
        return forDrawing || pictures::encodeBmp(outline, outlineBytes, &outlineWhy);
    });
    auto maskDone = std::async(std::launch::async, [&] {
        return encodeMaskBmp(merged.Masque, maskBytes, &maskWhy);
    });
    const bool pictureEncoded = pictures::encodeBmp(picture, pictureBytes, &why);
    const bool outlineEncoded = outlineDone.get();
    const bool maskEncoded = maskDone.get();
    if (why.isEmpty())
        why = !outlineWhy.isEmpty() ? outlineWhy : maskWhy;
    if (!pictureEncoded || !outlineEncoded || !maskEncoded) {
        env.CompteurImages = keptCounter;
        fail(error, why);
        return MergeResult::Failed;
    }

    if (forDrawing) {
        // The drawing module starts from the combined outline; the merged
        // picture and its mask go to the working folder under the new layer's
        // names all the same, and the layer list stays as it is.
        FileTransaction files(doc.DossierTravail);
        files.stage(merged.FichierCl, pictureBytes);
        files.stage(merged.FichierAt, pictureBytes);
        files.stage(merged.FichierMasque, maskBytes);
        if (!files.ok()) {
            env.CompteurImages = keptCounter;
            fail(error, files.error());
            return MergeResult::Failed;
        }
        if (!pictures::writeBmp(joinPath(env.DossierTemporaire, mergedOutlineFileName()), outline, &why)) {
            env.CompteurImages = keptCounter;
            fail(error, why);
            return MergeResult::Failed;
        }
        if (!files.commit()) {
            env.CompteurImages = keptCounter;
            fail(error, files.error());
            return MergeResult::Failed;
        }
        return MergeResult::Merged;
    }

    // The new layer's files are written while the layer list changes and the
    // composite is rendered; they go in place before anything else is written.
    FileTransaction files(doc.DossierTravail);
    files.stage(merged.FichierCl, pictureBytes);
    files.stageSameAs(merged.FichierAt, merged.FichierCl, pictureBytes);
    files.stage(merged.FichierSv, outlineBytes);
    files.stage(merged.FichierMasque, maskBytes);
    const QStringList newFiles = {merged.FichierCl, merged.FichierAt, merged.FichierSv, merged.FichierMasque};
    const auto removeNewFiles = [&] {
        for (const QString& file : newFiles)
            QFile::remove(joinPath(doc.DossierTravail, file));
    };

    // The participants' files, deleted once the new state is on disk.
    QStringList doomedFiles;
    QStringList removed;
    for (const Participant& p : participants) {
        const Insv& layer = doc.Images[std::size_t(p.index)];
        if (mode == mergemodes::kVisible && !layer.Visible)
            continue;
        removed << QString::number(p.index);
        if (mode != mergemodes::kVisible)
            doomedFiles << layer.FichierCl << layer.FichierSv << layer.FichierAt << layer.FichierMasque;
    }

    // The layers as they were are kept aside whole; the list the removals work
    // on holds the participants leaving as records without pictures or masks, so
    // that nothing large is copied.
    TInsv keptImages = std::move(doc.Images);
    doc.Images.clear();
    doc.Images.reserve(keptImages.size() + 1);
    for (std::size_t i = 0; i < keptImages.size(); ++i) {
        if (!removed.contains(QString::number(i))) {
            doc.Images.push_back(keptImages[i]);
            continue;
        }
        Insv leaving;
        leaving.Nom = keptImages[i].Nom;
        leaving.Visible = keptImages[i].Visible;
        leaving.Liens = keptImages[i].Liens;
        doc.Images.push_back(std::move(leaving));
    }
    const int keptCurrent = doc.ImageCourante;
    const QImage keptComposite = doc.Composite;
    // Back to the state before the merge; the new layer's files go too once
    // they were put in place.
    const auto restore = [&](bool filesInPlace) {
        doc.Images = std::move(keptImages);
        doc.ImageCourante = keptCurrent;
        env.CompteurImages = keptCounter;
        doc.Composite = keptComposite;
        if (filesInPlace)
            removeNewFiles();
    };

    if (mode == mergemodes::kAll) {
        doc.Images.resize(1);
    } else if (mode == mergemodes::kVisible) {
        for (int i = doc.DerniereImage(); i >= 1; --i)
            if (doc.Images[std::size_t(i)].Visible) {
                doc.setCurrentLayer(i);
                doc.RetirerImageCourante();
            }
    } else {
        doc.RetirerEnregistrements(removed);
    }
    merged.Liens = Insv::freeLinks(int(doc.Images.size()));
    doc.Images.push_back(std::move(merged));
    doc.setCurrentLayer(doc.DerniereImage());
    ++env.CompteurImages;

    doc.RendreComposite(2);
    // The preview's JPEG is made while the composite's BMP is encoded.
    auto previewDone = std::async(std::launch::async, [&doc] { return BitmapVersJpeg(doc.Composite); });
    QByteArray compositeBytes;
    const bool compositeEncoded = pictures::encodeBmp(doc.Composite, compositeBytes, &why);
    const QByteArray previewBytes = previewDone.get();
    if (!files.commit()) {
        restore(false);
        fail(error, files.error());
        return MergeResult::Failed;
    }
    if (!compositeEncoded) {
        restore(true);
        fail(error, why);
        return MergeResult::Failed;
    }
    // The descriptor is written while the previews are.
    FileTransaction previews(doc.DossierTravail);
    previews.stage(ptgmembers::composite(doc.NomDocument), compositeBytes);
    previews.stage(ptgmembers::preview(doc.NomDocument), previewBytes);
    const bool descriptorWritten = doc.EcrireDescripteur(&why);
    if (!descriptorWritten || !previews.commit()) {
        const QString reason = descriptorWritten ? previews.error() : why;
        restore(true);
        // The descriptor already describes the new state: the old one goes back.
        if (descriptorWritten)
            doc.EcrireDescripteur();
        fail(error, reason);
        return MergeResult::Failed;
    }
    for (const QString& file : doomedFiles)
        if (!file.isEmpty())
            QFile::remove(joinPath(doc.DossierTravail, file));
    doc.Modifie = 1;
    if (doc.events.layersChanged)
        doc.events.layersChanged();
    return MergeResult::Merged;
}
