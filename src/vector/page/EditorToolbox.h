#pragma once

#include "vector/tools/EditorTool.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

enum class Poignees;
class QAction;
class QToolButton;
class VectorEditorArea;
class VectorEditorPage;

// The editor's tools and the canvas's mouse: the tool commands choose the
// waiting tool, the mouse handlers hand each press, drag, release and click
// to the tool of the armed cursor, and the keys and wheel move the selection,
// the drawing or take the hand. The tools see the editor only through
// EditorToolHost.
class EditorToolbox : public QObject {
    Q_OBJECT
public:
    explicit EditorToolbox(VectorEditorArea& area);
    ~EditorToolbox() override;

    // The canvas's mouse and the tool buttons of the page, bound as it is made.
    void bind(VectorEditorPage* page);

    // The mouse handlers of imDV, in the order press, click, release (a double
    // click: double click, press, release); the page's canvas is bound to
    // them in that order.
    void V_IMDV_MouseDown(QPoint at, Qt::MouseButton button);
    void V_IMDV_MouseMove(QPoint at, Qt::MouseButtons buttons);
    void V_IMDV_MouseUp(QPoint at, Qt::MouseButton button);
    void V_IMDV_Clic();
    void V_IMDV_DblClic(QPoint at = {});

    // The waiting tool chosen by its identity's number (0: none): its cursor
    // armed on imDV, its number in the state; the tool left ends and the tool
    // chosen begins (EditorTool::end, begin). setWaitingTool leaves the cursor.
    void chooseWaiting(int id);
    void setWaitingTool(int id);
    // The waiting tool's number (0: none). The toolbox alone writes it.
    int waiting() const;
    // The waiting tool put down: its button released, no tool waiting.
    void putDownTool();
    // The hint of what a click does next with the tool of that cursor (a text
    // of the language table, 0 for none).
    int hintAt(int cursor) const;

    // A gesture is under way (a press started a drag or a band); the traces it moves.
    bool dragging() const { return m_drag != EditorTool::Drag::None; }
    const std::vector<int>& movingTraces() const { return m_moving; }
    // The gesture in progress is dropped (a new drawing, a save, released tools):
    // the tool that took it cancels it.
    void dropGesture();

    // The tool commands; each toggles nothing itself: its button's state
    // (clicked, or toggled by the menu twin) chooses. V_ChoixOutil is the
    // common switch of the tools 11 to 16.
    void V_ChoixOutil(int tool, QToolButton* button);
    void V_CR01_Debutrace();
    void V_CR02_Ajoutpoint();
    void V_CR03_Supprpoint();
    void V_DE01_Selectpoint();
    void V_DE02_Selecttrace();
    void V_DE03_InflexionUnif();
    void V_DE04_InflexionSelect();
    void V_DE05_ReunionT();
    void V_DE06_Scission();
    void V_DE07_sciplus();
    void V_DE08_souder();
    // The tool buttons are one group: the editing tools, the trace selection
    // and the two moves. Every button of the group but `own` released.
    void relacherAutresOutils(QToolButton* own);
    // A tool chosen that the drawing cannot take yet: its button released, no
    // tool waiting, and the user who chose it told why (a text of the
    // language table).
    void refuserOutil(QToolButton* button, int why);
    // A move of toolBP taken or given back by its button (`cursor` 24 the
    // whole drawing with budbfl, 25 the background with btdepi). Down: the
    // waiting tool is kept aside (its button is up) and the move waits in its
    // place; when `possible` is false the button comes back up and the tool
    // before stays, its button down again. Up: the tool kept aside waits
    // again, its button down.
    void prendreDeplacement(QToolButton* button, int cursor, bool possible);
    // The actions of the "Dessin" category (the buttons' commands, then the
    // hints of the view buttons) and their menu twins, named as the actions
    // with "M" added.
    QList<QAction*> actionsDessin;
    QList<QAction*> actionsDessinMenu;

    // The arrow keys: the selected anchors, else the selected traces, moved by
    // the offset (drawing units), then a recorded step (36 or 37).
    void V_DeplacerAuClavier(double dx, double dy);
    // The selected traces and anchors moved by the offset; no step.
    void V_TranslaterSelection(double dx, double dy);
    // The wheel: the whole drawing moved by the offset (drawing units), a
    // step of the history ("traces moved"); turns one after another make one.
    void V_DeplacerDessinRoulette(int dx, int dy);
    // The space bar held (the hand cursor 24) or released (the waiting tool).
    void V_ToucheEspace(bool down);
    // Shift, Caps Lock, Ctrl or Alt pressed (true) or released: the waiting
    // tool hears it first; unless it took it, the tool under the pointer is
    // chosen again where the pointer stands, as a move there would, so that a
    // click without moving acts with the keys as they are now.
    void V_ToucheModificatrice(int key, bool down);
    // Appends an anchor at p to the trace being created.
    void V_AjouterSegment(PointS p);

private:
    // A tool command the user gave, by its button or its menu item: on a
    // drawing without traces one that needs them is refused with a word.
    void choisirParUtilisateur(void (*handler)(VectorEditorArea&), QToolButton* button, bool needsTraces);
    bool m_choixUtilisateur = false; // while it runs
    class Host;
    // The button of a waiting tool (null for a tool without one); the group.
    QToolButton* boutonOutil(int tool) const;
    // The same, the page made first when it is not yet (a command given from the menu).
    QToolButton* toolButton(int tool);
    QList<QToolButton*> boutonsOutils() const;
    void creerActionsDessin();
    void lierBoutonsDessin();
    // The tool of an armed cursor; the tool of a waiting tool's number.
    EditorTool* toolAt(int cursor) const;
    // How a handle under the pointer stands to the curves for that tool's hover tests.
    static Poignees poignees(const EditorTool* tool);
    EditorTool* waitingTool(int id) const;
    void take(EditorTool* tool);
    void survoler(QPoint at);
    void survolerAuMouvement(QPoint at);
    void finirRelachement(int cursor, int step, bool record, int mode);
    // A move of toolBP arms its cursor in the waiting tool's place, which it
    // keeps aside without leaving it.
    void placeMove(int cursor);
    void repeindreSansEtape();

    VectorEditorArea& m_area;
    VectorEditorPage* m_page = nullptr;
    std::unique_ptr<Host> m_host;
    std::vector<std::unique_ptr<EditorTool>> m_tools;
    EditorTool* m_frame = nullptr; // the free transformation's

    EditorTool* m_active = nullptr; // the tool that took the press
    EditorTool::Drag m_drag = EditorTool::Drag::None;
    EditorTool::Press m_press;
    bool m_bouton = false;       // the left button is held on imDV
    bool m_deplace = false;      // the pointer moved since the press
    bool m_espace = false;       // the space bar holds the hand cursor
    bool m_apresDblClic = false; // the next release ends a double click
    std::vector<int> m_moving;   // the traces the gesture moves
    int m_outilGarde = 0;        // the tool a move of toolBP keeps aside
    int m_wheelStep = -1;        // the step the last turn of the wheel recorded
    // Where the pointer last moved over the canvas without a button held.
    std::optional<QPoint> m_dernierSurvol;
};
