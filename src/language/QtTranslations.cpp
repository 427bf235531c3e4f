/*
 * Switches Qt's own texts to the chosen language. install removes and deletes the translator it
 * installed last, then loads qt_<locale> or qtbase_<locale> from Qt's translations folder.
 * storedLanguage reads the language number file without writing it.
 */
#include "QtTranslations.h"

#include "LanguageTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace qttranslations {

namespace {

constexpr const char* kLocales[] = {"fr", "en", "it", "de", "es", "nl", "pt_PT", "pt_BR"};

// The translator of Qt's texts installed now, owned by the application.
QPointer<QTranslator>& installed()
{
    // The QPointer becomes null if the translator is deleted along with the application, so a
    // deleted translator is never removed again.
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QString localeName(int language)
{
    if (language < 1 || language > int(std::size(kLocales)))
        language = 1;
    return QLatin1String(kLocales[language - 1]);
}

bool install(int language)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The previous translator goes first, even when the new one then fails to load, so a failed
    // switch leaves Qt's texts in English.
    if (QTranslator* previous = installed()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    const QString locale = localeName(language);
    // English needs no file: with the old translator removed, Qt's own texts show.
    if (locale == QLatin1String("en"))
        return true;
    auto* translator = new QTranslator(app);
    // "qt" gathers the modules' files (qtbase among them); "pt_PT" falls back to "pt".
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(locale), QStringLiteral("qt"), QStringLiteral("_"), folder) &&
        !translator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed() = translator;
    return true;
}

int storedLanguage(const QString& languageNumberPath, int fallback)
{
    QStringList lines;
    if (!readLanguageNumberLines(languageNumberPath, lines) || lines.isEmpty())
        return fallback;
    bool ok = false;
    // The first line is trimmed; a line that is not a number 1 to 8 gives fallback, not 1 as in
    // readLanguageNumber.
    const int n = lines.first().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= int(std::size(kLocales)) ? n : fallback;
}

} // namespace qttranslations
