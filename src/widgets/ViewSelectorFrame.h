#pragma once

#include <QFrame>
#include <QList>

class PictureBox;
class QLabel;
class QRadioButton;

// The view selector frame: six radio buttons with their labels, one per view
// mode of the documents (the checked button's Tag, 0 to 5, is the mode). A click
// on a label checks its button; the row whose button has the focus is framed.
// Fixed width 82.
// Its code name: TEMLVUES.
class ViewSelectorFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 82;
    static constexpr int kViews = 6;

    explicit ViewSelectorFrame(QWidget* parent = nullptr);

    // Click of a radio button: the other checked one is unchecked, this one checked.
    void rbxc(QRadioButton* clicked);
    // Click of label n (0 to 5): its radio button is clicked.
    void lbxc(int n);
    // Back to the first view, without emitting anything.
    void reset();
    // Widens the frame (never below kWidth) so that every label holds its text,
    // after the labels took the texts of a language.
    void fitToLabels();

    // The Tag of the checked button, -1 when none is.
    int vueChoisie() const;

    QRadioButton* radio(int n) const { return m_radios.value(n); }
    QLabel* label(int n) const { return m_labels.value(n); }
    QList<QLabel*> labels() const { return m_labels; }

    PictureBox* Image1;
    QFrame* bv;

signals:
    // A button was clicked (by the user, or through its label): its Tag.
    void viewClicked(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A change of palette (a light or dark theme) paints the background again.
    void changeEvent(QEvent* event) override;

private:
    // The shading from the palette's window colour, and the labels' text read on it.
    void paintBackground();

    QList<QRadioButton*> m_radios;
    QList<QLabel*> m_labels;
    // The row whose button has the focus, -1 when none has.
    int m_focusedRow = -1;
};
