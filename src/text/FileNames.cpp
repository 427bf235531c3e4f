/*
 * Orders and shows file names: a case-ignoring sort with a stable tie-break, a one-line readable
 * form, and a scan for regular files whose raw name bytes do not survive the locale's name
 * decoding, sorted the same way.
 */
#include "FileNames.h"

#include "TextCodec.h"

#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

void sortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names equal but for case fall back to the case-sensitive order, so "A" sorts before "a"
        // and the order is total.
        return c != 0 ? c < 0 : a < b;
    });
}

QString readableName(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown)
        if (c == u'\n' || c == u'\r')
            c = QChar(0x00B6); // ¶
        else if (c == u'\t')
            c = QChar(0x2192); // →
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(0xFFFD);
    return shown;
}

QStringList unreachableFileNames(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // A name whose bytes come back unchanged from decodeName then encodeName is reachable
        // through a QString path, so it is skipped, as are hidden names.
        if (name.startsWith('.') || QFile::encodeName(QFile::decodeName(name)) == name)
            continue;
        struct stat info {};
        // fstatat on the open directory's descriptor, with flags 0, follows symlinks, so a link to
        // a regular file is listed too.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.append(textcodec::decode(name));
    }
    ::closedir(dir);
    sortNames(names);
    return names;
}
