#pragma once

#include "document/model/FillPictureCache.h"

#include "records/ElementList.h"

#include <QImage>

// The replay of a vector layer's element list over its traces: what each click
// does (AppliquerElements below), at a cost bounded whatever the list holds.

// The work the replays of one render may do, in pixels visited: 64 for each
// pixel of the render's picture, and never less than 2^28. A user's element
// list takes a few times the picture at most.
qint64 replayBudget(qint64 pixels);

// What the replays of one render have done, against their budget.
struct ReplayWork {
    qint64 done = 0;
    qint64 budget = 0;
    // Counts `pixels` more; false once the work is beyond the budget.
    bool spend(qint64 pixels)
    {
        done += pixels;
        return done <= budget;
    }
};

// Replays the clicks over the picture in list order; a click whose point
// (W / 2 + x, H / 2 + y) lies outside the picture is skipped.
// Mask pass (maskPass true), on the traces drawn in black on white:
//   kind 0, one zone: the white zone under the point becomes red (transparent);
//   kind 0, all zones: the picture as it was before the replay, every white
//     pixel red;
//   kind 1: the red zone under the point becomes white again;
//   other kinds: nothing.
// Colour pass, on the traces drawn in colour over the finished mask picture:
//   kinds 2 to 4 mark their zone in a marker copy (all zones: every pixel that is
//   white now, added to the marks already there; one zone: the white zone under
//   the point in the picture as it was before the replay), then every marked
//   pixel takes the fill's pixel at the same place (kinds 2 and 4) or the plain
//   colour (kind 3). Red never floods, so a transparent zone stays unfilled. A
//   fill whose picture cannot be made does nothing.
//
// The result is the one those steps give one after the other, but no step is
// taken whose work a later step undoes whole:
//   - the mask pass starts at the last transparent click on all zones (it
//     starts from the picture before the replay);
//   - a fill of all zones followed by another loses everything to it (the
//     second marks what the first marked, and paints over it);
//   - a fill of one zone is not painted when a later fill of the same zone
//     paints it again, or when a fill of all zones follows at once (that one
//     paints the zone's marks); the zone is still marked when that fill needs
//     its marks;
//   - the marker copy is brought back to the picture before the replay only
//     where the last step marked it.
// Cost: a fill of all zones visits the picture twice; a fill of one zone its
// zone and the rectangle around it; the zones of one-zone fills are told apart
// once, each zone visited once. The work is counted against `work` (a budget of
// its own for this picture when none is given): beyond it the replay stops and
// returns false, the picture left half replayed. A colour pass whose fills of
// all zones alone go beyond it stops before it starts.
bool AppliquerElements(QImage& picture, bool maskPass, const LesClics& clicks, FillSource& fills,
                       ReplayWork* work = nullptr);
