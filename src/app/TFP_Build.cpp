// The main window builds its areas, its menus and pages, and hands each the
// others it needs.
#include "TFP.h"

#include "AboutPanel.h"
#include "AppTexts.h"
#include "ColouringWiring.h"
#include "DocumentWiring.h"
#include "DrawingFileCommands.h"
#include "EditorWiring.h"
#include "FileMenu.h"
#include "FilePanelWiring.h"
#include "GeneralFilterBox.h"
#include "GridMarksCommands.h"
#include "GridMarksPage.h"
#include "HelpMenu.h"
#include "LazyPages.h"
#include "LibraryWiring.h"
#include "MainKeyPreview.h"
#include "ModuleSwitch.h"
#include "OperationsMenu.h"
#include "PreferencesPage.h"
#include "ShieldEditCommands.h"
#include "SizesPage.h"
#include "SnapshotCommands.h"
#include "TransformMenu.h"
#include "TransformOptions.h"
#include "VectorLayerCommands.h"
#include "ViewSelector.h"
#include "WindowDocumentHost.h"
#include "WindowLayerPanelHost.h"
#include "WindowLanguage.h"
#include "WindowKeyTargets.h"
#include "WindowsMenu.h"

#include "catalogues/CatalogueArea.h"
#include "catalogues/RegistersPage.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "colouring/FiltersPanel.h"
#include "colouring/PalettePage.h"
#include "common/DialogService.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DrawingModule.h"
#include "document/output/FormatsPage.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/output/ReframingPage.h"
#include "document/window/TFD.h"
#include "document/model/VectorLayers.h"
#include "document/window/ZoomBar.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "language/Translation.h"
#include "text/Names.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/VectorEditorArea.h"
#include "widgets/MarkFrame.h"
#include "widgets/NumberBoxHandlers.h"
#include "widgets/PageKeys.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kFormatsTab = 618;    // "Formats"
constexpr int kLanguageMenu = 1285; // "Langage"

} // namespace

void TFP::buildAreas()
{
    m_vector = new VectorEditorArea(*this, this);
    m_catalogues = new CatalogueArea(*this, this);
    m_colouring = new ColouringArea(*this, this);
    m_documents = new DocumentCommands(*this, m_pages->mdiArea, m_vector->state(), this);
    if (QMenu* windows = m_menus->group(QStringLiteral("d_FE")))
        new WindowsMenu(*windows, *m_pages->mdiArea, this);
    // The vector editor's page, made when first shown or asked for.
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kVectorEditorPage, [this] {
        LazyPages::place(m_pages->pgGESTION, MainPages::kVectorEditorPage, m_vector->page(),
                         m_ctx.language.TextesLangue);
    });
    MainPages::fillPage(m_pages->pgModules, 0, m_catalogues->page());
    // The registers page and its index lists, read when the page first shows.
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kRegistersPage, [this] {
        LazyPages::place(m_pages->pgGESTION, MainPages::kRegistersPage, m_catalogues->registersPage(),
                         m_ctx.language.TextesLangue);
    });
    // The rows of the active document's layers, the width of the side panel
    // under the parameter pages: the description's word search stays beside
    // the board its words fill.
    m_layerPanel = new LayerPanel(*m_documents);
    if (auto* side = qobject_cast<QVBoxLayout*>(m_pages->sidePanel->layout()))
        side->addWidget(m_layerPanel, 1);
    // The new field's "Valider" follows the language with the window's actions.
    m_menus->ACTL.append(m_layerPanel->cnIMAG);
    if (QMenu* images = m_menus->group(QStringLiteral("d_IM")))
        images->addActions({m_layerPanel->mnIM02, m_layerPanel->mnIM40, m_layerPanel->mnIM10, m_layerPanel->mnIM05,
                            m_layerPanel->mnIM06, m_layerPanel->mnIM07, m_layerPanel->mnIM08});

    m_language = std::make_unique<WindowLanguage>(*this);
    m_languagePage = new LanguagePage(m_ctx.language, m_ctx.paths.DossierBase, *m_language);
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kAboutPage, m_languagePage);
    m_about = new AboutPanel;
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kAboutPage, m_about);

    // The blazon box above the general filter (the blazon page).
    auto* memText = new QPlainTextEdit;
    memText->setObjectName(QStringLiteral("memText"));
    MainPages::fillPage(m_pages->pgParams, 0, m_catalogues->descriptionTab(memText));
    m_generalFilter = new GeneralFilterBox;
    MainPages::fillPage(m_pages->pgParams, 0, m_generalFilter);
    static_cast<QVBoxLayout*>(m_pages->pgParams->widget(0)->layout())->addStretch(1);
    m_pages->pgParams->widget(MainPages::kTransformationPage)->setObjectName(QStringLiteral("tsxc_3TRF"));

    m_gridMarks = new GridMarksPage;
    MainPages::fillPage(m_pages->pgParams, MainPages::kGridMarksPage, m_gridMarks);
    m_sizes = new SizesPage;
    MainPages::fillPage(m_pages->pgParams, MainPages::kSizesPage, m_sizes);
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kPreferencesPage, [this] { buildPreferencesPage(); });
    connect(m_menus->mnFI15, &QAction::triggered, this, [this] { preferencesPage()->FI15_Preferences(); });
    m_views = new ViewSelector(m_pages->viewSlot, *this, *m_documents, m_drawing, *m_colouring, this);
    buildDocumentControls();
    buildFilePanel();
    bindReframingAndFormats();
    m_editorWiring = new EditorWiring({*this, m_ctx, *m_menus, *m_pages, *m_lazyPages, m_keyboard, m_cursors,
                                       m_openers, m_faidex, *m_modules, *m_vector, *m_documents, *m_filePanel,
                                       *m_outputPage, *m_catalogues, *m_colouring, *m_vectorCommands,
                                       statusPanel(4)},
                                      this);
    m_drawingFiles = new DrawingFileCommands(
        {*this, *m_menus, *m_modules, *m_vector, *m_documents, *m_filePanel, *m_transform}, this);
    m_operations = new OperationsMenu({*this, *this, *m_menus, *m_pages, *m_documents, *m_colouring, *m_filePanel,
                                       *m_transform, *m_generalFilter, m_openers},
                                      this);
    colouringwiring::giveHost(*m_colouring, {*m_pages, *m_lazyPages, *m_documents, *m_layerPanel, *m_filePanel,
                                             *m_vector, *m_operations});
    m_help = new HelpMenu({m_ctx, *m_dialogs, *m_menus, *m_pages, *m_modules, *m_filePanel, *m_about, m_openers,
                           *m_lazyPages, *m_catalogues},
                          this);
    m_gridMarksCommands->bindMenu(*m_menus, *this);
    bindLanguageAndPageKeys();

    // The libraries panel on the first module page and its menu.
    m_pages->pgModules->widget(0)->setObjectName(QStringLiteral("tsh_00Mi"));
    if (QMenu* lists = m_menus->group(QStringLiteral("d_LI")))
        m_catalogues->fillListsMenu(lists);
    // The document windows and the layer panel ask the objects built above.
    m_documents->setHost(std::make_unique<WindowDocumentHost>(*this));
    m_layerPanel->setHost(std::make_unique<WindowLayerPanelHost>(*this));
    // The keys reach the editor, the documents and the pages shown.
    m_keyboard.setTargets(std::make_unique<WindowKeyTargets>(*this));
    m_menus->showKeyboardKeys();
}

PreferencesPage* TFP::preferencesPage()
{
    m_lazyPages->build(m_pages->pgGESTION, MainPages::kPreferencesPage);
    return m_preferencesPage;
}

void TFP::buildPreferencesPage()
{
    m_preferencesPage = new PreferencesPage(*this);
    // Its two actions follow the language with the window's others.
    const QList<QAction*> actions = {m_preferencesPage->cnPREFok, m_preferencesPage->cnPREFan};
    m_menus->ACTL.append(actions);
    TraduireActions(m_ctx.language.TextesLangue, actions);
    pagekeys::bind(
        m_preferencesPage, [this] { m_preferencesPage->cnPREFok->trigger(); },
        [this] { m_preferencesPage->cnPREFan->trigger(); });
    m_preferencesPage->RemplirPreferences();
    LazyPages::place(m_pages->pgGESTION, MainPages::kPreferencesPage, m_preferencesPage,
                     m_ctx.language.TextesLangue);
}

void TFP::buildDocumentControls()
{
    auto* zoomBar = addToolBar(QStringLiteral("tbZoom"));
    zoomBar->setObjectName(QStringLiteral("tbZoom"));
    zoomBar->setMovable(false);
    zoomBar->addWidget(m_documents->zoomBar());
    // The fits' hints follow the language with the window's other actions.
    m_menus->ACTL.append({m_documents->zoomBar()->hnAF40, m_documents->zoomBar()->hnAF41});
    m_transform = new TransformMenu(*this, *m_menus, *m_pages, *m_documents, this);
    m_gridMarksCommands = new GridMarksCommands(*m_gridMarks, m_ctx, *m_documents, *m_dialogs, this);
    documentwiring::wire(*this);
    new MainKeyPreview(*this, m_keyboard, this);
    colouringwiring::wire(
        {*this, *this, *m_menus, *m_pages, *m_lazyPages, *m_documents, *m_layerPanel, *m_colouring});
}

void TFP::buildFilePanel()
{
    m_filePanel = new FilePanel(*this, *m_documents, m_pages->pgGESTION, this);
    // The panel's blocks stand at their full height; on a short screen the page
    // scrolls.
    auto* panelScroll = new QScrollArea;
    panelScroll->setObjectName(QStringLiteral("scGestion"));
    panelScroll->setWidgetResizable(true);
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setWidget(m_filePanel->page());
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kFilePanelPage, panelScroll);
    // Its "Annuler" follows the language with the window's actions.
    m_menus->ACTL.append(m_filePanel->cnGESTan);
    // The snapshots (module page 1) and the vector layer commands.
    m_snapshots = new SnapshotCommands(*this, *m_documents, *m_filePanel, m_pages->pgModules, m_pages->tsxc_lbTM, this);
    MainPages::fillPage(m_pages->pgModules, 1, m_snapshots->page());
    m_snapshots->addMenuItems(m_menus->group(QStringLiteral("d_HT")));
    // The picture output page: the layer panel's save and print of a layer fill it.
    m_outputPage = new OutputPage(*m_filePanel, *this, this);
    m_modules = std::make_unique<ModuleSwitch>(ModuleSwitchParts{*this, m_ctx, *m_dialogs, *m_menus, *m_pages, m_status, *m_documents, *m_views,
                                  *m_gridMarks, *m_filePanel, *m_outputPage, *m_catalogues, *m_layerPanel,
                                  *m_colouring, *m_about, *m_languagePage, *m_vector, *this});
    m_vectorCommands = new VectorLayerCommands(*this, *m_documents, *m_vector, *m_modules, this);
    m_vectorCommands->addMenuItems(m_menus->group(QStringLiteral("d_TC")));
    filepanelwiring::wire(*this);
    m_fileMenu = new FileMenu({*this, *this, *m_menus, *m_pages, *m_documents, *m_filePanel, *m_outputPage,
                               *m_snapshots, *m_views},
                              this);
    bindEditShieldAndDrawing();
}

DrawingModule* TFP::drawingModule()
{
    m_lazyPages->build(m_pages->pgModules, DrawingModule::kModulePage);
    return m_drawing;
}

void TFP::bindEditShieldAndDrawing()
{
    m_shieldEdit = new ShieldEditCommands(*m_documents, *this, *m_pages, *m_sizes, *m_filePanel, m_reframing, this);
    m_shieldEdit->bindMenus(*m_menus);

    // The drawing module on module page 3: Ctrl+D, the picture popup's
    // "Dessiner" and the operations menu open it; the layer panel's refreshes go
    // through its overlays while it is open.
    // The module is built the first time it opens; until then there are no
    // drawing layers to show.
    m_lazyPages->add(m_pages->pgModules, DrawingModule::kModulePage, [this] {
        m_drawing = new DrawingModule(*m_documents);
        // Its "Valider" and its tools follow the language with the window's actions.
        m_menus->ACTL.append(m_drawing->cnDESSok);
        m_menus->ACTL.append(QList<QAction*>(m_drawing->hde.begin(), m_drawing->hde.end()));
        LazyPages::place(m_pages->pgModules, DrawingModule::kModulePage, m_drawing,
                         m_ctx.language.TextesLangue);
    });
    connect(m_documents->mpop10, &QAction::triggered, this, [this] { drawingModule()->OP01_Dessiner(); });
    if (QMenu* operations = m_menus->group(QStringLiteral("d_OP"))) {
        auto* mnOP01 = new QAction(m_ctx.text(apptexts::kDrawMenu), operations);
        translation::setNameAndTag(mnOP01, QStringLiteral("mnOP01"), apptexts::kDrawMenu);
        operations->insertAction(operations->actions().value(0), mnOP01);
        m_menus->ACTL.append(mnOP01);
        connect(mnOP01, &QAction::triggered, this, [this] { drawingModule()->OP01_Dessiner(); });
    }

    // The sizes page's boxes: the arms copy's size follows them.
    numberboxes::ArmsCopyBoxes copy;
    copy.edTAL = m_sizes->edTAL;
    copy.edTAH = m_sizes->edTAH;
    copy.upTEL = m_sizes->upTEL;
    copy.upTEH = m_sizes->upTEH;
    copy.upedPCTG = m_sizes->upedPCTG;
    for (QLineEdit* box : {m_sizes->edTEL, m_sizes->edTEH, m_sizes->edPCTG})
        connect(box, &QLineEdit::textChanged, this, [this, box, copy] {
            numberboxes::ANEX_CtrlZero2(box, copy, m_documents->DocumentActif() != nullptr,
                                        [this] { m_shieldEdit->LireTailleCopieArmes(); });
        });
    for (QLineEdit* box : {m_sizes->edL, m_sizes->edH})
        numberboxes::bindWholeNumberBox(box);
    if (m_filePanel->flDD)
        connect(m_filePanel->flDD, &QAbstractItemView::clicked, this,
                [this] { numberboxes::ANEX_flDDClic(m_filePanel->flDD); });
}

void TFP::bindReframingAndFormats()
{
    // The reframing page of the module panel, bound to the layer panel and the
    // document windows.
    m_reframing = new ReframingPage(*m_documents, m_pages->tsxc_lbTM);
    MainPages::fillPage(m_pages->pgModules, MainPages::kReframingModulePage, m_reframing);
    m_menus->ACTL.append({m_reframing->cnRECAfg, m_reframing->cnRECAok});

    // The presets' tab of the parameter pages takes its caption from the
    // language table.
    QWidget* tab = m_pages->pgParams->widget(MainPages::kFormatsPage);
    translation::setNameAndTag(tab, QStringLiteral("tsxc_6FOR"), kFormatsTab);
    m_formats = new FormatsPage(*m_documents, m_ctx.paths.formats);
    MainPages::fillPage(m_pages->pgParams, MainPages::kFormatsPage, m_formats);
    m_menus->ACTL.append({m_formats->cnFOR3, m_formats->cnFOR4});
}

void TFP::bindLanguageAndPageKeys()
{
    // "Langage" in the display group: the language choice after the first
    // start. The page's validation follows the language with the window's actions.
    m_menus->ACTL.append(m_languagePage->cnLANGok);
    if (QMenu* menu = m_menus->group(QStringLiteral("d_AF"))) {
        menu->addSeparator();
        connect(m_menus->addItem(menu, "mnAF11", kLanguageMenu), &QAction::triggered, m_languagePage,
                &LanguagePage::AF11_Langage);
    }
    // The pages that answer Return and Escape; the preferences page binds its
    // keys when it is built.
    pagekeys::bind(
        m_languagePage->p30_Apro3, [this] { m_languagePage->cnLANGok->trigger(); },
        [this] { m_modules->MODU_FermerAPR(); });
    connect(m_about->tsxc_btAPRfe, &QPushButton::clicked, this, [this] { m_modules->MODU_FermerAPR(); });
}
