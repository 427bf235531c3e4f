#include "ViewerPaths.h"

#include <QDir>
#include <QFileInfo>

namespace pellimar {
namespace {

const QString kDataFolder = QStringLiteral("sourcecus");

QString missingFileMessage(const QString& shownName)
{
    return QStringLiteral("Le fichier index \"") + shownName + QStringLiteral("\" est absent.")
           + QStringLiteral("\n\nTraitement impossible");
}

} // namespace

QString ViewerPaths::dataFolder() const { return root + u'/' + kDataFolder; }
QString ViewerPaths::indexFile() const { return dataFolder() + QStringLiteral("/index.txt"); }
QString ViewerPaths::shieldsFile() const { return dataFolder() + QStringLiteral("/ecus.txt"); }
QString ViewerPaths::picturesFolder() const { return dataFolder() + QStringLiteral("/images/"); }

QString ViewerPaths::picturePath(const QString& shieldName) const
{
    return picturesFolder() + shieldName + QStringLiteral(".hqm");
}

QString resolveDataRoot(const QString& currentDir, const QString& programDir)
{
    const QString current = QDir(currentDir).absolutePath();
    if (QFileInfo(current + u'/' + kDataFolder).isDir())
        return current;
    return QDir(programDir).absolutePath();
}

QString missingDataFileMessage(const ViewerPaths& paths)
{
    // The names are shown as the data folder's documentation writes them.
    if (!QFileInfo(paths.indexFile()).isFile())
        return missingFileMessage(QStringLiteral("sourcecus\\index.txt"));
    if (!QFileInfo(paths.shieldsFile()).isFile())
        return missingFileMessage(QStringLiteral("sourcecus\\ecus.txt"));
    return {};
}

} // namespace pellimar
