#pragma once

#include <functional>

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
// anything moves. A pack that fails (unsafe member, corrupt archive, too large,
// a clash) is renamed aside as "<name>.zip.bad", never deleted, and reported;
// the others go on.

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
    CannotWrite,    // the target cannot be written (see systemError)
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

// Extracts one pack into the folder; false on failure (reported; the pack is
// set aside unless the failure is the target's own, such as a full disk).
bool installPack(const QString& packPath, const QString& folder, PackReport& report);

// "roz*.zip" of the program folder, extracted into it, in name order.
void installProgramPacks(const QString& programFolder, PackReport& report);
// sources/sources.zip, extracted into sources/.
void installFirstRunPack(const QString& sourcesFolder, PackReport& report);
// sources/<name>.zip, each extracted into sources/<name>/.
void installSourcePacks(const QString& sourcesFolder, PackReport& report);

// The failures of a report, one sentence each: set aside or not installed, the
// pack's name, then the reason; text(n, fallback) gives the language's texts.
QString packFailuresText(const PackReport& report, const std::function<QString(int, const QString&)>& text);
