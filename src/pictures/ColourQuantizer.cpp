/*
 * Reduces a picture stored as RGB32 scan lines to a small palette, then maps each pixel to an
 * index into that palette. fitPalette builds a histogram of 32,768 cells and repeatedly cuts the
 * box with the largest summed squared error. It then refines the box means with four k-means
 * rounds over the occupied cells. ditherToPalette walks the rows in serpentine order, finds each
 * pixel's entry through a lazily filled 64×64×64 table, and spreads the leftover error in
 * Floyd–Steinberg fashion. Both functions read the picture through the same per-row PixelRGB cast.
 */
#include "ColourQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quantizer {

namespace {

// With 5 bits per channel a cell index spans 15 bits, so kCells is 32,768 and every index fits a
// plain int.
constexpr int kCellBits = 5;
constexpr int kCellsPerChannel = 1 << kCellBits;
constexpr int kCells = kCellsPerChannel * kCellsPerChannel * kCellsPerChannel;
constexpr int kRefineRounds = 4;

// The pixels of one histogram cell.
struct Cell {
    std::uint32_t count = 0;
    double sum[3] = {0, 0, 0}; // r, g, b
    double squares = 0;        // sum of r² + g² + b²
};

// Keeps the top 5 bits of each channel, with red highest. For example, r=200, g=100, b=8 gives
// (25<<10)|(12<<5)|1 = 25985.
int cellIndex(int r, int g, int b)
{
    return ((r >> (8 - kCellBits)) << (2 * kCellBits)) | ((g >> (8 - kCellBits)) << kCellBits) | (b >> (8 - kCellBits));
}

// A box of cells: its bounds in cell coordinates (inclusive) and what it holds.
struct Box {
    int lo[3] = {0, 0, 0};
    int hi[3] = {kCellsPerChannel - 1, kCellsPerChannel - 1, kCellsPerChannel - 1};
    double count = 0;
    double sum[3] = {0, 0, 0};
    double squares = 0;

    // Equals the summed squared distance of the box's pixels from their mean, so it is 0 for an
    // empty box or a box holding a single colour.
    double error() const
    {
        if (count <= 0)
            return 0;
        return squares - (sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / count;
    }
};

// Rebuilds every total from scratch over the inclusive bounds, so the box must have valid lo/hi
// set before the call.
void measure(Box& box, const std::vector<Cell>& cells)
{
    box.count = box.squares = 0;
    box.sum[0] = box.sum[1] = box.sum[2] = 0;
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g) {
            // Points at the start of the blue run for this red and green, so c[b] is the cell with
            // index (r,g,b).
            const Cell* c = &cells[std::size_t((r << (2 * kCellBits)) | (g << kCellBits))];
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const Cell& cell = c[b];
                if (cell.count == 0)
                    continue;
                box.count += cell.count;
                box.sum[0] += cell.sum[0];
                box.sum[1] += cell.sum[1];
                box.sum[2] += cell.sum[2];
                box.squares += cell.squares;
            }
        }
}

// Cuts the box across its widest channel (by the spread of its pixels) at the
// weighted median; false when the box is one cell.
bool cut(const Box& box, const std::vector<Cell>& cells, Box& low, Box& high)
{
    // The axis is picked by cell extent, and strict > gives ties to red, then green. When all
    // extents are 0 the box is a single cell and axis stays -1.
    int axis = -1;
    int widest = 0;
    for (int a = 0; a < 3; ++a) {
        const int extent = box.hi[a] - box.lo[a];
        if (extent > widest) {
            widest = extent;
            axis = a;
        }
    }
    if (axis < 0)
        return false;
    // Pixel counts of each plane across the axis.
    std::array<double, kCellsPerChannel> plane{};
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
        for (int g = box.lo[1]; g <= box.hi[1]; ++g)
            for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                const Cell& cell = cells[std::size_t((r << (2 * kCellBits)) | (g << kCellBits) | b)];
                const int at = axis == 0 ? r : axis == 1 ? g : b;
                plane[std::size_t(at)] += cell.count;
            }
    double seen = 0;
    int split = box.lo[axis];
    // The scan stops at hi-1, so split ≤ hi-1 and the high box always keeps at least one plane.
    // For plane counts 1,1,8 the halfway point 5 is never reached, and the split falls at lo+1.
    for (int at = box.lo[axis]; at < box.hi[axis]; ++at) {
        seen += plane[std::size_t(at)];
        split = at;
        if (seen >= box.count / 2)
            break;
    }
    // Both halves copy the parent's bounds and then get their own totals from measure.
    low = high = box;
    low.hi[axis] = split;
    high.lo[axis] = split + 1;
    measure(low, cells);
    measure(high, cells);
    return true;
}

// lround rounds halves away from zero, then the value is clamped to a byte.
PixelRGB pixelOf(const double rgb[3])
{
    PixelRGB p;
    p.r = std::uint8_t(std::clamp(std::lround(rgb[0]), 0L, 255L));
    p.g = std::uint8_t(std::clamp(std::lround(rgb[1]), 0L, 255L));
    p.b = std::uint8_t(std::clamp(std::lround(rgb[2]), 0L, 255L));
    return p;
}

int nearest(const std::vector<PixelRGB>& palette, int r, int g, int b)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = r - palette[i].r, dg = g - palette[i].g, db = b - palette[i].b;
        // The channel weights are 3, 4 and 2. The largest possible d is 255²×9 = 585,225, which
        // fits in an int. On a tie the first entry found wins.
        const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

} // namespace

std::vector<PixelRGB> fitPalette(const QImage& picture, int count)
{
    // Counts outside 1..256 are pulled into that range, which keeps every palette index within one
    // byte.
    count = std::clamp(count, 1, 256);
    std::vector<Cell> cells(kCells);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const PixelRGB p = row[x];
            Cell& cell = cells[std::size_t(cellIndex(p.r, p.g, p.b))];
            ++cell.count;
            cell.sum[0] += p.r;
            cell.sum[1] += p.g;
            cell.sum[2] += p.b;
            cell.squares += double(p.r) * p.r + double(p.g) * p.g + double(p.b) * p.b;
        }
    }

    std::vector<Box> boxes(1);
    measure(boxes[0], cells);
    // The loop ends early when no box has positive error or when the worst box is one cell, so the
    // palette can come out smaller than count.
    while (int(boxes.size()) < count) {
        // The box whose pixels lie furthest from their mean is cut next.
        std::size_t worst = boxes.size();
        double worstError = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const double e = boxes[i].error();
            if (e > worstError) {
                worstError = e;
                worst = i;
            }
        }
        Box low, high;
        if (worst == boxes.size() || !cut(boxes[worst], cells, low, high))
            break;
        // The low half takes the cut box's slot and the high half is appended, which keeps the
        // other boxes' positions.
        boxes[worst] = low;
        boxes.push_back(high);
    }

    // Boxes with no pixels give no mean. An empty picture leaves a single black mean, so the
    // palette is never empty.
    std::vector<std::array<double, 3>> means;
    for (const Box& box : boxes)
        if (box.count > 0)
            means.push_back({box.sum[0] / box.count, box.sum[1] / box.count, box.sum[2] / box.count});
    if (means.empty())
        means.push_back({0, 0, 0});

    // k-means over the cells: each cell's pixels go to the nearest mean.
    std::vector<int> used;
    used.reserve(kCells);
    for (int i = 0; i < kCells; ++i)
        if (cells[std::size_t(i)].count > 0)
            used.push_back(i);
    for (int round = 0; round < kRefineRounds; ++round) {
        std::vector<std::array<double, 4>> totals(means.size(), {0, 0, 0, 0});
        for (int i : used) {
            const Cell& cell = cells[std::size_t(i)];
            // Each cell is represented by its pixels' mean and weighted by its count. Distance
            // here is unweighted Euclidean, unlike nearest.
            const double r = cell.sum[0] / cell.count, g = cell.sum[1] / cell.count, b = cell.sum[2] / cell.count;
            std::size_t best = 0;
            double bestDistance = std::numeric_limits<double>::max();
            for (std::size_t m = 0; m < means.size(); ++m) {
                const double dr = r - means[m][0], dg = g - means[m][1], db = b - means[m][2];
                const double d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = m;
                }
            }
            totals[best][0] += cell.sum[0];
            totals[best][1] += cell.sum[1];
            totals[best][2] += cell.sum[2];
            totals[best][3] += cell.count;
        }
        // A mean that drew no cells keeps its previous value.
        for (std::size_t m = 0; m < means.size(); ++m)
            if (totals[m][3] > 0)
                means[m] = {totals[m][0] / totals[m][3], totals[m][1] / totals[m][3], totals[m][2] / totals[m][3]};
    }

    std::vector<PixelRGB> palette;
    palette.reserve(means.size());
    for (const auto& m : means)
        palette.push_back(pixelOf(m.data()));
    return palette;
}

std::vector<std::uint8_t> ditherToPalette(const QImage& picture, const std::vector<PixelRGB>& palette)
{
    const int width = picture.width(), height = picture.height();
    std::vector<std::uint8_t> indices(std::size_t(width) * std::size_t(height));
    // Indices start at 0, so an empty palette or a zero-width picture yields all-zero indices.
    if (palette.empty() || width == 0)
        return indices;
    // Nearest palette entry of each colour at 6 bits a channel, found on demand.
    constexpr int kBits = 6;
    constexpr int kSide = 1 << kBits;
    // -1 marks an entry not yet computed. int16 holds any index up to 255.
    std::vector<std::int16_t> lookup(std::size_t(kSide) * kSide * kSide, -1);
    const auto nearestOf = [&](int r, int g, int b) {
        const std::size_t at = (std::size_t(r >> (8 - kBits)) << (2 * kBits)) |
                               (std::size_t(g >> (8 - kBits)) << kBits) | std::size_t(b >> (8 - kBits));
        if (lookup[at] < 0) {
            // The nearest entry is computed for the centre of the 4-wide bucket, and every colour
            // in that bucket shares it. For example, r=201 is looked up as 200+2 = 202.
            const int half = 1 << (7 - kBits);
            lookup[at] = std::int16_t(nearest(palette, (r & ~(2 * half - 1)) + half, (g & ~(2 * half - 1)) + half,
                                              (b & ~(2 * half - 1)) + half));
        }
        return int(lookup[at]);
    };

    // Errors of this row and the next, one slot of margin each side, in 1/16.
    std::vector<std::array<int, 3>> current(std::size_t(width) + 2, {0, 0, 0}), next(current);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
        std::uint8_t* out = indices.data() + std::size_t(y) * std::size_t(width);
        // Even rows run left to right and odd rows right to left, so "ahead" and "behind" flip
        // with step.
        const bool forward = (y % 2) == 0;
        const int step = forward ? 1 : -1;
        std::fill(next.begin(), next.end(), std::array<int, 3>{0, 0, 0});
        for (int i = 0; i < width; ++i) {
            const int x = forward ? i : width - 1 - i;
            // Slot x+1 leaves slots 0 and width+1 as margins that take the error spilled past
            // either edge. Those margins are never read back as pixels.
            const std::size_t s = std::size_t(x) + 1;
            // Errors are stored in sixteenths, and adding 8 before dividing rounds them. For
            // example, 23 gives 31/16 = 1.
            const int r = std::clamp(int(row[x].r) + (current[s][0] + 8) / 16, 0, 255);
            const int g = std::clamp(int(row[x].g) + (current[s][1] + 8) / 16, 0, 255);
            const int b = std::clamp(int(row[x].b) + (current[s][2] + 8) / 16, 0, 255);
            const int chosen = nearestOf(r, g, b);
            out[x] = std::uint8_t(chosen);
            const int er = r - palette[std::size_t(chosen)].r;
            const int eg = g - palette[std::size_t(chosen)].g;
            const int eb = b - palette[std::size_t(chosen)].b;
            const int e[3] = {er, eg, eb};
            // The weights 7, 3, 5 and 1 sum to 16, so the whole error is passed on in sixteenths.
            const std::size_t ahead = std::size_t(int(s) + step), behind = std::size_t(int(s) - step);
            for (int c = 0; c < 3; ++c) {
                current[ahead][c] += e[c] * 7;
                next[behind][c] += e[c] * 3;
                next[s][c] += e[c] * 5;
                next[ahead][c] += e[c] * 1;
            }
        }
        // After the swap, next becomes the following row's incoming error. It is cleared at the
        // start of each row before new error is written into it.
        std::swap(current, next);
    }
    return indices;
}

} // namespace quantizer
