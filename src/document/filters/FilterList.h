#pragma once

#include "records/FilterSettings.h"

#include <QString>
#include <QStringList>

struct LanguageState;

// The filter list of a document (the member "<document>.fil"): one code line per
// applied filter, two letters then fields joined by "¤":
//   FL intensity¤width                               blur
//   OM intensity¤distance¤degressive (1/0)¤direction shadow
//   CH intensity¤file                                one light field
//   FO intensity¤file                                one shape ("CO" reads the same)
//   TE intensity¤file                                the texture
// A file is relative to the program folder and starts with "\"
// ("\sources\filtres22\champsec\<file>"); the first field follows the two letters
// without separator. The lines stand in the engine's order: FL, OM, CH, FO, TE.

// The filter pictures that the codes name, as the filters panel lists them at
// start-up (full paths).
struct FilterPictureLists {
    QString DossierBase;          // the program folder stored files are relative to
    QStringList ListeChampsEcu;   // light fields of shield documents
    QStringList ListeChampsArmes; // light fields of arms documents
    QStringList ListeFormes;      // shapes
    QStringList ListeTextures;    // textures
    QStringList IdentifiantsEcus; // the 5-character identifiers of the shield shapes
};

// The stored form of a listed filter picture: its folder less the program
// folder, with "\" separators, then "\" and its file name
// ("\sources\filtres22\champsec\chsec01.gif").
QString storedFilterFile(const QString& entry, const QString& programFolder);

// Reads a filter list into a fresh filter set. A light-field, shape or texture
// line whose picture is not in its list, and a line with a number that is not a
// decimal integer, is skipped alone and reported: its file text (the whole line
// for blur and shadow) is appended to `absent`, for the message
// filtersAbsentMessage makes. Other codes are skipped silently. Every line is
// read or skipped on its own, so the result is always delivered (true).
bool LireListeFiltres(bool estEcu, const QStringList& liste, const FilterPictureLists& lists, EnsFIL& filters,
                      QStringList* absent = nullptr);

// The filter list of a filter set for a shield (estEcu) or arms document: the
// lines the engine appends when every picture reads (shapes on shield documents
// only), which LireListeFiltres reads back into the same set.
QStringList filterCodeLines(bool estEcu, const EnsFIL& filters);

// "Filtre <file> absent." in the current language.
QString filterAbsentMessage(const LanguageState* language, const QString& file);
// The one message for every absent filter of a list: one "Filtre <file> absent."
// line per file (each file once, in the order met). Empty for none.
QString filtersAbsentMessage(const LanguageState* language, const QStringList& files);
