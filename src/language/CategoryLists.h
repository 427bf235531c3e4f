#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The catalogue category lists of each group of charge categories, in the
// current language. The "D" lines of the language table hold, in each language, a
// five-letter category code followed by its label; the code's first letter names
// the group:
//   "a" and "m" charges (folder ensemble/meubles/), "p" partitions
//   (ensemble/partitions/), "z" pieces (ensemble/pieces/), "o" ornaments
//   (ornements/), "e" borders (bordures/); "v" names the drawings catalogue's
//   categories, sub-folders and drawings, which have no archive.
// A category is listed only when its display archive
// <dossierBase>/sources/plus_aff/<folder><code>.zip exists and its code is one the
// loaded catalogues know.

struct CategoryList {
    QStringList codes;
    QStringList labels; // at the same positions as the codes
};

struct CategoryLists {
    CategoryList a, m, p, z, o, e;
    // The names of the drawings catalogue in the current language, by kind and
    // French name (see drawingLabel).
    QHash<QString, QString> drawingLabels;
};

// The kinds of names of the drawings catalogue: the "D" lines of group "v"
// hold in each language a code ("v", the kind's letter, three digits) and a
// name, the French one being the name the catalogue gives.
enum class DrawingNameKind : char16_t { Category = u'c', SubFolder = u's', Drawing = u'd' };

// The name a user reads for a name of the drawings catalogue: its label in the
// current language, the name itself when the table gives none.
QString drawingLabel(const CategoryLists& lists, DrawingNameKind kind, const QString& name);

// The relative catalogue folder of a group letter ("ensemble/meubles/" for "m"),
// empty for a letter that names no group.
QString categoryFolder(QChar group);

// Fills codes and labels from the lines of one group (each a table line less its
// kind letter): for language n, the variant's first five characters are the code,
// the rest the label.
void ListerCategorie(const QStringList& groupLines, QStringList& codes, QStringList& labels,
                     const QString& folder, int n, const QString& dossierBase,
                     const QSet<QString>& knownCodes);

// Rebuilds every group's lists from the "D" lines of the table for language n.
void ConstruireListesCategories(const QStringList& tableLangues, int n,
                                const QString& dossierBase, const QSet<QString>& knownCodes,
                                CategoryLists& lists);
