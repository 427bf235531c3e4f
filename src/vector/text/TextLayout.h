#pragma once

#include "pictures/Colours.h"
#include "records/DrawingRecords.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// Texts laid along the curves of the traces: each character placed at its
// distance along the curve, turned to follow the tangent (or a fixed angle),
// then drawn as a filled and outlined glyph. Free of widgets: the editor
// passes the traces, the zoom and a way to obtain the pattern pictures.
namespace textlayout {

// The format of a trace as the layout reads it: every value brought within the
// ranges of the text panel, so that values read from a file never make a
// giant font, a giant pen or an unbounded allocation. The record is left as
// it is.
struct FormatTexte {
    QString police;
    int taille = 40;        // points, 1..300
    ColorRef couleur = 0;
    int motif = -1;         // pattern index or -1
    int bord = 0;           // border width at zoom 1, 0..30
    ColorRef couleurBord = 16711680;
    int inclinaison = 0;    // degrees, -90..90
    bool angleFixeActif = false;
    int angleFixe = 0;      // degrees, -90..90
    int espacement = 0;     // pixels at zoom 1, -100..200
    bool margeActive = false;
    int marge = 0;          // pixels at zoom 1, 0..500
    bool espacesActifs = false;
    int valeurEspaces = 0;  // -30..200
    int graisse = 400;      // 100..900
    int largeur = 0;        // average character width, 0..200 (0: the font's own)
    int alignement = 0;     // -1 left, 0 centred, 1 right
    int position = -1;      // -1 high, 0 centred, 1 low
};
FormatTexte lireFormat(const ypol& format);

// The pixel size of a font of `points` points on a 96-dpi screen.
int taillePixels(int points);

// The font that measures advances: face and pixel size only.
QFont policeMesure(const QString& family, int pixelSize);
// The font that draws the glyphs: face, pixel size, weight, and the width
// given as an average character width (0 keeps the font's own).
QFont policeGlyphes(const FormatTexte& format, int pixelSize);

// One glyph to draw: the character and the top-left corner of its cell, in
// pixels of the target, and its escapement in tenths of a degree
// (counter-clockwise).
struct InfTxt {
    QString caractere;
    int x = 0;
    int y = 0;
    int escapement = 0;
    friend bool operator==(const InfTxt&, const InfTxt&) = default;
};
using TInfTxt = std::vector<InfTxt>;

// A place on a trace: the segment and the curve parameter within it.
struct Emplacement {
    float t = 0;
    int segment = 0;
    friend bool operator==(const Emplacement&, const Emplacement&) = default;
};

// The locator of one trace. Each segment k (screen points Q[3k]..Q[3k+3],
// taken from index 1 of the trace) is followed in L steps of 1/L, L the sum of
// the rounded distances between its control points (at least 1); the running
// length sums the distances between the unrounded curve points and carries
// across segments. The table is built once so that locating a distance is a
// search, not a walk from the start.
class Localisateur {
public:
    explicit Localisateur(const Segm& trace);
    // V_AplatirTrace: the place where the running length first reaches
    // `distance`; t is kept within (0, 1). A distance never reached gives the
    // end of the last segment; a trace without segment gives segment 0, t 0.99999.
    Emplacement V_AplatirTrace(double distance) const;
    // The length the table reached.
    double longueur() const { return m_lengths.empty() ? 0.0 : m_lengths.back(); }

private:
    std::vector<double> m_lengths;
    std::vector<Emplacement> m_places;
    int m_segments = 0;
};

// The tangent angle of segment `segment` of the trace at t, in radians,
// counter-clockwise on the screen (whose y axis points down).
double angleTangente(const Segm& trace, int segment, float t);

// The width of a trace's text. Screen: advances measured at the unzoomed size
// (with one pixel more per character in the plain case), the sum times the
// zoom. Export (`impression`): zoom 1, no extra pixel. 0 for a trace without
// text or point.
int V_MesurerTexte(const Segm& trace, double zoom, bool impression);
std::vector<int> V_MesurerTextes(const Tracet& traces, double zoom, bool impression);

// The glyphs of one trace and how to draw them.
struct TexteTrace {
    TInfTxt glyphes;
    QFont police;
    FormatTexte format;
    int bord = 0; // border width used (0: no outline)
};

// Lays out the text of one trace at the zoom over its screen points, with the
// trace's measured `Longueur` and text width `largeur` (V_MesurerTexte).
TexteTrace disposerTexte(const Segm& trace, double zoom, bool impression, int largeur);

// Whether the text of a trace with a curve is longer than the trace at the
// zoom: laid out on its screen points (its lengths measured on them), some
// characters fall off one end or the other and are not drawn.
bool texteCoupe(const Segm& trace, double zoom);

// V_TexteSurTrace: each glyph as a path of its character at the cell's
// top-left corner turned by its escapement, filled with the pattern (kept
// aligned to the picture) or the colour, then outlined with round joins when
// the border width is not 0. Nothing is antialiased.
void V_TexteSurTrace(QPainter& painter, const QFont& font, const TInfTxt& glyphs, const QImage* pattern,
                     ColorRef colour, ColorRef borderColour, int borderWidth);

// The pattern picture of an index; a null picture for an index outside the
// list or a picture that does not load (the text is then drawn solid).
using ChargeurMotif = std::function<QImage(int index)>;

// V_BitmapMotif: a 50 × 30 picture with the pattern picture at its top-left
// corner (white elsewhere); null when the pattern gives nothing.
QImage V_BitmapMotif(const ChargeurMotif& patterns, int index);

// V_AfficherTextes: the texts of every trace laid out at the zoom and drawn
// over the picture. The traces' lengths must be measured at that zoom.
void V_AfficherTextes(QImage& picture, const Tracet& traces, double zoom, const ChargeurMotif& patterns);

// V_AfficherTextesImpr: the texts at zoom 1 into a white picture of the bounds
// (top, height, left, width), the glyphs placed on the drawing points shifted
// by -left and -top. The lengths are measured here on the same geometry. A
// picture beyond the memory budget comes back null.
QImage V_AfficherTextesImpr(const Tracet& traces, int top, int height, int left, int width,
                            const ChargeurMotif& patterns);

// What the traces with points carry: no text; texts only on traces of one
// anchor, which have no curve to lay them along; a text along a curve.
enum class CarriedTexts { None, OffCurves, AlongCurves };
CarriedTexts carriedTexts(const Tracet& traces);

// The text image of the drawing: the texts laid out at zoom 1 inside the
// rectangle around every anchor (widened by the tallest glyph cell and its
// border on each side, so that characters standing on a flat trace are not cut
// off), then cropped to the non-white content with a white margin of 10
// pixels. Null when no trace has an anchor or the picture is beyond the budget.
QImage imageDuTexte(const Tracet& traces, const ChargeurMotif& patterns);

} // namespace textlayout
