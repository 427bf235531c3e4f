#include "ProgramFolderGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace programfolder {
namespace {

struct State {
    QMutex mutex;
    QString folder;
    QString text;
};

State& state()
{
    static State s;
    return s;
}

bool isUnder(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + u'/'));
}

// Links followed before the path is taken for one that leads nowhere (a loop).
constexpr int kMaxLinks = 40;

// Where an absolute path leads once every link on the way is followed: the
// deepest part that exists, resolved by the system, then the rest as named. A
// link whose target is missing is followed by hand. Empty for a loop.
QString resolved(QString path)
{
    for (int links = 0; links <= kMaxLinks; ++links) {
        QString at = path;
        QString rest;
        bool followed = false;
        while (!followed) {
            const QFileInfo info(at);
            if (info.exists())
                return info.canonicalFilePath() + rest;
            if (info.isSymLink()) {
                const QString target = info.symLinkTarget();
                if (target.isEmpty())
                    return {};
                path = target + rest;
                followed = true;
                continue;
            }
            const qsizetype slash = at.lastIndexOf(u'/');
            if (slash <= 0)
                return at + rest; // nothing of it exists, not even its first folder
            rest.prepend(at.mid(slash));
            at.truncate(slash);
        }
    }
    return {};
}

} // namespace

void setGuarded(const QString& programFolder)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.folder = programFolder.isEmpty() ? QString() : QDir::cleanPath(QDir(programFolder).absolutePath());
}

QString guarded()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.folder;
}

bool leadsOutside(const QString& path)
{
    const QString folder = guarded();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString clean = QDir::cleanPath(absolute);
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return false; // no program folder yet: nothing in it can be a link
    if (!isUnder(clean, folder) && !isUnder(clean, base))
        return false;
    const QString place = resolved(absolute);
    return place.isEmpty() || !isUnder(QDir::cleanPath(place), base);
}

bool mayWrite(const QString& path, QString* reason)
{
    if (!leadsOutside(path))
        return true;
    if (reason) {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        const QString words = s.text.isEmpty()
                                  ? QStringLiteral("c'est un lien qui mène hors du dossier du programme : ")
                                  : s.text;
        const QString target = QFileInfo(path).symLinkTarget();
        *reason = words + (target.isEmpty() ? path : target);
    }
    return false;
}

void setText(const QString& linkLeadsOutside)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.text = linkLeadsOutside;
}

} // namespace programfolder
