#pragma once

#include "BackgroundPicture.h"
#include "EditorGrid.h"
#include "EditorRendering.h"
#include "HoverTests.h"
#include "KeptPicture.h"
#include "TransformParams.h"
#include "VectorEditorState.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class AlignController;
class CursorTable;
class EditorClipboard;
class EditorHost;
class EditorToolbox;
class EditorTraceCommands;
class EditorCommands;
class EditorBoards;
class EditorTransforms;
class EditorFiles;
struct Engagement;
class MainEnvironment;
class QAction;
class QComboBox;
class QToolButton;
class QWidget;
struct SurvolCadre;
class TextController;
class TransformPanel;
class VectorEditorPage;
class ZoningController;

// The vector editor area of the main window: its page, the drawing being edited,
// its rendering and the entry points start-up, shutdown, the file panel and the
// document side call.
class VectorEditorArea : public QObject {
    Q_OBJECT
public:
    explicit VectorEditorArea(MainEnvironment& env, QObject* parent = nullptr);
    ~VectorEditorArea() override;

    // The editor page (page 6 of pgGESTION), made on first use: what start-up
    // put in it before then (colours, texts, the charge folders) is put in it
    // as it is made.
    QWidget* page();
    VectorEditorPage* editorPage();
    bool hasPage() const { return m_page != nullptr; }
    QComboBox* tsxh_cbVR = nullptr; // drawing categories of the charge board
    QComboBox* tsxh_cbVS = nullptr; // their sub-folders
    QComboBox* cbVNDXn = nullptr;   // the words of the drawings index

    // What the editor asks of the rest of the program (EditorHost.h), given
    // once the window is built; until then a host that does nothing. The
    // names of what is not given yet (none once the window is wired).
    void setHost(std::unique_ptr<EditorHost> host);
    EditorHost& host() const { return *m_host; }
    QStringList unsetHooks() const;

    // Prepares the editor once at start-up (drawing, colours, texts of
    // sourcesv/); the page takes them now or when it is made.
    void V_ANEX_PrepaVTG();

    // --- Rendering (VectorEditorView.cpp) ---
    // The commit of every editing operation: with `record` the step is counted
    // (modified flag, history) and its snapshot taken; then the view is
    // repainted by the redraw mode.
    void V_EnregEtape(int operation, bool record);
    // The work bitmap shown, the grid when shown, the traces by the redraw mode
    // unless hidden, the texts when shown. The kept picture is forgotten:
    // the drawing, the zoom or the view may have changed.
    void V_RafraichirVue();
    // The repaint of a pointer move: only the traces that move (the gesture's)
    // and what lies over them are painted again, in the rectangle they change.
    void rafraichirAuMouvement();
    // What a repaint paints: the traces, colours, highlight, selection and frame.
    editorpaint::PaintContext paintContext() const;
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
    bool editorShown() const { return m_editorShown; }



    // After a change of language: the history's captions in the new one.
    void suivreLangue();
    // Gives the drawing categories to the editor's combo, first one chosen.
    void setDrawingCategories(const QStringList& categories);
    // A word chosen in cbVNDXn: its drawings are looked up (the host's
    // ChercherMotVtg) and reach the thumbnail panel.
    void V_ANEX_Index();

    // The drawing's files (EditorFiles.h).
    EditorFiles& files() { return *m_files; }
    // The transformation and trace menus (EditorTransforms.h).
    EditorTransforms& transforms() { return *m_transforms; }
    // The library, thumbnails, background and help (EditorBoards.h).
    EditorBoards& boards() { return *m_boards; }
    // The edit, move, grid and export commands (EditorCommands.h).
    EditorCommands& commands() { return *m_commands; }
    // The trace editing commands (EditorTraceCommands.h).
    EditorTraceCommands& traceCommands() { return *m_traceCommands; }
    // --- Tools and mouse (EditorToolbox.h) ---
    // The tools, the canvas's mouse handlers, the tool commands and the keys.
    EditorToolbox& tools() { return *m_tools; }
    // The cursors of imDV; the number set there is the tool state. Unset: the
    // number is kept without a cursor picture.
    const CursorTable* cursorTable = nullptr;
    int curseur() const;
    void definirCurseur(int number);
    // Set when the hover records are given from outside: the pointer's hit
    // tests are then not run and the records stay as given.
    bool survolManuel = false;
    // The hover over the free-transformation frame (HoverTests.h), which
    // also sets imDV's cursor.
    SurvolCadre V_CurseurSurvol(int x, int y);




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

    // --- Alignment (VectorEditorAlign.cpp) ---
    // The alignment page, its buttons and the position panel, made on first use.
    AlignController& alignement();

    QStringList personalTexts; // sourcesv/vextexts.txt
    QStringList mottos;        // sourcesv/vexdevis.txt, split at "%"

private:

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
    void remplirPageFaite();
    void appliquerPreparation();
    bool toucheMaj() const;
    bool toucheCtrl() const;
    bool toucheAlt() const;
    void relacherTouches();
    bool modeElementsDocument() const;
    bool aDesTraces(int count = 1) const;
    friend class EditorToolbox;
    friend class EditorTraceCommands;
    EditorTraceCommands* m_traceCommands = nullptr; // a child of the area
    friend class EditorCommands;
    EditorCommands* m_commands = nullptr; // a child of the area
    friend class EditorBoards;
    EditorBoards* m_boards = nullptr; // a child of the area
    friend class EditorTransforms;
    EditorTransforms* m_transforms = nullptr; // a child of the area
    friend class EditorFiles;
    EditorFiles* m_files = nullptr; // a child of the area
    EditorToolbox* m_tools = nullptr;        // a child of the area
    KeptPicture m_gardee;                    // the picture kept between pointer moves
    HoverIndex m_indexSurvol;                // the hover tests' index, forgotten with it
    void rafraichir(bool mouvement);
    // Any picture painted otherwise than by rafraichir: what is kept no longer holds.
    void oublierVueGardee();
    void retenirTracesMobiles();

    MainEnvironment& m_env;
    std::unique_ptr<EditorHost> m_ownHost;
    EditorHost* m_host;
    VectorEditorPage* m_page = nullptr;
    // Start-up's fill of the page, kept until the page is made.
    std::optional<QStringList> m_categories; // setDrawingCategories
    struct Preparation {
        ColorRef trace, fond, vue;
    };
    std::optional<Preparation> m_preparation; // V_ANEX_PrepaVTG
    bool m_rejeu = false; // the page is being filled as start-up would have
    VectorEditorState m_state;
    EditorClipboard* m_pressePapiers = nullptr;
    // The picture of imDV: the work bitmap with grid, traces and markers.
    QImage m_picture;
    bool m_editorShown = false;
    // The trace whose text the newest text step holds (typing joins that step).
    int m_traceDuTexte = -1;
    bool m_busy = false;       // a colour dialog is open
    bool m_guard = false;      // the library combos are being filled

    TextController* m_texts = nullptr; // a child of the area
    ZoningController* m_zoning = nullptr; // a child of the area
    AlignController* m_alignement = nullptr; // a child of the area
};
