#pragma once

#include "vector/edits/Symmetries.h"
#include "vector/model/TransformParams.h"

#include "records/Geometry.h"

#include <QWidget>

struct AppContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

// The transformation panel p30_Vtgs13 (page 2 of the editor's pgVTG): five
// groups, each a check box with its edits and up-downs:
//   Position (e1xv, e1yv, -1000..1000), Déplacement (e2xv, e2yv, -1000..1000),
//   Dimensions (e3xv, e3yv, 1..3000, "conserver prop." tsxc_cp3v),
//   Echelle (e4xv, e4yv in %, 1..1000, tsxc_cp4v), Rotation (e5av in degrees,
//   -90..90).
// Position and move exclude each other, dimensions and scale too, rotation
// excludes all four; a group's edits are enabled with its box. The values stay
// between uses. Return in any edit, like the button btOKv, asks for the panel
// to be applied.
class TransformPanel : public QWidget {
    Q_OBJECT
public:
    TransformPanel(const AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* tsxc_c1v;
    QCheckBox* tsxc_c2v;
    QCheckBox* tsxc_c3v;
    QCheckBox* tsxc_c4v;
    QCheckBox* tsxc_c5v;
    QCheckBox* tsxc_cp3v;
    QCheckBox* tsxc_cp4v;
    QLineEdit* e1xv;
    QLineEdit* e1yv;
    QLineEdit* e2xv;
    QLineEdit* e2yv;
    QLineEdit* e3xv;
    QLineEdit* e3yv;
    QLineEdit* e4xv;
    QLineEdit* e4yv;
    QLineEdit* e5av;
    UpDown* ud1xv;
    UpDown* ud1yv;
    UpDown* ud2xv;
    UpDown* ud2yv;
    UpDown* ud3xv;
    UpDown* ud3yv;
    UpDown* ud4xv;
    UpDown* ud4yv;
    UpDown* ud5av;
    QPushButton* btOKv;

    // The frame's unrounded size, for the proportions of the Dimensions fields.
    float LargeurCadre = 0;
    float HauteurCadre = 0;

    // V_AfficherCadreTransf's fill: position and size of the frame.
    void afficherCadre(const CadreAffiche& shown);

    // Reads the ticked groups into `param`, the position as drawing
    // coordinates (the typed numbers plus `centreSurface`). Every ticked field
    // is checked first: on one that is not a number (whole numbers but for the
    // angle) false, with that field in `fautif`, and `param` untouched.
    bool lireParametres(PointS centreSurface, TransfParam& param, QLineEdit** fautif = nullptr) const;

    // The check boxes' handlers (a click on the box runs its own).
    void V_TR00_ChxPosit();
    void V_TR00_ChxDepla();
    void V_TR00_ChxDimen();
    void V_TR00_ChxEchel();
    void V_TR00_ChxRotat();

signals:
    // Return in an edit (V_Transff).
    void appliquer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Groupe {
        QCheckBox* box;
        QList<QWidget*> controls; // labels, edits and up-downs
        QLineEdit* first;
    };
    void activerGroupe(const Groupe& g, bool on);
    void exclure(std::initializer_list<const Groupe*> others);
    void choisir(const Groupe& g, std::initializer_list<const Groupe*> excluded);
    void dimensionTapee(QLineEdit* typed, QLineEdit* other, float typedSide, float otherSide);

    Groupe m_position, m_deplacement, m_dimensions, m_echelle, m_rotation;
};
