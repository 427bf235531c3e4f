/*
 * Returns the help page from the language's locale subfolder, else the folder itself, else its fr
 * subfolder: the first candidate that is an existing file, or an empty string.
 */
#include "vector/page/HelpPages.h"

#include "language/QtTranslations.h"

#include <QDir>
#include <QFileInfo>

namespace helppages {

QString pageInLanguage(const QString& folder, const QString& file, int language)
{
    const QDir dir(folder);
    for (const QString& candidate : {dir.filePath(qttranslations::localeName(language) + u'/' + file),
                                     dir.filePath(file), dir.filePath(QStringLiteral("fr/") + file)})
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

} // namespace helppages
