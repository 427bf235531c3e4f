#include "AddOnPacks.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/ProgramPaths.h"
#include "archive/SafeZip.h"

#include <QFile>
#include <QFileInfo>

namespace {

void setAside(const QString& packPath, const QString& why, PackReport& report)
{
    QString aside = packPath + QLatin1String(".bad");
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = packPath + QLatin1String(".bad") + QString::number(n);
    // The report names the pack as the user will find it.
    const bool renamed = QFile::rename(packPath, aside);
    if (renamed)
        report.setAside.append(aside);
    report.reasons.append(fileNamePart(renamed ? aside : packPath) + QLatin1String(": ") + why);
}

} // namespace

bool installPack(const QString& packPath, const QString& folder, PackReport& report)
{
    QString error;
    if (!VerifierDossier(folder, &error)) {
        report.reasons.append(fileNamePart(packPath) + QLatin1String(": ") + folder);
        return false;
    }
    const ZipExtraction result = SafeZip::extractArchive(packPath, folder);
    if (!result.ok || !result.refused.isEmpty()) {
        QString why = result.error;
        if (!result.refused.isEmpty())
            why = (why.isEmpty() ? QString() : why + QLatin1String("; ")) + result.refused.join(QLatin1String(", "));
        setAside(packPath, why, report);
        return false;
    }
    QFile::remove(packPath);
    report.extracted.append(packPath);
    return true;
}

void installProgramPacks(const QString& programFolder, PackReport& report)
{
    const QString folder = programFolder + u'/';
    for (const QString& name : ListerNomsFichiersPrefixe(folder, QStringLiteral("roz")))
        if (matchesMask(name, QStringLiteral("roz*.zip")))
            installPack(folder + name, programFolder, report);
}

void installFirstRunPack(const QString& sourcesFolder, PackReport& report)
{
    const QString pack = joinPath(sourcesFolder, QStringLiteral("sources.zip"));
    if (QFileInfo::exists(pack))
        installPack(pack, sourcesFolder, report);
}

void installSourcePacks(const QString& sourcesFolder, PackReport& report)
{
    for (const QString& name : sortedEntryNames(sourcesFolder, false))
        if (matchesMask(name, QStringLiteral("*.zip")))
            installPack(joinPath(sourcesFolder, name), joinPath(sourcesFolder, NomSansExtension(name)),
                        report);
}
