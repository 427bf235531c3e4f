#include "TextFile.h"

#include "ProgramFolderGuard.h"
#include "SaveFileWrite.h"
#include "SystemReason.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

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

bool readBytes(const QString& path, QByteArray& bytes, QString* error, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.size() > maxBytes) {
        if (error)
            *error = QStringLiteral("file too large");
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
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

bool readLinesEachDecoded(const QString& path, QStringList& lines, QString* error, qint64 maxBytes)
{
    lines.clear();
    QByteArray bytes;
    if (!readBytes(path, bytes, error, maxBytes))
        return false;
    lines = splitLinesEachDecoded(bytes);
    return true;
}

bool readLines(const QString& path, QStringList& lines, QString* error, qint64 maxBytes)
{
    QString text;
    lines.clear();
    if (!readText(path, text, error, maxBytes))
        return false;
    lines = splitLines(text);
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

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    const QByteArray bytes = textcodec::encode(joinLines(lines));
    // A file that already holds these bytes is left as it is (no rewrite, no sync).
    QFile current(path);
    if (current.size() == bytes.size() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    return writeBytes(path, bytes, error);
}

} // namespace textfile
