#include "BatchMacros.h"
#include "MacroTexts.h"

#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "common/DialogService.h"
#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/filters/FilterList.h"
#include "document/model/PtgDescriptor.h"
#include "document/model/PtgMembers.h"
#include "document/model/WorkingFolders.h"
#include "pictures/PictureWriters.h"
#include "pictures/SystemBitmap.h"
#include "pictures/Thumbnails.h"
#include "text/FileCopy.h"
#include "text/Names.h"
#include "text/SystemReason.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <new>

namespace macros {

namespace {

constexpr qint64 kMaxDescriptorBytes = qint64(4) * 1024 * 1024;

using State = Outcome::State;

// A reason as the report shows it after the document's name: without the
// spaces and the final full stop of the sentence it may be written as.
QString asReason(const QString& words)
{
    QString reason = words.trimmed();
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

Outcome outcome(State state, const QString& reason = {}) { return Outcome{state, asReason(reason)}; }

// The reasons, in the user's language (French when no table is loaded).
QString say(const LanguageState* language, int entry, const char16_t* french)
{
    return documenttexts::text(language, entry, french);
}
QString notStandardSize(const LanguageState* language)
{
    return say(language, macrotexts::kNotStandardSize, u"le document ne mesure pas %1 x %2 pixels")
        .arg(kStandardWidth)
        .arg(kStandardHeight);
}
QString damaged(const LanguageState* language)
{
    return say(language, documenttexts::kDamaged, u" abîmé ou format incorrect.");
}
// What the system said, when it is a reason the user can act on (a full disk,
// a read-only folder, no permission); empty otherwise.
QString systemReason(const SafeZip& zip)
{
    const int number = zip.systemError();
    return systemreason::classify(number) != systemreason::Kind::Other ? systemreason::text(number) : QString();
}
// The archive could not be opened or read.
QString unreadable(const SafeZip& zip, const LanguageState* language)
{
    const QString system = systemReason(zip);
    return system.isEmpty() ? damaged(language) : system;
}
// The archive could not be written: a read-only file is named as such.
QString unwritten(const SafeZip& zip, const QString& path, const LanguageState* language)
{
    const QString system = systemReason(zip);
    if (!system.isEmpty())
        return system;
    if (isReadOnlyFile(path))
        return systemreason::text(EROFS);
    return say(language, macrotexts::kNotRewritten, u"le document n'a pas pu être réécrit");
}

// What a message of the document's reader or writer says in the user's
// language: its first line, and the reason the system gave when the user can
// act on it (a full disk, a read-only file, no permission). Its other lines
// give the detail of a file's content.
QString headline(const QString& message)
{
    const QStringList lines = message.split(u'\n');
    QString words = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i)
        for (const int number : {ENOSPC, EROFS, EACCES})
            if (lines[i].trimmed() == systemreason::text(number))
                words += QStringLiteral("; ") + lines[i].trimmed();
    return asReason(words);
}

// Collects the messages the document reader would show: under a macro their
// headlines become the reason a document failed, and no question waits for an
// answer.
class CollectedMessages : public DialogService {
public:
    DialogButton askWithCheckBox(const QString& text, const QString&, bool&, DialogKind,
                                 DialogButtons buttons) override
    {
        texts.append(headline(text));
        return escapeButton(buttons);
    }
    QStringList texts;
};

// Stands between the reader and the program's runner of long work, and hears
// whether the user stopped it (the Cancel of the progress window).
class HeardWork final : public BackgroundWork {
public:
    explicit HeardWork(BackgroundWork* runner) : m_runner(runner) {}
    bool run(const QString& caption, bool cancellable, const std::function<void(WorkProgress&)>& work) override
    {
        const bool stopped = runWork(m_runner, caption, cancellable, work);
        m_stopped = m_stopped || stopped;
        return stopped;
    }
    bool stopped() const { return m_stopped; }

private:
    BackgroundWork* m_runner;
    bool m_stopped = false;
};

// The descriptor lines of an open archive; false when it holds none or it
// cannot be read.
bool readDescriptorOf(SafeZip& zip, const QString& documentName, QStringList& lines)
{
    const QString name = ptgmembers::descriptor(documentName);
    QByteArray bytes;
    if (!zip.contains(name) || !zip.read(name, bytes, kMaxDescriptorBytes))
        return false;
    lines = textfile::splitLines(textcodec::decode(bytes));
    return true;
}

bool isStandardSize(const QStringList& lines)
{
    return lines.size() > 2 && lines[1] == QString::number(kStandardHeight)
        && lines[2] == QString::number(kStandardWidth);
}

// The members of the layer that the archive holds.
QStringList membersOf(const SafeZip& zip, const QString& documentName, const QString& layerName)
{
    const WorkFileNames names = workFileNames(documentName, layerName);
    QStringList present;
    for (const QString& name : {names.cl, names.sv, names.at, names.masque})
        if (zip.contains(name))
            present.append(name);
    return present;
}

} // namespace

int kindOfTag(int tag)
{
    switch (tag) {
    case 571:
        return kFilters;
    case 589:
        return kClean;
    case 609:
        return kShape;
    case 608:
        return kVersion4;
    default:
        return 0;
    }
}

bool cleanDescriptor(const QStringList& lines, QStringList& cleaned, QStringList& removedLayers, QString* error)
{
    cleaned.clear();
    removedLayers.clear();
    DescripteurPtg descriptor;
    if (!ptgdescriptor::read(lines, descriptor, error))
        return false;
    // From the top down, so that the indexes below stay as read.
    for (int i = int(descriptor.layers.size()) - 1; i >= 1; --i) {
        if (descriptor.layers[std::size_t(i)].Visible)
            continue;
        removedLayers.prepend(descriptor.layers[std::size_t(i)].Nom);
        descriptor.layers.erase(descriptor.layers.begin() + i);
        for (DescribedLayer& layer : descriptor.layers)
            Insv::renumberLinksAfterRemoval(layer.Liens, i);
    }
    cleaned = removedLayers.isEmpty() ? lines : ptgdescriptor::lines(descriptor);
    return true;
}

Outcome MacroNettoyerPtg(const QString& path, const LanguageState* language)
{
    const QString n = NomSansExtension(fileNamePart(path));
    SafeZip zip;
    if (!zip.open(path, SafeZip::OpenMode::Update))
        return outcome(State::Failed, unreadable(zip, language));
    QStringList lines, cleaned, removed;
    if (!readDescriptorOf(zip, n, lines) || !cleanDescriptor(lines, cleaned, removed))
        return outcome(State::Failed, damaged(language));
    if (removed.isEmpty())
        return outcome(State::Unchanged);
    QStringList members;
    for (const QString& layer : removed)
        members += membersOf(zip, n, layer);
    const bool done = (members.isEmpty() || zip.remove(members))
        && zip.addData(ptgmembers::descriptor(n), textcodec::encode(textfile::joinLines(cleaned))) && zip.commit();
    if (!done)
        return outcome(State::Failed, unwritten(zip, path, language));
    return outcome(State::Changed);
}

Outcome SupprimerMembresAt(const QString& path, const LanguageState* language)
{
    SafeZip zip;
    if (!zip.open(path, SafeZip::OpenMode::Update))
        return outcome(State::Failed, unreadable(zip, language));
    QStringList members;
    for (const QString& name : zip.memberNames())
        if (name.endsWith(QStringLiteral("at.bmp")))
            members.append(name);
    if (members.isEmpty())
        return outcome(State::Unchanged);
    if (!(zip.remove(members) && zip.commit()))
        return outcome(State::Failed, unwritten(zip, path, language));
    return outcome(State::Changed);
}

bool readArchiveDescriptor(const QString& path, QStringList& lines, QString* error, const LanguageState* language)
{
    SafeZip zip;
    if (zip.open(path, SafeZip::OpenMode::ReadOnly) && readDescriptorOf(zip, NomSansExtension(fileNamePart(path)), lines))
        return true;
    if (error)
        *error = asReason(unreadable(zip, language));
    return false;
}

bool readShapePicture(const QString& path, QImage& picture, QString& name, QString* error,
                      const LanguageState* language)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = asReason(why);
        return false;
    };
    SafeZip zip;
    if (!zip.open(path, SafeZip::OpenMode::ReadOnly))
        return fail(unreadable(zip, language));
    const QString n = NomSansExtension(fileNamePart(path));
    QStringList lines;
    DescripteurPtg descriptor;
    if (!readDescriptorOf(zip, n, lines) || !ptgdescriptor::read(lines, descriptor))
        return fail(damaged(language));
    if (descriptor.Hauteur != kStandardHeight || descriptor.Largeur != kStandardWidth || descriptor.layers.empty())
        return fail(notStandardSize(language));
    const DescribedLayer& shield = descriptor.layers.front();
    const QString member = workFileNames(n, shield.Nom).cl;
    QByteArray bytes;
    // A 24-bit bitmap of the document's size, header included.
    const qint64 cap = qint64(kStandardWidth * 3 + 3) * kStandardHeight + 1024;
    if (!zip.read(member, bytes, cap))
        return fail(unreadable(zip, language));
    const pictures::LoadResult loaded = pictures::decodeSystemBitmap(bytes);
    // A shield picture of another size than its document's is damaged as well.
    if (!loaded.ok() || loaded.image.width() != kStandardWidth || loaded.image.height() != kStandardHeight)
        return fail(damaged(language));
    picture = loaded.image;
    name = shield.Nom;
    return true;
}

namespace {

// Kind 4: the shield picture of the open document replaced, the descriptor and
// previews rewritten, and the archive changed in one commit; or, for an
// archive someone else wrote meanwhile, the document saved whole in its place.
// `why` is given when the archive could not be written for a reason the user
// can act on.
bool replaceShape(Document& doc, RenderingRun& run, bool whole, QString& why)
{
    const Insv old = doc.Images.front();
    const int saved = run.env.ModeInsertion;
    run.env.ModeInsertion = DocumentEnvironment::kReplaceBackground;
    QString error; // the detail of the working folder's files
    const int slot = doc.AjouterImageSource(run.shape, run.shapeName, nullptr, QStringLiteral("in"), &error);
    run.env.ModeInsertion = saved;
    if (slot != 0 || !error.isEmpty())
        return false;
    if (whole) {
        const bool saved = doc.EnregistrerDocument(true, &why);
        why = headline(why);
        return saved;
    }
    if (!doc.EcrireDescripteur(&error))
        return false;
    doc.RendreComposite(1);
    const QString& n = doc.NomDocument;
    const QString& folder = doc.DossierTravail;
    if (!pictures::writeBmp(joinPath(folder, ptgmembers::composite(n)), doc.Composite, &error)
        || !textfile::writeBytes(joinPath(folder, ptgmembers::preview(n)), BitmapVersJpeg(doc.Composite), &error))
        return false;

    const Insv& shield = doc.Images.front();
    QStringList added;
    for (const QString& name : {shield.FichierCl, shield.FichierSv, shield.FichierAt, shield.FichierMasque})
        if (!name.isEmpty() && !added.contains(name) && QFileInfo::exists(joinPath(folder, name)))
            added.append(name);
    added << ptgmembers::descriptor(n) << ptgmembers::composite(n) << ptgmembers::preview(n);

    SafeZip zip;
    if (!zip.open(doc.CheminPtg, SafeZip::OpenMode::Update)) {
        why = unwritten(zip, doc.CheminPtg, run.env.language);
        return false;
    }
    QStringList removed;
    for (const QString& name : {old.FichierCl, old.FichierSv, old.FichierAt, old.FichierMasque})
        if (!name.isEmpty() && !added.contains(name) && zip.contains(name) && !removed.contains(name))
            removed.append(name);
    bool done = removed.isEmpty() || zip.remove(removed);
    for (const QString& name : added)
        done = done && zip.addFile(joinPath(folder, name));
    if (!(done && zip.commit())) {
        why = unwritten(zip, doc.CheminPtg, run.env.language);
        return false;
    }
    return true;
}

} // namespace

Outcome MacroFiltresForme(int kind, const QString& path, RenderingRun& run)
{
    const LanguageState* language = run.env.language;
    QStringList lines;
    QString why;
    if (!readArchiveDescriptor(path, lines, &why, language))
        return outcome(State::Failed, why);
    if (!isStandardSize(lines))
        return outcome(State::Skipped, notStandardSize(language));

    CollectedMessages messages;
    const bool wasRunning = run.env.MacroEnCours;
    run.env.MacroEnCours = true;
    BackgroundWork* const runner = run.env.background;
    BackgroundWork* const own = run.background ? run.background : runner;
    HeardWork heard(own);
    run.env.background = &heard;
    std::unique_ptr<Document> doc;
    bool done = false;
    bool leftAsItIs = false;
    try {
        doc = LirePtg(run.env, path, run.settings, run.vectors, messages);
        run.env.background = own;
        if (heard.stopped()) {
            // Stopped by its user, even once read: nothing is written.
        } else if (!doc) {
            why = messages.texts.join(QStringLiteral("; "));
        } else if (kind == kFilters || kind == kShape) {
            // Someone else wrote the archive since the macro read it: only its
            // user's word replaces it, and then with the whole document (the
            // members the macro leaves alone would be the other writer's).
            const bool changed = doc->savedArchive.stamp.against(path) == ArchiveStamp::OnDisk::Changed;
            if (!doc->mayReplaceArchive()) {
                leftAsItIs = true;
            } else if (kind == kFilters) {
                doc->Filtres = run.filters;
                // The list of the set given, which the rendering below applies.
                doc->ListeFil = filterCodeLines(doc->EstEcu, run.filters);
                doc->RendreComposite(1);
                done = changed ? doc->EnregistrerDocument(true, &why)
                               : doc->MettreAJourFiltresPtg(doc->Composite, false, &why);
                why = headline(why);
            } else {
                done = replaceShape(*doc, run, changed, why);
            }
        }
    } catch (const std::bad_alloc&) {
        why = say(language, macrotexts::kNotEnoughMemory, u"mémoire insuffisante");
    }
    run.env.background = runner;
    if (doc)
        SupprimerDossierTravail(run.env.DossierTemporaire, doc->NomDocument);
    run.env.MacroEnCours = wasRunning;
    if (heard.stopped())
        return outcome(State::Stopped);
    if (leftAsItIs)
        return outcome(State::Skipped,
                       documenttexts::text(run.env.language, documenttexts::kChangedLeftAsItIs,
                                           u"Modifié sur le disque depuis son ouverture : laissé tel quel."));
    if (!done && why.isEmpty())
        why = say(language, macrotexts::kNotRewritten, u"le document n'a pas pu être réécrit");
    return done ? outcome(State::Changed) : outcome(State::Failed, why);
}

} // namespace macros
