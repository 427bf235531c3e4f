#include "document/filters/FilterList.h"

#include "document/filters/FilterTexts.h"

#include "language/LanguageState.h"
#include "text/Names.h"
#include "text/Numbers.h"

namespace {

const QChar kSep(0x00A4); // ¤
const QString kBackslash = QStringLiteral("\\");

// The file-name part of a stored or listed path.
QString fileName(const QString& path) { return fileNamePart(path); }

// The index of the list entry whose file name is `name`: the first or the last one.
qsizetype findByFileName(const QStringList& list, const QString& name, bool last)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (fileName(list[i]) == name) {
            found = i;
            if (!last)
                break;
        }
    return found;
}

// The name of the folder holding the file of a line: the last component of the
// text before its last separator.
QString holdingFolder(const QString& line)
{
    const qsizetype cut = std::max({line.lastIndexOf(u'\\'), line.lastIndexOf(u'/'), line.lastIndexOf(u':')});
    return cut < 0 ? QString() : fileNamePart(line.left(cut));
}

bool toInt(const QString& text, std::int32_t& value)
{
    int v = 0;
    if (!numbers::parseInt(text, v))
        return false;
    value = v;
    return true;
}

} // namespace

QString storedFilterFile(const QString& entry, const QString& programFolder)
{
    QString folder = folderPart(entry);
    QString base = programFolder;
    while (base.endsWith(u'/') || base.endsWith(u'\\'))
        base.chop(1);
    if (!base.isEmpty() && folder.startsWith(base))
        folder = folder.mid(base.size());
    folder.replace(u'/', u'\\');
    if (!folder.startsWith(u'\\'))
        folder.prepend(u'\\');
    return folder + kBackslash + fileName(entry);
}

bool LireListeFiltres(bool estEcu, const QStringList& liste, const FilterPictureLists& lists, EnsFIL& filters,
                      QStringList* absent)
{
    EnsFIL out;
    InitialiserFiltres(out);
    const auto noteAbsent = [absent](const QString& file) {
        if (absent)
            absent->append(file);
    };
    for (const QString& line : liste) {
        const QString code = line.left(2);
        const QString body = line.mid(2);
        const qsizetype sep = body.indexOf(kSep);
        const QString intensity = sep < 0 ? body : body.left(sep);
        QString rest = sep < 0 ? QString() : body.mid(sep + 1);
        rest.replace(QStringLiteral("texturesec"), QStringLiteral("textures"));
        rest.replace(QStringLiteral("texturesar"), QStringLiteral("textures"));

        // One filter picture of a group: its flag set, its three lists grown.
        const auto addPicture = [&](const QStringList& list, qsizetype i, std::uint8_t& flag, QStringList& files,
                                    QStringList& indexes, QStringList& intensities, const QString& index) {
            flag = 1;
            files.append(storedFilterFile(list[i], lists.DossierBase));
            indexes.append(index);
            intensities.append(intensity);
        };
        // A line whose number is not a decimal integer is skipped alone and
        // reported as its filter would be.
        int number = 0;
        const bool pictureLine = code == u"CH" || code == u"FO" || code == u"CO";
        if (pictureLine && !numbers::parseInt(intensity, number)) {
            noteAbsent(rest);
            continue;
        }
        if (code == u"CH" && estEcu) {
            QString name = fileName(rest);
            if (holdingFolder(line) == u"champs")
                name = QStringLiteral("chsec") + name.mid(5);
            const qsizetype i = findByFileName(lists.ListeChampsEcu, name, true);
            if (i < 0)
                noteAbsent(rest);
            else
                addPicture(lists.ListeChampsEcu, i, out.ChampsEcu, out.ChampsEcuFichiers, out.ChampsEcuIndex,
                           out.ChampsEcuIntensites, QString::number(i));
        } else if (code == u"CH") {
            const QString name = QStringLiteral("chsar") + fileName(rest).mid(5);
            const qsizetype i = findByFileName(lists.ListeChampsArmes, name, false);
            if (i < 0)
                noteAbsent(rest);
            else
                addPicture(lists.ListeChampsArmes, i, out.ChampsArmes, out.ChampsArmesFichiers, out.ChampsArmesIndex,
                           out.ChampsArmesIntensites, QString::number(i));
        } else if (code == u"FO" || code == u"CO") {
            const QString name = fileName(rest);
            const qsizetype i = findByFileName(lists.ListeFormes, name, false);
            if (i < 0)
                noteAbsent(rest);
            else
                addPicture(lists.ListeFormes, i, out.Formes, out.FormesFichiers, out.FormesIndex,
                           out.FormesIntensites, QString::number(lists.IdentifiantsEcus.indexOf(name.left(5))));
        } else if (code == u"TE") {
            rest.replace(QStringLiteral(".gif"), QStringLiteral(".jpg"));
            const QString name = fileName(rest);
            qsizetype i = findByFileName(lists.ListeTextures, name, false);
            if (i < 0)
                i = findByFileName(lists.ListeTextures, name.left(name.size() - 4) + QStringLiteral(".gif"), true);
            if (i < 0) {
                noteAbsent(rest);
                continue;
            }
            if (!toInt(intensity, out.TextureIntensite)) {
                out.TextureIntensite = -1;
                noteAbsent(rest);
                continue;
            }
            out.Texture = 1;
            out.TextureIndex = std::int32_t(i);
            out.TextureFichier = storedFilterFile(lists.ListeTextures[i], lists.DossierBase);
        } else if (code == u"OM") {
            const QStringList fields = rest.split(kSep);
            std::int32_t strength = 0, distance = 0, direction = 0;
            if (!toInt(intensity, strength) || fields.size() < 3 || !toInt(fields[0], distance)
                || !toInt(fields[2], direction)) {
                noteAbsent(line);
                continue;
            }
            out.Ombre = 1;
            out.OmbreIntensite = strength;
            out.OmbreDistance = distance;
            out.OmbreDegressive = fields[1] == u"1" ? 1 : 0;
            out.OmbreDirection = direction == 0 ? 4 : direction;
        } else if (code == u"FL") {
            std::int32_t strength = 0, width = 0;
            if (!toInt(intensity, strength) || !toInt(rest, width)) {
                noteAbsent(line);
                continue;
            }
            out.Flou = 1;
            out.FlouIntensite = strength;
            out.FlouLargeur = width;
        }
    }
    filters = std::move(out);
    return true;
}

QStringList filterCodeLines(bool estEcu, const EnsFIL& filters)
{
    QStringList lines;
    const auto number = [](std::int32_t n) { return QString::number(n); };
    if (filters.Flou)
        lines << QStringLiteral("FL") + number(filters.FlouIntensite) + kSep + number(filters.FlouLargeur);
    if (filters.Ombre)
        lines << QStringLiteral("OM") + number(filters.OmbreIntensite) + kSep + number(filters.OmbreDistance) + kSep
                + (filters.OmbreDegressive ? QStringLiteral("1") : QStringLiteral("0")) + kSep
                + number(filters.OmbreDirection);
    const auto group = [&](const QString& code, std::uint8_t on, const QStringList& files,
                           const QStringList& intensities) {
        if (!on)
            return;
        for (qsizetype i = 0; i < std::min(files.size(), intensities.size()); ++i)
            lines << code + intensities[i] + kSep + files[i];
    };
    if (estEcu)
        group(QStringLiteral("CH"), filters.ChampsEcu, filters.ChampsEcuFichiers, filters.ChampsEcuIntensites);
    else
        group(QStringLiteral("CH"), filters.ChampsArmes, filters.ChampsArmesFichiers, filters.ChampsArmesIntensites);
    // The engine lays shapes on shield documents only.
    if (estEcu)
        group(QStringLiteral("FO"), filters.Formes, filters.FormesFichiers, filters.FormesIntensites);
    if (filters.Texture)
        lines << QStringLiteral("TE") + number(filters.TextureIntensite) + kSep + filters.TextureFichier;
    return lines;
}

QString filterAbsentMessage(const LanguageState* language, const QString& file)
{
    // Text n of the current language; the French text given when no table is loaded.
    const auto text = [language](int n, const char16_t* french) {
        const QString t = language ? language->text(n) : QString();
        return t.isEmpty() ? QString::fromUtf16(french) : t;
    };
    return text(filtertexts::kFilter, u"Filtre") + u' ' + file + u' ' + text(filtertexts::kFilterAbsent, u"absent.");
}

QString filtersAbsentMessage(const LanguageState* language, const QStringList& files)
{
    QStringList lines;
    for (const QString& file : files) {
        const QString line = filterAbsentMessage(language, file);
        if (!lines.contains(line))
            lines.append(line);
    }
    return lines.join(u'\n');
}
