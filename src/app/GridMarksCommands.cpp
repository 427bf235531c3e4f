/*
 * Handles the grid and marks page. Each change is written to the general settings in the
 * preferences and, when a document is active, to its own Grille values or ReperesDocument list,
 * followed by a redraw. Marks live in two EnsREP lists, the general one and the document's, and a
 * row widget finds its record in each by the row's object name. Rows are bound as the page emits
 * rowsMade. The start-up grid is copied in the constructor before any handler can change the
 * preferences, so the shutdown line can tell whether the grid changed.
 */
#include "GridMarksCommands.h"

#include "GridMarksPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "document/window/DocumentCommands.h"
#include "document/window/GridLayout.h"
#include "document/window/TFD.h"
#include "widgets/MarkFrame.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int kLineP = 15;
constexpr int kLineQ = 16;

// Texts.
constexpr int kMarksMagnetismOn = 670;  // "Activer le magnétisme des repères"
constexpr int kMarksMagnetismOff = 671; // "Désactiver le magnétisme des repères"
constexpr int kGridMagnetismOn = 713;   // "Activer le magnétisme de la grille"
constexpr int kGridMagnetismOff = 714;  // "Désactiver le magnétisme de la grille"
constexpr int kShowMarks = 246;         // "Afficher les repères"
constexpr int kHideMarks = 851;         // "Masquer les repères"
constexpr int kDeleteMarks = 629;       // "Supprimer les repères"
constexpr int kNoFileMarkGoes = 711;    // "Aucun fichier n'est ouvert, le repère sera supprimé ?"

// The default margins of the grid: left, right, top, bottom.
constexpr int kDefaultMargins[] = {9, 9, 11, 129};

// The six general values in a document's order.
gridlayout::Values valuesOf(const GridSettings& g)
{
    // The shown flag is left out, so two grids that differ only in it compare equal.
    return {g.subdivisions, g.left, g.right, g.top, g.bottom, int(g.colour)};
}

// Unknown value numbers change nothing.
void setGeneral(GridSettings& g, int value, int v)
{
    using namespace gridlayout;
    switch (value) {
    case kDivisions: g.subdivisions = v; break;
    case kLeft: g.left = v; break;
    case kRight: g.right = v; break;
    case kTop: g.top = v; break;
    case kBottom: g.bottom = v; break;
    case kColour: g.colour = ColorRef(v); break;
    default: break;
    }
}

// A row whose object name has v as its third character is vertical. Any other character counts as
// horizontal, and so does a name shorter than three characters, since mid then gives an empty
// string.
bool horizontalRow(const MarkFrame* row) { return row->objectName().mid(2, 1) != QLatin1String("v"); }

} // namespace

GridMarksCommands::GridMarksCommands(GridMarksPage& page, AppContext& context, DocumentCommands& documents,
                                     DialogService& dialogs, QObject* parent)
    : QObject(parent), m_page(page), m_ctx(context), m_documents(documents), m_dialogs(dialogs)
{
    rememberStartupGrid();
    connect(m_page.ckGRL, &QCheckBox::toggled, this, [this] { GRIL_Afficher(); });
    connect(m_page.ckGGN, &QCheckBox::toggled, this, [this] { GRIL_General(); });
    connect(m_page.btGrDef, &QPushButton::clicked, this, [this] { GRIL_ParDefaut(); });
    connect(m_page.xCoG, &ShapeBox::pressed, this, [this] { GRIL_Couleur(); });
    // Box k passes k to GRIL_Change, which indexes its own arrays in this same order.
    QLineEdit* edits[] = {m_page.edGril, m_page.edGauc, m_page.edDroi, m_page.edHaut, m_page.edBass};
    for (int k = 0; k < 5; ++k)
        connect(edits[k], &QLineEdit::textChanged, this, [this, k] { GRIL_Change(k); });

    connect(m_page.ckRep, &QCheckBox::toggled, this, [this] { REPE_Afficher(); });
    connect(m_page.xCoR, &ShapeBox::pressed, this, [this] { REPE_Couleur(); });
    connect(m_page.bt_SRp, &QPushButton::clicked, this, [this] { REPE_Supprimer(); });
    connect(&m_page, &GridMarksPage::rowsMade, this, [this](const QList<MarkFrame*>& rows) {
        for (MarkFrame* row : rows)
            bindRow(row);
    });
    // The marks' drawing colour starts as the page's swatch colour.
    m_documents.environment().display.markColour = m_page.xCoR->brushColour();
}

TFD* GridMarksCommands::active() const { return m_documents.DocumentActif(); }

void GridMarksCommands::rememberStartupGrid() { m_startupGrid = m_ctx.preferences.grid; }

// ---- grid ---------------------------------------------------------------------------

void GridMarksCommands::redrawGrid(TFD* doc)
{
    // Drawn or removed as the page's box says, not as preferences.grid.shown says.
    if (doc)
        doc->DessinerGrille(m_page.ckGRL->isChecked());
}

void GridMarksCommands::DessinerGrille(bool show)
{
    if (TFD* doc = active())
        doc->DessinerGrille(show);
}

void GridMarksCommands::GRIL_Afficher()
{
    m_ctx.preferences.grid.shown = m_page.ckGRL->isChecked();
    redrawGrid(active());
}

void GridMarksCommands::GRIL_AF07_Afficher() { m_page.ckGRL->toggle(); }

void GridMarksCommands::GRIL_Change(int value)
{
    QLineEdit* edits[] = {m_page.edGril, m_page.edGauc, m_page.edDroi, m_page.edHaut, m_page.edBass};
    UpDown* upDowns[] = {m_page.upGril, m_page.UpGauc, m_page.UpDroi, m_page.UpHaut, m_page.UpBass};
    // Out-of-range numbers return before any array is read.
    if (value < 0 || value > 4)
        return;
    // An emptied box shows 0; the up-down keeps a value of its range, so the
    // grid never has fewer than two divisions.
    if (edits[value]->text().isEmpty()) {
        // The blocker keeps setText from firing textChanged and calling this method again.
        const QSignalBlocker quiet(edits[value]);
        edits[value]->setText(QStringLiteral("0"));
    }
    // The value comes from the up-down's position, not from the text.
    const int v = upDowns[value]->position();
    setGeneral(m_ctx.preferences.grid, value, v);
    // The document is written and redrawn only when its value differs, so retyping the same number
    // draws nothing.
    if (TFD* doc = active(); doc && doc->document().Grille[value] != v) {
        doc->document().Grille[value] = v;
        redrawGrid(doc);
    }
}

void GridMarksCommands::GRIL_Couleur()
{
    ColorRef colour = m_page.xCoG->brushColour();
    // A refused dialog leaves the swatch, the preferences and the document as they were.
    if (!m_dialogs.chooseColour(colour))
        return;
    m_page.xCoG->setBrushColour(colour);
    m_ctx.preferences.grid.colour = colour;
    if (TFD* doc = active(); doc && doc->document().Grille[gridlayout::kColour] != int(colour)) {
        doc->document().Grille[gridlayout::kColour] = int(colour);
        redrawGrid(doc);
    }
}

void GridMarksCommands::GRIL_General()
{
    // Unchecking the box changes nothing; checking it overwrites all six of the document's grid
    // values with the general ones.
    if (!m_page.ckGGN->isChecked())
        return;
    if (TFD* doc = active()) {
        doc->document().Grille = valuesOf(m_ctx.preferences.grid);
        redrawGrid(doc);
    }
}

void GridMarksCommands::GRIL_ParDefaut()
{
    UpDown* upDowns[] = {m_page.UpGauc, m_page.UpDroi, m_page.UpHaut, m_page.UpBass};
    QLineEdit* edits[] = {m_page.edGauc, m_page.edDroi, m_page.edHaut, m_page.edBass};
    for (int k = 0; k < 4; ++k) {
        // With the edits quiet, setting the four positions does not call GRIL_Change four times.
        // The preferences and the document are written below with one redraw, and divisions and
        // colour keep their values.
        const QSignalBlocker quiet(edits[k]);
        upDowns[k]->setPosition(kDefaultMargins[k]);
    }
    GridSettings& g = m_ctx.preferences.grid;
    g.left = kDefaultMargins[0];
    g.right = kDefaultMargins[1];
    g.top = kDefaultMargins[2];
    g.bottom = kDefaultMargins[3];
    if (TFD* doc = active()) {
        for (int k = 0; k < 4; ++k)
            doc->document().Grille[gridlayout::kLeft + k] = kDefaultMargins[k];
        redrawGrid(doc);
    }
}

void GridMarksCommands::GRIL_Magnetisme()
{
    // The caption names the action the item would take: checked shows the switch-off text,
    // unchecked the switch-on text.
    showCaption(m_gridMagnetismItem, m_page.ckMagnG->isChecked() ? kGridMagnetismOff : kGridMagnetismOn);
}

void GridMarksCommands::GRIL_Magnetisme_menu() { m_page.ckMagnG->toggle(); }

QString GridMarksCommands::ComposerLigneGrille() const
{
    const GridSettings& g = m_ctx.preferences.grid;
    const QString stored = m_ctx.preferences.LignesPreferences.value(kLineQ);
    // Showing or hiding the grid alone is no change.
    if (valuesOf(g) == valuesOf(m_startupGrid))
        return stored;
    // Otherwise the line is composed with shown taken from the page's box. Example: left moved
    // from 9 to 12 makes the values differ, so a new line is composed.
    GridSettings written = g;
    written.shown = m_page.ckGRL->isChecked();
    return composerLigneGrille(written);
}

// ---- marks ----------------------------------------------------------------------------

void GridMarksCommands::REPE_Afficher()
{
    const bool shown = m_page.ckRep->isChecked();
    // The caption offers the opposite of the current state. The active document redraws its marks
    // with the general list and the shown flag.
    showCaption(m_marksShownItem, shown ? kHideMarks : kShowMarks);
    if (TFD* doc = active())
        doc->DessinerReperes(m_ctx.preferences.generalMarks, shown);
}

void GridMarksCommands::REPE_Afficher_menu() { m_page.ckRep->toggle(); }

void GridMarksCommands::REPE_Couleur()
{
    ColorRef colour = m_page.xCoR->brushColour();
    if (!m_dialogs.chooseColour(colour))
        return;
    m_page.xCoR->setBrushColour(colour);
    // The colour goes to the environment's display settings, and REPE_Afficher redraws with it.
    m_documents.environment().display.markColour = colour;
    REPE_Afficher();
}

void GridMarksCommands::REPE_Magnetisme()
{
    showCaption(m_marksMagnetismItem, m_page.ckMagn->isChecked() ? kMarksMagnetismOff : kMarksMagnetismOn);
}

void GridMarksCommands::REPE_Magnetisme_menu()
{
    m_page.ckMagn->toggle();
    // The caption is refreshed here right after the toggle.
    REPE_Magnetisme();
}

void GridMarksCommands::REPE_Supprimer()
{
    // Any answer but Yes leaves every mark in place.
    const DialogButton answer = m_dialogs.ask(m_ctx.text(kDeleteMarks) + QLatin1String(" ?"), DialogKind::Confirmation,
                                              DialogButton::Yes | DialogButton::No);
    if (answer != DialogButton::Yes)
        return;
    // Checked marks go from the general list and from the active document's. Then the page
    // rebuilds its rows and the marks redraw.
    SupprimerReperesCoches(m_ctx.preferences.generalMarks);
    if (TFD* doc = active())
        SupprimerReperesCoches(doc->document().ReperesDocument);
    ReconstruireReperes();
}

void GridMarksCommands::ReconstruireReperes()
{
    TFD* doc = active();
    // The rows made now, and those made later as the box scrolls, bind as they come.
    m_page.ReconstruireReperes(m_ctx.preferences.generalMarks, doc ? &doc->document().ReperesDocument : nullptr,
                               m_ctx.language.TextesLangue);
    REPE_Afficher();
}

void GridMarksCommands::bindRow(MarkFrame* row)
{
    // clicked fires on a user's click, not on setChecked, so the silent unchecks elsewhere never
    // reach these handlers.
    connect(row->tsxh_afm, &QCheckBox::clicked, this, [this] { PlacerReperes(); });
    connect(row->tsxh_vis, &QCheckBox::clicked, this, [this, row] { SelectionnerRepere(row); });
    connect(row->tsxh_gen, &QCheckBox::clicked, this, [this, row] { ChangerRepereGeneral(row); });
    connect(row->tsxh_sup, &QCheckBox::clicked, this, [this, row] { MemoriserRepere(row); });
    connect(row->upt, &UpDown::positionChanged, this, [this, row] { ChangerReperePosition(row); });
    connect(row->upl, &UpDown::positionChanged, this, [this, row] { ChangerReperePosition(row); });
    // The position of the selected mark may be typed.
    const bool selected = row->tsxh_vis->isChecked();
    const bool horizontal = horizontalRow(row);
    for (QWidget* w : {static_cast<QWidget*>(horizontal ? row->upt : row->upl),
                       static_cast<QWidget*>(horizontal ? row->tsxh_t : row->tsxh_l)})
        w->setEnabled(selected);
}

void GridMarksCommands::MemoriserRepere(const MarkFrame* row)
{
    // All six fields are copied from the row's widgets. A list with no record of the row's name is
    // skipped, as a mark may sit in only one list.
    const auto store = [row](ElemREP* mark) {
        if (!mark)
            return;
        mark->X = row->upl->position();
        mark->Y = row->upt->position();
        mark->Affiche = row->tsxh_afm->isChecked();
        mark->General = row->tsxh_gen->isChecked();
        mark->ASupprimer = row->tsxh_sup->isChecked();
        mark->Selectionne = row->tsxh_vis->isChecked();
    };
    store(repereNomme(m_ctx.preferences.generalMarks, row->objectName()));
    if (TFD* doc = active())
        store(repereNomme(doc->document().ReperesDocument, row->objectName()));
}

void GridMarksCommands::PlacerReperes()
{
    for (MarkFrame* row : m_page.markRows()) {
        // A hidden mark cannot be selected: its selection box is disabled and silently unchecked
        // before the row is stored.
        const bool shown = row->tsxh_afm->isChecked();
        row->tsxh_vis->setEnabled(shown);
        if (!shown) {
            const QSignalBlocker quiet(row->tsxh_vis);
            row->tsxh_vis->setChecked(false);
        }
        MemoriserRepere(row);
    }
    REPE_Afficher();
}

void GridMarksCommands::SelectionnerRepere(MarkFrame* row)
{
    const bool selected = row->tsxh_vis->isChecked();
    if (selected) {
        // One mark is selected: the others' records too, rows made or not.
        const auto unselect = [&row](EnsREP& marks) {
            for (ElemREP& mark : marks)
                if (mark.Nom != row->objectName())
                    mark.Selectionne = 0;
        };
        unselect(m_ctx.preferences.generalMarks);
        if (TFD* doc = active())
            unselect(doc->document().ReperesDocument);
        for (MarkFrame* other : m_page.markRows())
            if (other != row) {
                const QSignalBlocker quiet(other->tsxh_vis);
                other->tsxh_vis->setChecked(false);
            }
    }
    // Stored after the others are cleared, so this row's own record keeps its selection.
    MemoriserRepere(row);
    // Only the selected mark's own position box may be typed in.
    for (MarkFrame* r : m_page.markRows()) {
        const bool on = r->tsxh_vis->isChecked();
        const bool horizontal = horizontalRow(r);
        // Every row's four position widgets are disabled, then the axis's pair is enabled again on
        // the selected row only.
        for (QWidget* w : {static_cast<QWidget*>(r->upt), static_cast<QWidget*>(r->tsxh_t),
                           static_cast<QWidget*>(r->upl), static_cast<QWidget*>(r->tsxh_l)})
            w->setEnabled(false);
        (horizontal ? static_cast<QWidget*>(r->upt) : r->upl)->setEnabled(on);
        (horizontal ? static_cast<QWidget*>(r->tsxh_t) : r->tsxh_l)->setEnabled(on);
    }
    REPE_Afficher();
}

void GridMarksCommands::ChangerRepereGeneral(MarkFrame* row)
{
    EnsREP& general = m_ctx.preferences.generalMarks;
    TFD* doc = active();
    const QString name = row->objectName();
    // Checked: the record moves from the document's list to the general one with General set to 1.
    // Without a document nothing moves.
    if (row->tsxh_gen->isChecked()) {
        if (!doc)
            return;
        EnsREP& own = doc->document().ReperesDocument;
        if (ElemREP* mark = repereNomme(own, name)) {
            // The copy is taken before erase, which invalidates mark; the index is its distance
            // from the start of the list's storage.
            ElemREP moved = *mark;
            moved.General = 1;
            own.erase(own.begin() + (mark - own.data()));
            general.push_back(moved);
        }
        return;
    }
    // Unchecked with no document: after No the box is checked again silently and nothing moves.
    // After Yes the general record is erased and the page is rebuilt. With a document there is no
    // question, and the record moves to the document's list with General 0.
    if (!doc && m_dialogs.ask(m_ctx.text(kNoFileMarkGoes), DialogKind::Confirmation,
                              DialogButton::Yes | DialogButton::No) != DialogButton::Yes) {
        const QSignalBlocker quiet(row->tsxh_gen);
        row->tsxh_gen->setChecked(true);
        return;
    }
    if (ElemREP* mark = repereNomme(general, name)) {
        ElemREP moved = *mark;
        moved.General = 0;
        general.erase(general.begin() + (mark - general.data()));
        if (doc)
            doc->document().ReperesDocument.push_back(moved);
    }
    if (!doc)
        ReconstruireReperes();
}

void GridMarksCommands::ChangerReperePosition(MarkFrame* row)
{
    TFD* doc = active();
    if (!doc)
        return;
    QLineEdit* edit = horizontalRow(row) ? row->tsxh_t : row->tsxh_l;
    // An emptied box shows 0 without calling this method again.
    if (edit->text().isEmpty()) {
        const QSignalBlocker quiet(edit);
        edit->setText(QStringLiteral("0"));
    }
    MemoriserRepere(row);
    REPE_Afficher();
}

QString GridMarksCommands::ComposerLigneReperes() const
{
    // The general marks only, after the letter P.
    const QString line = QStringLiteral("P") + ComposerValeurReperes(m_ctx.preferences.generalMarks);
    return line;
}

// ---- selection frame ------------------------------------------------------------------

void GridMarksCommands::SELE_CadreCoul()
{
    ColorRef colour = m_documents.environment().display.frameColour;
    if (!m_dialogs.chooseColour(colour))
        return;
    m_documents.environment().display.frameColour = colour;
    // Only the active document redraws.
    if (TFD* doc = active())
        doc->redraw();
}

void GridMarksCommands::SELE_CadreEpaiss(int thickness)
{
    // Kept in 1 to 10: 0 becomes 1, 15 becomes 10.
    m_documents.environment().display.frameWidth = std::clamp(thickness, 1, 10);
    if (TFD* doc = active())
        doc->redraw();
}
