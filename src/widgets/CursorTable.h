#pragma once

#include <QCursor>
#include <QHash>

class QWidget;
struct CursorEntry;

// The program's own cursors under their numbers. The number set on a drawing
// surface is its tool mode: it is kept on the surface itself, never read back
// from the cursor.
class CursorTable {
public:
    // Registers every cursor of the catalogue under its number (ChargerCurseurs);
    // a cursor's picture is read from the resources the first time it is set.
    void ChargerCurseurs();
    int count() const { return int(m_entries.size()); }
    bool has(int number) const { return m_entries.contains(number); }
    // The cursor of that number; the default cursor for a number without one.
    QCursor cursor(int number) const;

    // Sets cursor `number` on the surface and remembers the number as its tool
    // mode; 0 or a number without cursor gives the default cursor.
    void setToolMode(QWidget* surface, int number) const;
    static int toolMode(const QWidget* surface);

private:
    QHash<int, const CursorEntry*> m_entries;
    mutable QHash<int, QCursor> m_cursors;
};
