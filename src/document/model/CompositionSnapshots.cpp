/*
 * Creates, copies and purges compositions, each a sauv<NNN> folder under the document's working
 * folder. memorise and memoriseUnsaved both first write the folder in use, by a full save or by
 * writing the working folder, then copyAsNewComposition copies it to number DerniereVue + 1 and
 * moves the document onto it. NumeroVue, DerniereVue and DossierTravail change only after that
 * copy succeeded. purge rebuilds sauv000 from the composition in use by swapping folder names
 * through ".new" and ".old", then removes every other folder.
 */
#include "document/model/CompositionSnapshots.h"

#include "document/model/Document.h"
#include "document/model/DocumentEnvironment.h"
#include "document/model/DocumentTexts.h"
#include "document/model/WorkingFolders.h"

#include "text/FolderListing.h"
#include "text/Names.h"

#include <QDir>
#include <QFileInfo>

namespace snapshots {

namespace {

// The highest number a three-digit folder name holds; beyondLast refuses once DerniereVue has
// reached it, since the next would be 1000.
constexpr int kLastComposition = 999;

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString cannotCreate(const Document& doc, const QString& what)
{
    return documenttexts::text(doc.environment().language, documenttexts::kCannotCreate, u"Impossible de créer : ")
        + what;
}

QString folderName(int number) { return QStringLiteral("sauv") + NombreAvecZeros(number, 3); }

} // namespace

bool CopierComposition(const QString& workingBase, const QString& name, int from, int to, QString* error,
                       const QString& newName)
{
    const QString source = compositionFolder(workingBase, name, from);
    const QString target = compositionFolder(workingBase, newName.isEmpty() ? name : newName, to);
    // No document is at hand here, so the message is taken without a language.
    if (!QDir().mkpath(target))
        return fail(error, documenttexts::text(nullptr, documenttexts::kCannotCreate, u"Impossible de créer : ") + target);
    // Emptied before the copy so files of an earlier composition with that number do not stay
    // beside the new ones.
    ViderDossier(target);
    // With a new name, the files named after `name` are renamed to `newName` as they are copied.
    return newName.isEmpty() ? copyCompositionFiles(source, target, {}, {}, error)
                             : copyCompositionFiles(source, target, name, newName, error);
}

namespace {

bool beyondLast(const Document& doc, QString* error)
{
    if (doc.DerniereVue < kLastComposition)
        return false;
    // The message goes through fail, whose false is dropped: true tells the caller to stop.
    fail(error, documenttexts::text(doc.environment().language, documenttexts::kCompositionBeyondLast,
                                    u"Le numéro de composition dépasse 999 : enregistrement impossible."));
    return true;
}

// The folder of the composition in use, written, becomes the new composition
// DerniereVue + 1, the one in use.
bool copyAsNewComposition(Document& doc, QString* error)
{
    const QString base = doc.environment().DossierTemporaire;
    const QString name = NomSansExtension(doc.CheminPtg);
    const int next = doc.DerniereVue + 1;
    const QString target = compositionFolder(base, name, next);
    // A folder of that number left over would mix two compositions: it is emptied.
    const bool existed = QFileInfo(target).isDir();
    if (!CopierComposition(base, name, doc.NumeroVue, next, error)) {
        if (!existed)
            SupprimerSousDossierTravail(base, name, folderName(next));
        return false;
    }
    // Updated only after the copy succeeded, so a failure leaves the document on its old
    // composition.
    doc.DerniereVue = next;
    doc.NumeroVue = next;
    doc.NomDocument = name;
    doc.DossierTravail = target;
    return true;
}

} // namespace

bool memorise(Document& doc, QString* error)
{
    if (beyondLast(doc, error))
        return false;
    const std::uint8_t modified = doc.Modifie;
    // Forced to 1 for the save and put back when the save fails.
    doc.Modifie = 1;
    if (!doc.EnregistrerDocument(true, error)) {
        doc.Modifie = modified;
        return false;
    }
    if (!copyAsNewComposition(doc, error))
        return false;
    // Cleared only after both the save and the copy succeeded.
    doc.Modifie = 0;
    return true;
}

bool memoriseUnsaved(Document& doc, QString* error)
{
    if (beyondLast(doc, error))
        return false;
    const std::uint8_t modified = doc.Modifie;
    // Pointed at the folder of NumeroVue first, so that folder is the one written and then copied.
    doc.DossierTravail = doc.folderOfComposition(doc.NumeroVue);
    const bool written = doc.EcrireDossierTravail(error, true);
    // Restored whatever writing did to it, so the flag keeps its value across this call.
    doc.Modifie = modified;
    return written && copyAsNewComposition(doc, error);
}

bool purge(Document& doc, QString* error)
{
    const QString base = doc.environment().DossierTemporaire;
    const QString name = doc.NomDocument;
    const QString root = documentWorkingFolder(base, name);
    // When composition 0 is already in use, nothing is copied; only the other folders are removed.
    if (doc.NumeroVue != 0) {
        // The new sauv000 is built beside the old one, then swapped in whole.
        const QString fresh = QStringLiteral("sauv000.new"), old = QStringLiteral("sauv000.old");
        // Leftovers of an earlier purge are removed first, or mkdir would fail on them.
        SupprimerSousDossierTravail(base, name, fresh);
        SupprimerSousDossierTravail(base, name, old);
        if (!QDir(root).mkdir(fresh))
            return fail(error, cannotCreate(doc, root + fresh));
        if (!copyCompositionFiles(doc.folderOfComposition(doc.NumeroVue), root + fresh, {}, {}, error)) {
            SupprimerSousDossierTravail(base, name, fresh);
            return false;
        }
        QDir folder(root);
        // sauv000 is moved aside before the new folder takes its name; if that second rename
        // fails, the old one is renamed back so sauv000 exists again.
        if (!folder.rename(folderName(0), old)) {
            SupprimerSousDossierTravail(base, name, fresh);
            return fail(error, cannotCreate(doc, root + folderName(0)));
        }
        if (!folder.rename(fresh, folderName(0))) {
            folder.rename(old, folderName(0));
            SupprimerSousDossierTravail(base, name, fresh);
            return fail(error, cannotCreate(doc, root + folderName(0)));
        }
    }
    // The document now has a single composition, 0, and is marked modified.
    doc.NumeroVue = 0;
    doc.DerniereVue = 0;
    doc.DossierTravail = compositionFolder(base, name, 0);
    doc.Modifie = 1;
    // The others go; one that resists is left for the document's close.
    for (const QString& entry : sortedEntryNames(root, true))
        if (entry != folderName(0))
            SupprimerSousDossierTravail(base, name, entry);
    return true;
}

} // namespace snapshots
