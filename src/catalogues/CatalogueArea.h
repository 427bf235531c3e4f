#pragma once

#include "IndexWords.h"
#include "WordSearch.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class ArmorialCheck;
class BlazonBox;
struct BoardCell;
class CatalogueHost;
class MainEnvironment;
class PreviewBoard;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QWidget;
class RadioGroup;
class RegistersPage;
namespace registers {
class RegisterIndex;
}

// The catalogues, libraries, armorials and registers area of the main window:
// the loaders start-up runs, the word indexes and their searches, and the pages
// they fill.
class CatalogueArea : public QObject {
    Q_OBJECT
public:
    explicit CatalogueArea(MainEnvironment& env, QObject* parent = nullptr);
    ~CatalogueArea() override;

    // What the area asks of the rest of the program (CatalogueHost.h; a host
    // that does nothing until the window gives its own); what is not given yet.
    void setHost(std::unique_ptr<CatalogueHost> host);
    CatalogueHost& host() const { return *m_host; }
    QStringList missingSeams() const;

    // The libraries panel p20_DessG (page 0 of pgModules): bo_Modules with its
    // five small panels above the picture board scbIMG.
    QWidget* page();
    QWidget* bo_Modules = nullptr;
    PreviewBoard* scbIMG = nullptr;  // board 0
    QWidget* p30_D_List1 = nullptr;  // tsxh_cbAut
    QComboBox* tsxh_cbAut = nullptr; // category of partitions, pieces, borders, ornaments
    QComboBox* tsxh_cbBD = nullptr;  // library
    QComboBox* tsxh_cbBS = nullptr;  // its sub-folder
    QComboBox* tsxh_cbMeu = nullptr; // charge group
    QComboBox* tsxh_cbMes = nullptr; // charge category
    QComboBox* tsxh_cbVR2 = nullptr; // drawing categories of the drawings board
    QComboBox* tsxh_cbVS2 = nullptr; // their sub-folders
    RadioGroup* tsxw_Tay = nullptr;  // size of a charge added ("1" to "4")
    // The stock picture of cells whose picture cannot be read (ImREZEDI).
    void setStockPicture(const QImage& picture);

    // ---- the "Listes" menu (d_LI) ---------------------------------------------
    // Puts mnLI00..mnLI07 and mnLI99 into the menu and binds them.
    void fillListsMenu(QMenu* d_LI);
    QAction* mnLI00 = nullptr;
    QAction* mnLI01 = nullptr;
    QAction* mnLI02 = nullptr;
    QAction* mnLI03 = nullptr;
    QAction* mnLI04 = nullptr;
    QAction* mnLI05 = nullptr;
    QAction* mnLI06 = nullptr;
    QAction* mnLI07 = nullptr;
    QAction* mnLI99 = nullptr;

    // ---- panel handlers ---------------------------------------------------------
    void LI00_AfficherListes();
    void LI02_Positions();
    void LI03_Partitions();
    void LI04_Pieces();
    void LI05_Bordures();
    void LI06_Meubles();
    void LI07_Ornements();
    void LI10_Meubles_Vtg();
    void LI00_Autres();
    void LI00_MeubDos();
    void LI00_MeubsDo();
    // The library chosen in tsxh_cbBD (or its first sub-folder); also the file
    // panel's refresh of the personal library.
    void LI00_BibleDos();
    void LI00_BibleSousDos();
    // The drawings of the category and sub-folder chosen (tsxh_cbVR2, tsxh_cbVS2)
    // into ListeDessinsInternes, shown unless the program is starting up.
    void LI00_MeubSsdo_Vtg();
    void PreparerListeAutres(int mode, int captionText, const QStringList& names, int hintText);
    void PreparerListeMeubles(int mode, int captionText, const QStringList& names, int group, int category,
                              int hintText);
    void AfficherDossierBibliotheque(const QString& folder);
    // tsxh_cbBD: "Bibliothèque personnelle" then the name of each library; the
    // management combos cbU01, cbS01, cbR01 (once built): name " : " folder.
    void RemplirComboBibliotheques();
    // After a change of language: the category lists shown (partitions, pieces,
    // borders, ornaments, charge groups and categories) and their caption and
    // hint read in the new language, the category shown still chosen.
    void followLanguage();

    // ---- shield libraries: the management tabs of the file panel --------------
    // Onglets (Ajouter, Supprimer, Renommer, Actualiser) and pgbib, built once;
    // the main window places them in p30_GestBIBL.
    QWidget* librariesManagement();
    // Puts mnBB01..mnBB07 into the libraries menu and binds them.
    void fillLibrariesMenu(QMenu* d_BB);
    QTabWidget* Onglets = nullptr;
    QLabel* lbNomB = nullptr;        // the folder to register
    QCheckBox* tsxc_cxAS = nullptr;  // with its first-level sub-folders
    QLineEdit* edA01 = nullptr;      // the name of the library to add
    QCheckBox* tsxc_cxAM = nullptr;  // make its thumbnail archives
    QComboBox* cbS01 = nullptr;      // the library to delete
    QComboBox* cbR01 = nullptr;      // the library to rename
    QLineEdit* edR01 = nullptr;      // its new name
    QComboBox* cbU01 = nullptr;      // the library to refresh
    QProgressBar* pgbib = nullptr;
    // Tidies and saves the list, then refills the combos.
    void RemplirListesBibliotheques();
    void OuvrirGestionBibliotheques(int tab);
    void CreerMiniaturesBibliotheque();
    void BB01_Personnelle();
    void BB02_ActualiserBP();
    void BB03_Ajouter();
    void BB04_Supprimer();
    void BB05_Renommer();
    void BB06_Actualiser();
    void BB07_CreerIndex();
    void BB00_Ajouter();
    void BB00_Supprimer();
    void BB00_Renommer();
    void BB00_Actualiser();
    void BB00_ChoixListe(QComboBox* combo);
    void BB00_OngSUPshow();
    void BB00_OngRENshow();
    void BB00_OngACTshow();
    // A folder chosen in the file panel while the libraries are managed: its
    // path in lbNomB, its own name proposed in edA01.
    void libraryFolderChosen(const QString& folder);
    QString DossierBibliotheque;
    QStringList SousDossiersBibliotheque;

    // ---- cell clicks --------------------------------------------------------------
    // Adds the full catalogue picture of VignettesTrouvees[tag] to the active
    // document (a charge in the size chosen in tsxw_Tay). Without a document
    // nothing happens; a picture that cannot be read is told and nothing added.
    void LI00_AjouterImageInterne(int tag);
    // Adds the picture file VignettesTrouvees[tag] to the active document.
    void LI00_AjouterImageExterne(int tag);

    // The Description tab around the blazon box memText (made by the main window):
    // the box, the word labels beside it, the index choice and the word combo.
    // Built once.
    QWidget* descriptionTab(QPlainTextEdit* memText);
    BlazonBox* blazonBox() const { return m_blazon; }

    // Loads the picture catalogue compiled into the program, the drawings index
    // and the catalogue and library indexes (rebuilt and written when their files
    // cannot be used); fills the word list of the chosen index and cbVNDXn.
    void ChargerCatalogues();
    // The vector editor's index word combo (cbVNDXn, through the host) takes the
    // drawings index's keys.
    void remplirMotsVtg();
    // Rebuilds the library index from the library list and writes its files, under
    // the loading window; refills the word list. A failure is told ("Fichier de
    // codification absent" and the reason); the loading window closes either way.
    void CreerIndexCodification();
    // Shows the shields catalogue page (LI07_Ornements above: the ornaments).
    void LI01_Ecus();
    // Reads the drawings catalogue into the shared lists; false when it exists but
    // cannot be read, or some of its lines were skipped (the caller shows
    // "Fichier des dessins inexploitable").
    bool ChargerListeDessins();
    // Fills the drawings board for the category chosen in tsxh_cbVR2.
    void LI00_MeubDoss_Vtg();
    // Loads the register index lists of the registers folder; returns their
    // words, which the registers page offers in cbMotsDz.
    QStringList ChargerIndexRegistres();
    // The registers page (page 3 of pgGESTION), made on first use; the index
    // lists are loaded then unless they were already.
    RegistersPage* registersPage();
    const registers::RegisterIndex& registerIndex() const { return *m_registers; }
    // ---- armorials: the format check in the file panel, the armorial panel ------
    ArmorialCheck& armorials() { return *m_armorials; }

    // ---- word indexes and searches ------------------------------------------
    // The term forms (the shared lists FormesMots) looked up by inflected form.
    indexwords::FormLookup& formesMots() { return *m_forms; }
    wordsearch::Indexes indexes;
    QStringList ListeMotsIndex; // the keys of the chosen index (cbINDX)
    // The index chosen in tsxw_rgTx (Int. until the blazon box is built).
    int indexChoice() const;
    // ListeMotsIndex and cbINDX take the keys of the chosen index.
    void RemplirListeMotsIndex();

    // Looks a base form up in the chosen index and fills the picture board with
    // its hits (ResultatsMot); a word without key empties the board.
    void ChercherMotIndex(const QString& word);
    QString MotCourant;       // the last word looked up
    QStringList ResultatsMot; // its hits, in record order
    int ModeVignettes = 0;    // what the board shows: 4 the hits of a word
    int m_listCaption = 0, m_listHint = 0; // text numbers of the category list shown
    QString m_shownCategory;               // the code of the category whose pictures are shown

    // Looks a base form up in the drawings index and hands the catalogue entries
    // of its drawings ("file name$!!$scrambled text") to the editor's thumbnail
    // panel (V_AfficherVignettes).
    void ChercherMotVtg(const QString& word);

    // The builders of board 0: every picture of the catalogue archive
    // ArchiveAffichage; the hits of ResultatsMot as catalogue pictures, library
    // pictures (of a word, or of the library folder DossierBibliotheque) or
    // drawings; the drawings of ListeDessinsInternes. ViderVignettes empties
    // board 0 (the picture board) or 1 (the editor's, through the host).
    void AfficherVignettesListe();
    void AfficherVignettesZip();
    void AfficherVignettesExternes();
    void ListerBibliotheque();
    void AfficherVignettesVtg();
    void AfficherVtgInternes();
    void ViderVignettes(int box);
    // One entry per cell of board 0: a picture path, or the source archive, "¤"
    // and the member of a catalogue picture.
    QStringList VignettesTrouvees;
    // The plain .vtg texts of the drawing cells of board 0, in cell order.
    QStringList TextesVtgVignettes;
    // Their names (the cells' hints), in the same order.
    QStringList NomsVtgVignettes;
    QString ArchiveAffichage; // display archive of the catalogue pictures shown
    QString ArchiveSource;    // their full pictures (for charges: code + ".zip")
    // The drawings of the chosen category and sub-folder, each
    // "file name$!!$scrambled drawing text".
    QStringList ListeDessinsInternes;
    // What the picture board was last given: the index it shows (wordsearch
    // choice) and its hits, or -1 when emptied.
    int boardIndex = -1;
    QStringList boardHits;

    // Panels of the drawing panel the searches show or hide (null until built).
    QWidget* p30_D_List2 = nullptr;
    QWidget* p30_D_List3 = nullptr;
    QWidget* p30_D_List4 = nullptr;
    QWidget* p30_D_List5 = nullptr;

private:
    bool saveLibraryList();
    bool acceptLibraryName(const QString& name);
    // Whether the combo's choice names a library of the list; when not (the
    // list is empty), the user is told to add one first.
    bool libraryChosen(int choice);
    void libraryDone();
    void setLibraryPanelShown();

    enum class CellKind { None, Catalogue, Picture, Drawing };
    class BusyState;
    friend class BusyState;
    PreviewBoard* board();
    void onCellClicked(int n);
    void buildPanel();
    // The drawing cells of board 0 for these entries ("file$!!$scrambled text",
    // or empty for a hit without drawing), named by `prefix`.
    void showDrawingCells(const QStringList& entries, const QString& prefix);
    // Board 0 takes these cells, their pictures made by `source`; a click on one
    // does what `kind` says.
    void showCells(const QVector<BoardCell>& cells, std::function<QImage(const QString&)> source, CellKind kind);
    // The cells of these picture files (ResultatsMot): a library folder's, read
    // from its first thumbnail archive when it has one, or a word's.
    void showPictureFiles(const QString& libraryFolder);

    MainEnvironment& m_env;
    // Shared with the board's workers while they draw drawing thumbnails
    // through it (V_DessinerVignette).
    std::shared_ptr<CatalogueHost> m_host;
    CellKind m_cellKind = CellKind::None;
    int m_modulesBusy = 0; // depth of the panel's handlers at work
    QPointer<QMenu> m_dLI;
    QImage m_stock;
    QWidget* m_page = nullptr;
    BlazonBox* m_blazon = nullptr;
    std::unique_ptr<indexwords::FormLookup> m_forms;
    ArmorialCheck* m_armorials = nullptr;
    std::unique_ptr<registers::RegisterIndex> m_registers;
    RegistersPage* m_registersPage = nullptr;
    bool m_registersLoaded = false;
};
