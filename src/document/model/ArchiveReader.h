#pragma once

#include "document/model/Document.h"
#include "document/filters/FilterList.h"

#include "records/FilterSettings.h"

#include <QSize>

#include <array>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DialogService;
class VectorLayers;

// What the main window's controls say when a document archive is read.
struct PtgReadSettings {
    // The client size of the scroll box that shows documents: the document is
    // shown at the scale that fits it, less 10 pixels each way. An empty size
    // keeps the scale 1.
    QSize scrollBox;
    // The main window's grid settings: a document read takes them, as a new one
    // does (the archive keeps no grid).
    std::array<int, 6> grid{};
    // "Conserver pour les dessins suivants": the general filter chosen in the main
    // window (its profile and strength items) is given to the document read,
    // which is then modified; otherwise the document's own is restored.
    bool keepGeneralFilter = false;
    int generalFilterN = 0;
    int generalFilterA = 0;
    // Set while the filters panel remembers its filters: the document takes them
    // (and its filter list is rewritten from them) instead of its own.
    std::optional<EnsFIL> rememberedFilters;
    // The filter pictures that filter lists name.
    FilterPictureLists filterPictures;
};

// Reads the archive `path` into a new document, the road every opening of a
// document takes:
//  1. the working folder <base>/N/sauv000/ is made (N the archive's name less
//     ".ptg"); a document whose working folder exists already is refused;
//  2. the archive is opened through SafeZip; every member must be a bare file
//     name borne by one member only, else nothing is unpacked ("Erreur
//     d'extraction");
//  3. the descriptor and the drawings list are read from the archive and
//     checked whole (see ptgdescriptor::read; each drawing's box must be a
//     picture size, each element list keeps at most a few thousand clicks and
//     is read once); then the pictures the document will hold (its own, every
//     layer, vector layers at their box, the fill pictures) are checked against
//     the memory budget (MemoryBudget.h): "Ouverture impossible : ", the path
//     and the reason when anything is wrong;
//  4. only the members the descriptor names and their companions are unpacked,
//     each capped by what the descriptor implies (a layer picture by the size
//     of a 24-bit bitmap of the layer); other members are not written;
//  5. every picture layer's pictures are read as 24-bit bitmaps (any other
//     format is a damaged document) and checked against the descriptor;
//  6. the drawings of the drawings list are rewritten in the current forms of
//     the drawing text and the element list, and one fill picture is prepared
//     for each distinct tincture, fur or semé they use (a missing one, or one
//     whose name leaves its fill folder, is replaced as prepareReadFills says,
//     and one message lists them);
//  7. the document is made and its layers added: picture layers from their cl,
//     sv and T pictures (the at picture of every layer above the background
//     starts as its cl picture, file included, unless a batch macro runs),
//     vector layers rendered from their drawings (VectorLayers::RestaurerImageVtg,
//     with the fill folders of `vectorLayers`);
//  8. blazon, scale, filters and general filter are restored (one message
//     lists the absent filters).
// On success the document is unmodified (unless the kept general filter was
// given to it), the environment's OuvertureReussie is set and the blazon box
// takes the document's TexteBlason (unless a batch macro runs). On failure the
// message is shown, OuvertureReussie cleared, the working folder made here
// removed and nothing is returned. Missing filter pictures only show messages.
// Memory running out all the same (std::bad_alloc) is caught here: reported as
// a failure, with what the reading made removed.
std::unique_ptr<Document> LirePtg(DocumentEnvironment& env, const QString& path, const PtgReadSettings& settings,
                                  VectorLayers& vectorLayers, DialogService& dialogs);

// Rebuilds the document's layers from the working folder of its composition in
// use (DossierTravail), as the reader does from an archive's folder: nothing
// unpacked, no window made. The layers are built apart and take the document's
// place only when all are read; on failure text 143 (with CheminDocumentAOuvrir)
// is shown, OuvertureReussie cleared, and the document keeps its layers.
bool RestaurerComposition(Document& doc, VectorLayers& vectorLayers, DialogService& dialogs);

// Why the reader would refuse the lists `written` of a working folder about to
// be packed as the document n: a list beyond its cap (ptgmembers::listCaps,
// said in the user's words with its size and its cap), or, with `readThrough`
// and the descriptor among them, a descriptor or a drawing it would not read.
// Empty when the reader takes them all.
QString refusalOfWrittenLists(const QString& folder, const QString& n, const QStringList& written,
                              const LanguageState* language, bool readThrough = true);

// Makes the document an archive is read into: its path, size, kind and grid,
// without the background layer and the defaults of new documents.
std::unique_ptr<Document> CreerDocument(DocumentEnvironment& env, const QString& path, int width, int height,
                                        bool shield, float scale, const std::array<int, 6>& grid,
                                        QString* error = nullptr);
