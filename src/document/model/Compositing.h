#pragma once

#include "document/model/DocumentEnvironment.h"
#include "document/model/Layer.h"
#include "document/model/RowSpans.h"

#include "pictures/Pixels.h"

#include <QImage>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

class Document;

// Compositing layers into a picture and its opacity mask (an Imfd of document
// size). A layer pixel of mask m lands on the place (X + column, Y + row) of the
// target; places outside the target are skipped, so layers that stick out are
// clipped. Every loop runs on row pointers, by runs of equal mask bytes: fully
// opaque runs are row copies, transparent runs are skipped, only partly opaque
// pixels are mixed one by one (CombinerPixel).

// --- The document's own rendering -------------------------------------------------

// Draws the layer over the target: mask 0 leaves the place, 100 copies the pixel
// and sets the place's opacity to 100, any other value combines the pixel with
// the place (CombinerPixel) and keeps the combined opacity.
void DessinerImageSur(const Insv& layer, Imfd& target, int rowFrom = 0, int rowTo = INT_MAX);

// A layer to lay with others: its place, size and mask, the pixels laid (its
// own picture when none is given, else a picture of its size that stands for
// it), and whether only its fully opaque pixels are laid (the others skipped).
struct LaidLayer {
    const Insv* layer = nullptr;
    const QImage* pixels = nullptr;
    bool opaqueOnly = false;
    // The runs of its mask, walked instead of the mask's bytes when given
    // (see keepRuns).
    std::shared_ptr<const MaskRuns> runs = nullptr;
};

// Gives each layer the runs its mask keeps: asked once before the threads lay
// their bands, which then share them.
void keepRuns(std::vector<LaidLayer>& layers);

// The visible layers [first, last] of `layers`, bottom to top, with their runs.
std::vector<LaidLayer> visibleLayers(const std::vector<Insv>& layers, int first, int last);

// Lays `layers` (bottom to top) over the target rows [rowFrom, rowTo) as
// DessinerImageSur, or where opaque only as ComposerTravailCl, does one by one:
// the same bytes, but a place a fully opaque pixel of a layer above covers is
// not drawn from the layers below (that pixel replaces whatever they left
// there). `Clear` says the target's mask is 0 over those rows.
enum class Ground { Drawn, Clear };
void drawLayersOnto(const std::vector<LaidLayer>& layers, Imfd& target, Ground ground, int rowFrom = 0,
                    int rowTo = INT_MAX);

// Draws the layer as DessinerImageSur does onto `part`, a record that holds the
// document's places from `origin` on (its place (0, 0) is the document's
// `origin`), only over the places of `spans` (document places, the document's
// size) of the document rows [rowFrom, rowTo). `runs`, when given, are the
// layer's mask's.
void DessinerImageDans(const Insv& layer, Imfd& part, QPoint origin, const RowSpans& spans, int rowFrom,
                       int rowTo, const MaskRuns* runs = nullptr);

// Adds to `spans` the places the layer covers (its mask not 0) when it lies at
// (x, y): in each row, from the first such column to the last.
void addLayerPlaces(const Insv& layer, int x, int y, RowSpans& spans);

// One row of a composed record laid over a row of ground into `onto`: places
// of opacity 0 show the ground, 100 the record, the others are mixed over the
// ground at their opacity percent (above 100 counts as 100).
void layRowOverGround(const PixelRGB* composed, const std::uint8_t* mask, const PixelRGB* ground, PixelRGB* onto,
                      int width);
// The rows [rowFrom, rowTo) of `onto` painted with the rows of `ground` (as wide,
// its rows repeated down the picture) and the composed record laid over them
// as layRowOverGround lays a row; the ground alone when the record is not of
// the picture's size.
void layOverGround(const Imfd& composed, const QImage& ground, QImage& onto, int rowFrom, int rowTo);

// --- Display compositing by view mode ----------------------------------------------

// The two values a view mode gives: the mask byte that copied opaque pixels get,
// and the opacity factor of the layer under work.
struct ViewModeValues {
    std::uint8_t copyByte = 0;
    float factor = 1.0f;
};
ViewModeValues viewModeValues(int vue);

// Composes one layer into the display record. Opaque pixels are copied with the
// copy byte as their mask when the factor is exactly 1; with another factor f they
// are mixed at Trunc(100 f) percent over the place and get the mask 30. Partly
// opaque pixels are combined (CombinerPixel) and keep the combined opacity. Only
// the display's rows [rowFrom, rowTo) are touched: each place depends on nothing
// but the layers laid on it, so bands of rows composed apart (on threads) give
// the same bytes as the whole at once.
void ComposerImage(const Insv& image, Imfd& display, std::uint8_t copyByte, float factor, int rowFrom = 0,
                   int rowTo = INT_MAX);

// Composes the layer's outline picture (ImageSv) where its mask is exactly 100. A
// layer without an outline picture is skipped.
void ComposerContours(const Insv& image, Imfd& display);

// Compose the module's work picture (loaded from the sv or the cl file of the
// current layer) at the work layer's place, where the work mask is exactly 100.
void ComposerTravailSv(const Insv& work, const ModuleWork& module, Imfd& display);
void ComposerTravailCl(const Insv& work, const ModuleWork& module, Imfd& display);

// Composes the document in the view mode into `result` (made document-sized,
// filled with the canvas colour, mask all 0). `work` is the layer under work: the
// module's ImageTravail, or the current layer itself when no module works. The
// background layer, when visible, is composed last (not in the "Image" view).
void ComposerDocument(const Document& document, const Insv& work, int vue, const ModuleWork& module,
                      PixelRGB canvas, Imfd& result);
