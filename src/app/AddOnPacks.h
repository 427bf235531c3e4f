#pragma once

#include <functional>

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

// Add-on packs: zip archives dropped into the program folder ("roz*.zip"), the
// first-run pack sources/sources.zip, and further packs sources/<name>.zip.
// A pack is extracted through SafeZip into a scratch folder beside its target,
// checked against what the target holds, moved in and deleted only after a
// complete extraction. Moving in adds files and folders and replaces files by
// files; it never removes anything of the target: a pack whose entry would take
// the place of an entry of another kind (a file where a folder stands, a folder
// where a file stands, anything where a link stands) is refused whole before
// anything moves. A pack installs only into the folders packs are for, never
// over the program's own files (isProgramsOwn): a member landing on one refuses
// the whole pack. A pack that fails (unsafe member, corrupt archive, too large,
// a clash, a member the file system cannot take) is renamed aside as
// "<name>.zip.bad", never deleted, and reported once; the others go on. A
// failure that is not the pack's (a full disk, a folder that cannot be
// written) leaves it in place, to be tried again at the next start.
//
// The scratch folder of an install is named kScratchPrefix and six letters or
// digits, and holds the mark kScratchMark beside the folder the pack is
// unpacked into; an install stopped half-way (the program killed) leaves it
// behind, and the next start removes it (removeAbandonedPackScratch).

// Caps of one pack: members, and unpacked bytes against the pack's own size
// (a pack may always unpack to kPackFreeBytes).
inline constexpr qint64 kPackMaxMembers = 20000;
inline constexpr qint64 kPackMaxRatio = 100;
inline constexpr qint64 kPackFreeBytes = qint64(64) * 1024 * 1024;
inline constexpr qint64 kPackMaxBytes = qint64(4) * 1024 * 1024 * 1024;

// Why a pack was refused; the caller words it in the interface language.
enum class PackProblem {
    Unreadable,     // not a readable zip archive
    Damaged,        // a member damaged, or two of one name
    UnsafeMember,   // a member that would land outside its folder, or a link
    TooManyMembers, // more than kPackMaxMembers
    TooLarge,       // unpacks to more than its caps allow
    Clash,          // an entry would take the place of one of another kind
    CannotWrite,    // the target cannot be written (see systemError): tried again
    CannotStore,    // a member the file system refuses for good (a name too
                    // long for it…, see systemError): set aside
    ProgramFile,    // a member that would land on one of the program's own
                    // files (isProgramsOwn)
};

struct PackReport {
    QStringList extracted;  // packs extracted and deleted
    QStringList setAside;   // packs that failed, as renamed
    struct Failure {
        QString name;       // the pack, as the user finds it (set aside when it could be)
        PackProblem problem = PackProblem::Unreadable;
        QString subject;    // the member or entry concerned, shortened; may be empty
        int systemError = 0; // of a failed write
    };
    QList<Failure> failures;
};

// Extracts one pack into the folder, which lies at `place` in the program
// folder ("" for the program folder itself, "sources", "sources/<name>"); false
// on failure (reported; the pack is set aside unless the failure is the
// target's own, such as a full disk).
bool installPack(const QString& packPath, const QString& folder, const QString& place, PackReport& report);

// True for a path of the program folder (relative to it, "/"-separated) that is
// the program's own and never a pack's: the executables, the data each install
// lays there (the glossary library's shields and pictures), and the program's
// state (the lock, the record of the packs laid, an install's scratch folder and
// its mark), or anything inside one of them.
bool isProgramsOwn(const QString& inProgramFolder);

// The start of the name of an install's scratch folder, and its mark.
inline constexpr char kScratchPrefix[] = ".pack-";
inline constexpr char kScratchMark[] = ".vorn-unpacking";
// True for the name of an install's scratch folder: kScratchPrefix and exactly
// six letters or digits.
bool isPackScratchName(const QString& name);
// True for an install's scratch folder: a real folder of a scratch name that
// holds the mark (a plain file). A folder of the user's is never one, whatever
// its name.
bool isPackScratch(const QFileInfo& folder);
// Removes the scratch folders that installs stopped half-way left where installs
// make them: in the program folder, in sources/ and in each folder of sources/.
// Only install scratch folders go (isPackScratch), never a link nor what it
// leads to.
// Call it only while this copy holds the program folder's lock (no other copy
// is installing). Returns the folders removed.
QStringList removeAbandonedPackScratch(const QString& programFolder, const QString& sourcesFolder);

// "roz*.zip" of the program folder, extracted into it, in name order.
void installProgramPacks(const QString& programFolder, PackReport& report);
// sources/sources.zip, extracted into sources/.
void installFirstRunPack(const QString& sourcesFolder, PackReport& report);
// sources/<name>.zip, each extracted into sources/<name>/.
void installSourcePacks(const QString& sourcesFolder, PackReport& report);

// The failures of a report, one sentence each: set aside or not installed, the
// pack's name, then the reason; text(n, fallback) gives the language's texts.
QString packFailuresText(const PackReport& report, const std::function<QString(int, const QString&)>& text);
