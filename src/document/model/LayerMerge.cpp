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
#include <optional>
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

namespace {

// The frame the participants cover: the true extremes, however far a layer lies.
struct Frame {
    qint64 x = 0, y = 0, width = 0, height = 0;
};

Frame frameOf(const Document& doc, const std::vector<Participant>& participants)
{
    qint64 minX = LLONG_MAX, minY = LLONG_MAX, maxX = LLONG_MIN, maxY = LLONG_MIN;
    for (const Participant& p : participants) {
        const Insv& layer = doc.Images[std::size_t(p.index)];
        minX = std::min<qint64>(minX, layer.X);
        minY = std::min<qint64>(minY, layer.Y);
        maxX = std::max<qint64>(maxX, qint64(layer.X) + layer.width());
        maxY = std::max<qint64>(maxY, qint64(layer.Y) + layer.height());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The merged picture, its mask and the combined outline, in memory.
struct MergedPictures {
    QImage picture;
    QImage outline;
    Trans mask;
};

// The participants laid into the frame (of an acceptable size); nothing when
// memory runs out.
std::optional<MergedPictures> layParticipants(const Document& doc, const std::vector<Participant>& participants,
                                              const Frame& frame)
{
    const PixelRGB blank = doc.environment().TeinteTransparente;
    MergedPictures merged{pixels::newPicture(int(frame.width), int(frame.height), blank),
                          pixels::newPicture(int(frame.width), int(frame.height), blank),
                          Trans(int(frame.width), int(frame.height), 0)};
    if (merged.picture.isNull() || merged.outline.isNull())
        return std::nullopt;
    for (const Participant& p : participants) {
        if (!p.givesPixels)
            continue;
        const Insv& layer = doc.Images[std::size_t(p.index)];
        const QImage sv = pictureOrFile(layer.ImageSv, doc.DossierTravail, layer.FichierSv);
        layParticipant(layer, sv.isNull() ? layer.Image : sv, int(layer.X - frame.x), int(layer.Y - frame.y),
                       merged.picture, merged.outline, merged.mask);
    }
    return merged;
}

// The new layer, named while the participants still bear their names so that
// its files never fall on theirs (the layer counter moves on).
Insv newMergedLayer(Document& doc, const Frame& frame, MergedPictures&& pictures)
{
    Insv merged;
    merged.Genre = QStringLiteral("in");
    merged.Nom = doc.NomImageParDefaut();
    nameWorkFiles(merged, doc.NomDocument);
    merged.X = std::int32_t(frame.x);
    merged.Y = std::int32_t(frame.y);
    merged.Visible = 1;
    merged.Image = pictures.picture;
    merged.ImageAt = pictures.picture;
    merged.ImageSv = pictures.outline;
    merged.Masque = std::move(pictures.mask);
    return merged;
}

// The bytes of the new layer's files.
struct MergedFiles {
    QByteArray picture, outline, mask;
};

// Encodes the new layer's picture, mask and (unless for the drawing module)
// outline side by side: each encoding reads its own picture only.
bool encodeMerged(const Insv& merged, bool forDrawing, MergedFiles& files, QString& why)
{
    QString outlineWhy, maskWhy;
    auto outlineDone = std::async(std::launch::async, [&] {
        return forDrawing || pictures::encodeBmp(merged.ImageSv, files.outline, &outlineWhy);
    });
    auto maskDone = std::async(std::launch::async, [&] { return encodeMaskBmp(merged.Masque, files.mask, &maskWhy); });
    const bool pictureEncoded = pictures::encodeBmp(merged.Image, files.picture, &why);
    const bool outlineEncoded = outlineDone.get();
    const bool maskEncoded = maskDone.get();
    if (why.isEmpty())
        why = !outlineWhy.isEmpty() ? outlineWhy : maskWhy;
    return pictureEncoded && outlineEncoded && maskEncoded;
}

// For the drawing module, which starts from the combined outline: the merged
// picture and its mask go to the working folder under the new layer's names
// all the same, and the layer list stays as it is.
bool keepForDrawing(Document& doc, const Insv& merged, const MergedFiles& bytes, QString& why)
{
    FileTransaction files(doc.DossierTravail);
    files.stage(merged.FichierCl, bytes.picture);
    files.stage(merged.FichierAt, bytes.picture);
    files.stage(merged.FichierMasque, bytes.mask);
    if (!files.ok()) {
        why = files.error();
        return false;
    }
    if (!pictures::writeBmp(joinPath(doc.environment().DossierTemporaire, mergedOutlineFileName()), merged.ImageSv,
                            &why))
        return false;
    if (!files.commit()) {
        why = files.error();
        return false;
    }
    return true;
}

// The participants give way to the merged layer, which becomes the current
// one; the composite, the previews and the descriptor are written. On a failure
// the document is as it was (the layer counter back at `keptCounter`).
bool replaceParticipants(Document& doc, int mode, const std::vector<Participant>& participants, Insv&& merged,
                         const MergedFiles& bytes, int keptCounter, QString& why)
{
    DocumentEnvironment& env = doc.environment();
    // The new layer's files are written while the layer list changes and the
    // composite is rendered; they go in place before anything else is written.
    FileTransaction files(doc.DossierTravail);
    files.stage(merged.FichierCl, bytes.picture);
    files.stageSameAs(merged.FichierAt, merged.FichierCl, bytes.picture);
    files.stage(merged.FichierSv, bytes.outline);
    files.stage(merged.FichierMasque, bytes.mask);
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
        why = files.error();
        return false;
    }
    if (!compositeEncoded) {
        restore(true);
        return false;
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
        why = reason;
        return false;
    }
    for (const QString& file : doomedFiles)
        if (!file.isEmpty())
            QFile::remove(joinPath(doc.DossierTravail, file));
    doc.Modifie = 1;
    if (doc.events.layersChanged)
        doc.events.layersChanged();
    return true;
}

} // namespace

MergeResult FusionnerImages(Document& doc, int mode, QString* error)
{
    if (mode < mergemodes::kAll || mode > mergemodes::kAssociatedForDrawing)
        return MergeResult::Nothing;
    const std::vector<Participant> participants = participantsOf(doc, mode);
    if (participants.empty())
        return MergeResult::Nothing;
    const Frame frame = frameOf(doc, participants);
    if (frame.width <= 0 || frame.height <= 0)
        return MergeResult::Nothing;
    if (!pixels::isAcceptableSize(frame.width, frame.height)) {
        fail(error,
             QStringLiteral("a merged layer of %1 x %2 pixels cannot be made").arg(frame.width).arg(frame.height));
        return MergeResult::Failed;
    }
    std::optional<MergedPictures> pictures = layParticipants(doc, participants, frame);
    if (!pictures) {
        fail(error, QStringLiteral("not enough memory for the merged layer"));
        return MergeResult::Failed;
    }
    DocumentEnvironment& env = doc.environment();
    const int keptCounter = env.CompteurImages;
    Insv merged = newMergedLayer(doc, frame, std::move(*pictures));
    const bool forDrawing = mode == mergemodes::kVisibleForDrawing || mode == mergemodes::kAssociatedForDrawing;
    MergedFiles bytes;
    QString why;
    const bool done = encodeMerged(merged, forDrawing, bytes, why)
        && (forDrawing ? keepForDrawing(doc, merged, bytes, why)
                       : replaceParticipants(doc, mode, participants, std::move(merged), bytes, keptCounter, why));
    if (!done) {
        env.CompteurImages = keptCounter;
        fail(error, why);
        return MergeResult::Failed;
    }
    return MergeResult::Merged;
}
