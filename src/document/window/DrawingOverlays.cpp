/*
 * Keeps the drawing module's list of document-sized overlays and turns mouse events into paint,
 * erasure, colour picks and cut polygons on the current one. begin ties the object to one document
 * and its size, and each mouse handler first checks isFor, so another document or a resize makes
 * them do nothing. A press sets drawing and moves feed the same tool. The pencil paints as it
 * goes, the line is painted only on release, and the polygon stays open across releases until one
 * comes while the pointer shows the close cursor. The press and move handlers return the display
 * rectangle they changed so the window repaints only that; markPainted then records painted pixels
 * as 100 in the overlay's mask.
 */
#include "document/window/DrawingOverlays.h"

#include "document/model/Document.h"
#include "document/window/ViewCoordinates.h"

#include "records/Geometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace overlays;

// A click within this reach of the polygon's first point (both axes) lands on
// it; the pointer within the smaller reach shows that a click closes it.
constexpr int kSnapReach = 8;
constexpr int kCloseReach = 5;

QColor toColour(PixelRGB p)
{
    return QColor(p.r, p.g, p.b);
}

PixelRGB* rowOf(QImage& picture, int y)
{
    // Each scan line is read as an array of PixelRGB, so the picture's pixel layout must match
    // PixelRGB.
    return reinterpret_cast<PixelRGB*>(picture.scanLine(y));
}

const PixelRGB* rowOf(const QImage& picture, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y));
}

QPen solidPen(const DrawingOverlays::Pen& pen)
{
    // A width of zero or less still paints one pixel wide; round caps and joins let successive
    // pencil segments meet without gaps.
    QPen p(toColour(pen.colour), std::max(1, pen.width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// The rectangle a stroke of that width touches around the segment.
QRect strokeBounds(QPoint from, QPoint to, int width)
{
    // Half the width plus two pixels of slack: width 5 gives a reach of 4, width 1 a reach of 2.
    const int reach = std::max(1, width) / 2 + 2;
    return QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach);
}

} // namespace

// ---- the list ----------------------------------------------------------------------

void DrawingOverlays::begin(const Document& doc)
{
    // Clearing first means a previous document's overlays, polygon and size never carry over.
    end();
    m_owner = &doc;
    m_size = QSize(doc.Largeur, doc.Hauteur);
}

void DrawingOverlays::end()
{
    CalquesDessin.clear();
    CalqueDessinCourant = -1;
    drawing = false;
    resetPolygon();
    polygonOpen = false;
    m_owner = nullptr;
    m_size = QSize();
}

bool DrawingOverlays::isFor(const Document& doc) const
{
    // Both the document and its size must match, so a resized document is refused and paint stays
    // inside the overlay pictures.
    return m_owner == &doc && m_size == QSize(doc.Largeur, doc.Hauteur);
}

Ensv* DrawingOverlays::current()
{
    // An index of -1 (no overlay yet) or past the end gives null.
    if (CalqueDessinCourant < 0 || CalqueDessinCourant > DernierCalqueDessin())
        return nullptr;
    return &CalquesDessin[std::size_t(CalqueDessinCourant)];
}

int DrawingOverlays::AjouterCalqueDessin(const QString& kind)
{
    // Only after begin: the picture size comes from the document.
    if (!m_owner)
        return -1;
    Ensv overlay;
    // Any kind other than "s" makes a drawing overlay.
    overlay.kind = kind == QLatin1String("s") ? QStringLiteral("s") : QStringLiteral("d");
    const bool cut = overlay.kind == QLatin1String("s");
    // A cut overlay starts white: nothing is cut, and inverting it cuts all.
    overlay.picture = pixels::newPicture(m_size, cut ? kWhite : kEmpty);
    if (overlay.picture.isNull())
        return -1;
    // The mask starts at 0 everywhere: nothing is painted yet.
    overlay.mask = Trans(m_size.width(), m_size.height(), 0);
    // The counter is not lowered on removal, so a new overlay never takes the number of a removed
    // one: after 1 and 2, removing 2 and adding gives 3.
    ++NumeroCalqueDessin;
    overlay.name = (cut ? cutName : drawingName) + u' ' + QString::number(NumeroCalqueDessin);
    // Only one overlay holds current = 1 at a time.
    for (Ensv& other : CalquesDessin)
        other.current = 0;
    overlay.current = 1;
    overlay.active = 1;
    CalquesDessin.push_back(std::move(overlay));
    CalqueDessinCourant = DernierCalqueDessin();
    return CalqueDessinCourant;
}

bool DrawingOverlays::DESS_PlanAvantEx()
{
    // The current overlay needs a next one; the last gives false.
    if (CalqueDessinCourant < 0 || CalqueDessinCourant >= DernierCalqueDessin())
        return false;
    // After the swap the index follows, so the same overlay stays current: current 1 of 3 swaps
    // with 2 and the index becomes 2.
    std::swap(CalquesDessin[std::size_t(CalqueDessinCourant)], CalquesDessin[std::size_t(CalqueDessinCourant) + 1]);
    ++CalqueDessinCourant;
    return true;
}

bool DrawingOverlays::DESS_PlanArriereEx()
{
    if (CalqueDessinCourant < 1 || CalqueDessinCourant > DernierCalqueDessin())
        return false;
    std::swap(CalquesDessin[std::size_t(CalqueDessinCourant)], CalquesDessin[std::size_t(CalqueDessinCourant) - 1]);
    --CalqueDessinCourant;
    return true;
}

bool DrawingOverlays::removeCurrent()
{
    // At least one overlay always remains.
    if (CalquesDessin.size() < 2 || !current())
        return false;
    CalquesDessin.erase(CalquesDessin.begin() + CalqueDessinCourant);
    for (Ensv& overlay : CalquesDessin)
        overlay.current = 0;
    // The overlay below becomes current; removing index 0 makes the former overlay 1 current at
    // index 0.
    if (CalqueDessinCourant > 0)
        --CalqueDessinCourant;
    Ensv& now = CalquesDessin[std::size_t(CalqueDessinCourant)];
    now.current = 1;
    now.active = 1;
    return true;
}

bool DrawingOverlays::DESS_ChoixCalq(int k)
{
    // Choosing the overlay already current gives false, so the caller can skip redrawing.
    if (k < 0 || k > DernierCalqueDessin() || k == CalqueDessinCourant)
        return false;
    for (Ensv& overlay : CalquesDessin)
        overlay.current = 0;
    CalquesDessin[std::size_t(k)].current = 1;
    CalqueDessinCourant = k;
    return true;
}

bool DrawingOverlays::DESS_CalqActiver(int k, bool active)
{
    if (k < 0 || k > DernierCalqueDessin())
        return false;
    CalquesDessin[std::size_t(k)].active = active ? 1 : 0;
    return true;
}

// ---- the tools -----------------------------------------------------------------------

bool DrawingOverlays::DESS_TraiterOuts(int toolNumber)
{
    // A new tool abandons any stroke in progress and any open polygon.
    tool = toolNumber;
    drawing = false;
    polygonOpen = false;
    switch (toolNumber) {
    case kPencil: cursor = kPencilCursor; break;
    case kLine: cursor = kLineCursor; break;
    case kEraser: cursor = kEraserCursor; break;
    case kPickColour: cursor = kPickCursor; break;
    case kCutPolygon:
        cursor = kPolygonCursor;
        // The polygon's points are only cleared here for the polygon tool; a press on a new
        // polygon clears them again.
        resetPolygon();
        break;
    default: break;
    }
    // The painting tools cannot work on a cut overlay, so a drawing overlay is added and made
    // current, and true tells the caller.
    const bool paints = toolNumber == kPencil || toolNumber == kLine || toolNumber == kEraser;
    const Ensv* now = current();
    if (paints && now && now->kind == QLatin1String("s")) {
        AjouterCalqueDessin(QStringLiteral("d"));
        return true;
    }
    return false;
}

void DrawingOverlays::resetPolygon()
{
    polygon.clear();
    m_pointer = QPoint();
}

void DrawingOverlays::paintDot(QImage& picture, QPoint at, const Pen& pen, QRect& touched) const
{
    // A one-pixel-long line, so a click without movement leaves a round mark as wide as the pen.
    paintLine(picture, at, QPoint(at.x() + 1, at.y()), pen, touched);
}

void DrawingOverlays::paintLine(QImage& picture, QPoint from, QPoint to, const Pen& pen, QRect& touched) const
{
    QPainter painter(&picture);
    // No antialiasing: a pixel is paint or not, and the mask rule stays exact.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(solidPen(pen));
    painter.drawLine(from, to);
    // touched grows by union, clipped to the picture, across the overlay and display calls.
    touched |= strokeBounds(from, to, pen.width) & QRect(QPoint(0, 0), picture.size());
}

QRect DrawingOverlays::pencil(Ensv& overlay, QImage& display, QPoint at, const Pen& pen)
{
    // Each point is joined to the last of the stroke, however fast the mouse
    // went: the stroke is a line, never a row of dots.
    QRect touched;
    // The first point of a stroke, or a point equal to the last, paints a dot; DESS_MouseDown
    // clears m_pencilDown so a new stroke is never joined to the previous one.
    if (!m_pencilDown || at == m_pencilLast) {
        paintDot(overlay.picture, at, pen, touched);
        paintDot(display, at, pen, touched);
    } else {
        paintLine(overlay.picture, m_pencilLast, at, pen, touched);
        paintLine(display, m_pencilLast, at, pen, touched);
    }
    m_pencilDown = true;
    m_pencilLast = at;
    return touched;
}

QRect DrawingOverlays::erase(QPoint at, double scale)
{
    Ensv* overlay = current();
    if (!overlay)
        return {};
    // The reach shrinks as the zoom grows so the square stays about the same size on screen: scale
    // 2 gives half 4, a 9×9 square; scale 0.5 gives 33×33; a non-positive scale counts as 1.
    const int half = int(std::trunc(8.0 / (scale > 0 ? scale : 1.0)));
    const QRect square = QRect(at.x() - half, at.y() - half, 2 * half + 1, 2 * half + 1)
        & QRect(QPoint(0, 0), m_size);
    // The overlay itself is written, not the display; the release asks for a new composition to
    // show it.
    for (int y = square.top(); y <= square.bottom(); ++y) {
        PixelRGB* row = rowOf(overlay->picture, y);
        std::uint8_t* mask = overlay->mask.row(y);
        for (int x = square.left(); x <= square.right(); ++x) {
            row[x] = kEmpty;
            mask[x] = 0;
        }
    }
    return square;
}

void DrawingOverlays::pick(const QImage& display, QPoint at)
{
    // A point off the display leaves the last picked colour as it was.
    if (QRect(QPoint(0, 0), display.size()).contains(at))
        picked = rowOf(display, at.y())[at.x()];
}

bool DrawingOverlays::carriesWork() const
{
    for (const Ensv& overlay : CalquesDessin) {
        if (!overlay.active)
            continue;
        // Cut overlays count by their red pixels, drawing overlays by mask value 100.
        const bool cut = overlay.kind == QLatin1String("s");
        for (int y = 0; y < overlay.picture.height(); ++y) {
            if (cut) {
                const PixelRGB* row = rowOf(overlay.picture, y);
                for (int x = 0; x < overlay.picture.width(); ++x)
                    if (CouleursEgales(row[x], kCutMark))
                        return true;
            } else if (y < overlay.mask.height()) {
                const std::uint8_t* painted = overlay.mask.row(y);
                for (int x = 0; x < overlay.mask.width(); ++x)
                    if (painted[x] == 100)
                        return true;
            }
        }
    }
    return false;
}

void DrawingOverlays::markPainted(Ensv& overlay) const
{
    // The whole picture is scanned: any pixel not in the empty colour gets 100; this never clears
    // a mask entry, erasing does that.
    for (int y = 0; y < overlay.picture.height(); ++y) {
        const PixelRGB* row = rowOf(std::as_const(overlay.picture), y);
        std::uint8_t* mask = overlay.mask.row(y);
        for (int x = 0; x < overlay.picture.width(); ++x)
            if (!CouleursEgales(row[x], kEmpty))
                mask[x] = 100;
    }
}

QRect DrawingOverlays::DESS_MouseDown(const Document& doc, QPoint at, const Pen& pen, bool constrain,
                                      double scale, QImage& display)
{
    if (!isFor(doc))
        return {};
    // Each new polygon gets its own cut overlay, added before current() so the polygon is drawn on
    // it; if it cannot be made, the press does nothing.
    if (tool == kCutPolygon && !polygonOpen) {
        if (AjouterCalqueDessin(QStringLiteral("s")) < 0)
            return {};
        resetPolygon();
        polygonOpen = true;
    }
    Ensv* overlay = current();
    if (!overlay || !overlay->active)
        return {};
    drawing = true;
    // A new stroke is never joined to the previous one.
    m_pencilDown = false;
    QRect touched;
    switch (tool) {
    case kPencil: touched = pencil(*overlay, display, at, pen); break;
    case kLine:
        // The line only records its ends here; the window draws it as a guide and the release
        // paints it.
        lineStart = at;
        lineEnd = at;
        break;
    case kEraser: touched = erase(at, scale); break;
    case kPickColour: pick(display, at); break;
    case kCutPolygon: {
        QPoint point = at;
        // The constraint is taken from the previous vertex.
        if (constrain && !polygon.empty())
            point = ContraindreAxe(polygon.back(), point);
        // Snapping needs two points first; with three points and first point (10,10), a click at
        // (16,4) becomes (10,10).
        if (polygon.size() >= 2 && PointProche(polygon.front(), point.x(), point.y(), kSnapReach))
            point = polygon.front();
        polygon.push_back(point);
        m_pointer = point;
        break;
    }
    default: break;
    }
    return touched;
}

QRect DrawingOverlays::DESS_MouseMove(const Document& doc, QPoint at, const Pen& pen, bool constrain,
                                      double scale, QImage& display)
{
    if (!isFor(doc) || !drawing)
        return {};
    Ensv* overlay = current();
    if (!overlay || !overlay->active)
        return {};
    QRect touched;
    switch (tool) {
    case kPencil: touched = pencil(*overlay, display, at, pen); break;
    case kLine: {
        // The old rubber band's bounds joined with the new ones, so the window clears the old
        // segment and draws the new; width 1 as the guide is a thin line.
        const QRect before = strokeBounds(lineStart, lineEnd, 1);
        lineEnd = constrain ? ContraindreAxe(lineStart, at) : at;
        touched = (before | strokeBounds(lineStart, lineEnd, 1)) & QRect(QPoint(0, 0), m_size);
        break;
    }
    case kEraser: touched = erase(at, scale); break;
    case kPickColour: pick(display, at); break;
    case kCutPolygon:
        if (!polygon.empty()) {
            const QRect before = strokeBounds(polygon.back(), m_pointer, 1);
            m_pointer = constrain ? ContraindreAxe(polygon.back(), at) : at;
            touched = (before | strokeBounds(polygon.back(), m_pointer, 1)) & QRect(QPoint(0, 0), m_size);
            // The close cursor needs at least two points and is judged on the raw pointer, not the
            // constrained one.
            cursor = polygon.size() > 1 && PointProche(polygon.front(), at.x(), at.y(), kCloseReach) ? kCloseCursor
                                                                                                   : kPolygonCursor;
        }
        break;
    default: break;
    }
    return touched;
}

bool DrawingOverlays::DESS_MouseUp(const Document& doc, QPoint at, const Pen& pen, bool constrain, bool invert)
{
    if (!isFor(doc))
        return false;
    Ensv* overlay = current();
    if (!overlay || !overlay->active || !drawing)
        return false;
    bool recompose = false;
    switch (tool) {
    case kPencil:
        // The pencil already painted as it moved; the release only records the paint in the mask.
        markPainted(*overlay);
        recompose = true;
        break;
    case kLine: {
        lineEnd = constrain ? ContraindreAxe(lineStart, at) : at;
        QRect touched;
        // The touched rectangle is not needed: true makes the caller compose the whole display.
        paintLine(overlay->picture, lineStart, lineEnd, pen, touched);
        markPainted(*overlay);
        recompose = true;
        break;
    }
    case kEraser: recompose = true; break;
    case kCutPolygon:
        // Only a release while the close cursor shows closes the polygon; otherwise the vertex
        // just added stays and the polygon goes on.
        if (cursor == kCloseCursor && polygon.size() > 1) {
            closePolygon(invert);
            recompose = true;
        }
        break;
    default: break;
    }
    // The polygon keeps drawing so moves between clicks still stretch the rubber band.
    if (tool != kCutPolygon)
        drawing = false;
    return recompose;
}

void DrawingOverlays::closePolygon(bool invert)
{
    Ensv* overlay = current();
    if (overlay) {
        QPainter painter(&overlay->picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toColour(kCutMark));
        // Filled without outline or antialiasing, so every pixel ends exactly red or white.
        painter.drawPolygon(polygon.data(), int(polygon.size()));
        painter.end();
        // Inverting turns white into red and everything else into white, so the outside of the
        // polygon is cut instead of the inside.
        if (invert)
            for (int y = 0; y < overlay->picture.height(); ++y) {
                PixelRGB* row = rowOf(overlay->picture, y);
                for (int x = 0; x < overlay->picture.width(); ++x)
                    row[x] = CouleursEgales(row[x], kWhite) ? kCutMark : kWhite;
            }
    }
    // The next click starts a new polygon on a new cut overlay.
    resetPolygon();
    polygonOpen = false;
    drawing = false;
    cursor = kPolygonCursor;
}

std::vector<std::pair<QPoint, QPoint>> DrawingOverlays::guideSegments() const
{
    std::vector<std::pair<QPoint, QPoint>> out;
    if (!drawing)
        return out;
    if (tool == kLine) {
        out.emplace_back(lineStart, lineEnd);
    } else if (tool == kCutPolygon && !polygon.empty()) {
        // Consecutive vertices, then the open side to the pointer.
        for (std::size_t i = 1; i < polygon.size(); ++i)
            out.emplace_back(polygon[i - 1], polygon[i]);
        out.emplace_back(polygon.back(), m_pointer);
    }
    return out;
}
