/*
 * Looks up the viewer's texts by number in a list built from the language table, falling back to
 * the French literal given at each call.
 */
#include "ViewerTexts.h"

#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "language/QtTranslations.h"

namespace pellimar {

QString ViewerTexts::operator()(int n, const char* french) const
{
    // A negative or too-large number, or an empty entry, gives the French literal.
    const QString own = n >= 0 && n < m_texts.size() ? m_texts.at(n) : QString();
    return own.isEmpty() ? QString::fromUtf8(french) : own;
}

ViewerTexts loadViewerTexts(const QString& programDir)
{
    LanguageState state;
    // A table that cannot be read yields an empty list, so every text reads in French.
    if (!readLanguageTable(state.TableLangues))
        return {};
    // The number file is only read: the viewer never writes it.
    const int language = qttranslations::storedLanguage(languageNumberPath(programDir), 1);
    ConstruireTextesLangue(state, language, programDir);
    return ViewerTexts(state.TextesLangue);
}

} // namespace pellimar
