// Flood-filling a 2000 x 2000 maze (corridors 3 pixels wide between walls of 1
// pixel, every corridor reachable from every other), against filling the same
// pixels in a straight row-pointer loop that tests and writes every pixel of the
// picture. Each run fills white with green, the next green with white, so both
// work on the same picture without a copy.
#include "BenchSupport.h"

#include "pictures/FloodFill.h"
#include "pictures/Pixels.h"

#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 2000;
constexpr int kPitch = 4; // 3 pixels of corridor, 1 of wall
constexpr int kCells = kSide / kPitch;

// A perfect maze (one path between any two cells) carved by a depth-first walk.
QImage maze()
{
    QImage picture = pixels::newPicture(kSide, kSide, CouleursCles::black);
    const TRGB rows = rowTable(picture);
    const auto open = [&rows](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                rows[std::size_t(y)][x] = CouleursCles::white;
    };
    std::mt19937 random(9);
    std::vector<bool> seen(std::size_t(kCells * kCells), false);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = true;
    open(0, 0, kPitch - 1, kPitch - 1);
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        std::pair<int, int> next[4];
        int count = 0;
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx >= 0 && ny >= 0 && nx < kCells && ny < kCells && !seen[std::size_t(ny * kCells + nx)])
                next[count++] = {nx, ny};
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const auto [nx, ny] = next[random() % unsigned(count)];
        seen[std::size_t(ny * kCells + nx)] = true;
        open(nx * kPitch, ny * kPitch, kPitch - 1, kPitch - 1);
        // The wall between the two cells.
        open(std::min(cx, nx) * kPitch + (nx != cx ? kPitch - 1 : 0),
             std::min(cy, ny) * kPitch + (ny != cy ? kPitch - 1 : 0), nx != cx ? 1 : kPitch - 1,
             ny != cy ? 1 : kPitch - 1);
        stack.push_back({nx, ny});
    }
    return picture;
}

struct Fixture {
    QImage ours = maze();
    QImage reference = ours.copy();
    bool oursGreen = false;
    bool referenceGreen = false;
};

const PixelRGB kGreen = FaireRGB(0, 255, 0);

const bool registered = [] {
    static Fixture f; // made before any timing starts
    QImage check = f.ours.copy();
    const floodfill::Result r = floodfill::fill(check, 0, 0, CouleursCles::white, kGreen);
    std::printf("maze: %lld pixels filled of %d\n", static_cast<long long>(r.filled), kSide * kSide);
    bench::registerComparison(
        "flood_fill", 8.0,
        [] {
            const PixelRGB from = f.oursGreen ? kGreen : CouleursCles::white;
            const PixelRGB to = f.oursGreen ? CouleursCles::white : kGreen;
            floodfill::fill(f.ours, 0, 0, from, to);
            f.oursGreen = !f.oursGreen;
        },
        [] {
            const PixelRGB from = f.referenceGreen ? kGreen : CouleursCles::white;
            const PixelRGB to = f.referenceGreen ? CouleursCles::white : kGreen;
            const TRGB rows = rowTable(f.reference);
            for (PixelRGB* row : rows)
                for (int x = 0; x < kSide; ++x)
                    if (CouleursEgales(row[x], from))
                        row[x] = to;
            f.referenceGreen = !f.referenceGreen;
        });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
