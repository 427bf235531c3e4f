#pragma once

#include "language/CategoryLists.h"
#include "language/LanguageState.h"
#include "HeldKeys.h"
#include "Preferences.h"
#include "text/ProgramPaths.h"
#include "pictures/WorkBitmaps.h"

#include <QSet>
#include <QString>
#include <QStringList>

class DialogService;

// Flags of the program's life cycle and of its interface state.
struct AppFlags {
    bool DemarrageEnCours = false;          // during start-up (handlers skip their work)
    bool ArretDemarrage = false;            // start-up must stop
    bool FermetureEnCours = false;          // closing was asked for
    bool FermerApresEnregistrement = false; // close once the drawing's save ends
    QString GroupeMenus = QStringLiteral("d"); // menu groups shown: "d" documents, "u" vector editor
    int ModuleCourant = -1;                 // the module shown, -1 none
    int PageCourante = 0;                   // the catalogue page in use (5: the registers)
    bool ModuleSansBlocage = false;         // opening a module leaves the menus alone
    bool ModeVectoriel = false;             // the vector editor is the active module
    int IndexPreferenceChoisie = -1;        // the folder key whose folder is being chosen
    int ModeCouleur = 601;                  // the colouring tool mode
    bool interfaceBusy = false;             // the interface is being switched
};

// Lists read at start-up and shared by several areas.
struct SharedLists {
    QStringList FormesMotsBase;      // base form of each inflected word
    QStringList FormesMotsFlechies;  // the inflected words, same positions
    QStringList ListeDessins;        // the drawings catalogue, plain lines
    QStringList drawingNames;        // sorted, without duplicates (tsxh_cbVR)
    QStringList drawingFiles;        // field 3 of each catalogue line, less its extension
    QStringList drawingPaths;        // field 4 of each catalogue line
    QStringList ListeBibliotheques;  // the shield libraries
    QStringList ListeAnciens;        // the recent files
    QStringList motifPersFiles;      // files of motif_pers/
    QStringList semesPersFiles;      // files of semes_pers/
    bool registerMarkerMissing = false; // a register folder has no ver.ver
    QStringList registerWords;       // words of the register indexes (cbMotsDz)
    CategoryLists categories;        // catalogue categories of the current language
    QSet<QString> knownCategoryCodes; // the category codes the catalogues know
};

// The shared state of the program, owned by the main window and reached through
// one reference; a test builds its own.
struct AppContext {
    ProgramPaths paths;
    LanguageState language;
    Preferences preferences;
    AppFlags flags;
    SharedLists lists;
    // The work pictures of the layer under work by a module (ImageTravail).
    WorkBitmaps ImageTravail;
    DialogService* dialogs = nullptr;
    // Shift, Caps Lock, Ctrl and Alt as the key handlers saw them.
    HeldKeys keys;

    QString text(qsizetype n) const { return language.text(n); }
    // The text, or `fallback` (UTF-8) when the table has none for it.
    QString textOr(qsizetype n, const char* fallback) const
    {
        const QString t = language.text(n);
        return t.isEmpty() ? QString::fromUtf8(fallback) : t;
    }
};
