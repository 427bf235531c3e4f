/*
 * Renames a file aside to the first free name of "<path>.bad", "<path>.bad1" … "<path>.bad999",
 * trying the next name only while a rename fails with EEXIST.
 */
#include "SetAside.h"

#include "FileCopy.h"
#include "SystemReason.h"

#include <cerrno>

QString setFileAside(const QString& path, QString* error)
{
    const QString bad = path + QLatin1String(".bad");
    // Seeded with EEXIST so the first name is always tried; if all 1000 are taken, EEXIST's reason
    // is reported.
    int number = EEXIST;
    for (int n = 0; n < 1000 && number == EEXIST; ++n) {
        const QString aside = n == 0 ? bad : bad + QString::number(n);
        if (renameNoReplace(path, aside))
            return aside;
        number = errno;
    }
    if (error)
        *error = systemreason::text(number);
    return {};
}
