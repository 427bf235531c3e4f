#pragma once

#include "Document.h"

#include "common/DocumentWindowInterface.h"

#include <QImage>
#include <QWidget>

#include <memory>

class DocumentCanvas;
class DocumentCommands;
class DocumentScrollBox;
class QMenu;
class QMouseEvent;

// A document window: the widget of one sub-window of the documents' area. It
// shows one document (the model it owns, without a copy of its layers): the
// rulers along its top and left edges, the panel pnav that takes the rest and
// the scroll box ScriM in it, which holds the display picture ImFond. It follows
// the model's events and asks its own close question.
class TFD : public QWidget, public DocumentWindowInterface {
    Q_OBJECT
public:
    // The smallest size of the window, and the width of the rulers.
    static constexpr int kMinimumWidth = 145;
    static constexpr int kMinimumHeight = 210;
    static constexpr int kRuler = 15;

    TFD(DocumentCommands& commands, std::unique_ptr<Document> document, QWidget* parent = nullptr);
    ~TFD() override;

    Document& document() { return *m_document; }
    const Document& document() const { return *m_document; }

    // DocumentWindowInterface
    void setPanelColour(ColorRef colour) override;
    void redraw() override;
    void applyGeneralFilter(int profileIndex, int strengthIndex) override;
    void setMouseAttached(bool attached) override;
    bool currentLayerForWork(WorkLayerSource& layer) const override;
    QString TexteBlason() const override;
    void changeTexteBlason(const QString& blazon) override;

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
    bool m_mouseAttached = false;
    bool m_closeAnswered = false;
};
