// Hostile packs dropped into a program folder. Each input is written as
// roz1.zip into a scratch program folder that holds the user's document, the
// preferences, a link to a file outside and links to a folder outside, and
// installed as start-up installs it (SafeZip's extraction into a scratch
// folder, the clash checks, the move in). No input may crash, and:
//   - nothing outside the program folder changes (what the links lead to);
//   - an installed pack is gone, and every entry that stood before still
//     stands, of its kind (a plain file may hold the pack's bytes now), every
//     link as it was;
//   - a refused pack is set aside with its bytes whole as roz1.zip.bad, and
//     nothing else of the program folder is added, removed or changed;
//   - a pack left for the next start (its target could not be written) stands
//     as it was, and nothing else changed;
//   - no scratch folder or scratch file is left behind;
//   - the program's own files (its executable, its lock…) stay as they were,
//     and none is added.
// The mutator works on the archive's members half of the time (ZipMutator.h).

#include "FuzzSupport.h"
#include "ZipMutator.h"

#include "app/AddOnPacks.h"
#include "text/ProgramFolderGuard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Every entry under the folder with what it holds: a file's bytes, a folder's
// mark, a link's target. Links are not followed.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink()) {
            entries.insert(name, "link to " + entry.symLinkTarget().toUtf8());
        } else if (entry.isDir()) {
            entries.insert(name, "folder");
        } else {
            QFile file(entry.filePath());
            entries.insert(name, file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable");
        }
    }
    return entries;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

struct Scratch {
    QTemporaryDir dir;
    QString program, outside, pack;
    QMap<QString, QByteArray> outsideBefore;

    Scratch()
    {
        require(dir.isValid(), "a scratch folder");
        program = dir.path() + QStringLiteral("/program");
        outside = dir.path() + QStringLiteral("/outside");
        pack = program + QStringLiteral("/roz1.zip");
        require(writeFile(outside + QStringLiteral("/palette.txt"), "linked palette"), "the outside file");
        require(writeFile(outside + QStringLiteral("/armorials/one.txt"), "linked armorial"), "the outside folder");
        outsideBefore = snapshot(outside);
        programfolder::setGuarded(program);
    }

    // The program folder as the user left it.
    void reset()
    {
        QDir(program).removeRecursively(); // links removed, never followed
        require(writeFile(program + QStringLiteral("/imgptg/Lion.ptg"), "the user's arms"), "a document");
        require(writeFile(program + QStringLiteral("/Vorn"), "the program"), "the program");
        require(writeFile(program + QStringLiteral("/.vorn.lock"), ""), "the lock");
        require(writeFile(program + QStringLiteral("/sources/preferences.txt"), "T10\r\n"), "the preferences");
        require(writeFile(program + QStringLiteral("/sources/vtg/Dessins.txt"), "drawings"), "a catalogue");
        require(QDir().mkpath(program + QStringLiteral("/sources/plus/palettes")), "an empty folder");
        require(QFile::link(outside + QStringLiteral("/palette.txt"), program + QStringLiteral("/palette.txt")),
                "a link to a file outside");
        require(QFile::link(outside + QStringLiteral("/armorials"), program + QStringLiteral("/armoriaux")),
                "a link to a folder outside");
        require(QFile::link(outside + QStringLiteral("/armorials"), program + QStringLiteral("/sources/linked")),
                "a link in a folder");
    }
};

Scratch* scratch = nullptr;

// An install's scratch folder, or the scratch file of an extracted member.
bool isScratchEntry(const QString& name)
{
    const QString last = QFileInfo(name).fileName();
    return isPackScratchName(last) || (last.startsWith(QLatin1String(".unzip-")) && last.endsWith(u'~'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scratch = new Scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(1) << 20)
        return 0;
    Scratch& s = *scratch;
    s.reset();
    const QMap<QString, QByteArray> before = snapshot(s.program);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    require(writeFile(s.pack, input), "the pack is written");

    PackReport report;
    installProgramPacks(s.program, report);

    require(snapshot(s.outside) == s.outsideBefore, "nothing outside the program folder changes");
    QMap<QString, QByteArray> after = snapshot(s.program);
    // A scratch name the pack itself brings is the pack's.
    zipbytes::Members members;
    zipbytes::read(data, size, members, 0);
    QString named;
    for (const zipbytes::Member& member : members)
        named += QString::fromUtf8(member.name.data(), qsizetype(member.name.size())) + u'\n';
    for (const QString& name : after.keys())
        require(!isScratchEntry(name) || before.contains(name) || named.contains(QFileInfo(name).fileName()),
                "no scratch folder or file is left behind");

    for (auto it = after.cbegin(); it != after.cend(); ++it)
        require(!isProgramsOwn(it.key()) || before.value(it.key()) == it.value(),
                "the program's own files stay as they were");

    if (!report.extracted.isEmpty()) {
        require(report.failures.isEmpty() && report.extracted.size() == 1, "one pack, installed");
        require(!after.contains(QStringLiteral("roz1.zip")), "an installed pack is gone");
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            require(after.contains(it.key()), "every entry that stood before still stands");
            const QByteArray& now = after[it.key()];
            if (it.value().startsWith("link to ") || it.value() == "folder")
                require(now == it.value(), "folders and links stay as they were");
            else
                require(now.startsWith("file "), "a file stays a file");
        }
        return 0;
    }
    require(report.failures.size() == 1, "a pack not installed is reported");
    if (!report.setAside.isEmpty()) {
        require(report.setAside == QStringList{s.pack + QStringLiteral(".bad")}, "the pack is set aside");
        require(report.failures[0].name == QStringLiteral("roz1.zip.bad"), "the report names it as set aside");
        require(after.take(QStringLiteral("roz1.zip.bad")) == "file " + input, "the pack set aside is whole");
    } else {
        require(report.failures[0].problem == PackProblem::CannotWrite, "only a failure of the target leaves the pack");
        require(after.take(QStringLiteral("roz1.zip")) == "file " + input, "the pack left is whole");
    }
    require(after == before, "nothing of the program folder changes");
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return zipbytes::mutate(data, size, maxSize, seed);
}
