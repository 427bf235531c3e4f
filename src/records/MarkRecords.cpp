#include "MarkRecords.h"

#include "text/Numbers.h"

EnsREP LireLigneReperes(const QString& value)
{
    EnsREP marks;
    for (qsizetype at = 0; at + 7 <= value.size(); at += 7) {
        const QChar kind = value.at(at);
        int position = 0;
        if ((kind != u'H' && kind != u'V') || !numbers::parseInt(QStringView(value).mid(at + 1, 6), position))
            break;
        ElemREP mark;
        const bool horizontal = kind == u'H';
        (horizontal ? mark.Y : mark.X) = position;
        mark.Affiche = 1;
        mark.General = 1;
        mark.Nom = (horizontal ? QStringLiteral("urh") : QStringLiteral("urv")) +
                   QString::number(marks.size() + 1);
        marks.push_back(mark);
    }
    return marks;
}
