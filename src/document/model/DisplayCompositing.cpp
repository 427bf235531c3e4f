/*
 * Composes the display picture for each view mode. ComposerDocument resets the result to the
 * canvas colour with a mask of all 0, then lays layers 1 to DerniereImage bottom to top. A layer
 * whose Selection is not 0 stands for the work layer or the module's work picture, and the
 * background layer 0 is laid last except in the layer view. The full view lays everything through
 * drawLayersOnto in row bands on the filter engine's threads; the other views call ComposerImage,
 * ComposerContours or ComposerTravail one layer at a time. Each writes only the rows and columns
 * clipped to the display.
 */
#include "document/model/Compositing.h"
#include "document/model/CompositingKernels.h"
#include "document/model/Document.h"
#include "document/filters/FilterEngine.h"

#include "pictures/ColourMixes.h"
#include "text/Numbers.h"

#include <cstring>

namespace {

// The mask byte of an opaque pixel mixed over the place (factor below 1).
constexpr std::uint8_t kMixedByte = 30;

// Copies `source` where the layer's mask is exactly 100, at the layer's place;
// the places take the mask 100. Used by the outline view and the module views.
void composeWhereOpaque(const Insv& layer, const QImage& source, Imfd& display)
{
    // Rows are read as PixelRGB, so only RGB32 sources are composed; others are skipped.
    if (source.isNull() || source.format() != QImage::Format_RGB32)
        return;
    // The smaller of mask and source in each direction, so neither is read past its end.
    const int w = std::min({layer.Masque.width(), source.width()});
    const int h = std::min({layer.Masque.height(), source.height()});
    const compositing::Clip clip =
        compositing::clipTo(layer.X, layer.Y, w, h, display.width(), display.height());
    if (clip.isEmpty())
        return;
    const compositing::ConstRows from(source);
    const compositing::Rows rows(display.Image);
    // Layer column c lands on display column c + X; the clip already keeps every such column
    // inside the display.
    const int dx = layer.X;
    for (int r = clip.row0; r < clip.row1; ++r) {
        const PixelRGB* src = from[r];
        PixelRGB* to = rows[r + layer.Y];
        std::uint8_t* toMask = display.Masque.row(r + layer.Y);
        compositing::forEachOpaqueRun(layer.Masque.row(r), clip.col0, clip.col1, [&](int start, int end) {
            std::memcpy(to + (start + dx), src + start, std::size_t(end - start) * sizeof(PixelRGB));
            std::memset(toMask + (start + dx), 100, std::size_t(end - start));
        });
    }
}

// The picture and its mask are indexed with the same row and column, so their sizes must agree.
bool usable(const Imfd& display)
{
    return !display.Image.isNull() && display.Masque.width() == display.width()
        && display.Masque.height() == display.height();
}

} // namespace

// Example: the mask view gives copy byte 70 and factor 0.6, so the work layer is mixed at 60
// percent.
ViewModeValues viewModeValues(int vue)
{
    switch (vue) {
    case views::kFull: return {100, 1.0f};
    case views::kMask: return {70, 0.6f};
    case views::kDrawing: return {30, 1.0f};
    default: return {0, 1.0f};
    }
}

void ComposerImage(const Insv& image, Imfd& display, std::uint8_t copyByte, float factor, int rowFrom, int rowTo)
{
    if (!usable(display))
        return;
    const int w = std::min(image.width(), image.Masque.width());
    const int h = std::min(image.height(), image.Masque.height());
    const compositing::Clip clip = compositing::clipTo(image.X, image.Y, w, h, display.width(), display.height())
                                       .withinRows(image.Y, rowFrom, rowTo);
    if (clip.isEmpty())
        return;
    // An exact comparison: only a factor of exactly 1 takes the copying path.
    const bool plain = factor == 1.0f;
    const std::uint8_t percent = std::uint8_t(std::clamp(numbers::truncToInt(100.0f * factor), 0, 100));
    const compositing::ConstRows source(image.Image);
    // With the default rows this is the whole picture, through bits(); a band reads the address
    // through constBits(), so the caller must already have called bits().
    const compositing::Rows rows = compositing::Rows::forBand(display.Image, rowFrom, rowTo);
    const int dx = image.X;
    compositing::EdgePrefetch edges;
    for (int r = clip.row0; r < clip.row1; ++r) {
        const PixelRGB* from = source[r];
        PixelRGB* to = rows[r + image.Y];
        std::uint8_t* toMask = display.Masque.row(r + image.Y);
        const std::uint8_t* mask = image.Masque.row(r);
        // The extent noted on the previous row, not yet cleared, is used to ask ahead for the next
        // row's pixels.
        if (r + 1 < clip.row1)
            edges.ask(source[r + 1], rows[r + 1 + image.Y], dx);
        edges.clear();
        if (plain) {
            compositing::drawLayerRow(from, mask, clip.col0, clip.col1, to, toMask, dx, copyByte, &edges);
            continue;
        }
        // With a factor below 1, opaque runs are mixed at `percent` and take mask 30; partly
        // opaque runs are combined as in the copying path.
        compositing::forEachSpan(
            mask, clip.col0, clip.col1,
            [&](int start, int end) {
                edges.note(start, end);
                for (int c = start; c < end; ++c) {
                    to[c + dx] = MelangerPourcent(percent, to[c + dx], from[c]);
                    toMask[c + dx] = kMixedByte;
                }
            },
            [&](int start, int end) {
                edges.note(start, end);
                combineRun(to + (start + dx), toMask + (start + dx), from + start, mask + start, end - start);
            });
    }
}

void ComposerContours(const Insv& image, Imfd& display)
{
    if (usable(display))
        composeWhereOpaque(image, image.ImageSv, display);
}

void ComposerTravailSv(const Insv& work, const ModuleWork& module, Imfd& display)
{
    if (usable(display))
        composeWhereOpaque(work, module.TravailSv, display);
}

void ComposerTravailCl(const Insv& work, const ModuleWork& module, Imfd& display)
{
    if (usable(display))
        composeWhereOpaque(work, module.TravailCl, display);
}

void ComposerDocument(const Document& document, const Insv& work, int vue, const ModuleWork& module,
                      PixelRGB canvas, Imfd& result)
{
    const int width = document.Largeur;
    const int height = document.Hauteur;
    // A result of the right size and format is refilled in place rather than made again.
    if (result.Image.size() != QSize(width, height) || result.Image.format() != QImage::Format_RGB32)
        result.Image = pixels::newPicture(width, height, canvas);
    else
        result.Image.fill(QColor(canvas.r, canvas.g, canvas.b));
    if (result.Masque.width() != width || result.Masque.height() != height)
        result.Masque = Trans(width, height, 0);
    else
        std::fill(result.Masque.bytes().begin(), result.Masque.bytes().end(), std::uint8_t(0));
    // When no picture could be made, nothing is composed.
    if (result.Image.isNull())
        return;

    const ViewModeValues values = viewModeValues(vue);
    const bool drawingModule = module.ModuleCourant == modules::kDrawing;
    const bool workModule = drawingModule || module.ModuleCourant == modules::kColouring;
    const int last = document.DerniereImage();
    const auto layer = [&](int i) -> const Insv& { return document.Images[std::size_t(i)]; };

    switch (vue) {
    case views::kFull: {
        // Every layer as it is, the work of a module where opaque only, the
        // background last: laid all at once, in bands on the engine's threads.
        std::vector<LaidLayer> laid;
        // A layer whose Selection is not 0 is replaced by the work, even when that layer is
        // hidden; a working module lays its TravailCl, opaque pixels only.
        for (int i = 1; i <= last; ++i) {
            if (layer(i).Selection == 0) {
                if (layer(i).Visible)
                    laid.push_back({&layer(i)});
            } else {
                laid.push_back(workModule ? LaidLayer{&work, &module.TravailCl, true} : LaidLayer{&work});
            }
        }
        // last >= 0 guards the access to layer 0 when the document has no layers.
        if (last >= 0 && layer(0).Visible)
            laid.push_back({&layer(0)});
        // Runs are worked out once, here, so the band threads only read them.
        keepRuns(laid);
        result.Image.bits(); // pixels of its own before the threads write through them
        document.environment().filterEngine->runBands(
            height, [&](int y0, int y1) { drawLayersOnto(laid, result, Ground::Clear, y0, y1); });
        // The background is already in `laid`, so the final step below is skipped.
        return;
    }
    case views::kMask:
        for (int i = 1; i <= last; ++i) {
            if (layer(i).Selection == 0) {
                if (layer(i).Visible)
                    ComposerImage(layer(i), result, values.copyByte, 1.0f);
            } else if (workModule) {
                ComposerTravailCl(work, module, result);
            } else {
                ComposerImage(work, result, 100, values.factor);
            }
        }
        break;
    case views::kDrawing:
        // The selected layer is skipped in the loop; the work is composed after every other layer.
        for (int i = 1; i <= last; ++i)
            if (layer(i).Selection == 0 && layer(i).Visible)
                ComposerImage(layer(i), result, values.copyByte, 1.0f);
        if (drawingModule)
            ComposerTravailSv(work, module, result);
        else
            ComposerImage(work, result, 100, values.factor);
        break;
    case views::kLayer:
        ComposerImage(work, result, 100, values.factor);
        break;
    case views::kOutlines:
        // No Selection check here: the selected layer's outline is composed like the others.
        for (int i = 1; i <= last; ++i)
            if (layer(i).Visible)
                ComposerContours(layer(i), result);
        break;
    case views::kColours:
        for (int i = 1; i <= last; ++i)
            if (layer(i).Selection == 0 && layer(i).Visible)
                ComposerImage(layer(i), result, values.copyByte, 1.0f);
        // In the colours view TravailCl is composed whichever module is current.
        ComposerTravailCl(work, module, result);
        break;
    default:
        break;
    }

    // Laid after all the others, copied with byte 100 and factor 1.
    if (vue != views::kLayer && last >= 0 && layer(0).Visible)
        ComposerImage(layer(0), result, 100, 1.0f);
}
