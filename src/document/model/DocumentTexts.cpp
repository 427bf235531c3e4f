/*
 * Returns language text n, or the given French text when no table is loaded or text n is empty.
 */
#include "document/model/DocumentTexts.h"

#include "language/LanguageState.h"

namespace documenttexts {

QString text(const LanguageState* language, int n, const char16_t* french)
{
    const QString t = language ? language->text(n) : QString();
    return t.isEmpty() ? QString::fromUtf16(french) : t;
}

} // namespace documenttexts
