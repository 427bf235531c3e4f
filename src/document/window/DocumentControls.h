#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class ShapeBox;
class UpDown;

// The main window's controls that the document windows read and set. The main
// window hands them over once; a control it has not made stays null and is
// skipped.
struct DocumentControls {
    // Grid and marks (their page of pgParams): the grid shown, the marks shown,
    // the general grid, the five grid up-downs (divisions, left, right, top,
    // bottom margins, each with its edit) and the grid colour.
    QCheckBox* ckGRL = nullptr;
    QCheckBox* ckRep = nullptr;
    QCheckBox* ckGGN = nullptr;
    UpDown* upGril = nullptr;
    UpDown* UpGauc = nullptr;
    UpDown* UpDroi = nullptr;
    UpDown* UpHaut = nullptr;
    UpDown* UpBass = nullptr;
    ShapeBox* xCoG = nullptr;
    // The general filter: its profile and strength, and "Conserver pour les
    // dessins suivants".
    QComboBox* cbNPHG = nullptr;
    QComboBox* cbAPHG = nullptr;
    QCheckBox* tsxc_ckFGN = nullptr;
    // Sizes: the document's (edTAL, edTAH) and the arms copy's (edTEL, edTEH),
    // the new image's up-downs (upedL, upedH).
    QLineEdit* edTAL = nullptr;
    QLineEdit* edTAH = nullptr;
    QLineEdit* edTEL = nullptr;
    QLineEdit* edTEH = nullptr;
    UpDown* upedL = nullptr;
    UpDown* upedH = nullptr;
    // Page controls, the transformation page of pgParams and the drawing panel.
    QTabWidget* pgParams = nullptr;
    QTabWidget* pgModules = nullptr;
    QWidget* tsxc_3TRF = nullptr;
    QWidget* p30_DessBO1 = nullptr;
    // The transformation options: rotation handles (ckRotat), resize handles
    // (ckAgran), the 3D filters shown (ckFilt3D), the general filter shown
    // (ckFiltG).
    QCheckBox* ckRotat = nullptr;
    QCheckBox* ckAgran = nullptr;
    QCheckBox* ckFilt3D = nullptr;
    QCheckBox* ckFiltG = nullptr;
    // Magnetism of moved layers to the reference marks (ckMagn) and to the grid
    // lines (ckMagnG); the status bar's panel 0, where the active document's
    // name shows, and panel 1, where the pointer's document position shows.
    QCheckBox* ckMagn = nullptr;
    QCheckBox* ckMagnG = nullptr;
    QLabel* documentPanel = nullptr;
    QLabel* positionPanel = nullptr;
};

// The six grid values the controls show: divisions, left, right, top and bottom
// margins, colour (zeros for the controls not made).
std::array<int, 6> gridShown(const DocumentControls& controls);
// Shows a document's grid values in the controls, their change handlers silent.
void showGrid(const DocumentControls& controls, const std::array<int, 6>& grid);
// A number in an edit, or a text when it is null.
void showNumber(QLineEdit* edit, int value);
