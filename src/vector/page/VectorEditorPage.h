#pragma once

#include <QWidget>

class EditorCanvas;
class PreviewBoard;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class ShapeBox;
class TextPanel;
class UpDown;

// The editor page (page 6 of pgGESTION): the work panel p00_VtgsG with the
// header controls, the tool bars, the memo of the current trace's text and the
// pages of pgVTG (0: the charge folders and the thumbnail panel scbVTG,
// 1: the keyboard shortcuts, 2: transformation, 3: zoning, 4: alignment; the
// last three are empty until their controllers place them), and the drawing
// surface imDV. It holds the
// controls only; the vector editor binds its handlers to them.
class VectorEditorPage : public QWidget {
    Q_OBJECT
public:
    explicit VectorEditorPage(QWidget* parent = nullptr);

    static constexpr int kFoldersPage = 0;
    static constexpr int kShortcutsPage = 1;
    static constexpr int kTransformPage = 2;
    static constexpr int kZoningPage = 3;
    static constexpr int kAlignPage = 4;

    // Puts `content` on page `index` of pgVTG in place of its empty stand-in
    // (pages 2 to 4), so the controllers may place their pages in any order.
    void placeVtgPage(int index, QWidget* content);

    QWidget* p00_VtgsG;
    QWidget* p30_Vgts1; // shown with the plain view
    QWidget* p20_VtgsD; // the controls disabled while the plain view is shown
    // Named by the design but not built yet: they stay null, so what would grey
    // the drawings panel or read the check box does nothing.
    QWidget* p30_Vtgs3 = nullptr;   // the drawings panel, greyed during a transformation
    QCheckBox* tsxw_fixe = nullptr; // the background follows the drawing

    // Header: colours, widths, zoom, background and grid.
    ShapeBox* tsxh_CoT; // trace colour
    ShapeBox* tsxh_CoF; // background colour
    ShapeBox* tsxh_CoV; // plain-view colour
    QLineEdit* edEptr;  // trace width (updT, 1..30)
    UpDown* updT;
    QLineEdit* edEpvu;  // plain-view width (updV, 1..30)
    UpDown* updV;
    QLineEdit* edVoom;  // zoom (updZv, 20..500 by 5)
    UpDown* updZv;
    UpDown* updZv100;   // zoom by hundreds
    QCheckBox* ckarp;   // show the background picture
    QCheckBox* ckacg;   // show the grid

    // Tool bars: toolBP (plain view, hide traces, select traces) and toolBA
    // (the editing tools).
    QToolBar* toolBP;
    QToolBar* toolBA;
    QToolButton* btoeil;
    QToolButton* btmasq;
    QToolButton* btdept;
    QToolButton* budbfl; // move the whole drawing
    QToolButton* btdepi; // move the background picture
    QLineEdit* edTemp;   // the hidden box that takes the focus after a command
    // The editing tools of toolBA.
    QToolButton* btcrea;
    QToolButton* btajou;
    QToolButton* btsupp;
    QToolButton* btdepl;
    QToolButton* btinfl;
    QToolButton* btinfc;
    QToolButton* btreun;
    QToolButton* btscis;
    QToolButton* btdeco;
    QToolButton* btsoud;
    QToolButton* btinip;
    // Undo and redo: the buttons and the lists of steps (newest first, nearest
    // first).
    QToolButton* btannu;
    QToolButton* btrefa;
    QComboBox* tsxh_cbAnn;
    QComboBox* tsxh_cbRef;

    QPlainTextEdit* edTexte; // the text of the current trace
    TextPanel* p30_VtgsMEF;  // the text panel ("Mise en forme")

    QTabWidget* pgVTG;
    QComboBox* tsxh_cbVR;    // drawing folders of the charge library
    QComboBox* tsxh_cbVS;    // their sub-folders
    QComboBox* cbVNDXn;      // the words of the drawings index
    PreviewBoard* scbVTG;    // the thumbnail panel
    QLabel* lbRaccourcis;    // the keyboard shortcuts
    QPushButton* btDossiers; // back to the library (folders page)

    EditorCanvas* imDV;
};
