// The file panel's board of thumbnails: the folder's documents or pictures, the
// vector editor's drawings, and the frame on the file list's selection.
#include "FilePanel.h"
#include "FilePanelHost.h"
#include "FolderBoard.h"
#include "PanelWidgets.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "pictures/Thumbnails.h"
#include "vector/model/DrawingThumbnails.h"
#include "widgets/PreviewBoard.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The folder board uses kPictureCell and the drawing board uses kDrawingCell; each fill sets its
// own size because both fill the same PreviewBoard.
constexpr QSize kPictureCell{140, 180};
constexpr QSize kDrawingCell{170, 170};

// True only for the document mask itself, compared without case: "*.PTG" gives true, "*.ptg;*.bmp"
// or "*.bmp" give false.
bool documentMask(const QString& mask)
{
    return mask.compare(QLatin1String("*.ptg"), Qt::CaseInsensitive) == 0;
}
} // namespace

void FilePanel::buildBoard()
{
    // findChild may return null; AfficherPlancheDossier, V_AfficherMiniatures and
    // EncadrerMiniature then return early.
    auto* board = m_page->findChild<PreviewBoard*>(QStringLiteral("scbOUV"));
    m_folderBoard = new FolderBoard(board, this);
    // A plain click makes the cell's file the only selection, while a toggle adds it to the list's
    // selection or removes it.
    connect(m_folderBoard, &FolderBoard::cellSelected, this, [this](int n) { selectBoardCell(n, false); });
    connect(m_folderBoard, &FolderBoard::cellToggled, this, [this](int n) { selectBoardCell(n, true); });
    connect(m_folderBoard, &FolderBoard::cellDoubleClicked, this, [this](BoardDoubleClick kind, const QString& path) {
        // The validation reads the list's selection and the name box.
        const int n = int(CheminsDossier.indexOf(path));
        if (n >= 0)
            selectBoardCell(n, false);
        if (kind != BoardDoubleClick::None)
            validate(m_operation);
    });
    // The path list is re-read before the rebuild so that cell n again names the list's file n.
    connect(m_folderBoard, &FolderBoard::fileDeleted, this, [this] {
        ListerCheminsDossier();
        rebuildBoard();
    });
    connect(m_folderBoard, &FolderBoard::imageCountChanged, this,
            [this](const QString& count) { m_host->imageCount(count); });
    FolderBoard::Hooks h;
    // The deletion goes ahead only on Yes; No or a closed dialog count as a refusal.
    h.confirm = [this](const QString& question) {
        return m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) ==
               DialogButton::Yes;
    };
    h.text = [this](int n) { return text(n); };
    m_folderBoard->setHooks(std::move(h));
    // Thumbnails start shown; each click on the box rebuilds the board, shown or hidden.
    tsxc_ckAm->setChecked(true);
    connect(tsxc_ckAm, &QCheckBox::clicked, this, [this] { GEST_AffMiniatures(); });
}

void FilePanel::selectBoardCell(int n, bool toggle)
{
    // Indexes outside the list's rows are ignored, so a stale cell cannot select a file that is
    // gone.
    if (n < 0 || n >= flDO->count())
        return;
    if (toggle) {
        // AP99_SelImagePlanche: the cell's file joins or leaves the selection.
        const QModelIndex index = flDO->model()->index(n, 0);
        flDO->selectionModel()->select(index, QItemSelectionModel::Toggle);
        return;
    }
    // AP00_SelImagePlanche: the cell's file becomes the list's selection.
    flDO->selectName(flDO->names().at(n));
    // Cleared before EncadrerMiniature, which passes it as the board's second argument.
    DefilerVersSelection = false;
    // A chosen file makes the panel's button usable.
    btCop->setEnabled(true);
    edNF->setText(flDO->selectedName());
    EncadrerMiniature();
}

void FilePanel::GEST_AffMiniatures() { rebuildBoard(); }

void FilePanel::AfficherPlancheDossier()
{
    if (!m_folderBoard || !m_folderBoard->board())
        return;
    // Spacing, fit and cell size are all reset before the fill, undoing whatever
    // V_AfficherMiniatures set on the same board.
    m_folderBoard->board()->setSpacing(BoardSpacing{});
    m_folderBoard->board()->setFit(thumbnails::previewSize);
    m_folderBoard->board()->setCellSize(kPictureCell);
    m_folderBoard->AfficherPlancheDossier(DossierCourant, CheminsDossier, operationCode(m_operation),
                                          documentMask(flDO->mask()), tsxc_ckAm->isChecked());
}

void FilePanel::V_AfficherMiniatures()
{
    if (!m_folderBoard || !m_folderBoard->board())
        return;
    m_folderBoard->board()->setSpacing(drawingFileBoardSpacing());
    // A drawing's thumbnail is made at the cell's size: shown pixel for pixel,
    // never shrunk (a shrunk one-pixel stroke loses pixels and looks dotted).
    m_folderBoard->board()->setFit([](QSize picture) { return picture; });
    m_folderBoard->board()->setCellSize(kDrawingCell);
    m_folderBoard->AfficherPlancheDessins(DossierCourant, CheminsDossier, operationCode(m_operation),
                                          tsxc_ckAm->isChecked());
}

void FilePanel::EncadrerMiniature()
{
    if (!m_folderBoard)
        return;
    const QString chosen = flDO->selectedName();
    // n is -1 when nothing is chosen or the chosen name is not in the list.
    const int n = chosen.isEmpty() ? -1 : int(flDO->names().indexOf(chosen));
    // Framing is dropped when the operation does not frame the selection or thumbnails are off,
    // with the same -1, false call GEST_FiltresChange makes.
    if (!boardFramesSelection(operationCode(m_operation)) || !tsxc_ckAm->isChecked()) {
        m_folderBoard->EncadrerMiniature(-1, false);
        return;
    }
    m_folderBoard->EncadrerMiniature(n, DefilerVersSelection);
}
