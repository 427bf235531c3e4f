#pragma once

#include <QList>
#include <QString>

// The filter strings of the file panel: "description|mask|description|mask|…",
// each mask being one or more ";"-separated wildcard patterns.
namespace filefilters {

struct Entry {
    QString description;
    QString mask;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The entries of a filter string. Empty pieces are skipped; a description with no
// mask after it is taken as its own mask, so "*.txt" alone gives one entry.
QList<Entry> parse(const QString& filter);

// The filter of the operations of folder key k (A = 0 … L = 11); empty outside.
QString folderFilter(int index);
// Every picture type the program reads, entry by entry, the last ("Tous") holding
// them all.
QString pictureFilter();
constexpr int kAllPicturesEntry = 9;
// The filter of the file management operation: documents, drawings, every
// picture type together, then each picture type.
QString managementFilter();

// The words a description is shown in, in the user's language.
struct Words {
    QString files;           // "Fichiers"
    QString all;             // "Tous"
    QString allButDocuments; // "Tous (sauf Ptg et Vtg)"
};
// A description of the filters above as the user reads it: "Fichiers XXX",
// "Tous" and "Tous (sauf Ptg et Vtg)" in the words given (an empty word keeps
// the description's own); any other description (a user's filter of the
// preferences) as it stands.
QString shownDescription(const QString& description, const Words& words);

} // namespace filefilters
