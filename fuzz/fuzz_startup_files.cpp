// Hostile files of the configuration folder, as start-up meets them. Each input
// is written in turn as the preferences, the language number file, the recent
// files, the libraries list and the formats presets of a scratch program folder,
// and read as start-up (the formats page for the presets) reads it. No input may
// crash; a file beyond its reader's caps (bytes or lines) is refused and left as
// it stands, so is one whose rewrite would be beyond them (what is written
// always reads), and of any other nothing the file holds is lost:
//   - preferences: a file that does not parse is set aside with its bytes whole
//     and the defaults take its place; any other is written as the 36 lines,
//     each key A to Z's line the first the file gave, then every line of no key
//     in order; read again, it is written the same;
//   - language number: a language from 1 to 8 on the first line, every other
//     line kept; read again, the file stays as it is;
//   - recent files: only the newest lines the menu shows are read (all of
//     them when the file is short enough), never written;
//   - libraries: the lines of 3 characters or more kept in order; read again,
//     the file stays as it is;
//   - formats: the presets read are written and read back the same.

#include "FuzzSupport.h"

#include "app/StartupFiles.h"
#include "catalogues/CatalogueIndexes.h"
#include "common/Preferences.h"
#include "document/output/FormatPresets.h"
#include "filepanel/PanelRules.h"
#include "language/LanguageTable.h"
#include "text/ProgramFolderGuard.h"
#include "text/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

namespace {

struct Scratch {
    QTemporaryDir dir;
    ProgramPaths paths;

    Scratch()
    {
        require(dir.isValid(), "a scratch folder");
        paths = ProgramPaths::forBase(dir.path() + QStringLiteral("/program"));
        for (const QString& folder : paths.workingFolders())
            require(VerifierDossier(folder), "the working folders are made");
        require(VerifierDossier(paths.sources), "the configuration folder is made");
        programfolder::setGuarded(paths.DossierBase);
    }
};

Scratch* scratch = nullptr;

void writeInput(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    require(file.open(QIODevice::WriteOnly), "the input is written");
    require(file.write(bytes) == bytes.size(), "the input is written whole");
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when the input is beyond a reader's caps.
bool beyond(const QByteArray& input, qint64 maxBytes, qsizetype maxLines)
{
    return input.size() > maxBytes || inputLines(input).size() > maxLines;
}

void preferences(const QByteArray& input)
{
    const ProgramPaths& paths = scratch->paths;
    const QString path = paths.preferences;
    writeInput(path, input);
    Preferences prefs;
    const PreferencesReading reading = LirePreferences(prefs, path, paths.DossierBase);
    if (beyond(input, prefs::kMaxFileBytes, prefs::kMaxFileLines)) {
        require(reading.unreadable && !reading.written, "a file beyond the caps is refused");
        require(bytesOf(path) == input, "a file refused stays as it is");
        return;
    }
    require(!reading.unreadable, "a file within the caps is read");
    if (!reading.written && reading.fault == PreferencesFault::None) {
        require(!reading.error.isEmpty(), "a refused write says why");
        require(bytesOf(path) == input, "a file whose rewrite is refused stays as it is");
        return;
    }
    require(reading.written, "the preferences are written");
    const QStringList written = textfile::splitLinesEachDecoded(bytesOf(path));
    require(written.size() >= prefs::kLineCount, "the 36 lines are written");
    for (int i = 0; i < prefs::kLineCount; ++i)
        require(!written[i].isEmpty() && written[i].at(0) == prefs::keyAt(i), "each line in its key's place");
    if (reading.fault != PreferencesFault::None) {
        require(reading.setAside == path + QStringLiteral(".bad"), "a file that does not parse is set aside");
        require(bytesOf(reading.setAside) == input, "the file set aside keeps its bytes");
        require(written.size() == prefs::kLineCount, "the defaults take its place");
        QFile::remove(reading.setAside);
    } else {
        require(reading.setAside.isEmpty(), "a file that parses stays where it is");
        const QStringList stored = textfile::splitLinesEachDecoded(input);
        QStringList others;
        for (int i = 0; i < prefs::indexOfKey(u'Z') + 1; ++i) {
            QString first;
            for (const QString& line : stored)
                if (!line.isEmpty() && line.at(0) == prefs::keyAt(i)) {
                    first = line;
                    break;
                }
            if (!first.isEmpty())
                require(written[i] == first, "a stored line is written as it was");
        }
        for (const QString& line : stored)
            if (!line.isEmpty() && prefs::indexOfKey(line.at(0)) < 0)
                others.append(line);
        require(written.mid(prefs::kLineCount) == others, "the lines of no key are kept, in order");
    }
    // Read again, the file is written the same.
    const QByteArray once = bytesOf(path);
    Preferences again;
    const PreferencesReading second = LirePreferences(again, path, paths.DossierBase);
    require(second.fault == PreferencesFault::None && second.written, "the file written parses");
    require(bytesOf(path) == once, "read again, the preferences are written the same");
}

void languageNumber(const QByteArray& input)
{
    const QString path = scratch->paths.languageNumber;
    writeInput(path, input);
    const LanguageNumberReading reading = readLanguageNumber(path, 1);
    require(reading.language >= 1 && reading.language <= 8, "a language number");
    if (beyond(input, kMaxLanguageNumberBytes, kMaxLanguageNumberLines)) {
        require(reading.unreadable && !reading.saved, "a file beyond the caps is refused");
        require(bytesOf(path) == input, "a file refused stays as it is");
        return;
    }
    if (!reading.saved) {
        require(!reading.error.isEmpty(), "a refused write says why");
        require(bytesOf(path) == input, "a file whose rewrite is refused stays as it is");
        return;
    }
    const QStringList before = inputLines(input);
    QStringList after;
    require(textfile::readLines(path, after), "the language number file reads");
    require(!after.isEmpty() && after[0] == QString::number(reading.language), "the number on the first line");
    require(after.mid(1) == before.mid(1), "the other lines are kept");
    const QByteArray once = bytesOf(path);
    require(readLanguageNumber(path, 1).language == reading.language, "read again, the same language");
    require(bytesOf(path) == once, "read again, the language file stays as it is");
}

void recentFiles(const QByteArray& input)
{
    const QString path = scratch->paths.recentFiles;
    writeInput(path, input);
    const QStringList all = inputLines(input);
    // The longest menu, and a short one whose lines are read from the file's end.
    for (const int count : {50, 3}) {
        QStringList recent;
        require(!loadRecentFiles(path, count, recent).failed, "the recent files are read");
        require(recent.size() <= count, "no more than the menu shows");
        if (input.size() < count * (panelrules::kMaxRecentFileBytes + 2))
            require(recent == all.mid(std::max<qsizetype>(0, all.size() - count)),
                    "the recent files are the file's newest lines");
    }
    require(bytesOf(path) == input, "the recent files are never written");
}

void libraries(const QByteArray& input)
{
    const QString path = scratch->paths.libraries;
    writeInput(path, input);
    QStringList list;
    if (beyond(input, catalogueindexes::kMaxLibraryListBytes, catalogueindexes::kMaxLibraryListLines)) {
        const StartupFileProblem problem = loadLibraryList(path, list);
        require(problem.failed && problem.reading && list.isEmpty(), "a file beyond the caps is refused");
        require(bytesOf(path) == input, "a file refused stays as it is");
        return;
    }
    const StartupFileProblem problem = loadLibraryList(path, list);
    QStringList kept;
    for (const QString& line : inputLines(input))
        if (line.size() >= 3)
            kept.append(line);
    require(list == kept, "the libraries of 3 characters or more are kept, in order");
    if (problem.failed) {
        require(!problem.reading && !problem.reason.isEmpty(), "only the rewrite may be refused, saying why");
        require(bytesOf(path) == input, "a file whose rewrite is refused stays as it is");
        return;
    }
    const QByteArray once = bytesOf(path);
    QStringList again;
    require(!loadLibraryList(path, again).failed && again == list, "read again, the same libraries");
    require(bytesOf(path) == once, "read again, the libraries file stays as it is");
}

void formats(const QByteArray& input)
{
    const QString path = scratch->paths.formats;
    writeInput(path, input);
    QString error;
    const std::vector<Forma> presets = ChargerFormats(path, &error);
    require(error.isEmpty() == !beyond(input, kMaxFormatsBytes, kMaxFormatsLines),
            "a file is refused when beyond its caps only");
    QString refused;
    if (!EnregistrerFormats(path, presets, &refused)) {
        require(!refused.isEmpty(), "a refused write says why");
        require(bytesOf(path) == input, "a file whose rewrite is refused stays as it is");
        return;
    }
    require(ChargerFormats(path) == presets, "the presets written read back the same");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scratch = new Scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Up to the largest of the readers' caps, and a little more.
    if (size > 256 * 1024 + 16)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    preferences(input);
    languageNumber(input);
    recentFiles(input);
    libraries(input);
    formats(input);
    return 0;
}
