#pragma once

#include "document/model/ParametricTransform.h"

#include <QWidget>

#include <array>

class DialogService;
class QAction;
class Document;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TransformPagesHost;
class UpDown;
class VectorLayers;

// The transformation page of the parameter pages (page 2 of pgParams): places,
// moves, sizes, scales or turns the current layer by numbers. The page follows
// the current layer (RemplirTransformation) until a key is typed in a field.
class TransformationPage : public QWidget {
    Q_OBJECT
public:
    // The host gives the document the page works on and hears an apply
    // answered No.
    explicit TransformationPage(TransformPagesHost& host, QWidget* parent = nullptr);

    // What the page works on; set by the main window.
    DialogService* dialogs = nullptr;
    VectorLayers* vectors = nullptr;

    QCheckBox* tsxc_c1e;
    QCheckBox* tsxc_c2e;
    QCheckBox* tsxc_c3e;
    QCheckBox* tsxc_c4e;
    QCheckBox* tsxc_c5e;
    QCheckBox* tsxc_cp3e;
    QCheckBox* tsxc_cp4e;
    QLineEdit* e1xe;
    QLineEdit* e1ye;
    QLineEdit* e2xe;
    QLineEdit* e2ye;
    QLineEdit* e3xe;
    QLineEdit* e3ye;
    QLineEdit* e4xe;
    QLineEdit* e4ye;
    QLineEdit* e5ae;
    UpDown* upe1xe;
    UpDown* upe1ye;
    UpDown* upe2xe;
    UpDown* upe2ye;
    UpDown* upe3xe;
    UpDown* upe3ye;
    UpDown* upe4xe;
    UpDown* upe4ye;
    UpDown* upe5ae;
    QPushButton* btOkT;
    // "Appliquer": what btOkT and Enter in a field run.
    QAction* cnTRAP;

    int SaisieTransformation = 0;
    int LargeurReference = 0;
    int HauteurReference = 0;
    int CompteurActionsTransformation() const { return m_options.CompteurActionsTransformation(); }

    // Fills the page from the current layer: disabled without a layer above the
    // background; the size and position fields follow it unless typing began.
    void RemplirTransformation();
    void TRSF_Appliquer();
    // The option ticks (OnClick of the five ticks).
    void TRSF_Position() { tick(trsf::kPosition); }
    void TRSF_Deplacer() { tick(trsf::kDeplacement); }
    void TRSF_Dimension() { tick(trsf::kDimensions); }
    void TRSF_Echelle() { tick(trsf::kEchelle); }
    void TRSF_Rotation() { tick(trsf::kRotation); }

    TransformationFields fields() const;

private:
    void tick(int option);
    void showOptions();
    // A key typed in a field: typing began; an empty field shows "0"; the size
    // and scale fields drive their partner when the proportions are kept.
    void edited(QLineEdit* edit);

    TransformPagesHost& m_host;
    TransformationOptions m_options;
    std::array<QCheckBox*, trsf::kOptionCount> m_ticks{};
    bool m_filling = false;
};
