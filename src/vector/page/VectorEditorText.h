#pragma once

#include "common/FileOperation.h"
#include "vector/text/TextFormat.h"
#include "vector/text/TextLayout.h"

#include <QFont>
#include <QObject>

#include <functional>
#include <map>

class MainEnvironment;
class QPlainTextEdit;
class TextPanel;
class VectorEditorArea;
struct VectorEditorState;

// The texts of the vector editor: the text panel's handlers, the loading of a
// trace's format into the panel and back, the text lists, the switch of the
// texts and the drawing of the texts over the editor's picture.
class TextController : public QObject {
    Q_OBJECT
public:
    TextController(VectorEditorArea& area, MainEnvironment& env, TextPanel& panel);

    // The text panel's share of the editor's set-up: defaults, font labels,
    // example text, controls disabled, radio items, text lists.
    void prepare();

    // The pattern picture of an index (its path the host's cheminMotif), null
    // when it does not load.
    QImage motif(int index) const;

    // The shared text font (the font dialog opens from it and returns to it).
    QFont police;
    // True while a colour dialog of the panel is open.
    bool dialogueCouleurOuvert = false;

    textformat::ValeursPanneau valeursPanneau() const;
    yCpol V_FormatTexte() const;
    void V_FormatVersTrace(int trace);
    void V_TraceVersFormat(int trace);
    void V_FormatPourTous();
    void V_FormatTexteDefaut();
    void V_LierPanneauTexte(bool on) { m_lie = on; }
    void V_ActiverPanneauTexte();

    // Reverses the current trace (operation 6, recorded unless `record` is false).
    void V_InverserTrace(bool record);
    void V_TX01_InversSens();
    void V_TX02_AffMsq();
    void V_TX02M_AffMsq();
    void V_TX10_AjoutB();
    void V_TX11_SupprB();
    void V_TX12_UtiliserB();
    void V_TX13_UtilDev();
    void V_TX20_Posit();

    void V_TEXT_ChxPolice();
    void V_TEXT_MefIdentique();
    void V_TEXT_Taille();
    void V_TEXT_Couleur();
    void V_TEXT_GrasVal();
    void V_TEXT_MotifActif();
    void V_TEXT_MotifChoix();
    void V_TEXT_BordEpaiss();
    void V_TEXT_BordCouleur();
    void V_TEXT_InclSimple();
    void V_TEXT_InclFixeAct();
    void V_TEXT_InclFixeVal();
    void V_TEXT_Approche();
    void V_TEXT_MargeAct();
    void V_TEXT_MargeVal();
    void V_TEXT_GestEspAct();
    void V_TEXT_GestEspVal();
    void V_TEXT_GestWPoAct();
    void V_TEXT_GestWPoVal();
    void V_TEXT_AlignG();
    void V_TEXT_AlignC();
    void V_TEXT_AlignD();
    void V_TEXT_SaisieClic();

    // The text image: mode 1 save (file panel operation 231), mode 2 print
    // (832). Without trace nothing happens; without text message 1263.
    // Otherwise the image goes to the host's sortieTexte with the operation code
    // and the drawing's name (header string 0) without extension, empty when it
    // has none.
    static constexpr FileOperation kSaveTextImage = FileOperation::SaveTextPicture;
    static constexpr FileOperation kPrintTextImage = FileOperation::PrintText;
    void V_ExporterImageTexte(int mode);
    void V_IE03_TextEnrg() { V_ExporterImageTexte(1); }
    void V_IE04_TextImpr() { V_ExporterImageTexte(2); }

    // Lays the texts out at the editor's zoom and draws them over the picture.
    void V_AfficherTextes(QImage& picture);
    // The panel says so while the current trace's text is longer than the
    // trace (cut off where it is drawn), and is silent otherwise.
    void V_SignalerTexteLong();

private:
    Segm* traceCourante();
    // Writes one field of the current trace, copies the panel to every trace
    // when "all" applies, then commits the step.
    void appliquer(const std::function<void(ypol&)>& write, bool all, int operation);
    void champ(int number, int value, bool all, int operation);
    bool choisirCouleur(ColorRef& colour);
    void enregistrerListe();
    bool useItem(VectorEditorState& state, QPlainTextEdit* memo, const QString& item);
    bool eventFilter(QObject* watched, QEvent* event) override;

    VectorEditorArea& m_area;
    MainEnvironment& m_env;
    TextPanel& m_panel;
    bool m_lie = true;
    // The pattern pictures loaded so far, by path.
    mutable std::map<QString, QImage> m_motifs;
};
