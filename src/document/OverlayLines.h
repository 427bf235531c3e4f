#pragma once

#include "pictures/Colours.h"

#include <QString>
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

private:
    std::vector<OverlayLine> m_lines;
};
