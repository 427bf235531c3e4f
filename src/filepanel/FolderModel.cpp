/*
 * Reads the folder list, the file lists and the drive roots from the file system. Each folder
 * passes through normalFolder first, so lines, roots and open folders are compared in one form.
 */
#include "FolderModel.h"

#include "text/FolderListing.h"
#include "text/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace foldermodel {

QString normalFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    // Example: with /home/u as the working folder, "docs/../img/" becomes "/home/u/img".
    QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    return clean;
}

QList<FolderLine> folderLines(const QString& folder)
{
    const QString open = normalFolder(folder);
    QList<FolderLine> lines;
    if (open.isEmpty())
        return lines;
    // The root line always comes first and is marked open only when the open folder is the root
    // itself.
    lines.append({QStringLiteral("/"), QStringLiteral("/"), 0, open == QLatin1String("/")});
    QString path;
    const QStringList parts = open.split(u'/', Qt::SkipEmptyParts);
    // Example: "/home/u" gives "/" at depth 0, "home" at 1 and "u" at 2 (open), then its
    // sub-folders at depth 3.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += u'/' + parts[i];
        lines.append({parts[i], path, int(i + 1), i + 1 == parts.size()});
    }
    // For a folder that does not exist, only the ancestor lines are returned.
    if (!QFileInfo(open).isDir())
        return lines;
    // Avoids "//" when listing the root's sub-folders.
    const QString base = open == QLatin1String("/") ? open : open + u'/';
    const int depth = int(parts.size()) + 1;
    for (const QString& name : sortedEntryNames(base, true))
        lines.append({name, base + name, depth, false});
    return lines;
}

namespace {

// The names that match the mask, in their order.
QStringList matching(QStringList names, const QString& mask)
{
    // remove_if keeps the order of the names that remain.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&mask](const QString& name) { return !matchesMask(name, mask); }),
                names.end());
    return names;
}

} // namespace

QStringList listFiles(const QString& folder, const QString& mask)
{
    return matching(sortedEntryNames(folder, false), mask);
}

QStringList unreachableFiles(const QString& folder, const QString& mask)
{
    return matching(unreachableFileNames(folder), mask);
}

QStringList driveRoots()
{
    // Home always comes first; contains() keeps only the first occurrence of a root.
    QStringList roots{normalFolder(QDir::homePath())};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = normalFolder(volume.rootPath());
        if (!root.isEmpty() && !roots.contains(root))
            roots.append(root);
    }
    return roots;
}

int rootHolding(const QStringList& roots, const QString& folder)
{
    const QString open = normalFolder(folder);
    int found = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString& root = roots.at(i);
        // The "/" check stops "/home" from holding "/homes"; longest wins, so for "/home/u" with
        // roots "/" and "/home", the index of "/home" is returned.
        const bool holds = open == root || root == QLatin1String("/") ||
                           (open.startsWith(root) && open.at(root.size()) == u'/');
        if (holds && !root.isEmpty() && (found < 0 || root.size() > roots.at(found).size()))
            found = i;
    }
    return found;
}

} // namespace foldermodel
