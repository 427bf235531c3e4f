#include "vector/model/EditorZoom.h"

#include <algorithm>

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

} // namespace editorzoom
