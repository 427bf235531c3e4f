#include "document/model/ElementReplay.h"

#include "pictures/FloodFill.h"
#include "pictures/Pixels.h"
#include "text/Numbers.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr qint64 kBudgetPerPixel = 64;
constexpr qint64 kLeastBudget = qint64(1) << 28;
// What a click costs besides the pixels it visits.
constexpr qint64 kStepCost = 64;
// The zone numbers a replay tells apart (a number is a colour other than white).
constexpr int kZoneNumbers = 0xFFFFFF;
// A one-zone fill's zone: none (its point is not white in the clean picture),
// or not told apart from the others.
constexpr int kNoZone = -1;
constexpr int kUnknownZone = -2;

qint64 areaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

PixelRGB* rowOf(QImage& picture, int y) { return reinterpret_cast<PixelRGB*>(picture.scanLine(y)); }
const PixelRGB* rowOf(const QImage& picture, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
}
PixelRGB pixelOf(const QImage& picture, QPoint at) { return rowOf(picture, at.y())[at.x()]; }

// The click's point on a w x h picture; nothing when it lies off the picture.
std::optional<QPoint> pointOn(const UnClic& click, int w, int h)
{
    const float px = float(w) / 2 + click.x;
    const float py = float(h) / 2 + click.y;
    if (!(px >= 0 && px < float(w) && py >= 0 && py < float(h)))
        return std::nullopt;
    // Rounded, kept on the picture (a point just short of the right edge
    // would round onto it).
    return QPoint(std::min(numbers::roundToInt(px), w - 1), std::min(numbers::roundToInt(py), h - 1));
}

// Every pixel of the colour `from` takes the colour `to`.
void replaceColour(QImage& picture, PixelRGB from, PixelRGB to)
{
    const TRGB rows = rowTable(picture);
    for (PixelRGB* row : rows)
        for (int x = 0; x < picture.width(); ++x)
            if (CouleursEgales(row[x], from))
                row[x] = to;
}

// Every white pixel of the picture is marked in `marks`.
void markWhite(QImage& marks, const QImage& picture)
{
    const TRGB out = rowTable(marks);
    const ConstTRGB in = rowTable(picture);
    for (std::size_t y = 0; y < in.size(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (CouleursEgales(in[y][x], CouleursCles::white))
                out[y][x] = CouleursCles::zoneMarker;
}

// Within the rectangle, every marked pixel takes the fill's pixel at the same
// place, or the plain colour when there is no fill picture.
void fillMarked(QImage& picture, const QImage& marks, const QRect& area, const QImage& fill, PixelRGB colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const PixelRGB* mark = rowOf(marks, y);
        PixelRGB* row = rowOf(picture, y);
        const PixelRGB* src = fill.isNull() ? nullptr : rowOf(fill, y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (CouleursEgales(mark[x], CouleursCles::zoneMarker))
                row[x] = src ? src[x] : colour;
    }
}

// The rectangle of `marks` brought back to the clean picture.
void restore(QImage& marks, const QImage& clean, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const PixelRGB* from = rowOf(clean, y);
        std::copy(from + area.left(), from + area.right() + 1, rowOf(marks, y) + area.left());
    }
}

bool replayMaskPass(QImage& picture, const QImage& clean, const LesClics& clicks, ReplayWork& work)
{
    const int w = picture.width();
    const int h = picture.height();
    const auto startsAgain = [&](const UnClic& click) {
        return click.kind == clickkinds::kTransparent && click.allZones == 1 && pointOn(click, w, h);
    };
    // A transparent click on all zones starts again from the clean picture:
    // nothing before the last one stays.
    std::size_t first = 0;
    for (std::size_t i = clicks.size(); i-- > 0;)
        if (startsAgain(clicks[i])) {
            first = i;
            break;
        }
    for (std::size_t i = first; i < clicks.size(); ++i) {
        const UnClic& click = clicks[i];
        const std::optional<QPoint> at = pointOn(click, w, h);
        if (!at)
            continue;
        qint64 cost = kStepCost;
        if (startsAgain(click)) {
            picture = clean;
            replaceColour(picture, CouleursCles::white, CouleursCles::red);
            cost += qint64(w) * h;
        } else if (click.kind == clickkinds::kTransparent) {
            cost += floodfill::fill(picture, at->x(), at->y(), CouleursCles::white, CouleursCles::red).filled;
        } else if (click.kind == clickkinds::kOpaque) {
            cost += floodfill::fill(picture, at->x(), at->y(), CouleursCles::red, CouleursCles::white).filled;
        }
        if (!work.spend(cost))
            return false;
    }
    return true;
}

// One fill of the colour pass that does something: its point lies on the
// picture and its fill picture (kinds 2 and 4) could be made.
struct FillStep {
    QPoint at;
    bool allZones = false;
    QImage fill; // null: the plain colour
    PixelRGB colour;
    // One-zone fills: the zone under the point in the clean picture, whether
    // the zone is painted, and whether it is marked for the fill of all zones
    // that follows.
    int zone = kUnknownZone;
    bool paints = true;
    bool marks = false;
};

// The fills that do something, in list order; a fill of all zones right after
// another takes its place (it marks everything the first marked, and paints
// over it).
std::vector<FillStep> fillSteps(const QImage& picture, const LesClics& clicks, FillSource& fills)
{
    const int w = picture.width();
    const int h = picture.height();
    std::vector<FillStep> steps;
    for (const UnClic& click : clicks) {
        if (!click.isFill())
            continue;
        const std::optional<QPoint> at = pointOn(click, w, h);
        if (!at)
            continue;
        FillStep step;
        step.at = *at;
        step.allZones = click.allZones == 1;
        step.colour = CouleurVersRGB(ColorRef(click.value));
        if (click.kind != clickkinds::kColour) {
            step.fill = fills.pictureFor(click, w, h);
            if (step.fill.isNull())
                continue;
        }
        if (step.allZones && !steps.empty() && steps.back().allZones)
            steps.back() = std::move(step);
        else
            steps.push_back(std::move(step));
    }
    return steps;
}

PixelRGB zoneColour(int zone) { return FaireRGB(zone & 0xFF, (zone >> 8) & 0xFF, (zone >> 16) & 0xFF); }
int zoneOf(PixelRGB p) { return int(p.r) | int(p.g) << 8 | int(p.b) << 16; }

// Tells the zones of the one-zone fills apart: each distinct white zone of the
// clean picture under a point is flooded once in `scratch` (a copy of the clean
// picture) with a colour of its own. Returns how many zones were told apart
// and the rectangle the floods changed.
int numberZones(std::vector<FillStep>& steps, const QImage& clean, QImage& scratch, QRect& changed,
                ReplayWork& work)
{
    int zones = 0;
    for (FillStep& step : steps) {
        if (step.allZones)
            continue;
        if (!CouleursEgales(pixelOf(clean, step.at), CouleursCles::white)) {
            step.zone = kNoZone;
            continue;
        }
        const PixelRGB here = pixelOf(scratch, step.at);
        if (!CouleursEgales(here, CouleursCles::white)) {
            step.zone = zoneOf(here);
            continue;
        }
        if (zones == kZoneNumbers)
            continue; // left unknown: painted as the list says
        const floodfill::Result flooded =
            floodfill::fill(scratch, step.at.x(), step.at.y(), CouleursCles::white, zoneColour(zones));
        step.zone = zones++;
        changed |= flooded.bounds;
        work.spend(kStepCost + flooded.filled);
    }
    return zones;
}

// Which one-zone fills paint and which mark, walking back from the last: a
// fill is not painted when a later fill of its zone paints the zone again, nor
// when a fill of all zones follows at once (that one paints whatever it marks);
// it marks its zone when that fill follows.
void chooseSteps(std::vector<FillStep>& steps, int zones)
{
    std::vector<bool> paintedLater(std::size_t(std::max(zones, 0)), false);
    for (std::size_t i = steps.size(); i-- > 0;) {
        FillStep& step = steps[i];
        if (step.allZones)
            continue;
        step.marks = i + 1 < steps.size() && steps[i + 1].allZones;
        const bool known = step.zone >= 0;
        step.paints = step.zone != kNoZone && !step.marks && !(known && paintedLater[std::size_t(step.zone)]);
        if (known)
            paintedLater[std::size_t(step.zone)] = true;
    }
}

bool replayColourPass(QImage& picture, const QImage& clean, const LesClics& clicks, FillSource& fills,
                      ReplayWork& work)
{
    std::vector<FillStep> steps = fillSteps(picture, clicks, fills);
    if (steps.empty())
        return true;
    const qint64 pixels = qint64(picture.width()) * picture.height();
    // The marker copy and the fills of all zones cost what they cost whatever
    // else the list holds: a list they take beyond the budget stops before any
    // pixel is visited.
    qint64 least = pixels;
    for (const FillStep& step : steps)
        if (step.allZones)
            least += kStepCost + 2 * pixels;
    if (ReplayWork ahead = work; !ahead.spend(least)) {
        work = ahead;
        return false;
    }
    QImage marks = clean.copy();
    if (!work.spend(pixels))
        return false;
    int zones = 0;
    const auto oneZone = [](const FillStep& step) { return !step.allZones; };
    if (std::count_if(steps.begin(), steps.end(), oneZone) > 1) {
        QRect numbered;
        zones = numberZones(steps, clean, marks, numbered, work);
        restore(marks, clean, numbered);
        if (!work.spend(areaOf(numbered)))
            return false;
    }
    chooseSteps(steps, zones);

    // Where the marks may differ from the clean picture.
    QRect marked;
    for (const FillStep& step : steps) {
        qint64 cost = kStepCost;
        if (step.allZones) {
            markWhite(marks, picture);
            fillMarked(picture, marks, picture.rect(), step.fill, step.colour);
            marked = picture.rect();
            cost += 2 * pixels;
        } else if (step.paints || step.marks) {
            // The marks start again from the clean picture.
            restore(marks, clean, marked);
            cost += areaOf(marked);
            marked = QRect();
            if (step.zone != kNoZone) {
                const floodfill::Result zone = floodfill::fill(marks, step.at.x(), step.at.y(), CouleursCles::white,
                                                               CouleursCles::zoneMarker);
                marked = zone.bounds;
                cost += zone.filled;
                if (step.paints && !zone.bounds.isEmpty()) {
                    fillMarked(picture, marks, zone.bounds, step.fill, step.colour);
                    cost += areaOf(zone.bounds);
                }
            }
        }
        if (!work.spend(cost))
            return false;
    }
    return true;
}

} // namespace

qint64 replayBudget(qint64 pixels) { return std::max(kLeastBudget, kBudgetPerPixel * std::max<qint64>(pixels, 0)); }

bool AppliquerElements(QImage& picture, bool maskPass, const LesClics& clicks, FillSource& fills, ReplayWork* work)
{
    if (picture.isNull() || clicks.empty())
        return true;
    picture = pixels::toSystemPicture(picture);
    const qint64 pixels = qint64(picture.width()) * picture.height();
    ReplayWork own;
    own.budget = replayBudget(pixels);
    ReplayWork& counted = work ? *work : own;
    const QImage clean = picture.copy();
    if (!counted.spend(pixels))
        return false;
    return maskPass ? replayMaskPass(picture, clean, clicks, counted)
                    : replayColourPass(picture, clean, clicks, fills, counted);
}
