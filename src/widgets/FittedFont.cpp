/*
 * Shrinks a font by half points until the caller's test accepts it.
 */
#include "FittedFont.h"

QFont fittedFont(QFont font, const std::function<bool(const QFont&)>& fits, qreal smallestShare)
{
    const qreal size = font.pointSizeF();
    // Stops at a floor of smallestShare times the starting size. For example, 10 pt with share 0.6
    // stops at 6 pt at most.
    while (size > 0 && !fits(font) && font.pointSizeF() - 0.5 >= size * smallestShare)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
