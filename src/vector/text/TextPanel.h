#pragma once

#include "vector/text/TextFormat.h"

#include <QWidget>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RadioGroup;
class ShapeBox;
class UpDown;

// The text panel of the editor page ("Mise en forme", p30_VtgsMEF): the
// controls of a trace's text format, the switch of the texts, the reversal
// and the personal text and motto lists. It holds the controls and reads and
// shows their values; the vector editor binds the handlers.
class TextPanel : public QWidget {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent = nullptr);

    // The values the controls show; setting them emits no change of the edit
    // boxes, check boxes or combos.
    textformat::ValeursPanneau valeurs() const;
    void afficher(const textformat::ValeursPanneau& values);
    // Every control enabled or disabled, the buttons btO2A and btO2M always enabled.
    void activer(bool on);
    // labFonte shows the font (at a size the panel can hold) in the colour of
    // tsxh_CoP, lbNP its name.
    void montrerPolice(const QFont& font);

    QLabel* lbTexteLong;     // shown while the current trace's text is cut off
    QLabel* labFonte;        // sample of the chosen font
    QLabel* lbNP;            // its name
    QToolButton* btPolice;   // "Choisir la police"
    QLineEdit* edTail;       // size (updP, 2..300)
    UpDown* updP;
    ShapeBox* tsxh_CoP;      // text colour
    QCheckBox* tsxc_ckMoi;   // "motif"
    QComboBox* tsxh_cbMotifV;
    PictureBox* imgVtgMotif;
    QLineEdit* edBord;       // border width (updE, 0..30)
    UpDown* updE;
    ShapeBox* tsxh_CoB;      // border colour
    QLineEdit* edIncl;       // inclination (updI, -90..90)
    UpDown* updI;
    QCheckBox* tsxc_ckFix;   // "angle fixe"
    QLineEdit* edFixe;       // fixed angle (updF, -90..90)
    UpDown* updF;
    QLineEdit* edEspa;       // spacing (updC, -100..200)
    UpDown* updC;
    QCheckBox* tsxc_ckMag;   // "marge gauche"
    QLineEdit* edMarg;       // margin (updM, 0..500 by 5)
    UpDown* updM;
    QCheckBox* tsxc_ckEsp;   // "espaces"
    QLineEdit* edEsps;       // space value (updS, from -30)
    UpDown* updS;
    QLineEdit* edGra;        // weight (updG, 100..900 by 100)
    UpDown* updG;
    QLineEdit* edWPo;        // width (updW, 0..200 by 2)
    UpDown* updW;
    QToolButton* btalga;
    QToolButton* btalce;
    QToolButton* btaldr;
    RadioGroup* tsxc_rgPos;  // "Position sur la courbe"
    QCheckBox* tsxc_ckmf;    // "Mise en forme identique pour tous les tracés"
    QLabel* tsxc_labMef;     // its caption
    QToolButton* bttext;     // texts shown
    QToolButton* btinv;      // "Inverser le sens du texte"
    QComboBox* cb_MT;        // personal texts
    QToolButton* btO2A;      // add the memo to the personal texts
    QToolButton* btSupprB;   // remove the chosen personal text
    QToolButton* btUtilB;    // use the chosen personal text
    QComboBox* cb_DE;        // mottos
    QToolButton* btO2M;      // use the chosen motto

    // The style code of the font chosen last in the font dialog.
    int style = 0;
};
