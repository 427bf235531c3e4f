#pragma once

#include "document/model/Document.h"
#include "document/model/HandleGeometry.h"
#include "document/window/OverlayLines.h"

#include "common/DocumentWindowInterface.h"
#include "widgets/SoleConnection.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct Bords;
class DocumentCanvas;
class DocumentCommands;
class DocumentScrollBox;
class QMenu;
class QKeyEvent;
class QMouseEvent;
class QPainter;

// A document window: the widget of one sub-window of the documents' area. It
// shows one document (the model it owns, without a copy of its layers): the
// rulers along its top and left edges, the panel pnav that takes the rest and
// the scroll box ScriM in it, which holds the display picture ImFond. It follows
// the model's events and asks its own close question.
class TFD : public QWidget, public DocumentWindowInterface {
    Q_OBJECT
public:
    // The canvas shows the tool of that cursor number.
    void setToolCursor(int number);
    // The smallest size of the window, and the width of the rulers.
    static constexpr int kMinimumWidth = 145;
    static constexpr int kMinimumHeight = 210;
    static constexpr int kRuler = 15;

    TFD(DocumentCommands& commands, std::unique_ptr<Document> document, QWidget* parent = nullptr);
    ~TFD() override;

    Document& document() { return *m_document; }
    const Document& document() const { return *m_document; }

    // Reframing: the document's pictures change, the window and the layer panel
    // follow. False, nothing changed, when the document refused (see Document).
    bool RecadrerImage(int index, const Bords& borders, bool opaque, QString* error = nullptr);
    bool RecadrerImageAuto(int index, QString* error = nullptr);
    bool RecadrerDocument(const Bords& borders, QString* error = nullptr);
    // The reframing guides over the picture: the moving borders (shHA, shBA,
    // shGA, shDR) and the present ones (sgHA, sgBA, sgGA, sgDR), around the
    // document or around the current layer, shown or hidden.
    void PlacerBordsDocument(bool visible, const Bords& borders);
    void PlacerBordsImage(bool visible, const Bords& borders);
    // Those guides where they fall on the panel around the picture.
    void paintGuidesAround(QPainter& painter, const QRect& around);

    // DocumentWindowInterface
    void setPanelColour(ColorRef colour) override;
    void redraw() override;
    void applyGeneralFilter(int profileIndex, int strengthIndex) override;
    void setMouseAttached(bool attached) override;
    bool currentLayerForWork(WorkLayerSource& layer) const override;
    QString TexteBlason() const override;
    void changeTexteBlason(const QString& blazon) override;
    PixelRGB displayColourAt(QPoint documentPoint) const override;
    void showModuleWork(int module, const WorkBitmaps& work) override;
    bool commitColouring(int index, const WorkBitmaps& work, const LesClics& clicks, void (*prune)(LesClics&),
                         QString* error) override;
    void setToolCursorNumber(int number) override { setToolCursor(number); }
    // The layer under work's frame on the display (document pixels), dotted;
    // empty when no module works on a layer.
    QRect moduleFrame;

    // The window became the active document: the main window shows its zoom,
    // sizes, grid, blazon and general filter, and its layer rows. What belongs to
    // the document (grid, blazon, filter, zoom, rows) is loaded only when another
    // window was active before.
    void FormActivate();
    // Another window becomes active: this one keeps the zoom the controls show.
    void FormDeactivate();

    // How the close question ended.
    enum class CloseAnswer {
        Close,   // nothing to save, or saved
        Discard, // "No": closed without saving
        Keep,    // "Cancel", or a save that failed
    };
    // The close question when the document was changed (text 158 and the path):
    // Yes saves at once (a failed save is reported and keeps the window), No
    // discards, Cancel keeps. Nothing is asked of an unchanged document, nor while
    // a batch macro runs. Changes nothing on No: the caller decides.
    CloseAnswer askBeforeClosing();
    // The close question as the window's own close asks it: false refuses the
    // close; No clears the modified flags.
    bool FormCloseQuery();
    // The window closes: its working folder goes, and after the last document the
    // main window's document boxes are reset.
    void FormClose();
    // The next close of the window asks nothing (the question was answered).
    void setCloseAnswered(bool answered) { m_closeAnswered = answered; }

    // Lays the display picture out at the document's scale in the scroll box: its
    // size, and centred or scrolled to the current layer; then the grid, marks and
    // reframing borders follow.
    void layOut();
    // pnav takes the window's client size less the rulers (FormResize).
    void AjusterDefilement();

    // The popup of the layers (PopImages): one item per layer, the top one first.
    void RemplirMenuImages();
    // A layer chosen in that popup becomes the current one.
    void XD_SelectPopup(int index);
    // The current layer and layer t exchange planes (see PlaneOrder.h); the
    // popup and the layer rows follow. False when nothing moved.
    bool ChangerPlan(int t);

    // The mouse on the picture while attached (the editing tools take them).
    void FOND_MDown(QMouseEvent* event);
    void FOND_MMove(QMouseEvent* event);
    void FOND_MUp(QMouseEvent* event);
    bool isMouseAttached() const { return m_mouseAttached; }

    // ---- Editing with the mouse and the keys ---------------------------------
    // Document pixels per pixel of the displayed picture (its bitmap's height
    // over its displayed height, on both axes), and a point of the picture in
    // document pixels (truncated).
    double documentRatio() const;
    QPoint toDocument(QPoint canvasPoint) const;
    // The hit test at a point of the picture: ZonePoignee, CodePoignee and the
    // tool cursor.
    void TesterPoignees(QPoint canvasPoint);
    // The moments of a drag with the mouse button held.
    enum class DragPhase { Press, Move, Release };
    // Moves the current layer with its associates (code DeplacerImages) as the
    // pointer drags it, at a point of the picture.
    void moveLayers(DragPhase phase, QPoint canvasPoint);
    // Moves them by (x, y) keyboard steps (the arrow keys).
    void nudgeLayers(int x, int y);
    // The resize or rotation drag (code GlisserPoignee; ModeRotation says which).
    void dragHandle(DragPhase phase, QPoint canvasPoint);
    // The keys, seen before the window's children see them: true when the key
    // was taken.
    bool FormKeyDown(QKeyEvent* event);
    bool FormKeyUp(QKeyEvent* event);
    // The mouse on the rulers: marks are drawn out of them.
    void FormMouseDown(QMouseEvent* event);
    void FormMouseMove(QMouseEvent* event);
    void FormMouseUp(QMouseEvent* event);
    // The first free mark name of the prefix ("rh" or "rv") from the shared counter.
    QString NomRepereLibre(const QString& prefix);

    // The grid over the picture (DessinerGrille): its shapes removed and, when
    // shown, made again from the document's grid values at the display scale.
    void DessinerGrille(bool show);
    // The grid's shapes as last made (EnsGRI): name, left, width, top, height.
    EnsREP EnsGRI;
    // The mark lines made again from the records, the general marks first, then
    // the document's; removed only when `shown` is false.
    void DessinerReperes(const EnsREP& general, bool shown);
    // The look of a mark line: 2 pixels of blue when selected, else 1 pixel of
    // the mark colour.
    void styleMark(const QString& lineName, bool selected);
    // Dragging a mark line or a grid shape with Ctrl held: the press on it
    // (REPE_tsaDown; false when nothing is taken), the pointer at a drop point
    // (FormDragDrop, canvas pixels), the release (REPE_tsaUp).
    bool REPE_tsaDown(QPoint canvasPoint, bool ctrl);
    void FormDragDrop(QPoint canvasPoint);
    void DeplacerCadreGrille(int x, int y, int handle);
    void REPE_tsaUp();
    const QString& draggedShape() const { return m_dragged; }

    // The handle state: the handle code under the pointer (the tool), its zone,
    // a rotation (1) or resize (0) drag, a button drag under way, a move under
    // way with each moved layer's offset from the pointer, the drag's start
    // (document pixels), and the panning with its start (pointer and scroll
    // positions).
    int CodePoignee = 40;
    int ZonePoignee = 0;
    int ModeRotation = 0;
    bool GlissementActif = false;
    bool DeplacementEnCours = false;
    // A layer the move carries: its index and its offset from the pointer.
    struct MovedLayer {
        int index = 0;
        QPoint offset;
    };
    std::vector<MovedLayer> m_movedLayers;
    QPoint DepartGlissement;
    bool DefilementEnCours = false;
    struct PanStart {
        QPoint pointer;
        int horizontal = 0;
        int vertical = 0;
    } DepartDefilement;
    // The frame a resize or rotation drag shows (red, over the picture), while
    // one is under way.
    std::optional<FramePoints> previewFrame;
    // The guide lines over the picture: reference marks, grid lines.
    OverlayLines lines;
    // What a module working on the document draws over the picture (rubber
    // lines, an open polygon), on screen; none when unset.
    std::function<void(QPainter& painter)> moduleOverlay;
    // Who takes the mouse on the picture (ImFond's press, move and release):
    // the window's own tools while the mouse is attached, else a module. One
    // listener each, replaced as the mouse goes from one to another.
    SoleConnection canvasPress;
    SoleConnection canvasMove;
    SoleConnection canvasRelease;

    // Parts of the window.
    QWidget* pnav;
    DocumentScrollBox* ScriM;
    DocumentCanvas* ImFond;
    QMenu* ImPP;
    QMenu* PopImages;
    // The ruler tiles: corner, top, left.
    QImage jmc, jmh, jmg;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followDocument();
    // The layout that a resize or a show asks for; a pending "no zoom layout"
    // request skips it once.
    void layOutOnce();
    // The current layer's place and size in document pixels (empty without one).
    QRect currentLayerRect() const;
    void loadDocumentSettings();

    DocumentCommands& m_commands;
    std::unique_ptr<Document> m_document;
    // The shape being dragged, the kind of drag, and the grid frame at its start.
    QString m_dragged;
    bool m_markDrag = false;
    bool m_gridDrag = false;
    std::array<int, 4> m_dragMargins{}; // top, right, bottom, left, on the picture
    bool m_mouseAttached = false;
    bool m_closeAnswered = false;

    // Editing with the mouse.
    void paintOverlay(QPainter& painter);
    void showPosition(QPoint documentPoint);
    void pan(QPoint canvasPoint);
    // The release point moved by the lines of the two prefixes, and the move
    // continued to it.
    QPoint magnetise(QPoint canvasPoint, const QString& vertical, const QString& horizontal);
    void applyHandleDrag();
    // A moment of the drag the handle code names.
    void dragPhase(DragPhase phase, QPoint canvasPoint);
    handles::ResizeDrag m_resize;
    bool m_handleDragStarted = false;
    float m_startAngle = 0;
    float m_pointerAngle = 0;
    FramePoints m_dragStartFrame;
    // The mark being drawn out of a ruler.
    QString m_rulerMark;
};
