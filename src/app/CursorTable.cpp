/*
 * Loads the catalogue's cursor pictures into a table keyed by number and sets them on surfaces.
 * The number is stored as a widget property, so the tool mode is read back from there.
 */
#include "CursorTable.h"

#include "common/CursorCatalogue.h"
#include "common/Resources.h"

#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kToolModeProperty[] = "toolMode";
}

void CursorTable::ChargerCurseurs()
{
    initCommonResources();
    // Reloading starts empty; entries whose picture is missing are skipped, so has() is false for
    // them.
    m_cursors.clear();
    for (const CursorEntry& entry : cursorCatalogue()) {
        const QPixmap picture(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(entry.name)));
        if (picture.isNull())
            continue;
        const QPoint hot = cursorHotSpot(entry.shape);
        m_cursors.insert(entry.number, QCursor(picture, hot.x(), hot.y()));
    }
}

void CursorTable::setToolMode(QWidget* surface, int number) const
{
    // The property is set even when no cursor matches, so toolMode still returns the number.
    surface->setProperty(kToolModeProperty, number);
    const auto it = m_cursors.constFind(number);
    if (it == m_cursors.constEnd())
        surface->unsetCursor();
    else
        surface->setCursor(*it);
}

int CursorTable::toolMode(const QWidget* surface)
{
    return surface->property(kToolModeProperty).toInt();
}
