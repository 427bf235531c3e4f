/*
 * Stages a pack's files under one root folder and turns them into a zip whose bytes depend only on
 * member names and contents. PackTree's path helpers create the parent folders before returning a
 * path, so any writer can be called right after reset(). zipTree reads every staged file into
 * memory and hands the list to zipMembers, which sorts it and stamps each member with one time.
 * layPack then copies a built archive into the program folder only when needed.
 */
#include "PackTree.h"

#include "archive/SafeZip.h"
#include "pictures/LibraryPicture.h"
#include "pictures/PictureWriters.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace sample {

namespace {

// Returns false only when the file cannot be opened, and leaves bytes untouched in that case.
bool readAll(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

// error may be null. Returning false lets each caller report and bail out in one statement.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

// Removing the old tree first keeps files left from an earlier run out of the next archive. A
// missing root skips the removal and is simply created.
bool PackTree::reset(QString* error) const
{
    QDir dir(m_root);
    if (dir.exists() && !dir.removeRecursively())
        return fail(error, QStringLiteral("cannot empty ") + m_root);
    if (!QDir().mkpath(m_root))
        return fail(error, QStringLiteral("cannot create ") + m_root);
    return true;
}

// The folder creation is a side effect and its result is ignored. For example, root /t and
// "plus/palettes/x.gif" give /t/plus/palettes/x.gif, with /t/plus/palettes made.
QString PackTree::file(const QString& relative) const
{
    const QString path = m_root + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

QString PackTree::folder(const QString& relative) const
{
    const QString path = m_root + u'/' + relative;
    QDir().mkpath(path);
    return path;
}

// Each writer resolves its path through file(), so its folders exist before the write.
bool PackTree::gif(const QString& relative, const QImage& picture, QString* error) const
{
    return pictures::writeGif(file(relative), picture, error);
}

bool PackTree::jpeg(const QString& relative, const QImage& picture, int quality, QString* error) const
{
    return pictures::writeJpeg(file(relative), picture, quality, error);
}

bool PackTree::libraryPicture(const QString& relative, const QImage& picture, QString* error) const
{
    return librarypicture::write(file(relative), picture, error);
}

bool PackTree::text(const QString& relative, const QStringList& lines, QString* error) const
{
    return textfile::writeLines(file(relative), lines, error);
}

bool PackTree::scrambledText(const QString& relative, const QStringList& lines, QString* error) const
{
    return EcrireListeCodee(lines, file(relative), error);
}

bool PackTree::bytes(const QString& relative, const QByteArray& data, QString* error) const
{
    return textfile::writeBytes(file(relative), data, error);
}

// members is taken by value, so sorting it leaves the caller's list alone. QString's operator<
// compares code units, so the order does not depend on the locale.
bool zipMembers(const QString& archive, QList<QPair<QString, QByteArray>> members, QString* error)
{
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Any fixed time serves; this one is the sample data's first release.
    const QDateTime stamp(QDate(2024, 1, 1), QTime(12, 0));
    QDir().mkpath(QFileInfo(archive).path());
    SafeZip zip;
    if (!zip.open(archive, SafeZip::OpenMode::Replace))
        return fail(error, zip.errorString());
    // The first failing member ends the call before commit().
    for (const auto& [name, data] : members)
        if (!zip.addData(name, data) || !zip.setMemberTime(name, stamp))
            return fail(error, zip.errorString());
    if (!zip.commit())
        return fail(error, zip.errorString());
    return true;
}

// QDirIterator gives no fixed order, which is why zipMembers sorts. Hidden files are packed too.
bool zipTree(const QString& root, const QString& archive, QString* error)
{
    QList<QPair<QString, QByteArray>> members;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Read as bytes, so that no attribute of the staged file (its mode, its
        // time) reaches the archive.
        QByteArray data;
        if (!readAll(path, data))
            return fail(error, QStringLiteral("cannot read ") + path);
        // relativeFilePath uses "/" separators, so /t/plus/a.gif under root /t becomes
        // "plus/a.gif".
        members.append({QDir(root).relativeFilePath(path), data});
    }
    return zipMembers(archive, std::move(members), error);
}

// laid is cleared first, so it is false on every failure path.
bool layPack(const QString& built, const QString& target, const QString& laidCopy,
             const QString& unpackedMarker, bool& laid, QString* error)
{
    laid = false;
    QByteArray now;
    if (!readAll(built, now))
        return fail(error, QStringLiteral("cannot read ") + built);
    QByteArray before;
    // When neither the pack nor its marker is present, inPlace is false and the pack is laid even
    // if laidCopy matches.
    const bool inPlace = QFileInfo::exists(target) || QFileInfo::exists(unpackedMarker);
    if (inPlace && readAll(laidCopy, before) && before == now)
        return true;
    QDir().mkpath(QFileInfo(target).path());
    QDir().mkpath(QFileInfo(laidCopy).path());
    // target is written before laidCopy. If the second write fails, laidCopy stays stale and the
    // next run lays the pack again.
    if (!textfile::writeBytes(target, now, error) || !textfile::writeBytes(laidCopy, now, error))
        return false;
    laid = true;
    return true;
}

} // namespace sample
