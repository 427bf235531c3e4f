#pragma once

#include "vector/model/VectorEditorState.h"

#include <QObject>
#include <QString>
#include <QStringList>

class VectorEditorArea;

// The editor's undo history: the steps' snapshots, undo and redo (by one step
// or down to an entry of the lists), and the lists' captions.
class EditorUndo : public QObject {
    Q_OBJECT
public:
    explicit EditorUndo(VectorEditorArea& area);

    // Fills step n from the current state; puts step n back.
    void V_PhotoEtape(int step);
    void V_RestaurerEtape(int step);
    // Shows step EtapeCourante after undo or redo moved it.
    void V_RetourEtape();
    // Every trace into TracesSauvees, before a transformation.
    void V_CopierTraces();
    // Undo the newest step, or down to the entry chosen in tsxh_cbAnn; redo
    // the nearest step, or up to the entry chosen in tsxh_cbRef. Either puts
    // an open free transformation down first: undo then takes back what the
    // frame changed (with the entry chosen in the list, that entry and every
    // step after it), and a redo finds no step left to give back. The keys
    // (V_ED01_Annuler, V_ED02_Refaire) leave the memo its own undo while it
    // has the focus; the buttons and the lists, chosen with the mouse, act on
    // the drawing whatever has the focus.
    void V_ED01_Annuler();
    void V_ED01_AnnulerBouton();
    void V_ED01_AnnulerListe();
    void V_ED02_Refaire();
    void V_ED02_RefaireBouton();
    void V_ED02_RefaireListe();
    // After a change of language: the history's captions in the new one.
    void suivreLangue();
    // The undo and redo lists filled from the history.
    void remplirListesHistorique();

private:
    void annulerVers(int k, bool fromKeys, bool fromList);
    void refaireVers(int k, bool fromKeys);
    bool edRoulGarde();
    // A free transformation still open is put down first, as its double
    // click does: what it changed becomes the newest step. True when that
    // recorded a step.
    bool putDownFrame();

    VectorEditorArea& m_area;
};
