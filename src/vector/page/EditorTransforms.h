#pragma once

#include "vector/model/VectorEditorState.h"

#include "vector/model/TransformParams.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class VectorEditorArea;
class QAction;
class QWidget;
class TransformPanel;

// The transformation menu and the trace menu: symmetries, flips, quarter
// turns, the free and the numeric transformation with its panel, the display
// of the traces, the selection commands and the centring.
class EditorTransforms : public QObject {
    Q_OBJECT
public:
    explicit EditorTransforms(VectorEditorArea& area);

    // The transformation menu: joint and non-joint symmetries, flips, quarter
    // turns, the free transformation and the transformation panel. All but
    // the last release the tools of toolBA first.
    void V_TF01_SymHjoint();
    void V_TF02_SymVjoint();
    void V_TF03_SymHNjoint();
    void V_TF04_SymVNjoint();
    void V_TF05_RetournH();
    void V_TF06_RetournV();
    void V_TF07_PivotD();
    void V_TF08_PivotG();
    void V_TF09_Transformer();
    void V_TF10_TransfParam();
    // The trace menu: apply the panel, hide the traces, plain view (the menu
    // twin toggles btoeil first), select all, invert, reselect, centre.
    void V_TR00_Appliquer();
    void V_TR01_AffMsqtrace();
    void V_TR02_AffichTrac();
    void V_TR02M_affich();
    void V_TR03_TtSelect();
    void V_TR04_InvSel();
    void V_TR05_Reselect();
    void V_TR06_Centrer();
    // Moves all traces so that their frame is centred on the drawing surface.
    void V_CentrerTraces();
    // The frame's position and size into the transformation panel.
    void V_AfficherCadreTransf();
    // The transformation panel p30_Vtgs13 (page 2 of pgVTG), made with the page.
    TransformPanel& panneauTransf();
    // The sheet tsh_VTrsf (page 2 of pgVTG) holding the panel; null until the
    // editor's page is built.
    QWidget* transformSheet() const { return m_tsh_VTrsf; }
    // The actions of the transformation menu (unTF01_sh ...) and of the trace
    // menu (unTR01_mq ..., cnTRSF_Vok).
    QList<QAction*> actionsTransf;
    QList<QAction*> actionsTraces;
    // The gesture step of a free transformation (phase 0 press, 1 move; the
    // press set PoigneeTransf and ModeRotation) and its end.
    void V_TransfLibreSouris(PointS p, int phase);
    void V_TerminerTransfLibre();
    // Opens a free transformation over the selection: nothing without a
    // selection of two points or a trace, nor over a lone one-anchor trace.
    void V_DemarrerTransfLibre();
    // Applies a numeric transformation to the frame and the selection (no
    // step recorded: the panel's command commits).
    void V_AppliquerTransfParam(const TransfParam& param);
    // The panel made with the page; its hooks given at start-up; the panel
    // disabled when a gesture or a drawing ends.
    void creerPanneauTransf();
    void brancherCrochetsTransf();
    void disablePanel();

private:
    // What a command needs selected: traces, a frame (a trace or two points),
    // or one designated trace.
    enum class Wants { Nothing, Traces, Frame, OneTrace };
    // The text telling what to select first; 0 when the selection will do.
    int selectionMissing(Wants wants) const;
    void creerActionsTransf();
    void retournerPivoter(int kind);
    void verrouillerPourPanneau();
    bool transformable() const;
    PointS centreSurface() const;

    TransformPanel* m_transf = nullptr;   // on page 2 of pgVTG
    QWidget* m_tsh_VTrsf = nullptr;       // the page that holds it
    bool m_textesAvantVue = false;        // bttext before the plain view
    VectorEditorArea& m_area;
};
