#pragma once

#include <QString>
#include <QStringList>

// The lists behind the libraries panel's combos and cells: charge groups and
// categories, drawing sub-folders, library lines, catalogue archives. No widget
// here.
namespace librarieslists {

// Sorted as the panel's sorted lists sort (letter case ignored), each text once.
QStringList sortedDistinct(const QStringList& texts);

// Charge category names are "group - category".
QString chargeGroup(const QString& name);
QString chargeCategory(const QString& name);
// The distinct groups of the names, sorted.
QStringList chargeGroups(const QStringList& names);
// The categories of one group, in list order.
QStringList chargeCategories(const QStringList& names, const QString& group);

// The distinct sub-folders (field 2) of the drawings of one category, sorted.
QStringList drawingSubFolders(const QStringList& catalogueLines, const QString& category);
// The drawings of one category and sub-folder, in catalogue order, each as
// "file name$!!$scrambled drawing text" (the line less its first two fields).
QStringList drawingsOf(const QStringList& catalogueLines, const QString& category, const QString& subFolder);

// A line of the library list: flag, name, "¤", folder.
struct Library {
    QChar flag;
    QString name;
    QString folder;
    bool withSubFolders() const { return flag == u'1'; }
};
// False for a line shorter than 3 characters or without "¤".
bool parseLibrary(const QString& line, Library& library);
// Drops the lines shorter than 3 characters (no library), keeping the order.
void tidyLibraries(QStringList& lines);
// A library name may hold anything but "¤" (it would move text into the
// folder) and control characters (a line break would split the line); it may
// not be empty.
bool isAcceptableLibraryName(const QString& name);
// The line of a new library: flag, name, "¤", folder.
QString libraryLine(bool withSubFolders, const QString& name, const QString& folder);
// The line renamed: its flag, the new name, then its text from the first "¤" on.
QString renamedLibraryLine(const QString& line, const QString& name);
// The text of a library in the refresh, delete and rename combos.
QString libraryChoiceText(const Library& library);
// The folders a library's thumbnail archives cover: its folder and, with its
// sub-folders, each first-level sub-folder in listing order.
QStringList libraryFolders(const QString& folder, bool withSubFolders);
// The thumbnail archive of a folder: inside it, named after its own last
// path component with ".ptb" (Lions/Lions.ptb).
QString thumbnailArchiveOf(const QString& folder);

// The folder of a catalogue code ("ensemble/meubles/" for "manbo"), relative to
// sources/plus_aff/ and sources/plus/; empty for a code of no catalogue kind.
QString catalogueFolder(const QString& code);
// The size folders of a charge added to a document, chosen by tsxw_Tay (0 the
// largest .. 3 the smallest); empty outside 0..3.
QString chargeSizeFolder(int size);

// The display archive (small pictures, under sources/plus_aff/) and the source
// archive (full pictures, under sources/plus/) of a catalogue code. A charge's
// source (code letter m) is only the code and ".zip": its size folder is chosen
// when a cell is clicked.
struct CatalogueArchives {
    QString display;
    QString source;
};
CatalogueArchives archivesOfCode(const QString& code, const QString& plusAff, const QString& plus);

// What a catalogue cell designates: its source archive and member. The entry is
// written archive + "¤" + member; the archive always ends in ".zip", so the
// entry is cut at ".zip¤" (a "¤" in the program folder's path or in a member
// name does not move the cut). False when the entry has no such mark.
QString catalogueEntry(const QString& archive, const QString& member);
bool splitCatalogueEntry(const QString& entry, QString& archive, QString& member);

} // namespace librarieslists
