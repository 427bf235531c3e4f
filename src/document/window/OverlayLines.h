#pragma once

#include "pictures/Colours.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A guide line laid over a document's picture: a reference mark ("rh", "rv"
// followed by a number) or a line of the grid ("gh", "gv" …). Its name says its
// role; its position is in pixels of the displayed picture, so it follows the
// picture when the view scrolls.
struct OverlayLine {
    QString name;
    bool vertical = true; // a vertical line lies at x = position, a horizontal one at y
    int position = 0;
    int thickness = 1;
    ColorRef colour = 0;
    bool visible = true;
    // A shape of the grid's frame or a line of limited length: the rectangle it
    // covers on the picture, outlined in `colour` and filled with `brush`. Lines
    // without one run across the whole picture.
    QRect box;
    ColorRef brush = 0xFFFFFF;
    bool boxed() const { return box.isValid(); }
    // The line's extent on the picture, within those bounds.
    QRect area(QSize picture) const;
};

// The guide lines of one document window, in the order they were made. The
// canvas draws them over the picture; the magnetism of moved layers reads them
// by name prefix.
class OverlayLines {
public:
    OverlayLine& add(const OverlayLine& line);
    OverlayLine* find(const QString& name);
    bool contains(const QString& name) const;
    // Removes the line of that name; false when there is none.
    bool remove(const QString& name);
    // Removes every line whose name begins with the prefix.
    void removeNamed(QStringView prefix);
    // The positions of the lines whose name begins with the prefix, in the order
    // they were made.
    std::vector<int> positionsNamed(QStringView prefix) const;
    const std::vector<OverlayLine>& all() const { return m_lines; }
    // The last made visible line of those prefixes (any, when none is given)
    // within `tolerance` pixels of the point, or null.
    OverlayLine* at(QPoint point, QSize picture, int tolerance, const QStringList& prefixes = {});

private:
    std::vector<OverlayLine> m_lines;
};
