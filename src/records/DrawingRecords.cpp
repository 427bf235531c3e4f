#include "DrawingRecords.h"

#include "text/Numbers.h"

#include <QStringList>

#include <algorithm>

ypol FormatParDefaut()
{
    ypol f;
    f.Police = QStringLiteral("Arial");
    f.Nombres = {40, 0, 0, -1, 0, 16711680, 0, 0, 0, 0, 0, 10, 0, 0, 400, 0, 0, -1, 0, 0, 0, 0};
    return f;
}

EqVTG CopierVtg(const EqVTG& drawing)
{
    // Every member is a value: the copy shares nothing with the source.
    return drawing;
}

int CompterPointsVtg(const EqVTG& drawing)
{
    qint64 total = 0;
    for (const icVTG& record : drawing)
        for (const Segm& trace : record.Traces)
            total += qint64(trace.Points.size());
    return int(total / 3);
}

CadreVtg LireCadreVtg(const EqVTG& drawing)
{
    return drawing.empty() ? CadreVtg{} : LireCadreVtg(drawing.front());
}

CadreVtg LireCadreVtg(const icVTG& record)
{
    CadreVtg box;
    if (record.Chaines[4].isEmpty())
        return box;
    const QStringList fields = record.Chaines[4].split(u'!');
    // Every number is brought within kMaxBoxValue before anyone adds margins or
    // offsets to it: a box of 2147483647 read from a file never overflows a sum
    // (and is no picture size: the readers refuse it).
    auto field = [&fields](int i) {
        const int value = i < fields.size() ? numbers::toIntOr(fields[i], 0) : 0;
        return std::clamp(value, -kMaxBoxValue, kMaxBoxValue);
    };
    box.largeur = field(0);
    box.hauteur = field(1);
    box.x = field(2);
    box.y = field(3);
    return box;
}
