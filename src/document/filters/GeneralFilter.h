#pragma once

#include "pictures/Pixels.h"

#include <QImage>
#include <QStringList>

// The general filter: a horizontal light profile laid over a whole picture. Each
// row of the profile picture is one profile (its red byte, 128 = unchanged); the
// strength is a percent chosen from a list.
struct GeneralFilterSettings {
    QImage profiles;       // the profile picture (one profile a row)
    QStringList strengths; // the strength items, each an integer percent
};

// Lowers every pixel of the target by delta = round((red of profile `row` at the
// column - 128) x strength / 100), held within -125..125, each component then held
// within 0..255. The profile is stretched (nearest column) to the target's width.
// Nothing happens when `item` is -1 or names no strength, or when `row` is not a
// row of the profile picture. Cost: one pass over the target.
void AppliquerFiltreGeneral(Imfd& target, int row, int item, const GeneralFilterSettings& filter);
// The same on a part of a picture `wholeWidth` wide whose first column is the
// whole's column `left`: each column takes the whole's delta.
void AppliquerFiltreGeneral(QImage& target, int row, int item, const GeneralFilterSettings& filter, int left,
                            int wholeWidth);
