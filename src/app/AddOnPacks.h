#pragma once

#include <QString>
#include <QStringList>

// Add-on packs: zip archives dropped into the program folder ("roz*.zip"), the
// first-run pack sources/sources.zip, and further packs sources/<name>.zip.
// A pack is extracted through SafeZip into a scratch folder beside its target,
// moved in and deleted only after a complete extraction. A pack that fails (unsafe member, corrupt archive) is renamed aside
// as "<name>.zip.bad", never deleted, and reported; the others go on.
struct PackReport {
    QStringList extracted;  // packs extracted and deleted
    QStringList setAside;   // packs that failed, as renamed
    QStringList reasons;    // one line per failed pack: its name (as set aside) and why
    // The same failures, the name and the reason apart.
    struct Failure {
        QString name;
        QString reason;
    };
    QList<Failure> failures;

    void fail(const QString& name, const QString& reason)
    {
        reasons.append(name + QLatin1String(": ") + reason);
        failures.append({name, reason});
    }
};

// Extracts one pack into the folder; returns false with the reason on failure
// (the pack is then set aside).
bool installPack(const QString& packPath, const QString& folder, PackReport& report);

// "roz*.zip" of the program folder, extracted into it, in name order.
void installProgramPacks(const QString& programFolder, PackReport& report);
// sources/sources.zip, extracted into sources/.
void installFirstRunPack(const QString& sourcesFolder, PackReport& report);
// sources/<name>.zip, each extracted into sources/<name>/.
void installSourcePacks(const QString& sourcesFolder, PackReport& report);
