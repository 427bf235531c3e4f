#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The file panel's small rules, apart from its widgets.
namespace panelrules {

// The first free numbered name: base + " " + n for the smallest n from 1 whose
// name is not among the names of the files (each less its last four characters,
// the extension), letter case ignored.
QString NomFichierLibre(const QStringList& fileNames, const QString& base);

// The lines of a macro's procedure: its groups of three characters, "   " an
// empty line (-1), any other the number of the language text of that line. An
// unknown kind has none.
QList<int> procedureMacro(int kind);

// The heights the panels beside the page and inside the GESTION page take.
struct PanelHeightsInput {
    int miniatHeight = 0;   // p00_MiniatG
    bool boardShown = true; // scbOUV
    bool previewShown = false; // p20_Minia2
    int H = 0;              // p30_Gest2, the height of the page the blocks share
    bool destShown = false; // p30_GestDEST
    bool newArmsShown = false; int newArmsHeight = 0; // p30_GestNEWA1
    bool librariesShown = false; int librariesHeight = 0; // p30_GestBIBL
    bool outputShown = false; int outputHeight = 0; // p30_GestENIM
    bool armorialShown = false; int armorialHeight = 0; // p30_GestARMO
};
struct PanelHeights {
    int board = 0, preview = 0;
    int source = 0;         // p30_GestORIG
    int dest = 0;           // p30_GestDEST (when shown)
    int destTop = 0;        // its top within p30_Gest2
    int optionTop = -1;     // the option panel placed under the source block, -1 none
    friend bool operator==(const PanelHeights&, const PanelHeights&) = default;
};
PanelHeights AjusterHauteursPanneaux(const PanelHeightsInput& in);

// The recent files after opening or saving `path`: appended as the newest unless
// it is the newest already, an older copy removed; the oldest dropped beyond
// `keep` lines.
QStringList updatedRecentFiles(QStringList list, const QString& path, int keep);

// The recent files (sources/Anciens.txt, one path a line, the newest last):
// only the newest `count` (the menu's length) are read, from the file's end,
// each of at most kMaxRecentFileBytes, so that the file costs what the menu
// shows of it, whatever its size. False (error set) when it cannot be read.
inline constexpr qint64 kMaxRecentFileBytes = 4096;
bool readRecentFiles(const QString& path, int count, QStringList& recent, QString* error = nullptr);

// The size of new arms from the dimension boxes: each an integer of pixels, or of
// millimetres (x 3.7795, rounded) when its unit box shows entry 1. False when a
// box does not hold a whole number of at least 1 once converted, or the size is
// one no picture may have. When either box is empty nothing is read: true, the
// sizes as they were (those of the previous new arms).
bool newArmsSize(const QString& width, int widthUnit, const QString& height, int heightUnit,
                 int& outWidth, int& outHeight);

// The words the names proposed below are made of, in the user's language.
struct NameWords {
    QString version; // "version"
    QString copy;    // "copie"
    QString view;    // "vue"
};

// The name proposed for a document being saved under another name: the file
// name of its stored path less its four-character extension (a stored path
// without extension is a name), then for 109 (save as) the first free
// "<name> version n", for 120 (a copy) the first free "<name> copie n" among the
// files, for 130 (a memorised composition) "<name> vue" + the view on three
// digits (sortie::defaultDocumentOutputName), each word the user's. Other codes
// give the name alone.
QString proposedDocumentName(const QString& storedPath, int code, int view, const QStringList& fileNames,
                             const NameWords& words);

} // namespace panelrules
