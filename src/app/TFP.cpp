#include "TFP.h"

#include "AboutPanel.h"
#include "common/MemoryStatus.h"
#include "AppTexts.h"
#include "CompanionPrograms.h"
#include "ExerciseHelpWindow.h"
#include "GridMarksCommands.h"
#include "GridMarksPage.h"
#include "InstanceLock.h"
#include "LazyPages.h"
#include "MainKeyPreview.h"
#include "PreferencesPage.h"
#include "ResourceStore.h"
#include "SizesPage.h"
#include "TransformOptions.h"
#include "WindowsMenu.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/RegistersPage.h"
#include "colouring/ColouringArea.h"
#include "text/Names.h"
#include "colouring/PalettePage.h"
#include "colouring/ColouringTool.h"
#include "colouring/ColouringPage.h"
#include "colouring/FiltersPanel.h"
#include "language/CategoryLists.h"
#include "common/DialogService.h"
#include "language/InterfaceLanguage.h"
#include "language/LanguageTable.h"
#include "language/QtTranslations.h"
#include "widgets/LoadingWindow.h"
#include "widgets/RadioGroup.h"
#include "language/Translation.h"
#include "widgets/ViewSelectorFrame.h"
#include "document/DocumentCommands.h"
#include "document/FormatsPage.h"
#include "document/LayerPanel.h"
#include "document/TFD.h"
#include "document/VectorLayers.h"
#include "widgets/MarkFrame.h"
#include "widgets/PageKeys.h"
#include "widgets/ProgramIcon.h"
#include "widgets/UpDown.h"
#include "document/ZoomBar.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "vector/EditorBoards.h"
#include "vector/EditorUndo.h"
#include "vector/VectorEditorArea.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>
#include <QCoreApplication>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

TFP::TFP(const StartOptions& options, QWidget* parent) : QMainWindow(parent), m_options(options)
{
    setObjectName(QStringLiteral("FP"));
    // The program's icon once drawn for the application is the window's too.
    const QIcon appIcon = QApplication::windowIcon();
    setWindowIcon(appIcon.isNull() ? programicon::icon(programicon::Program::Vorn) : appIcon);
    m_ctx.paths = ProgramPaths::forBase(options.programFolder);
    startProgram = companions::detachedStarter();
    if (options.dialogs) {
        m_dialogs = options.dialogs;
    } else {
        m_ownDialogs = std::make_unique<MessageBoxDialogService>(this);
        m_dialogs = m_ownDialogs.get();
    }
    m_ctx.dialogs = m_dialogs;
    if (!m_options.readTable)
        m_options.readTable = [](QStringList& lines, QString* error) { return readLanguageTable(lines, error); };
    buildFrame();
}

TFP::~TFP() = default;

void TFP::buildFrame()
{
    resize(1280, 860);
    m_menus = std::make_unique<MainMenus>(menuBar());
    connect(m_menus->mnFI30, &QAction::triggered, this, &QWidget::close);

    m_pages = std::make_unique<MainPages>();
    m_lazyPages = new LazyPages(this);
    setCentralWidget(m_pages->pgGESTION);
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("dkSide"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    // On a short screen the side panel scrolls rather than push the window's
    // bottom off the screen.
    m_sideScroll = new QScrollArea(dock);
    m_sideScroll->setObjectName(QStringLiteral("scSide"));
    m_sideScroll->setWidgetResizable(true);
    m_sideScroll->setFrameShape(QFrame::NoFrame);
    m_sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that comes and goes would leave the panel laid out for a
    // width it no longer has.
    m_sideScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_sideScroll->setWidget(m_pages->sidePanel);
    // Its width follows the pages' needs as they fill and change language.
    m_pages->sidePanel->installEventFilter(this);
    dock->setWidget(m_sideScroll);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("stBAR"));
    setStatusBar(bar);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("stBAR%1").arg(i));
        panel->setMinimumWidth(i == 2 ? 220 : 160);
        bar->addWidget(panel, i == 3 ? 1 : 0);
        m_status.append(panel);
    }

    m_vector = new VectorEditorArea(*this, this);
    m_catalogues = new CatalogueArea(*this, this);
    m_colouring = new ColouringArea(*this, this);
    m_documents = new DocumentCommands(*this, m_pages->mdiArea, m_vector->state(), this);
    if (QMenu* windows = m_menus->group(QStringLiteral("d_FE")))
        new WindowsMenu(*windows, *m_pages->mdiArea, this);
    // The vector editor's page, made when first shown or asked for.
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kVectorEditorPage, [this] {
        placeBuiltPage(m_pages->pgGESTION, MainPages::kVectorEditorPage, m_vector->page());
    });
    MainPages::fillPage(m_pages->pgModules, 0, m_catalogues->page());
    // The registers page and its index lists, read when the page first shows.
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kRegistersPage, [this] {
        placeBuiltPage(m_pages->pgGESTION, MainPages::kRegistersPage, m_catalogues->registersPage());
    });
    // The rows of the active document's layers, the width of the side panel
    // between the module pages and the parameter pages.
    m_layerPanel = new LayerPanel(*m_documents);
    if (auto* side = qobject_cast<QVBoxLayout*>(m_pages->sidePanel->layout()))
        side->insertWidget(side->count() - 1, m_layerPanel, 1);
    // The new field's "Valider" follows the language with the window's actions.
    m_menus->ACTL.append(m_layerPanel->cnIMAG);
    if (QMenu* images = m_menus->group(QStringLiteral("d_IM")))
        images->addActions({m_layerPanel->mnIM02, m_layerPanel->mnIM40, m_layerPanel->mnIM10, m_layerPanel->mnIM05,
                            m_layerPanel->mnIM06, m_layerPanel->mnIM07, m_layerPanel->mnIM08});
    // The uniform colouring takes its tinctures from the palette shown.
    m_layerPanel->colouring.tinctureFiles = [this] { return m_colouring->tinctureFiles; };
    m_layerPanel->hooks.enableView6 = [this](bool enabled) {
        if (QRadioButton* rb6 = tsxc_rgTyp ? tsxc_rgTyp->radio(TEMLVUES::kViews - 1) : nullptr)
            rb6->setEnabled(enabled);
    };

    m_languagePage = new LanguagePage(m_ctx.language, m_ctx.paths.DossierBase, *this);
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kAboutPage, m_languagePage);
    m_about = new AboutPanel;
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kAboutPage, m_about);

    // The general filter's strength and light profile (parameters page).
    auto* filterBox = new QGroupBox;
    translation::setNameAndTag(filterBox, QStringLiteral("tsxc_gbFiltreG"), apptexts::kGeneralFilter);
    auto* filterLayout = new QFormLayout(filterBox);
    cbAPHG = new QComboBox(filterBox);
    cbAPHG->setObjectName(QStringLiteral("cbAPHG"));
    for (int strength = 10; strength <= 100; strength += 10)
        cbAPHG->addItem(QString::number(strength));
    cbNPHG = new QComboBox(filterBox);
    cbNPHG->setObjectName(QStringLiteral("cbNPHG"));
    auto* strengthLabel = new QLabel(filterBox);
    translation::setNameAndTag(strengthLabel, QStringLiteral("tsxc_lbAPHG"), apptexts::kGeneralFilterStrength);
    auto* profileLabel = new QLabel(filterBox);
    translation::setNameAndTag(profileLabel, QStringLiteral("tsxc_lbNPHG"), apptexts::kGeneralFilterProfile);
    filterLayout->addRow(strengthLabel, cbAPHG);
    filterLayout->addRow(profileLabel, cbNPHG);
    tsxc_ckFGN = new QCheckBox(filterBox);
    translation::setNameAndTag(tsxc_ckFGN, QStringLiteral("tsxc_ckFGN"), apptexts::kKeepForNextDrawings);
    filterLayout->addRow(tsxc_ckFGN);
    // The blazon box above the general filter (the blazon page).
    memText = new QPlainTextEdit;
    memText->setObjectName(QStringLiteral("memText"));
    MainPages::fillPage(m_pages->pgParams, 0, m_catalogues->descriptionTab(memText));
    MainPages::fillPage(m_pages->pgParams, 0, filterBox);
    static_cast<QVBoxLayout*>(m_pages->pgParams->widget(0)->layout())->addStretch(1);
    m_pages->pgParams->widget(MainPages::kTransformationPage)->setObjectName(QStringLiteral("tsxc_3TRF"));

    m_gridMarks = new GridMarksPage;
    MainPages::fillPage(m_pages->pgParams, MainPages::kGridMarksPage, m_gridMarks);
    m_sizes = new SizesPage;
    MainPages::fillPage(m_pages->pgParams, MainPages::kSizesPage, m_sizes);
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kPreferencesPage, [this] { buildPreferencesPage(); });
    connect(m_menus->mnFI15, &QAction::triggered, this, [this] { preferencesPage()->FI15_Preferences(); });
    buildViewSelector();
    buildDocumentControls();
    buildFilePanel();
    bindReframingAndFormats();
    bindVectorEditor();
    bindOperations();
    bindHelpMenu();
    bindGridMarksMenu();
    bindLanguageMenu();
    bindNumberBoxes();
    bindPageKeys();
    bindResizeAndShieldHooks();

    // The blazon box and the word searches: the document windows call the
    // analysis, the editor's index word combo looks its drawings up.
    m_catalogues->activeDocument = [this]() -> DocumentWindowInterface* { return m_documents->DocumentActif(); };
    m_catalogues->V_AfficherVignettes = [this](const QStringList& entries) { m_vector->boards().V_AfficherVignettes(entries); };
    m_documents->hooks.DecouperTexteEnMots = [this] { m_catalogues->blazonBox()->DecouperTexteEnMots(); };
    m_documents->hooks.prepareBlazonBox = [this] { m_catalogues->blazonBox()->prepareBlazonBox(); };
    wireLibrariesPanel();

    shellOpen = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    fitSidePanelWidth();
}

void TFP::placeBuiltPage(QTabWidget* pages, int index, QWidget* content)
{
    QWidget* page = pages->widget(index);
    MainPages::fillPage(pages, index, content);
    // The captions the window took at its last change of language.
    TraduireFiche(m_ctx.language.TextesLangue, page);
    // Built because its page was just shown: it shows now, not at the next turn
    // of the event loop.
    if (page->isVisible())
        content->show();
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
    placeBuiltPage(m_pages->pgGESTION, MainPages::kPreferencesPage, m_preferencesPage);
}

void TFP::buildPalettePage()
{
    PalettePage* palettes = m_colouring->createPalettePage();
    m_colouring->InitialiserPalettes();
    // Its "Fermer" follows the language with the window's actions.
    m_menus->ACTL.append(palettes->cnPALEfe);
    TraduireActions(m_ctx.language.TextesLangue, {palettes->cnPALEfe});
    // Its copy-mode lists and free letter, as the language last set them.
    InterfaceLists lists;
    lists.cbAD = palettes->cbAD;
    lists.cbAD2 = palettes->cbAD2;
    lists.choosePalette = [palettes] { palettes->chooseFreeLetter(); };
    RemplirListesInterface(m_ctx.language, lists);
    placeBuiltPage(m_pages->pgGESTION, MainPages::kPalettesPage, palettes);
}

void TFP::fitSidePanelWidth()
{
    // The panel keeps the width its pages need, with room for its scroll bar.
    const QWidget* panel = m_pages->sidePanel;
    const int width = std::max(panel->minimumWidth(), panel->minimumSizeHint().width());
    m_sideScroll->setMinimumWidth(width + m_sideScroll->verticalScrollBar()->sizeHint().width());
}

void TFP::wireLibrariesPanel()
{
    // The libraries panel on the first module page, its menu, and the document
    // commands its cells call.
    m_pages->pgModules->widget(0)->setObjectName(QStringLiteral("tsh_00Mi"));
    if (QMenu* lists = m_menus->group(QStringLiteral("d_LI")))
        m_catalogues->fillListsMenu(lists);
    m_catalogues->MODU_FermerDHZ = [this] { MODU_FermerDHZ(); };
    hooks.showRegistersPage = [this] {
        m_lazyPages->build(m_pages->pgGESTION, MainPages::kRegistersPage);
        RegistersPage* page = m_catalogues->registersPage();
        // Its captions in the language of the moment.
        page->showCaptions(m_ctx.language.TextesLangue);
        page->memDhz->setFocus();
    };
    m_catalogues->showListsPage = [this] {
        m_pages->tsxc_lbTM->setText(m_ctx.text(921));
        m_pages->pgModules->setCurrentIndex(0);
    };
    m_catalogues->gestionShowsDocuments = [this] {
        return m_pages->pgGESTION->currentIndex() == MainPages::kDocumentsPage;
    };
    m_catalogues->InsererImageFichier = [this](const QString& path) { return m_documents->InsererImageFichier(path); };
    m_catalogues->AjouterImageCatalogue = [this](const QImage& picture, const QString& label) {
        return m_documents->AjouterImageCatalogue(picture, label);
    };
    m_filePanel->hooks.refreshLibraryFolders = [this] { m_catalogues->LI00_BibleDos(); };
}

void TFP::buildDocumentControls()
{
    auto* zoomBar = addToolBar(QStringLiteral("tbZoom"));
    zoomBar->setObjectName(QStringLiteral("tbZoom"));
    zoomBar->setMovable(false);
    zoomBar->addWidget(m_documents->zoomBar());

    DocumentControls controls;
    controls.ckGRL = m_gridMarks->ckGRL;
    controls.ckRep = m_gridMarks->ckRep;
    controls.ckGGN = m_gridMarks->ckGGN;
    controls.upGril = m_gridMarks->upGril;
    controls.UpGauc = m_gridMarks->UpGauc;
    controls.UpDroi = m_gridMarks->UpDroi;
    controls.UpHaut = m_gridMarks->UpHaut;
    controls.UpBass = m_gridMarks->UpBass;
    controls.xCoG = m_gridMarks->xCoG;
    controls.cbNPHG = cbNPHG;
    controls.cbAPHG = cbAPHG;
    controls.tsxc_ckFGN = tsxc_ckFGN;
    controls.edTAL = m_sizes->edTAL;
    controls.edTAH = m_sizes->edTAH;
    controls.edTEL = m_sizes->edTEL;
    controls.edTEH = m_sizes->edTEH;
    controls.upedL = m_sizes->upedL;
    controls.upedH = m_sizes->upedH;
    controls.memText = memText;
    controls.pgParams = m_pages->pgParams;
    controls.pgModules = m_pages->pgModules;
    controls.tsxc_3TRF = m_pages->pgParams->widget(MainPages::kTransformationPage);
    controls.p30_DessBO1 = control("p30_DessBO1");

    m_transformOptions = new TransformOptions;
    MainPages::fillPage(m_pages->pgParams, MainPages::kTransformationPage, m_transformOptions);
    controls.ckRotat = m_transformOptions->ckRotat;
    controls.ckAgran = m_transformOptions->ckAgran;
    controls.ckFilt3D = m_transformOptions->ckFilt3D;
    controls.ckFiltG = m_transformOptions->ckFiltG;
    bindTransformation();
    controls.ckMagn = m_gridMarks->ckMagn;
    controls.ckMagnG = m_gridMarks->ckMagnG;
    controls.positionPanel = m_status.value(0);
    m_documents->setControls(controls);
    m_documents->cursorTable = &m_cursors;

    // The rows of the marks follow the marks drawn out of the rulers.
    DocumentHooks& hooks = m_documents->hooks;
    m_gridMarksCommands = new GridMarksCommands(*m_gridMarks, m_ctx, *m_documents, *m_dialogs, this);
    hooks.ReconstruireReperes = [this] { m_gridMarksCommands->ReconstruireReperes(); };
    hooks.REPE_Afficher = [this] { m_gridMarksCommands->REPE_Afficher(); };
    hooks.placeMarks = [this] { m_gridMarksCommands->REPE_Afficher(); };
    hooks.DessinerGrille = [this](bool shown) { m_gridMarksCommands->DessinerGrille(shown); };
    gridLineSource = [this] { return m_gridMarksCommands->ComposerLigneGrille(); };
    // The global keys: document mode reaches the document commands' entry points.
    m_keyboard.vectorMode = [this] { return m_ctx.flags.ModeVectoriel; };
    const auto documentHook = [this](std::function<void()> DocumentHooks::*hook) {
        return [this, hook] {
            if (const auto& f = m_documents->hooks.*hook)
                f();
        };
    };
    m_keyboard.documents.TR05_TrsfParam = documentHook(&DocumentHooks::TR05_TrsfParam);
    m_keyboard.documents.OP02_Colorer = documentHook(&DocumentHooks::OP02_Colorer);
    m_keyboard.documents.OP01_Dessiner = documentHook(&DocumentHooks::OP01_Dessiner);
    m_keyboard.documents.ED01_CouperInterne = documentHook(&DocumentHooks::ED01_CouperInterne);
    m_keyboard.documents.ED02_CopierInterne = documentHook(&DocumentHooks::ED02_CopierInterne);
    m_keyboard.documents.ED03_CollerInterne = documentHook(&DocumentHooks::ED03_CollerInterne);
    m_keyPreview = new MainKeyPreview(*this, m_keyboard, this);
    marksLineSource = [this] { return m_gridMarksCommands->ComposerLigneReperes(); };
    // A tool mode set by a command (40 after an import) is the windows' tool.
    hooks.setToolMode = [this](int mode) {
        m_documents->CurseurOutil = mode;
        if (TFD* active = m_documents->DocumentActif())
            active->setToolCursor(mode);
    };
    hooks.showMarkEntry = [this](const ElemREP& mark) {
        for (TEMLREPE* row : m_gridMarks->markRows())
            if (row->objectName() == mark.Nom) {
                if (mark.Vertical)
                    row->upl->setPosition(mark.X);
                else
                    row->upt->setPosition(mark.Y);
            }
    };

    // The filters panel (module page 4), its menu item, the filter pictures the
    // document reader reads filter lists against, and the general filter's combos.
    FiltersPanel* filtersPanel = m_colouring->createFiltersPanel(*m_documents);
    MainPages::fillPage(m_pages->pgModules, 4, filtersPanel);
    m_menus->ACTL.append({filtersPanel->cnFILTok, filtersPanel->cnFILTan, filtersPanel->vnOPBL});
    m_documents->hooks.filterPictures = [this] { return m_colouring->filterPictures.forReading(); };
    if (QMenu* operations = m_menus->group(QStringLiteral("d_OP"))) {
        auto* mnOP05 = new QAction(QStringLiteral("Filtres et Textures"), operations);
        translation::setNameAndTag(mnOP05, QStringLiteral("mnOP05"), 1244); // "Filtres et Textures"
        operations->addAction(mnOP05);
        m_menus->ACTL.append(mnOP05);
        connect(mnOP05, &QAction::triggered, this, [this] { m_colouring->OP05_FiltresTextures(); });
    }
    bindColouring();
    connect(cbNPHG, &QComboBox::currentIndexChanged, this, &TFP::FILT_GenChange);
    connect(cbAPHG, &QComboBox::currentIndexChanged, this, &TFP::FILT_GenChange);
}

void TFP::bindColouring()
{
    // The colouring page (module page 7), its tool on the active document: the
    // display's mouse while the module is open, the layer panel's refresh and
    // commit, the image entries, Ctrl+M, the menu and popup items.
    // The page itself is built when it first shows or is asked for.
    m_colouring->buildColouringPage = [this] { m_lazyPages->build(m_pages->pgModules, ColouringTool::kModule); };
    m_lazyPages->add(m_pages->pgModules, ColouringTool::kModule, [this] {
        ColouringPage* page = m_colouring->createColouringPage();
        m_colouring->fillColouringPage();
        // Its action follows the language with the window's others.
        m_menus->ACTL.append(page->cnCOULok);
        TraduireActions(m_ctx.language.TextesLangue, {page->cnCOULok});
        // Its "Annuler" is the module pages' cnMODUan.
        connect(page->tsxc_btCOULan, &QToolButton::clicked, this, [this] {
            if (auto* cancel = findChild<QAction*>(QStringLiteral("cnMODUan")))
                cancel->trigger();
        });
        placeBuiltPage(m_pages->pgModules, ColouringTool::kModule, page);
    });
    m_colouring->buildPalettePage = [this] { m_lazyPages->build(m_pages->pgGESTION, MainPages::kPalettesPage); };
    m_lazyPages->add(m_pages->pgGESTION, MainPages::kPalettesPage, [this] { buildPalettePage(); });
    ColouringTool& tool = m_colouring->tool();
    tool.refreshLayerRows = [this] {
        if (m_layerPanel)
            m_layerPanel->AfficherImagesDocument();
    };
    m_documents->hooks.OP02_Colorer = [this] { m_colouring->OP02_Colorer(); };
    tool.fitView = [this] { m_documents->ZOOM_TailleEcran(); };
    tool.rerenderVectorLayer = [this](int index, QString* error) {
        TFD* active = m_documents->DocumentActif();
        return active && active->document().ImageCourante == index
               && m_documents->vectorLayers().RendreImageVtg(&active->document(), error);
    };
    m_documents->hooks.C_MouseDown = [&tool](Qt::MouseButton button, QPointF at) { tool.C_MouseDown(button, at); };
    m_documents->hooks.C_MouseUp = [&tool] { tool.C_MouseUp(); };
    hooks.ActiverEntreesImages = [&tool] { tool.ActiverEntreesImages(); };
    // A module closed by its "Annuler" drops the tool's pending work.
    hooks.clearColouringFlag = [&tool] { tool.abandonWork(); };
    if (m_layerPanel) {
        m_layerPanel->hooks.RecomposerAffichage = [&tool] { tool.RecomposerAffichage(); };
        m_layerPanel->hooks.ValiderColorationEnCours = [&tool] { tool.ValiderColorationEnCours(); };
    }
    // A change of view while the tool is open shows its work again.
    hooks.recomposeColouringDisplay = [&tool] { tool.RecomposerAffichage(); };
    if (m_documents->mpop11)
        connect(m_documents->mpop11, &QAction::triggered, this, [this] { m_colouring->OP02_Colorer(); });
    if (QMenu* operations = m_menus->group(QStringLiteral("d_OP"))) {
        auto* mnOP02 = new QAction(QStringLiteral("Colorer l'image"), operations);
        translation::setNameAndTag(mnOP02, QStringLiteral("mnOP02"), 57); // "Colorer l'image"
        mnOP02->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        mnOP02->setShortcutContext(Qt::WidgetShortcut);
        // The colouring item comes before the filters item in the menu.
        operations->insertAction(operations->findChild<QAction*>(QStringLiteral("mnOP05")), mnOP02);
        m_menus->ACTL.append(mnOP02);
        connect(mnOP02, &QAction::triggered, this, [this] { m_colouring->OP02_Colorer(); });
        // The semé editor and the palettes follow it.
        auto* mnOP03 = new QAction(QStringLiteral("Création semés et autres"), operations);
        translation::setNameAndTag(mnOP03, QStringLiteral("mnOP03"), 1242); // "Création semés et autres"
        operations->insertAction(operations->findChild<QAction*>(QStringLiteral("mnOP05")), mnOP03);
        m_menus->ACTL.append(mnOP03);
        connect(mnOP03, &QAction::triggered, this, [this] { m_colouring->OP03_CreerSemes(); });
        auto* mnOP07 = new QAction(QStringLiteral("Gestion des Palettes"), operations);
        translation::setNameAndTag(mnOP07, QStringLiteral("mnOP07"), 1243); // "Gestion des Palettes"
        operations->insertAction(operations->findChild<QAction*>(QStringLiteral("mnOP05")), mnOP07);
        m_menus->ACTL.append(mnOP07);
        connect(mnOP07, &QAction::triggered, this, [this] { OP04_GestionPalettes(); });
    }
}

void TFP::OP04_GestionPalettes()
{
    if (PalettePage* page = m_colouring->palettePage())
        page->OP04_GestionPalettes();
}

void TFP::FILT_GenChange()
{
    const QCheckBox* shown = m_documents->controls().ckFiltG;
    if (shown && shown->isChecked() && cbNPHG->currentIndex() >= 1 && cbAPHG->currentIndex() >= 1)
        RafraichirDocument();
}

void TFP::buildViewSelector()
{
    tsxc_rgTyp = new TEMLVUES;
    tsxc_rgTyp->setObjectName(QStringLiteral("tsxc_rgTyp"));
    m_pages->viewSlot->layout()->addWidget(tsxc_rgTyp);
    m_pages->viewSlot->setFixedSize(tsxc_rgTyp->size());
    connect(tsxc_rgTyp, &TEMLVUES::viewClicked, this, &TFP::MODU_ChoixVirtuel);

    // The view mode the display reads; never shown.
    tsxc_rgTIM = new RadioGroup(m_pages->viewSlot);
    tsxc_rgTIM->setObjectName(QStringLiteral("tsxc_rgTIM"));
    QStringList views;
    for (int n = 0; n < TEMLVUES::kViews; ++n)
        views.append(tsxc_rgTyp->label(n)->text());
    tsxc_rgTIM->setItems(views);
    tsxc_rgTIM->setItemIndex(0);
    tsxc_rgTIM->hide();
}

void TFP::FormActivate()
{
    // The help menu's entry for the details help file exists only with that file.
    if (QAction* details = findChild<QAction*>(QStringLiteral("zmAD04")))
        details->setVisible(QFileInfo::exists(m_ctx.paths.under(QStringLiteral("DUDEZIZER.chm"))));
    showCompanionEntries();
}

void TFP::FormDblClick() { m_documents->FI05_OuvrirPTG(); }

void TFP::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QMainWindow::changeEvent(event);
}

bool TFP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && m_pages && watched == m_pages->sidePanel && m_sideScroll)
        fitSidePanelWidth();
    if (m_doubleClickBound && event->type() == QEvent::MouseButtonDblClick &&
        watched == m_pages->mdiArea->viewport()) {
        FormDblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- language ----------------------------------------------------------

void TFP::fillAboutPage()
{
    m_about->InfosApropos(AboutPanel::LireVersionProgramme(), memoryFigures(),
                          [this](int entry) { return context().text(entry); });
}

bool TFP::companionInstalled(const QString& name) const
{
    return !companions::companionPath(m_ctx.paths.DossierBase, name, QString()).isEmpty();
}

void TFP::AD06_Apropos()
{
    fillAboutPage();
    ActiverMenus(false);
    m_about->p30_Apro1->show();
    m_pages->pgGESTION->setCurrentIndex(MainPages::kAboutPage);
}

void TFP::showLanguageChoicePage()
{
    m_languagePage->p30_Apro3->show();
    m_languagePage->btvaLA->show();
    m_pages->pgGESTION->setCurrentIndex(MainPages::kAboutPage);
}

void TFP::setMenusActive(bool active) { ActiverMenus(active); }

void TFP::rebuildCategoryLists()
{
    ConstruireListesCategories(m_ctx.language.TableLangues, m_ctx.language.LangueCourante,
                               m_ctx.paths.DossierBase, m_ctx.lists.knownCategoryCodes,
                               m_ctx.lists.categories);
}

void TFP::applyLanguage()
{
    LanguageTargets targets;
    targets.actionLists = {m_menus->ACTL, m_menus->ACT, m_menus->items()};
    targets.mainMenu = menuBar();
    targets.statusPanels = m_status;
    targets.form = this;
    targets.programTitle = QStringLiteral("MORVANEL");
    targets.tkDim = m_filePanel->control(QStringLiteral("tkDim"));
    AppliquerLangue(m_ctx.language, targets);
    // Qt's own dialogs and buttons follow the chosen language.
    qttranslations::install(m_ctx.language.LangueCourante);
    m_gridMarks->traduire(m_ctx.language);
    m_transformOptions->traduire(m_ctx.language);
    m_formats->traduire();
    m_filePanel->followLanguage();
    m_vector->undo().suivreLangue();
    m_colouring->followLanguage();
    m_catalogues->followLanguage();
    // The status bar's panels took their captions: show the memory figure again.
    AfficherMemoire();
}

void TFP::checkVersionMarkers() {}

void TFP::languageFileNotWritten(const QString& path, const QString& reason)
{
    QString text = m_ctx.text(apptexts::kCannotWriteFile) + path;
    if (!reason.isEmpty())
        text += u'\n' + reason;
    m_dialogs->showMessage(text, DialogKind::Warning);
}

void TFP::fillInterfaceLists()
{
    m_interfaceLists.tsxc_rgTIM = tsxc_rgTIM;
    m_interfaceLists.viewLabels = tsxc_rgTyp->labels();
    m_interfaceLists.memText = memText;
    m_interfaceLists.tsxc_rgDN = m_layerPanel->tsxc_rgDN;
    m_interfaceLists.tsxc_rgFTA = m_filePanel->page()->findChild<RadioGroup*>(QStringLiteral("tsxc_rgFTA"));
    if (PalettePage* palettes = m_colouring->palettePageIfBuilt()) {
        m_interfaceLists.cbAD = palettes->cbAD;
        m_interfaceLists.cbAD2 = palettes->cbAD2;
        m_interfaceLists.choosePalette = [palettes] { palettes->chooseFreeLetter(); };
    }
    m_interfaceLists.viewChosen = [this](int view) {
        if (hooks.ANEX_ChoixVue)
            hooks.ANEX_ChoixVue(view);
    };
    RemplirListesInterface(m_ctx.language, m_interfaceLists);
    // The library combo's first item is language text; the libraries follow it.
    m_catalogues->RemplirComboBibliotheques();
    // The view selector takes the width its labels need in this language.
    tsxc_rgTyp->fitToLabels();
    m_pages->viewSlot->setFixedSize(tsxc_rgTyp->size());
    // The blazon box shows the prompt again: the first key clears it.
    m_catalogues->blazonBox()->InviteBlason = true;
}

bool TFP::refreshActiveDocument() { return m_pages->mdiArea->currentSubWindow() != nullptr; }

QString TFP::blazonText() const { return memText->toPlainText(); }

void TFP::setBlazonText(const QString& text) { memText->setPlainText(text); }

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
    HandlerRegistry& handlers = m_filePanel->registry;
    handlers.add(QStringLiteral("BANN_Modules"), [this] { BANN_Modules(); });
    handlers.add(QStringLiteral("BANN_ModulesIE"), [this] { BANN_ModulesIE(); });
    handlers.add(QStringLiteral("BANN_Palettes"), [this] { BANN_Palettes(); });
    handlers.add(QStringLiteral("BANN_Preferences"), [this] { BANN_Preferences(); });
    handlers.add(QStringLiteral("BANN_VAnnuler"), [this] { BANN_VAnnuler(); });
    handlers.add(QStringLiteral("BANN_VAnnulerIE"), [this] { BANN_VAnnulerIE(); });
    // Operations 222 and 224 fill the palettes page from the panel's folder.
    handlers.add(QStringLiteral("BCOP_PaletteSelect"), [this] {
        m_colouring->palettePage()->BCOP_PaletteSelect(m_filePanel->CheminsDossier);
        m_pages->pgGESTION->setCurrentIndex(MainPages::kPalettesPage);
    });
    handlers.add(QStringLiteral("BCOP_PaletteChargerImage"), [this] {
        m_colouring->palettePage()->BCOP_PaletteChargerImage(
            joinPath(m_filePanel->dlDO->directory(), m_filePanel->edNF->text()));
        m_pages->pgGESTION->setCurrentIndex(MainPages::kPalettesPage);
    });
    // Operation 326: the panel hands its folder to the preference being chosen.
    handlers.add(QStringLiteral("BCOP_PreferSelect"), [this] { m_filePanel->GEST_Select(); });
    m_filePanel->hooks.preferenceFolderChosen = [this](const QString& folder) {
        preferencesPage()->BCOP_PreferSelect(folder);
    };
    // The file-management buttons' actions follow the language with the window's.
    m_menus->ACTL.append(m_filePanel->actions());
    TraduireActions(m_ctx.language.TextesLangue, m_filePanel->actions());
    m_filePanel->hooks.recentFilesChanged = [this] { ChargerAnciens(); };
    bindLibraries();
    m_filePanel->hooks.showCataloguePage = [this](bool shield) {
        if (shield)
            m_catalogues->LI01_Ecus();
        else
            m_catalogues->LI07_Ornements();
    };
    bindDocumentMenus();
    m_filePanel->hooks.imageCount = [this](const QString& count) {
        if (QLabel* panel = m_status.value(3))
            panel->setText(count);
    };
    // While the file panel shows, Delete is the panel's, not the document's.
    m_documents->hooks.GestionVisible = [this] { return m_filePanel->GestionVisible() != 0; };
    // The picture output page: the layer panel's save and print of a layer fill it.
    m_outputPage = new OutputPage(*m_filePanel, *this, this);
    // The cancel of an output lets its pictures go.
    hooks.freeImageEntryLists = [this] { m_outputPage->release(); };
    bindEditShieldAndDrawing();
    m_outputPage->cheminDocument = [this] {
        const TFD* active = m_documents->DocumentActif();
        return active ? active->document().CheminPtg : QString();
    };
    m_outputPage->vueDocument = [this] {
        const TFD* active = m_documents->DocumentActif();
        return active ? active->document().NumeroVue : 0;
    };
    if (m_layerPanel)
        m_layerPanel->hooks.RecadrageAuto = [this] {
            TFD* active = m_documents->DocumentActif();
            QString error;
            // A crop whose work files could not be written is said.
            if (active && !active->RecadrerImageAuto(active->document().ImageCourante, &error))
                m_dialogs->showMessage(m_ctx.text(apptexts::kCreationError) + QStringLiteral("\r\n") + error,
                                       DialogKind::Warning);
        };
    if (m_layerPanel)
        m_layerPanel->hooks.PreparerSortie = [this](const QString& name, const QImage& picture, const Trans& mask) {
            m_outputPage->PreparerApercuSortie(name, picture, mask);
        };
    // After the palettes window: Cancel closes the modules again and the panels
    // take their heights back.
    hooks.restoreFilePanelAfterPalettes = [this] {
        m_filePanel->boundCancel = QStringLiteral("BANN_Modules");
        m_filePanel->dlDO->onChange = [this] { m_filePanel->GEST_DOchange(); };
        m_filePanel->AjusterHauteursPanneaux();
    };
}
