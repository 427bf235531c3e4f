/*
 * Runs the semé editor page on top of the `semeedit` pixel work. A source combo fills the entry
 * list, the combo of names and the thumbnail board. A choice in either the combo or the board
 * loads that motif at the typed size into the work picture. Left clicks on the work view paint a
 * colour class through `semeedit::colourClass`. Save and delete go through `semeedit` and then
 * refresh the user semé list and emit `semesChanged`. The work picture, the class bounds and the
 * fill cache belong together, so they are reset as a group each time the picture is replaced or
 * closed.
 */
#include "SemeEditorPanel.h"

#include "ColouringArea.h"
#include "ColouringBoards.h"
#include "ColouringTexts.h"
#include "ColouringTool.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/CommonTexts.h"
#include "language/NameRefusal.h"
#include "language/Translation.h"
#include "pictures/Pixels.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "widgets/PageKeys.h"
#include "widgets/PreviewBoard.h"
#include "widgets/WaitCursor.h"
#include "widgets/ReadableColours.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Text entry numbers looked up through `text()`; each trailing comment gives the French fallback
// passed with it.
constexpr int kSaved = 14;         // "Motif enregistré et classé."
using commontexts::kInputError;
constexpr int kDeleteMotif = 358;  // "Supprimer le motif %s ?"
constexpr int kName = 362;         // "Nom"
constexpr int kNew = 1131;         // "Nouveau..."
constexpr int kSave = 1132;        // "Enregistrer"
constexpr int kTaken = 1134;       // "Ce nom existe déjà."
constexpr int kFrameSide = 80;     // a motif frame's image
// Each frame takes 82 pixels of the board's height, so 82 - 80 leaves a 2 pixel gap between
// frames.
constexpr int kFrameStep = 82;

} // namespace

// ---- the work picture ------------------------------------------------------------

SemeWorkView::SemeWorkView(QWidget* parent) : QWidget(parent) {}

// The view keeps its own copy and only schedules a repaint; its displayed size comes from the
// geometry that `DimensionnerSeme` sets.
void SemeWorkView::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

// The picture is stretched over the whole widget rect, which is the same mapping `picturePoint`
// reverses when a click is turned into a picture pixel.
void SemeWorkView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(rect(), m_picture);
}

// Every button is forwarded in widget coordinates; `S_MouseDown` keeps only the left button.
void SemeWorkView::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint(), event->button());
}

// ---- the panel ---------------------------------------------------------------------

SemeEditorPanel::SemeEditorPanel(ColouringArea& area, ColouringTool& tool, QWidget* parent)
    : QWidget(parent), m_area(area), m_tool(tool)
{
    setObjectName(QStringLiteral("p70_Semes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* sources = new QHBoxLayout;
    tsxh_S_cbM = new QComboBox(this);
    tsxh_S_cbM->setObjectName(QStringLiteral("tsxh_S_cbM"));
    S_cbM3 = new QComboBox(this);
    S_cbM3->setObjectName(QStringLiteral("S_cbM3"));
    sources->addWidget(tsxh_S_cbM);
    sources->addWidget(S_cbM3, 1);
    layout->addLayout(sources);
    // `activated` fires only on a user choice, not on `setCurrentIndex`, and the handler reads the
    // current index itself, so the index argument is dropped.
    connect(tsxh_S_cbM, &QComboBox::activated, this, [this] { S_ListePrChange(); });
    connect(S_cbM3, &QComboBox::activated, this, &SemeEditorPanel::S_ListeAxChange);

    auto* middle = new QHBoxLayout;
    motifBoard = new PreviewBoard(this);
    motifBoard->setObjectName(QStringLiteral("scbMotifs"));
    motifBoard->setCellSize(QSize(kFrameSide, kFrameSide));
    BoardSpacing spacing;
    spacing.origin = QPoint(2, 0);
    // Horizontal gap 2, vertical gap 82 - 80 = 2.
    spacing.gap = QSize(2, kFrameStep - kFrameSide);
    spacing.columnReserve = 100000; // one column whatever the width
    motifBoard->setSpacing(spacing);
    // Every cell gets the 80 x 80 frame whatever room the board offers.
    motifBoard->setFit([](QSize) { return QSize(kFrameSide, kFrameSide); });
    // The board is 80 + 24 = 104 pixels wide, enough for the single column.
    motifBoard->setFixedWidth(kFrameSide + 24);
    middle->addWidget(motifBoard);
    connect(motifBoard, &PreviewBoard::cellClicked, this, &SemeEditorPanel::S_Ajout_Model);
    workBox = new QWidget(this);
    workBox->setObjectName(QStringLiteral("pnTrv"));
    // Room to click the zones of a motif in: the work picture shows 300
    // pixels at least each way.
    workBox->setMinimumSize(semeedit::workRoomFor(300));
    workBox->setAutoFillBackground(true);
    // The view is a bare child of `workBox` with no layout, so its place and size are set by hand
    // in `DimensionnerSeme`.
    S_imTrv = new SemeWorkView(workBox);
    S_imTrv->setObjectName(QStringLiteral("S_imTrv"));
    connect(S_imTrv, &SemeWorkView::pressed, this, &SemeEditorPanel::S_MouseDown);
    middle->addWidget(workBox, 1);
    layout->addLayout(middle, 1);

    // The semé's size, its name and the commands in a bar of their own that the
    // page keeps in view below the editor, on one row: the work picture keeps
    // the height.
    actionsBar = new QWidget(this);
    actionsBar->setObjectName(QStringLiteral("p70_SemesActions"));
    auto* bar = new QHBoxLayout(actionsBar);
    bar->setContentsMargins(2, 2, 2, 2);
    // Default semé size 1200 x 1650, read back by `typedSize` and `DimensionnerSeme`.
    tsxh_edDL = new QLineEdit(QStringLiteral("1200"), actionsBar);
    tsxh_edDL->setObjectName(QStringLiteral("tsxh_edDL"));
    tsxh_edDH = new QLineEdit(QStringLiteral("1650"), actionsBar);
    tsxh_edDH->setObjectName(QStringLiteral("tsxh_edDH"));
    for (QLineEdit* e : {tsxh_edDL, tsxh_edDH}) {
        e->setMaximumWidth(60);
        // The filter below writes "0" into an emptied edit on key release.
        e->installEventFilter(this);
        // `textEdited` is not emitted by `setText`, so the corrections made in `S_TailleChange`
        // and the event filter do not call back into it.
        connect(e, &QLineEdit::textEdited, this, [this, e] { S_TailleChange(e); });
    }
    bar->addWidget(tsxh_edDL);
    bar->addWidget(new QLabel(QStringLiteral("x"), actionsBar));
    bar->addWidget(tsxh_edDH);
    bar->addSpacing(8);
    auto* naming = new QHBoxLayout;
    pnNomLibre = new QWidget(actionsBar);
    pnNomLibre->setObjectName(QStringLiteral("pnNomLibre"));
    auto* free = new QHBoxLayout(pnNomLibre);
    free->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = new QLabel(text(kName, "Nom"), pnNomLibre);
    translation::setCaptionTag(nameLabel, kName);
    free->addWidget(nameLabel);
    naming->addWidget(pnNomLibre);
    // This notice and `pnNomLibre` share one place in the row; `showTakenName` keeps exactly one
    // of them visible.
    pnNomPris = new QLabel(text(kTaken, "Ce nom existe déjà."), actionsBar);
    pnNomPris->setObjectName(QStringLiteral("pnNomPris"));
    translation::setCaptionTag(pnNomPris, kTaken);
    readable::setTextColour(pnNomPris, Qt::red);
    pnNomPris->hide();
    naming->addWidget(pnNomPris);
    edNSEM = new QLineEdit(actionsBar);
    edNSEM->setObjectName(QStringLiteral("edNSEM"));
    edNSEM->setMinimumWidth(120);
    naming->addWidget(edNSEM, 1);
    bar->addLayout(naming, 1);
    // Makes a translatable push button: its caption is the text entry or the French fallback, and
    // the tag lets the caption be translated again later.
    const auto button = [this, bar](const char* name, int entry, const char* french) {
        auto* b = new QPushButton(text(entry, french), actionsBar);
        b->setObjectName(QLatin1String(name));
        translation::setCaptionTag(b, entry);
        bar->addWidget(b);
        return b;
    };
    cnSEMEnouv = button("cnSEMEnouv", kNew, "Nouveau...");
    cnSEMEenrg = button("cnSEMEenrg", kSave, "Enregistrer");
    cnSEMEsupp = button("cnSEMEsupp", commontexts::kDelete, "Supprimer");
    cnSEMEferm = button("cnSEMEferm", commontexts::kClose, "Fermer");
    pagekeys::markWayOut(cnSEMEferm);
    connect(cnSEMEnouv, &QPushButton::clicked, this, &SemeEditorPanel::S_Nouveau);
    connect(cnSEMEenrg, &QPushButton::clicked, this, &SemeEditorPanel::S_Enregistrer);
    connect(cnSEMEsupp, &QPushButton::clicked, this, &SemeEditorPanel::S_Supprimer);
    connect(cnSEMEferm, &QPushButton::clicked, this, &SemeEditorPanel::S_AnnulerCreat);
}

QString SemeEditorPanel::text(int entry, const char* fallback) const
{
    const QString t = m_area.context().text(entry);
    // An empty lookup result falls back to the built-in French text.
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

QString SemeEditorPanel::currentArchive() const
{
    const int i = tsxh_S_cbM->currentIndex();
    // An index with no matching archive name, or no selection, gives an empty name;
    // `S_ListePrChange` reads that as the user semés folder.
    return i >= 0 && i < m_area.motifArchiveNames.size() ? m_area.motifArchiveNames[i] : QString();
}

// Rebuilds the entry list, the name combo and the board for the chosen source, starting from empty
// each time.
void SemeEditorPanel::S_ListePrChange()
{
    const WaitCursor hourglass;
    {
        // Blocked so that clearing the name combo emits nothing while the entry list is being
        // rebuilt.
        const QSignalBlocker quiet(S_cbM3);
        S_cbM3->clear();
    }
    m_entries.clear();
    motifBoard->clear();
    // With no source chosen, the list, combo and board stay empty.
    if (tsxh_S_cbM->currentIndex() < 0)
        return;
    const AppContext& ctx = m_area.context();
    const QString archive = currentArchive();
    QVector<BoardCell> cells;
    if (archive.isEmpty()) {
        // An empty archive name lists the files of the user semés folder.
        m_entries = sortedEntryNames(ctx.paths.semesPers, false);
    } else if (isSafeFileName(archive)) {
        m_entries = motifArchiveEntries(joinPath(ctx.paths.motifs, archive + QStringLiteral(".zip")));
    }
    const QString motifs = ctx.paths.motifs;
    const QString semes = ctx.paths.semesPers;
    for (int k = 0; k < m_entries.size(); ++k) {
        BoardCell cell;
        cell.path = m_entries[k];
        cell.name = QStringLiteral("tbi%1").arg(k);
        // The tag carries the entry's index in `m_entries`, the index `S_Ajout_Model` and
        // `loadMotif` work with.
        cell.tag = k;
        // The hint drops the first six characters of the entry name.
        cell.hint = m_entries[k].mid(6);
        // A user semé caches against its own file; every entry of an archive caches against the
        // archive's zip.
        cell.cacheFile = archive.isEmpty() ? joinPath(semes, m_entries[k])
                                           : joinPath(motifs, archive + QStringLiteral(".zip"));
        cells.append(cell);
    }
    {
        // It names the motif taken into the work picture: none of these yet.
        const QSignalBlocker quiet(S_cbM3);
        S_cbM3->addItems(m_entries);
        // No entry is shown as chosen until a motif is taken into the work picture.
        S_cbM3->setCurrentIndex(-1);
    }
    // AfficherMotifsSeme: each motif tiled over four times its frame, then
    // brought down to the frame.
    motifBoard->setThumbnailSource([motifs, archive, semes](const QString& entry) {
        // The motif is tiled over 320 x 320 pixels (four frames each way) and then reduced by
        // nearest-neighbour scaling to 80 x 80.
        const QImage tiled = ChargerMotifSeme(motifs, archive, semes, entry, QSize(4 * kFrameSide, 4 * kFrameSide));
        return tiled.isNull() ? QImage() : pixels::scaledNearest(tiled, QSize(kFrameSide, kFrameSide));
    });
    motifBoard->setCells(cells);
}

void SemeEditorPanel::S_ListeAxChange(int k)
{
    // Guards both the board and `loadMotif`, which indexes `m_entries` without checking.
    if (k < 0 || k >= m_entries.size())
        return;
    motifBoard->frameCell(k, true);
    loadMotif(k);
}

void SemeEditorPanel::S_Ajout_Model(int k)
{
    if (k < 0 || k >= m_entries.size())
        return;
    {
        // Keeps the combo in step with the clicked frame without emitting a signal.
        const QSignalBlocker quiet(S_cbM3);
        S_cbM3->setCurrentIndex(k);
    }
    motifBoard->frameCell(k, false);
    loadMotif(k);
}

// Both edits must parse as integers after trimming, be positive, and pass `isAcceptableSize`. For
// example "1200" and " 1650 " pass, while "0" or "12a" fail.
bool SemeEditorPanel::typedSize(int& width, int& height) const
{
    bool okW = false, okH = false;
    width = tsxh_edDL->text().trimmed().toInt(&okW);
    height = tsxh_edDH->text().trimmed().toInt(&okH);
    return okW && okH && width > 0 && height > 0 && pixels::isAcceptableSize(width, height);
}

// Precondition: `k` is a valid index into `m_entries`. If the typed size is rejected, a warning is
// shown; if the motif cannot be loaded, nothing happens and the previous work picture stays.
void SemeEditorPanel::loadMotif(int k)
{
    int width = 0, height = 0;
    if (!typedSize(width, height)) {
        m_tool.environment().dialogs().showMessage(text(kInputError, "Erreur de saisie."), DialogKind::Warning);
        return;
    }
    const WaitCursor hourglass;
    const AppContext& ctx = m_area.context();
    const QImage motif = ChargerMotifSeme(ctx.paths.motifs, currentArchive(), ctx.paths.semesPers, m_entries[k],
                                          QSize(width, height));
    if (motif.isNull())
        return;
    m_work = motif;
    // Turning the bounds off makes the first click on the new motif set a fresh class; emptying
    // the fill cache drops a fill sized for the old picture.
    m_bounds = {};
    m_fills.clear();
    S_imTrv->setPicture(m_work);
}

void SemeEditorPanel::showTakenName(bool taken)
{
    pnNomPris->setVisible(taken);
    pnNomLibre->setVisible(!taken);
}

// Replaces the work picture with a blank one of the typed size. A rejected size, or a picture that
// cannot be made, warns and changes nothing.
void SemeEditorPanel::S_Nouveau()
{
    showTakenName(false);
    int width = 0, height = 0;
    if (!typedSize(width, height)) {
        m_tool.environment().dialogs().showMessage(text(kInputError, "Erreur de saisie."), DialogKind::Warning);
        return;
    }
    QImage blank = pixels::newPicture(width, height);
    if (blank.isNull()) {
        m_tool.environment().dialogs().showMessage(text(kInputError, "Erreur de saisie."), DialogKind::Warning);
        return;
    }
    m_work = blank;
    m_bounds = {};
    m_fills.clear();
    // The view's geometry is fitted to the typed ratio before the new picture is shown in it.
    DimensionnerSeme();
    S_imTrv->setPicture(m_work);
}

void SemeEditorPanel::S_Enregistrer()
{
    const QString name = edNSEM->text();
    const AppContext& ctx = m_area.context();
    DialogService& dialogs = m_tool.environment().dialogs();
    // Nothing is saved without a name: the box waits for one.
    if (name.trimmed().isEmpty()) {
        dialogs.showMessage(text(colouringtexts::kSemeNameFirst, "Donnez un nom au semé avant de l'enregistrer."),
                            DialogKind::Information);
        edNSEM->setFocus();
        return;
    }
    QString why;
    semeedit::SaveResult result;
    {
        // The wait cursor is scoped to the save alone, so it is gone before any dialog opens.
        const WaitCursor hourglass;
        result = semeedit::saveUserSeme(m_work, ctx.paths.semesPers, ctx.paths.semesPersAff, name, &why);
    }
    switch (result) {
    case semeedit::SaveResult::EmptyName:
    case semeedit::SaveResult::UnsafeName: {
        // The semé is saved as "<name>.bmp": a name too long for it says so.
        const QString tooLong = namerefusal::tooLong(&ctx.language, {name, name + QStringLiteral(".bmp")});
        dialogs.showMessage(tooLong.isEmpty() ? text(kInputError, "Erreur de saisie.") : tooLong,
                            DialogKind::Warning);
        return;
    }
    case semeedit::SaveResult::Taken:
        // Nothing was written; the notice is shown and the name is selected so it can be retyped.
        showTakenName(true);
        edNSEM->setFocus();
        edNSEM->selectAll();
        return;
    case semeedit::SaveResult::WriteFailed:
        dialogs.showMessage(why, DialogKind::Warning);
        return;
    case semeedit::SaveResult::Saved:
        break;
    }
    showTakenName(false);
    // The user semé file list is read again from the folder so the new file appears; the signal
    // lets other views refresh.
    m_area.context().lists.semesPersFiles = ListerDossier(ctx.paths.semesPers, QStringLiteral("Fichiers"));
    emit semesChanged();
    dialogs.showMessage(text(kSaved, "Motif enregistré et classé."), DialogKind::Information);
}

// Deletes the semé last chosen on the Semés tab, after a yes/no confirmation.
void SemeEditorPanel::S_Supprimer()
{
    const AppContext& ctx = m_area.context();
    DialogService& dialogs = m_tool.environment().dialogs();
    // The semé deleted is the one chosen on the Semés tab: with none chosen
    // (or the one chosen gone since), the user is told where to choose it.
    if (chosenSeme.isEmpty() || !isSafeFileName(chosenSeme)
        || !QFileInfo::exists(joinPath(ctx.paths.semesPers, chosenSeme))) {
        dialogs.showMessage(text(colouringtexts::kSemeToDeleteFirst,
                                 "Aucun semé n'est choisi : cliquez d'abord, dans l'onglet Semés, le semé à supprimer."),
                            DialogKind::Information);
        return;
    }
    QString question = text(kDeleteMotif, "Supprimer le motif %s ?");
    // Every "%s" in the question is replaced by the file name.
    question.replace(QStringLiteral("%s"), chosenSeme);
    if (dialogs.ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    QString why;
    if (!semeedit::deleteUserSeme(ctx.paths.semesPers, ctx.paths.semesPersAff, chosenSeme, &why))
        dialogs.showMessage(why, DialogKind::Warning);
    chosenSeme.clear();
    m_area.context().lists.semesPersFiles = ListerDossier(ctx.paths.semesPers, QStringLiteral("Fichiers"));
    emit semesChanged();
}

// Drops the work picture and its class and fill, but keeps the size edits and the name text for
// the next opening.
void SemeEditorPanel::S_AnnulerCreat()
{
    m_work = QImage();
    m_bounds = {};
    m_fills.clear();
    S_imTrv->setPicture(m_work);
    // No motif is in work any more: none stays framed or named for the next opening.
    motifBoard->frameCell(-1, false);
    {
        const QSignalBlocker quiet(S_cbM3);
        S_cbM3->setCurrentIndex(-1);
    }
    showTakenName(false);
    emit closed();
}

void SemeEditorPanel::S_MouseDown(QPoint shown, Qt::MouseButton button)
{
    // Right and middle clicks, and clicks before any picture exists, do nothing.
    if (button != Qt::LeftButton || m_work.isNull())
        return;
    const std::optional<QPoint> at = semeedit::picturePoint(shown, S_imTrv->size(), m_work.size());
    if (!at)
        return;
    const ColouringState& s = m_tool.state;
    const int mode = s.ModeCouleur;
    // Only the plain colour, tincture and semé modes paint; every other colour mode ignores the
    // click.
    if (mode != colourmodes::kColour && mode != colourmodes::kTincture && mode != colourmodes::kSeme)
        return;
    const WaitCursor hourglass;
    const QImage* fill = nullptr;
    PixelRGB colour = CouleursCles::white;
    if (mode == colourmodes::kColour) {
        // With no plain colour provider set, the class is painted white.
        colour = m_tool.plainColour ? m_tool.plainColour() : CouleursCles::white;
    } else {
        // The settings gather everything that decides the fill. `FillCache` prepares a new fill
        // only when one field differs, such as a light change from 0 to 10 or a resized work
        // picture. In semé mode the index stays 0.
        semeedit::FillCache::Settings settings;
        settings.mode = mode;
        settings.size = m_work.size();
        settings.palette = m_tool.folders().currentPalette;
        if (mode == colourmodes::kTincture) {
            settings.name = s.FichierEmail;
            settings.index = s.IndexEmail;
            settings.light = s.LumiereEmail;
            settings.contrast = s.ContrasteEmail;
        } else {
            settings.name = s.CheminSeme;
            settings.light = s.LumiereSeme;
            settings.contrast = s.ContrasteSeme;
        }
        // With no tincture or semé chosen there is no fill, so the click does nothing.
        if (settings.name.isEmpty())
            return;
        // Points into the cache's own image; it stays valid until `m_fills` is filled again or
        // cleared, and it is used at once.
        fill = &m_fills.fill(m_tool.folders(), settings);
        if (fill->isNull())
            return;
    }
    // The click sets `m_bounds` from the pixel under it (unless that pixel is background) and
    // paints that class. The pixel count returned is not used.
    semeedit::colourClass(m_work, m_bounds, *at, colour, fill);
    S_imTrv->setPicture(m_work);
}

void SemeEditorPanel::S_TailleChange(QLineEdit* edit)
{
    // `sizeText` turns "" or "0" into "1". Text that needs no change is left alone, so the cursor
    // keeps its place.
    const QString fixed = semeedit::sizeText(edit->text());
    if (fixed != edit->text())
        edit->setText(fixed);
    DimensionnerSeme();
}

void SemeEditorPanel::DimensionnerSeme()
{
    bool ok = false;
    const int width = tsxh_edDL->text().trimmed().toInt(&ok);
    // Height is parsed only once the width parsed, so `ok` ends true only when both did.
    const int height = ok ? tsxh_edDH->text().trimmed().toInt(&ok) : 0;
    // An invalid or non-positive size leaves the stored size and the view's geometry as they were.
    if (!ok || width <= 0 || height <= 0)
        return;
    LargeurSeme = width;
    HauteurSeme = height;
    // Fits the view to the typed ratio, not to the loaded picture. For example, a 640 x 340 box
    // loses 20 each way to leave 620 x 320. A 1200 x 1650 picture is then limited by height to
    // about 233 x 320 and centred in the 640 x 340 box.
    S_imTrv->setGeometry(semeedit::DimensionnerSeme(workBox->size(), LargeurSeme, HauteurSeme));
}

void SemeEditorPanel::resizeEvent(QResizeEvent* event)
{
    // The view is refitted each time the panel's size changes.
    QWidget::resizeEvent(event);
    DimensionnerSeme();
}

bool SemeEditorPanel::eventFilter(QObject* watched, QEvent* event)
{
    // An emptied size edit reads "0" until a change makes it "1".
    if ((watched == tsxh_edDL || watched == tsxh_edDH) && event->type() == QEvent::KeyRelease) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
    }
    // The event always goes on to the edit; the filter never swallows it.
    return QWidget::eventFilter(watched, event);
}
