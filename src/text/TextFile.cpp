#include "TextFile.h"

#include "InterfaceWords.h"
#include "ProgramFolderGuard.h"
#include "SaveFileWrite.h"
#include "SystemReason.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    lines.reserve(text.count(u'\n') + 1);
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

namespace {

// The words of the reasons that are no system error: not a plain file, too
// large, too many lines.
InterfaceWords<3>& words()
{
    static InterfaceWords<3> w;
    return w;
}

// Reads on at the descriptor's place, appending to `bytes` until it holds
// `limit` bytes or the file ends; false with errno on a failed read. What the
// caller reserved is filled without moving; only a file that holds more than it
// said makes the array grow.
bool readUpTo(int fd, QByteArray& bytes, qint64 limit)
{
    char chunk[16 * 1024];
    while (bytes.size() < limit) {
        const qint64 want = std::min<qint64>(qint64(sizeof chunk), limit - bytes.size());
        const ssize_t n = ::read(fd, chunk, size_t(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    return true;
}

// Opens a regular file (links followed) for reading without waiting on what
// stands there: a pipe or a device is refused before it is read.
ReadProblem openRegular(const QString& path, int& fd, qint64& size, int& errorNumber)
{
    fd = -1;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        errorNumber = errno;
        return errorNumber == ENOENT || errorNumber == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
        return ReadProblem::NotAFile;
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        errorNumber = errno;
        return ReadProblem::Unreadable;
    }
    // What was opened is what was looked at (it may have changed meanwhile).
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return ReadProblem::NotAFile;
    }
    size = info.st_size;
    return ReadProblem::None;
}

// A file of the program's resources, compiled in.
ReadProblem readResource(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadProblem::Missing;
    if (file.size() > maxBytes)
        return ReadProblem::TooLarge;
    bytes = file.readAll();
    return ReadProblem::None;
}

// The number of lines splitLines would cut, counted without cutting them:
// stops once it passes `cap`.
qsizetype countLines(const QByteArray& bytes, qsizetype cap)
{
    qsizetype lines = 0;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n && lines <= cap; ++i) {
        if (p[i] == '\r' || p[i] == '\n') {
            ++lines;
            if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    return start < n && lines <= cap ? lines + 1 : lines;
}

bool failed(ReadProblem problem, qint64 cap, int errorNumber, QString* error)
{
    if (error)
        *error = problemText(problem, cap, errorNumber);
    return false;
}

} // namespace

ReadProblem readFile(const QString& path, QByteArray& bytes, qint64 maxBytes, QString* reason, qsizetype maxLines)
{
    bytes.clear();
    int errorNumber = 0;
    const auto fail = [&](ReadProblem problem) {
        bytes.clear();
        if (reason)
            *reason = problemText(problem, problem == ReadProblem::TooManyLines ? maxLines : maxBytes, errorNumber);
        return problem;
    };
    const auto linesWithin = [&] {
        return maxLines < 0 || countLines(bytes, maxLines) <= maxLines ? ReadProblem::None
                                                                      : fail(ReadProblem::TooManyLines);
    };
    if (path.startsWith(u':')) {
        const ReadProblem problem = readResource(path, bytes, maxBytes);
        return problem == ReadProblem::None ? linesWithin() : fail(problem);
    }
    int fd = -1;
    qint64 size = 0;
    if (const ReadProblem problem = openRegular(path, fd, size, errorNumber); problem != ReadProblem::None)
        return fail(problem);
    if (size > maxBytes) {
        ::close(fd);
        return fail(ReadProblem::TooLarge);
    }
    // The file's own size is allocated, never the cap; a file that grows while
    // it is read is read on up to one byte past the cap, which refuses it.
    bytes.reserve(qsizetype(size));
    const bool read = readUpTo(fd, bytes, maxBytes + 1);
    errorNumber = errno;
    ::close(fd);
    if (!read)
        return fail(ReadProblem::Unreadable);
    if (bytes.size() > maxBytes)
        return fail(ReadProblem::TooLarge);
    return linesWithin();
}

QString problemText(ReadProblem problem, qint64 cap, int errorNumber)
{
    switch (problem) {
    case ReadProblem::None: return {};
    case ReadProblem::Missing: return systemreason::text(errorNumber != 0 ? errorNumber : ENOENT);
    case ReadProblem::NotAFile:
        return words().get(0, QStringLiteral("It is not an ordinary file: a folder, a device or a pipe stands in its "
                                             "place."));
    case ReadProblem::TooLarge:
        return words().get(1, QStringLiteral("It is larger than allowed, in bytes at most: ")) + QString::number(cap);
    case ReadProblem::TooManyLines:
        return words().get(2, QStringLiteral("It holds more lines than allowed, at most: ")) + QString::number(cap);
    case ReadProblem::Unreadable: return systemreason::text(errorNumber != 0 ? errorNumber : EIO);
    }
    return {};
}

void setTexts(const QString& notAFile, const QString& tooLarge, const QString& tooManyLines)
{
    words().set({notAFile, tooLarge, tooManyLines});
}

bool readBytes(const QString& path, QByteArray& bytes, QString* error, qint64 maxBytes, qsizetype maxLines)
{
    return readFile(path, bytes, maxBytes, error, maxLines) == ReadProblem::None;
}

bool readText(const QString& path, QString& text, QString* error, qint64 maxBytes)
{
    text.clear();
    QByteArray bytes;
    if (!readBytes(path, bytes, error, maxBytes))
        return false;
    text = textcodec::decode(bytes);
    return true;
}

QStringList splitLinesEachDecoded(const QByteArray& bytes)
{
    QStringList lines;
    // CR and LF are single bytes in both encodings: the lines are cut before
    // they are decoded.
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(textcodec::decode(bytes.mid(start, i - start)));
            if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(textcodec::decode(bytes.mid(start)));
    return lines;
}

bool readLinesEachDecoded(const QString& path, QStringList& lines, QString* error, qint64 maxBytes,
                          qsizetype maxLines)
{
    lines.clear();
    QByteArray bytes;
    if (!readBytes(path, bytes, error, maxBytes, maxLines))
        return false;
    lines = splitLinesEachDecoded(bytes);
    return true;
}

bool readLines(const QString& path, QStringList& lines, QString* error, qint64 maxBytes, qsizetype maxLines)
{
    lines.clear();
    QByteArray bytes;
    if (!readBytes(path, bytes, error, maxBytes, maxLines))
        return false;
    lines = splitLines(textcodec::decode(bytes));
    return true;
}

bool readLastLines(const QString& path, qsizetype count, QStringList& lines, QString* error, qint64 maxLineBytes)
{
    lines.clear();
    if (count <= 0)
        return true;
    if (path.startsWith(u':')) {
        if (!readLines(path, lines, error))
            return false;
        lines = lines.mid(std::max<qsizetype>(0, lines.size() - count));
        return true;
    }
    int fd = -1;
    qint64 size = 0;
    int errorNumber = 0;
    if (const ReadProblem problem = openRegular(path, fd, size, errorNumber); problem != ReadProblem::None)
        return failed(problem, 0, errorNumber, error);
    // Each line with its CR LF, and the byte before them: whether the first
    // line read begins there or was cut.
    const qint64 perLine = std::max<qint64>(maxLineBytes, 0) + 2;
    const qint64 window = count > size / perLine ? size : std::min(size, count * perLine + 1);
    const qint64 from = size - window;
    QByteArray bytes;
    bytes.reserve(qsizetype(window));
    const bool read = ::lseek(fd, from, SEEK_SET) == from && readUpTo(fd, bytes, window);
    errorNumber = errno;
    ::close(fd);
    if (!read)
        return failed(ReadProblem::Unreadable, 0, errorNumber, error);
    if (from > 0) {
        const auto isBreak = [&](qsizetype i) { return bytes.at(i) == '\r' || bytes.at(i) == '\n'; };
        qsizetype begin = 0;
        while (begin < bytes.size() && !isBreak(begin))
            ++begin; // the cut line, unless the byte before the lines is a break
        if (begin < bytes.size()) {
            if (bytes.at(begin) == '\r' && begin + 1 < bytes.size() && bytes.at(begin + 1) == '\n')
                ++begin;
            ++begin;
        }
        bytes.remove(0, begin);
    }
    lines = splitLines(textcodec::decode(bytes));
    lines = lines.mid(std::max<qsizetype>(0, lines.size() - count));
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    return savefile::open(file, error) && savefile::write(file, bytes, error) && savefile::commit(file, error);
}

bool writeWorkingBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    if (!programfolder::mayWrite(path, error))
        return false;
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                        + QStringLiteral(".XXXXXX.part~"));
    const auto failed = [&](int number) {
        if (error)
            *error = number != 0 ? systemreason::text(number) : file.errorString();
        return false;
    };
    errno = 0;
    if (!file.open())
        return failed(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int number = errno;
        return failed(number != 0 ? number : ENOSPC);
    }
    file.close();
    // The permissions an ordinary new file gets (the scratch file is private).
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return failed(errno);
    file.setAutoRemove(false); // it has become the target
    return true;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error, qint64 maxBytes, qsizetype maxLines)
{
    if (maxLines >= 0 && lines.size() > maxLines)
        return failed(ReadProblem::TooManyLines, maxLines, 0, error);
    const QByteArray bytes = textcodec::encode(joinLines(lines));
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        return failed(ReadProblem::TooLarge, maxBytes, 0, error);
    // A file that already holds these bytes is left as it is (no rewrite, no sync).
    QByteArray current;
    if (readFile(path, current, bytes.size()) == ReadProblem::None && current == bytes)
        return true;
    return writeBytes(path, bytes, error);
}

} // namespace textfile
