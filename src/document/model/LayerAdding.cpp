/*
 * Adds layers to a document and replaces the current layer's pictures. Each adder checks the
 * picture and name, then takes a slot through beginNewLayer: either it appends a record or it
 * resets the background. It then keeps the pictures in memory and writes them as work files,
 * centres the layer with finishNewLayer, builds the mask and writes the mask file. A failed write
 * does not stop the steps: only the first message is kept and handed back, and the layer stays.
 * AjouterImageLue instead appends a record already read, writing nothing.
 */
#include "document/model/Document.h"

#include "document/model/DocumentTexts.h"
#include "document/model/LayerMasks.h"
#include "document/model/MaskFiles.h"

#include "text/Names.h"
#include "text/Numbers.h"

#include <QFile>

namespace {

const QString kIn = QStringLiteral("in");
const QString kEx = QStringLiteral("ex");

// A white picture of the size with `source` drawn at (0, 0) (clipped).
QImage drawnOnSize(const QImage& source, QSize size)
{
    QImage out = pixels::newPicture(size, CouleursCles::white);
    pixels::drawOnto(out, source);
    return out;
}

// Collects the first failure of a series of writes.
struct Failures {
    QString first;
    void note(bool ok, const QString& why)
    {
        // Only the first message is kept. Callers reuse one `why` string, so each write must be
        // noted right after it is made.
        if (!ok && first.isEmpty())
            first = why;
    }
};

bool acceptable(const QImage& picture)
{
    // A null or refused size fails here without a message: the caller's error string is left
    // untouched.
    return !picture.isNull() && pixels::isAcceptableSize(picture.width(), picture.height());
}

// A picture and a name a new layer can take.
bool acceptable(const QImage& picture, const QString& name, QString* error)
{
    if (!acceptable(picture))
        return false;
    // An empty name passes; layerName then gives the default name.
    if (!name.isEmpty() && !isSafeFileName(name)) {
        if (error)
            *error = QStringLiteral("\"%1\" cannot name a layer").arg(name);
        return false;
    }
    return true;
}

} // namespace

int Document::placeForNewLayer(bool mayReplaceBackground)
{
    // The background is replaced only when the caller allows it, the insertion mode asks for it,
    // and a layer exists. Otherwise a record is appended. CompteurImages grows only on append.
    if (mayReplaceBackground && m_env.ModeInsertion == DocumentEnvironment::kReplaceBackground
        && !Images.empty()) {
        // The background's record starts afresh: nothing of the replaced layer
        // (drawing, links, pictures) survives.
        Images.front() = Insv{};
        ImageCourante = 0;
        return 0;
    }
    Images.emplace_back();
    ++m_env.CompteurImages;
    ImageCourante = DerniereImage();
    return ImageCourante;
}

QString Document::layerName(const QString& given, int slot)
{
    // The new slot itself is left out of the name check.
    if (!given.isEmpty())
        return NomCalqueUnique(Images, given, slot);
    return NomImageParDefaut();
}

QString Document::NomImageParDefaut()
{
    // The default name is the language's layer word followed by CompteurImages. The counter is
    // raised until the name is free: with the counter at 3 and the stem followed by 3 taken, the
    // name ends in 4, and the counter stays there.
    const QString stem = documenttexts::text(m_env.language, commontexts::kLayerWord, u"imag");
    const auto candidate = [this, &stem] { return stem + QString::number(m_env.CompteurImages); };
    QString name = candidate();
    while (!NomImageLibre(name)) {
        ++m_env.CompteurImages;
        name = candidate();
    }
    return name;
}

int Document::beginNewLayer(const QString& kind, const QString& name, const EqVTG* drawing)
{
    // Order matters. The work-file names are built from Nom, so nameWorkFiles must come after the
    // name.
    const int slot = placeForNewLayer(true);
    Insv& layer = Images[std::size_t(slot)];
    layer.Genre = kind;
    layer.Nom = layerName(name, slot);
    if (drawing)
        layer.Dessin = *drawing;
    nameWorkFiles(layer, NomDocument);
    return slot;
}

void Document::finishNewLayer(int slot)
{
    Insv& layer = Images[std::size_t(slot)];
    // The layer is centred in the document. With Largeur 100 and a layer width 40, X = 30. A layer
    // wider than the document gets a negative X: with Largeur 40 and width 100, X = -30.
    layer.X = numbers::roundToInt((Largeur - layer.width()) / 2.0);
    layer.Y = numbers::roundToInt((Hauteur - layer.height()) / 2.0);
    layer.Visible = 1;
    // The links are reset to the slot's own index, because a reused background record must not
    // keep old links.
    layer.Liens = Insv::freeLinks(slot);
    setCurrentLayer(slot);
}

int Document::AjouterImage(const QImage& picture, const QImage& second, const EqVTG* drawing,
                           const QString& kind, const QString& name, QString* error)
{
    // The picture is converted first, so the checks, the files and the mask all use the converted
    // picture.
    const QImage pic = pixels::toSystemPicture(picture);
    if (!acceptable(pic, name, error))
        return -1;
    const bool hasSecond = !second.isNull();

    const int slot = beginNewLayer(kind, name, drawing);
    Insv& layer = Images[std::size_t(slot)];

    // Work files are written in the order at, sv, cl. None of them is skipped after a failure.
    Failures failures;
    QString why;
    layer.ImageAt = pic;
    failures.note(writeWorkPicture(layer.FichierAt, pic, &why), why);
    layer.ImageSv = hasSecond ? drawnOnSize(second, pic.size()) : pic;
    failures.note(writeWorkPicture(layer.FichierSv, layer.ImageSv, &why), why);
    layer.Image = pic;
    failures.note(writeWorkPicture(layer.FichierCl, pic, &why), why);

    // This call must come after Image is set, because centring reads the layer's width and height
    // from Image.
    finishNewLayer(slot);

    const PixelRGB transparent = m_env.TeinteTransparente;
    // Mask choice: with a second picture and a kind other than "ex", the mask is set wherever
    // ImageSv differs from the transparent colour. With a second picture of kind "ex", or with no
    // second picture and a kind other than "in", the main picture is keyed. A program picture
    // without a second one is fully opaque (100).
    if (hasSecond && kind != kEx)
        layer.Masque = layermasks::differentFrom(layer.ImageSv, pic.width(), pic.height(), transparent);
    else if (hasSecond || kind != kIn)
        layer.Masque = layermasks::keyed(pic, pic.width(), pic.height(), transparent);
    else
        layer.Masque = Trans(pic.width(), pic.height(), 100);
    failures.note(EnregistrerMasque(pic.height(), pic.width(), slot, &why), why);

    // The error receives the first failure, or an empty string. The slot is returned even when a
    // write failed; -1 means only that the picture or the name was refused.
    if (error)
        *error = failures.first;
    return slot;
}

int Document::AjouterImageSource(const QImage& picture, const QString& name, const EqVTG* drawing,
                                 const QString& kind, QString* error)
{
    const QImage pic = pixels::toSystemPicture(picture);
    if (!acceptable(pic, name, error))
        return -1;

    // This is the same test placeForNewLayer makes. It has to be read before beginNewLayer, which
    // resets the background record.
    const bool replacing = m_env.ModeInsertion == DocumentEnvironment::kReplaceBackground && !Images.empty();
    const bool shieldBackground = replacing && EstEcu;
    // The old shield's files are found through the record before it is reset. Its mask file is
    // removed only when its cl file existed.
    if (shieldBackground && !DossierTravail.isEmpty()) {
        // The replaced shield leaves no picture or mask file behind.
        const Insv& old = Images.front();
        if (!old.FichierCl.isEmpty() && QFile::exists(joinPath(DossierTravail, old.FichierCl))) {
            QFile::remove(joinPath(DossierTravail, old.FichierCl));
            if (!old.FichierMasque.isEmpty())
                QFile::remove(joinPath(DossierTravail, old.FichierMasque));
        }
    }

    const int slot = beginNewLayer(kind, name, drawing);
    Insv& layer = Images[std::size_t(slot)];

    Failures failures;
    QString why;
    layer.ImageSv = pic;
    layer.ImageAt = pic;
    // For a shield background only the cl picture is written; sv and at stay in memory only.
    if (!shieldBackground) {
        failures.note(writeWorkPicture(layer.FichierSv, pic, &why), why);
        failures.note(writeWorkPicture(layer.FichierAt, pic, &why), why);
    }
    layer.Image = pic;
    failures.note(writeWorkPicture(layer.FichierCl, pic, &why), why);

    finishNewLayer(slot);

    // A program picture's marker red is no part of it: the layer shows nothing
    // there (what lies below in the view, the output's choice in an export).
    layer.Masque = kind == kIn ? layermasks::markerRed(pic, pic.width(), pic.height())
                               : layermasks::keyed(pic, pic.width(), pic.height(), m_env.TeinteTransparente);
    failures.note(EnregistrerMasque(pic.height(), pic.width(), slot, &why), why);

    if (error)
        *error = failures.first;
    return slot;
}

bool Document::replaceCurrentPictures(const QImage& picture, const QImage& outline, bool rewriteAt,
                                      MaskRule maskRule, QString* error)
{
    // currentLayer() may be null; that case is refused below together with a bad picture.
    Insv* layer = currentLayer();
    const QImage pic = pixels::toSystemPicture(picture);
    const QImage sv = pixels::toSystemPicture(outline);
    // The outline is only checked for being non-null; its size is not compared with the picture's.
    if (!layer || !acceptable(pic) || sv.isNull()) {
        if (error)
            *error = QStringLiteral("no current layer or no picture to put in it");
        return false;
    }

    Failures failures;
    QString why;
    layer->ImageSv = sv;
    failures.note(writeWorkPicture(layer->FichierSv, sv, &why), why);
    layer->Image = pic;
    failures.note(writeWorkPicture(layer->FichierCl, pic, &why), why);
    // Without rewriteAt, the at picture and its file keep their earlier content.
    if (rewriteAt) {
        layer->ImageAt = pic;
        failures.note(writeWorkPicture(layer->FichierAt, pic, &why), why);
    }

    const PixelRGB transparent = m_env.TeinteTransparente;
    switch (maskRule) {
    case MaskRule::Outline:
        layer->Masque = layermasks::outline(sv, pic.width(), pic.height(), transparent);
        break;
    case MaskRule::Keyed:
        // A picture from outside keys as its import did: a transformed edge
        // keeps no fringe of the key red.
        layer->Masque = layermasks::keyed(sv, pic.width(), pic.height(), transparent);
        break;
    case MaskRule::DifferentFrom:
        layer->Masque = layermasks::differentFrom(sv, pic.width(), pic.height(), transparent);
        break;
    }
    // The mask file follows the new mask, as every other work file does.
    failures.note(EnregistrerMasque(pic.height(), pic.width(), ImageCourante, &why), why);

    if (error)
        *error = failures.first;
    // Unlike the adders, this returns true only when every write succeeded.
    return failures.first.isEmpty();
}

bool Document::RemplacerImage(const QImage& outline, const QImage& picture, bool rewriteAt, QString* error)
{
    const Insv* layer = currentLayer();
    // The rule follows Genre: "in" gives Outline, "ex" gives Keyed, and anything else gives
    // DifferentFrom. With no current layer the rule does not matter, because
    // replaceCurrentPictures refuses.
    const MaskRule rule = !layer                 ? MaskRule::DifferentFrom
                          : layer->Genre == kIn ? MaskRule::Outline
                          : layer->Genre == kEx ? MaskRule::Keyed
                                                : MaskRule::DifferentFrom;
    return replaceCurrentPictures(picture, outline, rewriteAt, rule, error);
}

bool Document::RemplacerImageCourante(const QImage& picture, const QImage& maskPicture, QString* error)
{
    // A null mask picture makes sv null, which replaceCurrentPictures refuses. A mask picture of
    // another size is cut or padded with white to the picture's size.
    const QImage sv = maskPicture.isNull() ? QImage() : drawnOnSize(maskPicture, picture.size());
    return replaceCurrentPictures(picture, sv, true, MaskRule::DifferentFrom, error);
}

bool Document::EnregistrerMasque(int height, int width, int index, QString* error) const
{
    if (!isLayerIndex(index)) {
        if (error)
            *error = QStringLiteral("no layer %1").arg(index);
        return false;
    }
    const Insv& layer = Images[std::size_t(index)];
    if (DossierTravail.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document has no working folder");
        return false;
    }
    // The mask file lives in the working folder under FichierMasque. Note the argument order:
    // height comes before width.
    return MasqueVersBitmap(height, width, joinPath(DossierTravail, layer.FichierMasque), layer.Masque, error);
}

int Document::AjouterImageLue(Insv layer)
{
    // The new index is the size before the push. Liens[0] is set to it so the layer's own link
    // matches its place. No file is written and no name is changed here.
    const int index = int(Images.size());
    layer.Liens[0] = index;
    Images.push_back(std::move(layer));
    ++m_env.CompteurImages;
    return index;
}
