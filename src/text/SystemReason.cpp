#include "SystemReason.h"

#include <QFileDevice>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstring>

namespace systemreason {
namespace {

struct Texts {
    QMutex mutex;
    QString noSpace;
    QString readOnly;
    QString noPermission;
    QStringList failures;
};

Texts& texts()
{
    static Texts t;
    return t;
}

} // namespace

Kind classify(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return Kind::NoSpace;
    case EROFS:
        return Kind::ReadOnly;
    case EACCES:
    case EPERM:
        return Kind::NoPermission;
    default:
        return Kind::Other;
    }
}

int errorNumberOf(const QFileDevice& file, int errnoAfterFailure)
{
    if (file.error() == QFileDevice::ResourceError)
        return ENOSPC;
    return errnoAfterFailure;
}

QString text(int errorNumber)
{
    {
        Texts& t = texts();
        QMutexLocker lock(&t.mutex);
        const QString* chosen = nullptr;
        switch (classify(errorNumber)) {
        case Kind::NoSpace: chosen = &t.noSpace; break;
        case Kind::ReadOnly: chosen = &t.readOnly; break;
        case Kind::NoPermission: chosen = &t.noPermission; break;
        case Kind::Other: break;
        }
        if (chosen && !chosen->isEmpty())
            return *chosen;
    }
    if (errorNumber == 0)
        return {};
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(errorNumber, buffer, sizeof buffer));
}

void setTexts(const QString& noSpace, const QString& readOnly, const QString& noPermission)
{
    Texts& t = texts();
    QMutexLocker lock(&t.mutex);
    t.noSpace = noSpace;
    t.readOnly = readOnly;
    t.noPermission = noPermission;
}

QString couldNot(Failed what, const QString& path)
{
    static const char* const english[] = {"cannot create %1", "cannot add %1", "cannot replace %1", "cannot read %1",
                                          "cannot put %1 in place"};
    const auto index = qsizetype(what);
    QString words;
    {
        Texts& t = texts();
        QMutexLocker lock(&t.mutex);
        words = t.failures.value(index);
    }
    if (!words.contains(QLatin1String("%1")))
        words = QString::fromLatin1(english[index]);
    return words.arg(path);
}

void setFailureTexts(const QStringList& failures)
{
    Texts& t = texts();
    QMutexLocker lock(&t.mutex);
    t.failures = failures;
}

} // namespace systemreason
