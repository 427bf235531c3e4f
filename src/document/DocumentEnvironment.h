#pragma once

#include "GeneralFilter.h"
#include "Layer.h"

#include "common/Colours.h"

#include <QImage>
#include <QString>

struct LanguageState;

// The view modes of the display (the items of the view choice).
namespace vues {
constexpr int kIntegral = 0; // "Intégral": every layer as it is
constexpr int kMasque = 1;   // "Masque": the layer under work over faded layers
constexpr int kDessin = 2;   // "Dessin"
constexpr int kImage = 3;    // "Image": the layer under work alone
constexpr int kContours = 4; // "Contours": the outline pictures
constexpr int kCouleurs = 5; // "Couleurs"
} // namespace vues

// The modules that stand in for the current layer while they work on it.
namespace modules {
constexpr int kDessin = 3;    // the drawing module
constexpr int kColoration = 7; // the colouring module
} // namespace modules

// The pictures of the module working on the current layer, as the main window
// prepares them when it opens the module.
struct ModuleWork {
    int ModuleCourant = -1; // -1 none; modules::kDessin, modules::kColoration or another
    // The layer under work (its picture, mask and place). Null when no module works:
    // the document's current layer then stands for itself. Owned by the caller.
    const Insv* ImageTravail = nullptr;
    // The work pictures loaded from the current layer's cl and sv files.
    QImage TravailCl;
    QImage TravailSv;
};

// What the main window's controls say about the display of documents.
struct DisplaySettings {
    int Vue = vues::kIntegral;      // -1 when no view is chosen
    bool showGeneralFilter = false; // the general filter is shown
    bool show3DFilters = false;     // the 3D filters are shown
    QImage MotifFondEcu;            // the pattern behind shield documents
    FiltreGeneral filtreGeneral;    // the general filter's profiles and strengths
    PixelRGB FondComposition = CouleursCles::white; // canvas of the view compositions
    ColorRef CouleurCadre = 0x0000FF; // the selection frame (red)
    int EpaisseurCadre = 2;           // 1..10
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
    // The outcome of the last open or save.
    bool OuvertureReussie = false;
    // The path being opened from a recent file or an armorial picture.
    QString CheminDocumentAOuvrir;
    // The next paint of a document window skips its zoom adjustment.
    bool ZoomSansGlissement = false;
    // A batch macro runs over documents: white display, both filters always.
    bool MacroEnCours = false;

    DisplaySettings affichage;
    ModuleWork module;
    // The texts of the current language (the background names, the questions).
    const LanguageState* language = nullptr;
};
