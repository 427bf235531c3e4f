/*
 * Lays out the file panel's board of thumbnails for a folder's documents, pictures or drawings,
 * and turns the board's cell signals into the panel's own signals according to the current
 * operation's handlers. Each layout first calls restart, which resets the frame, the archive and
 * the handlers, then builds the cells and installs a thumbnail source that the board's workers
 * call per path. Picture boards share the folder's thumbnail archive with that source, and
 * onComplete writes the archive back once the board is complete. Drawing boards share a
 * mutex-guarded DrawingChecks object that the workers fill and dessinValide reads.
 */
#include "FolderBoard.h"

#include "ThumbnailArchiveSync.h"
#include "pictures/BoardThumbnails.h"
#include "pictures/DecodeBudget.h"
#include "text/FolderListing.h"
#include "text/FileNames.h"
#include "text/Names.h"
#include "vector/model/DrawingFileLook.h"
#include "vector/model/DrawingThumbnails.h"
#include "widgets/PreviewBoard.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace {
// Language-table entry for the too-large hint; the literal beside its use is the fallback when the
// text hook is unset or returns an empty text.
constexpr int kTooLargeForThumbnail = 949; // "Trop grand pour une miniature (%1 Mo) : il s'ouvre quand on le choisit."
// Divisor for the hint's size in megabytes, which is rounded up in AfficherPlancheDessins.
constexpr qint64 kMegabyte = 1024 * 1024;
} // namespace

// Validity per path, written by the thumbnail source on the board's workers and by dessinValide,
// read by dessinValide; the mutex guards every access because these may run at the same time.
struct FolderBoard::DrawingChecks {
    mutable QMutex mutex;
    QHash<QString, bool> valid;

    // A later keep for the same path replaces the earlier value.
    void keep(const QString& path, bool isValid)
    {
        QMutexLocker lock(&mutex);
        valid.insert(path, isValid);
    }
    // nullopt means the path has not been read yet, which is distinct from a reading that found it
    // invalid (false).
    std::optional<bool> find(const QString& path) const
    {
        QMutexLocker lock(&mutex);
        const auto it = valid.constFind(path);
        return it == valid.constEnd() ? std::nullopt : std::optional<bool>(*it);
    }
};

FolderBoard::FolderBoard(PreviewBoard* board, QObject* parent)
    : QObject(parent)
    , m_board(board)
    , m_archiveMask(defaultPictureMask())
{
    // Records the path on press so that the popup's delete and CheminImageCliquee act on the cell
    // last pressed.
    connect(board, &PreviewBoard::cellPressed, this, [this](int n, Qt::MouseButton) {
        m_pressedPath = m_board->cellPath(n);
    });
    // Each lambda reads m_handlers when the signal arrives, so it follows whichever operation
    // restart set last; click modes other than Select and ToggleSelect emit nothing.
    connect(board, &PreviewBoard::cellClicked, this, [this](int n) {
        if (m_handlers.click == BoardClick::Select)
            emit cellSelected(n);
        else if (m_handlers.click == BoardClick::ToggleSelect)
            emit cellToggled(n);
    });
    connect(board, &PreviewBoard::cellDoubleClicked, this, [this](int n) {
        if (m_handlers.doubleClick != BoardDoubleClick::None)
            emit cellDoubleClicked(m_handlers.doubleClick, m_board->cellPath(n));
    });
    connect(board, &PreviewBoard::cellContextMenu, this, [this](int n, QPoint globalPos) {
        if (!m_handlers.popupMenu)
            return;
        // Set again here so the delete acts on the cell under the menu even without an earlier
        // press.
        m_pressedPath = m_board->cellPath(n);
        // exec is modal, so the menu and the action's connection are destroyed when this lambda
        // returns.
        QMenu menu(m_board);
        menu.setObjectName(QStringLiteral("PopupM"));
        // Entry -1 always gives the literal, because text() skips negative entries.
        QAction* remove = menu.addAction(text(-1, "Supprimer l'image"));
        remove->setObjectName(QStringLiteral("cbSUPP"));
        connect(remove, &QAction::triggered, this, &FolderBoard::AP00_SuppImage);
        menu.exec(globalPos);
    });
    connect(board, &PreviewBoard::boardComplete, this, &FolderBoard::onComplete);
}

FolderBoard::~FolderBoard() = default;

// Uses the hook's text only for a non-negative entry with a set hook and a non-empty result;
// otherwise it decodes the fallback as UTF-8. Example: entry 439 with no hook gives "Images:".
QString FolderBoard::text(int entry, const char* fallback) const
{
    if (entry >= 0 && m_hooks.text) {
        const QString t = m_hooks.text(entry);
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(fallback);
}

bool FolderBoard::restart(const QString& folder, int operation, bool documents, bool show)
{
    // m_board is a QPointer, so it is null once the board is destroyed; nothing is then changed
    // and the caller's layout stops.
    if (!m_board)
        return false;
    // The board stays disabled until the layout methods re-enable it, and stays disabled when show
    // is false.
    m_board->setEnabled(false);
    m_board->frameCell(-1, false);
    // Dropping the previous archive here means a later onComplete cannot write it into the new
    // folder.
    m_archive.reset();
    m_folder = folder;
    m_documents = documents;
    m_handlers = boardHandlersFor(operation, documents);
    if (!show)
        m_board->clear();
    return show;
}

void FolderBoard::AfficherPlancheDossier(const QString& folder, const QStringList& paths, int operation,
                                         bool documents, bool show)
{
    if (!restart(folder, operation, documents, show))
        return;

    // The count is the number of paths given, emitted before any cell exists.
    emit imageCountChanged(text(439, "Images:") + QLatin1Char(' ') + QString::number(paths.size()));

    QVector<BoardCell> cells;
    cells.reserve(paths.size());
    for (const QString& path : paths)
        cells.append({path, readableName(documents ? fileNamePart(path) : path)});

    if (documents) {
        m_board->setThumbnailSource([](const QString& path) { return thumbnails::loadDocumentPreview(path); });
    } else {
        // Only the folder's first archive is used; if it is missing or cannot be opened, m_archive
        // stays empty and loadBoardThumbnail receives null.
        const QString archivePath = firstThumbnailArchive(folder);
        if (!archivePath.isEmpty()) {
            auto archive = std::make_shared<thumbnails::ThumbnailArchive>();
            // An archive that cannot be read leaves every thumbnail to its file.
            if (archive->open(archivePath))
                m_archive = archive;
        }
        // Copies are captured so that the workers keep this archive alive after a later restart
        // resets m_archive, and so that a later setArchiveMask does not change a board already
        // running.
        const std::shared_ptr<thumbnails::ThumbnailArchive> archive = m_archive;
        const QString mask = m_archiveMask;
        m_board->setThumbnailSource([archive, mask](const QString& path) {
            return thumbnails::loadBoardThumbnail(path, archive.get(), mask);
        });
    }
    m_board->setCells(cells);
    m_board->setEnabled(true);
}

void FolderBoard::AfficherPlancheDessins(const QString& folder, const QStringList& paths, int operation, bool show)
{
    // The name and path lists are filled before restart, so dessinValide still answers by index
    // when show is false.
    NomsDessins.clear();
    CheminsDessins.clear();
    for (const QString& path : paths) {
        NomsDessins.append(fileNamePart(path));
        CheminsDessins.append(path);
    }
    // The workers of the board before may still fill the checks they hold.
    m_drawingChecks = std::make_shared<DrawingChecks>();
    if (!restart(folder, operation, true, show))
        return;
    QVector<BoardCell> cells;
    cells.reserve(paths.size());
    for (const QString& path : paths) {
        // A drawing too large for the board shows its marked placeholder, and
        // its hint says why and that it still opens.
        const qint64 bytes = QFileInfo(path).size();
        QString hint = readableName(fileNamePart(path));
        // Rounded up: 1,500,000 bytes gives (1,500,000 + 1,048,575) / 1,048,576 = 2.
        if (tooLargeForBoard(bytes))
            hint += u'\n'
                  + text(kTooLargeForThumbnail, "Trop grand pour une miniature (%1 Mo) : il s'ouvre quand on le choisit.")
                        .arg((bytes + kMegabyte - 1) / kMegabyte);
        cells.append({path, hint});
    }
    // One reading gives both the thumbnail and the validity; a file too large to read records
    // nothing, so dessinValide reads it itself later.
    m_board->setThumbnailSource([checks = m_drawingChecks](const QString& path) {
        const DrawingFileLook look = lookAtDrawingFile(path, kDrawingFileCell, kDrawingFileCell);
        if (!look.tooLarge)
            checks->keep(path, look.valid);
        return look.thumbnail;
    });
    m_board->setCells(cells);
    m_board->setEnabled(true);
}

bool FolderBoard::dessinValide(int n) const
{
    // value() gives an empty path for an out-of-range n, which returns false.
    const QString path = CheminsDessins.value(n);
    if (path.isEmpty() || !m_drawingChecks)
        return false;
    if (const std::optional<bool> known = m_drawingChecks->find(path))
        return *known;
    // The direct reading is cached, so asking again for the same drawing does not reread the file.
    const bool valid = drawingFileIsValid(path);
    m_drawingChecks->keep(path, valid);
    return valid;
}

void FolderBoard::EncadrerMiniature(int selection, bool scrollToIt)
{
    // A hidden or destroyed board gets no frame; a hidden one has its frame removed.
    if (!m_board || !m_board->isVisible()) {
        if (m_board)
            m_board->frameCell(-1, false);
        return;
    }
    m_board->frameCell(selection, scrollToIt);
}

void FolderBoard::onComplete()
{
    // m_archive is set only for picture boards whose archive opened; reset afterwards so a second
    // completion does not write again.
    if (m_archive) {
        // The thumbnails the workers made and the stale members go into one write.
        SynchroniserPtb(m_folder, m_archive->made(), m_archiveMask);
        m_archive.reset();
    }
    pictures::returnFreedMemory();
    // Emitted after the archive write, so listeners see the folder's archive brought in line.
    emit boardComplete();
}

void FolderBoard::AP00_SuppImage()
{
    // Without a pressed path, or without a confirm hook, nothing is deleted.
    if (m_pressedPath.isEmpty())
        return;
    const QString question = text(263, "Supprimer l'image sélectionnée ?") + QStringLiteral(" : ") + m_pressedPath;
    if (!m_hooks.confirm || !m_hooks.confirm(question))
        return;
    QFile::remove(m_pressedPath);
    emit fileDeleted();
}

PreviewBoard* FolderBoard::board() const
{
    // Null once the board has been destroyed.
    return m_board.data();
}
