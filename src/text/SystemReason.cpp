/*
 * Turns error numbers into words a user can act on, and builds "cannot … <path>" phrases. Both use
 * word tables held in function-local statics; until the setters fill them, reasons fall back to
 * the system's strerror text and phrases to built-in English.
 */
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

// What a file operation could not do, in the order of Failed.
constexpr std::size_t kFailureKinds = 5;
InterfaceWords<kFailureKinds>& failureWords()
{
    static InterfaceWords<kFailureKinds> w;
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
    // A full disk reported by Qt becomes ENOSPC, so classify yields NoSpace.
    if (file.error() == QFileDevice::ResourceError)
        return ENOSPC;
    return errnoAfterFailure;
}

QString text(int errorNumber)
{
    const Kind kind = classify(errorNumber);
    if (kind != Kind::Other) {
        // Other is 0, so NoSpace picks word 0, ReadOnly 1, NoPermission 2.
        const QString word = words().get(std::size_t(kind) - 1);
        // An unset or empty word falls through to the system's text.
        if (!word.isEmpty())
            return word;
    }
    // Zero is no error, so no words.
    if (errorNumber == 0)
        return {};
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(errorNumber, buffer, sizeof buffer));
}

void setTexts(const QString& noSpace, const QString& readOnly, const QString& noPermission)
{
    words().set({noSpace, readOnly, noPermission});
}

QString couldNot(Failed what, const QString& path)
{
    static const char* const english[] = {"cannot create %1", "cannot add %1", "cannot replace %1", "cannot read %1",
                                          "cannot put %1 in place"};
    // The English array follows Failed's order; index 2 is Replace.
    const auto index = qsizetype(what);
    QString words = failureWords().get(std::size_t(index));
    // Words without "%1" would drop the path, so English is used instead.
    if (!words.contains(QLatin1String("%1")))
        words = QString::fromLatin1(english[index]);
    return words.arg(path);
}

void setFailureTexts(const QStringList& failures)
{
    std::array<QString, kFailureKinds> words;
    // Missing entries become empty strings, which couldNot replaces with English.
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = failures.value(qsizetype(i));
    failureWords().set(std::move(words));
}

} // namespace systemreason
