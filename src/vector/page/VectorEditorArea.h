#pragma once

#include "vector/model/EditorGrid.h"
#include "vector/look/EditorRendering.h"
#include "vector/look/HoverTests.h"
#include "vector/look/KeptPicture.h"
#include "vector/model/VectorEditorState.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AlignController;
class CursorTable;
class EditorBoards;
class EditorClipboard;
class EditorCommands;
class EditorFiles;
class EditorHost;
class EditorToolbox;
class EditorTraceCommands;
class EditorTransforms;
class EditorUndo;
class MainEnvironment;
class QComboBox;
class QWidget;
class TextController;
class VectorEditorPage;
class ZoningController;

// The vector editor area of the main window: its page, the drawing being
// edited and its view. Each command family is a piece the area owns and
// reaches the rest through (files(), tools(), undo() ...).
class VectorEditorArea : public QObject {
    Q_OBJECT
public:
    explicit VectorEditorArea(MainEnvironment& env, QObject* parent = nullptr);
    ~VectorEditorArea() override;

    // The editor page (page 6 of pgGESTION), made on first use with what
    // start-up gave before then (colours, texts, the charge folders).
    QWidget* page();
    VectorEditorPage* editorPage();
    bool hasPage() const { return m_page != nullptr; }
    QComboBox* tsxh_cbVR = nullptr; // drawing categories of the charge board
    QComboBox* tsxh_cbVS = nullptr; // their sub-folders
    QComboBox* cbVNDXn = nullptr;   // the words of the drawings index

    // What the editor asks of the rest of the program (EditorHost.h; a host
    // that does nothing until the window gives its own); what is not given yet.
    void setHost(std::unique_ptr<EditorHost> host);
    EditorHost& host() const { return *m_host; }
    QStringList missingSeams() const;

    // The pieces: tools and mouse, undo, files, edit and export commands, trace
    // editing, transformation menus, boards and help, texts, zoning, alignment.
    EditorToolbox& tools() { return *m_tools; }
    EditorUndo& undo() { return *m_undo; }
    EditorFiles& files() { return *m_files; }
    EditorCommands& commands() { return *m_commands; }
    EditorTraceCommands& traceCommands() { return *m_traceCommands; }
    EditorTransforms& transforms() { return *m_transforms; }
    EditorBoards& boards() { return *m_boards; }
    TextController& texts();
    ZoningController& zoning();
    AlignController& alignement();

    // Prepares the editor once at start-up (drawing, colours, texts of
    // sourcesv/); the page takes them now or when it is made.
    void V_ANEX_PrepaVTG();
    QStringList personalTexts; // sourcesv/vextexts.txt
    QStringList mottos;        // sourcesv/vexdevis.txt, split at "%"
    // The drawing categories for the charge board's combo, first one chosen.
    void setDrawingCategories(const QStringList& categories);
    // A word chosen in cbVNDXn: the host looks its drawings up.
    void V_ANEX_Index();

    // --- The view (VectorEditorView.cpp) ---
    // The commit of every editing operation: with `record` the step is counted
    // and its snapshot taken; then the view is repainted by the redraw mode.
    void V_EnregEtape(int operation, bool record);
    // The step counted and its snapshot taken, without a repaint (for a change
    // the plain view shows by itself).
    void enregistrerEtape(int operation);
    // The whole view repainted (the kept picture forgotten); the repaint of a
    // pointer move, only where the gesture's traces change.
    void V_RafraichirVue();
    void rafraichirAuMouvement();
    // The next V_RafraichirVue follows a change of these traces alone (a
    // drag's traces put down), not of the whole drawing; nullopt takes back
    // what was said and not yet followed.
    void onlyTracesChanged(std::optional<std::vector<int>> traces) { m_onlyChanged = std::move(traces); }
    // What a repaint paints: the traces, colours, highlight, selection and frame.
    editorpaint::PaintContext paintContext() const;
    void V_DessinerGrille();
    // Full redraw over the work bitmap; the plain view (the traces alone).
    void V_Redessiner(bool filled, bool selection);
    void V_DessinerTracesSeuls();
    // The work bitmap refilled with the background colour and shown.
    void V_EffacerTravail();
    void V_DimensionnerVue(); // the background placed, the work bitmap at the canvas size
    // The screen points at the current zoom, then a commit without record.
    void V_AppliquerZoom();
    void V_ZOOM_Change(); // the zoom box; an up-down of hundreds (1 up, -1 down)
    void V_ZOOM_100(int direction);
    void V_MesurerTraces(); // every curve's length, then the view refreshed
    void V_RedimensionnerVue(); // the work bitmap follows the canvas's size
    const QImage& picture() const { return m_picture; } // what imDV shows
    editorpaint::Highlight highlight; // the hovered trace the hit tests set
    bool textesAffiches = false;      // the texts along traces are shown
    bool miseEnPlaceSurImage = false; // an editor-over-image set-up runs
    // The cursors of imDV; the number set there is the tool state.
    const CursorTable* cursorTable = nullptr;
    int curseur() const;
    void definirCurseur(int number);
    // Set when the hover records are given from outside (no hit test runs).
    bool survolManuel = false;
    // The hover over the free-transformation frame, which sets imDV's cursor.
    SurvolCadre V_CurseurSurvol(int x, int y);

    // --- The drawing as a whole (VectorEditorDrawing.cpp) ---
    void V_NouveauDessin();
    // The drawing as it stands becomes the history's one step, its start: the
    // undo list shows "start" alone, nothing to undo or redo, and the drawing
    // counts as unmodified.
    void V_DemarrerHistorique();
    // The drawings the editor started (new, opened, taken from a layer): while
    // it is unchanged, the drawing edited is the one started then.
    int numeroDessin() const { return m_state.NbNouveauxDessins; }
    EqVTG V_NormaliserDessin();
    void V_FusionnerDessin(bool addSelection, bool withColours, bool withBackground);
    // The colour shapes and pen width show the record's (`withViewColour`: all).
    void showHeaderSettings(const icVTG& record, bool withViewColour);
    void V_MemoriserTexte();
    void V_OuvrirEditeur();
    void V_QuitterEditeur();
    bool editorShown() const { return m_editorShown; }
    // The editor's page made active by a command of the document side (a
    // layer's drawing edited, the editor reached from a document): the editor
    // is open, and its file commands act.
    void showForDocument();
    void V_RelacherOutils();
    void V_RelacherOutilsBP();
    void V_RelacherOutilsBA();
    void V_TRAC_CoulDTrac(); // the header's colour shapes and pen widths
    void V_TRAC_CoulDTracPan();
    void V_TRAC_CouleurFd();
    void V_TRAC_EpaisDTrac();
    void V_TRAC_EpaisDTracVal();

    VectorEditorState& state() { return m_state; } // drawing, zoom, history
    MainEnvironment& environment() { return m_env; }
    // The clipboard of traces as other programs see it; null without a GUI.
    EditorClipboard* pressePapiers() { return m_pressePapiers; }
    // Drawings are read at the origin rather than about the picture's centre.
    bool centrageOrigine = false;

    // The drawing has that many traces at least.
    bool aDesTraces(int count = 1) const;
    // Tells the user why a command does nothing (a text of the language table).
    void signaler(int text);
    // The traces are out of sight (the texts shown in their place, or the
    // traces hidden): a command on them would change nothing seen. Tells the
    // user which item shows them and returns true.
    bool refuseTracesOutOfSight();
    // Every trace lies outside the canvas (scrolled or zoomed away): a change
    // of their selection would not be seen. Tells the user which item brings
    // them back and returns true.
    bool refuseTracesOutOfCanvas();
    // A command on one trace with none designated (designatedTrace) tells the
    // user so, or how to show the traces when they are out of sight; true
    // when it refused.
    bool refuseNoTraceDesignated();
    // The same, after telling the user of a drawing without traces that it has
    // none yet: what a command on one trace's text asks first.
    bool refuseWithoutOneTrace();

private:
    friend class EditorBoards;
    friend class EditorCommands;
    friend class EditorFiles;
    friend class EditorToolbox;
    friend class EditorTraceCommands;
    friend class EditorTransforms;
    friend class EditorUndo;

    EditorGridSettings gridSettings() const;
    void showPicture();
    bool tracesHidden() const;
    bool plainView() const;
    bool gridShown() const;
    QString caption(int operation) const;
    void bindPage();
    void remplirPageFaite();
    void appliquerPreparation();
    // Shift (or Caps Lock), Ctrl and Alt as the program's record of the keys
    // holds them; all released (a transformation starts with none taken as held).
    bool shiftHeld() const;
    bool ctrlHeld() const;
    bool altHeld() const;
    void releaseHeldKeys();
    bool modeElementsDocument() const;
    void rafraichir(bool mouvement);
    void repaintView(bool mouvement);
    void oublierVueGardee(); // a picture painted otherwise: the kept one shows all of it again

    MainEnvironment& m_env;
    std::unique_ptr<EditorHost> m_ownHost;
    EditorHost* m_host;
    VectorEditorPage* m_page = nullptr;
    // The pieces, children of the area.
    EditorToolbox* m_tools = nullptr;
    EditorUndo* m_undo = nullptr;
    EditorFiles* m_files = nullptr;
    EditorCommands* m_commands = nullptr;
    EditorTraceCommands* m_traceCommands = nullptr;
    EditorTransforms* m_transforms = nullptr;
    EditorBoards* m_boards = nullptr;
    TextController* m_texts = nullptr;
    ZoningController* m_zoning = nullptr;
    AlignController* m_alignement = nullptr;
    // Start-up's fill of the page, kept until the page is made.
    std::optional<QStringList> m_categories; // setDrawingCategories
    struct Preparation { ColorRef trace, fond, vue; };
    std::optional<Preparation> m_preparation; // V_ANEX_PrepaVTG
    bool m_rejeu = false; // the page is being filled as start-up would have
    VectorEditorState m_state;
    EditorClipboard* m_pressePapiers = nullptr;
    QImage m_picture;         // the work bitmap with grid, traces and markers
    KeptPicture m_gardee;     // the picture kept between pointer moves
    HoverIndex m_indexSurvol; // the hover tests' index, following the drawing's changes
    std::optional<std::vector<int>> m_onlyChanged; // onlyTracesChanged
    // The view without traces shown (the texts along them instead, or none)
    // as last painted: what it was painted over.
    struct TracelessView {
        qint64 base = 0;
        bool grid = false;
        bool texts = false;
        bool operator==(const TracelessView&) const = default;
    };
    std::optional<TracelessView> m_tracelessView;
    std::optional<EditorGridSettings> m_shownGrid; // the grid the kept picture holds
    bool m_editorShown = false;
    QString m_aideOutil;      // what the status bar says of the tool under the pointer
    int m_traceDuTexte = -1;  // the trace whose text the newest text step holds
    bool m_busy = false;      // a colour dialog is open
    bool m_guard = false;     // the library combos are being filled
};
