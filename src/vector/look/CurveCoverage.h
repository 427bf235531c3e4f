#pragma once

#include "pictures/Colours.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

// How many trace curves cover each pixel of the editor's curves layer. The
// curves are painted in one colour, opaque and not antialiased, so the layer
// is the background where no curve passes and the curve colour elsewhere,
// whatever their order. Counting the strokes lets a change take one curve
// away and add another without painting again every curve that crosses
// them: the strokes of the changed curves alone are counted in or out, and
// the layer follows the counts where they changed.
//
// A curve's stroke is counted as the painter paints it (a pixel it passes
// twice counts twice), so that taking it away undoes exactly what adding it
// did. Counts are bytes: a pixel covered by too many curves makes the counts
// inexact, and the caller paints the curves again instead until the next reset.
class CurveCoverage {
public:
    // A curve: the trace's screen points it is stroked through (tracePath).
    using Shape = std::vector<QPoint>;

    // Counts the curves anew, stroked `penWidth` wide, for a layer of `size`;
    // the counts hold only for a layer of four bytes a pixel.
    void reset(QSize size, QImage::Format format, int penWidth, const std::vector<Shape>& shapes);
    void clear();
    // Whether the counts are those of the curves last given.
    bool exact() const { return m_exact; }
    // Counts `removed` out and `added` in. Returns exact().
    bool update(const std::vector<const Shape*>& removed, const std::vector<const Shape*>& added);
    // `layer` within `rect` made from the counts: `ink` where a curve passes,
    // `background`'s pixel elsewhere (both of the layer's format).
    void paint(QImage& layer, const QImage& background, QRgb ink, QRect rect) const;

private:
    // Strokes the curves into the scratch picture, each adding one to the
    // pixels it passes.
    void stroke(const std::vector<const Shape*>& shapes);
    // Adds (sign 1) or takes away (-1) the scratch's counts within the
    // rectangle each stroke stays in, and clears the scratch there.
    void take(const std::vector<const Shape*>& shapes, int sign);

    bool m_exact = false;
    int m_penWidth = 1;
    QSize m_size;
    std::vector<std::uint8_t> m_counts; // per pixel, row by row
    QImage m_scratch; // clear between updates
};

// The pixel a curve of `colour` leaves in a picture of `format` (four bytes a pixel).
QRgb curveInk(ColorRef colour, QImage::Format format);
