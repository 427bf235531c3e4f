#pragma once

#include "records/MarkRecords.h"
#include "common/Preferences.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class ShapeBox;
class TEMLREPE;
class UpDown;
struct LanguageState;

// The grid and marks page of the parameter pages (page 7 of pgParams): the
// general grid's controls in the panel p30_DessGrille, and the reference marks
// with their list of row frames in the scroll box ScbrE. This page holds the
// controls and shows the settings; the grid and marks commands bind to them.
class GridMarksPage : public QWidget {
    Q_OBJECT
public:
    explicit GridMarksPage(QWidget* parent = nullptr);

    // The captions of the controls whose texts come from their commands.
    void traduire(const LanguageState& texts);

    // Shows a grid line's settings: shown box, divisions, colour and margins.
    void AfficherGrille(const GridSettings& grid);

    // Rebuilds the mark rows: one translated row frame per general mark, then per
    // mark of the active document, 23 pixels apart, flags as the records hold
    // them, the position of the mark's axis shown and the other one greyed; the
    // positions are read-only.
    void ReconstruireReperes(const EnsREP& general, const EnsREP* documentMarks,
                             const QStringList& textes);
    QList<TEMLREPE*> markRows() const { return m_rows; }

    QGroupBox* p30_DessGrille;
    QCheckBox* ckGRL;
    QCheckBox* ckGGN;
    QPushButton* btGrDef;
    QLineEdit* edGril;
    UpDown* upGril;
    ShapeBox* xCoG;
    QLineEdit *edGauc, *edDroi, *edHaut, *edBass;
    UpDown *UpGauc, *UpDroi, *UpHaut, *UpBass;
    QCheckBox* ckMagnG;

    QGroupBox* gbReperes;
    QCheckBox* ckRep;
    QCheckBox* ckMagn;
    QPushButton* bt_SRp;
    ShapeBox* xCoR;
    QScrollArea* ScbrE;

private:
    QWidget* m_rowsHolder;
    QList<TEMLREPE*> m_rows;
};
