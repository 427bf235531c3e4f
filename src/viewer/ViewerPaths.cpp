/*
 * Builds every data path by appending fixed folder and file names to one root, picks that root
 * from the current or the program directory, and composes the message for a missing data file. For
 * a root "/opt/m", picturePath("Lion") gives "/opt/m/sourcecus/images/Lion.hqm".
 */
#include "ViewerPaths.h"

#include "ViewerTexts.h"

#include <QDir>
#include <QFileInfo>

namespace pellimar {
namespace {

const QString kDataFolder = QStringLiteral("sourcecus");

// The localized "missing" text with the shown name, a blank line, then the "cannot proceed" text;
// each part falls back to its French literal.
QString missingFileMessage(const QString& shownName, const ViewerTexts& texts)
{
    return texts(viewertexts::kIndexFileMissing, "Le fichier index \"%1\" est absent.").arg(shownName)
           + QStringLiteral("\n\n") + texts(viewertexts::kCannotProceed, "Traitement impossible");
}

} // namespace

// The root keeps no trailing separator, so one is added here.
QString ViewerPaths::dataFolder() const { return root + u'/' + kDataFolder; }
QString ViewerPaths::indexFile() const { return dataFolder() + QStringLiteral("/index.txt"); }
QString ViewerPaths::shieldsFile() const { return dataFolder() + QStringLiteral("/ecus.txt"); }
// The trailing separator lets picturePath append the name directly.
QString ViewerPaths::picturesFolder() const { return dataFolder() + QStringLiteral("/images/"); }

QString ViewerPaths::picturePath(const QString& shieldName) const
{
    return picturesFolder() + shieldName + QStringLiteral(".hqm");
}

// The current directory wins only when it holds a sourcecus folder: a plain file of that name does
// not count. The program directory is returned without being checked.
QString resolveDataRoot(const QString& currentDir, const QString& programDir)
{
    const QString current = QDir(currentDir).absolutePath();
    if (QFileInfo(current + u'/' + kDataFolder).isDir())
        return current;
    return QDir(programDir).absolutePath();
}

QString missingDataFileMessage(const ViewerPaths& paths, const ViewerTexts& texts)
{
    // The names are shown as the data folder's documentation writes them.
    if (!QFileInfo(paths.indexFile()).isFile())
        return missingFileMessage(QStringLiteral("sourcecus\\index.txt"), texts);
    // The index file is checked first, so when both files are missing only the index file is
    // reported.
    if (!QFileInfo(paths.shieldsFile()).isFile())
        return missingFileMessage(QStringLiteral("sourcecus\\ecus.txt"), texts);
    return {};
}

// An empty text list makes every message read in French.
QString missingDataFileMessage(const ViewerPaths& paths) { return missingDataFileMessage(paths, ViewerTexts{}); }

} // namespace pellimar
