#include "document/model/PtgMembers.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "archive/SafeZip.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <functional>

namespace ptgmembers {

QString filterList(const QString& documentName) { return documentName + QStringLiteral(".fil"); }
QString generalFilter(const QString& documentName) { return documentName + QStringLiteral(".fge"); }
QString descriptor(const QString& documentName) { return documentName + QStringLiteral(".tmp"); }
QString drawings(const QString& documentName) { return documentName + QStringLiteral(".fvt"); }
QString composite(const QString& documentName) { return documentName + QStringLiteral("ap.bmp"); }
QString preview(const QString& documentName) { return documentName + QStringLiteral("ap.jpg"); }

std::vector<ListCap> listCaps(const QString& documentName)
{
    return {{descriptor(documentName), kDescriptorCap},
            {drawings(documentName), kDrawingsCap},
            {filterList(documentName), kFilterListCap},
            {generalFilter(documentName), kGeneralFilterCap}};
}

bool isBareName(const QString& name) { return isSafeFileName(name); }

namespace {

// Renames each name through `rename`: its first `oldLength` characters become
// `newPrefix`. Every new name is checked before anything is renamed, and the
// names go through names none bears, so that no new name meets an old one
// still waiting for its turn. `failure` gives the reason of a rename that failed.
bool renameAll(const QStringList& names, qsizetype oldLength, const QString& newPrefix,
               const std::function<bool(const QString&, const QString&)>& rename,
               const std::function<QString()>& failure, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QStringList renamed;
    QSet<QString> taken;
    for (const QString& name : names) {
        const QString to = newPrefix + name.mid(oldLength);
        if (!isBareName(to))
            return fail(QStringLiteral("\"%1\" cannot name a member").arg(to));
        if (taken.contains(to))
            return fail(QStringLiteral("two members would be named \"%1\"").arg(to));
        taken.insert(to);
        renamed.append(to);
    }
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != renamed[i] && !rename(names[i], QStringLiteral("~rename%1~").arg(i)))
            return fail(failure());
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != renamed[i] && !rename(QStringLiteral("~rename%1~").arg(i), renamed[i]))
            return fail(failure());
    return true;
}

} // namespace

QStringList documentNames(const SafeZip& zip)
{
    const QString suffix = descriptor(QString());
    QStringList names;
    for (const QString& member : zip.memberNames())
        if (member.endsWith(suffix))
            names.append(member.chopped(suffix.size()));
    return names;
}

bool renameAfter(SafeZip& zip, qsizetype oldLength, const QString& newPrefix, QString* error)
{
    return renameAll(
        zip.memberNames(), oldLength, newPrefix,
        [&zip](const QString& from, const QString& to) { return zip.rename(from, to); },
        [&zip] { return zip.errorString(); }, error);
}

bool renameFiles(const QString& folder, qsizetype oldLength, const QString& newPrefix, QString* error)
{
    QString failed;
    return renameAll(
        sortedEntryNames(folder, false), oldLength, newPrefix,
        [&](const QString& from, const QString& to) {
            QFile file(joinPath(folder, from));
            if (file.rename(joinPath(folder, to)))
                return true;
            failed = joinPath(folder, from) + u'\n' + file.errorString();
            return false;
        },
        [&failed] { return failed; }, error);
}

} // namespace ptgmembers
