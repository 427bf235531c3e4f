/*
 * Shifts a picture's colours column by column, using one row of a profile picture. The Imfd
 * overload passes the whole picture with left 0. The QImage overload works on a slice of a wider
 * picture. Each target column gets one delta, computed once from the profile's red byte. Every
 * pixel of that column is then passed through DecalerCouleur with it.
 */
#include "document/filters/GeneralFilter.h"

#include "pictures/ColourMixes.h"
#include "text/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

void AppliquerFiltreGeneral(Imfd& target, int row, int item, const GeneralFilterSettings& filter)
{
    AppliquerFiltreGeneral(target.Image, row, item, filter, 0, target.width());
}

void AppliquerFiltreGeneral(QImage& target, int row, int item, const GeneralFilterSettings& filter, int left,
                            int wholeWidth)
{
    // The sum is taken in 64 bits, so a large left cannot wrap past the whole width.
    if (item < 0 || item >= filter.strengths.size() || target.isNull() || left < 0
        || qint64(left) + target.width() > wholeWidth)
        return;
    const QImage profiles = pixels::toSystemPicture(filter.profiles);
    if (row < 0 || row >= profiles.height() || profiles.width() <= 0)
        return;
    const int strength = numbers::toIntOr(filter.strengths.at(item).trimmed(), 0);

    // One delta per column of the target.
    const int width = target.width();
    const auto* profile = reinterpret_cast<const PixelRGB*>(profiles.constScanLine(row));
    std::vector<int> delta(std::size_t(std::max(0, width)));
    for (int x = 0; x < width; ++x) {
        // Nearest profile column of the whole picture. Example: a profile 100 wide, a whole 400
        // wide and left 200 give x 0 column 50. Red 192 at 50 percent gives (64 x 50) / 100 = 32.
        const int red = profile[qint64(left + x) * profiles.width() / wholeWidth].r;
        const int d = numbers::roundToInt((red - 128) * double(strength) / 100.0);
        delta[std::size_t(x)] = std::clamp(d, -125, 125);
    }

    // Row pointers from the first row and the distance between rows.
    std::uint8_t* const base = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = 0; y < target.height(); ++y) {
        auto* line = reinterpret_cast<PixelRGB*>(base + y * stride);
        for (int x = 0; x < width; ++x)
            line[x] = DecalerCouleur(delta[std::size_t(x)], line[x]);
    }
}
