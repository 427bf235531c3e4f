#pragma once

#include "document/filters/FilterList.h"

#include "records/FilterSettings.h"
#include "records/MarkRecords.h"

#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <qnamespace.h>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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
    // The blazon box.
    QPlainTextEdit* memText = nullptr;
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
    // lines (ckMagnG); panel 0 of the status bar, where the pointer's document
    // position shows.
    QCheckBox* ckMagn = nullptr;
    QCheckBox* ckMagnG = nullptr;
    QLabel* positionPanel = nullptr;
};

// What the document windows call of areas that build on them: the layer panel,
// the blazon box, the snapshots, the grid, the reference marks, the reframing and
// the filters. The main window sets every entry (unsetHooks names any left).
struct DocumentHooks {
    // The layer panel (Scbi): its rows rebuilt for the active document
    // (AfficherImagesDocument); the rows' looks after the current layer changed
    // (the current one selected, those associated with it marked); its rows freed.
    std::function<void()> AfficherImagesDocument;
    std::function<void()> showCurrentLayerRow;
    std::function<void()> clearLayerRows;
    // The blazon box: the text of memText analysed into words
    // (DecouperTexteEnMots); a new document's box made ready (the first key clears
    // the prompt, the last analysis is now, the text timer runs TEXT_Timer).
    std::function<void()> DecouperTexteEnMots;
    std::function<void()> prepareBlazonBox;
    // The snapshots panel closed (HS00_Fermer).
    std::function<void()> HS00_Fermer;
    // The file panel laid out for opening a document (operation 140), and the
    // opening of a recent file by path (true when it was opened).
    std::function<void()> configureOpening;
    std::function<bool(const QString& path)> openRecentFile;
    // The reference marks redrawn (REPE_Afficher), and their shapes placed again
    // after the zoom laid the document out.
    std::function<void()> REPE_Afficher;
    std::function<void()> placeMarks;
    // The grid of the active document drawn (true) or removed (DessinerGrille).
    std::function<void(bool shown)> DessinerGrille;
    // The reframing borders placed again after a zoom: of the layer (modules 1
    // and 2, PlacerBordsImage) or of the document (module 5, PlacerBordsDocument).
    std::function<void()> PlacerBordsImage;
    std::function<void()> PlacerBordsDocument;
    // The filters of a document being closed: the filters panel keeps them when it
    // remembers its filters, a running batch macro takes them.
    std::function<void(const EnsFIL& filters)> documentClosing;
    // The filters a document read takes instead of its own while the filters
    // are remembered (ckFiltMem); none otherwise.
    std::function<std::optional<EnsFIL>()> rememberedFilters;
    // The tool mode of the document windows (a cursor number: 40 moves layers),
    // set in both tool globals. (The file panel that chose an imported picture
    // closes itself.)
    std::function<void(int tool)> setToolMode;
    // True while the file panel's page shows: Delete leaves the document alone.
    std::function<bool()> GestionVisible;
    // The filter pictures that documents' filter lists are read against (the
    // filters panel's lists); none listed without it.
    std::function<FilterPictureLists()> filterPictures;
    // The commands of the document keys (Ctrl with T, M, D, X, C, V): the
    // parametric transformation, colouring, drawing, and the internal cut, copy
    // and paste.
    std::function<void()> TR05_TrsfParam;
    // The display of the active document was recomposed: the transformation
    // page follows its current layer.
    std::function<void()> RemplirTransformation;
    std::function<void()> OP02_Colorer;
    std::function<void()> OP01_Dessiner;
    std::function<void()> ED01_CouperInterne;
    std::function<void()> ED02_CopierInterne;
    std::function<void()> ED03_CollerInterne;
    // The reference marks: their rows rebuilt for the active document
    // (ReconstruireReperes); the row of one mark showing the record's position.
    // A mark dragged with Ctrl is the document window's own.
    std::function<void()> ReconstruireReperes;
    std::function<void(const ElemREP& mark)> showMarkEntry;
    // The mouse on the display while a module that paints on the layer is open
    // (the mouse detached from the editing tools): the press with its button
    // at a document point (display point / scale, not truncated), the release.
    std::function<void(Qt::MouseButton button, QPointF documentPoint)> C_MouseDown;
    std::function<void()> C_MouseUp;

    // The names of the hooks left unset (the main window sets them all).
    QStringList unsetHooks() const;
};

// The six grid values the controls show: divisions, left, right, top and bottom
// margins, colour (zeros for the controls not made).
std::array<int, 6> gridShown(const DocumentControls& controls);
// Shows a document's grid values in the controls, their change handlers silent.
void showGrid(const DocumentControls& controls, const std::array<int, 6>& grid);
// A number in an edit, or a text when it is null.
void showNumber(QLineEdit* edit, int value);
