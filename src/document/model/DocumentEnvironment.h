#pragma once

#include "document/filters/FilterEngine.h"
#include "document/filters/GeneralFilter.h"
#include "document/model/Layer.h"

#include "pictures/Colours.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

struct LanguageState;
class BackgroundWork;
class Document;

// The view modes of the display (the items of the view choice, in order).
namespace views {
constexpr int kFull = 0;     // view Intégral: every layer as it is
constexpr int kMask = 1;     // view Masque: the layer under work over faded layers
constexpr int kDrawing = 2;  // view Dessin
constexpr int kLayer = 3;    // view Image: the layer under work alone
constexpr int kOutlines = 4; // view Contours: the outline pictures
constexpr int kColours = 5;  // view Couleurs
} // namespace views

// The modules that stand in for the current layer while they work on it.
namespace modules {
constexpr int kDrawing = 3;   // the drawing module
constexpr int kColouring = 7; // the colouring module
} // namespace modules

// The pictures of the module working on the current layer, as the main window
// prepares them when it opens the module.
struct ModuleWork {
    int ModuleCourant = -1; // -1 none; modules::kDrawing, modules::kColouring or another
    // The layer under work (its picture, mask and place). Null when no module works:
    // the document's current layer then stands for itself. Owned by the caller.
    const Insv* ImageTravail = nullptr;
    // The work pictures loaded from the current layer's cl and sv files.
    QImage TravailCl;
    QImage TravailSv;
};

// What the main window's controls say about the display of documents.
struct DisplaySettings {
    int view = views::kFull;               // -1 when no view is chosen
    bool showGeneralFilter = false;        // the general filter is shown
    bool show3DFilters = false;            // the 3D filters are shown
    QImage shieldPattern;                  // the pattern behind shield documents
    GeneralFilterSettings generalFilter;   // the general filter's profiles and strengths
    PixelRGB canvas = CouleursCles::white; // canvas of the view compositions
    ColorRef frameColour = 0x0000FF;       // the selection frame (red)
    int frameWidth = 2;                    // 1..10
    ColorRef markColour = 0xFF00FF;        // the reference mark lines
};

// The preferences the archive writer follows.
struct ArchiveSettings {
    // Old archive format: the at picture of every layer above the background is
    // packed too.
    bool oldFormat = false;
    // The pictures of vector layers are packed (else only their drawing is, and
    // reading renders them again).
    bool keepLayerPictures = true;
};

// What the user chose for a document's archive that someone else changed on
// disk since the document read or last wrote it.
enum class ChangedArchiveAnswer {
    Replace,     // the save replaces it
    AnotherName, // the document is to be saved under another name instead
    Keep,        // nothing is saved
};

// The shared state that every document reads and some operations change. The
// main window owns one and keeps it current; a test builds its own.
struct DocumentEnvironment {
    // The working base: a document named N works in DossierTemporaire + N + "/".
    QString DossierTemporaire;
    // The colour that counts as transparent in added pictures.
    PixelRGB TeinteTransparente = CouleursCles::red;
    // Numbers the default layer names "imag<n>".
    int CompteurImages = 0;
    // kReplaceBackground: an added picture takes the place of the background layer.
    int ModeInsertion = 0;
    static constexpr int kReplaceBackground = 1;
    static constexpr int kAppend = 4;
    // The internal layer clipboard, slot by slot.
    TInsv PressePapiersImages;
    // The last arms copied as one picture, and the size arms are copied at (0
    // until the copy settings give one: the document's own size then).
    QImage CopieArmes;
    int LargeurCopieArmes = 0;
    int HauteurCopieArmes = 0;
    // The outcome of the last open or save.
    bool OuvertureReussie = false;
    // The path being opened from a recent file or an armorial picture.
    QString CheminDocumentAOuvrir;
    // The next paint of a document window skips its zoom adjustment.
    bool ZoomSansGlissement = false;
    // A batch macro runs over documents: white display, both filters always.
    bool MacroEnCours = false;
    // The bytes one document's pictures may take (see MemoryBudget.h); 0 draws
    // the budget from the memory the machine has available.
    qint64 memoryBudget = 0;

    DisplaySettings display;
    ModuleWork module;
    // Taken from the main window's check boxes before every save.
    ArchiveSettings archive;
    // The texts of the current language (the background names, the questions).
    const LanguageState* language = nullptr;
    // The filter engine every rendering, preview and macro of the documents runs
    // (its program folder, picture cache and threads).
    std::shared_ptr<FilterEngine> filterEngine = std::make_shared<FilterEngine>();
    // Runs saving and reading off the interface thread with a progress window;
    // none (tests, batch runs): they run on the calling thread.
    BackgroundWork* background = nullptr;
    // Asks the user what to do with the document's archive, which someone else
    // changed on disk since the document read or last wrote it (see
    // Document::mayReplaceArchive). None: nothing changed is ever replaced.
    std::function<ChangedArchiveAnswer(const Document&)> askChangedArchive;
};
