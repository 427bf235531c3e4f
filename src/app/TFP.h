#pragma once

#include "DesktopOpeners.h"
#include "MainKeyboard.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "MainWindowParts.h"
#include "StartOptions.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "widgets/CursorTable.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class DialogService;
class InstanceLock;
class LazyPages;
class StartupSteps;
class ResourceStore;
class WindowLanguage;
struct PackReport;
class QLabel;
class QTabWidget;

// The main window: menus, the documents in the centre, module and parameter pages
// in a side panel, the status bar. It owns the shared state, builds one object
// per area and per menu, hands each the others it needs, and carries the
// start-up, the language and the shutdown of the program.
class TFP : public QMainWindow, public MainEnvironment, private MainWindowParts {
    Q_OBJECT
public:
    enum class StartResult { Started, AlreadyRunning, LockUnavailable, NoLanguageTable };

    explicit TFP(const StartOptions& options, QWidget* parent = nullptr);
    ~TFP() override;

    // The start-up sequence. On every result but Started the user was told and
    // the program must end; the window is not shown.
    StartResult FormCreate();

    // MainEnvironment
    AppContext& context() override { return m_ctx; }
    DialogService& dialogs() override { return *m_dialogs; }
    QWidget* window() override { return this; }
    void BasculerModules(bool enable, int module) override;
    void BANN_Modules() override;
    void ActiverMenus(bool enable) override;
    bool filePanelShown() const override;
    void AfficherMemoire() override;
    bool openModule(int module, const std::function<QString()>& prepare) override;
    bool CreerBitmapsTravail() override;
    void LibererBitmapsTravail() override;
    void ConfigurerGestion(FileOperation operation) override;
    void setModuleTitle(const QString& text) override;
    void resetViewMode() override;
    void enableLayerRows(bool enabled) override;
    // The documents' own window first, any other kind of document window next.
    DocumentWindowInterface* DocumentActif() const override;

    // Opens a file of the program folder with the desktop's opener; nothing when
    // the file does not exist.
    void OuvrirDocumentBase(const QString& relativeName);
    void ConnecterSourisDocument(bool detach);
    void FormActivate();
    // Lays the areas out again for the window's size; nothing while closing.
    void FormResize();
    // The recent files read again and their sub-menu rebuilt from them.
    void ChargerAnciens();

    // The seams of the window's areas not given yet: each names its interface
    // ("DocumentHost", "KeyTargets"…).
    QStringList missingSeams() const;
    DesktopOpeners& openers() { return m_openers; }

    // Parts of the window, for the areas and for tests.
    MainMenus& menus() { return *m_menus; }
    MainPages& pages() { return *m_pages; }
    // The status bar's fields: 0 the document, 1 the pointer's position, 2 the
    // memory used, 3 the images of the file panel, 4 the editor tool's hint.
    QLabel* statusPanel(int i) const { return m_status.value(i); }
    const QList<QLabel*>& statusPanels() const { return m_status; }
    LanguagePage* languagePage() const { return m_languagePage; }
    ModuleSwitch& modules() { return *m_modules; }
    ViewSelector& views() { return *m_views; }
    HelpMenu& help() { return *m_help; }
    OperationsMenu& operations() { return *m_operations; }
    TransformMenu& transform() { return *m_transform; }
    GeneralFilterBox& generalFilter() { return *m_generalFilter; }
    VectorEditorArea& vectorEditor() { return *m_vector; }
    CatalogueArea& catalogues() { return *m_catalogues; }
    ColouringArea& colouring() { return *m_colouring; }
    DocumentCommands& documents() { return *m_documents; }
    LayerPanel* layerPanel() const { return m_layerPanel; }
    FilePanel& filePanel() { return *m_filePanel; }
    SnapshotCommands& snapshots() { return *m_snapshots; }
    VectorLayerCommands& vectorCommands() { return *m_vectorCommands; }
    DrawingFileCommands& drawingFiles() { return *m_drawingFiles; }
    OutputPage& outputPage() { return *m_outputPage; }
    ReframingPage* reframingPage() const { return m_reframing; }
    FormatsPage* formatsPage() const { return m_formats; }
    const CursorTable& cursors() const { return m_cursors; }
    ExerciseHelpWindow* FAIDEX() const { return m_faidex; }
    PreferencesPage* preferencesPage(); // built the first time it is asked for
    DrawingModule* drawingModule();     // built the first time it is asked for
    DrawingModule* drawingModuleIfBuilt() const { return m_drawing; }
    ShieldEditCommands& shieldEdit() { return *m_shieldEdit; }
    FileMenu& fileMenu() { return *m_fileMenu; }
    GridMarksPage* gridMarksPage() const { return m_gridMarks; }
    GridMarksCommands* gridMarksCommands() const { return m_gridMarksCommands; }
    AboutPanel* aboutPanel() const { return m_about; }
    SizesPage* sizesPage() const { return m_sizes; }
    MainKeyboard& keyboard() { return m_keyboard; }
    // Start-up steps that failed, each with its reason (also shown to the user).
    const QStringList& startupProblems() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Building (TFP.cpp, TFP_Build.cpp): the frame, the areas, the menus and the
    // seams between them. Pages built when first shown put their content into
    // their page with the captions of the current language.
    void buildFrame();
    void buildAreas();
    void buildPreferencesPage();
    void fitSidePanelWidth();
    // The same once every page is in place and in the start language: the
    // width of the pages not shown counts too.
    void refitSidePanel();
    void buildDocumentControls();
    void buildFilePanel();
    void bindEditShieldAndDrawing();
    void bindReframingAndFormats();
    void bindLanguageAndPageKeys();

    // Start-up (TFP_Startup.cpp) and shutdown (TFP_Shutdown.cpp).
    QString InitialiserVariables();
    // The steps of FormCreate, in their order.
    StartResult holdProgramFolder();
    void showStarting();
    void installProgramAndFirstRunPacks();
    void showPagesInLanguage();
    void loadPreferencesAndLists();
    void loadCatalogues();
    void loadPacksPalettesAndCursors();
    void startAreas();
    // What the packs could not install, in the start's words.
    QString packFailures(const PackReport& report);
    void writePreferenceLine(int index, const QString& line);

    StartOptions m_options;
    AppContext m_ctx;
    DesktopOpeners m_openers;
    std::unique_ptr<DialogService> m_ownDialogs;
    DialogService* m_dialogs = nullptr;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<StartupSteps> m_start;
    // Plain holders of widget pointers (the widgets belong to the window).
    std::unique_ptr<MainPages> m_pages;
    std::unique_ptr<MainMenus> m_menus;
    QList<QLabel*> m_status;
    LazyPages* m_lazyPages = nullptr;
    class QScrollArea* m_sideScroll = nullptr;
    MainKeyboard m_keyboard;
    std::unique_ptr<WindowLanguage> m_language;
    CursorTable m_cursors;
    std::unique_ptr<ResourceStore> m_fpx;
    bool m_doubleClickBound = false;
    bool m_closing = false;
};
