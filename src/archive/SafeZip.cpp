#include "SafeZip.h"

#include "ParallelWork.h"
#include "WholeDeflate.h"

#include "text/FileCopy.h"
#include "text/ProgramFolderGuard.h"
#include "text/SystemReason.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr zip_uint32_t kDeflateLevel = 6;

// The member name as stored, decoded by the language flag. libzip gives the raw
// bytes, and with ENC_STRICT the name converted from CP437 unless the flag marks
// it as UTF-8: both are equal only for a flagged (or plain ASCII) name.
QString decodedName(zip_t* za, zip_uint64_t index)
{
    const char* raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return {};
    const QByteArray rawName(raw);
    const char* strict = zip_get_name(za, index, ZIP_FL_ENC_STRICT);
    if (strict && rawName == QByteArray(strict))
        return textcodec::decode(rawName);
    return textcodec::fromWindows1252(rawName);
}

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

bool startsWithDriveLetter(const QString& name)
{
    return name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 128;
}

// The name of an archive member as a relative path under the target, with "\"
// taken as a separator too ("./" parts dropped). False when it must be refused.
bool safeRelativePath(const QString& stored, QString& relative)
{
    relative.clear();
    QString name = stored;
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.startsWith(u'/') || startsWithDriveLetter(name))
        return false;
    QStringList kept;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return false;
        if (part == u".")
            continue;
        for (QChar c : part)
            if (isControl(c))
                return false;
        kept.append(part);
    }
    relative = kept.join(u'/');
    return true;
}

bool isLink(zip_t* za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0)
        return false;
    return opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Makes the folders of a relative path under the root one by one. False, before
// anything is made past it, when a part already there is a link or not a folder:
// a link left in the target must not lead the extraction outside. A folder the
// system cannot make (a name too long for it, a full disk) gives its error number
// in `systemError`, which is 0 for a refusal.
bool makeFoldersInside(const QString& root, const QString& relativeFolder, int& systemError)
{
    systemError = 0;
    QString path = root;
    for (const QString& part : relativeFolder.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (info.exists()) {
            if (!info.isDir())
                return false;
            continue;
        }
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
            continue;
        const int number = errno;
        if (number == EEXIST) {
            // Made meanwhile: a folder will do, anything else is refused.
            const QFileInfo made(path);
            if (made.isDir() && !made.isSymLink())
                continue;
            return false;
        }
        systemError = number;
        return false;
    }
    return true;
}

// An empty zip archive: the end-of-central-directory record alone.
QByteArray emptyArchive()
{
    QByteArray bytes(22, '\0');
    bytes[0] = 'P';
    bytes[1] = 'K';
    bytes[2] = 5;
    bytes[3] = 6;
    return bytes;
}

// A member deflated beforehand, handed to libzip as a source that announces
// its data as deflated: libzip then writes the bytes as they are, with the
// checksum and sizes given.
class DeflatedSource {
public:
    explicit DeflatedSource(const DeflatedMember& member) : m_member(member), m_time(std::time(nullptr))
    {
        zip_error_init(&m_error);
    }
    ~DeflatedSource() { zip_error_fini(&m_error); }

    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<DeflatedSource*>(state)->answer(data, length, command);
    }

private:
    zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            m_offset = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const auto left = zip_uint64_t(m_member.deflated.size() - m_offset);
            const zip_uint64_t n = std::min(left, length);
            std::memcpy(data, m_member.deflated.constData() + m_offset, std::size_t(n));
            m_offset += qsizetype(n);
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &m_error);
            if (!st)
                return -1;
            zip_stat_init(st);
            st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME
                      | ZIP_STAT_ENCRYPTION_METHOD;
            st->size = zip_uint64_t(m_member.size);
            st->comp_size = zip_uint64_t(m_member.deflated.size());
            st->comp_method = ZIP_CM_DEFLATE;
            st->encryption_method = ZIP_EM_NONE;
            st->crc = m_member.crc;
            st->mtime = m_time;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
            auto* attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &m_error);
            if (!attributes)
                return -1;
            // A plain file of the owner's, deflated at the normal level.
            attributes->valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_VERSION_NEEDED
                               | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES
                               | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
            attributes->host_system = ZIP_OPSYS_UNIX;
            attributes->version_needed = 20;
            attributes->external_file_attributes = zip_uint32_t(S_IFREG | 0644) << 16;
            attributes->general_purpose_bit_flags = 0;
            attributes->general_purpose_bit_mask = 0x0006;
            return 0;
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS,
                                                  ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
        default:
            zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    DeflatedMember m_member; // shares the caller's bytes
    std::time_t m_time;
    qsizetype m_offset = 0;
    zip_error_t m_error;
};

// The road of a member read whole.
enum class WholeRead {
    Done,      // `out` holds the member's bytes, their size and checksum checked
    Failed,    // the member is damaged: `why` says how
    Unhandled, // a member left to libzip's stream (see readWhole)
};

// Reads a deflated member of an archive opened read-only whole: its stored
// bytes at once, unpacked in one call into `out`, checked against its checksum.
// Unhandled for a member the stream reads: not deflated, encrypted, larger than
// wholedeflate::kMaxWholeBytes, or announcing sizes no deflate stream has (the
// stream reports what is wrong with it).
WholeRead readWhole(zip_t* za, zip_uint64_t index, const QString& member, QByteArray& packed, QByteArray& out,
                    QString& why)
{
    zip_stat_t st;
    constexpr zip_uint64_t needed =
        ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    if (zip_stat_index(za, index, 0, &st) != 0 || (st.valid & needed) != needed
        || st.comp_method != ZIP_CM_DEFLATE || st.encryption_method != ZIP_EM_NONE
        || st.size > zip_uint64_t(wholedeflate::kMaxWholeBytes) || st.comp_size > zip_uint64_t(wholedeflate::kMaxWholeBytes)
        || !wholedeflate::plausibleSizes(qint64(st.comp_size), qint64(st.size)))
        return WholeRead::Unhandled;
    zip_file_t* file = zip_fopen_index(za, index, ZIP_FL_COMPRESSED);
    if (!file)
        return WholeRead::Unhandled;
    packed.resize(qsizetype(st.comp_size));
    qint64 done = 0;
    while (done < packed.size()) {
        const zip_int64_t n = zip_fread(file, packed.data() + done, zip_uint64_t(packed.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    zip_fclose(file);
    if (done < packed.size()) {
        why = QStringLiteral("%1 is damaged: its compressed bytes end before its announced size").arg(member);
        return WholeRead::Failed;
    }
    out.resize(qsizetype(st.size));
    switch (wholedeflate::inflate(packed.constData(), std::size_t(packed.size()), out.data(), std::size_t(st.size))) {
    case wholedeflate::Inflated::Done:
        break;
    case wholedeflate::Inflated::Short:
        why = QStringLiteral("%1 is damaged: its compressed bytes end before its announced size").arg(member);
        return WholeRead::Failed;
    case wholedeflate::Inflated::Long:
        why = QStringLiteral("%1 unpacks to more than it announces").arg(member);
        return WholeRead::Failed;
    case wholedeflate::Inflated::Damaged:
        why = QStringLiteral("%1 is damaged: its compressed bytes cannot be unpacked").arg(member);
        return WholeRead::Failed;
    }
    if (wholedeflate::crc32(0, out.constData(), std::size_t(out.size())) != st.crc) {
        why = QStringLiteral("%1 is damaged: its checksum does not match its bytes").arg(member);
        return WholeRead::Failed;
    }
    return WholeRead::Done;
}

} // namespace

SafeZip::~SafeZip() { discard(); }

bool SafeZip::fail(const QString& why)
{
    m_error = why;
    m_systemError = 0;
    return false;
}

bool SafeZip::failFromZip(const QString& what)
{
    // A failure of the system (a full disk, a read-only folder) in its words.
    zip_error_t* error = zip_get_error(m_zip);
    const int system = error && zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
    fail(QStringLiteral("%1: %2").arg(what, system != 0 ? systemreason::text(system)
                                                        : QString::fromLocal8Bit(zip_strerror(m_zip))));
    m_systemError = system;
    return false;
}

bool SafeZip::open(const QString& path, OpenMode mode)
{
    discard();
    m_error.clear();
    int flags = 0;
    switch (mode) {
    case OpenMode::ReadOnly: flags = ZIP_RDONLY; break;
    case OpenMode::Update: flags = ZIP_CREATE; break;
    case OpenMode::Replace: flags = ZIP_CREATE | ZIP_TRUNCATE; break;
    }
    if (mode != OpenMode::ReadOnly && QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder").arg(path));
    int code = 0;
    errno = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), flags, &code);
    const int openErrno = errno;
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // zip_open gives the code only; the system's reason is in errno.
        const int system = zip_error_system_type(&error) == ZIP_ET_SYS ? openErrno : 0;
        m_error = QStringLiteral("cannot open %1: %2")
                      .arg(path, system != 0 ? systemreason::text(system)
                                             : QString::fromLocal8Bit(zip_error_strerror(&error)));
        m_systemError = system;
        zip_error_fini(&error);
        return false;
    }
    m_zip = za;
    m_path = path;
    m_readOnly = mode == OpenMode::ReadOnly;
    // A replacing archive is written on commit even when left empty.
    m_changed = mode == OpenMode::Replace;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = decodedName(za, zip_uint64_t(i));
        if (name.isEmpty())
            continue;
        if (!m_index.contains(name))
            m_index.insert(name, zip_uint64_t(i));
        else if (!m_duplicates.contains(name))
            m_duplicates.append(name);
    }
    return true;
}

std::vector<ZipMember> SafeZip::members() const
{
    std::vector<ZipMember> out;
    if (!m_zip)
        return out;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) != 0)
            continue; // deleted
        ZipMember member;
        member.name = decodedName(m_zip, zip_uint64_t(i));
        member.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        member.folder = member.name.endsWith(u'/');
        out.push_back(member);
    }
    return out;
}

QStringList SafeZip::memberNames() const
{
    QStringList names;
    for (const ZipMember& m : members())
        names.append(m.name);
    return names;
}

qint64 SafeZip::indexOf(const QString& name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? -1 : qint64(*it);
}

bool SafeZip::isSafeMemberName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || startsWithDriveLetter(name))
        return false;
    for (const QString& part : name.split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        for (QChar c : part)
            if (isControl(c))
                return false;
    }
    return true;
}

bool SafeZip::addSource(const QString& name, zip_source_t* source, bool deflateIt)
{
    const QByteArray utf8 = name.toUtf8();
    const qint64 existing = indexOf(name);
    zip_uint64_t index = 0;
    if (existing >= 0) {
        if (zip_file_replace(m_zip, zip_uint64_t(existing), source, 0) != 0) {
            zip_source_free(source);
            return failFromZip(systemreason::couldNot(systemreason::Failed::Replace, name));
        }
        index = zip_uint64_t(existing);
    } else {
        const zip_int64_t added = zip_file_add(m_zip, utf8.constData(), source, ZIP_FL_ENC_UTF_8);
        if (added < 0) {
            zip_source_free(source);
            return failFromZip(systemreason::couldNot(systemreason::Failed::Add, name));
        }
        index = zip_uint64_t(added);
        m_index.insert(name, index);
    }
    if (deflateIt)
        zip_set_file_compression(m_zip, index, ZIP_CM_DEFLATE, kDeflateLevel);
    m_changed = true;
    return true;
}

bool SafeZip::addFile(const QString& filePath)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    const QFileInfo info(filePath);
    if (!info.isFile())
        return fail(QStringLiteral("no such file: %1").arg(filePath));
    const QString name = info.fileName();
    if (!isSafeMemberName(name))
        return fail(QStringLiteral("unsafe member name: %1").arg(name));
    zip_source_t* source = zip_source_file(m_zip, QFile::encodeName(filePath).constData(), 0, 0);
    if (!source)
        return failFromZip(systemreason::couldNot(systemreason::Failed::Read, filePath));
    return addSource(name, source);
}

bool SafeZip::addFiles(const QStringList& filePaths)
{
    for (const QString& path : filePaths)
        if (!addFile(path))
            return false;
    return true;
}

bool SafeZip::addData(const QString& name, const QByteArray& data)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    if (!isSafeMemberName(name))
        return fail(QStringLiteral("unsafe member name: %1").arg(name));
    m_buffers.push_back(data); // shared with the caller's bytes, not copied
    const QByteArray& kept = m_buffers.back();
    zip_source_t* source = zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source)
        return failFromZip(systemreason::couldNot(systemreason::Failed::Add, name));
    return addSource(name, source);
}

bool SafeZip::addDeflated(const QString& name, const DeflatedMember& member)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    if (!isSafeMemberName(name))
        return fail(QStringLiteral("unsafe member name: %1").arg(name));
    auto* state = new (std::nothrow) DeflatedSource(member);
    if (!state)
        return fail(QStringLiteral("not enough memory to add %1").arg(name));
    zip_source_t* source = zip_source_function(m_zip, &DeflatedSource::callback, state);
    if (!source) {
        delete state;
        return failFromZip(systemreason::couldNot(systemreason::Failed::Add, name));
    }
    // Deflated already: the member keeps the method its source announces.
    return addSource(name, source, false);
}

bool SafeZip::carryMember(SafeZip& from, const QString& name)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    if (!isSafeMemberName(name))
        return fail(QStringLiteral("unsafe member name: %1").arg(name));
    const qint64 index = from.indexOf(name);
    if (!from.m_zip || index < 0)
        return fail(QStringLiteral("no member %1 in %2").arg(name, from.m_path));
    // The whole member (start 0, length 0) comes with its compressed bytes.
    zip_source_t* source = zip_source_zip(m_zip, from.m_zip, zip_uint64_t(index), ZIP_FL_COMPRESSED, 0, 0);
    if (!source)
        return failFromZip(QStringLiteral("cannot carry %1 over").arg(name));
    return addSource(name, source, false);
}

namespace {

// The bytes of a member are deflated in parts of this size on several threads:
// each part but the last ends on a byte boundary (a sync flush), and each but
// the first starts from the window of bytes before it, so that the parts laid
// end to end are one deflate stream, nearly as small as one made in one go.
constexpr qsizetype kDeflatePart = qsizetype(2) << 20;
constexpr qsizetype kDeflateWindow = 32768;

// A compressor kept by each thread between parts (reset, not made again),
// with room for the output of one part.
class PartDeflater {
public:
    ~PartDeflater()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }

    // Deflates bytes[start, start + length) into `out` (exactly the bytes made).
    bool run(const QByteArray& bytes, qsizetype start, qsizetype length, bool last, QByteArray& out)
    {
        if (!m_ready) {
            m_stream = z_stream{};
            if (deflateInit2(&m_stream, int(kDeflateLevel), Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return false;
            m_ready = true;
        } else if (deflateReset(&m_stream) != Z_OK) {
            return false;
        }
        const auto* data = reinterpret_cast<const Bytef*>(bytes.constData());
        if (start > 0) {
            const qsizetype window = std::min(kDeflateWindow, start);
            if (deflateSetDictionary(&m_stream, data + start - window, uInt(window)) != Z_OK)
                return false;
        }
        // Room for the worst case, the flush's empty block and a margin.
        const qsizetype room = qsizetype(deflateBound(&m_stream, uLong(length))) + 64;
        if (m_room.size() < room)
            m_room.resize(room);
        m_stream.next_in = const_cast<Bytef*>(data + start);
        m_stream.avail_in = uInt(length);
        m_stream.next_out = reinterpret_cast<Bytef*>(m_room.data());
        m_stream.avail_out = uInt(m_room.size());
        const int status = ::deflate(&m_stream, last ? Z_FINISH : Z_SYNC_FLUSH);
        const bool ok = last ? status == Z_STREAM_END
                             : (status == Z_OK && m_stream.avail_in == 0 && m_stream.avail_out > 0);
        if (ok)
            out = QByteArray(m_room.constData(), qsizetype(m_stream.total_out));
        return ok;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
    QByteArray m_room;
};

bool deflatePart(const QByteArray& bytes, qsizetype start, qsizetype length, bool last, QByteArray& out)
{
    thread_local PartDeflater deflater;
    return deflater.run(bytes, start, length, last, out);
}

} // namespace

bool SafeZip::deflate(const QByteArray& bytes, DeflatedMember& out, QString* why, int threads, qint64 wholeUpTo)
{
    out = DeflatedMember{};
    const auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const qsizetype size = bytes.size();
    if (size >= qsizetype(std::numeric_limits<uInt>::max()))
        return failed(QStringLiteral("%1 bytes are more than one member may hold").arg(size));
    if (size <= wholeUpTo) {
        // Whole, on this thread: a document's members are deflated side by
        // side, each whole; only a very large one is cut into parts.
        try {
            if (!wholedeflate::deflate(bytes.constData(), std::size_t(size), int(kDeflateLevel), out.deflated))
                return failed(QStringLiteral("not enough memory"));
        } catch (const std::bad_alloc&) {
            return failed(QStringLiteral("not enough memory"));
        }
        out.crc = wholedeflate::crc32(0, bytes.constData(), std::size_t(size));
        out.size = size;
        return true;
    }
    const int parts = std::max(1, int((size + kDeflatePart - 1) / kDeflatePart));
    std::vector<QByteArray> deflated(static_cast<std::size_t>(parts));
    std::vector<uLong> checksums(static_cast<std::size_t>(parts), 0);
    std::atomic<bool> broken{false};
    std::atomic<bool> noMemory{false};
    const auto one = [&](int part) {
        const qsizetype start = qsizetype(part) * kDeflatePart;
        const qsizetype length = std::min(kDeflatePart, size - start);
        try {
            if (!deflatePart(bytes, start, length, part == parts - 1, deflated[std::size_t(part)]))
                broken.store(true);
        } catch (const std::bad_alloc&) {
            noMemory.store(true);
        }
        checksums[std::size_t(part)] = wholedeflate::crc32(0, bytes.constData() + start, std::size_t(length));
    };
    if (parts == 1 || threads == 1) {
        for (int part = 0; part < parts; ++part)
            one(part);
    } else {
        forEachInParallel(parts, one, threads);
    }
    if (noMemory.load())
        return failed(QStringLiteral("not enough memory"));
    if (broken.load())
        return failed(QStringLiteral("the compressor failed"));

    qsizetype total = 0;
    for (const QByteArray& part : deflated)
        total += part.size();
    try {
        out.deflated.reserve(total);
    } catch (const std::bad_alloc&) {
        return failed(QStringLiteral("not enough memory"));
    }
    uLong crc = checksums[0];
    for (int part = 0; part < parts; ++part) {
        out.deflated.append(deflated[std::size_t(part)]);
        deflated[std::size_t(part)] = QByteArray();
        if (part > 0) {
            const qsizetype length = std::min(kDeflatePart, size - qsizetype(part) * kDeflatePart);
            crc = crc32_combine(crc, checksums[std::size_t(part)], z_off_t(length));
        }
    }
    out.crc = quint32(crc);
    out.size = size;
    return true;
}

bool SafeZip::setMemberTime(const QString& name, const QDateTime& time)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    const qint64 index = indexOf(name);
    if (index < 0)
        return fail(QStringLiteral("no member %1").arg(name));
    const QDate d = time.date();
    const QTime t = time.time();
    if (!d.isValid() || d.year() < 1980 || d.year() > 2107)
        return fail(QStringLiteral("a zip archive cannot store the date %1").arg(d.toString(Qt::ISODate)));
    // MS-DOS fields: seconds halved, months and days from 1, years from 1980.
    const auto dosTime = zip_uint16_t((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    const auto dosDate = zip_uint16_t(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
    if (zip_file_set_dostime(m_zip, zip_uint64_t(index), dosTime, dosDate, 0) != 0)
        return failFromZip(QStringLiteral("cannot set the time of %1").arg(name));
    m_changed = true;
    return true;
}

bool SafeZip::read(const QString& name, QByteArray& out, qint64 maxBytes)
{
    out.clear();
    if (!m_zip)
        return fail(QStringLiteral("the archive is not open"));
    const qint64 index = indexOf(name);
    if (index < 0)
        return fail(QStringLiteral("no member %1").arg(name));
    zip_stat_t st;
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return failFromZip(systemreason::couldNot(systemreason::Failed::Read, name));
    if (qint64(st.size) > maxBytes)
        return fail(QStringLiteral("member %1 is too large").arg(name));
    if (m_readOnly) {
        QByteArray packed;
        QString why;
        switch (readWhole(m_zip, zip_uint64_t(index), name, packed, out, why)) {
        case WholeRead::Done:
            return true;
        case WholeRead::Failed:
            out.clear();
            return fail(QStringLiteral("member %1").arg(why));
        case WholeRead::Unhandled:
            break;
        }
    }
    zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        return failFromZip(QStringLiteral("cannot open %1").arg(name));
    out.resize(qsizetype(st.size));
    qint64 done = 0;
    bool ok = true;
    while (done < out.size()) {
        const zip_int64_t n = zip_fread(file, out.data() + done, zip_uint64_t(out.size() - done));
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    char extra = 0;
    if (ok && zip_fread(file, &extra, 1) != 0)
        ok = false; // more data than announced, or a damaged tail (CRC)
    const QString why = ok ? QString() : QString::fromLocal8Bit(zip_file_strerror(file));
    zip_fclose(file);
    if (!ok) {
        out.clear();
        return fail(QStringLiteral("member %1 is damaged: %2").arg(name, why));
    }
    return true;
}

bool SafeZip::rename(const QString& from, const QString& to)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    const qint64 index = indexOf(from);
    if (index < 0)
        return fail(QStringLiteral("no member %1").arg(from));
    if (from == to)
        return true;
    if (!isSafeMemberName(to))
        return fail(QStringLiteral("unsafe member name: %1").arg(to));
    if (contains(to))
        return fail(QStringLiteral("a member %1 already exists").arg(to));
    if (zip_file_rename(m_zip, zip_uint64_t(index), to.toUtf8().constData(), ZIP_FL_ENC_UTF_8) != 0)
        return failFromZip(QStringLiteral("cannot rename %1").arg(from));
    m_index.remove(from);
    m_index.insert(to, zip_uint64_t(index));
    m_changed = true;
    return true;
}

bool SafeZip::remove(const QString& name) { return remove(QStringList{name}); }

bool SafeZip::remove(const QStringList& names)
{
    if (!m_zip || m_readOnly)
        return fail(QStringLiteral("the archive is not open for writing"));
    for (const QString& name : names)
        if (!contains(name))
            return fail(QStringLiteral("no member %1").arg(name));
    for (const QString& name : names) {
        const qint64 index = indexOf(name);
        if (index < 0)
            continue; // listed twice
        if (zip_delete(m_zip, zip_uint64_t(index)) != 0)
            return failFromZip(QStringLiteral("cannot delete %1").arg(name));
        m_index.remove(name);
        m_changed = true;
    }
    return true;
}

ZipExtraction SafeZip::extractAll(const QString& folder, const ZipLimits& limits)
{
    return extract(folder, limits, {});
}

ZipExtraction SafeZip::extractSelected(const QString& folder, const ZipMemberCap& capOf, const ZipLimits& limits)
{
    return extract(folder, limits, capOf ? capOf : ZipMemberCap([](const QString&) { return qint64(-1); }));
}

namespace {

// What a member's read error says, in words: libzip reports a bad checksum or
// a short stream with codes of its own, sometimes with no text at all.
QString readFailure(zip_file_t* file, const QString& member)
{
    zip_error_t* error = zip_file_get_error(file);
    const int code = error ? zip_error_code_zip(error) : ZIP_ER_OK;
    switch (code) {
    case ZIP_ER_CRC:
        return QStringLiteral("%1 is damaged: its checksum does not match its bytes").arg(member);
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_OK:
        return QStringLiteral("%1 is damaged: its compressed bytes end before its announced size").arg(member);
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB:
        return QStringLiteral("%1 is damaged: its compressed bytes cannot be unpacked").arg(member);
    default:
        return QStringLiteral("%1 is damaged: %2").arg(member, QString::fromLocal8Bit(zip_error_strerror(error)));
    }
}

} // namespace

namespace {

// What stopped an extraction: the problem, the member or file it names, the
// words, and the system's error number when the system refused.
struct Stop {
    ZipProblem problem = ZipProblem::None;
    QString subject;
    QString why;
    int systemError = 0;
};

// A member of the archive as listed.
struct Entry {
    zip_uint64_t index = 0;
    QString stored;   // its name as stored
    QString relative; // the path it lands on inside the folder
    bool refused = false;
    qint64 size = 0;
    bool folder = false;
};

// The members to extract in archive order, their names and sizes checked
// against each other and the limits; the members the cap leaves out are added
// to `skipped`.
std::optional<Stop> listMembers(zip_t* za, const ZipLimits& limits, const ZipMemberCap& capOf,
                                std::vector<Entry>& entries, QStringList& skipped)
{
    QSet<QString> relatives;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0)
            continue;
        Entry e{zip_uint64_t(i), decodedName(za, zip_uint64_t(i)), {}, false, 0, false};
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(std::numeric_limits<qint64>::max()))
            return Stop{ZipProblem::Damaged, e.stored,
                        QStringLiteral("the member \"%1\" gives no usable size").arg(e.stored)};
        e.size = qint64(st.size);
        e.folder = e.stored.endsWith(u'/') || e.stored.endsWith(u'\\');
        e.refused = isLink(za, e.index) || !safeRelativePath(e.stored, e.relative);
        if (!e.refused && !e.folder && !e.relative.isEmpty()) {
            // "a/b" and "a\b" or "./a/b" land on one file: the archive is damaged.
            if (relatives.contains(e.relative))
                return Stop{ZipProblem::Damaged, e.stored,
                            QStringLiteral("the archive is damaged: two members land on \"%1\"").arg(e.relative)};
            relatives.insert(e.relative);
        }
        if (capOf && !e.refused && !e.folder) {
            const qint64 cap = capOf(e.relative);
            if (cap < 0) {
                skipped.append(e.stored);
                continue;
            }
            if (e.size > cap)
                return Stop{ZipProblem::TooLarge, e.stored,
                            QStringLiteral("the member \"%1\" announces %2 bytes, more than the %3 it may hold")
                                .arg(e.stored)
                                .arg(e.size)
                                .arg(cap)};
        }
        if (e.size > limits.maxTotalBytes)
            return Stop{ZipProblem::TooLarge, e.stored,
                        QStringLiteral("the member \"%1\" announces %2 bytes, beyond the limit of %3")
                            .arg(e.stored)
                            .arg(e.size)
                            .arg(limits.maxTotalBytes)};
        total += e.size;
        entries.push_back(e);
        if (qint64(entries.size()) > limits.maxMembers)
            return Stop{ZipProblem::TooManyMembers, {},
                        QStringLiteral("the archive holds more than %1 members").arg(limits.maxMembers)};
        if (total > limits.maxTotalBytes)
            return Stop{ZipProblem::TooLarge, {},
                        QStringLiteral("the archive unpacks to more than %1 bytes").arg(limits.maxTotalBytes)};
    }
    return std::nullopt;
}

// Makes the folders and refuses the unsafe members (added to `refused`) in
// archive order; the file members left to write go to `files`.
std::optional<Stop> makeFolders(const QString& root, const std::vector<Entry>& entries, QStringList& refused,
                                std::vector<const Entry*>& files)
{
    for (const Entry& e : entries) {
        if (e.refused) {
            refused.append(e.stored);
            continue;
        }
        if (e.relative.isEmpty())
            continue; // "./" and the like: nothing to make
        const QString target = root + u'/' + e.relative;
        const qsizetype slash = e.relative.lastIndexOf(u'/');
        const QString folderPart = e.folder ? e.relative : (slash < 0 ? QString() : e.relative.left(slash));
        int systemError = 0;
        if (!makeFoldersInside(root, folderPart, systemError)) {
            // The system could not make the folder (a name too long for the
            // file system, a full disk): the archive is not to blame for that.
            if (systemError != 0)
                return Stop{ZipProblem::CannotWrite, folderPart,
                            systemreason::couldNot(systemreason::Failed::Create, folderPart) + QStringLiteral(": ") + systemreason::text(systemError),
                            systemError};
            refused.append(e.stored);
            continue;
        }
        if (e.folder)
            continue;
        if (QFileInfo(target).isSymLink() || QFileInfo(target).isDir()) {
            refused.append(e.stored);
            continue;
        }
        files.push_back(&e);
    }
    return std::nullopt;
}

// A file member's outcome, set by the thread that wrote it.
struct FileOutcome {
    bool done = false;
    Stop stop; // its problem None when it was left unfinished for another's
};

// What the writers of one extraction share.
struct Unpacking {
    QString root;
    ZipLimits limits;
    bool readOnly = false;
    std::atomic<qint64> unpacked{0};
    std::atomic<bool> stopped{false};
};

// Writes a file member to a scratch file beside its target, then renames it
// onto the target: what it unpacks is checked against its announced size and
// the limits as it comes.
void writeMember(zip_t* za, Unpacking& job, const Entry& e, std::vector<char>& buffer, FileOutcome& outcome)
{
    const ZipLimits& limits = job.limits;
    const auto failed = [&](ZipProblem problem, const QString& subject, const QString& failure) {
        outcome.stop.problem = problem;
        outcome.stop.subject = subject;
        outcome.stop.why = failure;
        job.stopped.store(true);
    };
    const QString target = job.root + u'/' + e.relative;
    const qsizetype slash = e.relative.lastIndexOf(u'/');
    // A deflated member of an archive opened read-only is unpacked whole,
    // then written as it would be read; any other comes through libzip's
    // stream, a buffer at a time.
    QByteArray packed;
    QByteArray whole;
    QString wholeFailure;
    const WholeRead road =
        job.readOnly ? readWhole(za, e.index, e.stored, packed, whole, wholeFailure) : WholeRead::Unhandled;
    packed = QByteArray();
    if (road == WholeRead::Failed)
        return failed(ZipProblem::Damaged, e.stored, wholeFailure);
    zip_file_t* file = nullptr;
    if (road == WholeRead::Unhandled) {
        file = zip_fopen_index(za, e.index, 0);
        if (!file)
            return failed(ZipProblem::Damaged, e.stored,
                          QStringLiteral("the member \"%1\" cannot be opened: %2")
                              .arg(e.stored, QString::fromLocal8Bit(zip_strerror(za))));
    }
    qsizetype wholeAt = 0;
    // The next bytes of the member at `data`: 0 at its end, negative on a
    // read error of the stream.
    const auto nextBytes = [&](const char*& data) -> zip_int64_t {
        if (!file) {
            const qsizetype n = std::min(qsizetype(buffer.size()), whole.size() - wholeAt);
            data = whole.constData() + wholeAt;
            wholeAt += n;
            return zip_int64_t(n);
        }
        data = buffer.data();
        return zip_fread(file, buffer.data(), buffer.size());
    };
    const auto closeMember = [&] {
        if (file)
            zip_fclose(file);
        file = nullptr;
    };
    // The scratch file is made anew beside the target (O_EXCL): an existing
    // file or link is never opened, whatever its name.
    const QString targetFolder = slash < 0 ? job.root : job.root + u'/' + e.relative.left(slash);
    QTemporaryFile out(targetFolder + QStringLiteral("/.unzip-XXXXXX.part~"));
    if (!out.open()) {
        outcome.stop.systemError = errno;
        closeMember();
        return failed(ZipProblem::CannotWrite, e.relative,
                      QStringLiteral("cannot write %1: %2").arg(e.relative, out.errorString()));
    }
    qint64 written = 0;
    QString failure;
    ZipProblem problem = ZipProblem::Damaged;
    while (true) {
        const char* data = nullptr;
        const zip_int64_t n = nextBytes(data);
        if (n < 0) {
            failure = readFailure(file, e.stored);
            break;
        }
        if (n == 0)
            break;
        written += n;
        const qint64 total = job.unpacked.fetch_add(n) + n;
        if (written > e.size || total > limits.maxTotalBytes) {
            failure = QStringLiteral("%1 unpacks to more than it announces").arg(e.stored);
            break;
        }
        if (out.write(data, n) != n) {
            outcome.stop.systemError = systemreason::errorNumberOf(out, errno);
            problem = ZipProblem::CannotWrite;
            failure = QStringLiteral("cannot write %1: %2").arg(e.relative, out.errorString());
            break;
        }
        if (limits.keepGoing && !limits.keepGoing(total)) {
            problem = ZipProblem::Cancelled;
            failure = QStringLiteral("the extraction was stopped");
            break;
        }
        if (job.stopped.load())
            break; // another member failed: that one is reported
    }
    if (failure.isEmpty() && written < e.size && !job.stopped.load())
        failure = QStringLiteral("%1 is damaged: it holds %2 of the %3 bytes it announces")
                      .arg(e.stored)
                      .arg(written)
                      .arg(e.size);
    closeMember();
    whole = QByteArray();
    if (failure.isEmpty() && job.stopped.load())
        return; // left unfinished, its scratch file removed
    if (failure.isEmpty() && !out.flush()) {
        outcome.stop.systemError = systemreason::errorNumberOf(out, errno);
        problem = ZipProblem::CannotWrite;
        failure = QStringLiteral("cannot write %1: %2").arg(e.relative, out.errorString());
    }
    const QString partPath = out.fileName();
    out.close();
    // The permissions an ordinary new file gets (the scratch file is private).
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code ec;
    if (failure.isEmpty()) {
        std::filesystem::rename(QFile::encodeName(partPath).toStdString(), QFile::encodeName(target).toStdString(),
                                ec);
        if (ec) {
            outcome.stop.systemError = ec.value();
            problem = ZipProblem::CannotWrite;
            failure = QStringLiteral("cannot write %1: %2").arg(e.relative, QString::fromStdString(ec.message()));
        } else
            out.setAutoRemove(false); // it has become the target
    }
    if (!failure.isEmpty())
        return failed(problem, problem == ZipProblem::CannotWrite ? e.relative : e.stored, failure);
    outcome.done = true;
}

// Writes the file members, on `threads` threads with one reading of the
// archive each (libzip's handles are not shared between threads), else on this
// one through `za`; a failure stops the others.
std::vector<FileOutcome> writeMembers(zip_t* za, const QString& archivePath, Unpacking& job,
                                      const std::vector<const Entry*>& files, int threads)
{
    std::vector<FileOutcome> outcomes(files.size());
    if (threads == 1 || files.size() < 2) {
        std::vector<char> buffer(std::size_t(256) * 1024);
        for (std::size_t i = 0; i < files.size() && !job.stopped.load(); ++i)
            writeMember(za, job, *files[i], buffer, outcomes[i]);
        return outcomes;
    }
    const QByteArray path = QFile::encodeName(archivePath);
    forEachInParallel(int(files.size()), [&](int i) {
        if (job.stopped.load())
            return;
        FileOutcome& outcome = outcomes[std::size_t(i)];
        int code = 0;
        zip_t* own = zip_open(path.constData(), ZIP_RDONLY, &code);
        if (!own) {
            outcome.stop.problem = ZipProblem::Unreadable;
            outcome.stop.why = QStringLiteral("cannot open %1").arg(archivePath);
            job.stopped.store(true);
            return;
        }
        std::vector<char> buffer(std::size_t(256) * 1024);
        writeMember(own, job, *files[std::size_t(i)], buffer, outcome);
        zip_discard(own);
    }, threads);
    return outcomes;
}

} // namespace

ZipExtraction SafeZip::extract(const QString& folder, const ZipLimits& limits, const ZipMemberCap& capOf)
{
    ZipExtraction result;
    const auto stop = [&](const Stop& s) {
        result.ok = false;
        result.problem = s.problem;
        result.subject = s.subject;
        result.error = s.why;
        if (s.systemError != 0)
            result.systemError = s.systemError;
        m_error = s.why;
        return result;
    };
    if (!m_zip)
        return stop({ZipProblem::Unreadable, {}, QStringLiteral("the archive is not open")});
    if (!m_duplicates.isEmpty())
        return stop({ZipProblem::Damaged, m_duplicates.first(),
                     QStringLiteral("the archive is damaged: two members are named \"%1\"").arg(m_duplicates.first())});

    std::vector<Entry> entries;
    if (const std::optional<Stop> s = listMembers(m_zip, limits, capOf, entries, result.skipped))
        return stop(*s);

    QString outside;
    if (!programfolder::mayWrite(folder, &outside))
        return stop({ZipProblem::CannotWrite, {}, outside});
    if (!QDir().mkpath(folder)) {
        const int systemError = errno;
        return stop({ZipProblem::CannotWrite, {}, systemreason::couldNot(systemreason::Failed::Create, folder), systemError});
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return stop({ZipProblem::CannotWrite, {}, QStringLiteral("cannot reach %1").arg(folder)});

    // Folders are made and unsafe members refused in archive order first; the
    // files are then written, on several threads when asked.
    std::vector<const Entry*> files;
    if (const std::optional<Stop> s = makeFolders(root, entries, result.refused, files))
        return stop(*s);
    Unpacking job;
    job.root = root;
    job.limits = limits;
    job.readOnly = m_readOnly;
    const std::vector<FileOutcome> outcomes =
        writeMembers(m_zip, m_path, job, files, m_readOnly ? limits.threads : 1);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileOutcome& outcome = outcomes[i];
        if (outcome.done) {
            result.written.append(files[i]->relative);
            continue;
        }
        if (outcome.stop.problem != ZipProblem::None)
            return stop(outcome.stop);
    }
    result.ok = result.refused.isEmpty();
    if (!result.ok) {
        result.problem = ZipProblem::UnsafeMember;
        result.subject = result.refused.first();
    }
    if (!result.ok)
        m_error = QStringLiteral("unsafe members refused: %1").arg(result.refused.join(QStringLiteral(", ")));
    return result;
}

bool SafeZip::commit()
{
    if (!m_zip)
        return fail(QStringLiteral("the archive is not open"));
    if (m_readOnly || !m_changed) {
        discard();
        return true;
    }
    if (isReadOnlyFile(m_path)) {
        discard();
        return fail(QStringLiteral("%1 is read-only").arg(m_path));
    }
    QString outside;
    if (!programfolder::mayWrite(m_path, &outside)) {
        discard();
        return fail(outside);
    }
    if (m_index.isEmpty()) {
        // libzip removes an archive left without members; write an empty one.
        discard();
        return textfile::writeBytes(m_path, emptyArchive(), &m_error);
    }
    if (zip_close(m_zip) != 0) {
        const bool ok = failFromZip(QStringLiteral("cannot write %1").arg(m_path));
        discard();
        return ok;
    }
    m_zip = nullptr;
    m_index.clear();
    m_buffers.clear();
    m_changed = false;
    return true;
}

void SafeZip::discard()
{
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
    m_index.clear();
    m_duplicates.clear();
    m_buffers.clear();
    m_changed = false;
    m_readOnly = false;
}

namespace {

// True for what an interrupted archive write leaves: an empty file, or one that
// starts as an archive (a member's local header) and lacks the end-of-central-
// directory record, whose comment would reach exactly to the end, that a write
// run to its end adds.
bool isUnfinishedArchive(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false; // unreadable: not ours to judge, left alone
    constexpr qint64 kRecord = 22;
    constexpr qint64 kMaxComment = 65535;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    if (file.read(4) != QByteArrayLiteral("PK\x03\x04"))
        return false;
    if (size < kRecord)
        return true;
    const qint64 start = std::max<qint64>(0, size - kRecord - kMaxComment);
    if (!file.seek(start))
        return false;
    const QByteArray tail = file.read(size - start);
    for (qint64 at = tail.size() - kRecord; at >= 0; --at) {
        const auto* p = reinterpret_cast<const uchar*>(tail.constData() + at);
        if (p[0] != 'P' || p[1] != 'K' || p[2] != 5 || p[3] != 6)
            continue;
        const qint64 comment = qint64(p[20]) | (qint64(p[21]) << 8);
        if (at + kRecord + comment == tail.size())
            return false;
    }
    return true;
}

bool isScratchSuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (QChar c : suffix)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

} // namespace

int SafeZip::removeInterruptedWrites(const QString& archivePath)
{
    const QFileInfo archive(archivePath);
    const QString prefix = archive.fileName() + u'.';
    if (archive.fileName().isEmpty())
        return 0;
    int removed = 0;
    // Listed whole and compared by hand: the document's name may hold wildcards.
    const QFileInfoList entries = archive.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !isScratchSuffix(QStringView(name).mid(prefix.size())))
            continue;
        if (entry.isSymLink() || !entry.isFile() || !isUnfinishedArchive(entry.filePath()))
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

ZipExtraction SafeZip::extractArchive(const QString& archivePath, const QString& folder,
                                      const ZipLimits& limits)
{
    SafeZip zip;
    if (!zip.open(archivePath, OpenMode::ReadOnly)) {
        ZipExtraction result;
        result.problem = ZipProblem::Unreadable;
        result.error = zip.errorString();
        return result;
    }
    return zip.extractAll(folder, limits);
}
