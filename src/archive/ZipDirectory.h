#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A zip archive opened for reading its members on many threads at once, with
// no lock: the central directory is read once, and each member's bytes are
// read at their place in the file and unpacked by the reading thread.
//
// Only plain archives are handled here: one disk, no 64-bit extensions, members
// stored or deflated and not encrypted, names as SafeZip decodes them without
// guessing (UTF-8 when flagged or plain ASCII, else Windows-1252; no separate
// Unicode name field). open() refuses any other archive and read() answers
// Unhandled for any other member: the caller reads those through SafeZip,
// which gives the same names and bytes.
class ZipDirectory {
public:
    enum class Read {
        Done,      // `out` holds the member's bytes, their size and checksum checked
        Refused,   // missing, larger than allowed, or damaged: nothing read
        Unhandled, // a member this reader leaves to SafeZip
    };

    ZipDirectory() = default;
    ~ZipDirectory();
    ZipDirectory(const ZipDirectory&) = delete;
    ZipDirectory& operator=(const ZipDirectory&) = delete;

    // False when the file is missing, not a zip archive, or not a plain one.
    bool open(const QString& path);
    bool isOpen() const { return m_fd >= 0; }
    // Members in archive order, as SafeZip::memberNames() gives them.
    const QStringList& memberNames() const { return m_names; }
    bool contains(const QString& name) const { return m_index.contains(name); }
    // The unpacked bytes of the first member of that name, as SafeZip::read
    // gives them; Refused when it would unpack to more than maxBytes. Safe to
    // call from several threads at once.
    Read read(const QString& name, QByteArray& out, qint64 maxBytes, QString* error = nullptr) const;

private:
    struct Entry {
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        qint64 packedSize = 0;
        qint64 size = 0;
        qint64 localOffset = 0;
    };
    void close();

    int m_fd = -1;
    // Where member data may lie: before the central directory.
    qint64 m_dataEnd = 0;
    std::vector<Entry> m_entries;
    QStringList m_names;
    QHash<QString, int> m_index; // the first member of each name
};
