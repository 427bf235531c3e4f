// The main window's frame, its own life (activation, resizing, the language)
// and what it answers the areas (MainEnvironment).
#include "TFP.h"

#include "AboutPanel.h"
#include "AppTexts.h"
#include "GeneralFilterBox.h"
#include "HelpMenu.h"
#include "InstanceLock.h"
#include "LazyPages.h"
#include "ModuleSwitch.h"
#include "OperationsMenu.h"
#include "PreferencesPage.h"
#include "ResourceStore.h"
#include "StartupSteps.h"
#include "TransformMenu.h"
#include "TransformOptions.h"
#include "ViewSelector.h"
#include "WindowLanguage.h"
#include "GridMarksPage.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "colouring/PalettePage.h"
#include "common/DialogService.h"
#include "common/DocumentWindowInterface.h"
#include "common/MemoryStatus.h"
#include "document/window/DocumentCommands.h"
#include "document/output/FormatsPage.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "language/CategoryLists.h"
#include "language/LanguageTable.h"
#include "language/QtTranslations.h"
#include "language/Translation.h"
#include "pictures/WorkBitmaps.h"
#include "vector/page/VectorEditorArea.h"
#include "widgets/LoadingWindow.h"
#include "widgets/MeasureAfresh.h"
#include "widgets/ProgramIcon.h"
#include "widgets/RadioGroup.h"
#include "widgets/RestingWheel.h"
#include "widgets/ViewSelectorFrame.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

TFP::TFP(const StartOptions& options, QWidget* parent)
    : QMainWindow(parent), m_options(options), m_openers(options.openers ? *options.openers : DesktopOpeners::desktop()),
      m_keyboard(m_ctx.keys)
{
    setObjectName(QStringLiteral("FP"));
    // The program's icon once drawn for the application is the window's too.
    const QIcon appIcon = QApplication::windowIcon();
    setWindowIcon(appIcon.isNull() ? programicon::icon(programicon::Program::Vorn) : appIcon);
    m_ctx.paths = ProgramPaths::forBase(options.programFolder);
    if (options.dialogs) {
        m_dialogs = options.dialogs;
    } else {
        m_ownDialogs = std::make_unique<MessageBoxDialogService>(this);
        m_dialogs = m_ownDialogs.get();
    }
    m_ctx.dialogs = m_dialogs;
    if (!m_options.readTable)
        m_options.readTable = [](QStringList& lines, QString* error) { return readLanguageTable(lines, error); };
    m_start = std::make_unique<StartupSteps>(m_ctx, *m_dialogs, m_options.readTable);
    buildFrame();
    buildAreas();
    refitSidePanel();
}

TFP::~TFP() = default;

void TFP::buildFrame()
{
    // The wheel over a box the user has not clicked scrolls its page and
    // changes nothing, in every page and panel made from here on.
    restingwheel::install();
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
    // What the editor's tool does next has a field of its own, which the
    // pointer's position never writes over; it shows while there is a hint.
    auto* hint = new QLabel(bar);
    hint->setObjectName(QStringLiteral("stBAR4"));
    bar->addWidget(hint, 2);
    hint->hide();
    m_status.append(hint);
}

void TFP::fitSidePanelWidth()
{
    // The panel keeps the width its pages need, with room for its scroll bar.
    const QWidget* panel = m_pages->sidePanel;
    const int width = std::max(panel->minimumWidth(), panel->minimumSizeHint().width());
    m_sideScroll->setMinimumWidth(width + m_sideScroll->verticalScrollBar()->sizeHint().width());
}

void TFP::refitSidePanel()
{
    // The needs of a page not shown reach no layout by themselves: every part
    // of the panel is measured afresh, in the style it is shown with.
    m_sideScroll->ensurePolished();
    measureafresh::measure(m_pages->sidePanel);
    fitSidePanelWidth();
}

QStringList TFP::missingSeams() const
{
    return m_filePanel->missingSeams() + m_documents->missingSeams() + m_layerPanel->missingSeams()
           + m_colouring->missingSeams() + m_vector->missingSeams() + m_catalogues->missingSeams() + m_keyboard.missingSeams();
}

// ---- MainEnvironment ------------------------------------------------------------

void TFP::BasculerModules(bool enable, int module) { m_modules->BasculerModules(enable, module); }

void TFP::BANN_Modules() { m_modules->BANN_Modules(); }

void TFP::ActiverMenus(bool enable) { m_modules->ActiverMenus(enable); }

bool TFP::filePanelShown() const { return m_pages->pgGESTION->currentIndex() == MainPages::kFilePanelPage; }

bool TFP::openModule(int module, const std::function<QString()>& prepare)
{
    const bool opened = m_modules->openModule(module, prepare);
    // The module's page shows from its top, however the side panel was left
    // scrolled (a page closed hands the focus to a control further down).
    if (opened && module != MainEnvironment::kFilePanelOpening)
        m_sideScroll->verticalScrollBar()->setValue(0);
    return opened;
}

void TFP::setModuleTitle(const QString& text) { m_pages->tsxc_lbTM->setText(text); }

void TFP::resetViewMode() { m_views->resetModeAndButton(); }

void TFP::enableLayerRows(bool enabled) { m_layerPanel->Scbi->setEnabled(enabled); }

void TFP::AfficherMemoire()
{
    const int load = memoryLoadPercent();
    const QString figure = load < 0 ? QStringLiteral("?") : QString::number(load);
    m_status[2]->setText(m_ctx.text(apptexts::kMemoryUsed) + u' ' + figure + QLatin1String(" %"));
}

DocumentWindowInterface* TFP::DocumentActif() const
{
    // The documents' own remembered window first; any other kind of document
    // window the area holds after it.
    if (TFD* window = m_documents->DocumentActif())
        return window;
    QMdiSubWindow* sub = m_pages->mdiArea->currentSubWindow();
    return sub ? dynamic_cast<DocumentWindowInterface*>(sub->widget()) : nullptr;
}

bool TFP::CreerBitmapsTravail()
{
    DocumentWindowInterface* document = DocumentActif();
    WorkLayerSource layer;
    if (!document || !document->currentLayerForWork(layer))
        return false;
    QString error;
    if (!::CreerBitmapsTravail(layer, m_ctx.ImageTravail, &error)) {
        m_dialogs->showMessage(m_ctx.text(apptexts::kOpeningFailed) + error, DialogKind::Warning);
        return false;
    }
    return true;
}

void TFP::LibererBitmapsTravail() { ::LibererBitmapsTravail(m_ctx.ImageTravail); }

void TFP::ConfigurerGestion(FileOperation operation) { m_filePanel->ConfigurerGestion(operation); }

void TFP::OuvrirDocumentBase(const QString& relativeName)
{
    m_openers.openExisting(m_ctx.paths.under(relativeName));
}

void TFP::ConnecterSourisDocument(bool detach)
{
    if (DocumentWindowInterface* document = DocumentActif())
        document->setMouseAttached(!detach);
}

// ---- the window's own events ------------------------------------------------------

void TFP::FormActivate() { m_help->showCompanionEntries(); }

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
    // A double click on the empty document area opens a document (FormDblClick).
    if (m_doubleClickBound && event->type() == QEvent::MouseButtonDblClick &&
        watched == m_pages->mdiArea->viewport()) {
        m_documents->FI05_OuvrirPTG();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFP::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFP::FormResize()
{
    if (m_ctx.flags.FermetureEnCours || !m_filePanel)
        return;
    if (m_ctx.flags.ModeVectoriel) {
        // The editor's page: its thumbnails, work picture, centre and view.
        m_vector->V_RedimensionnerVue();
        return;
    }
    // The folder board (p00_MiniatG), the output preview and the armorial
    // entry's pictures lay themselves out again on their own resizes: nothing is
    // read again.
    m_filePanel->AjusterHauteursPanneaux();
}
