#pragma once

#include "BoardGeometry.h"

#include <QList>
#include <QWidget>

namespace pellimar {

class ShieldThumbnail;

// A white panel holding a board of shield thumbnails on the grid of its size and
// row count, and the red frame that marks the selected thumbnail. When the panel
// changes size its thumbnails and frame move to the new grid.
class BoardPanel : public QWidget {
    Q_OBJECT
public:
    explicit BoardPanel(QWidget* parent = nullptr);

    void setRows(int rows) { m_rows = rows; }
    int rows() const { return m_rows; }
    BoardGrid grid() const { return CalculerGrille(size(), m_rows); }

    // Removes the frame, then every thumbnail.
    void clearBoard();
    // A new thumbnail at cell k, named by the prefix and its position from 1.
    ShieldThumbnail* addThumbnail(int k, const QString& namePrefix);
    const QList<ShieldThumbnail*>& thumbnails() const { return m_thumbnails; }

    // Lays the frame over cell k (replacing any earlier frame); -1 when none.
    void frameCell(int k, const QString& hint);
    int framedCell() const { return m_framedCell; }
    QWidget* frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    int m_rows = 4;
    QList<ShieldThumbnail*> m_thumbnails;
    QWidget* m_frame = nullptr;
    int m_framedCell = -1;
};

// The white panel of the IMAGE page: the big shield picture as large as the
// panel allows, kept at the shield's ratio and centred across.
class ShieldImagePanel : public QWidget {
    Q_OBJECT
public:
    explicit ShieldImagePanel(QWidget* parent = nullptr);
    ShieldThumbnail* image() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ShieldThumbnail* m_image;
};

} // namespace pellimar
