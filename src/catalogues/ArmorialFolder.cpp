/*
 * Works out where an armorial lives on disk and manages that layout. The layout is a folder named
 * after the armorial, holding "<name>.txt" plus shield and arms subfolders of .ptg documents. The
 * code creates the layout, tells whether it holds anything and how many documents, deletes it file
 * by file, and previews a document's composite picture. Each function takes the ArmorialPaths
 * built by armorialPaths, so creation, counting and deletion agree on the same paths.
 */
#include "ArmorialFolder.h"

#include "archive/SafeZip.h"
#include "pictures/PictureLoader.h"
#include "text/Names.h"
#include "text/TextFile.h"
#include "text/SystemReason.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace armorials {

namespace {

// The most bytes a document's composite picture may take.
constexpr qint64 kMaxCompositeBytes = qint64(256) * 1024 * 1024;

QString subFolder(const QString& folder, QString name)
{
    // Backslashes become slashes and a trailing slash is added, so "Ecus" and "Ecus\" both name
    // the same subfolder.
    name.replace(u'\\', u'/');
    if (!name.endsWith(u'/'))
        name += u'/';
    return joinPath(folder, name);
}

bool hasFiles(const QString& folder)
{
    // Hidden and system files count too, so such a file keeps a folder from passing as empty.
    return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

} // namespace

ArmorialPaths armorialPaths(const QString& armorialsFolder, const QString& name, const QString& shieldsFolderName,
                            const QString& armsFolderName)
{
    ArmorialPaths p;
    p.folder = joinPath(armorialsFolder, name + u'/');
    p.textFile = p.folder + name + QStringLiteral(".txt");
    p.shieldsFolder = subFolder(p.folder, shieldsFolderName);
    p.armsFolder = subFolder(p.folder, armsFolderName);
    return p;
}

bool createArmorial(const ArmorialPaths& paths, QString* error)
{
    // mkpath also makes the armorial folder as their parent; the first failure stops everything
    // before the text file is written.
    for (const QString& folder : {paths.shieldsFolder, paths.armsFolder})
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = systemreason::couldNot(systemreason::Failed::Create, QDir::toNativeSeparators(folder));
            return false;
        }
    return textfile::writeBytes(paths.textFile, QByteArray(), error);
}

bool holdsNothing(const ArmorialPaths& paths)
{
    // A missing text file reports size 0, so it passes like an empty one.
    if (QFileInfo(paths.textFile).size() > 0)
        return false;
    return !hasFiles(paths.shieldsFolder) && !hasFiles(paths.armsFolder) &&
           QDir(paths.shieldsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty() &&
           QDir(paths.armsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

int documentCount(const ArmorialPaths& paths)
{
    int count = 0;
    for (const QString& folder : {paths.shieldsFolder, paths.armsFolder})
        count += int(QDir(folder).entryList({QStringLiteral("*.ptg")}, QDir::Files | QDir::Hidden).size());
    return count;
}

bool SupprimerArmorial(const ArmorialPaths& paths, LeftFile* failed)
{
    bool whole = true;
    const auto remove = [&](const QString& path) {
        QFile file(path);
        // Removal is tried on every file, but only the first failure is reported in `failed`.
        if (file.remove() || !whole)
            return;
        whole = false;
        if (failed)
            *failed = {QDir::toNativeSeparators(path), file.errorString()};
    };
    if (QFileInfo::exists(paths.textFile))
        remove(paths.textFile);
    // A text file that stays stops the deletion before any document is touched.
    if (!whole)
        return false;
    for (const QString& folder : {paths.shieldsFolder, paths.armsFolder}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.ptg")}, QDir::Files | QDir::Hidden))
            remove(dir.filePath(name));
        // rmdir removes only an empty folder.
        QDir().rmdir(folder);
    }
    // Succeeds only once both subfolders went, since rmdir refuses a folder that is not empty.
    QDir().rmdir(paths.folder);
    return whole;
}

QImage entryPreview(const QString& documentPath, QSize box)
{
    // An empty box or a missing document gives a null image.
    if (box.isEmpty() || !QFileInfo(documentPath).isFile())
        return {};
    SafeZip zip;
    if (!zip.open(documentPath, SafeZip::OpenMode::ReadOnly))
        return {};
    const QString member = NomSansExtension(QFileInfo(documentPath).fileName()) + QStringLiteral("ap.bmp");
    QByteArray bytes;
    // The read is capped at kMaxCompositeBytes, so an oversized member gives a null image.
    if (!zip.read(member, bytes, kMaxCompositeBytes))
        return {};
    const pictures::LoadResult loaded = pictures::loadPictureData(bytes, member);
    if (!loaded.ok())
        return {};
    const QImage fitted = loaded.image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage shown(box, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    // Centring example: a 200x100 picture in a 100x120 box scales to 100x50 and is drawn at (0,
    // 35).
    painter.drawImage((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted);
    return shown;
}

} // namespace armorials
