#pragma once

#include "CursorTable.h"
#include "MainMenus.h"
#include "MainPages.h"

#include "common/AppContext.h"
#include "common/LanguagePage.h"
#include "common/MainEnvironment.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class CatalogueArea;
class ColouringArea;
class DialogService;
class DocumentCommands;
class InstanceLock;
class QComboBox;
class QLabel;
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

// The main window: menus, the documents in the centre, module and parameter pages
// in a side panel, the status bar. It owns the shared state and one object per
// area, and carries the start-up and shutdown of the program.
class TFP : public QMainWindow, public MainEnvironment, private LanguageHost {
    Q_OBJECT
public:
    enum class StartResult { Started, AlreadyRunning, NoLanguageTable };

    explicit TFP(const StartOptions& options, QWidget* parent = nullptr);
    ~TFP() override;

    // The start-up sequence. On AlreadyRunning and NoLanguageTable the user was
    // told and the program must end; the window is not shown.
    StartResult FormCreate();

    // MainEnvironment
    AppContext& context() override { return m_ctx; }
    DialogService& dialogs() override { return *m_dialogs; }
    QWidget* window() override { return this; }
    void BasculerModules(bool enable, int module) override;
    void ActiverMenus(bool enable) override;
    void AfficherMemoire() override;

    // Only the menu groups whose name begins with the letter are visible.
    void AfficherGroupeMenu(const QString& letter);
    void ActualiserActionsMenus();
    void FormActivate();
    void FormDblClick();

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
    const CursorTable& cursors() const { return m_cursors; }
    TFPX* FPX() const { return m_fpx.get(); }
    TFAIDEX* FAIDEX() const { return m_faidex; }
    QComboBox* cbAPHG = nullptr;
    QComboBox* cbNPHG = nullptr;

    // Start-up steps that failed, each with its reason (also shown to the user).
    const QStringList& startupProblems() const { return m_startupProblems; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // LanguageHost
    void fillAboutPage() override;
    void showLanguageChoicePage() override;
    void setMenusActive(bool active) override;
    void rebuildCategoryLists() override;
    void applyLanguage() override;
    void checkVersionMarkers() override;
    void fillInterfaceLists() override;
    bool refreshActiveDocument() override;
    QString blazonText() const override;
    void setBlazonText(const QString& text) override;

    void buildFrame();
    // Runs one start-up step; a failure is reported with the step's name and the
    // start-up goes on.
    void runStep(const char* name, const std::function<QString()>& step);
    void reportProblem(const QString& text);
    void progress();
    QString InitialiserVariables();
    QString installPacks(int which);
    void ChargerAnciens();
    void showAlreadyRunning();
    void writePreferenceLine(int index, const QString& line);
    bool FormCloseQuery();

    StartOptions m_options;
    AppContext m_ctx;
    std::unique_ptr<DialogService> m_ownDialogs;
    DialogService* m_dialogs = nullptr;
    std::unique_ptr<InstanceLock> m_lock;
    MainPages* m_pages = nullptr;
    MainMenus* m_menus = nullptr;
    QList<QLabel*> m_status;
    LanguagePage* m_languagePage = nullptr;
    VectorEditorArea* m_vector = nullptr;
    CatalogueArea* m_catalogues = nullptr;
    ColouringArea* m_colouring = nullptr;
    DocumentCommands* m_documents = nullptr;
    CursorTable m_cursors;
    std::unique_ptr<TFPX> m_fpx;
    TFAIDEX* m_faidex = nullptr;
    TFCHG* m_loading = nullptr;
    QStringList m_startupProblems;
    bool m_doubleClickBound = false;
    bool m_closing = false;
};
