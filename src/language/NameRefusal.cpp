#include "NameRefusal.h"

#include "CommonTexts.h"
#include "LanguageState.h"

#include "text/Names.h"

namespace namerefusal {

QString message(const LanguageState* language, const QString& name)
{
    return message([language](int n) { return language ? language->text(n) : QString(); }, name);
}

QString message(const std::function<QString(int)>& text, const QString& name)
{
    const auto textOr = [&text](int n, const char16_t* french) {
        const QString t = text ? text(n) : QString();
        return t.isEmpty() ? QString::fromUtf16(french) : t;
    };
    switch (fileNameFault(name)) {
    case NameFault::None:
        return {};
    case NameFault::TooLong:
        return textOr(commontexts::kNameTooLong,
                      u"Le nom \"%1\" est trop long pour un nom de fichier : %2 octets, %3 au plus.")
            .arg(name, QString::number(encodedNameLength(name)), QString::number(kMaxFileNameBytes));
    case NameFault::Empty:
    case NameFault::DotName:
    case NameFault::Forbidden:
        break;
    }
    return textOr(commontexts::kNameForbidden,
                  u"Le nom \"%1\" ne peut pas nommer un fichier : il ne doit être ni vide, ni \".\" ou \"..\", ni "
                  u"contenir / \\ : ou un caractère de contrôle.")
        .arg(name);
}

} // namespace namerefusal
