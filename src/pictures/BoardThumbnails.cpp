/*
 * Gives the file panel's boards their thumbnails, read from a folder's thumbnail archive or from
 * the pictures themselves, and reads document previews from document archives. ThumbnailArchive
 * tries ZipDirectory first and falls back to SafeZip. The member set is filled in open() and is
 * afterwards only read. Members the directory leaves unhandled are read through SafeZip under the
 * mutex. Thumbnails made for pictures of the archive mask are kept as BMP bytes for a later
 * archive update.
 */
#include "BoardThumbnails.h"

#include "PictureLoader.h"
#include "PictureWriters.h"
#include "Pixels.h"
#include "Thumbnails.h"
#include "text/FolderListing.h"
#include "text/Names.h"

#include <QMutexLocker>

namespace thumbnails {

namespace {
// The most a thumbnail member or a document preview may unpack to.
constexpr qint64 kMaxMemberBytes = qint64(8) * 1024 * 1024;
} // namespace

// Everything is reset under the mutex, so a reopened archive keeps no member, made thumbnail or
// zip of the previous path.
bool ThumbnailArchive::open(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_path = path;
    m_members.clear();
    m_made.clear();
    m_zip.discard();
    m_zipTried = false;
    if (m_directory.open(path)) {
        m_open = true;
        m_members = QSet<QString>(m_directory.memberNames().begin(), m_directory.memberNames().end());
        return true;
    }
    // The zip counts as tried here, so readMember does not open it a second time.
    m_zipTried = true;
    m_open = m_zip.open(path, SafeZip::OpenMode::ReadOnly);
    if (m_open) {
        const QStringList names = m_zip.memberNames();
        m_members = QSet<QString>(names.begin(), names.end());
    }
    return m_open;
}

bool ThumbnailArchive::readMember(const QString& member, QByteArray& out)
{
    // The directory is read without the mutex, so many threads can read at once; only Unhandled
    // members go on to the locked zip.
    if (m_directory.isOpen()) {
        const ZipDirectory::Read read = m_directory.read(member, out, kMaxMemberBytes);
        if (read != ZipDirectory::Read::Unhandled)
            return read == ZipDirectory::Read::Done;
    }
    QMutexLocker lock(&m_mutex);
    // The first member the directory cannot handle opens the zip, and this happens only once.
    if (!m_zipTried) {
        m_zipTried = true;
        m_zip.open(m_path, SafeZip::OpenMode::ReadOnly);
    }
    return m_open && m_zip.isOpen() && m_zip.read(member, out, kMaxMemberBytes);
}

void ThumbnailArchive::keepMade(const QString& member, const QByteArray& bmp)
{
    QMutexLocker lock(&m_mutex);
    m_made.insert(member, bmp);
}

QHash<QString, QByteArray> ThumbnailArchive::made() const
{
    QMutexLocker lock(&m_mutex);
    return m_made;
}

QImage loadBoardThumbnail(const QString& path, ThumbnailArchive* archive, const QString& archiveMask)
{
    if (archive && archive->isOpen()) {
        const QString member = NomMiniature(QString(), fileNamePart(path), true);
        QByteArray bytes;
        if (archive->hasMember(member) && archive->readMember(member, bytes)) {
            const pictures::LoadResult stored = pictures::loadPictureData(bytes, member);
            if (stored.ok())
                return stored.image;
        }
        if (matchesMask(fileNamePart(path), archiveMask)) {
            const pictures::LoadResult made = pictures::loadPictureFitted(path, archiveThumbnailSize);
            // A picture of the mask that cannot be decoded gets no thumbnail, without trying the
            // paths below.
            if (!made.ok())
                return {};
            QByteArray bmp;
            // A thumbnail that cannot be encoded as a BMP is not kept, but it is still shown.
            if (pictures::encodeBmp(made.image, bmp))
                archive->keepMade(member, bmp);
            return made.image;
        }
    }
    const pictures::LoadResult preview = loadPreview(path);
    if (preview.ok())
        return preview.image;
    // A decoder helper that crashed, ran out of time or is missing would only do
    // so again.
    if (!preview.messageTexts.empty())
        return {};
    const pictures::LoadResult whole = pictures::loadPicture(path);
    if (whole.ok()) {
        const QSize size = previewSize(whole.image.size());
        if (!size.isEmpty())
            return pixels::scaledSmooth(whole.image, size);
    }
    return {};
}

QImage loadDocumentPreview(const QString& documentPath)
{
    SafeZip zip;
    if (!zip.open(documentPath, SafeZip::OpenMode::ReadOnly))
        return {};
    const QString suffix = QStringLiteral("ap.jpg");
    QString member = NomSansExtension(documentPath) + suffix;
    if (!zip.contains(member)) {
        // A document copied or renamed under another name keeps its members'
        // names: its preview is the one preview it holds.
        QStringList previews;
        for (const QString& name : zip.memberNames())
            if (name.endsWith(suffix))
                previews.append(name);
        // When there are no previews, or several, none can be chosen.
        if (previews.size() != 1)
            return {};
        member = previews.front();
    }
    QByteArray bytes;
    if (!zip.read(member, bytes, kMaxMemberBytes))
        return {};
    const pictures::LoadResult preview = pictures::loadPictureData(bytes, member);
    return preview.ok() ? preview.image : QImage();
}

} // namespace thumbnails
