/*
 * Pure helpers behind the editor's zoom controls, with no state kept between calls. One turns the
 * zoom box's text into something readable, one steps the hundreds up-down, and one picks the zoom
 * that fits a drawing in the view.
 */
#include "vector/model/EditorZoom.h"

#include <algorithm>
#include <cmath>

namespace editorzoom {

QString normaliserTexteZoom(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return QStringLiteral("1");
    return text;
}

int pasCentaine(int value, int direction)
{
    int result = value;
    if (direction > 0)
        result = (value / 100 + 1) * 100;
    else if (direction < 0)
        result = value % 100 == 0 ? value - 100 : (value / 100) * 100;
    return std::clamp(result, 100, 500);
}

int zoomQuiContient(double halfWidth, double halfHeight, QSize view, int margin)
{
    const auto percentFor = [margin](double half, int side) {
        const double room = side / 2.0 - margin;
        // A non-positive or NaN half-extent fits at any zoom, so that side never limits the
        // result.
        if (!(half > 0))
            return double(kMaximum);
        return room > 0 ? 100.0 * room / half : 0.0;
    };
    const double fits = std::min(percentFor(halfWidth, view.width()), percentFor(halfHeight, view.height()));
    if (fits >= 100)
        return 100;
    // A fit of 87.3 gives floor(17.46) = 17 steps, which is 85.
    const int stepped = int(std::floor(fits / kStep)) * kStep;
    return std::max(stepped, kMinimum);
}

} // namespace editorzoom
