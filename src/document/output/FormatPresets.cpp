/*
 * Turns presets of a layer's position and size into lines of a text file and back, and reads their
 * numbers for use. ChargerFormats splits each line it reads with LireFormat, and
 * EnregistrerFormats joins each preset with ligneFormat; both go through the capped text-file
 * helpers. formatDuCalque makes a preset from a layer. valeursFormat checks a preset's text before
 * it is applied, and formatChoisi picks the row to apply.
 */
#include "document/output/FormatPresets.h"

#include "text/TextFile.h"

#include <QFileInfo>

Forma LireFormat(const QString& line)
{
    const QStringList fields = line.split(QChar(kSeparateurFormat));
    Forma f;
    QString* targets[] = {&f.name, &f.x, &f.y, &f.width, &f.height};
    // Fields beyond the line's count stay empty: "A¤1" gives the name "A", x "1", and an empty y,
    // width and height.
    for (int i = 0; i < 5 && i < fields.size(); ++i)
        *targets[i] = fields[i];
    // The fifth field runs to the end of the line, separators and all.
    if (fields.size() > 5)
        f.height = fields.mid(4).join(QChar(kSeparateurFormat));
    return f;
}

QString ligneFormat(const Forma& p)
{
    const QChar s(kSeparateurFormat);
    return p.name + s + p.x + s + p.y + s + p.width + s + p.height;
}

bool nomFormatAcceptable(const QString& name)
{
    return !name.isEmpty() && !name.contains(QChar(kSeparateurFormat)) && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r'));
}

std::vector<Forma> ChargerFormats(const QString& path, QString* error)
{
    std::vector<Forma> presets;
    QStringList lines;
    // A missing file returns before the read, so `error` is left as it was and the caller shows no
    // warning.
    if (!QFileInfo::exists(path) || !textfile::readLines(path, lines, error, kMaxFormatsBytes, kMaxFormatsLines))
        return presets;
    for (const QString& line : lines) {
        Forma f = LireFormat(line);
        if (!f.name.isEmpty())
            presets.push_back(std::move(f));
    }
    return presets;
}

bool EnregistrerFormats(const QString& path, const std::vector<Forma>& presets, QString* error)
{
    QStringList lines;
    for (const Forma& f : presets)
        lines << ligneFormat(f);
    return textfile::writeLines(path, lines, error, kMaxFormatsBytes, kMaxFormatsLines);
}

Forma formatDuCalque(const Insv& layer)
{
    return Forma{layer.Nom, QString::number(layer.X), QString::number(layer.Y), QString::number(layer.width()),
                 QString::number(layer.height())};
}

std::optional<FormatValues> valeursFormat(const Forma& p)
{
    FormatValues v;
    bool ok[4] = {};
    v.x = p.x.trimmed().toInt(&ok[0]);
    v.y = p.y.trimmed().toInt(&ok[1]);
    v.width = p.width.trimmed().toInt(&ok[2]);
    v.height = p.height.trimmed().toInt(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return std::nullopt;
    // A zero or negative size is refused here, before the pictures library's limit is asked.
    if (v.width < 1 || v.height < 1 || !pixels::isAcceptableSize(v.width, v.height))
        return std::nullopt;
    return v;
}

int formatChoisi(const std::vector<bool>& checked)
{
    // Scanning from the end returns the last checked row: {true, false, true} gives 2.
    for (int i = int(checked.size()) - 1; i >= 0; --i)
        if (checked[std::size_t(i)])
            return i;
    return -1;
}
