#pragma once

#include "MainKeyboard.h"
#include "widgets/CursorTable.h"
#include "MainMenus.h"
#include "MainPages.h"

#include "common/AppContext.h"
#include "language/InterfaceLanguage.h"
#include "LanguagePage.h"
#include "common/MainEnvironment.h"
#include "records/FilterSettings.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class CatalogueArea;
class ColouringArea;
class FilterModelsPage;
class MacroCommands;
class DialogService;
class DocumentCommands;
class DocumentWindowInterface;
class FilePanel;
class AboutPanel;
class MainKeyPreview;
class GridMarksCommands;
class OutputPage;
class ReframingPage;
class FormatsPage;
class ShieldEditCommands;
class DrawingModule;
class GridMarksPage;
class PreferencesPage;
class QMdiSubWindow;
class RadioGroup;
class TEMLVUES;
class InstanceLock;
class LayerPanel;
class LazyPages;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class SizesPage;
class SnapshotCommands;
class VectorLayerCommands;
class TransformOptions;
class TransformationPage;
class ArrangementPage;
class QLabel;
class QTabWidget;
class TFAIDEX;
class TFCHG;
class TFPX;
class VectorEditorArea;

// How the main window starts: its program folder, and what a test replaces.
struct StartOptions {
    QString programFolder;                 // the program folder (DossierBase)
    DialogService* dialogs = nullptr;      // none: message boxes over the window
    bool showLoadingWindow = true;
    // Reads the language table (the resource unless a test replaces it).
    std::function<bool(QStringList&, QString*)> readTable;
};

// Pieces of areas not built yet that the main window's handlers call where the
// piece belongs. Each is set by the area that owns the piece; an unset hook is
// skipped.
struct AreaHooks {
    // Vector editor: redraw of the view (traces, and the grid when ckacg is
    // checked), of its grid, a history step, the refresh of its drawing surface
    // and trace selection, its own cancel of the file panel and the state flag
    // that calls for it, the path of the drawing waiting for a name.
    std::function<void()> V_RafraichirVue;
    std::function<void()> V_DessinerGrille;
    std::function<void(int operation, bool record)> V_EnregEtape;
    std::function<void()> refreshEditorSurface;
    std::function<void()> editorOwnCancel;
    std::function<bool()> editorStateFlag;
    std::function<QString()> pendingDrawingPath;
    // Colouring: the image entries of the open document (ActiverEntreesImages),
    // the flag the module close clears, the three lists of the image-entry module.
    std::function<void()> ActiverEntreesImages;
    std::function<void()> clearColouringFlag;
    std::function<void()> freeImageEntryLists;
    // Catalogues: the personal library page (BB01_Personnelle).
    std::function<void()> BB01_Personnelle;
    // Display: the view mode chosen (ANEX_ChoixVue).
    std::function<void(int view)> ANEX_ChoixVue;
    // The view chosen while the drawing module (3) or the colouring module (7)
    // shows the document: its overlays, its display.
    std::function<void()> showDrawingOverlays;
    std::function<void()> recomposeColouringDisplay;
    // Shield commands: the arms copy's size read from the sizes page.
    std::function<void()> LireTailleCopieArmes;
    // Catalogues: the registers page filled (help menu).
    std::function<void()> showRegistersPage;
    // The window resized (FormResize): the vector editor's page (in the
    // editor). The output preview and the armorial entry's pictures follow
    // their own resizes, the panels their layouts.
    std::function<void()> V_FormResize;
    // File panel after the palettes window: btAGe back to BANN_Modules, dlDO back
    // to GEST_DOchange, the side panels' heights adjusted.
    std::function<void()> restoreFilePanelAfterPalettes;
};

// The main window: menus, the documents in the centre, module and parameter pages
// in a side panel, the status bar. It owns the shared state and one object per
// area, and carries the start-up and shutdown of the program.
class TFP : public QMainWindow, public MainEnvironment, private LanguageHost {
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
    void ActiverMenus(bool enable) override;
    void AfficherMemoire() override;
    bool openModule(int module, const std::function<QString()>& prepare) override;
    bool CreerBitmapsTravail() override;
    void LibererBitmapsTravail() override;
    void ConfigurerGestion(int code) override;
    // "Gestion des Palettes": the palettes page through the file panel.
    void OP04_GestionPalettes();

    // Only the menu groups whose name begins with the letter are visible.
    void AfficherGroupeMenu(const QString& letter);
    // Every item of the menu groups shown takes back its command's state.
    void ActualiserActionsMenus();
    // Every editing action, every menu item and the editor's two tab sheets.
    void BloquerInterface(bool enable);
    // The actions of category "Autor" and the editor's items zmTF05 to zmTF10.
    void ActiverActionsAutor(bool enable);
    // Opens a file of the program folder with the desktop's opener; nothing when
    // the file does not exist.
    void OuvrirDocumentBase(const QString& relativeName);
    void ConnecterSourisDocument(bool detach);
    // The centre fields from half the picture's size (the vector editor's centre).
    void CalculerCentre(const QImage& picture);
    void CalculerCentreImage(const QImage& picture, bool keep);
    // The active document takes the general filter's settings and is recomposed.
    void RafraichirDocument();
    // A general filter combo changed: the display is refreshed when the general
    // filter is shown and both combos have a choice past the first.
    void FILT_GenChange();
    // The active document window (refreshed by BasculerModules); none when no
    // document is open.
    DocumentWindowInterface* DocumentActif() const override;

    // Close handlers of the module pages.
    void BANN_Modules() override;
    void BANN_ModulesIE();
    void BANN_Palettes();
    void BANN_Preferences();
    void BANN_VAnnuler();
    void BANN_VAnnulerIE();
    void MODU_FermerAPR();
    void MODU_FermerDHZ();
    // A button of the view frame: the frame checks it and the view mode follows.
    void MODU_ChoixVirtuel(int tag);
    void MasquerPreferences();

    // A control of the window by name; none when its area has not built it.
    template <class T = QWidget>
    T* control(const char* name) const
    {
        return findChild<T*>(QLatin1String(name));
    }
    void showControl(const char* name, bool shown);
    void enableControl(const char* name, bool enabled);

    AreaHooks hooks;
    // Opens a file with the desktop's opener (tests replace it).
    std::function<bool(const QString& path)> shellOpen;
    void FormActivate();
    void FormDblClick();

    // The file menu: close the active document (its own question applies; the
    // snapshots board goes and the catalogues show), save it in full, and lay
    // the file panel out for opening.
    void FI04_Fermer();
    void FI07_EnregistrerPTG();
    void FI05_ConfigurerOuverture();
    // The file menu's picture output of the active document: its composite on
    // the output page, saved in another format (operation 217, the name box
    // emptied so that the document's name is proposed) or printed (811).
    void FI09_EnregistrerAutresFormats();
    void FI20_Impression();

    // The grid and marks lines as the window holds them now (lines Q and P). The
    // grid and marks areas give their sources; without one, the stored line.
    QString ComposerLigneGrille() const;
    QString ComposerLigneReperes() const;
    std::function<QString()> gridLineSource;
    std::function<QString()> marksLineSource;

    // Parts of the window, for the areas and for tests.
    MainMenus& menus() { return *m_menus; }
    MainPages& pages() { return *m_pages; }
    QLabel* statusPanel(int i) const { return m_status.value(i); }
    LanguagePage* languagePage() const { return m_languagePage; }
    VectorEditorArea& vectorEditor() { return *m_vector; }
    CatalogueArea& catalogues() { return *m_catalogues; }
    ColouringArea& colouring() { return *m_colouring; }
    DocumentCommands& documents() { return *m_documents; }
    LayerPanel* layerPanel() const { return m_layerPanel; }
    FilePanel& filePanel() { return *m_filePanel; }
    SnapshotCommands& snapshots() { return *m_snapshots; }
    VectorLayerCommands& vectorCommands() { return *m_vectorCommands; }
    OutputPage& outputPage() { return *m_outputPage; }
    // The reframing page (module page 2) and the "Formats" tab of pgParams.
    ReframingPage* reframingPage() const { return m_reframing; }
    FormatsPage* formatsPage() const { return m_formats; }
    const CursorTable& cursors() const { return m_cursors; }
    TFPX* FPX() const { return m_fpx.get(); }
    TFAIDEX* FAIDEX() const { return m_faidex; }
    QComboBox* cbAPHG = nullptr;
    QComboBox* cbNPHG = nullptr;
    QCheckBox* tsxc_ckFGN = nullptr; // the general filter kept for the next drawings
    QPlainTextEdit* memText = nullptr; // the blazon box
    SizesPage* sizesPage() const { return m_sizes; }
    // Built the first time it is shown or asked for.
    PreferencesPage* preferencesPage();
    GridMarksPage* gridMarksPage() const { return m_gridMarks; }
    GridMarksCommands* gridMarksCommands() const { return m_gridMarksCommands; }
    AboutPanel* aboutPanel() const { return m_about; }
    // The main window's global keys and wheel; each area fills its entry points.
    MainKeyboard& keyboard() { return m_keyboard; }
    // Help menu: the about page with the version and the memory (mnAD06).
    void AD06_Apropos();
    // Help menu: the help program (mnAD01), the glossary viewer (mnAD02) and the
    // database program (mnAD03), started from the program folder; a failure to
    // start is reported with the path tried.
    void AD01_Rubriques();
    void AD02_Biblio();
    void AD03_AccesBases();
    // Help menu: the registers page (mnAD05).
    void AD05_RegistresDquelvard();
    // The help and database entries show only while their program is in the
    // program folder.
    void showCompanionEntries();
    // Lays the areas out again for the window's size; nothing while closing.
    void FormResize();
    // Whether the help (mnAD01) and database (mnAD03) programs are installed in
    // the program folder; their entries show only then.
    bool companionInstalled(const QString& name) const;
    // Starts programs detached; tests put a recorder here.
    std::function<bool(const QString& program, const QString& workingFolder)> startProgram;
    // The path of an installed program ("" when absent); the calculator is looked
    // up through it.
    std::function<QString(const QString& name)> findExecutable;

    // The Operations menu: the option boxes' handlers (their menu captions follow
    // them), the two filter switches, the outside programs.
    void OPTI_AffMasqPHIL();
    void OPTI_Filtre();
    void OPTI_Filtrenumero();
    void OPTI_Agrandiss();
    void OPTI_Rotation();
    void OP10_AM_FiltresTextures();
    void OP11_AM_FiltreGeneral();
    void OP30_Fendrake();
    void OP31_Calculette();
    FilterModelsPage& models() { return *m_models; }
    MacroCommands& macros() { return *m_macros; }
    TransformOptions& transformOptions() { return *m_transformOptions; }
    TransformOptions* transformOptions() const { return m_transformOptions; }
    TransformationPage* transformationPage() const { return m_transformation; }
    // Built the first time it opens or is asked for.
    DrawingModule* drawingModule();
    ShieldEditCommands* shieldEditCommands() const { return m_shieldEdit; }
    ArrangementPage* arrangementPage() const { return m_arrangement; }

    // The turn and flip menu (tags 75..78), the transformation page and its menu
    // items (TFP_Transform.cpp).
    void TR00_PivoterRetourner(int tag);
    void TR05_TrsfParam();
    void TR07_EcranDimension();
    void TR08_EcranRotation();
    // The document side's commands of the vector editor (TFP_VectorEditor.cpp):
    // the editor page, and a new drawing over the current layer, the visible
    // layers or the current layer's group (false when nothing was opened), the
    // import of a drawing file through the file panel.
    void TC01_Acces();
    bool TC02_CreerSurSelection();
    bool TC03_CreerSurVisibles();
    bool TC04_CreerSurAssociees();
    bool TC05_CreerSurDessin();
    void TC06_VtgExtAjout();
    // The file panel's validations of the drawing operations
    // (TFP_DrawingFiles.cpp): open in the editor (400), save the drawing under
    // the typed name (410), add to the edited drawing (420), add to the active
    // document as a vector layer (430), the editor's background picture (240).
    void BCOP_VExtOuvrir();
    void BCOP_VEnregSous();
    void BCOP_VExtAjout();
    void BCOP_EVExtAjout();
    void ImporterFondVtg();
    // A drawing chosen in the panel's list (400 to 430): its name in the name
    // box, its cell framed on the drawing board, the panel's button enabled.
    void V_SelImage();
    TEMLVUES* tsxc_rgTyp = nullptr; // the view frame
    RadioGroup* tsxc_rgTIM = nullptr; // the view mode (hidden)

    // Start-up steps that failed, each with its reason (also shown to the user).
    const QStringList& startupProblems() const { return m_startupProblems; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // LanguageHost
    void fillAboutPage() override;
    void showLanguageChoicePage() override;
    void setMenusActive(bool active) override;
    void rebuildCategoryLists() override;
    void applyLanguage() override;
    void languageFileNotWritten(const QString& path, const QString& reason) override;
    void checkVersionMarkers() override;
    void fillInterfaceLists() override;
    bool refreshActiveDocument() override;
    QString blazonText() const override;
    void setBlazonText(const QString& text) override;
    // Until the about page has its own close, validating the language closes it.
    void languageChoiceDone() override { MODU_FermerAPR(); }

    void buildFrame();
    // Pages built when first shown: each puts its content into its page with
    // the captions of the current language (LazyPages).
    void placeBuiltPage(QTabWidget* pages, int index, QWidget* content);
    void buildPreferencesPage();
    void buildPalettePage();
    LazyPages* m_lazyPages = nullptr;
    // The side panel's scroll box takes the width the panel's pages need.
    void fitSidePanelWidth();
    class QScrollArea* m_sideScroll = nullptr;
    // Runs one start-up step; a failure is reported with the step's name and the
    // start-up goes on.
    // A step that words its own messages (ownSentence) reports them as they are.
    void runStep(const char* name, const std::function<QString()>& step, bool ownSentence = false);
    // Text n of the current language; before the language table is read, of the
    // language last chosen (else the fallback).
    QString earlyText(int textNumber, const QString& fallback);
    std::unique_ptr<LanguageState> m_earlyTexts;
    void reportProblem(const QString& text);
    void progress();
    QString InitialiserVariables();
    QString installPacks(int which);
    void ChargerAnciens();
    // Tells why the program folder's lock was not taken, in the language last
    // chosen (the texts are not loaded yet).
    void showLockProblem(int text, const QString& fallback, const QString& subject);
    void writePreferenceLine(int index, const QString& line);
    bool FormCloseQuery();
    void buildViewSelector();
    // The zoom bar, and the controls handed to the document windows.
    void wireLibrariesPanel();
    void buildDocumentControls();
    // The file panel on page 1 of pgGESTION, its handlers registered.
    void buildFilePanel();
    // The vector editor's hooks, thumbnails, help and document-side commands.
    void bindVectorEditor();
    // What the window gives the editor's page and its panels once it is made.
    void wireBuiltEditorPage();
    // The vector layer commands reach the editor's page, drawing and history.
    void bindEditorEntries();
    // The editor's file, edit and export commands: menus, hooks, validations.
    void bindDrawingFiles();
    bool ouvrirEditeurSurImage();
    void bindDocumentMenus();
    // The tool bar's button of the copy of previews (hnAP03st).
    void buildPreviewsCopyButton();
    // The shield libraries' tabs in the file panel and their seams.
    void bindLibraries();
    void bindArmorialPanel();
    // The colouring page and its tool bound to the documents and the layer panel.
    void bindColouring();
    // The help menu (TFP_Help.cpp); the grid and marks menu items, the number
    // boxes, the view choice and the pages that answer Return and Escape
    // (TFP_Controls.cpp).
    void bindHelpMenu();
    void bindGridMarksMenu();
    // "Langage" in the display group: the language choice after the first start.
    void bindLanguageMenu();
    void bindNumberBoxes();
    void bindPageKeys();
    // Clicks the close or cancel of the page shown; false when none shows.
    bool leavePage();
    void bindResizeAndShieldHooks();
    void startCompanionProgram(const QString& name);
    void reportOpeningProblem(const QString& text);

    StartOptions m_options;
    AppContext m_ctx;
    std::unique_ptr<DialogService> m_ownDialogs;
    DialogService* m_dialogs = nullptr;
    std::unique_ptr<InstanceLock> m_lock;
    // Plain holders of widget pointers (the widgets belong to the window).
    std::unique_ptr<MainPages> m_pages;
    std::unique_ptr<MainMenus> m_menus;
    QList<QLabel*> m_status;
    LanguagePage* m_languagePage = nullptr;
    VectorEditorArea* m_vector = nullptr;
    CatalogueArea* m_catalogues = nullptr;
    ColouringArea* m_colouring = nullptr;
    DocumentCommands* m_documents = nullptr;
    LayerPanel* m_layerPanel = nullptr;
    FilePanel* m_filePanel = nullptr;
    SnapshotCommands* m_snapshots = nullptr;
    VectorLayerCommands* m_vectorCommands = nullptr;
    OutputPage* m_outputPage = nullptr;
    ReframingPage* m_reframing = nullptr;
    FormatsPage* m_formats = nullptr;
    // Builds the reframing page and the presets tab and binds them.
    void bindReframingAndFormats();
    // The active document's composite on the output page for operation `code`.
    void prepareDocumentOutput(int code, bool clearName);
    ShieldEditCommands* m_shieldEdit = nullptr;
    DrawingModule* m_drawing = nullptr;
    PreferencesPage* m_preferencesPage = nullptr;
    GridMarksPage* m_gridMarks = nullptr;
    GridMarksCommands* m_gridMarksCommands = nullptr;
    AboutPanel* m_about = nullptr;
    MainKeyboard m_keyboard;
    MainKeyPreview* m_keyPreview = nullptr;
    TransformOptions* m_transformOptions = nullptr;
    TransformationPage* m_transformation = nullptr;
    ArrangementPage* m_arrangement = nullptr;
    // Builds the transformation and arrangement pages and their menu items.
    void bindTransformation();
    // The models page, the batch macros and the Operations menu's items.
    void bindOperations();
    void showOptionCaptions();
    FilterModelsPage* m_models = nullptr;
    MacroCommands* m_macros = nullptr;
    // The filters of the last document closed while ckFiltMem was checked.
    std::optional<EnsFIL> m_rememberedFilters;
    void bindEditShieldAndDrawing();
    SizesPage* m_sizes = nullptr;
    InterfaceLists m_interfaceLists;
    CursorTable m_cursors;
    std::unique_ptr<TFPX> m_fpx;
    TFAIDEX* m_faidex = nullptr;
    TFCHG* m_loading = nullptr;
    QStringList m_startupProblems;
    bool m_doubleClickBound = false;
    bool m_closing = false;
};
