#pragma once

#include "common/FileOperation.h"
#include "document/model/UniformColouring.h"

#include "records/DrawingRecords.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class Document;
class DocumentCommands;
class LayerPanelHost;
class PictureBox;
class QAction;
class QComboBox;
class QScrollArea;
class QToolButton;
class RadioGroup;
class LayerRowFrame;
class TFD;

// The layer panel of the main window: one row (LayerRowFrame) per layer of the active
// document in the scroll box Scbi, top layer first, and the commands that act on
// the current layer as a whole. Every handler acts on the active document window
// and does nothing without one.
class LayerPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowSpacing = 24;

    explicit LayerPanel(DocumentCommands& commands, QWidget* parent = nullptr);
    ~LayerPanel() override;

    // What the panel asks of the areas beside it (LayerPanelHost.h; a host that
    // does nothing until the main window gives its own); what is not given yet.
    void setHost(std::unique_ptr<LayerPanelHost> host);
    LayerPanelHost& host() const { return *m_host; }
    QStringList missingSeams() const;
    // The colours the uniform colouring marks zones with.
    ColouringColours colouringColours;

    // ---- rows ---------------------------------------------------------------
    // Rebuilds the rows for the active document, then its display, the
    // association icons and the layers' popup.
    void AfficherImagesDocument();
    // The rows' looks after the current layer changed elsewhere.
    void showCurrentLayerRow();
    // Every row freed.
    void clearRows();
    // Every row shows not associated, then the rows of the current layer's group
    // (itself included) show associated.
    void AfficherAssociations();
    QList<LayerRowFrame*> rows() const { return m_rows; }
    LayerRowFrame* rowOf(int layer) const;

    // ---- row handlers ---------------------------------------------------------
    void IM00_ClicLabel(int k);
    void IM00_VisibleCK(int k, bool visible);
    void IM00_ClicAssoc(int k);
    void IM00_ClicDesAssoc(int k);
    // The rename edit of the row was left (commits unless cancelled).
    void IM04_Renommer(LayerRowFrame* row);
    // A key released in the rename edit: Return commits, Escape cancels.
    void TouchesRenommer(LayerRowFrame* row, int key);
    // The trace colour and width of the selected row's vector layer.
    void E_ModCoulTrace();
    void E_ModEpaisTrace(int width);

    // ---- commands -------------------------------------------------------------
    void IM00_NouvImage();
    void IM00_PaletteOK();
    void IM02_ImporterPlanche();
    void IM03_Enregistrer();
    void IM10_ImpressionISel();
    void IM06_PlanAvant();
    void IM07_PlanArriere();
    void IM08_RecadrageAuto();
    void IM09_RecadrageParametre();
    // Adds the picture held in memory (the first picture when it has a width,
    // else the second) as a new layer on top.
    void InsererImageMemoire(const QImage& first, const QImage& second);

    // The scroll box of the rows, the new field's opacity (items "Transparente",
    // "Opaque") and the commands, for the main window to place.
    QScrollArea* Scbi;
    RadioGroup* tsxc_rgDN;
    // The uniform colouring: the tincture chosen, its sample and the button
    // that colours the current layer with it (IM00_PaletteOK).
    QComboBox* tsxh_cbMotif;
    PictureBox* imgbtOK;
    QToolButton* tsxc_btOK;
    QAction* cnIMAG;
    QAction* mnIM02;
    QAction* mnIM40;
    QAction* mnIM10;
    QAction* mnIM05;
    QAction* mnIM06;
    QAction* mnIM07;
    QAction* mnIM08;

    // Working lists: the current layer's group while it is rebuilt, and the
    // layers a command works through.
    QStringList ListeAssociation;
    QStringList ListeTravail;
    // 1 when the rename edit was left by Escape or a click elsewhere, 0 while the
    // user types.
    int RenommageAnnule = 1;
    // The layer last clicked (the colouring module's layer).
    int ImageColoree = -1;
    // "Ne plus afficher ce message" ticked under the uniform colouring notice.
    bool noticeColouringOff = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFD* window() const;
    Document* document() const;
    QString text(int n) const;
    void message(int n);
    void bindRow(LayerRowFrame* row, int layer, bool shieldBackground);
    void redisplay();
    void afterGroupChange();
    void planeMove(int step);
    void prepareOutput(FileOperation operation, const QString& baseName);
    // The drawing of the current layer when the bound row shows it, else none;
    // its layer rendered again from it.
    icVTG* boundDrawing() const;
    void renderBoundDrawing();

    DocumentCommands& m_commands;
    std::unique_ptr<LayerPanelHost> m_ownHost;
    LayerPanelHost* m_host = nullptr;
    QWidget* m_rowsHolder;
    QList<LayerRowFrame*> m_rows;
    // The row whose colour swatch and width act on their layer's drawing.
    QPointer<LayerRowFrame> m_boundRow;
};
