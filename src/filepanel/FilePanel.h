#pragma once

#include "HandlerRegistry.h"
#include "OperationTable.h"
#include "widgets/SoleConnection.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class DocumentCommands;
class DriveBox;
class FileList;
class FileMenuCommands;
class FilePanelHost;
class FilterBox;
class FolderBoard;
class FolderList;
class MainEnvironment;
class OutputPage;
class QAbstractButton;
class QAction;
class QCheckBox;
class RadioGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
struct AppContext;

// What an open by path came to.
enum class OpenResult { Refused, Failed, Opened };

// The program's own file panel: the GESTION page laid out per operation code,
// its folder and file lists, and the validations of the document operations.
class FilePanel : public QObject {
    Q_OBJECT
public:
    // After a change of language: the texts of the operation shown follow it.
    void followLanguage();
    FilePanel(MainEnvironment& env, DocumentCommands& documents, QTabWidget* pgGESTION,
              QObject* parent = nullptr);
    ~FilePanel() override;

    // The GESTION page's content and the board panel beside it (p00_MiniatG).
    QWidget* page() const { return m_page; }

    HandlerRegistry registry;
    // What the panel asks of the rest of the program (FilePanelHost.h; a host
    // answering as if nothing were there until the window gives its own).
    void setHost(std::unique_ptr<FilePanelHost> host);
    FilePanelHost& host() const { return *m_host; }
    // "FilePanelHost" while the window has given none.
    QStringList missingSeams() const;
    // The output page that fills the panel's output blocks: it gives itself when
    // it is made, and an output layout ends with its format choice.
    void setOutputPage(OutputPage* page);

    // ---- configuration ------------------------------------------------------
    // Lays the panel out for the operation, which becomes its current one. An
    // operation the table does not know, or a step that fails, is reported and
    // the window goes back to its normal state. True when the panel was laid out.
    bool ConfigurerGestion(FileOperation operation);
    // The operation the panel is doing (None before the first).
    FileOperation currentOperation() const { return m_operation; }
    // The operation becomes the current one without the panel laid out: the
    // preferences page lays itself out beside the panel (325), the system's
    // dialog chooses a preference's folder (326), a recent file opens (140).
    void beginOperation(FileOperation operation) { m_operation = operation; }
    void AP03_CopierApercus();
    void AP05_CopierFichiers();
    // The lists go to the folder during the configuration (no board is built
    // for it): a step of another area gives its own folder this way.
    void giveFolder(const QString& folder);

    // The folder list's change handler.
    void AP00_ChangeDoss();
    // A file chosen in the list.
    void AP00_SelImage();
    void AjusterHauteursPanneaux();
    void ListerCheminsDossier();
    // First free "base n" among the folder's files of the mask (empty: the file
    // list's folder or mask).
    QString NomFichierLibre(const QString& folder, const QString& base, const QString& mask) const;

    // ---- name box -------------------------------------------------------------
    void FI00_edNFChange();
    void FI00_edNFKeyUp();
    // Enter runs the operation's validation where its row says so; other
    // operations do nothing.
    void FI00_edNFKeyDown();
    void FI00_edTRSP20();

    // ---- validations ------------------------------------------------------------
    void BCOP_EcuEnregSousCV();
    void BCOP_FichValiderNouv();
    void BCOP_EcuOuvrir();
    void BCOP_ImageInsertion();
    // The working folder of composition `view` of the old document copied as the
    // new document's sauv000, the files named after the old document renamed
    // after the new one (see renamedWorkFile). False when
    // the folder could not be made or a file not copied.
    bool CopierDossierSauv(const QString& oldPath, const QString& newPath, int view);
    // Opens a document by path: refused (a working folder of its name exists:
    // text 886), failed (the reader reported it; no window was made) or opened.
    OpenResult OuvrirPtg(const QString& path);
    // The recent files get the path; their sub-menu is rebuilt.
    void ActualiserMenuAnciens(const QString& path);

    // ---- file menu --------------------------------------------------------------
    // Its commands that lay the panel out and its openings by path.
    FileMenuCommands& fileMenu() { return *m_fileMenu; }
    // ---- board of thumbnails (scbOUV) --------------------------------------------
    // The folder's documents or pictures, the vector editor's 170 x 170 drawings,
    // the frame on the list's selection.
    void AfficherPlancheDossier();
    void V_AfficherMiniatures();
    void EncadrerMiniature();
    FolderBoard* folderBoard() const { return m_folderBoard; }

    // ---- file management (operations 150, 204, 999) ----------------------------
    // The buttons' actions: copy (btCop's own), move, same folder, delete.
    QAction* cnGESTco = nullptr;
    QAction* cnGESTdp = nullptr;
    QAction* cnGESTmd = nullptr;
    QAction* cnGESTsupp = nullptr;
    // The panel's actions, for the window's translated action list.
    QList<QAction*> actions() const;
    void BCOP_GestionCopier();
    void GEST_Deplacer();
    void GEST_Supprimer();
    void GEST_MemeDoss();
    void GEST_TousFich();
    // The source folder changed with the palettes' handler gone: "Tous les
    // fichiers" unchecked.
    void GEST_DOchange();
    // The destination folder chosen: it becomes the destination box's text.
    void GEST_DDchange();
    // The source list re-read: its count + " fichiers"; the chosen thumbnail
    // framed outside the file-management and output operations.
    void GEST_FLDOchange();
    // The destination list re-read: its count + " fichiers", no selection.
    void GEST_FLDDchange();
    // Another file type chosen: the frame hidden, the list, its paths and the
    // board follow.
    void GEST_FiltresChange();
    // A drive chosen that is not ready sends its box back to the first drive.
    void GEST_dcDOclic();
    void GEST_dcDDclic();
    // "Afficher Miniatures" clicked: the board is built again (or emptied).
    void GEST_AffMiniatures();
    // The panel's page shown or hidden: GestionVisible follows.
    void GEST_GC2Show();
    void GEST_GC2Hide();
    // 1 while the panel's page shows.
    int GestionVisible() const { return m_gestionVisible; }
    // The source folder handed to the preference being chosen (operation 326).
    void GEST_Select();
    // Back from the panel to the normal window, the preferences page left.
    void GEST_Annuler();
    // The destination block of 150 and 999: 150 opens on the destination last
    // chosen for 150 or 999 (at first on its source folder), 999 on the
    // documents folder. The box shows it.
    void PreparerDestination();
    // Operation 204: the destination is the personal library, its list locked.
    void PreparerBibliothequePersonnelle();

    // ---- state ------------------------------------------------------------------
    QString DossierCourant;
    QStringList CheminsDossier;
    bool ConfigurationEnCours = false;
    bool PlancheDessins = false;
    bool DefilerVersSelection = false;
    bool HauteursAjustees = false;
    QString DossierSortie;
    bool NouvelEcu = false;
    int TypeMacro = 0;              // the macro kind whose procedure 190 shows
    int LargeurNouvelles = 840;     // the size of the previous new arms
    int HauteurNouvelles = 1080;

    // ---- controls ---------------------------------------------------------------
    QLabel* tsxc_lbTG = nullptr;
    QLabel* tsxc_lb204 = nullptr;
    QLabel* tsxc_lb203 = nullptr;
    QLabel* tsxc_lb218 = nullptr;
    QLabel* labTXT = nullptr;
    QLabel* doDO = nullptr;
    QLabel* lbnbDO = nullptr;
    QLabel* lbnbDD = nullptr;
    DriveBox* dcDO = nullptr;
    DriveBox* dcDD = nullptr;
    FolderList* dlDO = nullptr;
    FolderList* dlDD = nullptr;
    FileList* flDO = nullptr;
    FileList* flDD = nullptr;
    FilterBox* fcbGC = nullptr;
    QLineEdit* edNF = nullptr;
    QLineEdit* tsxh_edGC = nullptr;
    QCheckBox* tsxc_ckAm = nullptr;
    RadioGroup* tsxc_rgFTA = nullptr; // "Format et taille" of the previews
    QCheckBox* tsxc_ckTs = nullptr;
    QPushButton* btCop = nullptr;
    QPushButton* btAGe = nullptr;
    // The action of btAGe ("Annuler"): it runs the cancel bound for the
    // operation, which closes the panel and gives the menus back.
    QAction* cnGESTan = nullptr;
    QLineEdit* edLNA = nullptr;
    QLineEdit* edHNA = nullptr;
    QComboBox* cbLNA = nullptr;
    QComboBox* cbHNA = nullptr;
    // The listeners that change with the operation laid out, one connection
    // each, replaced or dropped: the folder list's change and opened line
    // (dlDO), the file list's double click (flDO).
    SoleConnection folderChangeListener;
    SoleConnection folderOpenedListener;
    SoleConnection fileDoubleClickListener;

    // The handlers bound now, by name (empty: none).
    QString boundCancel, boundFileClick;
    // Runs the operation's validation, its row's (the reset's for an operation
    // the table does not know): btCop, Return in the name box and a double
    // click on the list or the board all come here with the current operation.
    void validate(FileOperation operation);
    // The name of the validation btCop runs now (operations::validationName).
    QString boundButton() const;
    // The operation row that laid the panel out last.
    const operations::Row* currentRow() const { return m_row; }
    // A control of the panel by name.
    QWidget* control(const QString& name) const;
    // Puts the armorial panel's page away (and with `editorToo` hides the
    // editor's work panel) where they are built.
    void hideNeighbours(bool editorToo) const;
    // The name box takes the proposed name, selected and focused: a name the
    // user types replaces it.
    void proposeName(const QString& name);
    // Asks whether the existing file may be replaced; true on Yes only.
    bool confirmReplace(const QString& target) const;

protected:
    // The page's show and hide run GEST_GC2Show and GEST_GC2Hide.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page, built part by part in this order, then wired.
    void build();
    void buildTitle(QVBoxLayout* left);
    QWidget* buildSourceBlock();
    QWidget* buildDestinationBlock();
    QWidget* buildNewArmsBlock();
    QWidget* buildOutputBlock();
    QWidget* buildRightColumn();
    QWidget* buildBoardPanel();
    // Drives, folder and file lists, file types.
    void wireLists();
    // The page's show and hide, the validation and cancel, the name box's keys.
    void wireButtonsAndNameBox();
    AppContext& ctx() const;
    QString text(int n) const;
    void message(const QString& text) const;
    void reset();
    QString layOut(const operations::Row& row);
    // The texts the operation's row gives the panel: title, labels, the
    // validation button's caption.
    void showRowTexts(const operations::Row& row);
    // "n files" under the list.
    void showFileCount();
    bool setPreferenceFolder(const operations::Row& row, QString* problem);
    void ConfigurerImpression();
    void ConfigurerEnregistrementImage();
    // The macro window shows the procedure of macro kind TypeMacro.
    void AfficherProcedureMacro();
    // The endings: panel heights, path list, page 1 and the board of documents
    // or of drawings; for outputs the format's options and the name box's focus.
    void TerminerConfigurationFichiers();
    void TerminerConfigurationDessins();
    void TerminerConfigurationSortie();
    void endFiles(bool drawings);
    void rebuildBoard();
    void buildBoard();
    void selectBoardCell(int n, bool toggle);
    void TraiterFichiersGestion(int mode, int second);
    void runNamed(const QString& name);
    void setNameBox(bool open);
    void focusNameBox();
    // The checks every typed document name passes; the target path, or empty
    // after the message that refused it.
    QString targetFromName(bool* stop);
    bool workingFolderInUse(const QString& target) const;
    bool saveAs(const QString& target, QString* error);
    // Cancel's close of the module pages, or the normal state without it.
    void closePanel();

    MainEnvironment& m_env;
    std::unique_ptr<FilePanelHost> m_ownHost;
    FilePanelHost* m_host = nullptr;
    QPointer<OutputPage> m_outputPage;
    DocumentCommands& m_documents;
    QPointer<QTabWidget> m_pgGESTION;
    QWidget* m_page = nullptr;
    QWidget* m_gest2 = nullptr;
    const operations::Row* m_row = nullptr;
    FileOperation m_operation = FileOperation::None;
    FolderBoard* m_folderBoard = nullptr;
    std::unique_ptr<FileMenuCommands> m_fileMenu;
    int m_gestionVisible = 0;
    QString m_destinationChosen; // the destination last chosen for 150 or 999
    QString m_pending326; // the chosen preference's folder, given after the layout
};
