#pragma once

#include "archive/SafeZip.h"
#include "archive/ZipDirectory.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

// The thumbnails of the boards of the file panel, made on worker threads.
namespace thumbnails {

// The thumbnail archive (.ptb) of a folder, open for the workers of one board.
// Members are read into memory, by many threads at once for a plain archive
// (ZipDirectory), otherwise one thread at a time; thumbnails the workers make
// for pictures without a member are collected for one archive update when the
// board is complete. Nothing is ever extracted to a folder.
class ThumbnailArchive {
public:
    // Opens the archive read-only; false when it is missing or not a zip archive
    // (the board then reads every picture from its file).
    bool open(const QString& path);
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    bool hasMember(const QString& member) const { return m_members.contains(member); }
    QSet<QString> memberNames() const { return m_members; }
    bool readMember(const QString& member, QByteArray& out);
    // A thumbnail made for a picture without a member, kept for the update.
    void keepMade(const QString& member, const QByteArray& bmp);
    QHash<QString, QByteArray> made() const;

private:
    ZipDirectory m_directory; // set once in open(), then only read
    mutable QMutex m_mutex;
    SafeZip m_zip; // members the directory leaves to it; opened when first needed
    bool m_zipTried = false;
    QString m_path;
    bool m_open = false;
    QSet<QString> m_members;
    QHash<QString, QByteArray> m_made;
};

// The thumbnail of a picture file, in this order: its member of the open archive;
// else, when an archive is open and the picture is of `archiveMask`, one decode at
// the archive's thumbnail size (kept for the archive and shown as if read from
// it); else the picture decoded at its preview size (JPEGs by DCT scaling); else
// the picture loaded whole and smoothly scaled. A null picture when nothing can be
// read: the board then shows its stock picture.
QImage loadBoardThumbnail(const QString& path, ThumbnailArchive* archive, const QString& archiveMask);

// The preview a document archive carries ("<name>ap.jpg"; in an archive copied
// or renamed under another name, the one preview it holds), read into memory; a
// null picture when the archive or the member cannot be read.
QImage loadDocumentPreview(const QString& documentPath);

} // namespace thumbnails
