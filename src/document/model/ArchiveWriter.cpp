// Saving a document: its working folder written, then packed into its archive.
#include "document/model/Document.h"

#include "document/model/ArchiveCopy.h"
#include "document/model/ArchivePacking.h"
#include "document/model/ArchiveReader.h"
#include "document/model/DocumentTexts.h"
#include "document/model/FvtLines.h"
#include "document/model/MaskFiles.h"
#include "document/model/PtgMembers.h"
#include "document/model/WorkingFolders.h"

#include "records/ElementList.h"
#include "text/FileCopy.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "pictures/PictureWriters.h"
#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"
#include "pictures/Thumbnails.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <new>

namespace {

constexpr int kLastComposition = 999;
constexpr int kSaveWouldNotOpen = 946; // "Enregistrement impossible : écrit ainsi, le document ne pourrait plus être ouvert…"

// Collects the files a save writes and packs, stopping at the first failure.
class SaveRun {
public:
    SaveRun(const LanguageState* language, QString folder) : m_language(language), m_folder(std::move(folder)) {}

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QString& folder() const { return m_folder; }
    const QStringList& listed() const { return m_listed; }

    void list(const QString& name) { m_listed.append(name); }

    // The outcome of a step that is not a file's own write.
    bool wrote(bool ok, const QString& why)
    {
        if (!ok && m_error.isEmpty())
            m_error = documenttexts::text(m_language, documenttexts::kCannotWriteFile,
                                          u"Impossible d'écrire le fichier : ")
                + why;
        return ok;
    }
    // The outcome of writing one file: the message names it, then says why.
    bool wrote(bool ok, const QString& path, const QString& why)
    {
        return wrote(ok, path + u'\n' + why);
    }
    bool writeLines(const QString& name, const QStringList& lines)
    {
        QString why;
        const QString path = joinPath(m_folder, name);
        return wrote(textfile::writeLines(path, lines, &why), path, why);
    }
    bool writeBmp(const QString& name, const QImage& picture)
    {
        QString why;
        const QString path = joinPath(m_folder, name);
        return wrote(pictures::writeBmp(path, picture, &why), path, why);
    }
    bool writeBytes(const QString& name, const QByteArray& bytes)
    {
        QString why;
        const QString path = joinPath(m_folder, name);
        return wrote(!bytes.isEmpty() && textfile::writeBytes(path, bytes, &why), path,
                     bytes.isEmpty() ? QStringLiteral("%1: nothing to write").arg(name) : why);
    }
    bool writeMask(const QString& name, const Insv& layer)
    {
        QString why;
        const QString path = joinPath(m_folder, name);
        return wrote(MasqueVersBitmap(layer.height(), layer.width(), path, layer.Masque, &why), path, why);
    }
    // Renders the composite (the filters the display shows) and writes it with
    // its preview, listing both when `listed`.
    void writeComposite(Document& doc, bool listed)
    {
        if (!ok())
            return;
        doc.RendreComposite(2);
        const QString composite = ptgmembers::composite(doc.NomDocument);
        const QString preview = ptgmembers::preview(doc.NomDocument);
        if (writeBmp(composite, doc.Composite) && listed)
            list(composite);
        if (writeBytes(preview, BitmapVersJpeg(doc.Composite)) && listed)
            list(preview);
    }
    void fail(const QString& message)
    {
        if (m_error.isEmpty())
            m_error = message;
    }

    // The lists `written` of the folder, about to be packed into `target` as
    // the document n, checked as the reader checks them (their caps alone
    // unless `readThrough`): a list it would refuse stops the save before
    // anything is packed, the archive left as it was.
    bool checkReadable(const QString& target, const QString& n, const QStringList& written, bool readThrough = true)
    {
        if (!ok())
            return false;
        const QString why = refusalOfWrittenLists(m_folder, n, written, m_language, readThrough);
        if (!why.isEmpty())
            fail(target + u'\n'
                 + documenttexts::text(m_language, kSaveWouldNotOpen,
                                       u"Enregistrement impossible : écrit ainsi, le document ne pourrait plus être "
                                       u"ouvert. Le fichier déjà enregistré reste tel quel.")
                 + u'\n' + why);
        return ok();
    }

    // A packing failure: "Erreur de compression" and the reason.
    void failPacking(const QString& why)
    {
        fail(documenttexts::text(m_language, documenttexts::kCompressionError, u"Erreur de compression")
             + u'\n' + why);
    }
    // The archive could not be written: a reason the user can act on (a full
    // disk, a read-only folder, no permission) with the archive's name.
    void failPacking(const SafeZip& zip, const QString& target, const QString& why = {})
    {
        failPacking(target, zip.systemError(), why.isEmpty() ? zip.errorString() : why, why.isEmpty());
    }
    void failPacking(const QString& target, int systemError, const QString& why, bool systemReason)
    {
        if (systemReason && systemreason::classify(systemError) != systemreason::Kind::Other)
            wrote(false, target, systemreason::text(systemError));
        else
            failPacking(why);
    }
    // Packs the plan's items in the background (see packArchive), reporting a
    // failure as the steps above do. The caption names the work in the window.
    bool packPlan(const PackPlan& plan, BackgroundWork* background, const QString& caption, SavedArchive& record)
    {
        if (!ok())
            return false;
        PackOutcome outcome;
        runWork(background, caption, false, [&](WorkProgress& progress) {
            try {
                outcome = packArchive(plan, progress);
            } catch (const std::bad_alloc&) {
                outcome = PackOutcome{};
                outcome.packingFailed = true;
                outcome.packingError = QStringLiteral("not enough memory");
            }
        });
        if (!outcome.failedPath.isEmpty())
            return wrote(false, outcome.failedPath, outcome.why);
        if (!outcome.ok) {
            failPacking(plan.target, outcome.systemError, outcome.packingError, outcome.systemError != 0);
            return false;
        }
        record = std::move(outcome.record);
        return true;
    }

    // Packs the listed files into a new archive that replaces `target` once
    // complete; the members are then renamed after `newPrefix` when one is given.
    bool pack(const QString& target, qsizetype oldPrefixLength = 0, const QString& newPrefix = {})
    {
        if (!ok())
            return false;
        SafeZip zip;
        QString why;
        bool done = zip.open(target, SafeZip::OpenMode::Replace);
        for (qsizetype i = 0; done && i < m_listed.size(); ++i)
            done = zip.addFile(joinPath(m_folder, m_listed[i]));
        if (done && !newPrefix.isEmpty())
            done = ptgmembers::renameAfter(zip, oldPrefixLength, newPrefix, &why);
        // What an interrupted save of this archive left beside it goes first.
        SafeZip::removeInterruptedWrites(target);
        done = done && zip.commit();
        if (!done)
            failPacking(zip, target, why);
        return done;
    }

private:
    const LanguageState* m_language;
    QString m_folder;
    QStringList m_listed;
    QString m_error;
};

bool report(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Memory ran out during a save: the archive in place stays as it was (a new one
// is only ever renamed into place whole), and the save says so.
bool outOfMemory(const LanguageState* language, QString* error)
{
    return report(error, documenttexts::text(language, documenttexts::kCannotWriteFile,
                                             u"Impossible d'écrire le fichier : ")
                             + QStringLiteral("not enough memory"));
}

// A save never replaces an archive its user made read-only: it is refused with
// the failed-save message before anything is written.
bool refusedReadOnly(const LanguageState* language, const QString& target, QString* error)
{
    if (!isReadOnlyFile(target))
        return false;
    report(error, documenttexts::text(language, documenttexts::kCannotWriteFile, u"Impossible d'écrire le fichier : ")
                      + target + u'\n' + systemreason::text(EROFS));
    return true;
}

} // namespace

bool Document::mayReplaceArchive(QString* error)
{
    if (savedArchive.stamp.against(CheminPtg) != ArchiveStamp::OnDisk::Changed)
        return true;
    if (!m_env.askChangedArchive)
        return report(error, CheminPtg + u'\n'
                                 + documenttexts::text(m_env.language, documenttexts::kChangedLeftAsItIs,
                                                       u"Modifié sur le disque depuis son ouverture : laissé tel quel."));
    if (m_env.askChangedArchive(*this) != ChangedArchiveAnswer::Replace) {
        if (error)
            error->clear();
        return false;
    }
    // The file as it now stands is the one to replace: nothing of it is
    // carried over, and the writers that follow need not ask again.
    savedArchive = SavedArchive::of(CheminPtg, savedArchive.folder);
    return true;
}

bool Document::EnregistrerDocument(bool full, QString* error)
try {
    const LanguageState* language = m_env.language;
    if (NumeroVue < 0 || NumeroVue > kLastComposition)
        return report(error, documenttexts::text(language, documenttexts::kCompositionBeyondLast,
                                                 u"Le numéro de composition dépasse 999 : enregistrement impossible."));
    if (refusedReadOnly(language, CheminPtg, error) || !mayReplaceArchive(error))
        return false;
    DossierTravail = folderOfComposition(NumeroVue);
    if (!QDir().mkpath(DossierTravail))
        return report(error, documenttexts::text(language, documenttexts::kCannotCreate, u"Impossible de créer : ")
                                 + DossierTravail);
    EcrireListeFge();
    const ArchiveSettings settings = m_env.archive;
    const QString& n = NomDocument;
    SaveRun run(language, DossierTravail);
    PackPlan plan;
    plan.folder = DossierTravail;
    plan.target = CheminPtg;
    plan.previous = savedArchive;
    // A file the save has just written, packed as it is.
    const auto packFile = [&plan](const QString& name) {
        PackItem item;
        item.name = name;
        plan.items.push_back(std::move(item));
    };
    const auto packPicture = [&plan](const QString& name, const QImage& picture, bool packed) {
        PackItem item;
        item.name = name;
        item.kind = PackItem::Kind::Picture;
        item.picture = picture;
        item.write = true;
        item.packed = packed;
        item.remembered = true;
        plan.items.push_back(std::move(item));
    };

    if (run.writeLines(ptgmembers::filterList(n), ListeFil))
        packFile(ptgmembers::filterList(n));
    if (run.writeLines(ptgmembers::generalFilter(n), ListeFge))
        packFile(ptgmembers::generalFilter(n));
    QString why;
    if (run.wrote(EcrireDescripteur(&why), joinPath(DossierTravail, ptgmembers::descriptor(NomDocument)), why))
        packFile(ptgmembers::descriptor(n));

    QStringList drawings;
    for (int i = 0; run.ok() && i <= DerniereImage(); ++i) {
        Insv& layer = Images[std::size_t(i)];
        const WorkFileNames names = workFileNames(n, layer.Nom);
        QString line;
        if (layer.isVector()) {
            // The element list loses the fills that a later fill of every zone covers.
            QString& elements = layer.Dessin.front().Chaines[3];
            elements = ElaguerElements(elements);
            run.wrote(fvtlines::lineOf(layer.Dessin, line, &why), why);
        }
        drawings.append(line);
        // A layer whose drawing is packed may leave its pictures in the folder
        // only: reading renders them again. A layer without drawing line always
        // packs them.
        const bool listed = settings.keepLayerPictures || line.isEmpty();

        // The pictures are written and packed in the background. A full save
        // writes the sv picture anew (and the at picture when it is packed); a
        // partial one packs the files the folder holds.
        packPicture(names.cl, layer.Image, listed);
        if (i >= 1) {
            if (full) {
                packPicture(names.sv, layer.ImageSv.isNull() ? layer.Image : layer.ImageSv, listed);
                if (settings.oldFormat)
                    packPicture(names.at, layer.ImageAt.isNull() ? layer.Image : layer.ImageAt, true);
                nameWorkFiles(layer, n);
            } else {
                if (listed)
                    packFile(names.sv);
                if (settings.oldFormat)
                    packFile(names.at);
            }
        }
        PackItem mask;
        mask.name = names.masque;
        mask.kind = PackItem::Kind::Mask;
        mask.mask = &layer.Masque; // read in place while the save runs
        mask.width = layer.width();
        mask.height = layer.height();
        mask.write = true;
        mask.packed = listed;
        mask.remembered = true;
        plan.items.push_back(std::move(mask));
    }
    if (!run.ok())
        return report(error, run.error());
    ListeFvt = drawings;
    if (run.writeLines(ptgmembers::drawings(n), ListeFvt))
        packFile(ptgmembers::drawings(n));
    QStringList lists;
    for (const ptgmembers::ListCap& cap : ptgmembers::listCaps(n))
        lists.append(cap.member);
    if (!run.checkReadable(CheminPtg, n, lists))
        return report(error, run.error());

    // The composite (the filters the display shows) and its preview.
    if (run.ok()) {
        RendreComposite(2);
        PackItem composite;
        composite.name = ptgmembers::composite(n);
        composite.kind = PackItem::Kind::Picture;
        composite.picture = Composite;
        composite.write = true;
        plan.items.push_back(composite);
        composite.name = ptgmembers::preview(n);
        composite.kind = PackItem::Kind::Jpeg;
        plan.items.push_back(std::move(composite));
    }
    SavedArchive record;
    if (!run.packPlan(plan, m_env.background,
                      documenttexts::text(language, documenttexts::kSaving, u"Enregistrement en cours…") + u' ' + n,
                      record))
        return report(error, run.error());

    savedArchive = std::move(record);
    Modifie = 0;
    ModifieVue = 0;
    m_env.OuvertureReussie = true;
    return true;
} catch (const std::bad_alloc&) {
    return outOfMemory(m_env.language, error);
}

bool Document::EcrireDossierTravail(QString* error, bool whole)
try {
    const LanguageState* language = m_env.language;
    if (DossierTravail.isEmpty() || !QDir().mkpath(DossierTravail))
        return report(error, documenttexts::text(language, documenttexts::kCannotCreate, u"Impossible de créer : ")
                                 + DossierTravail);
    EcrireListeFge();
    SaveRun run(language, DossierTravail);
    QString why;
    run.wrote(EcrireDescripteur(&why), joinPath(DossierTravail, ptgmembers::descriptor(NomDocument)), why);
    // The vector layers are rendered again from their drawings when the folder
    // is read back: the drawings as they are now, or their edits would be lost.
    QStringList drawings;
    for (int i = 0; run.ok() && i <= DerniereImage(); ++i) {
        const Insv& layer = Images[std::size_t(i)];
        QString line;
        if (layer.isVector())
            run.wrote(fvtlines::lineOf(layer.Dessin, line, &why), why);
        drawings.append(line);
    }
    if (run.writeLines(ptgmembers::drawings(NomDocument), drawings))
        ListeFvt = drawings;
    if (whole) {
        run.writeLines(ptgmembers::filterList(NomDocument), ListeFil);
        run.writeLines(ptgmembers::generalFilter(NomDocument), ListeFge);
    }
    for (int i = 0; run.ok() && i <= DerniereImage(); ++i) {
        const Insv& layer = Images[std::size_t(i)];
        const WorkFileNames names = workFileNames(NomDocument, layer.Nom);
        run.writeBmp(names.cl, layer.Image);
        if (whole && i >= 1)
            run.writeBmp(names.sv, layer.ImageSv.isNull() ? layer.Image : layer.ImageSv);
        run.writeMask(names.masque, layer);
    }
    run.writeComposite(*this, false);
    if (!run.ok())
        return report(error, run.error());
    Modifie = 0;
    return true;
} catch (const std::bad_alloc&) {
    return outOfMemory(m_env.language, error);
}

bool Document::MettreAJourFiltresPtg(QString* error) { return MettreAJourFiltresPtg(Fond, true, error); }

bool Document::MettreAJourFiltresPtg(const QImage& preview, bool withDrawings, QString* error)
try {
    const LanguageState* language = m_env.language;
    const QString folder = rootFolder();
    if (refusedReadOnly(language, CheminPtg, error) || !mayReplaceArchive(error))
        return false;
    if (!QDir().mkpath(folder))
        return report(error, documenttexts::text(language, documenttexts::kCannotCreate, u"Impossible de créer : ")
                                 + folder);
    SaveRun run(language, folder);
    if (!QFileInfo(CheminPtg).isFile()) {
        run.failPacking(QStringLiteral("no archive %1").arg(CheminPtg));
        return report(error, run.error());
    }
    EcrireListeFge();
    const QString& n = NomDocument;
    if (withDrawings && run.writeLines(ptgmembers::drawings(n), ListeFvt))
        run.list(ptgmembers::drawings(n));
    if (run.writeLines(ptgmembers::filterList(n), ListeFil))
        run.list(ptgmembers::filterList(n));
    if (run.writeLines(ptgmembers::generalFilter(n), ListeFge))
        run.list(ptgmembers::generalFilter(n));
    if (run.writeBmp(ptgmembers::composite(n), preview))
        run.list(ptgmembers::composite(n));
    if (run.writeBytes(ptgmembers::preview(n), BitmapVersJpeg(preview)))
        run.list(ptgmembers::preview(n));
    if (!run.checkReadable(CheminPtg, n, run.listed()))
        return report(error, run.error());

    // The other members (descriptor, layer pictures) stay as they are.
    const bool recorded = savedArchive.describes(CheminPtg, savedArchive.folder);
    SafeZip zip;
    bool done = zip.open(CheminPtg, SafeZip::OpenMode::Update);
    for (qsizetype i = 0; done && i < run.listed().size(); ++i)
        done = zip.addFile(joinPath(folder, run.listed()[i]));
    SafeZip::removeInterruptedWrites(CheminPtg);
    if (!(done && zip.commit())) {
        run.failPacking(zip, CheminPtg);
        return report(error, run.error());
    }
    // The record follows the file; the layer members came through unchanged
    // and may still be carried over when they could be before.
    SavedArchive refreshed = SavedArchive::of(CheminPtg, savedArchive.folder);
    if (recorded)
        refreshed.members = std::move(savedArchive.members);
    savedArchive = std::move(refreshed);
    return true;
} catch (const std::bad_alloc&) {
    return outOfMemory(m_env.language, error);
}

bool Document::EnregistrerCopie(const QString& target, QString* error)
try {
    const LanguageState* language = m_env.language;
    if (!QFileInfo(CheminPtg).isFile())
        return report(error, documenttexts::text(language, documenttexts::kSaveBeforeCopy,
                                                 u"Ce document n'a pas encore été enregistré : enregistrez-le avant "
                                                 u"d'en faire une copie."));
    const QString newName = NomSansExtension(target);
    if (refusedReadOnly(language, target, error))
        return false;
    SaveRun run(language, DossierTravail);
    if (!isSafeFileName(newName)) {
        run.failPacking(QStringLiteral("\"%1\" cannot name a document").arg(newName));
        return report(error, run.error());
    }
    QString why;
    run.wrote(EcrireDescripteur(&why), joinPath(DossierTravail, ptgmembers::descriptor(NomDocument)), why);
    if (!run.ok())
        return report(error, run.error());
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(CheminPtg).absoluteFilePath())
        return true; // the archive is its own copy

    archivecopy::Failure failed;
    if (archivecopy::copyRenamed(CheminPtg, target, NomSansExtension(CheminPtg).size(), &failed))
        return true;
    if (failed.copying)
        run.wrote(false, target, failed.reason);
    else
        run.failPacking(failed.reason);
    return report(error, run.error());
} catch (const std::bad_alloc&) {
    return outOfMemory(m_env.language, error);
}

bool Document::EnregistrerCopieVue(const QString& archivePath, const QString& target, int number, QString* error)
try {
    const LanguageState* language = m_env.language;
    if (number < 0 || number > kLastComposition)
        return report(error, documenttexts::text(language, documenttexts::kCompositionBeyondLast,
                                                 u"Le numéro de composition dépasse 999 : enregistrement impossible."));
    const QString oldName = NomSansExtension(archivePath);
    const QString newName = NomSansExtension(target);
    if (refusedReadOnly(language, target, error))
        return false;
    SaveRun run(language, compositionFolder(m_env.DossierTemporaire, oldName, number));
    if (!isSafeFileName(oldName) || !isSafeFileName(newName)) {
        run.failPacking(QStringLiteral("\"%1\" cannot name a document").arg(isSafeFileName(oldName) ? newName : oldName));
        return report(error, run.error());
    }

    // The composition in use is brought up to date in its own folder first.
    QString why;
    SaveRun current(language, DossierTravail);
    current.wrote(EcrireDescripteur(&why), why);
    current.writeComposite(*this, false);
    if (!current.ok())
        return report(error, current.error());

    const bool withAt = m_env.archive.oldFormat;
    for (const QString& name : sortedEntryNames(run.folder(), false))
        if (withAt || !name.endsWith(QStringLiteral("at.bmp")))
            run.list(name);
    // A memorised composition is packed as its folder holds it, within the caps.
    if (!run.checkReadable(target, oldName, run.listed(), false) || !run.pack(target, oldName.size(), newName))
        return report(error, run.error());
    return true;
} catch (const std::bad_alloc&) {
    return outOfMemory(m_env.language, error);
}
