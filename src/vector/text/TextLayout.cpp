/*
 * Lays and paints a trace's text along its chain of cubic Bézier segments. A format is read with
 * every field clamped, and the text's width is measured glyph by glyph with a non-antialiased
 * font. Localisateur samples the curve into a cumulative length table, so that a distance along
 * the trace maps to a segment and a parameter t. disposerTexte uses it to place each character and
 * turn it to the tangent, and V_TexteSurTrace paints the glyphs as paths. The screen path uses the
 * screen points and the zoom. The print path first rebuilds the screen points from the drawing
 * points shifted to a bounding box, and imageDuTexte sizes that box and crops the result.
 */
#include "vector/text/TextLayout.h"

#include "vector/model/BitmapBounds.h"
#include "vector/look/EditorRendering.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "records/Geometry.h"
#include "text/Names.h"
#include "text/Numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace textlayout {

namespace {

// These bounds keep every parameter returned by the locator strictly inside (0, 1).
constexpr float kTMax = 0.99999f;
constexpr float kTMin = 1e-8f;

// Field n of the record is stored at Nombres[n − 2].
int field(const ypol& f, int number) { return f.Nombres[std::size_t(number - 2)]; }

QPoint screenPoint(const Segm& trace, std::size_t i)
{
    // An index past the end gives the point (0,0) instead of reading outside the array.
    return i < trace.PointsEcran.size() ? trace.PointsEcran[i] : QPoint();
}

// Segment k of the trace: its four screen points Q[3k]..Q[3k+3], Q starting at
// index 1 of the trace.
struct Controls {
    QPoint p0, p1, p2, p3;
};
Controls controls(const Segm& trace, int k)
{
    // The points start at index 1 and neighbouring segments share an end. Example: segment 0 uses
    // points 1–4 and segment 1 uses points 4–7.
    const std::size_t a = std::size_t(3 * k + 1);
    return {screenPoint(trace, a), screenPoint(trace, a + 1), screenPoint(trace, a + 2), screenPoint(trace, a + 3)};
}

int segmentCount(const Segm& trace)
{
    // Only points both counted in NbPoints and present are used, and NbSegments is capped by what
    // they can hold. Example: 10 points give (10 − 3) / 3 = 2 segments.
    const std::size_t n = std::min(trace.PointsEcran.size(), std::size_t(std::max(trace.NbPoints, 0)));
    const int byPoints = n >= 6 ? int((n - 3) / 3) : 0;
    return std::clamp(trace.NbSegments, 0, byPoints);
}

int divFloor(int a, int b) { return a / b; } // the integer division of the layout (towards zero)

// With spacing, a glyph's advance is the rounded gap between its width and the dot's width, plus
// the spacing. Example: a dot of 4, a glyph of 12 and a spacing of 3 give 8 + 3 = 11.
double advanceOf(const QFontMetrics& metrics, int dotWidth, QChar c, int spacing)
{
    const int w = metrics.horizontalAdvance(c);
    if (spacing != 0)
        return numbers::roundToInt(std::abs(double(dotWidth - w))) + spacing;
    return w;
}

} // namespace

FormatTexte lireFormat(const ypol& f)
{
    FormatTexte r;
    r.police = f.Police.isEmpty() ? QStringLiteral("Arial") : f.Police;
    // Each field is clamped to a fixed range, and colours keep only their low 24 bits.
    r.taille = std::clamp(field(f, 2), 1, 300);
    r.couleur = ColorRef(field(f, 4)) & 0xFFFFFF;
    r.motif = std::max(field(f, 5), -1);
    r.bord = std::clamp(field(f, 6), 0, 30);
    r.couleurBord = ColorRef(field(f, 7)) & 0xFFFFFF;
    r.inclinaison = std::clamp(field(f, 8), -90, 90);
    r.angleFixeActif = field(f, 9) == 1;
    r.angleFixe = std::clamp(field(f, 10), -90, 90);
    r.espacement = std::clamp(field(f, 11), -100, 200);
    r.margeActive = field(f, 12) == 1;
    r.marge = std::clamp(field(f, 13), 0, 500);
    r.espacesActifs = field(f, 14) == 1;
    r.valeurEspaces = std::clamp(field(f, 15), -30, 200);
    r.graisse = std::clamp(field(f, 16), 100, 900);
    r.largeur = std::clamp(field(f, 17), 0, 200);
    r.alignement = std::clamp(field(f, 18), -1, 1);
    r.position = std::clamp(field(f, 19), -1, 1);
    return r;
}

// Points are converted to pixels at 96/72 and never fall below 1. Example: 40 pt gives 53.33,
// which rounds to 53 px.
int taillePixels(int points) { return std::max(1, numbers::roundToInt(double(points) * 96.0 / 72.0)); }

QFont policeMesure(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont policeGlyphes(const FormatTexte& format, int pixelSize)
{
    QFont font = policeMesure(format.police, pixelSize);
    font.setWeight(QFont::Weight(format.graisse));
    // The stretch percentage makes the average character width match `largeur`. Example: a natural
    // width of 10 with largeur 15 gives a stretch of 150.
    if (format.largeur > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(numbers::roundToInt(100.0 * format.largeur / natural), 1, 4000));
    }
    return font;
}

// Each segment is sampled in as many steps as the length of its control polygon, about one per
// pixel, with at least 1. Samples that repeat the previous point are skipped, so the running
// lengths keep increasing. `previous` carries across segments, so a segment's first sample is
// measured from the end of the one before it.
Localisateur::Localisateur(const Segm& trace)
{
    m_segments = segmentCount(trace);
    double running = 0;
    PointS previous{};
    bool started = false;
    for (int k = 0; k < m_segments; ++k) {
        const Controls c = controls(trace, k);
        if (!started) {
            previous = PointS{float(c.p0.x()), float(c.p0.y())};
            started = true;
        }
        const int steps = std::max(1, DistancePoints(c.p0.x(), c.p0.y(), c.p1.x(), c.p1.y())
                                          + DistancePoints(c.p1.x(), c.p1.y(), c.p2.x(), c.p2.y())
                                          + DistancePoints(c.p2.x(), c.p2.y(), c.p3.x(), c.p3.y()));
        const float step = 1.0f / float(steps);
        float t = 0;
        for (int i = 0; i < steps; ++i) {
            t += step;
            const PointS p = PointBezier(c.p0, c.p1, c.p2, c.p3, t);
            if (p == previous)
                continue;
            running += std::hypot(double(p.x - previous.x), double(p.y - previous.y));
            m_lengths.push_back(running);
            m_places.push_back(Emplacement{t, k});
            previous = p;
        }
    }
}

Emplacement Localisateur::V_AplatirTrace(double distance) const
{
    // lower_bound finds the first sample whose running length reaches the distance. A distance at
    // or below zero gives the first sample. A distance past the end, or an empty table, gives the
    // last segment near t = 1.
    const auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), distance);
    if (it == m_lengths.end())
        return Emplacement{kTMax, std::max(m_segments - 1, 0)};
    Emplacement place = m_places[std::size_t(it - m_lengths.begin())];
    if (place.t >= 1.0f)
        place.t = kTMax;
    else if (place.t <= 0.0f)
        place.t = kTMin;
    return place;
}

double angleTangente(const Segm& trace, int segment, float t)
{
    const Controls c = controls(trace, segment);
    double dx = 0, dy = 0;
    // At t ≤ 0 the direction is the first control leg. Elsewhere it is a 0.001 difference in t,
    // taken backwards when stepping ahead would pass 1.
    if (t <= 0.0f) {
        dx = c.p1.x() - c.p0.x();
        dy = c.p1.y() - c.p0.y();
    } else {
        const float d = 0.001f;
        const bool ahead = t + d <= 1.0f;
        const PointS a = PointBezier(c.p0, c.p1, c.p2, c.p3, ahead ? t : t - d);
        const PointS b = PointBezier(c.p0, c.p1, c.p2, c.p3, ahead ? t + d : t);
        dx = double(b.x) - double(a.x);
        dy = double(b.y) - double(a.y);
    }
    // Screen y grows downwards, so the angle is negated, and a straight downward tangent gives
    // −π/2.
    if (dx == 0)
        return dy > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    return -std::atan2(dy, dx);
}

int V_MesurerTexte(const Segm& trace, double zoom, bool impression)
{
    const QString text = NettoyerTexte(trace.Texte);
    if (text.isEmpty() || trace.NbPoints <= 0)
        return 0;
    const FormatTexte f = lireFormat(trace.Format);
    const QFontMetrics metrics(policeMesure(f.police, taillePixels(f.taille)));
    const int dot = metrics.horizontalAdvance(u'.');
    double sum = 0;
    for (QChar c : text) {
        double advance = advanceOf(metrics, dot, c, f.espacement);
        // On screen, each glyph without spacing gets one extra pixel; the print measure leaves it
        // out.
        if (f.espacement == 0 && !impression)
            advance += 1;
        if (c == u' ' && f.espacesActifs)
            advance = numbers::roundToInt(advance + f.valeurEspaces);
        sum += advance;
    }
    // The zoom scales only the screen width; the print width stays unscaled.
    return numbers::roundToInt(impression ? sum : sum * zoom);
}

std::vector<int> V_MesurerTextes(const Tracet& traces, double zoom, bool impression)
{
    std::vector<int> widths;
    widths.reserve(traces.size());
    for (const Segm& trace : traces)
        widths.push_back(V_MesurerTexte(trace, zoom, impression));
    return widths;
}

TexteTrace disposerTexte(const Segm& trace, double zoom, bool impression, int largeur)
{
    TexteTrace out;
    const QString text = NettoyerTexte(trace.Texte);
    if (text.isEmpty() || trace.NbPoints <= 0)
        return out;
    // Print layout always works at zoom 1.
    const double z = impression ? 1.0 : zoom;
    FormatTexte f = lireFormat(trace.Format);
    out.format = f;

    // Example: size 40 at zoom 0.5 gives 20 pt, which is 27 px.
    const int points = std::max(1, numbers::roundToInt(f.taille * z));
    const int pixelSize = taillePixels(points);
    const int spacing = numbers::roundToInt(f.espacement * z);
    // Spaces are scaled by factor / 10. Example: valeurEspaces 9 at zoom 1 gives 10, which leaves
    // them unchanged, and 19 gives 20, which doubles them.
    const int spaceFactor = numbers::roundToInt((f.valeurEspaces + 1) * z);
    // The inclination is kept in tenths of a degree, the same unit as the escapement it is added
    // to.
    const int inclination = f.inclinaison * 10;
    const int margin = f.margeActive ? numbers::roundToInt(f.marge * z) : 0;

    const int length = trace.Longueur;
    // Left alignment starts at the margin, centre at half the free length, and right at all of it.
    // Example: a length of 300 and a width of 100 give offsets of 100 and 200 plus the margin.
    int offset = margin;
    if (f.alignement == 0)
        offset = divFloor(length - largeur, 2) + margin;
    else if (f.alignement == 1)
        offset = (length - largeur) + margin;

    // This sets the lift of the glyph's origin off the trace: the full pixel size for position -1,
    // two thirds for 0 and one third for 1. Example: 27 px gives 27, 18 and 9.
    const int h = f.position == -1 ? pixelSize : f.position == 0 ? divFloor(2 * pixelSize, 3) : divFloor(pixelSize, 3);

    const QFontMetrics metrics(policeMesure(f.police, pixelSize));
    const int dot = metrics.horizontalAdvance(u'.');
    auto advance = [&](QChar c) {
        int a = int(advanceOf(metrics, dot, c, spacing));
        if (c == u' ' && f.espacesActifs)
            a = numbers::roundToInt(double(a) * spaceFactor / 10.0);
        return a;
    };

    const Localisateur locator(trace);
    const double fixedAngle = f.angleFixe * std::numbers::pi / 180.0;
    Emplacement start = locator.V_AplatirTrace(offset);
    int before = 0;
    out.glyphes.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        const int a = advance(c);
        // Layout stops at the first character whose end or middle passes the trace's length, and
        // every character after it is dropped.
        const int end = before + a + offset;
        const int centre = before + divFloor(a, 2) + offset;
        if (end > length || centre > length)
            break;
        // A character is drawn where it starts on the trace: one that would
        // start before the trace's start falls off it, as one past its end
        // does, rather than being drawn at the start over the next.
        if (before + offset >= 0) {
            double angle = fixedAngle;
            // Unless a fixed angle is set, each glyph turns to the tangent at its own middle.
            if (!f.angleFixeActif) {
                const Emplacement mid = locator.V_AplatirTrace(centre);
                angle = angleTangente(trace, mid.segment, mid.t);
            }
            const Controls cs = controls(trace, start.segment);
            const PointS p = PointBezier(cs.p0, cs.p1, cs.p2, cs.p3, start.t);
            InfTxt g;
            g.caractere = QString(c);
            // The escapement is the angle in tenths of a degree plus the inclination.
            g.escapement = numbers::roundToInt(angle * 180.0 / std::numbers::pi * 10.0) + inclination;
            // The origin moves h along the normal to the tangent. At angle 0 this is straight up
            // by h.
            g.x = numbers::roundToInt(double(p.x) - h * std::sin(angle));
            g.y = numbers::roundToInt(double(p.y) - h * std::cos(angle));
            out.glyphes.push_back(std::move(g));
        }
        // The next start is located even after a character that was skipped, so later glyphs keep
        // their places.
        start = locator.V_AplatirTrace(end);
        before += a;
    }
    // A set border width is scaled by the zoom but kept at least 1 px.
    out.bord = f.bord > 0 ? std::max(numbers::roundToInt(f.bord * z), 1) : 0;
    out.police = policeGlyphes(f, pixelSize);
    return out;
}

bool texteCoupe(const Segm& trace, double zoom)
{
    // The text counts as cut when layout places fewer glyphs than it has characters. The lengths
    // are measured on a copy of the trace.
    const qsizetype characters = NettoyerTexte(trace.Texte).size();
    if (characters == 0 || !trace.aUneCourbe())
        return false;
    Segm measured = trace;
    editorpaint::measureTrace(measured);
    const TexteTrace laid = disposerTexte(measured, zoom, false, V_MesurerTexte(measured, zoom, false));
    return qsizetype(laid.glyphes.size()) < characters;
}

void V_TexteSurTrace(QPainter& painter, const QFont& font, const TInfTxt& glyphs, const QImage* pattern,
                     ColorRef colour, ColorRef borderColour, int borderWidth)
{
    if (glyphs.empty())
        return;
    // save and restore keep the caller's pen, brush and hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (borderWidth > 0) {
        QPen pen(toQColor(borderColour), borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    // The pattern brush keeps the painter's identity transform: each path is
    // moved instead, so the pattern stays aligned to the picture.
    if (pattern && !pattern->isNull())
        painter.setBrush(QBrush(*pattern));
    else
        painter.setBrush(toQColor(colour));
    painter.setBrushOrigin(0, 0);
    const qreal ascent = QFontMetricsF(font).ascent();
    for (const InfTxt& g : glyphs) {
        QPainterPath path;
        // Each glyph is placed with its top-left corner at the origin. The transform rotates it
        // about that corner by −escapement/10 degrees and then moves it to (x, y); the negation
        // makes a positive escapement turn counterclockwise on screen.
        path.addText(0, ascent, font, g.caractere);
        QTransform turn;
        turn.translate(g.x, g.y);
        turn.rotate(-g.escapement / 10.0);
        painter.drawPath(turn.map(path));
    }
    painter.restore();
}

QImage V_BitmapMotif(const ChargeurMotif& patterns, int index)
{
    if (!patterns || index < 0)
        return {};
    const QImage source = patterns(index);
    if (source.isNull())
        return {};
    // The tile is 50×30 on white, with the source drawn from its top-left corner and clipped to
    // the tile.
    QImage tile(50, 30, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter p(&tile);
    p.drawImage(0, 0, source);
    return tile;
}

namespace {

void drawTrace(QPainter& painter, const Segm& trace, double zoom, bool impression, int width,
               const ChargeurMotif& patterns)
{
    const TexteTrace laid = disposerTexte(trace, zoom, impression, width);
    if (laid.glyphes.empty())
        return;
    const QImage tile = V_BitmapMotif(patterns, laid.format.motif);
    V_TexteSurTrace(painter, laid.police, laid.glyphes, tile.isNull() ? nullptr : &tile, laid.format.couleur,
                    laid.format.couleurBord, laid.bord);
}

} // namespace

void V_AfficherTextes(QImage& picture, const Tracet& traces, double zoom, const ChargeurMotif& patterns)
{
    if (traces.empty() || picture.isNull())
        return;
    // All widths are measured before any painting, at the same zoom the layout uses for alignment.
    const std::vector<int> widths = V_MesurerTextes(traces, zoom, false);
    QPainter painter(&picture);
    for (std::size_t i = 0; i < traces.size(); ++i)
        drawTrace(painter, traces[i], zoom, false, widths[i], patterns);
}

QImage V_AfficherTextesImpr(const Tracet& traces, int top, int height, int left, int width,
                            const ChargeurMotif& patterns)
{
    if (width <= 0 || height <= 0 || !pixels::isAcceptableSize(width, height))
        return {};
    QImage target(width, height, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    for (const Segm& source : traces) {
        if (NettoyerTexte(source.Texte).isEmpty() || source.NbPoints <= 0)
            continue;
        // The glyphs stand on the drawing points rounded and shifted to the
        // bounds; lengths and locator work on that same geometry.
        Segm trace = source;
        // The screen points become the rounded drawing points shifted by (left, top), so the image
        // origin is the corner of the bounds.
        trace.PointsEcran.resize(trace.Points.size());
        for (std::size_t i = 0; i < trace.Points.size(); ++i)
            trace.PointsEcran[i] = QPoint(numbers::roundToInt(trace.Points[i].x) - left,
                                          numbers::roundToInt(trace.Points[i].y) - top);
        editorpaint::measureTrace(trace);
        drawTrace(painter, trace, 1.0, true, V_MesurerTexte(trace, 1.0, true), patterns);
    }
    return target;
}

CarriedTexts carriedTexts(const Tracet& traces)
{
    // The first trace with text on a curve decides AlongCurves. Text traces without a curve give
    // OffCurves, and no text trace gives None.
    CarriedTexts carried = CarriedTexts::None;
    for (const Segm& t : traces) {
        if (t.NbPoints <= 0 || NettoyerTexte(t.Texte).isEmpty())
            continue;
        if (t.aUneCourbe())
            return CarriedTexts::AlongCurves;
        carried = CarriedTexts::OffCurves;
    }
    return carried;
}

QImage imageDuTexte(const Tracet& traces, const ChargeurMotif& patterns)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    int reach = 0;
    for (const Segm& t : traces) {
        const std::size_t n = std::min(t.Points.size(), std::size_t(std::max(t.NbPoints, 0)));
        // Points 1, 4, 7… are the segment ends in the layout used by controls(), and traces
        // without text still widen the bounds.
        for (std::size_t i = 1; i < n; i += 3) {
            const PointS p = t.Points[i];
            if (!any) {
                left = right = p.x;
                top = bottom = p.y;
                any = true;
            }
            left = std::min(left, double(p.x));
            right = std::max(right, double(p.x));
            top = std::min(top, double(p.y));
            bottom = std::max(bottom, double(p.y));
        }
        if (!NettoyerTexte(t.Texte).isEmpty()) {
            const FormatTexte f = lireFormat(t.Format);
            // The bounds are widened by twice the largest pixel size plus its border. Example:
            // size 40 with border 2 gives 53 × 2 + 2 = 108.
            reach = std::max(reach, taillePixels(f.taille) * 2 + f.bord);
        }
    }
    if (!any)
        return {};
    const int x = numbers::roundToInt(left) - reach;
    const int y = numbers::roundToInt(top) - reach;
    // The +1 keeps the right and bottom edges inside the image.
    const QImage full = V_AfficherTextesImpr(traces, y, numbers::roundToInt(bottom) + reach - y + 1, x,
                                             numbers::roundToInt(right) + reach - x + 1, patterns);
    if (full.isNull())
        return {};
    // The full picture is cropped by RognerBitmap against white.
    return RognerBitmap(full, 0xFFFFFF, 10);
}

} // namespace textlayout
