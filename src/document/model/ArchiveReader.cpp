#include "document/model/ArchiveReader.h"

#include "document/model/DocumentTexts.h"
#include "document/model/FileBytes.h"
#include "document/model/FvtLines.h"
#include "document/model/MaskFiles.h"
#include "document/model/MemoryBudget.h"
#include "document/model/PtgDescriptor.h"
#include "document/model/PtgMembers.h"
#include "document/model/ReadFills.h"
#include "document/model/VectorLayers.h"
#include "document/model/WorkingFolders.h"

#include "common/DialogService.h"
#include "records/ElementList.h"
#include "text/Names.h"
#include "text/FileNames.h"
#include "text/Numbers.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/SystemBitmap.h"
#include "archive/ParallelWork.h"
#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "text/Scrambling.h"
#include "text/TextCodec.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"
#include "vector/model/DrawingReading.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <new>

namespace {

const QChar kSep(0x00A4); // ¤

constexpr int kListBeyondCap = 947;      // "« %1 » ferait %2 octets, plus que les %3 octets qu'un document peut contenir."
constexpr int kCannotNameDocument = 951; // "Le nom « %1 » ne peut nommer un document : il contient un saut de ligne, …"

// Text lists of an archive are small; anything larger is not a document's.
constexpr qint64 kMaxListBytes = qint64(64) * 1024 * 1024;
// What each list member may unpack to (a descriptor holds seven short lines a
// layer and the blazon, a filter list a few dozen lines, the general filter
// one) is ptgmembers::listCaps.
// The drawings of the archive are read, rewritten and rendered: their text
// counts this many times over in the memory budget.
constexpr qint64 kDrawingTextFactor = 24;
// The clicks an element list of a document keeps (the first ones); a user makes
// tens of them.
constexpr std::size_t kMaxClicksPerLayer = 4096;
// The margin around a drawing's box in its rendered picture.
constexpr qint64 kDrawingMargin = 10;

// Why a reading stopped: the message to show.
struct Refusal {
    QString message;
};

// "Not enough memory to read this document." in the user's language.
QString noMemory(const LanguageState* language)
{
    return documenttexts::text(language, documenttexts::kReadNoMemory,
                               u"mémoire insuffisante pour lire ce document.");
}

// Opens the archive: only bare member names are accepted, each borne by one
// member, and an archive holding any other is refused before anything is read.
bool openArchive(const QString& path, SafeZip& zip, QString& why)
{
    if (!zip.open(path, SafeZip::OpenMode::ReadOnly)) {
        why = zip.errorString();
        return false;
    }
    for (const ZipMember& member : zip.members())
        if (member.folder || !ptgmembers::isBareName(member.name)) {
            why = QStringLiteral("the member \"%1\" is not a plain file name").arg(member.name);
            return false;
        }
    if (!zip.duplicateNames().isEmpty()) {
        why = QStringLiteral("the archive is damaged: two members are named \"%1\"").arg(zip.duplicateNames().first());
        return false;
    }
    return true;
}

// The lines of a text member read from the archive itself (at most `cap` bytes);
// false with the reason when it is missing, too large or damaged.
bool readListMember(SafeZip& zip, const QString& name, qint64 cap, QStringList& lines, QString& why)
{
    lines.clear();
    if (!zip.contains(name)) {
        why = QStringLiteral("the archive holds no %1").arg(name);
        return false;
    }
    QByteArray bytes;
    if (!zip.read(name, bytes, cap)) {
        why = zip.errorString();
        return false;
    }
    lines = textfile::splitLines(textcodec::decode(bytes));
    return true;
}

// A layer picture of the working folder with the bytes it was read from. A
// file holding the very bytes of `like` (the layer's cl file) is that
// picture, shared rather than decoded again.
bool loadPicture(const QString& folder, const QString& name, QImage& picture, QByteArray* bytes, QString& why,
                 const QByteArray& like = {}, const QImage& likePicture = {})
{
    // Compared where it lies, a chunk at a time: a file equal to `like` is
    // never held whole a second time.
    QByteArray chunk;
    if (!like.isEmpty() && fileHoldsBytes(joinPath(folder, name), like, chunk)) {
        picture = likePicture;
        if (bytes)
            *bytes = like; // shared, not copied
        return true;
    }
    chunk = QByteArray();
    QByteArray data;
    const pictures::LoadError read = pictures::readWholeFile(joinPath(folder, name), data, &why);
    if (read != pictures::LoadError::None) {
        if (why.isEmpty())
            why = QStringLiteral("%1 cannot be read").arg(name);
        return false;
    }
    // Layer pictures are the system's own bitmaps: any other format under
    // these names is a damaged document, and no general decoder is reached.
    const pictures::LoadResult loaded = pictures::decodeSystemBitmap(data);
    if (!loaded.ok()) {
        why = QStringLiteral("%1: %2").arg(name, loaded.reason);
        return false;
    }
    picture = loaded.image;
    if (bytes)
        *bytes = std::move(data);
    return true;
}

// True when the bytes are a 24-bit bitmap without compression: the form the
// system writes its pictures in.
bool isPlainBitmap(const QByteArray& bytes)
{
    const auto u16 = [&](int at) { return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8; };
    return bytes.size() > 34 && bytes.startsWith("BM") && u16(28) == 24 && u16(30) == 0 && u16(32) == 0;
}

// The picture drawn on a white picture of the size when its own size differs.
QImage onSize(const QImage& picture, QSize size)
{
    if (picture.size() == size)
        return picture;
    QImage out = pixels::newPicture(size, CouleursCles::white);
    pixels::drawOnto(out, picture);
    return out;
}

// Loads the pictures of a picture layer and checks them against the descriptor.
// The at picture of a layer above the background starts as its cl picture (its
// file rewritten) unless `keepAt`.
bool loadPictureLayer(const QString& folder, const QString& documentName, const DescribedLayer& described, int index,
                      bool keepAt, Insv& layer, QString& why, QHash<QString, ContentHash>& hashes)
{
    const WorkFileNames names = workFileNames(documentName, described.Nom);
    QByteArray clBytes;
    if (!loadPicture(folder, names.cl, layer.Image, &clBytes, why))
        return false;
    hashes.insert(names.cl, contentHash(clBytes));
    const QSize size(described.largeur, described.hauteur);
    if (layer.Image.size() != size) {
        why = QStringLiteral("%1 is not of the size the descriptor gives").arg(names.cl);
        return false;
    }
    // The outline picture: the sv member when there is one.
    layer.ImageSv = layer.Image;
    if (index >= 1 && QFileInfo::exists(joinPath(folder, names.sv))) {
        QImage sv;
        QByteArray svBytes;
        if (!loadPicture(folder, names.sv, sv, &svBytes, why, clBytes, layer.Image))
            return false;
        hashes.insert(names.sv, contentHash(svBytes));
        layer.ImageSv = onSize(sv, size);
    }

    layer.ImageAt = layer.Image;
    if (index >= 1 && !keepAt) {
        // The cl file itself when it already is in the system's form.
        if (!isPlainBitmap(clBytes) && !pictures::encodeBmp(layer.Image, clBytes, &why))
            return false;
        if (!textfile::writeWorkingBytes(joinPath(folder, names.at), clBytes, &why))
            return false;
    } else if (index >= 1 && QFileInfo::exists(joinPath(folder, names.at))) {
        QImage at;
        if (!loadPicture(folder, names.at, at, nullptr, why, clBytes, layer.Image))
            return false;
        layer.ImageAt = at;
    }

    // The mask last, once the cl bytes are let go, read straight from its rows.
    clBytes = QByteArray();
    QByteArray maskBytes;
    if (pictures::readWholeFile(joinPath(folder, names.masque), maskBytes, &why) != pictures::LoadError::None) {
        if (why.isEmpty())
            why = QStringLiteral("%1 cannot be read").arg(names.masque);
        return false;
    }
    hashes.insert(names.masque, contentHash(maskBytes));
    QString maskWhy;
    if (!maskFromSystemBitmap(maskBytes, size, layer.Masque, maskWhy)) {
        why = QStringLiteral("%1: %2").arg(names.masque, maskWhy);
        return false;
    }
    return true;
}

// The layer record of a described layer, its pictures still to come.
Insv describedLayer(const DescribedLayer& described, const QString& documentName)
{
    Insv layer;
    layer.Nom = described.Nom;
    layer.Genre = described.Genre;
    nameWorkFiles(layer, documentName);
    layer.X = described.X;
    layer.Y = described.Y;
    layer.Selection = described.Selection;
    layer.Visible = described.Visible;
    layer.Liens = described.Liens;
    return layer;
}

// The general filter of the .fge list ("<profile>¤<strength>"): a single blank
// for the profile means none. False when the profile is not a number; a strength
// that is not one leaves `strength` as it was.
bool readGeneralFilter(const QString& line, int& profile, int& strength)
{
    const qsizetype sep = line.indexOf(kSep);
    const QString first = sep < 0 ? line : line.left(sep);
    if (first == u" ") {
        profile = 0;
        strength = 0;
        return true;
    }
    if (!numbers::parseInt(first, profile))
        return false;
    if (sep >= 0)
        strength = numbers::toIntOr(QStringView(line).mid(sep + 1), strength);
    return true;
}

// Everything read from the archive before the document is made.
struct ReadArchive {
    // The texts a refusal is told in.
    const LanguageState* language = nullptr;
    DescripteurPtg descriptor;
    QStringList drawings; // the drawings list, one line per layer (normalised)
    qint64 drawingsBytes = 0;
    // Per layer: the picture layer ready to add, or the plain drawing text of a
    // vector layer and its element list (rendered once the document exists).
    std::vector<Insv> layers;
    std::vector<QString> drawingTexts;
    std::vector<LesClics> drawingClicks;
    // Per layer: its picture's size; a vector layer's is its drawing box's.
    std::vector<QSize> sizes;
    std::vector<LayerFills> fills;
    QStringList generalFilter;
    // The fingerprints of the picture layers' members, by member name.
    QHash<QString, ContentHash> memberHashes;
};

QString lineOf(const QStringList& lines, int i) { return i < lines.size() ? lines[i] : QString(); }

// A drawing line rewritten in the current forms of the drawing text and of the
// element list (the list read once, and at most kMaxClicksPerLayer clicks of
// it); the plain text, the element list and the drawing's box come with it.
// False when the box is not one a picture can be rendered at, or when the line
// does not read whole (`stop` says where): a damaged document.
bool normaliseDrawing(const QString& line, QString& normalised, QString& plainText, LesClics& clicks, QSize& size,
                      vtgtext::ReadStop& stop)
{
    EqVTG drawing = fvtlines::drawingOf(line, &stop);
    if (stop.stopped)
        return false;
    if (drawing.empty())
        drawing.emplace_back();
    // Every number of the box is checked before it is used in any sum.
    const CadreVtg box = LireCadreVtg(drawing);
    const qint64 width = qint64(box.largeur) + 2 * kDrawingMargin;
    const qint64 height = qint64(box.hauteur) + 2 * kDrawingMargin;
    if (box.largeur < 0 || box.hauteur < 0 || !pixels::isAcceptableSize(width, height)
        || std::abs(qint64(box.x)) > ptgdescriptor::kMaxOffset || std::abs(qint64(box.y)) > ptgdescriptor::kMaxOffset)
        return false;
    size = QSize(int(width), int(height));
    clicks = TexteVersElements(drawing.front().Chaines[3], kMaxClicksPerLayer);
    drawing.front().Chaines[3] = ElementsVersTexte(clicks);
    if (!fvtlines::lineOf(drawing, normalised) || normalised.isEmpty())
        normalised = line; // nothing that writes back: the line stays as it was
    plainText = DecoderTexte(normalised);
    return true;
}

// Reads and checks what the archive says of itself, from the archive (nothing
// is written yet): the descriptor, whole, and the drawings list, each drawing
// read once with its element list and its box.
bool describeLayers(ReadArchive& read, QString& why);

bool describeArchive(SafeZip& zip, const QString& n, ReadArchive& read, QString& why)
{
    QStringList lines;
    if (!readListMember(zip, ptgmembers::descriptor(n), ptgmembers::kDescriptorCap, lines, why))
        return false;
    if (!ptgdescriptor::read(lines, read.descriptor, &why))
        return false;

    // An archive without drawings list holds picture layers only.
    if (zip.contains(ptgmembers::drawings(n))) {
        if (!readListMember(zip, ptgmembers::drawings(n), ptgmembers::kDrawingsCap, read.drawings, why))
            return false;
        for (const QString& line : read.drawings)
            read.drawingsBytes += line.size();
    }
    return describeLayers(read, why);
}

// The same description from a working folder already unpacked.
bool describeFolder(const QString& folder, const QString& n, ReadArchive& read, QString& why)
{
    QStringList lines;
    if (!textfile::readLines(joinPath(folder, ptgmembers::descriptor(n)), lines, &why, ptgmembers::kDescriptorCap))
        return false;
    if (!ptgdescriptor::read(lines, read.descriptor, &why))
        return false;
    const QString drawings = joinPath(folder, ptgmembers::drawings(n));
    if (QFileInfo(drawings).isFile()) {
        if (!textfile::readLines(drawings, read.drawings, &why, ptgmembers::kDrawingsCap))
            return false;
        for (const QString& line : read.drawings)
            read.drawingsBytes += line.size();
    }
    return describeLayers(read, why);
}

// Each layer's drawing normalised, its size and the fill pictures it needs.
bool describeLayers(ReadArchive& read, QString& why)
{
    const int count = int(read.descriptor.layers.size());
    for (int i = 0; i < count; ++i) {
        const DescribedLayer& described = read.descriptor.layers[std::size_t(i)];
        const QString line = lineOf(read.drawings, i);
        QString plainText;
        LesClics clicks;
        QSize size(described.largeur, described.hauteur);
        if (!line.isEmpty()) {
            vtgtext::ReadStop stop;
            if (!normaliseDrawing(line, read.drawings[i], plainText, clicks, size, stop)) {
                why = stop.stopped ? drawingRefusal(read.language, described.Nom, refusalOf(stop))
                                   : QStringLiteral("the drawing box of layer \"%1\" is not acceptable").arg(described.Nom);
                return false;
            }
            // The fill pictures cover the layer's picture and its render.
            LayerFills fills;
            fills.clicks = clicks;
            fills.width = std::max(described.largeur, size.width());
            fills.height = std::max(described.hauteur, size.height());
            read.fills.push_back(std::move(fills));
        }
        read.sizes.push_back(size);
        read.drawingTexts.push_back(plainText);
        read.drawingClicks.push_back(std::move(clicks));
    }
    // Lines beyond the last layer belong to no layer: none is kept to be written again.
    if (read.drawings.size() > count)
        read.drawings.resize(count);
    return true;
}

// What the document read will hold: its own pictures, every layer (a vector
// layer at its drawing box), the fill pictures and the drawings' text.
memorybudget::Footprint footprintOf(const ReadArchive& read)
{
    memorybudget::Footprint footprint;
    footprint.addDocument(read.descriptor.Largeur, read.descriptor.Hauteur);
    for (const QSize& size : read.sizes)
        footprint.addLayer(size.width(), size.height());
    const ReadFillsSize fills = readFillsSize(read.fills);
    // One shared stand-in besides the references themselves.
    footprint.addFills(fills.count + (fills.count > 0 ? 1 : 0), fills.width, fills.height);
    footprint.addBytes(read.drawingsBytes * 2 * kDrawingTextFactor);
    return footprint;
}

// Unpacks into the folder the members the descriptor names and their known
// companions, each capped by what the descriptor implies: the lists, and the
// pictures of each picture layer (a vector layer is rendered from its drawing).
// Other members are not written.
// A file that could not be written there (a full disk) gives `unwritten`: its
// path and the system's reason; a damaged member gives `damagedMember`, its
// name (empty when the damage is the archive's as a whole).
bool unpackNamed(SafeZip& zip, const QString& folder, const QString& n, const ReadArchive& read, bool macro,
                 QString& damagedMember, QString& unwritten, const ZipLimits& limits = {})
{
    QHash<QString, qint64> caps;
    // The drawings list is read from the archive itself, never unpacked.
    for (const ptgmembers::ListCap& cap : ptgmembers::listCaps(n))
        if (cap.member != ptgmembers::drawings(n))
            caps.insert(cap.member, cap.bytes);
    const int count = int(read.descriptor.layers.size());
    for (int i = 0; i < count; ++i) {
        if (!read.drawingTexts[std::size_t(i)].isEmpty())
            continue;
        const DescribedLayer& described = read.descriptor.layers[std::size_t(i)];
        const WorkFileNames names = workFileNames(n, described.Nom);
        const qint64 bitmap = pictures::systemBitmapBytes(described.largeur, described.hauteur);
        caps.insert(names.cl, bitmap);
        caps.insert(names.masque, bitmap);
        if (i >= 1) {
            caps.insert(names.sv, bitmap);
            // The at picture is made from the cl picture, except in batch macros.
            if (macro)
                caps.insert(names.at, bitmap);
        }
    }
    const ZipExtraction extraction =
        zip.extractSelected(folder, [&caps](const QString& name) { return caps.value(name, -1); }, limits);
    if (!extraction.ok) {
        const QString why = extraction.error.isEmpty() ? zip.errorString() : extraction.error;
        if (extraction.problem == ZipProblem::CannotWrite)
            unwritten = joinPath(folder, extraction.subject) + u'\n'
                      + (extraction.systemError != 0 ? systemreason::text(extraction.systemError) : why);
        else
            damagedMember = extraction.subject;
        return false;
    }
    return true;
}

// Reads the layers' pictures and the general filter from the working folder,
// the layers on every core. Stops early, false with an empty reason, when the
// progress is cancelled.
bool readWorkingFolder(const QString& folder, const QString& n, bool macro, ReadArchive& read, QString& why,
                       WorkProgress* progress = nullptr, qint64 stepPerLayer = 1)
{
    const int count = int(read.descriptor.layers.size());
    read.layers.assign(std::size_t(count), Insv{});
    std::vector<QString> failures(static_cast<std::size_t>(count));
    std::vector<QHash<QString, ContentHash>> hashes(static_cast<std::size_t>(count));
    std::atomic<bool> failed{false};
    forEachInParallel(count, [&](int i) {
        const auto k = std::size_t(i);
        if (failed.load() || (progress && progress->cancelled()))
            return;
        try {
            if (read.drawingTexts[k].isEmpty()) {
                const DescribedLayer& described = read.descriptor.layers[k];
                Insv layer = describedLayer(described, n);
                if (loadPictureLayer(folder, n, described, i, macro, layer, failures[k], hashes[k]))
                    read.layers[k] = std::move(layer);
                else
                    failed.store(true);
            }
        } catch (const std::bad_alloc&) {
            failures[k] = noMemory(read.language);
            failed.store(true);
        }
        if (progress)
            progress->advance(stepPerLayer);
    });
    if (progress && progress->cancelled()) {
        why.clear();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!failures[std::size_t(i)].isEmpty()) {
            why = failures[std::size_t(i)];
            return false;
        }
        read.memberHashes.insert(hashes[std::size_t(i)]);
    }

    if (!textfile::readLines(joinPath(folder, ptgmembers::generalFilter(n)), read.generalFilter, nullptr,
                             kMaxListBytes)
        || read.generalFilter.isEmpty()) {
        why = QStringLiteral("%1 holds no line").arg(ptgmembers::generalFilter(n));
        return false;
    }
    return true;
}

// Restores the filters and the general filter of the document read.
void restoreFilters(Document& doc, const ReadArchive& read, const PtgReadSettings& settings, bool macro,
                    DialogService& dialogs)
{
    const DocumentEnvironment& env = doc.environment();
    const QString filPath = joinPath(doc.DossierTravail, ptgmembers::filterList(doc.NomDocument));
    if (!macro && settings.rememberedFilters) {
        doc.Filtres = *settings.rememberedFilters;
        doc.ListeFil = filterCodeLines(doc.EstEcu, doc.Filtres);
        textfile::writeLines(filPath, doc.ListeFil);
    } else {
        if (!textfile::readLines(filPath, doc.ListeFil, nullptr, kMaxListBytes))
            doc.ListeFil.clear();
        // Every filter has its code: an empty line names none, and none is written again.
        doc.ListeFil.removeAll(QString());
        QStringList absent;
        EnsFIL filters;
        if (LireListeFiltres(doc.EstEcu, doc.ListeFil, settings.filterPictures, filters, &absent)) {
            if (filters.OmbreDirection == 0)
                filters.OmbreDirection = 4;
            doc.Filtres = std::move(filters);
        }
        // However many filters are absent, one message lists them.
        if (!absent.isEmpty())
            dialogs.showMessage(filtersAbsentMessage(env.language, absent), DialogKind::Warning);
    }

    doc.ListeFge = read.generalFilter;
    if (macro)
        return;
    if (settings.keepGeneralFilter) {
        doc.IndexFiltreGeneralN = settings.generalFilterN;
        doc.IndexFiltreGeneralA = settings.generalFilterA;
        doc.Modifie = 1;
    } else {
        // Checked before the document was made.
        readGeneralFilter(read.generalFilter.front(), doc.IndexFiltreGeneralN, doc.IndexFiltreGeneralA);
    }
}

// Adds the layers read to the document: picture layers as they are, vector
// layers rendered from their drawings with the fill pictures prepared once for
// all (one message lists the missing ones). `current` takes the first selected
// layer above the background. False with the reason when a drawing fails.
bool addReadLayers(Document& doc, ReadArchive& read, VectorLayers& vectorLayers, DialogService& dialogs, int& current,
                   QString& why)
{
    const ReadFills fills = prepareReadFills(read.fills, vectorLayers.dossiers);
    doc.Clics = fills.prepared;
    if (!fills.missing.isEmpty())
        dialogs.showMessage(missingColoursMessage(doc.environment().language, fills.missing), DialogKind::Warning);
    current = 0;
    for (std::size_t i = 0; i < read.layers.size(); ++i) {
        const DescribedLayer& described = read.descriptor.layers[i];
        if (described.Selection && current == 0)
            current = int(i);
        if (read.drawingTexts[i].isEmpty())
            doc.AjouterImageLue(std::move(read.layers[i]));
        else if (vectorLayers.RestaurerImageVtg(doc, read.drawingTexts[i], std::move(read.drawingClicks[i]),
                                                described, &why)
                 < 0)
            return false;
    }
    doc.Clics.clear();
    return true;
}

// What the archive read holds, for the next save to carry unchanged layers
// over: each picture layer's members that came from it, and the archive as it
// stood before it was read. The members of an archive renamed outside the
// program bear its former name: none is carried over from it (one of them may
// bear the new name of another).
void rememberArchive(Document& doc, const ReadArchive& read, const ArchiveStamp& opened, bool renamed)
{
    SavedArchive record;
    record.stamp = opened;
    record.folder = doc.DossierTravail;
    if (renamed) {
        doc.savedArchive = std::move(record);
        return;
    }
    for (const Insv& layer : doc.Images) {
        const WorkFileNames names = workFileNames(doc.NomDocument, layer.Nom);
        const auto remember = [&](const QString& name, qint64 key) {
            const auto it = read.memberHashes.constFind(name);
            if (it == read.memberHashes.constEnd())
                return;
            SavedMember member;
            member.pictureKey = key;
            member.hash = *it;
            record.members.insert(name, member);
        };
        if (layer.isVector())
            continue;
        remember(names.cl, layer.Image.cacheKey());
        remember(names.sv, layer.ImageSv.cacheKey());
        remember(names.masque, 0);
    }
    doc.savedArchive = std::move(record);
}

} // namespace

std::unique_ptr<Document> CreerDocument(DocumentEnvironment& env, const QString& path, int width, int height,
                                        bool shield, float scale, const std::array<int, 6>& grid, QString* error)
{
    NewDocumentSettings settings;
    settings.Grille = grid;
    settings.CheminPtg = path;
    settings.Largeur = width;
    settings.Hauteur = height;
    settings.EstEcu = shield;
    settings.withBackground = false;
    settings.Echelle = scale;
    return Document::create(env, settings, error);
}

namespace {

// Why an archive holding no document of its file's name cannot be read: it
// holds none, or several under other names (the first few named).
QString notThisDocument(const LanguageState* language, const QStringList& held)
{
    if (held.isEmpty())
        return documenttexts::text(language, documenttexts::kHoldsNoDocument,
                                   u"Ce fichier n'est pas un document de ce nom : il ne contient aucun document.");
    constexpr qsizetype kNamed = 5;
    QString names = held.mid(0, kNamed).join(QStringLiteral(", "));
    if (held.size() > kNamed)
        names += QStringLiteral(", …");
    return documenttexts::text(language, documenttexts::kHoldsOtherDocuments,
                               u"Ce fichier n'est pas un document de ce nom : il contient plusieurs documents, dont "
                               u"aucun ne porte son nom : ")
        + names;
}

std::unique_ptr<Document> readPtg(DocumentEnvironment& env, const QString& path, const PtgReadSettings& settings,
                                  VectorLayers& vectorLayers, DialogService& dialogs)
{
    const LanguageState* language = env.language;
    env.OuvertureReussie = false;
    const auto refuse = [&](const QString& message) {
        dialogs.showMessage(message, DialogKind::Error);
        return std::unique_ptr<Document>();
    };
    const QString cannotOpen =
        documenttexts::text(language, documenttexts::kCannotOpen, u"Ouverture impossible : ") + path;

    const QString n = NomSansExtension(path);
    if (!isSafeFileName(n))
        return refuse(documenttexts::text(language, documenttexts::kCannotOpen, u"Ouverture impossible : ")
                      + readableName(path) + u'\n'
                      + documenttexts::text(language, kCannotNameDocument,
                                            u"Le nom « %1 » ne peut nommer un document : il contient un saut de "
                                            u"ligne, une tabulation ou un autre caractère de contrôle, ou « / », "
                                            u"« \\ » ou « : ». Renommez le fichier pour l'ouvrir.")
                            .arg(readableName(n)));
    const QString root = documentWorkingFolder(env.DossierTemporaire, n);
    if (QFileInfo::exists(root))
        return refuse(documenttexts::text(language, documenttexts::kWorkingFolderExists,
                                          u"Un dossier temporaire de travail existe déjà pour ce nom."));
    const QString folder = compositionFolder(env.DossierTemporaire, n, 0);
    if (!QDir().mkpath(folder)) {
        SupprimerDossierTravail(env.DossierTemporaire, n);
        return refuse(documenttexts::text(language, documenttexts::kCannotCreate, u"Impossible de créer : ") + folder);
    }
    // From here on a failure removes the working folder made above.
    const auto fail = [&](const QString& message) {
        SupprimerDossierTravail(env.DossierTemporaire, n);
        return refuse(message);
    };

    QString why;
    // A file whose content the program cannot read: the user's words say so and
    // name it; the zip library's own reason stays out of them.
    const QString damaged = cannotOpen + u'\n'
        + documenttexts::text(language, documenttexts::kNotADocument,
                              u"« %1 » n'est pas un document de ce programme, ou il est abîmé.")
              .arg(fileNamePart(path));
    const bool macro = env.MacroEnCours;
    // Taken before the archive is opened: a write by someone else while the
    // reading runs is seen at the next save.
    const ArchiveStamp opened = ArchiveStamp::of(path);
    SafeZip zip;
    if (!openArchive(path, zip, why))
        return fail(zip.systemError() != 0 ? cannotOpen + u'\n' + systemreason::text(zip.systemError()) : damaged);
    // The name the members bear: the file's, or the former name of the one
    // document that an archive renamed outside the program holds.
    QString stored = n;
    if (!zip.contains(ptgmembers::descriptor(n))) {
        const QStringList held = ptgmembers::documentNames(zip);
        if (held.size() != 1)
            return fail(cannotOpen + u'\n' + notThisDocument(language, held));
        stored = held.front();
    }
    ReadArchive read;
    read.language = language;
    if (!describeArchive(zip, stored, read, why))
        return fail(cannotOpen + u'\n' + why);
    // One memory budget per document: nothing is unpacked for one that would not fit.
    if (!memorybudget::fits(env, footprintOf(read), &why))
        return fail(cannotOpen + u'\n' + why);
    // The members are unpacked and the pictures read in the background, on
    // every core; the user may stop it, and then nothing of it stays.
    QString unwritten;
    QString damagedMember;
    bool unpacked = false;
    bool wasRead = false;
    bool cancelled = false;
    bool outOfMemory = false;
    const QString caption =
        documenttexts::text(language, documenttexts::kOpening, u"Ouverture en cours…") + u' ' + fileNamePart(path);
    runWork(env.background, caption, true, [&](WorkProgress& progress) {
        try {
            const qint64 layerCount = qint64(read.descriptor.layers.size());
            // Unpacking counts for its bytes, reading for half as much again.
            qint64 bytes = 1;
            for (std::size_t i = 0; i < read.descriptor.layers.size(); ++i)
                if (read.drawingTexts[i].isEmpty())
                    bytes += 3 * pictures::systemBitmapBytes(read.descriptor.layers[i].largeur,
                                                             read.descriptor.layers[i].hauteur);
            const qint64 perLayer = layerCount > 0 ? std::max<qint64>(1, bytes / 2 / layerCount) : 1;
            progress.setTotal(bytes + perLayer * layerCount);
            ZipLimits limits;
            limits.threads = 0;
            limits.keepGoing = [&progress](qint64 done) {
                progress.setDone(done);
                return !progress.cancelled();
            };
            unpacked = unpackNamed(zip, folder, stored, read, macro, damagedMember, unwritten, limits);
            if (!unpacked || progress.cancelled()) {
                cancelled = progress.cancelled();
                return;
            }
            // The document takes the file's name: so do its work files.
            if (stored != n && !ptgmembers::renameFiles(folder, stored.size(), n, &why))
                return;
            progress.setDone(bytes);
            wasRead = readWorkingFolder(folder, n, macro, read, why, &progress, perLayer);
            cancelled = progress.cancelled();
        } catch (const std::bad_alloc&) {
            why = noMemory(language);
            outOfMemory = true;
        }
    });
    zip.discard();
    if (cancelled) {
        // Stopped by its user: no message, and nothing of the reading left.
        SupprimerDossierTravail(env.DossierTemporaire, n);
        return std::unique_ptr<Document>();
    }
    if (!unpacked && outOfMemory)
        return fail(cannotOpen + u'\n' + why);
    if (!unpacked && !unwritten.isEmpty())
        return fail(cannotOpen + u'\n'
                    + documenttexts::text(language, documenttexts::kCannotWriteFile, u"Impossible d'écrire le fichier : ")
                    + unwritten);
    // The damaged member is named, the zip library's reason left out.
    if (!unpacked)
        return fail(damagedMember.isEmpty()
                        ? damaged
                        : damaged + u'\n' + documenttexts::text(language, documenttexts::kFileLabel, u"Fichier : ")
                              + damagedMember);
    if (!wasRead)
        return fail(cannotOpen + u'\n' + why);
    int profile = 0;
    int strength = 0;
    if (!macro && !settings.keepGeneralFilter && !readGeneralFilter(read.generalFilter.front(), profile, strength))
        return fail(damaged);

    const DescripteurPtg& d = read.descriptor;
    float scale = 1.0f;
    if (!settings.scrollBox.isEmpty())
        scale = std::min(float(settings.scrollBox.height() - 10) / float(d.Hauteur),
                         float(settings.scrollBox.width() - 10) / float(d.Largeur));
    std::unique_ptr<Document> doc = CreerDocument(env, path, d.Largeur, d.Hauteur, d.EstEcu, scale, settings.grid, &why);
    if (!doc)
        return fail(cannotOpen + u'\n' + why);

    int current = 0;
    if (!addReadLayers(*doc, read, vectorLayers, dialogs, current, why))
        return fail(cannotOpen + u'\n' + why);
    doc->setCurrentLayer(doc->Images.empty() ? -1 : current);
    textfile::writeLines(joinPath(folder, ptgmembers::drawings(n)), read.drawings);
    doc->ListeFvt = read.drawings;

    doc->TexteBlason = d.TexteBlason;
    doc->Modifie = 0;
    doc->ModifieVue = 0;
    rememberArchive(*doc, read, opened, stored != n);
    restoreFilters(*doc, read, settings, macro, dialogs);
    env.OuvertureReussie = true;
    return doc;
}

} // namespace

bool RestaurerComposition(Document& doc, VectorLayers& vectorLayers, DialogService& dialogs)
{
    DocumentEnvironment& env = doc.environment();
    env.OuvertureReussie = false;
    const QString cannotOpen = documenttexts::text(env.language, documenttexts::kCannotOpen, u"Ouverture impossible : ")
        + env.CheminDocumentAOuvrir;
    const auto fail = [&](const QString& why) {
        dialogs.showMessage(cannotOpen + u'\n' + why, DialogKind::Error);
        return false;
    };
    try {
        const QString folder = doc.DossierTravail;
        const QString& n = doc.NomDocument;
        QString why;
        ReadArchive read;
        read.language = env.language;
        if (!describeFolder(folder, n, read, why))
            return fail(why);
        if (read.descriptor.Largeur != doc.Largeur || read.descriptor.Hauteur != doc.Hauteur)
            return fail(QStringLiteral("the composition is not of the document's size"));
        if (!memorybudget::fits(env, footprintOf(read), &why))
            return fail(why);
        if (!readWorkingFolder(folder, n, env.MacroEnCours, read, why))
            return fail(why);
        // The layers are rebuilt in a document of their own, swapped in whole.
        std::unique_ptr<Document> rebuilt =
            CreerDocument(env, doc.CheminPtg, doc.Largeur, doc.Hauteur, doc.EstEcu, doc.Echelle, doc.Grille, &why);
        if (!rebuilt)
            return fail(why);
        int current = 0;
        if (!addReadLayers(*rebuilt, read, vectorLayers, dialogs, current, why))
            return fail(why);
        doc.Images = std::move(rebuilt->Images);
        doc.setCurrentLayer(doc.Images.empty() ? -1 : current);
        doc.ListeFvt = read.drawings;
        doc.ListeFge = read.generalFilter;
        readGeneralFilter(read.generalFilter.front(), doc.IndexFiltreGeneralN, doc.IndexFiltreGeneralA);
        doc.TexteBlason = read.descriptor.TexteBlason;
        env.OuvertureReussie = true;
        return true;
    } catch (const std::bad_alloc&) {
        return fail(noMemory(env.language));
    }
}

QString refusalOfWrittenLists(const QString& folder, const QString& n, const QStringList& written,
                              const LanguageState* language, bool readThrough)
{
    for (const ptgmembers::ListCap& cap : ptgmembers::listCaps(n)) {
        if (!written.contains(cap.member))
            continue;
        const qint64 size = QFileInfo(joinPath(folder, cap.member)).size();
        if (size > cap.bytes)
            return documenttexts::text(language, kListBeyondCap,
                                       u"« %1 » ferait %2 octets, plus que les %3 octets qu'un document peut contenir.")
                .arg(cap.member, QString::number(size), QString::number(cap.bytes));
    }
    if (!readThrough || !written.contains(ptgmembers::descriptor(n)))
        return {};
    ReadArchive read;
    read.language = language;
    QString why;
    return describeFolder(folder, n, read, why) ? QString() : why;
}

std::unique_ptr<Document> LirePtg(DocumentEnvironment& env, const QString& path, const PtgReadSettings& settings,
                                  VectorLayers& vectorLayers, DialogService& dialogs)
{
    const QString n = NomSansExtension(path);
    const bool madeHere = isSafeFileName(n) && !QFileInfo::exists(documentWorkingFolder(env.DossierTemporaire, n));
    try {
        return readPtg(env, path, settings, vectorLayers, dialogs);
    } catch (const std::bad_alloc&) {
        // Memory ran out all the same: what the reading made goes (the document
        // made is already gone with the stack), the other documents stay as they were.
        if (madeHere)
            SupprimerDossierTravail(env.DossierTemporaire, n);
        vectorLayers.Rendu = RenduVtg{};
        vectorLayers.DessinCalque.clear();
        vectorLayers.ClicsTravail.clear();
        env.OuvertureReussie = false;
        dialogs.showMessage(documenttexts::text(env.language, documenttexts::kCannotOpen, u"Ouverture impossible : ")
                                + path + u'\n' + noMemory(env.language),
                            DialogKind::Error);
        return nullptr;
    }
}
