#pragma once

#include "BoardLayout.h"
#include "BoardLoader.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <functional>
#include <memory>
#include <set>

// One cell of a board: the file it shows and the hint shown as its tool tip.
struct BoardCell {
    QString path;
    QString hint;
    // The cell's name ("tbi" n), when the board's cells are named.
    QString name;
    // What a click on the cell designates (its Tag); -1: its position.
    int tag = -1;
    // An empty place of the grid: nothing shown, no hint, no click.
    bool blank = false;
    // The file whose date and size key the cache when `path` is not a file (a
    // member of an archive); empty: the path itself.
    QString cacheFile;
};

// A board of thumbnails painted in one widget: a background, the selection frame
// (CadreShp) behind the thumbnails, and one fitted thumbnail per cell. The cells
// are set at once and laid out at once; the thumbnails are then made by worker
// threads (BoardLoader), the cells in view first, those a scroll brings into
// view next, and the rest in board order. Only the cells in view are painted.
// Each rebuild has a loader of its own, so a later rebuild drops the results
// of the one before. Thumbnails are kept in a cache (by path, cell size and modification
// time, bounded in bytes), so a resize or a return to a folder decodes nothing.
// The cells hold their thumbnails up to a bound in bytes too: past it, those of
// the cells farthest from the view are dropped (never those in view), and made
// again (or taken from the cache) when a scroll brings them back.
class PreviewBoard : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Makes the thumbnail of a file; runs on worker threads. A null picture shows
    // the stock picture stretched over the whole cell.
    using ThumbnailSource = std::function<QImage(const QString& path)>;

    explicit PreviewBoard(QWidget* parent = nullptr);
    ~PreviewBoard() override;

    void setCellSize(QSize cell);
    QSize cellSize() const { return m_cell; }
    // Where the cells lie (default: from (25, 25), 10 pixels apart).
    void setSpacing(const BoardSpacing& spacing);
    // The board keeps room for `columns` by `rows` whole cells (with its frame
    // and scroll bar), set after the cell size and the spacing.
    void keepRoomFor(int columns, int rows);
    // Cells showing the stock picture keep no hint and take no click (default:
    // they keep both).
    void setStockCellsInert(bool inert);
    // How a thumbnail of some size is shown in its cell (default: the preview size
    // of the 140 x 180 cell).
    void setFit(BoardFit fit);
    void setStockPicture(const QImage& picture);
    void setBackgroundPicture(const QImage& picture);
    void setThumbnailSource(ThumbnailSource source);
    // The cache's bound in bytes.
    void setCacheLimit(qint64 bytes);
    // The bound in bytes of the thumbnails the cells hold (the cells in view
    // always hold theirs).
    void setHeldLimit(qint64 bytes);
    qint64 heldLimit() const { return m_heldLimit; }
    // The bytes of the thumbnails the cells hold now.
    qint64 heldBytes() const { return m_heldBytes; }

    // Replaces every cell and starts making their thumbnails. The frame is hidden
    // and the board scrolled to its top.
    void setCells(const QVector<BoardCell>& cells);
    // Drops every cell (the board is left empty).
    void clear();

    int cellCount() const { return int(m_cells.size()); }
    QString cellPath(int n) const;
    // The hint shown over cell n (none for a blank or inert stock cell).
    QString cellHint(int n) const;
    QString cellName(int n) const;
    // The cell's Tag: what its click designates.
    int cellTag(int n) const;
    // Whether a click on cell n is told (cellClicked).
    bool cellClickable(int n) const;
    // The thumbnail of cell n; null until it is made, and while it is dropped.
    QImage cellPicture(int n) const;
    bool cellReady(int n) const;
    // Whether cell n's thumbnail was made at least once (it may have been dropped
    // since).
    bool cellMade(int n) const;
    // Cell n's picture in content coordinates (the full cell for the stock picture
    // and before the thumbnail is made).
    QRect cellPictureRect(int n) const;
    // The cell under a point of the viewport, or -1.
    int cellAtViewport(QPoint p) const;
    const BoardLayout& layout() const { return m_layout; }
    // The size of the visible part of the board.
    QSize visibleSize() const { return viewportArea(); }
    int generation() const { return m_generation; }
    bool isComplete() const { return m_pending == 0; }

    // EncadrerMiniature: frames cell n (hidden for -1); with scroll, the board
    // first scrolls to its row.
    void frameCell(int n, bool scroll);
    int framedCell() const { return m_framed; }
    // The frame in viewport coordinates (empty when hidden).
    QRect frameRectInViewport() const;

signals:
    void cellPressed(int n, Qt::MouseButton button);
    void cellClicked(int n);
    void cellDoubleClicked(int n);
    void cellContextMenu(int n, QPoint globalPos);
    void thumbnailReady(int n);
    // Every cell of the current generation has its thumbnail.
    void boardComplete();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Slot {
        QImage picture;
        bool ready = false; // the picture (or the stock) is there to show
        bool stock = false;
        bool made = false;  // made once: it counts no more as pending
        bool asked = false; // asked of the loader again after it was dropped
    };
    void relayout();
    void startLoading();
    // Tells the loader which cells are in view.
    void followView();
    // Takes what the loader made and shows it.
    void takeResults(const std::shared_ptr<BoardLoader>& loader);
    void deliver(int n, const QImage& picture);
    // Gives cell n its picture, counted among the held bytes.
    void hold(int n, const QImage& picture);
    // Drops the thumbnails of the cells farthest from the view while the held
    // bytes pass their bound.
    void trimHeld();
    // Brings back the dropped thumbnails of the cells in view: from the cache, or
    // asked of the loader.
    void refillView();
    // How far cell n lies from the cells in view (0: in view).
    int distanceFromView(int n) const;
    // The cache keys of the cells: path, cell size and the date and size of the
    // file (each file looked at once).
    QVector<QString> cacheKeys() const;
    QPoint toContent(QPoint viewportPoint) const;
    QSize viewportArea() const;

    QSize m_cell{140, 180};
    BoardSpacing m_spacing;
    bool m_stockInert = false;
    BoardFit m_fit;
    QImage m_stock;
    QImage m_background;
    ThumbnailSource m_source;
    QVector<BoardCell> m_cells;
    QVector<Slot> m_slots;
    QVector<QString> m_keys;
    std::shared_ptr<BoardLoader> m_loader;
    BoardLayout m_layout;
    int m_framed = -1;
    int m_generation = 0;
    int m_pending = 0;
    int m_pressed = -1;
    QCache<QString, QImage> m_cache;
    qint64 m_heldLimit = qint64(32) * 1024 * 1024;
    qint64 m_heldBytes = 0;
    std::set<int> m_held; // the cells that hold a thumbnail of their own
    std::unique_ptr<QThreadPool> m_pool;
};
