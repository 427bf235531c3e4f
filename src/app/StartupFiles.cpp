#include "StartupFiles.h"

#include "common/FolderListing.h"
#include "common/Names.h"
#include "common/TextFile.h"

#include <QFileInfo>

namespace {

// Reads the lines, or writes an empty file in place of one that cannot be read.
QString readOrCreate(const QString& path, QStringList& lines)
{
    if (textfile::readLines(path, lines))
        return {};
    lines.clear();
    QString error;
    return textfile::writeLines(path, {}, &error) ? QString() : error;
}

} // namespace

QString loadLibraryList(const QString& path, QStringList& libraries)
{
    const QString created = readOrCreate(path, libraries);
    if (!created.isEmpty())
        return created;
    for (qsizetype i = libraries.size() - 1; i >= 0; --i)
        if (libraries[i].size() < 3)
            libraries.removeAt(i);
    QString error;
    return textfile::writeLines(path, libraries, &error) ? QString() : error;
}

QString loadRecentFiles(const QString& path, QStringList& recent) { return readOrCreate(path, recent); }

void loadWordForms(const QString& resource, QStringList& bases, QStringList& inflected)
{
    bases.clear();
    inflected.clear();
    QStringList lines;
    if (!textfile::readLines(resource, lines))
        return;
    for (const QString& line : lines) {
        const qsizetype sep = line.indexOf(QChar(0xA4));
        bases.append(sep < 0 ? line : line.left(sep));
        inflected.append(sep < 0 ? QString() : line.mid(sep + 1));
    }
}

bool registerMarkerMissing(const QString& registersFolder)
{
    for (const QString& name : sortedEntryNames(registersFolder, true))
        if (!QFileInfo::exists(joinPath(registersFolder, name + QLatin1String("/ver.ver"))))
            return true;
    return false;
}

QStringList recentMenuEntries(const QStringList& recent, int count)
{
    QStringList entries;
    const int last = std::min<int>(count, int(recent.size()) - 1);
    for (int i = last; i >= 0; --i)
        entries.append(recent[i]);
    return entries;
}
