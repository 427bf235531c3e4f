#include "document/model/PtgMembers.h"

#include "text/Names.h"
#include "archive/SafeZip.h"

#include <QSet>
#include <QStringList>

namespace ptgmembers {

QString filterList(const QString& documentName) { return documentName + QStringLiteral(".fil"); }
QString generalFilter(const QString& documentName) { return documentName + QStringLiteral(".fge"); }
QString descriptor(const QString& documentName) { return documentName + QStringLiteral(".tmp"); }
QString drawings(const QString& documentName) { return documentName + QStringLiteral(".fvt"); }
QString composite(const QString& documentName) { return documentName + QStringLiteral("ap.bmp"); }
QString preview(const QString& documentName) { return documentName + QStringLiteral("ap.jpg"); }

bool isBareName(const QString& name) { return isSafeFileName(name); }

bool renameAfter(SafeZip& zip, qsizetype oldLength, const QString& newPrefix, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QStringList names = zip.memberNames();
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
    // Through names no member bears, so that no new name meets an old one still
    // waiting for its turn.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != renamed[i]
            && !zip.rename(names[i], QStringLiteral("~rename%1~").arg(i)))
            return fail(zip.errorString());
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != renamed[i] && !zip.rename(QStringLiteral("~rename%1~").arg(i), renamed[i]))
            return fail(zip.errorString());
    return true;
}

} // namespace ptgmembers
