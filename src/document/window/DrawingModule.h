#pragma once

#include "document/window/DrawingOverlays.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class DocumentCommands;
class QAction;
class QCheckBox;
class QLineEdit;
class QMouseEvent;
class QPainter;
class QScrollArea;
class LayerRowFrame;
class ColourPickerFrame;
class TFD;

// The drawing module (module page 3): a pencil, straight lines, an eraser, a
// colour pick and cut polygons on overlays over the current layer of the active
// document, merged into the layer when validated. The page holds the overlay list
// (ScbiP), the pen size (tsxh_SzCT), the colour (D_colors), "inverser la
// sélection" (tsxc_ckDin), the list actions (hcaAJO, hcaPAV, hcaPAR, hcaSUP), the
// tools (hde700 … hde704) and "Valider" (cnDESSok).
class DrawingModule : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModulePage = 3;

    explicit DrawingModule(DocumentCommands& commands, QWidget* parent = nullptr);
    ~DrawingModule() override;

    // Opens the module on the current layer of the active document (Ctrl+D):
    // refused with text 390 on a vector layer, 166 on a hidden one, 175 on a
    // shield's background, 292/293 when its stored pictures are missing.
    void OP01_Dessiner();
    // Closes the module: the document's mouse goes back to its own tools, the
    // overlays are emptied, the display recomposed.
    void closeModule();

    void DESS_AjoutEx();
    void DESS_PlanAvantEx();
    void DESS_PlanArriereEx();
    void DESS_SupprimerEx();
    void DESS_TraiterOuts(int tool);
    void DESS_ChoixCalq(int k);
    void DESS_CalqActiver(int k, bool active);
    void DESS_MouseDown(QMouseEvent* event);
    void DESS_MouseMove(QMouseEvent* event);
    void DESS_MouseUp(QMouseEvent* event);
    void DESS_Valider();
    int AjouterCalqueDessin(const QString& kind);
    void AfficherCalquesDessin();
    void ComposerCalquesDessin();

    DrawingOverlays& overlays() { return m_overlays; }
    // The document window the module works in (none when closed).
    TFD* workWindow() const;

    QScrollArea* ScbiP;
    QLineEdit* tsxh_SzCT;
    ColourPickerFrame* D_colors;
    QCheckBox* tsxc_ckDin;
    QAction* hcaAJO;
    QAction* hcaPAV;
    QAction* hcaPAR;
    QAction* hcaSUP;
    std::vector<QAction*> hde;
    QAction* cnDESSok;

private:
    bool PreparerDessin(TFD* window);
    // Empties the overlays and gives the window its mouse back.
    void release();
    // True (and released) when the module page was closed another way.
    bool releasedElsewhere();
    QString text(int n, const char16_t* french) const;
    DrawingOverlays::Pen pen() const;
    // The window the module works in, when it is still the active one and the
    // overlays were made for its document.
    TFD* workingWindow() const;
    void paintGuides(QPainter& painter) const;
    void updateCanvas(const QRect& documentRect);
    // The colour the pick tool read goes to the colour frame.
    void showPicked();
    // The overlay list's buttons enabled for what they can do: raise a
    // current overlay below the top, lower one above the bottom, remove one
    // of several.
    void updateListButtons();

    DocumentCommands& m_commands;
    DrawingOverlays m_overlays;
    QPointer<TFD> m_window;
    // The layer's work pictures as the module opened them.
    QImage m_cl;
    QImage m_sv;
    std::vector<LayerRowFrame*> m_rows;
};
