#pragma once

#include "records/MarkRecords.h"
#include "common/Preferences.h"

#include <QList>

#include <vector>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class ShapeBox;
// The signal carries rows: the moc needs the complete type.
#include "widgets/MarkFrame.h"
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
    // positions are read-only. Rows are made as the scroll box first shows them
    // (the records hold the marks meanwhile), so thousands of marks cost only
    // the rows in view.
    void ReconstruireReperes(const EnsREP& general, const EnsREP* documentMarks,
                             const QStringList& textes);
    // The rows made so far, in the order they were made.
    QList<MarkFrame*> markRows() const { return m_rows; }
    // How many rows the list holds, made or not.
    int markCount() const { return int(m_marks.size()); }
    // Makes the rows of positions first to last (within the list) not made yet.
    void makeRows(int first, int last);

signals:
    // Rows were made: their commands bind to them.
    void rowsMade(const QList<MarkFrame*>& rows);

public:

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
    // Makes the rows the scroll box shows now.
    void makeVisibleRows();

    QWidget* m_rowsHolder;
    QList<MarkFrame*> m_rows;
    EnsREP m_marks;        // the rows' marks, made or not
    std::vector<MarkFrame*> m_slots; // the row at each position, null until made
    QStringList m_textes;  // the texts the rows are made with

};
