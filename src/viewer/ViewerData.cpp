#include "ViewerData.h"

#include "WordOrder.h"

#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

namespace pellimar {

QString BrouillerLigne(const QString& text) { return CoderTexte(text); }
QString DebrouillerLigne(const QString& text) { return DecoderTexte(text); }
void DebrouillerListe(QStringList& lines) { DecoderListe(lines); }

bool SauverListeBrouillee(const QStringList& lines, const QString& path, QString* error)
{
    return EcrireListeCodee(lines, path, error);
}

QString ShieldLibrary::name(int shield) const
{
    return shield >= 0 && shield < NomsEcus.size() ? NomsEcus.at(shield) : QString();
}

QString ShieldLibrary::blazon(int shield) const
{
    if (shield < 0 || shield >= LignesEcus.size())
        return {};
    const QString& line = LignesEcus.at(shield);
    return line.mid(line.indexOf(QChar(0xA4)) + 1);
}

QStringList listShieldNames(const QString& picturesFolder)
{
    QStringList names;
    for (const QString& file : sortedEntryNames(picturesFolder, false))
        names.append(NomSansExtension(file));
    sortWords(names);
    return names;
}

bool loadShieldLibrary(const ViewerPaths& paths, ShieldLibrary& library, QString* error)
{
    library.NomsEcus = listShieldNames(paths.picturesFolder());
    if (!textfile::readLines(paths.shieldsFile(), library.LignesEcus, error))
        return false;
    DebrouillerListe(library.LignesEcus);
    return true;
}

bool ChargerIndex(const ViewerPaths& paths, QStringList& motsIndex, QString* error)
{
    if (!textfile::readLines(paths.indexFile(), motsIndex, error))
        return false;
    DebrouillerListe(motsIndex);
    return true;
}

} // namespace pellimar
