/*
 * Fills the folder and sub-folder combo boxes and the thumbnail board from ListeDessins, whose
 * lines hold a folder, a sub-folder and an entry joined by a separator. It can also merge a chosen
 * thumbnail into the drawing. V_MeubDoss lists the sub-folders of the chosen folder and then calls
 * V_MeubSsdo, which keeps the matching entries in vignettes and passes them to
 * V_AfficherVignettes. That call splits each entry into a name and a text and keeps the decoded
 * text in vignettesDecodees at the same index, which V_AjoutImageListe reads by board position.
 * The rest loads or shows the background picture, sets up editing over a temporary picture,
 * toggles the help pages and switches the editor's tabs.
 */
#include "VectorEditorArea.h"

#include "EditorToolbox.h"

#include "DrawingOperations.h"
#include "DrawingThumbnails.h"
#include "EditorCanvas.h"
#include "VectorEditorPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "records/ElementList.h"
#include "text/Scrambling.h"
#include "widgets/PreviewBoard.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Joins the fields of a ListeDessins line: folder, sub-folder, then an entry that
// V_AfficherVignettes splits again at its first separator into a name and an encoded text.
constexpr QStringView kFieldSeparator = u"$!!$";
constexpr int kCannotOpen = 143; // "Ouverture impossible : "

// Keeps all but the last count characters, clamped at zero so a shorter text gives an empty
// string; e.g. withoutLast("maison.vtg", 4) is "maison" and withoutLast("ab", 7) is "".
QString withoutLast(const QString& text, int count)
{
    return text.left(std::max<qsizetype>(0, text.size() - count));
}

} // namespace

void VectorEditorArea::V_MeubDoss()
{
    editorPage();
    m_guard = true;
    // With nothing chosen but folders present, the first folder is taken so the listing below has
    // a folder to match.
    if (tsxh_cbVR->currentIndex() < 0 && tsxh_cbVR->count() > 0)
        tsxh_cbVR->setCurrentIndex(0);
    const QString folder = tsxh_cbVR->currentText();
    QStringList subFolders;
    // Only lines with at least two fields count; each sub-folder is added once whatever the line
    // order, then the list is sorted.
    for (const QString& line : m_env.context().lists.ListeDessins) {
        const QStringList fields = line.split(kFieldSeparator.toString());
        if (fields.size() >= 2 && fields[0] == folder && !subFolders.contains(fields[1]))
            subFolders.append(fields[1]);
    }
    subFolders.sort();
    tsxh_cbVS->clear();
    tsxh_cbVS->addItems(subFolders);
    // An empty list leaves no sub-folder chosen rather than a stale one.
    tsxh_cbVS->setCurrentIndex(subFolders.isEmpty() ? -1 : 0);
    m_guard = false;
    // The entries are refreshed after the sub-folders so the board follows the newly chosen folder
    // at once.
    V_MeubSsdo();
    // Focus goes back to the folder box only during interactive use: not while replaying, while
    // the interface is busy or during startup.
    if (!m_rejeu && !m_env.context().flags.interfaceBusy && !m_env.context().flags.DemarrageEnCours)
        tsxh_cbVR->setFocus();
}

void VectorEditorArea::V_MeubSsdo()
{
    editorPage();
    m_guard = true;
    const QString folder = tsxh_cbVR->currentText();
    const QString subFolder = tsxh_cbVS->currentText();
    QStringList entries;
    for (const QString& line : m_env.context().lists.ListeDessins) {
        const qsizetype first = line.indexOf(kFieldSeparator);
        // A line with fewer than two separators is skipped; everything after the second separator,
        // including further separators, becomes the entry.
        const qsizetype second = first < 0 ? -1 : line.indexOf(kFieldSeparator, first + kFieldSeparator.size());
        if (second < 0)
            continue;
        // Both the folder and the sub-folder field must match exactly.
        if (QStringView(line).left(first) != folder)
            continue;
        if (QStringView(line).mid(first + kFieldSeparator.size(), second - first - kFieldSeparator.size()) != subFolder)
            continue;
        entries.append(line.mid(second + kFieldSeparator.size()));
    }
    // vignettes is updated even when the board is not repainted, so V_AjoutImageListe always
    // indexes the current listing.
    vignettes = entries;
    m_guard = false;
    const AppFlags& flags = m_env.context().flags;
    // The board is rebuilt only outside replay, busy interface and startup; in those states only
    // vignettes changes.
    if (!m_rejeu && !flags.interfaceBusy && !flags.DemarrageEnCours)
        V_AfficherVignettes(entries);
}

void VectorEditorArea::V_AfficherVignettes(const QStringList& entries)
{
    VectorEditorPage* p = editorPage();
    const WaitCursor busy;
    // Only while a free transformation is active on the shown editor is BloquerInterface called,
    // with true before the rebuild and false after it.
    const bool unblock = m_editorShown && m_state.TransfLibreActive;
    if (unblock && hooks.BloquerInterface)
        hooks.BloquerInterface(true);
    vignettes = entries;
    vignettesDecodees.clear();
    QVector<BoardCell> cells;
    cells.reserve(entries.size());
    for (const QString& entry : entries) {
        const qsizetype at = entry.indexOf(kFieldSeparator);
        // An entry without a separator is taken whole as the name, with an empty text.
        const QString name = at < 0 ? entry : entry.left(at);
        const QString text = at < 0 ? QString() : DecoderTexte(entry.mid(at + kFieldSeparator.size()));
        // One text is appended per entry, empty or not, so vignettesDecodees stays index-aligned
        // with vignettes and with the board cells.
        vignettesDecodees.append(text);
        // The caption drops the last seven characters of the name; e.g. a 12-character name shows
        // its first 5.
        cells.append(BoardCell{text, withoutLast(name, 7)});
    }
    p->scbVTG->setCells(cells);
    if (unblock && hooks.BloquerInterface)
        hooks.BloquerInterface(false);
}

void VectorEditorArea::V_AjoutImageListe(int n)
{
    // An index outside the decoded list, such as -1 for no cell, is ignored.
    if (n < 0 || n >= vignettesDecodees.size())
        return;
    VectorEditorPage* p = editorPage();
    p->btoeil->setChecked(false);
    // The current selection is saved only when non-empty, so an earlier saved selection is not
    // overwritten by an empty one.
    if (!m_state.TracesSelect.isEmpty()) {
        m_state.TracesSelectPrec = m_state.TracesSelect;
        m_state.TracesSelect.clear();
    }
    m_state.DessinModifie = true;
    m_state.CalculerCentreImage(p->imDV->size(), true);
    // The text is read into EqVtgLu, copied into DessinImporte and then merged into the drawing by
    // V_FusionnerDessin.
    m_state.V_LireVtg(vignettesDecodees.at(n), true);
    m_state.DessinImporte = CopierVtg(m_state.EqVtgLu);
    ::V_FusionnerDessin(m_state, true, false, false);
    // Guarantees a first record before front() is used.
    if (m_state.DessinVtg.empty())
        m_state.DessinVtg.resize(1);
    icVTG& record = m_state.DessinVtg.front();
    // An unnamed drawing takes the entry's name minus its last four characters.
    if (record.Chaines[0].isEmpty()) {
        const QString entry = vignettes.value(n);
        const qsizetype at = entry.indexOf(kFieldSeparator);
        record.Chaines[0] = withoutLast(at < 0 ? entry : entry.left(at), 4);
    }
    m_state.ModeRedessin = 10;
    // Step 58 is recorded after the merge and before the frame opens over the added traces.
    V_EnregEtape(58, true);
    // The added traces are placed through the frame opened over them.
    m_state.InsertionEnCours = true;
    if (hooks.V_TF09_Transformer)
        hooks.V_TF09_Transformer();
}

bool VectorEditorArea::V_ChargerFond(const QString& path, bool keepOffset)
{
    const BackgroundLoad result = ::V_ChargerFond(m_state, path, keepOffset);
    // A failed load always returns false; a message is shown only when the loader gives a reason.
    if (!result.loaded) {
        // A file that exists but does not load is told as the loader tells it
        // ("Ouverture impossible : " and the path unless it names its own texts).
        if (!result.reason.isEmpty()) {
            QStringList parts;
            // Each message number from the loader becomes text; the texts are joined with spaces
            // and the path is appended right after the last one with no separator added.
            for (const int entry : result.messageTexts)
                parts.append(m_env.context().text(entry));
            if (parts.isEmpty())
                parts.append(m_env.context().text(kCannotOpen));
            m_env.dialogs().showMessage(parts.join(QStringLiteral(" ")) + path, DialogKind::Warning);
        }
        return false;
    }
    ::V_DessinerFond(m_state, m_page && m_page->ckarp->isChecked());
    V_RafraichirVue();
    return true;
}

void VectorEditorArea::V_ANEX_ArrierePlan()
{
    VectorEditorPage* p = editorPage();
    ::V_DessinerFond(m_state, p->ckarp->isChecked());
    // In the eye view the panel is shown, the right panel disabled and only the traces drawn; no
    // step is recorded.
    if (p->btoeil->isChecked()) {
        p->p30_Vgts1->show();
        p->p20_VtgsD->setEnabled(false);
        V_DessinerTracesSeuls();
        return;
    }
    p->p30_Vgts1->hide();
    p->p20_VtgsD->setEnabled(true);
    // Step 0 without recording repaints the full drawing.
    V_EnregEtape(0, false);
}

bool VectorEditorArea::V_EditerSurImage()
{
    VectorEditorPage* p = editorPage();
    // miseEnPlaceSurImage stays set for the whole set-up and is passed to the history snapshots;
    // it is cleared on both the failure and success paths.
    miseEnPlaceSurImage = true;
    p->ckarp->setChecked(true);
    const QString path = QDir(m_env.context().paths.temp).filePath(QStringLiteral("ajoutvtg.bmp"));
    // The picture is first loaded into a throwaway state, so a failed load leaves m_state and the
    // closed editor untouched.
    VectorEditorState probe;
    const BackgroundLoad first = ::V_ChargerFond(probe, path, true);
    if (!first.loaded) {
        miseEnPlaceSurImage = false;
        return false;
    }
    V_OuvrirEditeur();
    // A new drawing is started when there is none or its first record has no traces.
    if (m_state.DessinVtg.empty() || m_state.DessinVtg.front().Traces.empty())
        V_NouveauDessin();
    m_state.ImageFondVtg = probe.ImageFondVtg;
    const QSize picture = m_state.ImageFondVtg.size();
    // The picture is centred on the page; e.g. a page 800 wide and a picture 600 wide give
    // FondVtgX 100.
    m_state.FondVtgX = float(m_state.PageVtgLargeur - picture.width()) / 2;
    m_state.FondVtgY = float(m_state.PageVtgHauteur - picture.height()) / 2;
    m_state.DessinModifie = true;
    // Guarantees the first record before its header is written.
    if (m_state.DessinVtg.empty())
        m_state.DessinVtg.resize(1);
    // The header holds the background path, which V_RetourEtape compares to reload the picture
    // when a step changes it.
    m_state.DessinVtg.front().Chaines[0] = path;
    V_PlacerFond(m_state);
    ::V_DessinerFond(m_state, true);
    miseEnPlaceSurImage = false;
    m_state.ModeRedessin = 0;
    V_EnregEtape(52, true);
    m_tools->V_IMDV_DblClic();
    return true;
}

void VectorEditorArea::V_AD01_Rubriques()
{
    // Acts as a toggle: when help page 20 is already shown it is hidden; otherwise the index page
    // is shown under that number.
    if (hooks.helpPageShown && hooks.helpPageShown() == 20) {
        if (hooks.hideHelpPage)
            hooks.hideHelpPage();
        return;
    }
    if (hooks.showHelpPage)
        hooks.showHelpPage(m_env.context().paths.under(QStringLiteral("aides/aidev/index.html")), 20);
}

void VectorEditorArea::V_AD05_Exercices()
{
    // Same toggle as V_AD01_Rubriques, under page number 21.
    if (hooks.helpPageShown && hooks.helpPageShown() == 21) {
        if (hooks.hideHelpPage)
            hooks.hideHelpPage();
        return;
    }
    if (hooks.showHelpPage)
        hooks.showHelpPage(m_env.context().paths.under(QStringLiteral("aides/exercicesv/index.html")), 21);
}

void VectorEditorArea::V_AD04_Details()
{
    if (hooks.OuvrirDocumentBase)
        hooks.OuvrirDocumentBase(QStringLiteral("DUDEZIZER.chm"));
}

void VectorEditorArea::V_AF07_Raccourcis()
{
    editorPage()->pgVTG->setCurrentIndex(VectorEditorPage::kShortcutsPage);
}

void VectorEditorArea::V_AF20_Disp()
{
    alignement();
    QTabWidget* pages = editorPage()->pgVTG;
    const int align = VectorEditorPage::kAlignPage;
    // Switches between the alignment and folder tabs; from any other tab it goes to the alignment
    // tab.
    pages->setCurrentIndex(pages->currentIndex() == align ? VectorEditorPage::kFoldersPage : align);
}

void VectorEditorArea::V_AF20_Listes()
{
    // listesDossiers is set before the tab changes.
    listesDossiers = true;
    editorPage()->pgVTG->setCurrentIndex(VectorEditorPage::kFoldersPage);
}
