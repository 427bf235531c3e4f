#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

// The shield shapes of the sample data: one "E" line of the language table each,
// with the outline every picture of that shape is drawn from (the shield
// catalogue, the filters' previews, contours and light fields).
namespace sample {

struct ShieldShape {
    QString code; // five letters, the identifier of the shape's filter pictures
    QString name; // French, as the "E" line shows it after its number
    QStringList names; // in the language table's eight languages, French first
};

// The shapes in the order of their "E" lines (numbered from 1).
const QList<ShieldShape>& shieldShapes();

// The shape's number and name in a language (1 French to 8) as the "E" line
// holds them: "01 Ecu français moderne".
QString shieldShapeTitle(int index, int language = 1);

// The frame of a shield document, which the shield pictures are drawn in.
inline QRectF shieldBox() { return QRectF(0, 0, 840, 1080); }

// The closed outline of the shape, filling the box.
QPainterPath shieldOutline(const QString& code, const QRectF& box = shieldBox());

} // namespace sample
