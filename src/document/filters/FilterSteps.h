#pragma once

#include "pictures/Pixels.h"

#include <QImage>

#include <cstdint>
#include <vector>

// The pixel steps of the filter engine. Each works on the rows y0 (included) to
// y1 (excluded) of pictures of one size and writes only those rows of its output,
// reading only pictures that earlier steps finished; so the rows of a step can be
// split into bands that run in parallel with the same bytes as one pass.
// Round is to nearest with halves to even, Trunc toward zero, every channel is
// bounded to 0..255. A picture a step writes must not share its pixels with
// another QImage (its rows are written without detaching it).

// The widest blur and the longest shadow: wider settings are held there.
inline constexpr int kMaxBlurWidth = 8;
inline constexpr int kMaxShadowDistance = 20;

// One grey value a pixel: the blur and shadow layers (their three channels are
// always equal, the mask being grey).
struct GreyPlane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    void reset(int w, int h, std::uint8_t fill);
    std::uint8_t* row(int y) { return bytes.data() + std::size_t(y) * std::size_t(width); }
    const std::uint8_t* row(int y) const { return bytes.data() + std::size_t(y) * std::size_t(width); }
};

// A dark pixel of the luminance mask (value below 30) and the dark pixels of
// each row, left to right.
struct DarkPixel {
    int x;
    std::uint8_t value;
};
using DarkRows = std::vector<std::vector<DarkPixel>>;

// The work pictures of one engine run, each of the picture's size.
struct TamponsFiltres {
    QImage Result;    // the filtered picture
    QImage Source;    // the picture as blur and shadow left it
    QImage Layer;     // the light-field accumulator
    QImage Shapes;    // the shape accumulator
    QImage Mask;      // the luminance mask of the picture
    GreyPlane Blur;   // the blur layer
    GreyPlane Shadow; // the shadow layer
    DarkRows dark;    // the dark pixels of Mask
};

// (Re)makes the work pictures Result, Source and Layer at width x height (each
// step writes every pixel of its output before it is read); those of an earlier
// run of this size that nothing else holds are kept. False (nothing kept) when
// the size is not acceptable or memory runs out.
bool AllouerTamponsFiltres(TamponsFiltres& buffers, int height, int width);
// The mask, its dark pixels (none yet) and the blur and shadow layers (white),
// for a run with blur or shadow.
bool AllouerMasque(TamponsFiltres& buffers, int height, int width);
// The shape accumulator, white.
bool AllouerTamponFormes(TamponsFiltres& buffers, int height, int width);

// The luminance mask of the picture's rows (MasqueLuminance) into buffers.Mask,
// and its dark pixels into buffers.dark.
void MasquerTraits(const QImage& picture, TamponsFiltres& buffers, int y0, int y1);

// The blur layer: for d = 1 to largeur and the eight directions, every dark pixel
// of the mask moved by d lays Round(value + k x (8 - intensite / 2)) with
// k = Round(30 / largeur x d) where that is darker than what lies there. Pixels
// that no moved pixel covers stay white. largeur is bounded to 8.
// Cost: 8 x largeur visits of each dark pixel.
void FiltrerFlou(const DarkRows& dark, GreyPlane& blur, int largeur, int intensite, int y0, int y1);

// The shadow layer: for d = 1 to distance the dark pixels are moved by d along
// one direction (1 north … 8 north-west, clockwise); a hard shadow lays their
// value, a degressive one Round(value + k x (8 - intensite / 2)) with
// k = Round(30 / distance x d); the farthest step wins. distance is bounded to
// 20; another direction lays nothing. Cost: distance visits of each dark pixel.
void FiltrerOmbre(const DarkRows& dark, GreyPlane& shadow, int distance, bool degressive, int direction,
                  int intensite, int y0, int y1);

// Darkens base into out (they may be one picture) by the layer: where the layer
// is 200 or more base stays; else a = (255 - layer) / 255 x s / 10 and per
// channel out = Round(base - (255 - layer) x a).
void AssombrirParCalque(QImage& out, const QImage& base, const GreyPlane& calque, int s, int y0, int y1);

// Mixes a light field into the accumulator: where it is not white, per channel
// acc = Round((acc + 2 x field) / 3).
void MelangerChamps(QImage& acc, const QImage& field, int y0, int y1);

// Lights and reliefs src into out through the light fields `champ` at pct:
// d = R - G of the field, v = Round(src + d / 255 x pct) per channel,
// m = (300 - G) x pct bounded to 0..255, then v moves by m away from 128 modulo
// 256 (v + m above 128, v - m otherwise).
void ComposerChamps(QImage& out, const QImage& src, const QImage& champ, int pct, int y0, int y1);

// Darkens the shape accumulator by a shape drawn at its own size at the top-left
// corner: per channel acc = Trunc(acc - (255 - shape) x intensite / 20). Outside
// the shape nothing changes (it counts as white).
void FiltrerForme(QImage& acc, const QImage& shape, int intensite, int y0, int y1);

// Lays the shape accumulator on out: per channel out = out - (255 - acc).
void ComposerFormes(QImage& out, const QImage& acc, int y0, int y1);

// One pixel of a texture laid on base: a = (255 - tex.R) / 255 x intensite / 10
// and per channel Round(base - (255 - tex) x a).
PixelRGB TeinterPixelTexture(int intensite, PixelRGB base, PixelRGB tex);
// The texture (stretched to the picture) laid on every pixel of result.
void FiltrerTexture(QImage& result, const QImage& texture, int intensite, int y0, int y1);

// The light-field step over rows: the field (stretched to the picture) becomes
// the accumulator when it is the first, else it is mixed in. Returns false (no
// longer the first).
bool FiltrerChamp(bool first, const QImage& field, QImage& layer, int y0, int y1);
// The running factor of the light fields after one of intensity intensite:
// factor x intensite x 15 / 100, kept single.
float facteurChamp(float factor, int intensite);

// Copies the rows of a picture into another of the same size.
void copyRows(QImage& out, const QImage& in, int y0, int y1);

// The percent of the light fields: Trunc(factor x 100), the factor single.
int fieldPercent(float factor);
