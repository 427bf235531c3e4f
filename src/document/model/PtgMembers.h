#pragma once

#include <QString>

#include <vector>

class SafeZip;

// The member names of a document archive. Every member is stored under its bare
// file name, which is also its file name in the document's working folder. With
// N the document's name (the archive's file name less ".ptg"):
//   N.fil     filter list           N.fge     general filter
//   N.tmp     descriptor            N.fvt     one scrambled drawing line per layer
//   N ap.bmp  composite             N ap.jpg  preview
// and per layer the work files that workFileNames gives (cl, sv, at, T).
namespace ptgmembers {

QString filterList(const QString& documentName);
QString generalFilter(const QString& documentName);
QString descriptor(const QString& documentName);
QString drawings(const QString& documentName);
QString composite(const QString& documentName);
QString preview(const QString& documentName);

// What the reader takes of each list of an archive, in bytes once unpacked: a
// list beyond its cap refuses the document. The writer checks the same caps
// before a save is committed, so that what it writes always reads.
inline constexpr qint64 kDescriptorCap = qint64(4) * 1024 * 1024;
inline constexpr qint64 kDrawingsCap = qint64(16) * 1024 * 1024;
inline constexpr qint64 kFilterListCap = qint64(1) * 1024 * 1024;
inline constexpr qint64 kGeneralFilterCap = qint64(64) * 1024;

// A list member of the document and its cap.
struct ListCap {
    QString member;
    qint64 bytes = 0;
};
// The four lists of the document: descriptor, drawings list, filter list and
// general filter.
std::vector<ListCap> listCaps(const QString& documentName);

// True when a member can be a file of a working folder as it is named: a plain
// file name, no folder part.
bool isBareName(const QString& name);

// The names of the documents whose descriptors the archive holds. A document
// archive renamed outside the program holds one, under its former name.
QStringList documentNames(const SafeZip& zip);

// Renames every member of the open archive: its first `oldLength` characters
// become `newPrefix`, so that a copy's members follow the copy's name. The
// members keep their data and dates. False, with the reason, when a new name
// is not a plain file name or two members would take one name.
bool renameAfter(SafeZip& zip, qsizetype oldLength, const QString& newPrefix, QString* error = nullptr);
// The same for the files of a working folder that hold nothing else.
bool renameFiles(const QString& folder, qsizetype oldLength, const QString& newPrefix, QString* error = nullptr);

} // namespace ptgmembers
