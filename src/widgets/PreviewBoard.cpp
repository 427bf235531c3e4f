#include "PreviewBoard.h"

#include "pictures/Thumbnails.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRunnable>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

PreviewBoard::PreviewBoard(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_fit(thumbnails::previewSize)
    , m_pool(std::make_unique<QThreadPool>())
{
    setObjectName(QStringLiteral("scbOUV"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed scroll bar keeps the columns the same whatever the file count.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(m_cell.height() / 4);
    m_cache.setMaxCost(64 * 1024 * 1024);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

PreviewBoard::~PreviewBoard()
{
    ++m_generation;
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
    m_cache.setMaxCost(qsizetype(std::max<qint64>(0, bytes)));
}

void PreviewBoard::clear()
{
    setCells({});
}

void PreviewBoard::setCells(const QVector<BoardCell>& cells)
{
    ++m_generation;
    m_pool->clear();
    m_cells = cells;
    m_slots = QVector<Slot>(cells.size());
    m_framed = -1;
    m_pressed = -1;
    relayout();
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
    return m_slots[n].stock ? m_stock : m_slots[n].picture;
}

bool PreviewBoard::cellReady(int n) const
{
    return n >= 0 && n < m_slots.size() && m_slots[n].ready;
}

QRect PreviewBoard::cellPictureRect(int n) const
{
    if (n < 0 || n >= m_slots.size())
        return {};
    const Slot& slot = m_slots[n];
    if (!slot.ready || slot.stock || slot.picture.isNull())
        return m_layout.cellRect(n);
    QSize shown = m_fit ? m_fit(slot.picture.size()) : slot.picture.size();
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
    m_layout = BoardLayout::forBoard(m_cell, area.width(), int(m_cells.size()), m_spacing);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, m_layout.contentHeight() - area.height()));
    bar->setPageStep(std::max(1, area.height()));
    viewport()->update();
}

QSize PreviewBoard::viewportArea() const
{
    // Known from the board's own size even before it is first shown.
    return maximumViewportSize();
}

QString PreviewBoard::cacheKey(const BoardCell& cell) const
{
    const QString& path = cell.path;
    const QFileInfo info(cell.cacheFile.isEmpty() ? path : cell.cacheFile);
    return path + QLatin1Char('\n') + cell.cacheFile + QLatin1Char('\n') + QString::number(m_cell.width()) + QLatin1Char('x') +
           QString::number(m_cell.height()) + QLatin1Char('\n') +
           QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n') +
           QString::number(info.size());
}

namespace {

class ThumbnailTask : public QRunnable {
public:
    ThumbnailTask(std::function<void()> work) : m_work(std::move(work)) {}
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};

} // namespace

void PreviewBoard::startLoading()
{
    m_pending = 0;
    const int generation = m_generation;
    // Visible cells first, then the rest in board order.
    const auto [first, last] = m_layout.cellsBetween(verticalScrollBar()->value(), viewportArea().height());
    QVector<int> order;
    order.reserve(m_cells.size());
    for (int n = std::max(0, first); n <= last && n < m_cells.size(); ++n)
        order.append(n);
    for (int n = 0; n < m_cells.size(); ++n)
        if (n < first || n > last)
            order.append(n);

    for (int n : order) {
        if (m_cells[n].blank) {
            m_slots[n].ready = true;
            continue;
        }
        const QString path = m_cells[n].path;
        const QString key = cacheKey(m_cells[n]);
        if (const QImage* cached = m_cache.object(key)) {
            Slot& slot = m_slots[n];
            slot.picture = *cached;
            slot.ready = true;
            slot.stock = cached->isNull();
            continue;
        }
        ++m_pending;
        QPointer<PreviewBoard> self(this);
        ThumbnailSource source = m_source;
        auto* task = new ThumbnailTask([self, source, generation, n, path, key] {
            if (!self)
                return;
            const QImage picture = source ? source(path) : QImage();
            QMetaObject::invokeMethod(
                self.data(),
                [self, generation, n, key, picture] {
                    if (self)
                        self->deliver(generation, n, key, picture);
                },
                Qt::QueuedConnection);
        });
        m_pool->start(task);
    }
    if (m_pending == 0 && !m_cells.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation)
                    emit boardComplete();
            },
            Qt::QueuedConnection);
}

void PreviewBoard::deliver(int generation, int n, const QString& key, const QImage& picture)
{
    if (generation != m_generation || n < 0 || n >= m_slots.size())
        return;
    Slot& slot = m_slots[n];
    slot.picture = picture;
    slot.ready = true;
    slot.stock = picture.isNull();
    m_cache.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    viewport()->update(cellPictureRect(n).translated(0, -verticalScrollBar()->value()));
    emit thumbnailReady(n);
    if (--m_pending == 0)
        emit boardComplete();
}

void PreviewBoard::frameCell(int n, bool scroll)
{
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
    if (!m_background.isNull())
        painter.drawImage(viewport()->rect(), m_background);
    else
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));

    if (m_framed >= 0) {
        // The frame lies behind the thumbnails: a red band shows around the cell.
        painter.setBrush(Qt::red);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(frameRectInViewport().adjusted(1, 1, -1, -1));
    }

    const auto [first, last] = m_layout.cellsBetween(top, viewport()->height());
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
    relayout();
}

void PreviewBoard::mousePressEvent(QMouseEvent* event)
{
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
        if (n >= 0)
            QToolTip::showText(help->globalPos(), cellHint(n), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
