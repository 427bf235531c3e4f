/*
 * Reads and writes the general marks of a preferences line as 7-character groups, removes the
 * marks ticked for deletion and finds a mark by name.
 */
#include "MarkRecords.h"

#include "text/Numbers.h"

#include <algorithm>

EnsREP LireLigneReperes(const QString& value)
{
    EnsREP marks;
    // A trailing group shorter than 7 characters is never read.
    for (qsizetype at = 0; at + 7 <= value.size(); at += 7) {
        const QChar kind = value.at(at);
        int position = 0;
        if ((kind != u'H' && kind != u'V') || !numbers::parseInt(QStringView(value).mid(at + 1, 6), position))
            break;
        ElemREP mark;
        const bool horizontal = kind == u'H';
        (horizontal ? mark.Y : mark.X) = position;
        mark.Vertical = horizontal ? 0 : 1;
        mark.Affiche = 1;
        mark.General = 1;
        mark.Nom = (horizontal ? QStringLiteral("urh") : QStringLiteral("urv")) +
                   QString::number(marks.size() + 1);
        marks.push_back(mark);
    }
    return marks;
}

QString ComposerValeurReperes(const EnsREP& marks)
{
    QString out;
    out.reserve(int(marks.size()) * 7);
    for (const ElemREP& mark : marks) {
        // Clamped to 0..999999 so the number always fills exactly 6 digits and the line reads
        // back.
        const int position = std::clamp(mark.Vertical ? mark.X : mark.Y, 0, 999999);
        out += QLatin1Char(mark.Vertical ? 'V' : 'H') + QStringLiteral("%1").arg(position, 6, 10, QLatin1Char('0'));
    }
    return out;
}

void SupprimerReperesCoches(EnsREP& marks)
{
    std::erase_if(marks, [](const ElemREP& mark) { return mark.ASupprimer != 0; });
}

ElemREP* repereNomme(EnsREP& marks, const QString& name)
{
    const auto it = std::find_if(marks.begin(), marks.end(), [&](const ElemREP& m) { return m.Nom == name; });
    return it == marks.end() ? nullptr : &*it;
}
