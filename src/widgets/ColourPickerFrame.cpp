/*
 * Builds an RGB colour picker with three channels and, beside them, a swatch, a hue bar and a ten
 * by four palette. Each channel has a letter, a gradient strip, a vertical slider and an edit. The
 * three edits hold the colour. DefinirCouleur, trackBarChanged and Enter in an edit all write the
 * edits and end in redrawFromEdits; clicks on the bar or palette go through DefinirCouleur.
 * redrawFromEdits reads the three edits, stores the channels, repaints the gradients and swatch
 * through row tables taken once in the constructor, and emits colourChanged.
 */
#include "ColourPickerFrame.h"

#include "KeyFilterInstaller.h"
#include "PictureBox.h"
#include "language/Translation.h"
#include "text/Numbers.h"
#include "ReadableColours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGradientWidth = 14;
constexpr int kGradientHeight = 128;
constexpr int kSliderWidth = 18;
constexpr int kSliderOverhang = 6;
constexpr int kPaletteColumns = 10;
constexpr int kPaletteRows = 4;
constexpr PixelRGB kGridLine = FaireRGB(128, 128, 128);

// Rounds, then clamps into a byte: 300.4 gives 255 and -2 gives 0.
std::uint8_t channel(double v) { return std::uint8_t(std::clamp(numbers::roundToInt(v), 0, 255)); }

// The palette cell's colour: a row of greys, then the hues light, full and dark.
PixelRGB paletteCell(int column, int row)
{
    if (row == 0) {
        // Row 0 runs from white to black: column 0 is 255, column 4 is 255 - 1020 / 9 = 142, and
        // column 9 is 0.
        const int grey = 255 - column * 255 / (kPaletteColumns - 1);
        return FaireRGB(std::uint8_t(grey), std::uint8_t(grey), std::uint8_t(grey));
    }
    // Column c samples a 600-wide hue bar at 60c, so column 5 lands at the start of sector 3,
    // which is pure cyan.
    const PixelRGB hue = couleurBarreTeintes(column * 600 / kPaletteColumns, 600);
    // mix moves a channel the given fraction of the way towards a target: row 1 is halfway to
    // white and the last row is halfway to black.
    auto mix = [](std::uint8_t c, double towards, double amount) { return channel(c + (towards - c) * amount); };
    switch (row) {
    case 1:
        return FaireRGB(mix(hue.r, 255, 0.5), mix(hue.g, 255, 0.5), mix(hue.b, 255, 0.5));
    case 2:
        return hue;
    default:
        return FaireRGB(mix(hue.r, 0, 0.5), mix(hue.g, 0, 0.5), mix(hue.b, 0, 0.5));
    }
}

QImage drawHueBar(int width, int height)
{
    QImage bar = pixels::newPicture(width, height);
    TRGB rows = rowTable(bar);
    // Every row is the same; only x picks the hue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[std::size_t(y)][x] = couleurBarreTeintes(x, width);
    return bar;
}

QImage drawPalette()
{
    // The extra pixel gives the last column and row of cells their closing grid line.
    const int width = kPaletteColumns * ColourPickerFrame::kCellWidth + 1;
    const int height = kPaletteRows * ColourPickerFrame::kCellHeight + 1;
    QImage palette = pixels::newPicture(width, height);
    TRGB rows = rowTable(palette);
    for (int y = 0; y < height; ++y) {
        PixelRGB* row = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            // Every pixel on a multiple of the cell size is grid line; igpnMouseUp ignores clicks
            // by the same rule.
            const bool line = y % ColourPickerFrame::kCellHeight == 0 || x % ColourPickerFrame::kCellWidth == 0;
            row[x] = line ? kGridLine : paletteCell(x / ColourPickerFrame::kCellWidth, y / ColourPickerFrame::kCellHeight);
        }
    }
    return palette;
}

} // namespace

PixelRGB couleurBarreTeintes(int x, int width)
{
    // An empty bar gives red.
    if (width <= 0)
        return CouleursCles::red;
    // Position along the six segments, in 1/1000 of a segment.
    const qint64 position = qint64(std::clamp(x, 0, width)) * 6000 / width;
    const int sector = int(position / 1000);
    const std::uint8_t up = channel(double(position % 1000) * 255 / 1000);
    const std::uint8_t down = std::uint8_t(255 - up);
    switch (sector) {
    case 0: return FaireRGB(255, up, 0);
    case 1: return FaireRGB(down, 255, 0);
    case 2: return FaireRGB(0, 255, up);
    case 3: return FaireRGB(0, down, 255);
    case 4: return FaireRGB(up, 0, 255);
    case 5: return FaireRGB(255, 0, down);
    default: return FaireRGB(255, 0, 0); // the bar's last column
    }
}

ColourPickerFrame::ColourPickerFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TEMLRVB2"));
    // The frame takes the size its parts need: the letters and the edits grow
    // with the font, the pictures keep theirs.
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(4, 2, 6, 4);
    layout->setSpacing(6);
    // Each channel two columns wide: its letter over its gradient, the track bar
    // beside them, its ends a little beyond the gradient's so that its handle's
    // middle runs along the gradient; the edit under both.
    auto* channels = new QGridLayout;
    channels->setContentsMargins(0, 0, 0, 0);
    channels->setHorizontalSpacing(0);
    channels->setVerticalSpacing(0);
    // Row 2 leaves room under the gradients for the slider's lower overhang; row 3 is a 2-pixel
    // gap above the edits in row 4.
    channels->setRowMinimumHeight(2, kSliderOverhang);
    channels->setRowMinimumHeight(3, 2);
    layout->addLayout(channels);

    const char* gradientNames[] = {"igr", "igv", "igb"};
    const char* labelNames[] = {"lb1", "lb2", "lb3"};
    const char* labelTexts[] = {"R", "V", "B"};
    const char* sliderNames[] = {"tkbR", "tkbV", "tkbB"};
    const char* editNames[] = {"edR", "edV", "edB"};
    const char* editTexts[] = {"255", "0", "0"};
    PictureBox** gradients[] = {&igr, &igv, &igb};
    QLabel** labels[] = {&lb1, &lb2, &lb3};
    QSlider** sliders[] = {&tkbR, &tkbV, &tkbB};
    QLineEdit** edits[] = {&edR, &edV, &edB};

    for (int c = 0; c < 3; ++c) {
        const int column = 3 * c;
        // A column at least 2 pixels wide separates each channel from the one before it.
        if (c > 0)
            channels->setColumnMinimumWidth(column - 1, 2);
        auto* label = new QLabel(QString::fromLatin1(labelTexts[c]), this);
        label->setObjectName(QLatin1String(labelNames[c]));
        // Red, green and blue's initials in the user's language (1045 to 1047).
        translation::setCaptionTag(label, 1045 + c);
        readable::setTextColour(label, QColor(255, 0, 0));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        // The letter's row is at least as tall as the slider's upper overhang, which reaches into
        // it.
        label->setMinimumHeight(kSliderOverhang);
        channels->addWidget(label, 0, column, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
        *labels[c] = label;

        auto* gradient = new PictureBox(this);
        gradient->setObjectName(QLatin1String(gradientNames[c]));
        gradient->setFixedSize(kGradientWidth, kGradientHeight);
        gradient->setPicture(pixels::newPicture(kGradientWidth, kGradientHeight));
        channels->addWidget(gradient, 1, column);
        *gradients[c] = gradient;

        auto* slider = new QSlider(Qt::Vertical, this);
        slider->setObjectName(QLatin1String(sliderNames[c]));
        slider->setRange(0, 255);
        slider->setValue(0);
        // 0 at the top, like the gradient beside it.
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
        slider->setFixedSize(kSliderWidth, kGradientHeight + 2 * kSliderOverhang);
        // Its foot under the gradient's, its head as far above it (in the
        // letter's row).
        channels->addWidget(slider, 0, column + 1, 3, 1, Qt::AlignBottom);
        *sliders[c] = slider;

        // These starting texts make the first colour 255, 0, 0, which redrawFromEdits reads at the
        // end of the constructor.
        auto* edit = new QLineEdit(QString::fromLatin1(editTexts[c]), this);
        edit->setObjectName(QLatin1String(editNames[c]));
        // Room for three digits and the frame around them.
        edit->setFixedWidth(std::max(kGradientWidth + kSliderWidth,
                                     edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12));
        edit->setMaxLength(6);
        installKeyFilter(edit, FiltreToucheEntier);
        // The frame watches this edit's key releases in eventFilter so that it can act on Enter.
        edit->installEventFilter(this);
        channels->addWidget(edit, 4, column, 1, 2, Qt::AlignLeft);
        *edits[c] = edit;
    }
    connect(tkbR, &QSlider::valueChanged, this, [this] { tkbRChange(); });
    connect(tkbV, &QSlider::valueChanged, this, [this] { tkbVChange(); });
    connect(tkbB, &QSlider::valueChanged, this, [this] { tkbBChange(); });

    // The swatch in its sunken frame, the hue bar, then the palette's cells.
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    layout->addLayout(right);
    bvPP = new QFrame(this);
    bvPP->setObjectName(QStringLiteral("bvPP"));
    bvPP->setFrameShape(QFrame::Panel);
    bvPP->setFrameShadow(QFrame::Sunken);
    auto* swatchLayout = new QVBoxLayout(bvPP);
    swatchLayout->setContentsMargins(2, 2, 2, 2);
    imgCL = new PictureBox(bvPP);
    imgCL->setObjectName(QStringLiteral("imgCL"));
    imgCL->setFixedSize(130, 42);
    imgCL->setPicture(pixels::newPicture(130, 42));
    swatchLayout->addWidget(imgCL);
    right->addSpacing(12);
    right->addWidget(bvPP, 0, Qt::AlignLeft);

    igbar = new PictureBox(this);
    igbar->setObjectName(QStringLiteral("igbar"));
    igbar->setFixedSize(131, 18);
    igbar->setPicture(drawHueBar(131, 18));
    igbar->setCursor(Qt::CrossCursor);
    // The colour is taken when the button is released, from the bar pixel under the pointer.
    connect(igbar, &PictureBox::mouseReleased, this, [this](QPoint at, Qt::MouseButton) { igbMU(at); });
    right->addWidget(igbar, 0, Qt::AlignLeft);

    igpn = new PictureBox(this);
    igpn->setObjectName(QStringLiteral("igpn"));
    igpn->setPicture(drawPalette());
    // Sized to its drawn picture, whose size follows kCellWidth and kCellHeight.
    igpn->setFixedSize(igpn->picture().size());
    igpn->setCursor(Qt::PointingHandCursor);
    connect(igpn, &PictureBox::mouseReleased, this, [this](QPoint at, Qt::MouseButton) { igpnMouseUp(at); });
    right->addWidget(igpn, 0, Qt::AlignLeft);
    right->addStretch(1);

    // Taken once the pictures are set. Every later redraw writes pixels through these tables and
    // then asks the box to repaint.
    m_rowsR = rowTable(igr->picture());
    m_rowsV = rowTable(igv->picture());
    m_rowsB = rowTable(igb->picture());
    m_rowsBar = rowTable(igbar->picture());
    m_rowsSwatch = rowTable(imgCL->picture());
    redrawFromEdits();
}

// Any index other than 0 or 1 gives the blue channel's control.
QSlider* ColourPickerFrame::slider(int c) const { return c == 0 ? tkbR : c == 1 ? tkbV : tkbB; }
QLineEdit* ColourPickerFrame::edit(int c) const { return c == 0 ? edR : c == 1 ? edV : edB; }

void ColourPickerFrame::DefinirCouleur(std::uint32_t pixel)
{
    // The pixel is read as 0xRRGGBB with the top byte ignored: 0x00FF8000 gives 255, 128, 0.
    const int red = int((pixel >> 16) & 0xFF);
    const int green = int((pixel >> 8) & 0xFF);
    const int blue = int(pixel & 0xFF);
    const int values[] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        // Blocked so that setting the slider fires no valueChanged; only the redrawFromEdits below
        // redraws and emits.
        const QSignalBlocker quiet(slider(c));
        edit(c)->setText(numbers::formatInt(values[c]));
        slider(c)->setValue(values[c]);
    }
    redrawFromEdits();
}

void ColourPickerFrame::trackBarChanged(int c)
{
    // The edit is written first because redrawFromEdits takes the colour from the edits, not from
    // the sliders.
    edit(c)->setText(numbers::formatInt(slider(c)->value()));
    redrawFromEdits();
}

void ColourPickerFrame::editKeyUp(int c, int key)
{
    // Only Enter or Return commits the edit; any other key leaves its text as typed.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QLineEdit* box = edit(c);
    qint64 value = 255;
    // An empty or unreadable text becomes 255, and a number out of range is clamped: "300" gives
    // 255 and "-5" gives 0.
    if (!box->text().isEmpty() && !numbers::parseInt64(box->text(), value))
        value = 255;
    value = std::clamp<qint64>(value, 0, 255);
    box->setText(numbers::formatInt(value));
    {
        // Quiet, so the change fires no valueChanged; the redraw below is the only one.
        const QSignalBlocker quiet(slider(c));
        slider(c)->setValue(int(value));
    }
    redrawFromEdits();
}

bool ColourPickerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == edR)
            edRKeyUp(key);
        else if (watched == edV)
            edVKeyUp(key);
        else if (watched == edB)
            edBKeyUp(key);
    }
    // The event is passed on to QFrame's own filter rather than stopped here.
    return QFrame::eventFilter(watched, event);
}

void ColourPickerFrame::igbMU(QPoint at)
{
    const QImage& bar = igbar->picture();
    if (bar.isNull())
        return;
    // Clamped so that a release outside the bar still picks the nearest edge pixel: an x of -5
    // reads column 0.
    const int x = std::clamp(at.x(), 0, bar.width() - 1);
    const int y = std::clamp(at.y(), 0, bar.height() - 1);
    const PixelRGB p = m_rowsBar[std::size_t(y)][x];
    // Packed as 0xRRGGBB for DefinirCouleur, which takes it apart again.
    DefinirCouleur((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
}

void ColourPickerFrame::igpnMouseUp(QPoint at)
{
    const QImage& cells = igpn->picture();
    // Grid lines are tested before the bounds. A release outside the palette is ignored, not
    // clamped as on the hue bar.
    if (at.y() % kCellHeight == 0 || at.x() % kCellWidth == 0)
        return; // a line between the cells
    if (!QRect(QPoint(0, 0), cells.size()).contains(at))
        return;
    // Reads the pixel straight from the palette picture, whose cells are flat colours.
    const PixelRGB p = reinterpret_cast<const PixelRGB*>(cells.constScanLine(at.y()))[at.x()];
    DefinirCouleur((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
}

void ColourPickerFrame::redrawFromEdits()
{
    int values[3];
    for (int c = 0; c < 3; ++c)
        values[c] = std::clamp(numbers::toIntOr(edit(c)->text(), 0), 0, 255);
    setChannels(values[0], values[1], values[2]);
    redrawGradients();
    redrawSwatch();
    emit colourChanged(m_colour);
}

void ColourPickerFrame::setChannels(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
    m_pixel = FaireRGB(std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue));
    // The colour is kept in all its forms together: the three ints, the pixel and the value that
    // colourChanged carries.
    m_colour = RGBVersCouleur(m_pixel);
}

void ColourPickerFrame::redrawGradients()
{
    const int h = kGradientHeight;
    for (int y = 0; y < h; ++y) {
        // Round(y / h x 255), halves to even.
        const std::uint8_t level = channel(double(y) / h * 255);
        // Each strip varies its own channel down the rows and holds the other two at the current
        // colour.
        const PixelRGB r = FaireRGB(level, std::uint8_t(m_green), std::uint8_t(m_blue));
        const PixelRGB g = FaireRGB(std::uint8_t(m_red), level, std::uint8_t(m_blue));
        const PixelRGB b = FaireRGB(std::uint8_t(m_red), std::uint8_t(m_green), level);
        std::fill_n(m_rowsR[std::size_t(y)], kGradientWidth, r);
        std::fill_n(m_rowsV[std::size_t(y)], kGradientWidth, g);
        std::fill_n(m_rowsB[std::size_t(y)], kGradientWidth, b);
    }
    igr->update();
    igv->update();
    igb->update();
}

void ColourPickerFrame::redrawSwatch()
{
    const QImage& swatch = imgCL->picture();
    for (int y = 0; y < swatch.height(); ++y)
        std::fill_n(m_rowsSwatch[std::size_t(y)], swatch.width(), m_pixel);
    imgCL->update();
}
