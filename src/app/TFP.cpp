#include "TFP.h"

#include "AppTexts.h"
#include "ExerciseHelpWindow.h"
#include "InstanceLock.h"
#include "ResourceStore.h"

#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "common/CategoryLists.h"
#include "common/DialogService.h"
#include "common/InterfaceLanguage.h"
#include "common/LanguageTable.h"
#include "common/LoadingWindow.h"
#include "common/MemoryStatus.h"
#include "common/Translation.h"
#include "document/DocumentCommands.h"
#include "vector/VectorEditorArea.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFP::TFP(const StartOptions& options, QWidget* parent) : QMainWindow(parent), m_options(options)
{
    setObjectName(QStringLiteral("FP"));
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
    buildFrame();
}

TFP::~TFP() = default;

void TFP::buildFrame()
{
    resize(1280, 860);
    m_menus = new MainMenus(menuBar());
    connect(m_menus->mnFI99, &QAction::triggered, this, &QWidget::close);

    m_pages = new MainPages;
    setCentralWidget(m_pages->pgGESTION);
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("dkSide"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(m_pages->sidePanel);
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
    m_documents = new DocumentCommands(*this, m_pages->mdiArea, this);
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kVectorEditorPage, m_vector->page());
    MainPages::fillPage(m_pages->pgModules, 0, m_catalogues->page());

    m_languagePage = new LanguagePage(m_ctx.language, m_ctx.paths.DossierBase, *this);
    MainPages::fillPage(m_pages->pgGESTION, MainPages::kAboutPage, m_languagePage);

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
    MainPages::fillPage(m_pages->pgParams, 0, filterBox);
    static_cast<QVBoxLayout*>(m_pages->pgParams->widget(0)->layout())->addStretch(1);
}

// ---- interface state ---------------------------------------------------

void TFP::BasculerModules(bool enable, int module)
{
    m_pages->pgParams->setEnabled(enable);
    if (enable) {
        m_ctx.flags.ModuleCourant = -1;
        m_pages->pgModules->setCurrentIndex(0);
        m_pages->tsxc_lbTM->setText(m_ctx.text(921));
        m_pages->pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
    } else {
        m_ctx.flags.ModuleCourant = module;
        m_pages->pgModules->setCurrentIndex(module == 5 ? 2 : module);
    }
    if (enable || !m_ctx.flags.ModuleSansBlocage)
        ActiverMenus(enable);
}

void TFP::ActiverMenus(bool enable)
{
    if (!enable) {
        const QList<QMenu*> groups = m_menus->groups();
        for (int g = 0; g < groups.size(); ++g) {
            const QList<QAction*> items = groups[g]->actions();
            for (int i = 0; i < items.size(); ++i) {
                const bool lastOfFile = g == 0 && i == items.size() - 1;
                items[i]->setEnabled(g == 0 ? lastOfFile : false);
            }
        }
        return;
    }
    ActualiserActionsMenus();
    QApplication::restoreOverrideCursor();
}

void TFP::ActualiserActionsMenus()
{
    for (QMenu* group : m_menus->groups()) {
        if (!group->objectName().startsWith(m_ctx.flags.GroupeMenus))
            continue;
        for (QAction* item : group->actions())
            item->setEnabled(true);
    }
}

void TFP::AfficherGroupeMenu(const QString& letter)
{
    m_ctx.flags.GroupeMenus = letter;
    for (QMenu* group : m_menus->groups())
        group->menuAction()->setVisible(group->objectName().startsWith(letter));
    ActualiserActionsMenus();
}

void TFP::AfficherMemoire()
{
    const int load = memoryLoadPercent();
    const QString figure = load < 0 ? QStringLiteral("?") : QString::number(load);
    m_status[2]->setText(m_ctx.text(apptexts::kMemoryUsed) + u' ' + figure + QLatin1String(" %"));
}

void TFP::FormActivate()
{
    // The help menu's entry for the details help file exists only with that file.
    if (QAction* details = findChild<QAction*>(QStringLiteral("zmAD04")))
        details->setVisible(QFileInfo::exists(m_ctx.paths.under(QStringLiteral("DUDEZIZER.chm"))));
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
    if (m_doubleClickBound && event->type() == QEvent::MouseButtonDblClick &&
        watched == m_pages->mdiArea->viewport()) {
        FormDblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- language ----------------------------------------------------------

void TFP::fillAboutPage() {}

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
    targets.actionLists = {m_menus->ACTL, m_menus->ACT};
    targets.mainMenu = menuBar();
    targets.statusPanels = m_status;
    targets.form = this;
    targets.programTitle = QStringLiteral("MORVANEL");
    AppliquerLangue(m_ctx.language, targets);
    // The status bar's panels took their captions: show the memory figure again.
    AfficherMemoire();
}

void TFP::checkVersionMarkers() {}

void TFP::fillInterfaceLists()
{
    InterfaceLists lists;
    RemplirListesInterface(m_ctx.language, lists);
}

bool TFP::refreshActiveDocument() { return m_pages->mdiArea->activeSubWindow() != nullptr; }

QString TFP::blazonText() const { return {}; }

void TFP::setBlazonText(const QString&) {}
