#pragma once

#include "BackgroundPicture.h"
#include "EditorGrid.h"
#include "EditorRendering.h"
#include "VectorEditorState.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class EditorClipboard;
class MainEnvironment;
class QComboBox;
class QWidget;
class TextController;
class VectorEditorPage;
class ZoningController;

// What the vector editor asks of the main window and of the areas beside it;
// an unset hook is skipped.
struct VectorEditorHooks {
    // The help window (TFAIDEX): shows a local page and remembers which page
    // (20 help topics, 21 exercises) it shows; hides it.
    std::function<void(const QString& path, int page)> showHelpPage;
    std::function<void()> hideHelpPage;
    std::function<int()> helpPageShown; // -1 when hidden
    // Opens a file of the program folder with the desktop's opener.
    std::function<void(const QString& relativeName)> OuvrirDocumentBase;
    // Shows the editor page in the main window (page 6 of pgGESTION) or the
    // document drawing page again.
    std::function<void()> showEditorPage;
    std::function<void()> showDocumentPage;
    // Unblocks (true) or blocks (false) the interface around a rebuild of the
    // thumbnail panel during a free transformation (TFP.BloquerInterface).
    std::function<void(bool)> BloquerInterface;
    // The appended traces enter a free transformation (transformations).
    std::function<void()> V_TF09_Transformer;
    // True while the in-use flag of the edit box edRoul is set; the undo and
    // redo commands then only give that box the focus (focusEdRoul).
    std::function<bool()> edRoulEnCours;
    std::function<void()> focusEdRoul;
    // Lays the texts along their traces out and draws them (texts).
    std::function<void(QImage& picture)> V_AfficherTextes;
    // Ends a pending gesture as a double click on imDV does (tools).
    std::function<void()> V_IMDV_DblClic;
    // The trace-selection tool chosen and the click handling run once (tools).
    std::function<void()> V_DE02_Selecttrace;
};

// The vector editor area of the main window: its page, the drawing being edited,
// its rendering and the entry points start-up, shutdown, the file panel and the
// document side call.
class VectorEditorArea : public QObject {
    Q_OBJECT
public:
    explicit VectorEditorArea(MainEnvironment& env, QObject* parent = nullptr);
    ~VectorEditorArea() override;

    // The editor page (page 6 of pgGESTION).
    QWidget* page();
    VectorEditorPage* editorPage();
    QComboBox* tsxh_cbVR = nullptr; // drawing categories of the charge board
    QComboBox* tsxh_cbVS = nullptr; // their sub-folders
    QComboBox* cbVNDXn = nullptr;   // the words of the drawings index

    VectorEditorHooks hooks;

    // Prepares the editor once at start-up (page, colours, texts of sourcesv/).
    void V_ANEX_PrepaVTG();

    // --- Rendering (VectorEditorView.cpp) ---
    // The commit of every editing operation: with `record` the step is counted
    // (modified flag, history) and its snapshot taken; then the view is
    // repainted by the redraw mode.
    void V_EnregEtape(int operation, bool record);
    // The work bitmap shown, the grid when shown, the traces by the redraw mode
    // unless hidden, the texts when shown.
    void V_RafraichirVue();
    // The grid over the displayed picture (the preferences' settings).
    void V_DessinerGrille();
    // Full redraw over the work bitmap: traces, selected anchors, frame.
    void V_Redessiner(bool filled, bool selection);
    // The plain view: the traces without markers in the plain-view colour.
    void V_DessinerTracesSeuls();
    // The work bitmap refilled with the background colour and shown; the
    // drawing is not modified.
    void V_EffacerTravail();
    // Places the background and shows the work bitmap at the canvas size.
    void V_DimensionnerVue();
    // The screen points at the current zoom, the background placed again, then
    // a commit without record (or the plain view when btoeil is down).
    void V_AppliquerZoom();
    // The zoom box changed; an up-down of hundreds was clicked (1 up, -1 down).
    void V_ZOOM_Change();
    void V_ZOOM_100(int direction);
    // The length of every trace with a curve, then the view refreshed.
    void V_MesurerTraces();
    // The canvas took a new size: the work bitmap follows it and the view is
    // repainted (the main window's resize calls this).
    void V_RedimensionnerVue();
    // What the canvas shows now (the picture of imDV).
    const QImage& picture() const { return m_picture; }
    // The hovered-trace highlight the hit tests set.
    editorpaint::Highlight highlight;
    // Shown by the texts feature; hides the texts when false.
    bool textesAffiches = false;
    // Set while an editor-over-image set-up runs (snapshots keep the background).
    bool miseEnPlaceSurImage = false;

    // --- Undo history (VectorEditorHistory.cpp) ---
    // Fills step n from the current state; puts step n back.
    void V_PhotoEtape(int step);
    void V_RestaurerEtape(int step);
    // Shows step EtapeCourante after undo or redo moved it.
    void V_RetourEtape();
    // Every trace into TracesSauvees, before a transformation.
    void V_CopierTraces();
    // Undo the newest step, or down to the entry chosen in tsxh_cbAnn; redo
    // the nearest step, or up to the entry chosen in tsxh_cbRef.
    void V_ED01_Annuler();
    void V_ED01_AnnulerListe();
    void V_ED02_Refaire();
    void V_ED02_RefaireListe();

    // --- The drawing as a whole (VectorEditorDrawing.cpp) ---
    void V_NouveauDessin();
    EqVTG V_NormaliserDessin();
    void V_FusionnerDessin(bool addSelection, bool withColours, bool withBackground);
    // The background and trace colour shapes and the pen-width up-down (its edit
    // box quiet) take the record's values; the plain-view colour shape too
    // with `withViewColour`.
    void showHeaderSettings(const icVTG& record, bool withViewColour);
    void V_MemoriserTexte();
    void V_OuvrirEditeur();
    void V_QuitterEditeur();
    void V_RelacherOutils();
    void V_RelacherOutilsBP();
    void V_RelacherOutilsBA();
    // Header handlers.
    void V_TRAC_CoulDTrac();
    void V_TRAC_CoulDTracPan();
    void V_TRAC_CouleurFd();
    void V_TRAC_EpaisDTrac();
    void V_TRAC_EpaisDTracVal();
    // Saves the drawing being edited; false when it is not saved (yet).
    bool V_FH06_enregT();
    bool editorShown() const { return m_editorShown; }

    // --- Library, thumbnails, background, help (VectorEditorBoards.cpp) ---
    // Fills the charge board for the category chosen in tsxh_cbVR.
    void V_MeubDoss();
    void V_MeubSsdo();
    // Gives the drawing categories to the editor's combo, first one chosen.
    void setDrawingCategories(const QStringList& categories);
    // A word chosen in cbVNDXn: its drawings are looked up (ChercherMotVtg, which
    // the catalogue area fills) and reach the thumbnail panel.
    void V_ANEX_Index();
    std::function<void(const QString& word)> ChercherMotVtg;
    // Fills the thumbnail panel scbVTG from the entries ("file name$!!$scrambled
    // drawing text"); the panel keeps them in vignettes and their plain texts
    // in vignettesDecodees.
    void V_AfficherVignettes(const QStringList& entries);
    QStringList vignettes;
    QStringList vignettesDecodees;
    // A click on thumbnail n: its traces are appended to the drawing.
    void V_AjoutImageListe(int n);
    // Loads the background picture; a file that exists but does not load is
    // reported with the loader's message and treated as missing.
    bool V_ChargerFond(const QString& path, bool keepOffset);
    // The background shown or hidden (ckarp, "Arrière-plan").
    void V_ANEX_ArrierePlan();
    // Opens the editor over "ajoutvtg.bmp" of the temporary folder; false when
    // the picture does not load.
    bool V_EditerSurImage();
    // Help and display commands.
    void V_AD01_Rubriques();
    void V_AD05_Exercices();
    void V_AD04_Details();
    void V_AF07_Raccourcis();
    void V_AF20_Disp();
    void V_AF20_Listes();
    bool listesDossiers = false;

    // The editor's working state (drawing, zoom and centres, history).
    VectorEditorState& state() { return m_state; }
    // The clipboard of traces as other programs see it (copy, cut and delete
    // go through it); null without a GUI application.
    EditorClipboard* pressePapiers() { return m_pressePapiers; }
    // Set while the editor wants drawings read at the origin rather than about
    // the centre of the picture (TFP.CalculerCentre).
    bool centrageOrigine = false;

    // --- Texts along traces (VectorEditorText.cpp) ---
    // The text panel's handlers and the drawing of the texts; made with the
    // page, it fills the text hooks.
    TextController& texts();
    MainEnvironment& environment() { return m_env; }

    // --- Zoning (VectorEditorZoning.cpp) ---
    // The zoning page and its handlers, made on first use.
    ZoningController& zoning();

    QStringList personalTexts; // sourcesv/vextexts.txt
    QStringList mottos;        // sourcesv/vexdevis.txt, split at "%"

private:
    editorpaint::PaintContext paintContext() const;
    EditorGridSettings gridSettings() const;
    void showPicture();
    bool tracesHidden() const;
    bool plainView() const;
    bool gridShown() const;
    QString caption(int operation) const;
    void annulerVers(int k);
    void refaireVers(int k);
    bool edRoulGarde();
    void remplirListesHistorique();
    void bindPage();

    MainEnvironment& m_env;
    VectorEditorPage* m_page = nullptr;
    VectorEditorState m_state;
    EditorClipboard* m_pressePapiers = nullptr;
    // The picture of imDV: the work bitmap with grid, traces and markers.
    QImage m_picture;
    bool m_editorShown = false;
    bool m_busy = false;       // a colour dialog is open
    bool m_guard = false;      // the library combos are being filled

    TextController* m_texts = nullptr; // a child of the area
    ZoningController* m_zoning = nullptr; // a child of the area
};
