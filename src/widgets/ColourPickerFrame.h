#pragma once

#include "pictures/Colours.h"
#include "pictures/Pixels.h"

#include <QFrame>

#include <cstdint>

class PictureBox;
class QLabel;
class QLineEdit;
class QSlider;

// The colour picker frame: three gradients with their track bars and edits (red,
// green, blue), the current colour's swatch, a hue bar and a palette of cells.
// Every change redraws the gradients first, then the swatch, and emits
// colourChanged.
// Its code name: TEMLRVB2.
class ColourPickerFrame : public QFrame {
    Q_OBJECT
public:
    explicit ColourPickerFrame(QWidget* parent = nullptr);

    // The colour given as a pixel integer: byte 2 red, byte 1 green, byte 0 blue.
    void DefinirCouleur(std::uint32_t pixel);

    // The current colour.
    int rouge() const { return m_red; }
    int vert() const { return m_green; }
    int bleu() const { return m_blue; }
    PixelRGB couleurRGB() const { return m_pixel; }
    ColorRef couleur() const { return m_colour; }

    // Handlers of the track bars, the edits, the hue bar and the palette.
    void tkbRChange() { trackBarChanged(0); }
    void tkbVChange() { trackBarChanged(1); }
    void tkbBChange() { trackBarChanged(2); }
    void edRKeyUp(int key) { editKeyUp(0, key); }
    void edVKeyUp(int key) { editKeyUp(1, key); }
    void edBKeyUp(int key) { editKeyUp(2, key); }
    void igbMU(QPoint at);
    void igpnMouseUp(QPoint at);

    PictureBox *igr, *igv, *igb, *igbar, *imgCL, *igpn;
    QLabel *lb1, *lb2, *lb3;
    QFrame* bvPP;
    QSlider *tkbR, *tkbV, *tkbB;
    QLineEdit *edR, *edV, *edB;

    // The palette's cells: a line of grid every kCellWidth columns and every
    // kCellHeight rows.
    static constexpr int kCellWidth = 13;
    static constexpr int kCellHeight = 15;

signals:
    void colourChanged(ColorRef colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void trackBarChanged(int channel);
    void editKeyUp(int channel, int key);
    // Takes the three edits' values, redraws the gradients, then the swatch.
    void redrawFromEdits();
    void redrawGradients();
    void redrawSwatch();
    void setChannels(int red, int green, int blue);

    QSlider* slider(int channel) const;
    QLineEdit* edit(int channel) const;

    int m_red = 255, m_green = 0, m_blue = 0;
    PixelRGB m_pixel = FaireRGB(255, 0, 0);
    ColorRef m_colour = RGBVersCouleur(FaireRGB(255, 0, 0));
    TRGB m_rowsBar, m_rowsSwatch, m_rowsR, m_rowsV, m_rowsB;
};

// The hue bar's colour at column x of a bar `width` wide: six segments red,
// yellow, green, cyan, blue, magenta and back to red.
PixelRGB couleurBarreTeintes(int x, int width);
