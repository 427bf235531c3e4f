#pragma once

#include "LanguageState.h"

#include <QString>
#include <QStringList>

// Reading the language table compiled into the program, building the texts of one
// language, and the file that remembers the chosen language. No widget here.

// Reads the table from the program's resources into lines (Windows-1252 or UTF-8,
// CR LF or LF). Returns false with a reason when the resource is missing or empty.
bool readLanguageTable(QStringList& lines, QString* error = nullptr);

// Variant n (from 1) of a table line less its kind letter; 0 and 1 both give the
// first (French) variant, and a line with fewer variants gives its last one.
QString languageVariant(const QString& line, int n);

// Rebuilds TextesLangue and the four side lists of the state from TableLangues for
// language n. A shield shape is listed only when its preview picture
// <dossierBase>/sources/filtres22/formes_pre/<code>000-f05.gif (or .GIF) exists.
// Each shape's name is in language n, or in French where the line has none.
void ConstruireTextesLangue(LanguageState& state, int n, const QString& dossierBase);

// The shield shape named `frenchName` in French by the table, named in the
// current language; any other name as it is.
QString shieldShapeName(const LanguageState& state, const QString& frenchName);

// The caption of a filter picture (a light field, a contour, a texture) from its
// file's name without extension: the word after its last "-" (or the whole name)
// in the current language when the table's words of the filter pictures name it
// in French ("chsec01-haut" reads "chsec01-top" in English); any other name as
// it is. The file keeps its name.
QString filterPictureName(const LanguageState& state, const QString& fileName);

// <dossierBase>/sources/QORLangues.txt: line 0 holds the language number.
QString languageNumberPath(const QString& dossierBase);

// Reads the language number file's lines: a file of at most
// kMaxLanguageNumberBytes and kMaxLanguageNumberLines (the number is on the
// first line; the others are kept as they are). It is never written beyond
// them either.
inline constexpr qint64 kMaxLanguageNumberBytes = 64 * 1024;
inline constexpr qsizetype kMaxLanguageNumberLines = 1024;
bool readLanguageNumberLines(const QString& path, QStringList& lines, QString* error = nullptr);

struct LanguageNumberReading {
    int language = 1;              // always 1 to 8
    bool choiceRequested = false;  // the file was missing or empty: ask the user
    bool saved = false;            // the file now holds the number
    bool unreadable = false;       // it exists but could not be read (error says why)
    QString error;                 // why it does not
};

// Reads the language number file. A first line that is not a language number
// (1 to 8) gives 1; a missing or empty file keeps `current` (French when it is not
// a language number either) and requests the choice. Line 0 of the file is then
// set to the language (other lines kept) and the file written, made when missing.
// A file that exists but cannot be read keeps `current` and is left as it stands.
LanguageNumberReading readLanguageNumber(const QString& path, int current);

// Sets line 0 of the language number file, keeping its other lines.
bool writeLanguageNumber(const QString& path, int language, QString* error = nullptr);

// True when text equals entry `entry` of the table in any of the eight languages
// (an empty variant matches nothing).
bool equalsEntryInAnyLanguage(const QStringList& table, int entry, const QString& text);

// The eight language names in table order, as the language combo lists them.
const QStringList& languageNames();
// The title of the language choice written in language n (1 to 8); empty otherwise.
QString languageChoiceTitle(int n);
