#include "SystemReason.h"

#include "InterfaceWords.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace systemreason {
namespace {

// The words of Kind::NoSpace, Kind::ReadOnly and Kind::NoPermission.
InterfaceWords<3>& words()
{
    static InterfaceWords<3> w;
    return w;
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
    const Kind kind = classify(errorNumber);
    if (kind != Kind::Other) {
        const QString word = words().get(std::size_t(kind) - 1);
        if (!word.isEmpty())
            return word;
    }
    if (errorNumber == 0)
        return {};
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(errorNumber, buffer, sizeof buffer));
}

void setTexts(const QString& noSpace, const QString& readOnly, const QString& noPermission)
{
    words().set({noSpace, readOnly, noPermission});
}

} // namespace systemreason
