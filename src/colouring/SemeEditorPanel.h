#pragma once

#include "SemeEditing.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class ColouringArea;
class ColouringTool;
class PreviewBoard;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The picture the user colours in the semé editor, shown stretched; a press
// tells where in the shown picture it landed.
class SemeWorkView : public QWidget {
    Q_OBJECT
public:
    explicit SemeWorkView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
signals:
    void pressed(QPoint shown, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

// The semé editor on the colouring page: a motif chosen from an archive or from
// the user semés is tiled over the work picture, whose colour classes are
// painted with the colouring tool's plain colour (600), tincture (601) or semé
// (603); the result is saved as a user semé.
class SemeEditorPanel : public QWidget {
    Q_OBJECT
public:
    SemeEditorPanel(ColouringArea& area, ColouringTool& tool, QWidget* parent = nullptr);

    // ---- handlers -----------------------------------------------------------
    void S_ListePrChange();
    void S_ListeAxChange(int k);
    void S_Ajout_Model(int k);
    void S_Nouveau();
    void S_Enregistrer();
    void S_Supprimer();
    void S_AnnulerCreat();
    void S_MouseDown(QPoint shown, Qt::MouseButton button);
    void S_TailleChange(QLineEdit* edit);
    // The work picture placed in its container from the size edits.
    void DimensionnerSeme();

    // The user semé chosen for deletion (a file name of the semés folder).
    QString chosenSeme;

    const QImage& workPicture() const { return m_work; }
    const semeedit::ClassBounds& bounds() const { return m_bounds; }
    QStringList motifEntries() const { return m_entries; }

    QComboBox *tsxh_S_cbM = nullptr, *S_cbM3 = nullptr;
    PreviewBoard* motifBoard = nullptr; // TEMLMOTIF frames "tbi" + k
    QWidget* workBox = nullptr;         // the work picture's container
    SemeWorkView* S_imTrv = nullptr;
    QLineEdit *tsxh_edDH = nullptr, *tsxh_edDL = nullptr, *edNSEM = nullptr;
    QLabel* pnNomPris = nullptr;  // a taken name
    QWidget* pnNomLibre = nullptr; // shown otherwise
    QPushButton *cnSEMEnouv = nullptr, *cnSEMEenrg = nullptr, *cnSEMEsupp = nullptr, *cnSEMEferm = nullptr;
    // The four commands above, placed by the page below the scrolling editor.
    QWidget* actionsBar = nullptr;

signals:
    // The editor closed (its cancel).
    void closed();
    // A user semé saved or deleted: the semé board is to be rebuilt.
    void semesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text(int entry, const char* fallback) const;
    void loadMotif(int k);
    void showTakenName(bool taken);
    bool typedSize(int& width, int& height) const;
    // The archive of the chosen source (empty for the user semés).
    QString currentArchive() const;

    ColouringArea& m_area;
    ColouringTool& m_tool;
    QImage m_work;
    semeedit::ClassBounds m_bounds;
    semeedit::FillCache m_fills;
    QStringList m_entries;
    int LargeurSeme = 1200, HauteurSeme = 1650;
};
