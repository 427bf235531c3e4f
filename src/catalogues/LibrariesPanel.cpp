// The libraries panel p20_DessG: its controls, the "Listes" menu and the handlers
// that choose what the picture board shows.
#include "CatalogueArea.h"
#include "CatalogueHost.h"

#include "LibrariesLists.h"
#include "ThumbnailBoard.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "widgets/PreviewBoard.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// Language-table texts.
constexpr int kPictureMaskText = 398;
// Item 0 of tsxh_cbBD, the personal library.
constexpr int kPersonalLibraryText = 430;
// Put after the folder's path in the warning shown for a missing library folder.
constexpr int kLibraryMissingText = 784;
// Captions of the list combos, shown as placeholder text while no item is chosen; followLanguage
// reads them again through m_listCaption.
constexpr int kChargesText = 179;
constexpr int kPartitionsText = 182;
constexpr int kBordersText = 184;
constexpr int kOrnamentsText = 185;
constexpr int kPiecesText = 187;
// The hints of the category combos.
constexpr int kPartitionsHint = 65;
constexpr int kPiecesHint = 66;
constexpr int kBordersHint = 67;
constexpr int kChargesHint = 68;
constexpr int kOrnamentsHint = 69;
// The caption and hint of the size of a charge added, the hints of its sizes.
constexpr int kSizeCaption = 843; // "Taille :"
constexpr int kLargeSize = 844;   // "Grande taille"
constexpr int kMediumSize = 845;  // "Taille moyenne"
constexpr int kSmallSize = 841;   // "Petite taille"
constexpr int kTinySize = 842;    // "Très petite taille"

// What the board shows (ModeVignettes).
constexpr int kModeLibrary = 0;
// ModeVignettes decides which category list LI00_Autres and followLanguage read. Other modes leave
// those combos alone there.
constexpr int kModeShields = 1;
constexpr int kModePartitions = 2;
constexpr int kModePieces = 3;
constexpr int kModeCharges = 4;
constexpr int kModeBorders = 5;
constexpr int kModeOrnaments = 7;
constexpr int kModePositions = 9;
constexpr int kModeDrawings = 90;

// The size of a charge chosen at start in tsxw_Tay.
constexpr int kStartSize = 1;

// A bare widget with a margin-free box layout, owned by its parent, to hold combos or the size
// group.
QWidget* smallPanel(QWidget* parent, const char* name, QBoxLayout::Direction direction = QBoxLayout::LeftToRight)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QBoxLayout(direction, panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

// Adds the combo with stretch 1 to the panel's layout; the cast relies on the panel coming from
// smallPanel. The minimum contents length keeps long names from widening the narrow column.
QComboBox* comboIn(QWidget* panel, const char* name)
{
    auto* combo = new QComboBox(panel);
    combo->setObjectName(QLatin1String(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    static_cast<QBoxLayout*>(panel->layout())->addWidget(combo, 1);
    return combo;
}

void setShown(QWidget* panel, bool shown)
{
    // Accepts panels not built yet.
    if (panel)
        panel->setVisible(shown);
}

// The chosen item of a combo, the first when none is (and the combo has items).
int clampedChoice(QComboBox* combo)
{
    // Choosing item 0 here makes the combo show the item the handler uses. With no items the
    // result is still 0, so callers check it against their own lists.
    if (combo->currentIndex() < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
    return std::max(0, combo->currentIndex());
}

void setItems(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    // Index -1 for an empty list, so that the placeholder caption shows.
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

} // namespace

// bo_Modules is disabled while a handler of the panel works and enabled again
// when the outermost one ends, however it ends.
class ModulesBusy {
public:
    // The depth is m_modulesBusy, shared by every handler. In PreparerListeAutres, which calls
    // LI00_Autres, the outer guard takes the depth from 0 to 1 and disables the bar, while the
    // inner guard takes it to 2 and back to 1. Only the outer destructor, back at 0, enables the
    // bar again, early returns included.
    ModulesBusy(QWidget* bar, int& depth) : m_bar(bar), m_depth(depth)
    {
        if (m_depth++ == 0 && m_bar)
            m_bar->setEnabled(false);
    }
    ~ModulesBusy()
    {
        if (--m_depth == 0 && m_bar)
            m_bar->setEnabled(true);
    }
    // A copy would decrement the depth a second time.
    ModulesBusy(const ModulesBusy&) = delete;
    ModulesBusy& operator=(const ModulesBusy&) = delete;

private:
    QWidget* m_bar;
    int& m_depth;
};

QWidget* CatalogueArea::page()
{
    // Built on the first call. Every handler calls page() first, so the widgets exist before they
    // are used.
    if (!m_page)
        buildPanel();
    return m_page;
}

PreviewBoard* CatalogueArea::board()
{
    // Builds the panel if needed, so the board exists.
    page();
    return scbIMG;
}

void CatalogueArea::buildPanel()
{
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("p20_DessG"));
    auto* layout = new QVBoxLayout(m_page);
    layout->setContentsMargins(0, 0, 0, 0);

    bo_Modules = new QWidget(m_page);
    bo_Modules->setObjectName(QStringLiteral("bo_Modules"));
    auto* bar = new QGridLayout(bo_Modules);
    bar->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(bo_Modules);

    p30_D_List1 = smallPanel(bo_Modules, "p30_D_List1");
    tsxh_cbAut = comboIn(p30_D_List1, "tsxh_cbAut");
    // A library's name and its folder's each have a row: side by side in the
    // narrow column they would be cut.
    p30_D_List2 = smallPanel(bo_Modules, "p30_D_List2", QBoxLayout::TopToBottom);
    tsxh_cbBD = comboIn(p30_D_List2, "tsxh_cbBD");
    tsxh_cbBS = comboIn(p30_D_List2, "tsxh_cbBS");
    p30_D_List3 = smallPanel(bo_Modules, "p30_D_List3");
    tsxh_cbMeu = comboIn(p30_D_List3, "tsxh_cbMeu");
    tsxh_cbMes = comboIn(p30_D_List3, "tsxh_cbMes");
    p30_D_List4 = smallPanel(bo_Modules, "p30_D_List4");
    tsxh_cbVR2 = comboIn(p30_D_List4, "tsxh_cbVR2");
    tsxh_cbVS2 = comboIn(p30_D_List4, "tsxh_cbVS2");
    p30_D_List5 = smallPanel(bo_Modules, "p30_D_List5");
    auto* sizeCaption = new QLabel(p30_D_List5);
    translation::setNameAndTag(sizeCaption, QStringLiteral("tsxw_lbTay"), kSizeCaption);
    p30_D_List5->layout()->addWidget(sizeCaption);
    // Four buttons, "1" to "4"; index 0 is the largest size, as chargeSizeFolder reads it.
    tsxw_Tay = new RadioGroup(p30_D_List5);
    tsxw_Tay->setObjectName(QStringLiteral("tsxw_Tay"));
    tsxw_Tay->setInRow();
    tsxw_Tay->setItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // Starts on index 1, the second size.
    tsxw_Tay->setItemIndex(kStartSize);
    // In button order, largest first; one hint per button.
    const int sizeHints[] = {kLargeSize, kMediumSize, kSmallSize, kTinySize};
    for (int i = 0; i < tsxw_Tay->count(); ++i)
        translation::setHintTag(tsxw_Tay->button(i), sizeHints[i]);
    p30_D_List5->layout()->addWidget(tsxw_Tay);
    static_cast<QBoxLayout*>(p30_D_List5->layout())->addStretch(1);
    // The small panels take turns in two rows above the board: a list in the
    // first (categories, the charges' groups, the drawings' folders) and the
    // size of a charge added in the second, or a library and its folder in
    // both. Each keeps its place while hidden, so that the board and the pages
    // below stay where they are whatever the board shows.
    for (QWidget* panel : {p30_D_List1, p30_D_List3, p30_D_List4})
        bar->addWidget(panel, 0, 0);
    // The library's two combos span both rows. Panels 1, 3 and 4 share row 0, and panel 5 sits in
    // row 1.
    bar->addWidget(p30_D_List2, 0, 0, 2, 1);
    bar->addWidget(p30_D_List5, 1, 0);
    for (QWidget* panel : {p30_D_List1, p30_D_List2, p30_D_List3, p30_D_List4, p30_D_List5}) {
        // The retain flag is set on a copy of the policy, so the copy must be set back for the
        // flag to apply. Every panel then starts hidden until a handler shows its own.
        QSizePolicy kept = panel->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        panel->setSizePolicy(kept);
        panel->hide();
    }

    scbIMG = new PreviewBoard(m_page);
    scbIMG->setObjectName(QStringLiteral("scbIMG"));
    scbIMG->setCellSize(thumbnailboard::cellSize());
    scbIMG->setSpacing(thumbnailboard::spacing());
    // Three rows of three cells: the words of a blazon find more than a few.
    scbIMG->keepRoomFor(3, 3);
    // The cells' pictures come at the size they are shown.
    scbIMG->setFit([](QSize picture) { return picture; });
    scbIMG->setStockCellsInert(true);
    scbIMG->setStockPicture(m_stock);
    layout->addWidget(scbIMG, 1);
    // A click on cell n goes to onCellClicked.
    connect(scbIMG, &PreviewBoard::cellClicked, this, [this](int n) { onCellClicked(n); });

    // activated fires only on a user's choice, not on setCurrentIndex. Handlers that refill or
    // reselect these combos therefore do not call themselves again through these connections.
    connect(tsxh_cbAut, &QComboBox::activated, this, [this] { LI00_Autres(); });
    connect(tsxh_cbMeu, &QComboBox::activated, this, [this] { LI00_MeubDos(); });
    connect(tsxh_cbMes, &QComboBox::activated, this, [this] { LI00_MeubsDo(); });
    connect(tsxh_cbBD, &QComboBox::activated, this, [this] { LI00_BibleDos(); });
    connect(tsxh_cbBS, &QComboBox::activated, this, [this] { LI00_BibleSousDos(); });
    connect(tsxh_cbVR2, &QComboBox::activated, this, [this] { LI00_MeubDoss_Vtg(); });
    connect(tsxh_cbVS2, &QComboBox::activated, this, [this] { LI00_MeubSsdo_Vtg(); });
}

void CatalogueArea::fillListsMenu(QMenu* d_LI)
{
    m_dLI = d_LI;
    // Each action is owned by the menu, takes its text from the language table and is tagged with
    // its name and text number for translation.
    const auto add = [this, d_LI](const char* name, int text, void (CatalogueArea::*handler)()) {
        auto* action = new QAction(m_env.context().text(text), d_LI);
        translation::setNameAndTag(action, QLatin1String(name), text);
        d_LI->addAction(action);
        // The list chosen comes in front of a module page left open beside
        // the documents (the compositions' choice, say), where it would fill
        // out of sight.
        connect(action, &QAction::triggered, this, [this, handler] {
            (this->*handler)();
            m_host->showListsPage();
        });
        return action;
    };
    mnLI00 = add("mnLI00", menutexts::kShowDrawingLibraries, &CatalogueArea::LI00_AfficherListes);
    d_LI->addSeparator();
    mnLI01 = add("mnLI01", menutexts::kListShields, &CatalogueArea::LI01_Ecus);
    mnLI02 = add("mnLI02", menutexts::kListPositions, &CatalogueArea::LI02_Positions);
    mnLI03 = add("mnLI03", menutexts::kListPartitions, &CatalogueArea::LI03_Partitions);
    mnLI04 = add("mnLI04", menutexts::kListOrdinaries, &CatalogueArea::LI04_Pieces);
    mnLI05 = add("mnLI05", menutexts::kListBordures, &CatalogueArea::LI05_Bordures);
    mnLI06 = add("mnLI06", menutexts::kListCharges, &CatalogueArea::LI06_Meubles);
    mnLI07 = add("mnLI07", menutexts::kListOrnaments, &CatalogueArea::LI07_Ornements);
    d_LI->addSeparator();
    mnLI99 = add("mnLI99", menutexts::kListVtgCharges, &CatalogueArea::LI10_Meubles_Vtg);
}

void CatalogueArea::LI00_AfficherListes()
{
    // Shows the page, then has the host bring the lists page forward; a menu action asks the host
    // again after this returns.
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    page()->setVisible(true);
    m_host->showListsPage();
}

namespace {

void showRootArchive(CatalogueArea& area, const ProgramPaths& paths, const QString& archive)
{
    // Root archives have no category and no list, so all five small panels hide. The archive lies
    // directly under both roots, with no category folder.
    for (QWidget* panel : {area.p30_D_List1, area.p30_D_List2, area.p30_D_List3, area.p30_D_List4, area.p30_D_List5})
        setShown(panel, false);
    area.ArchiveAffichage = paths.plusAff + archive;
    area.ArchiveSource = paths.plus + archive;
}

} // namespace

void CatalogueArea::LI01_Ecus()
{
    // page() comes before the guard so that bo_Modules exists when the guard reads it; with a null
    // bar the guard would disable nothing.
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    showRootArchive(*this, m_env.context().paths, QStringLiteral("eecus.zip"));
    ModeVignettes = kModeShields;
    AfficherVignettesListe();
}

void CatalogueArea::LI02_Positions()
{
    // As in LI01_Ecus, page() precedes the guard.
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    showRootArchive(*this, m_env.context().paths, QStringLiteral("odpos.zip"));
    ModeVignettes = kModePositions;
    AfficherVignettesListe();
}

void CatalogueArea::LI03_Partitions()
{
    // Partitions, pieces, borders and ornaments share PreparerListeAutres, each passing its mode,
    // caption, labels and hint.
    PreparerListeAutres(kModePartitions, kPartitionsText, m_env.context().lists.categories.p.labels, kPartitionsHint);
}

void CatalogueArea::LI04_Pieces()
{
    PreparerListeAutres(kModePieces, kPiecesText, m_env.context().lists.categories.z.labels, kPiecesHint);
}

void CatalogueArea::LI05_Bordures()
{
    PreparerListeAutres(kModeBorders, kBordersText, m_env.context().lists.categories.e.labels, kBordersHint);
}

void CatalogueArea::LI06_Meubles()
{
    // Charges use the two-level list of groups and categories, opened on group 0 and category 0.
    PreparerListeMeubles(kModeCharges, kChargesText, m_env.context().lists.categories.m.labels, 0, 0, kChargesHint);
}

void CatalogueArea::LI07_Ornements()
{
    PreparerListeAutres(kModeOrnaments, kOrnamentsText, m_env.context().lists.categories.o.labels,
                        kOrnamentsHint);
}

void CatalogueArea::PreparerListeAutres(int mode, int captionText, const QStringList& names, int hintText)
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    // Only the first list panel shows.
    setShown(p30_D_List1, true);
    for (QWidget* panel : {p30_D_List2, p30_D_List3, p30_D_List4, p30_D_List5})
        setShown(panel, false);
    // Set before LI00_Autres, which picks the category list by this mode.
    ModeVignettes = mode;
    m_listCaption = captionText;
    m_listHint = hintText;
    const AppContext& ctx = m_env.context();
    tsxh_cbAut->setPlaceholderText(ctx.text(captionText));
    tsxh_cbAut->setToolTip(ctx.text(hintText));
    setItems(tsxh_cbAut, names);
    // Called directly, since setItems raises no activated signal: the first category is shown at
    // once.
    LI00_Autres();
    // No combo keeps the focus.
    tsxh_cbAut->clearFocus();
}

void CatalogueArea::LI00_Autres()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    // The same position is used in list->codes, since labels and codes go by the same positions.
    const int i = clampedChoice(tsxh_cbAut);
    const CategoryLists& categories = m_env.context().lists.categories;
    const CategoryList* list = nullptr;
    switch (ModeVignettes) {
    case kModePartitions:
        list = &categories.p;
        break;
    case kModePieces:
        list = &categories.z;
        break;
    case kModeBorders:
        list = &categories.e;
        break;
    case kModeOrnaments:
        list = &categories.o;
        break;
    default:
        break;
    }
    // In any other mode the combo's choice changes nothing but the memory display.
    if (list) {
        if (i < list->codes.size()) {
            const ProgramPaths& paths = m_env.context().paths;
            const QString& code = list->codes[i];
            m_shownCategory = code;
            // The code's first letter picks the category folder. The same relative path is taken
            // under plus_aff for the small pictures and under plus for the full ones.
            const QString archive = categoryFolder(code.at(0)) + code + QStringLiteral(".zip");
            ArchiveAffichage = paths.plusAff + archive;
            ArchiveSource = paths.plus + archive;
            AfficherVignettesListe();
        } else {
            // No category of that kind: nothing to show.
            ViderVignettes(0);
            VignettesTrouvees.clear();
        }
    }
    m_env.AfficherMemoire();
}

void CatalogueArea::PreparerListeMeubles(int mode, int captionText, const QStringList& names, int group,
                                         int category, int hintText)
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    // The groups and categories panel and the size panel show, and the others hide.
    for (QWidget* panel : {p30_D_List1, p30_D_List2, p30_D_List4})
        setShown(panel, false);
    setShown(p30_D_List3, true);
    setShown(p30_D_List5, true);
    ModeVignettes = mode;
    m_listCaption = captionText;
    m_listHint = hintText;
    const AppContext& ctx = m_env.context();
    tsxh_cbMeu->setPlaceholderText(ctx.text(captionText));
    tsxh_cbMeu->setToolTip(ctx.text(hintText));
    setItems(tsxh_cbMeu, librarieslists::chargeGroups(names));
    // Preselects the given group before LI00_MeubDos reads it; a number past the items leaves item
    // 0.
    if (group < tsxh_cbMeu->count())
        tsxh_cbMeu->setCurrentIndex(group);
    if (category < tsxh_cbMes->count())
        tsxh_cbMes->setCurrentIndex(category);
    // Fills in the categories of the chosen group and shows the first.
    LI00_MeubDos();
}

void CatalogueArea::LI00_MeubDos()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    const int group = clampedChoice(tsxh_cbMeu);
    // Only in charges mode does a group choice refill the categories and show them.
    if (ModeVignettes != kModeCharges)
        return;
    // The categories are every charge label whose group part equals the chosen group's text, in
    // label order.
    setItems(tsxh_cbMes, librarieslists::chargeCategories(m_env.context().lists.categories.m.labels,
                                                          tsxh_cbMeu->itemText(group)));
    LI00_MeubsDo();
}

void CatalogueArea::LI00_MeubsDo()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    const CategoryList& charges = m_env.context().lists.categories.m;
    // The full label is rebuilt with the separator chargeGroup cuts at: "Animaux" and "Lions" give
    // "Animaux - Lions", whose position in labels is its code's position.
    const QString fullName = tsxh_cbMeu->currentText() + QStringLiteral(" - ") + tsxh_cbMes->currentText();
    const qsizetype k = charges.labels.indexOf(fullName);
    // A label that is not found, or is found past the codes, empties the board.
    if (k < 0 || k >= charges.codes.size()) {
        ViderVignettes(0);
        VignettesTrouvees.clear();
    } else {
        const QString& code = charges.codes[k];
        m_shownCategory = code;
        // Every charge's display archive lies in the folder of code letter m.
        ArchiveAffichage = m_env.context().paths.plusAff + categoryFolder(u'm') + code + QStringLiteral(".zip");
        // The size folder is put in front when a cell is clicked.
        ArchiveSource = code + QStringLiteral(".zip");
        AfficherVignettesListe();
    }
    m_env.AfficherMemoire();
}

void CatalogueArea::followLanguage()
{
    // Nothing to reword before the panel is built.
    if (!tsxh_cbAut || !tsxh_cbMeu || !tsxh_cbMes)
        return;
    const AppContext& ctx = m_env.context();
    const CategoryLists& categories = ctx.lists.categories;
    // The lists are sorted in each language: they are filled again and the
    // category shown is chosen again by its code. The board stays as it is.
    const auto words = [&](QComboBox* combo) {
        // Zero means no caption or hint has been set yet.
        if (m_listCaption)
            combo->setPlaceholderText(ctx.text(m_listCaption));
        if (m_listHint)
            combo->setToolTip(ctx.text(m_listHint));
    };
    // The same mode-to-list choice as in LI00_Autres.
    const CategoryList* others = ModeVignettes == kModePartitions  ? &categories.p
                                 : ModeVignettes == kModePieces     ? &categories.z
                                 : ModeVignettes == kModeBorders    ? &categories.e
                                 : ModeVignettes == kModeOrnaments  ? &categories.o
                                                                    : nullptr;
    if (others) {
        setItems(tsxh_cbAut, others->labels);
        // Labels sit at their codes' positions, so the code shown gives its item in the new
        // language; an unknown code keeps item 0.
        if (const qsizetype k = others->codes.indexOf(m_shownCategory); k >= 0 && k < tsxh_cbAut->count())
            tsxh_cbAut->setCurrentIndex(int(k));
        words(tsxh_cbAut);
    } else if (ModeVignettes == kModeCharges) {
        const CategoryList& charges = categories.m;
        // The charge shown is found by its code. Its label in the new language is then split into
        // the group and category to select, and a part that is not found falls back to item 0
        // through std::max.
        const qsizetype k = charges.codes.indexOf(m_shownCategory);
        const QString shown = k >= 0 && k < charges.labels.size() ? charges.labels[k] : QString();
        const QStringList groups = librarieslists::chargeGroups(charges.labels);
        setItems(tsxh_cbMeu, groups);
        if (!shown.isEmpty())
            tsxh_cbMeu->setCurrentIndex(std::max(0, int(groups.indexOf(librarieslists::chargeGroup(shown)))));
        // These are the categories of the group now selected, which is the first group when no
        // charge is shown.
        const QStringList kinds = librarieslists::chargeCategories(charges.labels, tsxh_cbMeu->currentText());
        setItems(tsxh_cbMes, kinds);
        if (!shown.isEmpty())
            tsxh_cbMes->setCurrentIndex(std::max(0, int(kinds.indexOf(librarieslists::chargeCategory(shown)))));
        words(tsxh_cbMeu);
    }
}

void CatalogueArea::RemplirComboBibliotheques()
{
    page();
    const AppContext& ctx = m_env.context();
    // Short lines are removed from the stored list itself, so ListeBibliotheques and the combos
    // keep the same positions.
    librarieslists::tidyLibraries(m_env.context().lists.ListeBibliotheques);
    tsxh_cbBD->clear();
    tsxh_cbBD->addItem(ctx.text(kPersonalLibraryText));
    for (QComboBox* combo : {cbU01, cbS01, cbR01})
        if (combo)
            combo->clear();
    // One item per line, so that item p of tsxh_cbBD and item p - 1 of the
    // management combos are line p - 1.
    for (const QString& line : ctx.lists.ListeBibliotheques) {
        librarieslists::Library library;
        librarieslists::parseLibrary(line, library);
        // A line that parseLibrary rejects still adds an item, with an empty name, so the
        // positions stay aligned.
        tsxh_cbBD->addItem(library.name);
        for (QComboBox* combo : {cbU01, cbS01, cbR01})
            if (combo)
                combo->addItem(librarieslists::libraryChoiceText(library));
    }
}

void CatalogueArea::LI00_BibleDos()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    const AppContext& ctx = m_env.context();
    SousDossiersBibliotheque.clear();
    tsxh_cbBS->clear();
    const auto missing = [this, &ctx] {
        m_env.dialogs().showMessage(QDir::toNativeSeparators(DossierBibliotheque) + ctx.text(kLibraryMissingText),
                                    DialogKind::Warning);
        ViderVignettes(0);
        VignettesTrouvees.clear();
    };
    // Item 0 is the personal library under paths.bibliopers, and item p is library line p - 1.
    // Past the end, value() gives an empty line, whose empty folder counts as missing.
    const int p = tsxh_cbBD->currentIndex();
    if (p > 0) {
        librarieslists::Library library;
        librarieslists::parseLibrary(ctx.lists.ListeBibliotheques.value(p - 1), library);
        DossierBibliotheque = library.folder;
        if (DossierBibliotheque.isEmpty() || !QFileInfo(DossierBibliotheque).isDir()) {
            missing();
            return;
        }
        // Sub-folders are listed only for a library flagged '1', in listing order. Their full
        // paths go into SousDossiersBibliotheque at the items' positions.
        if (library.withSubFolders()) {
            for (const QString& name : sortedEntryNames(DossierBibliotheque, true)) {
                SousDossiersBibliotheque.append(joinPath(DossierBibliotheque, name));
                tsxh_cbBS->addItem(name);
            }
        }
    } else {
        DossierBibliotheque = ctx.paths.bibliopers;
    }
    // Checked again for the personal library, which skipped the first check.
    if (!QFileInfo(DossierBibliotheque).isDir()) {
        missing();
        return;
    }
    // The mode changes only once the folder has been found.
    ModeVignettes = kModeLibrary;
    // With sub-folders present, the first sub-folder is shown instead of the library's own folder.
    if (tsxh_cbBS->count() == 0) {
        AfficherDossierBibliotheque(DossierBibliotheque);
    } else {
        tsxh_cbBS->setCurrentIndex(0);
        AfficherDossierBibliotheque(SousDossiersBibliotheque.value(0));
    }
}

void CatalogueArea::LI00_BibleSousDos()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    const int i = tsxh_cbBS->currentIndex();
    // The index is checked against SousDossiersBibliotheque, which LI00_BibleDos fills in step
    // with the items.
    if (i >= 0 && i < SousDossiersBibliotheque.size())
        AfficherDossierBibliotheque(SousDossiersBibliotheque[i]);
}

void CatalogueArea::AfficherDossierBibliotheque(const QString& folder)
{
    // Becomes the folder shown, even when it is a sub-folder.
    DossierBibliotheque = folder;
    // The pictures ListerImagesDossier finds with the language text kPictureMaskText become
    // ResultatsMot, the list that ListerBibliotheque shows.
    ResultatsMot = ListerImagesDossier(folder, m_env.context().text(kPictureMaskText));
    ListerBibliotheque();
    m_env.AfficherMemoire();
}

void CatalogueArea::LI10_Meubles_Vtg()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    // Drawings show only their category and sub-folder panel.
    ModeVignettes = kModeDrawings;
    for (QWidget* panel : {p30_D_List1, p30_D_List2, p30_D_List3, p30_D_List5})
        setShown(panel, false);
    setShown(p30_D_List4, true);
    LI00_MeubDoss_Vtg();
}

void CatalogueArea::LI00_MeubDoss_Vtg()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    // The sub-folders of the chosen category come from the catalogue lines, sorted and each given
    // once; the first is then shown.
    const int category = clampedChoice(tsxh_cbVR2);
    setItems(tsxh_cbVS2, librarieslists::drawingSubFolders(m_env.context().lists.ListeDessins,
                                                           tsxh_cbVR2->itemText(category)));
    LI00_MeubSsdo_Vtg();
}

void CatalogueArea::LI00_MeubSsdo_Vtg()
{
    page();
    ModulesBusy busy(bo_Modules, m_modulesBusy);
    // Each drawing comes as "file name$!!$scrambled text", in catalogue order.
    ListeDessinsInternes = librarieslists::drawingsOf(m_env.context().lists.ListeDessins,
                                                      tsxh_cbVR2->currentText(), tsxh_cbVS2->currentText());
    // While DemarrageEnCours is set, the list is prepared but not shown.
    if (!m_env.context().flags.DemarrageEnCours)
        AfficherVtgInternes();
}
