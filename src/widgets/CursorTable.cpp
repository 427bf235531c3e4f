/*
 * Keeps the catalogue entries by number and makes each cursor lazily, caching it. The tool mode is
 * stored as a dynamic property on the surface widget, apart from the cursor shown. ChargerCurseurs
 * must run before cursor or setToolMode can find anything.
 */
#include "CursorTable.h"

#include "CursorCatalogue.h"
#include "WidgetResources.h"
#include "pictures/Pixels.h"

#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kToolModeProperty[] = "toolMode";
}

void CursorTable::ChargerCurseurs()
{
    initWidgetResources();
    m_entries.clear();
    m_cursors.clear();
    for (const CursorEntry& entry : cursorCatalogue())
        m_entries.insert(entry.number, &entry);
}

QCursor CursorTable::cursor(int number) const
{
    if (const auto it = m_cursors.constFind(number); it != m_cursors.constEnd())
        return *it;
    const CursorEntry* entry = m_entries.value(number);
    if (!entry)
        return QCursor();
    const QPixmap picture =
        QPixmap::fromImage(pixels::readStockPng(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(entry->name))));
    // A missing or unreadable picture gives the default cursor without caching it, so the read is
    // tried again next time.
    if (picture.isNull())
        return QCursor();
    const QPoint hot = cursorHotSpot(entry->shape);
    return *m_cursors.insert(number, QCursor(picture, hot.x(), hot.y()));
}

void CursorTable::setToolMode(QWidget* surface, int number) const
{
    surface->setProperty(kToolModeProperty, number);
    if (has(number))
        surface->setCursor(cursor(number));
    else
        surface->unsetCursor();
}

int CursorTable::toolMode(const QWidget* surface)
{
    // A surface that was never given a mode has no such property, and the invalid QVariant
    // converts to 0.
    return surface->property(kToolModeProperty).toInt();
}
