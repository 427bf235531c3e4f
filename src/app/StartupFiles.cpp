/*
 * Loads the small start-up lists through one helper that tries the reader, creates an empty file
 * when none exists, and reports a read failure only for a file that exists. loadLibraryList drops
 * short lines and writes its list back after a successful read or creation; loadRecentFiles only
 * reads. The other helpers split the word forms table, look for register folders without their
 * marker, and order the recent list for the menu.
 */
#include "StartupFiles.h"

#include "catalogues/CatalogueIndexes.h"
#include "filepanel/PanelRules.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/TextFile.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

// A write failure: failed is set and reading is not.
StartupFileProblem writeProblem(const QString& reason) { return {true, false, reason}; }

// Reads the lines (`read`), or makes an empty file when there is none. A file
// that exists but cannot be read is never replaced: the user's lines would be
// lost.
StartupFileProblem readOrCreate(const QString& path, QStringList& lines,
                                const std::function<bool(QStringList&, QString*)>& read)
{
    QString error;
    // Any reader failure clears the lines, so callers never get a half-read list.
    if (read(lines, &error))
        return {};
    lines.clear();
    // The file exists but could not be read: a read failure with the reader's reason, and no write
    // is tried.
    if (QFileInfo::exists(path))
        return {true, true, error};
    // No file at all: an empty one is made, and success returns no problem with the list empty.
    return textfile::writeLines(path, {}, &error) ? StartupFileProblem{} : writeProblem(error);
}

} // namespace

StartupFileProblem loadLibraryList(const QString& path, QStringList& libraries)
{
    const StartupFileProblem read = readOrCreate(path, libraries, [&](QStringList& lines, QString* error) {
        return catalogueindexes::readLibraryList(path, lines, error);
    });
    if (read.failed)
        return read;
    // Walking from the end keeps the indices of unchecked lines valid while lines are removed.
    for (qsizetype i = libraries.size() - 1; i >= 0; --i)
        if (libraries[i].size() < 3)
            libraries.removeAt(i);
    QString error;
    // Written back on every successful load, even when no line was dropped.
    return catalogueindexes::writeLibraryList(path, libraries, &error) ? StartupFileProblem{} : writeProblem(error);
}

StartupFileProblem loadRecentFiles(const QString& path, int count, QStringList& recent)
{
    return readOrCreate(path, recent, [&](QStringList& lines, QString* error) {
        return panelrules::readRecentFiles(path, count, lines, error);
    });
}

void loadWordForms(const QString& resource, QStringList& bases, QStringList& inflected)
{
    bases.clear();
    inflected.clear();
    QStringList lines;
    if (!textfile::readLines(resource, lines))
        return;
    for (const QString& line : lines) {
        const qsizetype sep = line.indexOf(QChar(0xA4));
        // A line without the separator goes whole to bases with an empty entry in inflected, so
        // both lists keep one entry per line.
        bases.append(sep < 0 ? line : line.left(sep));
        inflected.append(sep < 0 ? QString() : line.mid(sep + 1));
    }
}

bool registerMarkerMissing(const QString& registersFolder)
{
    // Stops at the first sub-folder without ver.ver; with no sub-folders the answer is false.
    for (const QString& name : sortedEntryNames(registersFolder, true))
        if (!QFileInfo::exists(joinPath(registersFolder, name + QLatin1String("/ver.ver"))))
            return true;
    return false;
}

QStringList recentMenuEntries(const QStringList& recent, int count)
{
    // The list is oldest first: the menu shows its newest `count` lines, newest on top.
    QStringList entries;
    const int oldest = std::max<int>(0, int(recent.size()) - std::max(count, 0));
    for (int i = int(recent.size()) - 1; i >= oldest; --i)
        entries.append(recent[i]);
    return entries;
}
