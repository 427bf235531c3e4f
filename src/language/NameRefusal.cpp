/*
 * Builds the message for a name too long to name a file: the first name that fileNameFault refuses
 * decides, and only a TooLong fault gives a text.
 */
#include "NameRefusal.h"

#include "CommonTexts.h"
#include "LanguageState.h"

#include "text/Names.h"

namespace namerefusal {

QString tooLong(const LanguageState* language, std::initializer_list<QString> names)
{
    // A null state gives empty texts, which the other overload replaces with the French one.
    return tooLong([language](int n) { return language ? language->text(n) : QString(); }, names);
}

QString tooLong(const std::function<QString(int)>& text, std::initializer_list<QString> names)
{
    for (const QString& name : names) {
        const NameFault fault = fileNameFault(name);
        if (fault == NameFault::None)
            continue;
        // Any other fault ends the scan with an empty result, and the later names are not checked.
        if (fault != NameFault::TooLong)
            return {};
        QString t = text ? text(commontexts::kNameTooLong) : QString();
        if (t.isEmpty())
            t = QString::fromUtf16(u"Le nom \"%1\" est trop long pour un nom de fichier : %2 octets, %3 au plus.");
        // %1 is the name, %2 its encoded length, %3 the limit.
        return t.arg(name, QString::number(encodedNameLength(name)), QString::number(kMaxFileNameBytes));
    }
    return {};
}

} // namespace namerefusal
