/*
 * Paints the editor's grid over a picture. Lines run at equal spacing outward from the picture's
 * centre in both directions, and the two axes are painted on top, through the centre.
 */
#include "vector/model/EditorGrid.h"

#include "pictures/QtColours.h"
#include "text/Numbers.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <set>

void V_DessinerGrille(QImage& picture, const EditorGridSettings& settings)
{
    if (picture.isNull() || settings.step <= 0 || settings.subdivisions <= 0 || !(settings.zoom > 0.0f))
        return;
    // Example: step 100, zoom 0.5 and 4 subdivisions give d = 12.5 pixels; below one pixel the
    // lines would merge, so nothing is drawn.
    const double d = double(settings.step) * double(settings.zoom) / double(settings.subdivisions);
    if (!(d >= 1.0))
        return;
    const int w = picture.width();
    const int h = picture.height();
    const int cx = w / 2;
    const int cy = h / 2;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen main(toQColor(settings.colour), 1);
    const QPen sub(toQColor(settings.subdivisionColour), 1);
    std::set<int> columns;
    std::set<int> rows;
    // The loop reaches the largest distance from the centre to any edge, plus one pixel for
    // rounding, so every line inside the picture is visited.
    const int reach = std::max(std::max(cx, w - cx), std::max(cy, h - cy));
    for (int i = 1; double(i) * d <= double(reach) + 1.0; ++i) {
        const bool whole = i % settings.subdivisions == 0;
        if (!whole && !settings.showSubdivisions)
            continue;
        painter.setPen(whole ? main : sub);
        const double off = double(i) * d;
        // x != cx leaves the centre column to the axis, and the set stops a position that two
        // offsets round onto from being drawn twice.
        for (const int x : {numbers::roundToInt(cx + off), numbers::roundToInt(cx - off)})
            if (x >= 0 && x < w && x != cx && columns.insert(x).second)
                painter.drawLine(x, 0, x, h - 1);
        for (const int y : {numbers::roundToInt(cy + off), numbers::roundToInt(cy - off)})
            if (y >= 0 && y < h && y != cy && rows.insert(y).second)
                painter.drawLine(0, y, w - 1, y);
    }
    painter.setPen(QPen(toQColor(EditorGridSettings::kAxisColour), 2));
    painter.drawLine(cx, 0, cx, h - 1);
    painter.drawLine(0, cy, w - 1, cy);
}
