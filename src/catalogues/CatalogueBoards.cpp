// The builders of the libraries panel's picture board (board 0), the clearing of
// both boards and what a click on a cell does.
#include "CatalogueArea.h"
#include "CatalogueHost.h"

#include "DrawingsCatalogue.h"
#include "LibrariesLists.h"
#include "ThumbnailBoard.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/LanguageTable.h"
#include "pictures/BoardThumbnails.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "text/Scrambling.h"
#include "widgets/PreviewBoard.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QPainter>

#include <exception>
#include <memory>

namespace {

// Language-table texts.
constexpr int kLibraryMissingText = 784; // " : bibliothèque déplacée ou supprimée. Affichage impossible."

using thumbnails::ThumbnailArchive;

// The member of a catalogue path ("\ensemble\meubles\manbo\manbo100-Lion.hqm").
QString memberOfCataloguePath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(slash + 1);
}

// The archive members that are files, sorted.
QStringList catalogueMembers(const ThumbnailArchive& archive)
{
    QStringList members;
    for (const QString& name : archive.memberNames())
        if (!name.endsWith(u'/'))
            members.append(name);
    return librarieslists::sortedDistinct(members);
}

// A shield shape's cell is named in the user's language.
BoardCell catalogueCellOf(int k, const QString& member, const QString& displayArchive, const LanguageState& language)
{
    BoardCell cell;
    cell.path = member;
    cell.hint = shieldShapeName(language, thumbnailboard::label(member));
    cell.name = QStringLiteral("tbi") + QString::number(k);
    cell.tag = k;
    cell.cacheFile = displayArchive;
    return cell;
}

// The picture of a catalogue cell: the member read from its display archive.
QImage catalogueThumbnail(ThumbnailArchive* archive, const QString& member)
{
    QByteArray bytes;
    if (!archive || !archive->readMember(member, bytes))
        return {};
    return thumbnailboard::catalogueCell(bytes, member);
}

// The first thumbnail archive of a folder, as its listing sorts them; empty when
// it has none.
QString firstThumbnailArchive(const QString& folder)
{
    for (const QString& name : sortedEntryNames(folder, false))
        if (matchesMask(name, QStringLiteral("*.ptb")))
            return joinPath(folder, name);
    return {};
}

} // namespace

// The hourglass, and while a board fills: the board disabled and, with `menus`
// unless the program is starting up or pgGESTION shows another page than the
// documents, the menus too. Everything comes back when the builder ends, however
// it ends.
class CatalogueArea::BusyState {
public:
    BusyState(CatalogueArea& area, bool menus) : m_area(area)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const AppFlags& flags = area.m_env.context().flags;
        m_menus = menus && !flags.DemarrageEnCours &&
                  area.m_host->gestionShowsDocuments();
        if (m_menus)
            area.m_env.ActiverMenus(false);
        area.board()->setEnabled(false);
    }
    ~BusyState()
    {
        if (m_menus)
            m_area.m_env.ActiverMenus(true);
        m_area.board()->setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    CatalogueArea& m_area;
    bool m_menus = false;
};

void CatalogueArea::setStockPicture(const QImage& picture)
{
    m_stock = picture;
    board()->setStockPicture(picture);
}

void CatalogueArea::showCells(const QVector<BoardCell>& cells, std::function<QImage(const QString&)> source,
                              CellKind kind)
{
    PreviewBoard* b = board();
    m_cellKind = kind;
    b->setThumbnailSource(std::move(source));
    b->setCells(cells);
}

void CatalogueArea::ViderVignettes(int box)
{
    if (box == 1) {
        m_host->clearEditorBoard();
        return;
    }
    if (box != 0)
        return;
    boardIndex = -1;
    boardHits.clear();
    m_cellKind = CellKind::None;
    board()->clear();
}

void CatalogueArea::AfficherVignettesListe()
{
    {
        BusyState busy(*this, true);
        try {
            ViderVignettes(0);
            VignettesTrouvees.clear();
            // One archive open for the whole board; its members are read into
            // memory by the board's workers, nothing is written to any folder.
            auto archive = std::make_shared<ThumbnailArchive>();
            QStringList members;
            if (archive->open(ArchiveAffichage))
                members = catalogueMembers(*archive);
            QVector<BoardCell> cells;
            cells.reserve(members.size());
            for (int k = 0; k < members.size(); ++k) {
                VignettesTrouvees.append(librarieslists::catalogueEntry(ArchiveSource, members[k]));
                cells.append(catalogueCellOf(k, members[k], ArchiveAffichage, m_env.context().language));
            }
            showCells(
                cells, [archive](const QString& member) { return catalogueThumbnail(archive.get(), member); },
                CellKind::Catalogue);
        } catch (const std::exception&) {
            ViderVignettes(0);
            VignettesTrouvees.clear();
        }
    }
    if (m_dLI)
        m_dLI->setEnabled(true);
}

void CatalogueArea::AfficherVignettesZip()
{
    BusyState busy(*this, true);
    try {
        ViderVignettes(0);
        boardIndex = wordsearch::kInt;
        boardHits = ResultatsMot;
        VignettesTrouvees.clear();
        const ProgramPaths& paths = m_env.context().paths;
        // Each display archive is opened once for the board, whatever its hits.
        auto archives = std::make_shared<QHash<QString, std::shared_ptr<ThumbnailArchive>>>();
        QVector<BoardCell> cells;
        for (const QString& hit : ResultatsMot) {
            const QString member = memberOfCataloguePath(hit);
            const librarieslists::CatalogueArchives pair =
                librarieslists::archivesOfCode(member.left(5), paths.plusAff, paths.plus);
            std::shared_ptr<ThumbnailArchive>& archive = (*archives)[pair.display];
            if (!archive) {
                archive = std::make_shared<ThumbnailArchive>();
                archive->open(pair.display);
            }
            // A hit whose picture is not in its display archive is left out.
            if (!archive->isOpen() || !archive->hasMember(member))
                continue;
            ArchiveAffichage = pair.display;
            ArchiveSource = pair.source;
            const int k = int(cells.size());
            VignettesTrouvees.append(librarieslists::catalogueEntry(pair.source, member));
            cells.append(catalogueCellOf(k, member, pair.display, m_env.context().language));
        }
        const QString plusAff = paths.plusAff;
        const QString plus = paths.plus;
        showCells(
            cells,
            [archives, plusAff, plus](const QString& member) {
                const QString display = librarieslists::archivesOfCode(member.left(5), plusAff, plus).display;
                return catalogueThumbnail(archives->value(display).get(), member);
            },
            CellKind::Catalogue);
    } catch (const std::exception&) {
        ViderVignettes(0);
        VignettesTrouvees.clear();
    }
}

void CatalogueArea::showPictureFiles(const QString& libraryFolder)
{
    VignettesTrouvees = ResultatsMot;
    std::shared_ptr<ThumbnailArchive> archive;
    QString archivePath;
    if (!libraryFolder.isEmpty()) {
        archivePath = firstThumbnailArchive(libraryFolder);
        if (!archivePath.isEmpty()) {
            archive = std::make_shared<ThumbnailArchive>();
            if (!archive->open(archivePath)) {
                archive.reset();
                archivePath.clear();
            }
        }
    }
    QVector<BoardCell> cells;
    cells.reserve(ResultatsMot.size());
    for (int k = 0; k < ResultatsMot.size(); ++k) {
        BoardCell cell;
        cell.path = ResultatsMot[k];
        cell.hint = ResultatsMot[k];
        cell.name = QStringLiteral("tbi") + QString::number(k);
        cell.tag = k;
        // Thumbnails read from an archive are kept apart from those of the files.
        cell.cacheFile = archivePath;
        cells.append(cell);
    }
    showCells(
        cells, [archive](const QString& path) { return thumbnailboard::libraryThumbnail(path, archive.get()); },
        CellKind::Picture);
}

void CatalogueArea::AfficherVignettesExternes()
{
    BusyState busy(*this, false);
    try {
        ViderVignettes(0);
        boardIndex = wordsearch::kExt;
        boardHits = ResultatsMot;
        showPictureFiles(QString());
    } catch (const std::exception&) {
        ViderVignettes(0);
        VignettesTrouvees.clear();
    }
}

void CatalogueArea::ListerBibliotheque()
{
    BusyState busy(*this, false);
    try {
        ViderVignettes(0);
        VignettesTrouvees.clear();
        if (!QFileInfo(DossierBibliotheque).isDir()) {
            m_env.dialogs().showMessage(QDir::toNativeSeparators(DossierBibliotheque) +
                                            m_env.context().text(kLibraryMissingText),
                                        DialogKind::Warning);
            return;
        }
        showPictureFiles(DossierBibliotheque);
    } catch (const std::exception&) {
        ViderVignettes(0);
        VignettesTrouvees.clear();
    }
}

void CatalogueArea::showDrawingCells(const QStringList& entries, const QString& prefix)
{
    TextesVtgVignettes.clear();
    NomsVtgVignettes.clear();
    const QString separator = QString::fromUtf16(kDrawingsFieldSeparator);
    auto texts = std::make_shared<QHash<QString, QString>>();
    QVector<BoardCell> cells;
    cells.reserve(entries.size());
    for (int k = 0; k < entries.size(); ++k) {
        BoardCell cell;
        cell.name = prefix + QString::number(k);
        const qsizetype at = entries[k].indexOf(separator);
        if (at < 0) {
            cell.blank = true; // no drawing: its place stays empty
            cells.append(cell);
            continue;
        }
        const QString fileName = entries[k].left(at);
        const QString text = DecoderTexte(entries[k].mid(at + separator.size()));
        cell.tag = int(TextesVtgVignettes.size());
        TextesVtgVignettes.append(text);
        NomsVtgVignettes.append(RetirerExtension(fileName));
        // The same drawing text keeps its thumbnail from one board to the next.
        cell.path = QString::number(qHash(text), 16) + u'/' + fileName;
        cell.hint = NomsVtgVignettes.back();
        texts->insert(cell.path, text);
        cells.append(cell);
    }
    // The workers keep the host while they draw.
    showCells(
        cells,
        [host = m_host, texts](const QString& key) -> QImage {
            const QImage drawing = host->V_DessinerVignette(texts->value(key));
            if (drawing.isNull())
                return {};
            QImage cell(thumbnailboard::cellSize(), QImage::Format_RGB32);
            cell.fill(Qt::white);
            QPainter painter(&cell);
            painter.drawImage(0, 0, drawing);
            return cell;
        },
        CellKind::Drawing);
}

void CatalogueArea::AfficherVignettesVtg()
{
    BusyState busy(*this, true);
    try {
        ViderVignettes(0);
        boardIndex = wordsearch::kVtg;
        boardHits = ResultatsMot;
        // A hit is the drawing of its category, sub-folder and file name: a
        // drawing of the same file name elsewhere is not it.
        const QStringList& lines = m_env.context().lists.ListeDessins;
        const QList<qsizetype> found = wordsearch::drawingLinesOfHits(ResultatsMot, lines);
        const QString separator = QString::fromUtf16(kDrawingsFieldSeparator);
        QStringList entries;
        for (const qsizetype line : found) {
            const QStringList fields = line < 0 ? QStringList() : drawingsCatalogueFields(lines[line]);
            entries.append(fields.isEmpty() ? QString() : fields[2] + separator + fields[3]);
        }
        showDrawingCells(entries, QStringLiteral("vtg"));
    } catch (const std::exception&) {
        ViderVignettes(0);
        TextesVtgVignettes.clear();
        NomsVtgVignettes.clear();
    }
}

void CatalogueArea::AfficherVtgInternes()
{
    BusyState busy(*this, true);
    try {
        ViderVignettes(0);
        showDrawingCells(ListeDessinsInternes, QStringLiteral("tbi"));
    } catch (const std::exception&) {
        ViderVignettes(0);
        TextesVtgVignettes.clear();
        NomsVtgVignettes.clear();
    }
}

void CatalogueArea::onCellClicked(int n)
{
    const int tag = board()->cellTag(n);
    switch (m_cellKind) {
    case CellKind::Catalogue:
        LI00_AjouterImageInterne(tag);
        break;
    case CellKind::Picture:
        LI00_AjouterImageExterne(tag);
        break;
    case CellKind::Drawing:
        if (tag >= 0 && tag < TextesVtgVignettes.size())
            m_host->E_VtgIntAjout(TextesVtgVignettes[tag], NomsVtgVignettes.value(tag));
        break;
    case CellKind::None:
        break;
    }
}
