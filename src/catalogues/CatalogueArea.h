#pragma once

#include "IndexWords.h"
#include "WordSearch.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class BlazonBox;
class DocumentWindowInterface;
class MainEnvironment;
class QComboBox;
class QPlainTextEdit;
class QWidget;

// The catalogues, libraries, armorials and registers area of the main window:
// the loaders start-up runs, the word indexes and their searches, and the pages
// they fill.
class CatalogueArea : public QObject {
    Q_OBJECT
public:
    explicit CatalogueArea(MainEnvironment& env, QObject* parent = nullptr);
    ~CatalogueArea() override;

    // The libraries page of the module panel (page 0 of pgModules).
    QWidget* page();
    QComboBox* tsxh_cbVR2 = nullptr; // drawing categories of the drawings board

    // The Description tab around the blazon box memText (made by the main window):
    // the box, the word labels beside it, the index choice and the word combo.
    // Built once.
    QWidget* descriptionTab(QPlainTextEdit* memText);
    BlazonBox* blazonBox() const { return m_blazon; }

    // Loads the picture catalogue compiled into the program, the drawings index
    // and the catalogue and library indexes (rebuilt and written when their files
    // cannot be used); fills the word list of the chosen index and cbVNDXn.
    void ChargerCatalogues();
    // Rebuilds the library index from the library list and writes its files, under
    // the loading window; refills the word list. A failure is told ("Fichier de
    // codification absent" and the reason); the loading window closes either way.
    void CreerIndexCodification();
    // Shows the shields catalogue page, or the ornaments catalogue page.
    void LI01_Ecus();
    void LI07_Ornements();
    // Reads the drawings catalogue into the shared lists; false when it exists but
    // cannot be read, or some of its lines were skipped (the caller shows
    // "Fichier des dessins inexploitable").
    bool ChargerListeDessins();
    // Fills the drawings board for the category chosen in tsxh_cbVR2.
    void LI00_MeubDoss_Vtg();
    // Loads the register index lists; returns their words (for cbMotsDz).
    QStringList ChargerIndexRegistres();
    // Stores the armorial entry being edited; false when the user cancelled.
    bool MemoriserArmorial();
    bool armorialEntryEdited() const { return m_armorialEdited; }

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

    // Looks a base form up in the drawings index and hands the catalogue entries
    // of its drawings ("file name$!!$scrambled text") to the editor's thumbnail
    // panel (V_AfficherVignettes).
    void ChercherMotVtg(const QString& word);

    // The picture board's entry points (the boards lay the thumbnails out): the
    // hits of ResultatsMot as library pictures, catalogue pictures or drawings;
    // ViderVignettes empties board 0 (the picture board) or 1.
    void AfficherVignettesExternes();
    void AfficherVignettesZip();
    void AfficherVignettesVtg();
    void ViderVignettes(int box);
    // What the picture board was last given: the index it shows (wordsearch
    // choice) and its hits, or -1 when emptied.
    int boardIndex = -1;
    QStringList boardHits;

    // Panels of the drawing panel the searches show or hide (null until built).
    QWidget* p30_D_List2 = nullptr;
    QWidget* p30_D_List3 = nullptr;
    QWidget* p30_D_List4 = nullptr;
    QWidget* p30_D_List5 = nullptr;

    // ---- seams the main window fills ------------------------------------------
    // The active document window, none when no document is active.
    std::function<DocumentWindowInterface*()> activeDocument;
    // The vector editor's thumbnail panel, given the drawings of a word.
    std::function<void(const QStringList& entries)> V_AfficherVignettes;
    // The vector editor's index word combo (cbVNDXn), filled with the drawings
    // index's keys; null until the editor hands it over.
    QComboBox* cbVNDXn = nullptr;

private:
    MainEnvironment& m_env;
    QWidget* m_page = nullptr;
    BlazonBox* m_blazon = nullptr;
    std::unique_ptr<indexwords::FormLookup> m_forms;
    bool m_armorialEdited = false;
};
