#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct zip;
struct zip_source;

// The one zip archive wrapper of the system (documents, thumbnail archives,
// add-on packs). Errors are reported by return values and errorString(); nothing
// throws.
//
// Changes (add, replace, rename, delete) are collected and written by commit():
// the archive is written to a temporary file beside it and renamed into place only
// when complete, so a failed or abandoned write leaves the old archive as it was.
// A SafeZip destroyed without commit() discards its changes.
//
// Member names: written in UTF-8 with the language flag (plain ASCII needs none);
// read as UTF-8 when the flag is set, otherwise as Windows-1252 (the names that
// Windows tools write), never by guess.
//
// Extraction is the one road from an archive to the disk, and it is guarded: see
// extractAll().

// Caps of one extraction.
struct ZipLimits {
    qint64 maxMembers = 100000;
    qint64 maxTotalBytes = qint64(4) * 1024 * 1024 * 1024;
    // Members unpacked at once, each on a thread of its own (an archive opened
    // read-only only; 0: one per core). With more than one, what a stopped
    // extraction wrote besides the members before the failure is not known.
    int threads = 1;
    // Told the bytes unpacked so far (from any thread); false stops the
    // extraction (ZipProblem::Cancelled).
    std::function<bool(qint64 unpacked)> keepGoing;
};

struct ZipMember {
    QString name;
    qint64 size = 0;     // unpacked bytes
    bool folder = false; // a folder entry (its name ends in "/")
};

// What stopped an extraction or refused its members, for a message of the caller's.
enum class ZipProblem {
    None,
    Unreadable,     // the archive cannot be opened or read
    Damaged,        // two members of one name, a checksum, a short or oversized member
    TooManyMembers, // beyond ZipLimits::maxMembers
    TooLarge,       // beyond ZipLimits::maxTotalBytes, or a member beyond its cap
    UnsafeMember,   // members refused (see `refused`)
    CannotWrite,    // the target folder or a file in it cannot be made or written
    Cancelled,      // ZipLimits::keepGoing said to stop
};

struct ZipExtraction {
    bool ok = false;
    ZipProblem problem = ZipProblem::None;
    // The member or file the problem is about, as named in the archive or (for
    // CannotWrite) relative to the target folder; empty when it concerns the
    // whole archive or the target folder itself.
    QString subject;
    // The system's error number of a failed write (0 when none).
    int systemError = 0;
    // What failed or stopped the extraction; empty when only members were refused.
    QString error;
    // Members refused as unsafe (absolute, drive letter, "..", link, control
    // characters), as named in the archive. Nothing was written for them.
    QStringList refused;
    // Files written, relative to the target folder ("/" separated).
    QStringList written;
    // Members left out by the selection of extractSelected(), as named.
    QStringList skipped;
};

// For extractSelected(): the most bytes the member of that name (its relative
// path, "/" separated) may unpack to, or a negative number when it is not to be
// written at all.
using ZipMemberCap = std::function<qint64(const QString& name)>;

// A member deflated apart from any archive (on any thread), added whole by
// SafeZip::addDeflated: its raw deflate stream, the checksum and size of the
// bytes it unpacks to.
struct DeflatedMember {
    QByteArray deflated;
    quint32 crc = 0;
    qint64 size = 0;
};

class SafeZip {
public:
    enum class OpenMode {
        ReadOnly, // an existing archive, never written
        Update,   // an existing archive, or a new one when the file is missing
        Replace,  // a new empty archive that replaces the file on commit
    };

    SafeZip() = default;
    ~SafeZip();
    SafeZip(const SafeZip&) = delete;
    SafeZip& operator=(const SafeZip&) = delete;

    bool open(const QString& path, OpenMode mode);
    bool isOpen() const { return m_zip != nullptr; }
    QString path() const { return m_path; }
    // The reason of the last failure.
    const QString& errorString() const { return m_error; }
    // The system's error number behind the last failure; 0 when the failure was
    // not the system's (a damaged archive, a refused name).
    int systemError() const { return m_systemError; }

    // Members in archive order (deleted ones left out).
    std::vector<ZipMember> members() const;
    QStringList memberNames() const;
    bool contains(const QString& name) const { return m_index.contains(name); }
    // Names that two or more members bear. Such an archive is damaged: which of
    // them a name stands for is not known, and no extraction writes any of it.
    const QStringList& duplicateNames() const { return m_duplicates; }

    // Adds the file under its bare name (no folder part), replacing a member of
    // that name. The file is read when the archive is committed: it must stay in
    // place until then.
    bool addFile(const QString& filePath);
    bool addFiles(const QStringList& filePaths);
    // Adds bytes under the name (a relative name; "/" separates folders),
    // replacing a member of that name.
    bool addData(const QString& name, const QByteArray& data);
    // Adds a member deflated beforehand (see deflate()) under the name,
    // replacing a member of that name: its bytes are written as they are.
    bool addDeflated(const QString& name, const DeflatedMember& member);
    // Adds the member `name` of the archive `from` under the same name, its
    // compressed bytes copied as they are (never unpacked nor deflated again).
    // `from` must stay open until this archive is committed or discarded.
    bool carryMember(SafeZip& from, const QString& name);
    // The bytes deflated as the archive deflates its members (level 6), with
    // their checksum; large ones in parts on `threads` threads (0: one per
    // core; the same bytes whatever the number). Uses no archive: safe on any
    // thread. False when memory runs out or the bytes exceed what one member
    // may hold.
    static bool deflate(const QByteArray& bytes, DeflatedMember& out, QString* why = nullptr, int threads = 0);
    // Sets the stored time of a member added or replaced since the archive was
    // opened (the wall-clock date and time as written, no time-zone conversion).
    // A member otherwise takes the time of its writing, so two archives of the
    // same files differ; a fixed time makes them byte-identical.
    bool setMemberTime(const QString& name, const QDateTime& time);
    // The unpacked bytes of one member; fails when it is larger than maxBytes.
    bool read(const QString& name, QByteArray& out, qint64 maxBytes = qint64(256) * 1024 * 1024);
    // Renames one member; fails when the new name is taken or unsafe.
    bool rename(const QString& from, const QString& to);
    bool remove(const QString& name);
    // Removes every listed member present; fails (removing none) when one is missing.
    bool remove(const QStringList& names);

    // Extracts every member into the folder (created when missing), keeping
    // relative folder names and overwriting files. Refused, and reported in
    // `refused`: names that are absolute or start with a drive letter, hold a ".."
    // component ("/" or "\" as separator) or a control character, and links.
    // Nothing is ever written outside the folder. When the archive holds more
    // members or more unpacked bytes than the limits, or two members of one name,
    // nothing is written at all. Each file is written to a scratch file made
    // beside it exclusively (never an existing file or link of that name) and
    // renamed into place. A folder of the program folder that leads outside it
    // through a link is not written (CannotWrite; see text/ProgramFolderGuard.h),
    // and neither is an archive there by commit().
    ZipExtraction extractAll(const QString& folder, const ZipLimits& limits = {});
    // The same for the members `capOf` selects: each is written only when it
    // unpacks to no more than its cap; a member that announces more, or unpacks
    // to more than it announces, stops the extraction with the reason. Members
    // not selected are not written (listed in `skipped`).
    ZipExtraction extractSelected(const QString& folder, const ZipMemberCap& capOf, const ZipLimits& limits = {});

    // Writes the changes and closes the archive. An archive left without members is
    // written as an empty zip file. An archive file made read-only is never
    // replaced: the commit fails and the changes are dropped.
    bool commit();
    // Closes the archive, dropping every change.
    void discard();

    // Opens the archive read-only and extracts it.
    static ZipExtraction extractArchive(const QString& archivePath, const QString& folder,
                                        const ZipLimits& limits = {});

    // Removes what an interrupted write of the archive left beside it: the
    // scratch file the archive library writes ("<archive name>.XXXXXX", six
    // letters or digits), a plain file that is empty or starts as an archive and
    // has no end (a write run to its end was renamed into place). Nothing else
    // is touched: not a link, not a complete archive, not a file of other
    // contents or of any other name. Returns the number of files removed.
    static int removeInterruptedWrites(const QString& archivePath);

    // True when the name may be stored as a member: relative, "/" separated, no
    // empty, "." or ".." component, no "\", no drive letter, no control character.
    static bool isSafeMemberName(const QString& name);

private:
    bool fail(const QString& why);
    bool failFromZip(const QString& what);
    qint64 indexOf(const QString& name) const;
    bool addSource(const QString& name, zip_source* source, bool deflateIt = true);
    ZipExtraction extract(const QString& folder, const ZipLimits& limits, const ZipMemberCap& capOf);

    zip* m_zip = nullptr;
    QString m_path;
    QString m_error;
    int m_systemError = 0;
    bool m_readOnly = false;
    bool m_changed = false;
    // Decoded member name -> libzip index (libzip keeps indexes stable until close).
    QHash<QString, quint64> m_index;
    QStringList m_duplicates;
    // Bytes added from memory, kept alive until the archive is written.
    std::deque<QByteArray> m_buffers;
};
