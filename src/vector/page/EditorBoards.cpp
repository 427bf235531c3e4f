// The editor page's boards: the charge board of the drawings library, the
// thumbnail panel, the background picture, the editor over a picture, and the
// help and display commands.
#include "vector/page/EditorBoards.h"
#include "language/CommonTexts.h"

#include "vector/page/VectorEditorArea.h"
#include "vector/model/BackgroundPicture.h"
#include "vector/page/EditorHost.h"

#include "vector/page/EditorToolbox.h"
#include "vector/page/EditorTransforms.h"

#include "vector/model/DrawingOperations.h"
#include "vector/model/DrawingReading.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/EditorShortcuts.h"
#include "vector/model/EditorTexts.h"
#include "vector/page/HelpPages.h"
#include "vector/page/VectorEditorPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/CategoryLists.h"
#include "records/ElementList.h"
#include "text/Scrambling.h"
#include "widgets/PreviewBoard.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Separates the fields of a catalogue line (category, sub-folder, rest) and, inside an entry, the
// file name from its scrambled text.
constexpr QStringView kFieldSeparator = u"$!!$";
// The pages of the help window the editor's help shows.
constexpr int kHelpTopicsPage = 20;
// Both page numbers are compared with host().helpPageShown(), so a second call for the same page
// hides it.
constexpr int kExercisesPage = 21;

// Drops the last count characters and clamps at empty: withoutLast("Chef 01.vtg", 7) gives "Chef",
// withoutLast("Chef 01.vtg", 4) gives "Chef 01", and withoutLast("ab", 7) gives "".
QString withoutLast(const QString& text, int count)
{
    return text.left(std::max<qsizetype>(0, text.size() - count));
}

} // namespace

EditorBoards::EditorBoards(VectorEditorArea& area) : QObject(&area), m_area(area) {}

void EditorBoards::remplirListe(QComboBox* list, DrawingNameKind kind, const QStringList& names,
                                const QString& chosen)
{
    const CategoryLists& lists = m_area.m_env.context().lists.categories;
    // Shown in the user's language, in its alphabetical order; each item keeps
    // the catalogue's own name.
    QList<std::pair<QString, QString>> items;
    for (const QString& name : names)
        items.append({drawingLabel(lists, kind, name), name});
    // The sort is stable and ignores case, so labels that compare equal keep the catalogue's
    // order.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0; });
    list->clear();
    for (const auto& [label, name] : items)
        list->addItem(label, name);
    const int at = list->findData(chosen);
    // If the chosen name is not among the items, the first item is chosen; an empty list gets
    // index -1, meaning no selection.
    list->setCurrentIndex(at >= 0 ? at : list->count() > 0 ? 0 : -1);
}

void EditorBoards::remplirCategories(const QStringList& categories)
{
    m_area.editorPage();
    // m_guard stays raised for the whole refill of the category list and is lowered as soon as it
    // is done.
    m_area.m_guard = true;
    remplirListe(m_area.tsxh_cbVR, DrawingNameKind::Category, categories, m_area.tsxh_cbVR->currentData().toString());
    m_area.m_guard = false;
}

void EditorBoards::suivreLangue()
{
    // Does nothing before the editor page exists.
    if (!m_area.m_page)
        return;
    // The sub-folder's catalogue name is read before the categories are refilled, because the
    // sub-folders listed depend on the category chosen.
    const QString subFolder = m_area.tsxh_cbVS->currentData().toString();
    QStringList categories;
    // The categories are taken back from the list's item data, which holds the catalogue names, so
    // only the labels change language.
    for (int i = 0; i < m_area.tsxh_cbVR->count(); ++i)
        categories.append(m_area.tsxh_cbVR->itemData(i).toString());
    remplirCategories(categories);
    m_area.m_guard = true;
    remplirListe(m_area.tsxh_cbVS, DrawingNameKind::SubFolder, sousDossiers(), subFolder);
    m_area.m_guard = false;
    // The thumbnails shown keep their drawings; their hints take the language.
    V_AfficherVignettes(vignettes);
}

// Keeps lines with at least two fields whose first field is the chosen category. Sub-folders are
// listed once each, in order of first appearance: "A$!!$B$!!$x" and "A$!!$B$!!$y" give just B for
// category A.
QStringList EditorBoards::sousDossiers() const
{
    const QString folder = m_area.tsxh_cbVR->currentData().toString();
    QStringList subFolders;
    for (const QString& line : m_area.m_env.context().lists.ListeDessins) {
        const QStringList fields = line.split(kFieldSeparator.toString());
        if (fields.size() >= 2 && fields[0] == folder && !subFolders.contains(fields[1]))
            subFolders.append(fields[1]);
    }
    return subFolders;
}

void EditorBoards::V_MeubDoss()
{
    m_area.editorPage();
    m_area.m_guard = true;
    // With no category chosen but some listed, the first category is chosen before its sub-folders
    // are listed.
    if (m_area.tsxh_cbVR->currentIndex() < 0 && m_area.tsxh_cbVR->count() > 0)
        m_area.tsxh_cbVR->setCurrentIndex(0);
    remplirListe(m_area.tsxh_cbVS, DrawingNameKind::SubFolder, sousDossiers(), QString());
    m_area.m_guard = false;
    // Called after m_guard is lowered, because V_MeubSsdo raises and lowers the flag itself.
    V_MeubSsdo();
    // Focus moves to the category list only outside replay, interface-busy and startup.
    if (!m_area.m_rejeu && !m_area.m_env.context().flags.interfaceBusy && !m_area.m_env.context().flags.DemarrageEnCours)
        m_area.tsxh_cbVR->setFocus();
}

void EditorBoards::V_MeubSsdo()
{
    m_area.editorPage();
    m_area.m_guard = true;
    const QString folder = m_area.tsxh_cbVR->currentData().toString();
    const QString subFolder = m_area.tsxh_cbVS->currentData().toString();
    QStringList entries;
    for (const QString& line : m_area.m_env.context().lists.ListeDessins) {
        // A line needs at least two separators. For "A$!!$B$!!$Chef 01.vtg$!!$…", the part before
        // the first separator is the category, the part between the two is the sub-folder, and the
        // rest is the entry.
        const qsizetype first = line.indexOf(kFieldSeparator);
        const qsizetype second = first < 0 ? -1 : line.indexOf(kFieldSeparator, first + kFieldSeparator.size());
        if (second < 0)
            continue;
        if (QStringView(line).left(first) != folder)
            continue;
        if (QStringView(line).mid(first + kFieldSeparator.size(), second - first - kFieldSeparator.size()) != subFolder)
            continue;
        entries.append(line.mid(second + kFieldSeparator.size()));
    }
    // The entries are kept even when the panel is not drawn (during replay, while the interface is
    // busy or at startup).
    vignettes = entries;
    m_area.m_guard = false;
    const AppFlags& flags = m_area.m_env.context().flags;
    if (!m_area.m_rejeu && !flags.interfaceBusy && !flags.DemarrageEnCours)
        V_AfficherVignettes(entries);
}

void EditorBoards::V_AfficherVignettes(const QStringList& entries)
{
    VectorEditorPage* p = m_area.editorPage();
    const WaitCursor busy;
    // When the editor is shown and a free transformation is active, the interface is blocked while
    // the panel fills and released afterwards.
    const bool unblock = m_area.m_editorShown && m_area.m_state.TransfLibreActive;
    if (unblock)
        m_area.host().BloquerInterface(true);
    vignettes = entries;
    // vignettesDecodees is refilled in step with vignettes, one text per entry in the same order,
    // so a panel index names the same item in both lists.
    vignettesDecodees.clear();
    QVector<BoardCell> cells;
    cells.reserve(entries.size());
    for (const QString& entry : entries) {
        const qsizetype at = entry.indexOf(kFieldSeparator);
        const QString name = at < 0 ? entry : entry.left(at);
        // An entry with no separator is taken whole as the name and gets an empty text.
        const QString text = at < 0 ? QString() : DecoderTexte(entry.mid(at + kFieldSeparator.size()));
        vignettesDecodees.append(text);
        // "Chef 01.vtg" is the drawing "Chef", named in the user's language.
        BoardCell cell;
        cell.path = text;
        cell.hint = drawingLabel(m_area.m_env.context().lists.categories, DrawingNameKind::Drawing, withoutLast(name, 7));
        cells.append(cell);
    }
    p->scbVTG->setCells(cells);
    if (unblock)
        m_area.host().BloquerInterface(false);
}

void EditorBoards::V_AjoutImageListe(int n)
{
    // Out-of-range indices are ignored; the check is made against the decoded texts, which
    // V_AfficherVignettes fills entry by entry.
    if (n < 0 || n >= vignettesDecodees.size())
        return;
    const QString entry = vignettes.value(n);
    const qsizetype at = entry.indexOf(kFieldSeparator);
    const QString file = at < 0 ? entry : entry.left(at);
    // From "Chef 01.vtg", the drawing's name is "Chef 01" and the name shown in a refusal is
    // "Chef".
    ajouterDessin(vignettesDecodees.at(n), withoutLast(file, 4), withoutLast(file, 7));
}

bool EditorBoards::ajouterDessin(const QString& text, const QString& name, const QString& shownName)
{
    VectorEditorPage* p = m_area.editorPage();
    // The image centre is worked out from the canvas size before the reading settings are taken
    // from the state.
    m_area.m_state.CalculerCentreImage(p->imDV->size(), true);
    // A drawing that does not read whole is refused, the drawing untouched.
    const DrawingReading read = readWholeDrawing(text, m_area.m_state.readingSettings(true));
    if (!read.ok()) {
        m_area.m_env.dialogs().showMessage(drawingRefusal(&m_area.m_env.context().language, shownName, read),
                                           DialogKind::Warning);
        return false;
    }
    p->btoeil->setChecked(false);
    // The earlier selection is saved only when there is one, so an empty selection never
    // overwrites an earlier saved one.
    if (!m_area.m_state.TracesSelect.isEmpty()) {
        m_area.m_state.TracesSelectPrec = m_area.m_state.TracesSelect;
        m_area.m_state.TracesSelect.clear();
    }
    m_area.m_state.DessinModifie = true;
    m_area.m_state.takeRead(read.drawing);
    // The read drawing becomes the imported one, which V_FusionnerDessin then merges into
    // DessinVtg.
    m_area.m_state.DessinImporte = CopierVtg(m_area.m_state.EqVtgLu);
    ::V_FusionnerDessin(m_area.m_state, true, false, false);
    // Makes sure a first record exists before its header string is read.
    if (m_area.m_state.DessinVtg.empty())
        m_area.m_state.DessinVtg.resize(1);
    icVTG& record = m_area.m_state.DessinVtg.front();
    // Only a drawing with an empty header string takes the added drawing's name.
    if (record.Chaines[0].isEmpty())
        record.Chaines[0] = name;
    m_area.m_state.ModeRedessin = 10;
    // The step is recorded before insertion mode starts, so the transformation frame opens over
    // traces that are already part of the drawing.
    m_area.V_EnregEtape(58, true);
    // The added traces are placed through the frame opened over them.
    m_area.m_state.InsertionEnCours = true;
    m_area.transforms().V_TF09_Transformer();
    return true;
}

bool EditorBoards::V_ChargerFond(const QString& path, bool keepOffset)
{
    // The loader writes into the editor's state directly.
    const BackgroundLoad result = ::V_ChargerFond(m_area.m_state, path, keepOffset);
    if (!result.loaded) {
        // A file that exists but does not load is told as the loader tells it
        // ("Ouverture impossible : " and the path unless it names its own texts).
        if (!result.reason.isEmpty()) {
            QStringList parts;
            for (const int entry : result.messageTexts)
                parts.append(m_area.m_env.context().text(entry));
            if (parts.isEmpty())
                parts.append(m_area.m_env.context().text(commontexts::kCannotOpen));
            m_area.m_env.dialogs().showMessage(parts.join(QStringLiteral(" ")) + path, DialogKind::Warning);
        }
        return false;
    }
    ::V_DessinerFond(m_area.m_state, m_area.m_page && m_area.m_page->ckarp->isChecked());
    m_area.V_RafraichirVue();
    return true;
}

void EditorBoards::V_ANEX_ArrierePlan()
{
    VectorEditorPage* p = m_area.editorPage();
    ::V_DessinerFond(m_area.m_state, p->ckarp->isChecked());
    // With btoeil checked, only the traces are drawn, the left drawings panel is disabled, and no
    // step is recorded.
    if (p->btoeil->isChecked()) {
        p->p30_Vgts1->show();
        p->p20_VtgsD->setEnabled(false);
        m_area.V_DessinerTracesSeuls();
        return;
    }
    p->p30_Vgts1->hide();
    p->p20_VtgsD->setEnabled(true);
    // The background change is recorded as step 0, without saving.
    m_area.V_EnregEtape(0, false);
}

bool EditorBoards::V_EditerSurImage()
{
    VectorEditorPage* p = m_area.editorPage();
    m_area.miseEnPlaceSurImage = true;
    p->ckarp->setChecked(true);
    const QString path = QDir(m_area.m_env.context().paths.temp).filePath(QStringLiteral("ajoutvtg.bmp"));
    // The picture is loaded into a throwaway state first, so a picture that fails to load leaves
    // the editor's state and view untouched.
    VectorEditorState probe;
    const BackgroundLoad first = ::V_ChargerFond(probe, path, true);
    if (!first.loaded) {
        // The set-up flag is lowered on the failure path as well as at the end.
        m_area.miseEnPlaceSurImage = false;
        return false;
    }
    m_area.V_OuvrirEditeur();
    // A new drawing is started only when there is none or its first record has no traces.
    if (m_area.m_state.DessinVtg.empty() || m_area.m_state.DessinVtg.front().Traces.empty())
        m_area.V_NouveauDessin();
    m_area.m_state.ImageFondVtg = probe.ImageFondVtg;
    const QSize picture = m_area.m_state.ImageFondVtg.size();
    // Centres the picture on the page: on a 2000-unit-wide page, a picture 800 pixels wide gets
    // FondVtgX = 600.
    m_area.m_state.FondVtgX = float(m_area.m_state.PageVtgLargeur - picture.width()) / 2;
    m_area.m_state.FondVtgY = float(m_area.m_state.PageVtgHauteur - picture.height()) / 2;
    m_area.m_state.DessinModifie = true;
    if (m_area.m_state.DessinVtg.empty())
        m_area.m_state.DessinVtg.resize(1);
    // The header string of the drawing takes the picture's path.
    m_area.m_state.DessinVtg.front().Chaines[0] = path;
    V_PlacerFond(m_area.m_state);
    ::V_DessinerFond(m_area.m_state, true);
    m_area.miseEnPlaceSurImage = false;
    m_area.m_state.ModeRedessin = 0;
    m_area.V_EnregEtape(52, true);
    // The last step hands over to the canvas's double-click handler in the toolbox.
    m_area.m_tools->V_IMDV_DblClic();
    return true;
}

void EditorBoards::V_AD01_Rubriques() { afficherAide(QStringLiteral("aides/aidev"), kHelpTopicsPage); }

void EditorBoards::V_AD05_Exercices() { afficherAide(QStringLiteral("aides/exercicesv"), kExercisesPage); }

void EditorBoards::afficherAide(const QString& folder, int page)
{
    // Asked again for the page already shown, the help window hides instead.
    if (m_area.host().helpPageShown() == page) {
        m_area.host().hideHelpPage();
        return;
    }
    const AppContext& ctx = m_area.m_env.context();
    const QString index = QStringLiteral("index.html");
    const QString path = helppages::pageInLanguage(ctx.paths.under(folder), index, ctx.language.LangueCourante);
    // No index page was found in any language; the message names the folder's plain index.html.
    if (path.isEmpty()) {
        m_area.m_env.dialogs().showMessage(
            ctx.text(editortexts::kHelpNotFound) + QDir(ctx.paths.under(folder)).filePath(index), DialogKind::Warning);
        return;
    }
    m_area.host().showHelpPage(path, page);
}

void EditorBoards::V_AD04_Details()
{
    const AppContext& ctx = m_area.m_env.context();
    const QString name = QLatin1String(kDetailedHelpFile);
    const QString path = ctx.paths.under(name);
    // A missing file gets the help-not-found message; a file that exists but cannot be opened by
    // the host gets the cannot-open message.
    if (!QFileInfo(path).isFile()) {
        m_area.m_env.dialogs().showMessage(ctx.text(editortexts::kHelpNotFound) + path, DialogKind::Warning);
        return;
    }
    // No program on this system opens it: said as any file that cannot be opened.
    if (!m_area.host().OuvrirDocumentBase(name))
        m_area.m_env.dialogs().showMessage(ctx.text(commontexts::kCannotOpen) + path, DialogKind::Warning);
}

void EditorBoards::V_AF07_Raccourcis()
{
    VectorEditorPage* p = m_area.editorPage();
    const AppContext& ctx = m_area.m_env.context();
    // Written each time: in the language of the moment.
    p->lbRaccourcis->setText(editorShortcutsPage([&ctx](int n) { return ctx.text(n); }));
    p->pgVTG->setCurrentIndex(VectorEditorPage::kShortcutsPage);
}

void EditorBoards::V_AF20_Disp()
{
    m_area.alignement();
    QTabWidget* pages = m_area.editorPage()->pgVTG;
    const int align = VectorEditorPage::kAlignPage;
    // Toggles between the alignment page and the folders page; alignement() runs first in both
    // cases.
    pages->setCurrentIndex(pages->currentIndex() == align ? VectorEditorPage::kFoldersPage : align);
}

void EditorBoards::V_AF20_Listes()
{
    // Set before the folders page is shown.
    listesDossiers = true;
    m_area.editorPage()->pgVTG->setCurrentIndex(VectorEditorPage::kFoldersPage);
}
