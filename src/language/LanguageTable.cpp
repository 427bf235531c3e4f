/*
 * Loads the language table from the program's resources, builds the state's lists for one language
 * from it, and keeps the language number file. readLanguageTable fills TableLangues, and
 * ConstruireTextesLangue is run again for each language chosen. Each build also passes that
 * language's messages to the system-reason, program-folder and text-file code, so their messages
 * follow the latest build. shieldShapeName and filterPictureName read TableLangues and the
 * LangueCourante that the caller sets. readLanguageNumber and writeLanguageNumber rewrite only the
 * first line of the number file and keep its other lines.
 */
#include "LanguageTable.h"

#include "text/Names.h"
#include "text/Numbers.h"
#include "text/ProgramFolderGuard.h"
#include "text/SystemReason.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The resource lives in this static library: register it before the first read.
static void registerLanguageResource()
{
    // The static's initializer runs only once, so the resource is registered on the first read and
    // later calls do nothing.
    static const bool registered = [] {
        Q_INIT_RESOURCE(LanguageTable);
        return true;
    }();
    (void)registered;
}

namespace {

const QChar kSeparator(0xA4);
const QString kTableResource = QStringLiteral(":/languages/RUVLangues");

bool isLanguageNumber(int n) { return n >= 1 && n <= language::kLanguageCount; }

// A shape code is the five characters after the kind letter; an empty "E" line
// carries none.
bool isShapeCode(const QString& code)
{
    // The code comes from mid(1, 5), which is shorter on a short line. A separator, blank or slash
    // in it means the line holds no code, and a slash would change the folder of the preview path
    // built from it.
    if (code.size() != 5)
        return false;
    for (QChar c : code)
        if (c == kSeparator || c.isSpace() || c == u'/' || c == u'\\')
            return false;
    return true;
}

bool shapePreviewExists(const QString& dossierBase, const QString& code)
{
    // Example: code ABCDE is looked for as
    // <dossierBase>/sources/filtres22/formes_pre/ABCDE000-f05. followed by gif, then by GIF, since
    // file names can differ by case.
    const QString stem = dossierBase + QStringLiteral("/sources/filtres22/formes_pre/") + code
                         + QStringLiteral("000-f05.");
    return QFileInfo::exists(stem + QStringLiteral("gif"))
           || QFileInfo::exists(stem + QStringLiteral("GIF"));
}

// A shape's number and name in language n ("01 Modern French shield"): each
// variant of its line begins with the shape's code, and one without it (an
// empty variant) reads as the French.
QString shapeTitle(const QString& line, const QString& code, int n)
{
    QString variant = languageVariant(line, n);
    // A variant no longer than the code, or not starting with it, carries no name of its own, so
    // the French variant is cut instead.
    if (variant.size() <= code.size() || !variant.startsWith(code))
        variant = languageVariant(line, 1);
    return variant.mid(code.size());
}

// The name of a shape's title, its number left out.
QString nameOfTitle(const QString& title) { return title.mid(title.indexOf(u' ') + 1); }

} // namespace

bool readLanguageTable(QStringList& lines, QString* error)
{
    registerLanguageResource();
    // The list is emptied first, so a failed read leaves no lines from an earlier table.
    lines.clear();
    QFile file(kTableResource);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("language table resource missing");
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("language table resource empty");
        return false;
    }
    // The bytes are decoded and then split at line ends.
    lines = textfile::splitLines(textcodec::decode(bytes));
    return true;
}

QString languageVariant(const QString& line, int n)
{
    // mid(1) drops the kind letter, so the first field is the first variant.
    return ChampNumero(line.mid(1), n);
}

void ConstruireTextesLangue(LanguageState& state, int n, const QString& dossierBase)
{
    // All five lists are cleared, so a call for another language replaces the texts instead of
    // adding to them.
    state.TextesLangue.clear();
    state.NumerosOperations.clear();
    state.MotsOperations.clear();
    state.CodesFormesEcu.clear();
    state.NomsFormesEcu.clear();
    state.TextesLangue.reserve(language::kLastCategoryText + 1);

    const QStringList& table = state.TableLangues;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString& line = table.at(i);
        const QChar kind = line.isEmpty() ? QChar() : line.at(0);
        if (kind == u'E') {
            const QString code = line.mid(1, 5);
            // A shape is skipped whole, so CodesFormesEcu and NomsFormesEcu keep the same index
            // for each shape.
            if (!isShapeCode(code) || !shapePreviewExists(dossierBase, code))
                continue;
            state.CodesFormesEcu.append(code);
            state.NomsFormesEcu.append(shapeTitle(line, code, n));
        } else if (kind == u'A') {
            state.NumerosOperations.append(QString::number(i - 1400));
            state.MotsOperations.append(languageVariant(line, n));
        } else {
            state.TextesLangue.append(languageVariant(line, n));
        }
    }
    // These are passed only after TextesLangue is rebuilt. A text number missing from the list
    // gives an empty string through text().
    systemreason::setTexts(state.text(language::kNoSpaceText), state.text(language::kReadOnlyText),
                           state.text(language::kNoPermissionText));
    QStringList failures;
    // The five texts are passed in order, from the first failure text to the last.
    for (int t = language::kFirstFailureText; t <= language::kLastFailureText; ++t)
        failures.append(state.text(t));
    systemreason::setFailureTexts(failures);
    programfolder::setText(state.text(language::kLinkOutsideText));
    textfile::setTexts(state.text(language::kNotAFileText), state.text(language::kTooLargeText),
                       state.text(language::kTooManyLinesText));
}

QString shieldShapeName(const LanguageState& state, const QString& frenchName)
{
    // The French name, its number left out, picks the line, and the same line's name in
    // LangueCourante is returned. Unlike the build, this does not require the preview picture.
    for (const QString& line : state.TableLangues) {
        if (!line.startsWith(u'E'))
            continue;
        const QString code = line.mid(1, 5);
        if (isShapeCode(code) && nameOfTitle(shapeTitle(line, code, 1)) == frenchName)
            return nameOfTitle(shapeTitle(line, code, state.LangueCourante));
    }
    return frenchName;
}

QString filterPictureName(const LanguageState& state, const QString& fileName)
{
    // With no dash, lastIndexOf gives -1, so the word is the whole name and left(0) keeps nothing
    // of it. Example: in "chsec01-haut" the dash is at 7, the word is "haut", and the result is
    // "chsec01-" followed by the current variant.
    const qsizetype dash = fileName.lastIndexOf(u'-');
    const QString word = fileName.mid(dash + 1);
    for (int t = language::kFirstFilterWordLine; t <= language::kLastFilterWordLine; ++t) {
        // value() gives an empty line past the end of the table.
        const QString line = state.TableLangues.value(t);
        if (!word.isEmpty() && languageVariant(line, 1) == word) {
            const QString shown = languageVariant(line, state.LangueCourante);
            // An empty variant in the current language keeps the file name as it is.
            return shown.isEmpty() ? fileName : fileName.left(dash + 1) + shown;
        }
    }
    return fileName;
}

QString languageNumberPath(const QString& dossierBase)
{
    return dossierBase + QStringLiteral("/sources/QORLangues.txt");
}

bool readLanguageNumberLines(const QString& path, QStringList& lines, QString* error)
{
    return textfile::readLines(path, lines, error, kMaxLanguageNumberBytes, kMaxLanguageNumberLines);
}

LanguageNumberReading readLanguageNumber(const QString& path, int current)
{
    LanguageNumberReading result;
    QStringList lines;
    // A failed read then depends on whether the file exists: an existing file that cannot be read
    // is left untouched, while a missing one has its error cleared and is created below.
    if (!readLanguageNumberLines(path, lines, &result.error)) {
        lines.clear();
        if (QFileInfo::exists(path)) {
            // Its lines cannot be kept if they cannot be read: it is not replaced.
            result.language = isLanguageNumber(current) ? current : 1;
            result.unreadable = true;
            return result;
        }
        result.error.clear();
    }

    int language = current;
    // A missing or empty file asks for the choice and keeps current. Otherwise the first line is
    // read as a number, and anything else gives 1.
    if (lines.isEmpty()) {
        result.choiceRequested = true;
    } else {
        language = numbers::toIntOr(lines.at(0), 1);
    }
    // 0 (the first start) and numbers of no language read as French.
    if (!isLanguageNumber(language))
        language = 1;
    result.language = language;

    // The file is rewritten even when it already held this number; mkpath first makes the folder a
    // missing file needs.
    if (lines.isEmpty())
        lines.append(QString());
    lines[0] = QString::number(language);
    QDir().mkpath(QFileInfo(path).absolutePath());
    result.saved = textfile::writeLines(path, lines, &result.error, kMaxLanguageNumberBytes, kMaxLanguageNumberLines);
    return result;
}

bool writeLanguageNumber(const QString& path, int language, QString* error)
{
    QStringList lines;
    // If the existing file cannot be read, its lines are dropped, and the file is written with the
    // number alone.
    if (!readLanguageNumberLines(path, lines))
        lines.clear();
    if (lines.isEmpty())
        lines.append(QString());
    lines[0] = QString::number(language);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return textfile::writeLines(path, lines, error, kMaxLanguageNumberBytes, kMaxLanguageNumberLines);
}

bool equalsEntryInAnyLanguage(const QStringList& table, int entry, const QString& text)
{
    // An empty text is refused first, so an empty variant never counts as a match.
    if (entry < 0 || entry >= table.size() || text.isEmpty())
        return false;
    const QString& line = table.at(entry);
    for (int n = 1; n <= language::kLanguageCount; ++n)
        if (languageVariant(line, n) == text)
            return true;
    return false;
}

const QStringList& languageNames()
{
    static const QStringList names = {
        QStringLiteral("Français"),   QStringLiteral("English"),
        QStringLiteral("Italiano"),   QStringLiteral("Deutsch"),
        QStringLiteral("Español"),    QStringLiteral("Nederlands"),
        QStringLiteral("Português"), QStringLiteral("Português (Brasil)"),
    };
    return names;
}

QString languageChoiceTitle(int n)
{
    static const QStringList titles = {
        QStringLiteral("Choix de la langue"),    QStringLiteral("Choice of the language"),
        QStringLiteral("Scelta della lingua"),   QStringLiteral("Wahl der Sprache"),
        QStringLiteral("Elección de la lengua"), QStringLiteral("Keus van de taal"),
        QStringLiteral("Escolha da língua"),     QStringLiteral("Escolha da língua"),
    };
    // The seventh and eighth titles are the same text; n outside 1 to 8 gives an empty string, not
    // an index out of range.
    return isLanguageNumber(n) ? titles.at(n - 1) : QString();
}
