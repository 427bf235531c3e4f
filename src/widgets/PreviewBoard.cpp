/*
 * Shows a scrolling grid of thumbnails whose pictures are made off the interface thread. setCells
 * raises the generation, cancels the old loader and starts a new BoardLoader on the board's own
 * pool. The loader's results come back through a queued call to takeResults, which hands each to
 * deliver to be held, cached and repainted. followView runs on each scroll and relayout: it tells
 * the loader which cells are in view, refills dropped thumbnails there and trims the held bytes.
 * Painting and hit tests both use BoardLayout in content coordinates, shifted by the scroll bar's
 * value.
 */
#include "PreviewBoard.h"

#include "LiteralText.h"
#include "pictures/Thumbnails.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QHash>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

PreviewBoard::PreviewBoard(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_fit(thumbnails::previewSize)
    , m_pool(std::make_unique<QThreadPool>())
{
    setObjectName(QStringLiteral("scbOUV"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed scroll bar keeps the columns the same whatever the file count.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A wheel or arrow step scrolls a quarter of a cell's height: 45 pixels for the default 180.
    verticalScrollBar()->setSingleStep(m_cell.height() / 4);
    // The cache starts bounded at 64 MiB of image bytes; a bound of 0 turns the cache off for the
    // next setCells.
    m_cache.setMaxCost(64 * 1024 * 1024);
    // Each scroll points the loader at the cells now in view before the repaint.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] {
        followView();
        viewport()->update();
    });
}

PreviewBoard::~PreviewBoard()
{
    ++m_generation;
    // The loader is cancelled and the pool's queued tasks are dropped, then waitForDone blocks
    // until running workers finish, so none outlives the board.
    if (m_loader)
        m_loader->cancel();
    m_pool->clear();
    m_pool->waitForDone();
}

void PreviewBoard::setCellSize(QSize cell)
{
    m_cell = cell;
    relayout();
}

void PreviewBoard::setSpacing(const BoardSpacing& spacing)
{
    m_spacing = spacing;
    relayout();
}

void PreviewBoard::keepRoomFor(int columns, int rows)
{
    // Room for the frame on both sides and for the always-shown vertical bar is added to the room
    // the cells need.
    const int frame = 2 * frameWidth();
    setMinimumSize(BoardLayout::roomFor(m_cell, columns, rows, m_spacing) +
                   QSize(frame + verticalScrollBar()->sizeHint().width(), frame));
}

void PreviewBoard::setStockCellsInert(bool inert)
{
    m_stockInert = inert;
}

void PreviewBoard::setFit(BoardFit fit)
{
    m_fit = std::move(fit);
    viewport()->update();
}

void PreviewBoard::setStockPicture(const QImage& picture)
{
    m_stock = picture;
    viewport()->update();
}

void PreviewBoard::setBackgroundPicture(const QImage& picture)
{
    m_background = picture;
    viewport()->update();
}

void PreviewBoard::setThumbnailSource(ThumbnailSource source)
{
    m_source = std::move(source);
}

void PreviewBoard::setCacheLimit(qint64 bytes)
{
    // A negative bound counts as 0.
    m_cache.setMaxCost(qsizetype(std::max<qint64>(0, bytes)));
}

void PreviewBoard::setHeldLimit(qint64 bytes)
{
    m_heldLimit = std::max<qint64>(0, bytes);
    // Lowering the bound drops held thumbnails at once, those farthest from the view first.
    trimHeld();
}

void PreviewBoard::clear()
{
    setCells({});
}

void PreviewBoard::setCells(const QVector<BoardCell>& cells)
{
    // The new generation, together with the cancelled and released loader, makes any result still
    // queued for the old cells miss in takeResults. The pool's tasks not yet started are removed;
    // running ones are not waited for.
    ++m_generation;
    if (m_loader)
        m_loader->cancel();
    m_loader.reset();
    m_pool->clear();
    // The thumbnails of the cells replaced are released away from the interface
    // thread: a board of a thousand cells holds tens of megabytes.
    if (!m_slots.isEmpty())
        QThreadPool::globalInstance()->start([old = std::exchange(m_slots, {})]() mutable { old.clear(); });
    // std::exchange has already left m_slots empty, so every new slot starts not ready, not made
    // and holding nothing.
    m_cells = cells;
    m_slots = QVector<Slot>(cells.size());
    m_held.clear();
    m_heldBytes = 0;
    m_framed = -1;
    m_pressed = -1;
    relayout();
    // The range was just reset by relayout; the board then shows its top row.
    verticalScrollBar()->setValue(0);
    startLoading();
    viewport()->update();
}

QString PreviewBoard::cellPath(int n) const
{
    return n >= 0 && n < m_cells.size() ? m_cells[n].path : QString();
}

QString PreviewBoard::cellHint(int n) const
{
    // Inertness is read from the slot, so a cell turns inert only once its thumbnail came back
    // null.
    if (n < 0 || n >= m_cells.size() || m_cells[n].blank || (m_stockInert && m_slots[n].stock))
        return {};
    return m_cells[n].hint;
}

QString PreviewBoard::cellName(int n) const
{
    return n >= 0 && n < m_cells.size() ? m_cells[n].name : QString();
}

int PreviewBoard::cellTag(int n) const
{
    if (n < 0 || n >= m_cells.size())
        return -1;
    // A negative tag falls back to the index: cell 7 with tag -1 gives 7.
    return m_cells[n].tag >= 0 ? m_cells[n].tag : n;
}

bool PreviewBoard::cellClickable(int n) const
{
    return n >= 0 && n < m_cells.size() && !m_cells[n].blank && !(m_stockInert && m_slots[n].stock);
}

QImage PreviewBoard::cellPicture(int n) const
{
    if (n < 0 || n >= m_slots.size())
        return {};
    // A stock cell gives the shared stock picture; a dropped thumbnail gives a null image.
    return m_slots[n].stock ? m_stock : m_slots[n].picture;
}

bool PreviewBoard::cellReady(int n) const
{
    return n >= 0 && n < m_slots.size() && m_slots[n].ready;
}

bool PreviewBoard::cellMade(int n) const
{
    return n >= 0 && n < m_slots.size() && m_slots[n].made;
}

QRect PreviewBoard::cellPictureRect(int n) const
{
    if (n < 0 || n >= m_slots.size())
        return {};
    const Slot& slot = m_slots[n];
    // Until a thumbnail of its own is held, the picture takes the whole cell; a blank cell, ready
    // with a null picture, lands here too.
    if (!slot.ready || slot.stock || slot.picture.isNull())
        return m_layout.cellRect(n);
    QSize shown = m_fit ? m_fit(slot.picture.size()) : slot.picture.size();
    // An empty fitted size falls back to the cell's size.
    if (shown.isEmpty())
        shown = m_layout.cell;
    return m_layout.pictureRect(n, shown);
}

QPoint PreviewBoard::toContent(QPoint p) const
{
    return p + QPoint(0, verticalScrollBar()->value());
}

int PreviewBoard::cellAtViewport(QPoint p) const
{
    const QPoint c = toContent(p);
    // A fitted picture may overhang its cell: the picture rectangles of the cell
    // found and of its neighbours across are looked at too.
    const int found = m_layout.cellAt(c);
    if (found >= 0 && cellPictureRect(found).contains(c))
        return found;
    // C++ division truncates toward zero, so a point up to one row step above the origin still
    // yields row 0. Farther up, the row is negative and the loop does not run.
    const int row = (c.y() - m_layout.spacing.origin.y()) / m_layout.rowStep();
    for (int column = 0; column < m_layout.columns && row >= 0; ++column) {
        const int n = row * m_layout.columns + column;
        if (n < m_slots.size() && cellPictureRect(n).contains(c))
            return n;
    }
    return -1;
}

void PreviewBoard::relayout()
{
    const QSize area = viewportArea();
    // The layout depends on the viewport width and the cell count. The scroll range is the content
    // height beyond one viewport, never negative, and a page step is one viewport height.
    m_layout = BoardLayout::forBoard(m_cell, area.width(), int(m_cells.size()), m_spacing);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, m_layout.contentHeight() - area.height()));
    bar->setPageStep(std::max(1, area.height()));
    followView();
    viewport()->update();
}

void PreviewBoard::followView()
{
    // Before startLoading, or on an empty board, there is no loader to steer.
    if (!m_loader)
        return;
    const auto [first, last] = m_layout.cellsBetween(verticalScrollBar()->value(), viewportArea().height());
    // The loader learns the view first so its workers favour those cells. Dropped thumbnails in
    // view are refilled before trimming, so the trim counts them as in view and keeps them.
    m_loader->setView(first, last);
    refillView();
    trimHeld();
}

int PreviewBoard::distanceFromView(int n) const
{
    const auto [first, last] = m_layout.cellsBetween(verticalScrollBar()->value(), viewportArea().height());
    // With cells 10 to 19 in view, cell 4 is 6 away and cell 25 is 6 away.
    return n < first ? first - n : n > last ? n - last : 0;
}

void PreviewBoard::hold(int n, const QImage& picture)
{
    Slot& slot = m_slots[n];
    // A cell that already held a picture has its old bytes taken off first, so the count stays the
    // sum of the pictures held.
    if (m_held.erase(n) > 0)
        m_heldBytes -= slot.picture.sizeInBytes();
    slot.picture = picture;
    slot.ready = true;
    // A null picture marks the cell as showing the stock picture and adds nothing to the held
    // bytes.
    slot.stock = picture.isNull();
    // Clearing asked lets refillView ask for the cell again after a later drop.
    slot.asked = false;
    if (!picture.isNull()) {
        m_held.insert(n);
        m_heldBytes += picture.sizeInBytes();
    }
}

void PreviewBoard::trimHeld()
{
    // Only the two ends of the held set are candidates, because the view is one run of cells. The
    // farthest held cell is therefore the lowest or the highest index, and ties go to the lowest.
    while (m_heldBytes > m_heldLimit && !m_held.empty()) {
        const int low = *m_held.begin();
        const int high = *m_held.rbegin();
        const int farthest = distanceFromView(low) >= distanceFromView(high) ? low : high;
        if (distanceFromView(farthest) == 0)
            return; // every cell left holding is in view
        Slot& slot = m_slots[farthest];
        m_heldBytes -= slot.picture.sizeInBytes();
        m_held.erase(farthest);
        // made stays true, so refillView can bring the picture back when the cell scrolls into
        // view.
        slot.picture = QImage();
        slot.ready = false;
    }
}

void PreviewBoard::refillView()
{
    const auto [first, last] = m_layout.cellsBetween(verticalScrollBar()->value(), viewportArea().height());
    for (int n = std::max(0, first); n <= last && n < m_slots.size(); ++n) {
        Slot& slot = m_slots[n];
        // Skipped cells: those showing a picture, those never made (they still await their first
        // result) and those already asked for.
        if (slot.ready || !slot.made || slot.asked)
            continue;
        // m_keys is empty when the cache is off, so the cache is then never consulted.
        if (const QImage* cached = n < m_keys.size() ? m_cache.object(m_keys[n]) : nullptr) {
            hold(n, *cached);
            continue;
        }
        slot.asked = true;
        // The remade picture comes back through deliver, which clears asked in hold.
        m_loader->again(n);
    }
}

QSize PreviewBoard::viewportArea() const
{
    // Known from the board's own size even before it is first shown.
    return maximumViewportSize();
}

QVector<QString> PreviewBoard::cacheKeys() const
{
    // A 140 x 180 cell gives "140x180". The key joins the path, the cache file, this size, the
    // modification time in milliseconds and the file size with newlines, so a changed file or cell
    // size misses the cache.
    const QString size = QString::number(m_cell.width()) + QLatin1Char('x') + QString::number(m_cell.height());
    // Cells read from one archive share its date and size: it is looked at once.
    QHash<QString, QString> stamps;
    QVector<QString> keys;
    keys.reserve(m_cells.size());
    for (const BoardCell& cell : m_cells) {
        // An archive member is stamped by its archive file; a plain file is stamped by itself.
        const QString& file = cell.cacheFile.isEmpty() ? cell.path : cell.cacheFile;
        auto stamp = stamps.constFind(file);
        if (stamp == stamps.constEnd()) {
            const QFileInfo info(file);
            stamp = stamps.insert(file, QString::number(info.lastModified().toMSecsSinceEpoch()) +
                                            QLatin1Char('\n') + QString::number(info.size()));
        }
        keys.append(cell.path + QLatin1Char('\n') + cell.cacheFile + QLatin1Char('\n') + size + QLatin1Char('\n') +
                    *stamp);
    }
    return keys;
}

void PreviewBoard::startLoading()
{
    m_pending = 0;
    // Without a cache the keys would never be used.
    m_keys = m_cache.maxCost() > 0 ? cacheKeys() : QVector<QString>();
    QVector<QString> paths(m_cells.size());
    // Every cell starts skipped; only cells that are neither blank nor cached are cleared to be
    // made.
    std::vector<bool> skip(std::size_t(m_cells.size()), true);
    for (int n = 0; n < m_cells.size(); ++n) {
        Slot& slot = m_slots[n];
        if (m_cells[n].blank) {
            // Blank cells are ready with no picture and are never made or counted as pending.
            slot.ready = true;
            continue;
        }
        // Every cell keeps its path: a thumbnail dropped is made again from it.
        paths[n] = m_cells[n].path;
        if (const QImage* cached = n < m_keys.size() ? m_cache.object(m_keys[n]) : nullptr) {
            hold(n, *cached);
            // Cached cells count as made, so they never count as pending.
            slot.made = true;
            continue;
        }
        skip[std::size_t(n)] = false;
    }
    // Cached pictures may already pass the held bound; the trim runs before any cell is in view,
    // so it drops by distance alone.
    trimHeld();
    const int generation = m_generation;
    auto loader = std::make_shared<BoardLoader>(m_source, std::move(paths), std::move(skip));
    m_pending = loader->toMake();
    // An empty board keeps no loader and never emits boardComplete.
    if (m_cells.isEmpty())
        return;
    // m_loader must be set first, because followView does nothing without a loader.
    m_loader = loader;
    // The cells in view are the workers' first.
    followView();
    QPointer<PreviewBoard> self(this);
    std::weak_ptr<BoardLoader> weak = loader;
    // One core is left to the interface thread, which lays out and paints.
    loader->start(*m_pool, m_pool->maxThreadCount(), [self, weak] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, weak] {
                if (auto made = weak.lock(); made && self)
                    self->takeResults(made);
            },
            Qt::QueuedConnection);
    });
    // With every cell cached or blank, nothing will be delivered. Completion is then posted as a
    // queued call, so a caller can connect after setCells, and the generation check drops it if
    // the cells are replaced first.
    if (m_pending == 0) {
        if (!m_cells.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    if (generation == m_generation)
                        emit boardComplete();
                },
                Qt::QueuedConnection);
    }
}

void PreviewBoard::takeResults(const std::shared_ptr<BoardLoader>& loader)
{
    // Results of a replaced loader are ignored.
    if (loader != m_loader)
        return;
    for (BoardLoader::Result& result : loader->takeResults()) {
        deliver(result.cell, result.picture);
        // A slot of the signals may have rebuilt the board.
        if (loader != m_loader)
            return;
    }
}

void PreviewBoard::deliver(int n, const QImage& picture)
{
    if (n < 0 || n >= m_slots.size())
        return;
    Slot& slot = m_slots[n];
    // Only a cell's first delivery counts down the pending cells; thumbnails remade after a drop
    // do not.
    const bool first = !slot.made;
    slot.made = true;
    hold(n, picture);
    trimHeld();
    if (m_cache.maxCost() > 0 && n < m_keys.size())
        m_cache.insert(m_keys[n], new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    // Only the cell's picture area is repainted, moved into viewport coordinates.
    viewport()->update(cellPictureRect(n).translated(0, -verticalScrollBar()->value()));
    emit thumbnailReady(n);
    // The loader stays for the thumbnails dropped and made again later.
    if (first && --m_pending == 0)
        emit boardComplete();
}

void PreviewBoard::frameCell(int n, bool scroll)
{
    // An index out of range hides the frame.
    m_framed = (n >= 0 && n < m_cells.size()) ? n : -1;
    if (m_framed >= 0 && scroll)
        verticalScrollBar()->setValue(m_layout.scrollPositionFor(m_framed));
    viewport()->update();
}

QRect PreviewBoard::frameRectInViewport() const
{
    if (m_framed < 0)
        return {};
    return m_layout.frameRect(m_framed).translated(0, -verticalScrollBar()->value());
}

void PreviewBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int top = verticalScrollBar()->value();
    // The background is stretched over the viewport and does not scroll with the cells.
    if (!m_background.isNull())
        painter.drawImage(viewport()->rect(), m_background);
    else
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));

    if (m_framed >= 0) {
        // The frame lies behind the thumbnails: a red band shows around the cell.
        painter.setBrush(Qt::red);
        painter.setPen(QPen(Qt::black, 2));
        // A 2-pixel pen centred on a rectangle inset by 1 keeps the outline inside the frame
        // rectangle.
        painter.drawRect(frameRectInViewport().adjusted(1, 1, -1, -1));
    }

    const auto [first, last] = m_layout.cellsBetween(top, viewport()->height());
    // Stretched thumbnails use nearest pixels, not smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int n = std::max(0, first); n <= last && n < m_slots.size(); ++n) {
        const Slot& slot = m_slots[n];
        if (!slot.ready)
            continue;
        const QImage& picture = slot.stock ? m_stock : slot.picture;
        if (picture.isNull())
            continue;
        painter.drawImage(cellPictureRect(n).translated(0, -top), picture);
    }
}

void PreviewBoard::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The base class runs first so the viewport already has its new size when the layout is
    // rebuilt.
    relayout();
}

void PreviewBoard::mousePressEvent(QMouseEvent* event)
{
    // The pressed cell is kept so a release counts as a click only on the same cell.
    m_pressed = cellAtViewport(event->position().toPoint());
    if (m_pressed >= 0)
        emit cellPressed(m_pressed, event->button());
}

void PreviewBoard::mouseReleaseEvent(QMouseEvent* event)
{
    const int n = cellAtViewport(event->position().toPoint());
    if (event->button() == Qt::LeftButton && n >= 0 && n == m_pressed && cellClickable(n))
        emit cellClicked(n);
    m_pressed = -1;
}

void PreviewBoard::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int n = cellAtViewport(event->position().toPoint());
    // Unlike a click, there is no clickable check: blank and inert cells report double clicks too.
    if (event->button() == Qt::LeftButton && n >= 0)
        emit cellDoubleClicked(n);
}

void PreviewBoard::contextMenuEvent(QContextMenuEvent* event)
{
    const int n = cellAtViewport(event->pos());
    if (n >= 0)
        emit cellContextMenu(n, event->globalPos());
}

bool PreviewBoard::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int n = cellAtViewport(help->pos());
        // Outside any cell the tip is hidden, and the event counts as handled either way.
        if (n >= 0)
            QToolTip::showText(help->globalPos(), literalToolTip(cellHint(n)), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
