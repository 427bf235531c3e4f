#pragma once

#include "pictures/Colours.h"

#include <QFrame>
#include <QString>
#include <QStringList>

class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class ShapeBox;
class UpDown;

// One row of the image list of a document: the row's background (a click on it
// selects the row), the visible tick, the association icon, the image's name
// (double click: rename in place), and for an image with a vector drawing the
// panel of its trace colour and width. Rows stand 24 pixels apart.
// Its code name: TEMLIMAG.
class LayerRowFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 282;
    static constexpr int kHeight = 23;
    static constexpr int kRowSpacing = 24;
    // Background of the selected row on a light base.
    static constexpr ColorRef kSelectedBackground = 15396584;

    explicit LayerRowFrame(QWidget* parent = nullptr);

    void Remplir(int identifier, const QString& name, ColorRef penColour, int penWidth,
                 bool hasDrawing, bool visible, bool selected);
    // Its tick's and arrows' hints (and names) in the language of the texts.
    void Traduire(const QStringList& textes);
    void Selectionner();
    void Deselectionner();
    // In-place rename: the edit takes the name, shows and takes the focus with
    // its text selected. The owner binds the edit's keys.
    void lbCALQDblClick();
    // The focus left the row: the rename edit is hidden.
    void FrameExit();

    // The image identifier (the row's Tag).
    int identifier() const { return m_identifier; }
    // Brings the associated or the not-associated icon to the front.
    void setAssociated(bool associated);
    bool isAssociated() const { return m_associated; }
    bool isSelectedLook() const { return m_selected; }
    // The row's background: the palette's base, or the selected row's shade.
    QColor fillColour() const;

    PictureBox* imCALQ;
    PictureBox* iaCALQ;
    PictureBox* ipCALQ;
    QLabel* lbCALQ;
    QCheckBox* cxCALQ;
    QLineEdit* edCALQ;
    QFrame* pvCALQ;
    ShapeBox* svCALQ;
    QLineEdit* evCALQ;
    UpDown* upCALQ;

signals:
    // The row's background or name was clicked.
    void rowClicked(int identifier);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A change of palette (a light or dark theme) paints the row again.
    void changeEvent(QEvent* event) override;

private:
    void setLook(bool selected);
    // The row's font, bold for the selected name and italic for the others,
    // made smaller (to three quarters at most) while the name would not fit.
    QFont nameFont() const;

    int m_identifier = -1;
    bool m_associated = false;
    bool m_selected = false;
    // A double click on the name is under way: its release selects nothing.
    bool m_doubleClicked = false;
};
