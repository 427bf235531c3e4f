#pragma once

#include <QCursor>
#include <QHash>

class QWidget;

// The program's own cursors under their numbers. The number set on a drawing
// surface is its tool mode: it is kept on the surface itself, never read back
// from the cursor.
class CursorTable {
public:
    // Loads every cursor of the catalogue from the resources (ChargerCurseurs).
    void ChargerCurseurs();
    int count() const { return int(m_cursors.size()); }
    bool has(int number) const { return m_cursors.contains(number); }

    // Sets cursor `number` on the surface and remembers the number as its tool
    // mode; 0 or a number without cursor gives the default cursor.
    void setToolMode(QWidget* surface, int number) const;
    static int toolMode(const QWidget* surface);

private:
    QHash<int, QCursor> m_cursors;
};
