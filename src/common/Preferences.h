#pragma once

#include "records/DrawingRecords.h" // ColorRef
#include "records/MarkRecords.h"

#include <QString>
#include <QStringList>

#include <array>

// The user's settings: one line per setting in sources/preferences.txt, the first
// character of a line being its key. 36 lines in the key order below; keys "0" to
// "9" are reserved and carried along unchanged.
namespace prefs {

inline constexpr char16_t kKeyOrder[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr int kLineCount = 36;
inline constexpr int kFolderKeys = 12; // A to L: the default folders of the file operations
// What the preferences file may hold: it is read whole, its lines of no key
// kept in memory and written back (never beyond these either).
inline constexpr qint64 kMaxFileBytes = 256 * 1024;
inline constexpr qsizetype kMaxFileLines = 4096;

// Line index of a key (A = 0 … Z = 25, "0" = 26 … "9" = 35), -1 for another character.
int indexOfKey(QChar key);
QChar keyAt(int index);

// The items of the combos whose selected index a line stores.
const QStringList& weldPrecisionItems();  // S: "0" … "10"
const QStringList& recentCountItems();    // T: "1" … "10", "15", "20", "25", "30", "50"
const QStringList& previewWidthItems();   // Y: "1" … "10", "15", "20"

// The items of the vector editor's grid combos (not stored in the file).
const QStringList& editorDivisionItems();    // cbDQP: main divisions of the page
const QStringList& editorSubdivisionItems(); // cbSUS: subdivisions of a division

// The file filter of the operations of folder key k (A = 0 … L = 11).
QString folderFilter(int index);

// Line R holds the default palette number on one character: "0" to "9", then
// "A" to "Z" for the palettes 10 to 35. -1 for any other character.
int paletteNumberOf(QChar digit);
QChar paletteDigit(int number); // "0" for a number outside 0..35

} // namespace prefs

// One default-folder record (keys A to L are used).
struct elmDOS {
    QString Drapeau = QStringLiteral("0"); // "0" default folder, "1" own folder
    QChar Cle;
    QString DossierPropre;  // the folder chosen by the user (starts as the default)
    QString DossierDefaut;
    QString DossierEffectif; // the folder the file panel opens
    QString Libelle;        // label shown on the preferences page
    QString Filtre;         // file filter of the key's operation
    QString DossierPropreSauve; // copies taken when the page opens, for cancelling
    QString DrapeauSauve;
    bool CaseCochee = false;

    friend bool operator==(const elmDOS&, const elmDOS&) = default;
};

// The grid line Q.
struct GridSettings {
    bool shown = false;
    int subdivisions = 8;
    ColorRef colour = 0x00FF0100;
    int left = 9, right = 9, top = 11, bottom = 129;
    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};

// Every setting as the program uses it, with the file's lines.
struct Preferences {
    QStringList LignesPreferences;              // the 36 lines, index = key position
    // Lines of the file that begin with no key, in their order: not settings of
    // this program, but the user's, so written back after the 36 lines.
    QStringList otherLines;
    std::array<elmDOS, prefs::kLineCount> DossiersPreferences;

    bool oldArchiveFormat = false;    // M
    bool keepLayerPictures = true;    // N
    bool showPreviews = true;         // O
    EnsREP generalMarks;              // P
    GridSettings grid;                // Q
    bool paletteOption = true;        // R
    int defaultPalette = 0;           // R
    int weldPrecisionIndex = 1;       // S
    int recentCountIndex = 4;         // T
    ColorRef workAreaColour = 16777215;   // U
    ColorRef traceColour = 8421504;       // V
    ColorRef gridColour1 = 14277043;      // W
    ColorRef gridColour2 = 16580063;      // X
    int previewWidthIndex = 1;        // Y
    ColorRef previewColour = 0;       // Z

    // The vector editor's grid as the preferences page sets it (kept for the
    // session only).
    int editorDivisionsIndex = 3;     // cbDQP
    int editorSubdivisionsIndex = 4;  // cbSUS
    bool secondaryGrid = false;       // tsxc_ckQSE

    int weldPrecision() const;   // the number shown by the selected S item
    int NombreAnciens() const;   // the number shown by the selected T item
    int previewWidth() const;    // the number shown by the selected Y item
};

// The default line of each key, with the given default folders for A to L.
QStringList defaultPreferenceLines(const std::array<QString, prefs::kFolderKeys>& defaultFolders);

// The default folders of keys A to L under the program folder.
std::array<QString, prefs::kFolderKeys> defaultPreferenceFolders(const QString& programFolder);

// Why a stored preferences file is not taken as one.
enum class PreferencesFault {
    None,
    NotText,   // it holds bytes no text holds (a NUL, a control character)
    NoSetting, // it holds lines, but none begins with a setting's key
};

// The fault of the stored bytes, None for a preferences file (an empty one too).
PreferencesFault preferencesFault(const QByteArray& bytes);

// What reading the file at start did.
struct PreferencesReading {
    bool written = false;    // the merged lines are in the file
    bool unreadable = false; // it exists but could not be read: left as it stands
    PreferencesFault fault = PreferencesFault::None; // it did not parse
    QString setAside;        // where the file that did not parse was put; empty
                             // when it could not be moved (it then stands as it was)
    QString error;           // why it could not be read, moved aside or written
};

// Builds the defaults, lets the first line of each key A to Z of the stored file
// replace its default, writes the 36 merged lines back at once (then the lines
// that begin with no key, kept in `otherLines`) and applies each line. Each
// line of the file is decoded on its own. A missing file gives the defaults. A
// file that exists but cannot be read is left as it stands (`unreadable`, with
// the reason). A file that does not parse (preferencesFault) is never
// overwritten: it is set aside as "<name>.bad" and the defaults are written in
// its place; when it cannot be moved it stands as it was and nothing is
// written. When the file cannot be written, `written` is false with the reason:
// the merged lines stay in memory and the program goes on with them.
PreferencesReading LirePreferences(Preferences& prefs, const QString& path, const QString& programFolder);

// A folder as the settings keep it: cleaned, ending with "/".
QString normalisedFolder(const QString& folder);

// Applies one line to the settings (and, for A to L, to its folder record,
// rewriting the line when its folder is missing). Fields that are not numbers
// leave their setting as it was.
void appliquerLignePreference(Preferences& prefs, int index);

// The line of a key as the settings hold it now: A to L key + flag + own folder;
// M, N and O their flag ("1" or "0"); R the option flag and the palette number;
// S, T and Y the selected index; U, V, W, X and Z the colour in decimal. Lines P,
// Q and the reserved keys come back as they stand in LignesPreferences.
QString composerLignePreference(const Preferences& prefs, int index);

// What validating the preferences page does to the settings and the file: each
// folder record's cancel copies are renewed and its effective folder follows its
// flag; the file is read again for its lines P and Q, which are kept as read (the
// lines in memory stay when the file holds none); every other line is rebuilt
// from the settings and the 36 lines are written. Returns false with the reason
// when the file cannot be written: the rebuilt lines stay in memory.
bool validerPreferences(Preferences& prefs, const QString& path, QString* error = nullptr);

// Writes the 36 lines, then the other lines, to the file (atomically). Returns
// false with the reason.
bool EcrirePreferences(const Preferences& prefs, const QString& path, QString* error = nullptr);

// The grid settings of a Q line (the whole line, key included), starting from `base`.
GridSettings lireLigneGrille(const QString& line, GridSettings base = {});
// The Q line of grid settings: shown, divisions (last 2 digits), colour on 9
// decimal digits, the four margins on 4 digits each.
QString composerLigneGrille(const GridSettings& grid);
