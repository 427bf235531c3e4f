/*
 * Holds one window's guide lines in a vector in the order they were made, and finds them by exact
 * name or by name prefix. The hit test walks the lines newest first, so where two lines overlap,
 * the one made later is taken.
 */
#include "document/window/OverlayLines.h"

#include <algorithm>

OverlayLine& OverlayLines::add(const OverlayLine& line)
{
    m_lines.push_back(line);
    // The reference lasts only until the next add or removal, because either may move the vector's
    // elements.
    return m_lines.back();
}

OverlayLine* OverlayLines::find(const QString& name)
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [&](const OverlayLine& l) { return l.name == name; });
    return it == m_lines.end() ? nullptr : &*it;
}

bool OverlayLines::contains(const QString& name) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const OverlayLine& l) { return l.name == name; });
}

bool OverlayLines::remove(const QString& name)
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [&](const OverlayLine& l) { return l.name == name; });
    if (it == m_lines.end())
        return false;
    m_lines.erase(it);
    return true;
}

void OverlayLines::removeNamed(QStringView prefix)
{
    std::erase_if(m_lines, [&](const OverlayLine& l) { return l.name.startsWith(prefix); });
}

std::vector<int> OverlayLines::positionsNamed(QStringView prefix) const
{
    std::vector<int> out;
    for (const OverlayLine& l : m_lines)
        if (l.name.startsWith(prefix))
            out.push_back(l.position);
    return out;
}

QRect OverlayLine::area(QSize picture) const
{
    if (boxed())
        return box;
    // A thickness of 0 or less still covers one pixel: a vertical line at 40 gives QRect(40, 0, 1,
    // height).
    const int t = std::max(1, thickness);
    return vertical ? QRect(position, 0, t, picture.height()) : QRect(0, position, picture.width(), t);
}

OverlayLine* OverlayLines::at(QPoint point, QSize picture, int tolerance, const QStringList& prefixes)
{
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        if (!it->visible)
            continue;
        if (!prefixes.isEmpty() &&
            std::none_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return it->name.startsWith(p); }))
            continue;
        // The tolerance widens each side: a tolerance of 3 around that line accepts x from 37 to
        // 43.
        if (it->area(picture).adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(point))
            return &*it;
    }
    return nullptr;
}
