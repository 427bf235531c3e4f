/*
 * Builds and checks new documents and keeps a document's paths, current layer and document-sized
 * work pictures. create refuses in a fixed order: size, memory footprint, name, then an existing
 * working folder. Only after those checks does it make the folder, the work pictures and, when
 * asked, the white background layer, removing a folder it made itself if a later step refuses.
 * setPath derives the name and working folder, which rootFolder and folderOfComposition build from
 * the environment's temporary folder. prepareWorkPictures must run after Largeur and Hauteur are
 * set, because it sizes every picture from them.
 */
#include "document/model/Document.h"

#include "document/model/DocumentTexts.h"
#include "document/model/MemoryBudget.h"
#include "document/model/WorkingFolders.h"

#include "text/Names.h"
#include "pictures/PictureWriters.h"

#include <QDir>
#include <QFileInfo>

Document::Document(DocumentEnvironment& env) : m_env(env)
{
    InitialiserFiltres(Filtres);
}

std::unique_ptr<Document> Document::create(DocumentEnvironment& env, const NewDocumentSettings& settings,
                                           QString* error)
{
    // Writes the reason only when the caller passed a place for it and returns an empty pointer,
    // so each refusal is a single return.
    const auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<Document>();
    };
    if (!pixels::isAcceptableSize(settings.Largeur, settings.Hauteur))
        return refuse(QStringLiteral("the document size %1 x %2 is not acceptable")
                          .arg(settings.Largeur)
                          .arg(settings.Hauteur));

    // Nothing is made for a document its pictures would not fit.
    memorybudget::Footprint footprint;
    // The footprint covers the document's own pictures, plus one layer only when the background is
    // to be added, and is checked before anything is allocated.
    footprint.addDocument(settings.Largeur, settings.Hauteur);
    if (settings.withBackground)
        footprint.addLayer(settings.Largeur, settings.Hauteur);
    QString why;
    if (!memorybudget::fits(env, footprint, &why))
        return refuse(why);

    std::unique_ptr<Document> doc(new Document(env));
    // setPath must come before the existing-folder check, because rootFolder is built from the
    // NomDocument it sets.
    if (!doc->setPath(settings.CheminPtg, &why))
        return refuse(why);
    // Two documents of one name would share (and overwrite) one working folder.
    if (settings.withBackground && QFileInfo::exists(doc->rootFolder()))
        return refuse(QStringLiteral("the working folder %1 exists already").arg(doc->rootFolder()));
    // A working folder made here goes again when the document is refused.
    const bool folderMadeHere = !QFileInfo::exists(doc->rootFolder());
    // The folder is removed only when this call made it; a folder that was already there (possible
    // only without a background) is left alone.
    const auto refuseAndClean = [&](const QString& reason) {
        if (folderMadeHere)
            SupprimerDossierTravail(env.DossierTemporaire, doc->NomDocument);
        return refuse(reason);
    };
    // mkpath also succeeds on a folder that already exists.
    if (!QDir().mkpath(doc->DossierTravail))
        return refuseAndClean(QStringLiteral("the working folder %1 cannot be made").arg(doc->DossierTravail));

    doc->Grille = settings.Grille;
    doc->NumeroVue = 0;
    doc->IndexFiltreGeneralN = settings.IndexFiltreGeneralN;
    doc->IndexFiltreGeneralA = settings.IndexFiltreGeneralA;
    doc->Hauteur = settings.Hauteur;
    doc->Largeur = settings.Largeur;
    doc->Echelle = settings.Echelle;
    doc->EstEcu = settings.EstEcu ? 1 : 0;
    // Runs only after Largeur and Hauteur are set; a picture left null means it could not be
    // allocated.
    doc->prepareWorkPictures();
    if (doc->Composite.isNull() || doc->Fond.isNull() || doc->Affichage.Image.isNull()
        || doc->Rendu.Image.isNull())
        return refuseAndClean(QStringLiteral("not enough memory for a document of %1 x %2")
                          .arg(settings.Largeur)
                          .arg(settings.Hauteur));

    if (settings.withBackground) {
        // The white background layer, invisible in composites (mask 0): only the
        // display background shows through it.
        const QString name = settings.EstEcu
            ? documenttexts::text(env.language, documenttexts::kBackgroundShield, u"Ecu")
            : documenttexts::text(env.language, documenttexts::kBackgroundArms, u"Fond");
        const QImage white = pixels::newPicture(settings.Largeur, settings.Hauteur, CouleursCles::white);
        const int saved = env.ModeInsertion;
        // Append mode makes the background a fresh first record rather than a replacement; the
        // caller's mode is restored on the next line either way.
        env.ModeInsertion = DocumentEnvironment::kAppend;
        const int index = doc->AjouterImage(white, QImage(), nullptr, QStringLiteral("in"), name, &why);
        env.ModeInsertion = saved;
        // The background must land at index 0, the first layer; any other index (or -1) is
        // refused.
        if (index != 0)
            return refuseAndClean(why.isEmpty() ? QStringLiteral("the background layer cannot be made") : why);
        doc->Modifie = 1;
        Insv& background = doc->Images.front();
        // Mask 0 everywhere keeps the background out of every composite.
        std::fill(background.Masque.bytes().begin(), background.Masque.bytes().end(), std::uint8_t(0));
        // The mask file follows the mask in memory.
        doc->EnregistrerMasque(background.height(), background.width(), 0, &why);
        doc->setCurrentLayer(0);
    }
    doc->ImageCourante = doc->Images.empty() ? -1 : 0;
    // A failed mask write still leaves its reason in why, so a document can come back with a
    // non-empty message; success is the non-null pointer.
    if (error)
        *error = why;
    return doc;
}

float Document::initialScale(int mainWindowHeight, int documentHeight)
{
    if (documentHeight <= 0)
        return 1.0f;
    // For example, a main window 900 high and a document 400 high give (900 - 100) / 400 = 2.0.
    return float(mainWindowHeight - 100) / float(documentHeight);
}

void Document::setCurrentLayer(int index)
{
    for (Insv& layer : Images)
        layer.Selection = 0;
    // An index outside the layers still clears every Selection and is stored, leaving no current
    // layer.
    ImageCourante = index;
    if (Insv* current = currentLayer())
        current->Selection = 1;
}

bool Document::NomImageLibre(const QString& name) const
{
    return std::none_of(Images.begin(), Images.end(), [&](const Insv& l) { return l.Nom == name; });
}

bool Document::NomImageLibreAutre(const QString& name) const
{
    // With ImageCourante at -1 no layer is skipped, so this behaves like NomImageLibre.
    for (int i = 0; i <= DerniereImage(); ++i)
        if (i != ImageCourante && Images[std::size_t(i)].Nom == name)
            return false;
    return true;
}

bool Document::setPath(const QString& cheminPtg, QString* error)
{
    const QString name = NomSansExtension(cheminPtg);
    if (!isSafeFileName(name)) {
        if (error)
            *error = QStringLiteral("\"%1\" cannot name a document").arg(name);
        return false;
    }
    CheminPtg = cheminPtg;
    NomDocument = name;
    // The folder follows the NumeroVue in effect when the path is set.
    DossierTravail = folderOfComposition(NumeroVue);
    return true;
}

QString Document::rootFolder() const
{
    return documentWorkingFolder(m_env.DossierTemporaire, NomDocument);
}

QString Document::folderOfComposition(int number) const
{
    return compositionFolder(m_env.DossierTemporaire, NomDocument, number);
}

void Document::EcrireListeFge()
{
    IndexFiltreGeneralN = std::max(IndexFiltreGeneralN, 0);
    IndexFiltreGeneralA = std::max(IndexFiltreGeneralA, 0);
    // For example, N = -3 and A = 2 give "0¤2".
    ListeFge = {QString::number(IndexFiltreGeneralN) + QChar(0x00A4) + QString::number(IndexFiltreGeneralA)};
}

void Document::prepareWorkPictures()
{
    const QSize size(Largeur, Hauteur);
    const auto ensure = [&](QImage& picture) {
        // A picture of the right size and format keeps its pixels; only a missing or mismatched
        // one is replaced with white.
        if (picture.size() != size || picture.format() != QImage::Format_RGB32)
            picture = pixels::newPicture(size, CouleursCles::white);
    };
    // The two display pictures start as one white picture shared between them:
    // each gets pixels of its own on its first change, so that a document never
    // shown (one of a batch run) pays for one of them only.
    QImage white;
    const auto ensureShared = [&](QImage& picture) {
        if (picture.size() == size && picture.format() == QImage::Format_RGB32)
            return;
        // The white picture is made once, at the first display picture that needs it, and the
        // second then shares it.
        if (white.isNull())
            white = pixels::newPicture(size, CouleursCles::white);
        picture = white;
    };
    const auto ensureMask = [&](Trans& mask) {
        // A mismatched mask is remade at 0 throughout; a matching one keeps its values.
        if (mask.width() != Largeur || mask.height() != Hauteur)
            mask = Trans(Largeur, Hauteur, 0);
    };
    ensure(Composite);
    ensure(Rendu.Image);
    ensureShared(Fond);
    ensureShared(Affichage.Image);
    ensureMask(Affichage.Masque);
    ensureMask(Rendu.Masque);
}

bool Document::writeWorkPicture(const QString& fileName, const QImage& picture, QString* error) const
{
    // Refused up front so that the file is never written under a bare file name outside any
    // working folder.
    if (DossierTravail.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document has no working folder");
        return false;
    }
    return pictures::writeBmp(joinPath(DossierTravail, fileName), picture, error);
}
