// The grid and the reference mark lines over a document's picture, and their
// drag with Ctrl held.
#include "document/window/TFD.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/GridLayout.h"

#include "common/AppContext.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kSelectedMark = 0xFF0000; // blue
// The tolerance handed to lines.at in REPE_tsaDown, so a press within this distance of a line, on
// the canvas, still hits it.
constexpr int kHitTolerance = 3;

// Grid shapes are the lines whose names start with g (the inner lines), d or c; mark lines start
// with r instead.
bool isGridName(const QString& name)
{
    return name.startsWith(u'g') || name.startsWith(u'd') || name.startsWith(u'c');
}

// Truncates toward zero, so a value of 7 at scale 0.5 gives 3, not 4.
int truncScaled(int value, double scale) { return int(std::trunc(value * scale)); }

// The grid's shapes laid over the picture in place of the old ones: the frame
// and corners white in the grid colour, or green with a black pen while dragged;
// the inner lines in the grid colour.
void layGrid(OverlayLines& lines, const std::vector<gridlayout::Shape>& shapes, ColorRef colour, bool dragged)
{
    // Every earlier grid shape goes first, so calling this with no shapes clears the grid, as
    // DessinerGrille(false) does.
    for (const char16_t* prefix : {u"g", u"d", u"c"})
        lines.removeNamed(prefix);
    for (const gridlayout::Shape& shape : shapes) {
        OverlayLine line;
        line.name = shape.name;
        line.box = shape.box;
        // Only names starting with gv count as vertical, and they stand at the box's left edge;
        // all others stand at its top.
        line.vertical = shape.name.startsWith(QLatin1String("gv"));
        line.position = line.vertical ? shape.box.left() : shape.box.top();
        const bool innerLine = shape.name.startsWith(u'g');
        // Inner lines always take the grid colour; the frame and corners get a black pen and green
        // fill while dragged, otherwise the grid colour and white fill.
        line.colour = innerLine || !dragged ? colour : kBlack;
        line.brush = innerLine ? colour : dragged ? kGreen : kWhite;
        lines.add(line);
    }
}

} // namespace

void TFD::DessinerGrille(bool show)
{
    if (show) {
        const Document& doc = *m_document;
        const auto& g = doc.Grille;
        using namespace gridlayout;
        const Frame frame = frameOf(g[kLeft], g[kRight], g[kTop], g[kBottom], doc.Echelle, ImFond->size());
        const std::vector<Shape> shapes = shapesOf(frame, g[kDivisions]);
        // EnsGRI is kept in step with the laid lines; REPE_tsaUp walks it to restore the frame's
        // colours after a drag.
        EnsGRI = recordsOf(shapes);
        layGrid(lines, shapes, ColorRef(g[kColour]), false);
    } else {
        layGrid(lines, {}, 0, false);
    }
    ImFond->update();
}

void TFD::DessinerReperes(const EnsREP& general, bool shown)
{
    // A line being drawn out of a ruler stays as the pointer leaves it.
    std::optional<OverlayLine> drawnOut;
    // A copy is taken before every r line is removed, so the line being drawn out of a ruler
    // survives the rebuild.
    if (const OverlayLine* line = m_rulerMark.isEmpty() ? nullptr : lines.find(m_rulerMark))
        drawnOut = *line;
    lines.removeNamed(u"r");
    if (drawnOut && !shown)
        lines.add(*drawnOut);
    if (shown) {
        const double scale = m_document->Echelle;
        for (const EnsREP* marks : std::initializer_list<const EnsREP*>{&general, &m_document->ReperesDocument})
            for (const ElemREP& mark : *marks) {
                OverlayLine line;
                // The line's name is the record's name without its first character; REPE_tsaDown
                // and FormDragDrop rebuild the record name by putting a u back in front.
                line.name = mark.Nom.mid(1);
                line.vertical = mark.Vertical != 0;
                // Record positions are in document pixels and are scaled to the canvas: X 100 at
                // scale 0.5 stands at 50.
                line.position = truncScaled(line.vertical ? mark.X : mark.Y, scale);
                line.visible = mark.Affiche != 0;
                lines.add(line);
                styleMark(line.name, mark.Selectionne != 0);
                // A drawn-out line with the same name replaces the fresh one, so its current
                // position wins over the record.
                if (drawnOut && drawnOut->name == line.name)
                    *lines.find(line.name) = *drawnOut;
            }
    }
    ImFond->update();
}

void TFD::styleMark(const QString& lineName, bool selected)
{
    // Nothing happens when no line has this name.
    if (OverlayLine* line = lines.find(lineName)) {
        line->thickness = selected ? 2 : 1;
        line->colour = selected ? kSelectedMark : m_document->environment().display.markColour;
        ImFond->update();
    }
}

bool TFD::REPE_tsaDown(QPoint canvasPoint, bool ctrl)
{
    // Without Ctrl a press on a line drags nothing.
    if (!ctrl)
        return false;
    // Inner grid lines (g) are left out of the hit test, so only marks, frame and corners can be
    // dragged.
    const OverlayLine* hit = lines.at(canvasPoint, ImFond->size(), kHitTolerance,
                                      {QStringLiteral("r"), QStringLiteral("d"), QStringLiteral("c")});
    if (!hit)
        return false;
    m_dragged = hit->name;
    Document& doc = *m_document;
    if (m_dragged.startsWith(u'r')) {
        m_markDrag = true;
        // The dragged mark is the selected one.
        EnsREP& general = m_commands.context().preferences.generalMarks;
        const QString record = QLatin1Char('u') + m_dragged;
        for (EnsREP* marks : {&general, &doc.ReperesDocument})
            for (ElemREP& mark : *marks) {
                // Selection is exclusive across both sets; every line is restyled unselected here
                // and ReconstruireReperes redraws them.
                mark.Selectionne = mark.Nom == record ? 1 : 0;
                styleMark(mark.Nom.mid(1), false);
            }
        m_commands.host().ReconstruireReperes();
    } else {
        m_gridDrag = true;
        const double s = doc.Echelle;
        const auto& g = doc.Grille;
        using namespace gridlayout;
        // The margins are stored as top, right, bottom, left, the order in which
        // DeplacerCadreGrille reads them back.
        m_dragMargins = {truncScaled(g[kTop], s), truncScaled(g[kRight], s), truncScaled(g[kBottom], s),
                         truncScaled(g[kLeft], s)};
    }
    return true;
}

void TFD::FormDragDrop(QPoint p)
{
    if (m_dragged.isEmpty())
        return;
    Document& doc = *m_document;
    // A scale of zero or less is taken as 1, so the divisions below never divide by zero.
    const double scale = doc.Echelle > 0 ? doc.Echelle : 1.0;
    if (m_markDrag) {
        OverlayLine* line = lines.find(m_dragged);
        if (!line)
            return;
        // The record holds the place within the picture, the line stands there.
        const int limit = line->vertical ? doc.Largeur : doc.Hauteur;
        // At scale 0.5, a pointer at x 130 gives place 260, clamped to the picture's width, and
        // the line stands at 130.
        const int place = std::clamp(int(std::trunc((line->vertical ? p.x() : p.y()) / scale)), 0, limit);
        line->position = int(std::trunc(place * scale));
        line->thickness = 2;
        line->colour = kSelectedMark;
        const QString record = QLatin1Char('u') + m_dragged;
        // The document's own marks are searched before the general ones.
        ElemREP* mark = repereNomme(doc.ReperesDocument, record);
        if (!mark)
            mark = repereNomme(m_commands.context().preferences.generalMarks, record);
        if (mark) {
            (line->vertical ? mark->X : mark->Y) = place;
            m_commands.host().showMarkEntry(*mark);
        }
        ImFond->update();
    } else if (m_gridDrag) {
        DeplacerCadreGrille(p.x(), p.y(), gridlayout::handleOf(m_dragged));
    }
}

void TFD::DeplacerCadreGrille(int x, int y, int handle)
{
    using namespace gridlayout;
    Document& doc = *m_document;
    const QSize picture = ImFond->size();
    Frame frame;
    // The frame is rebuilt from the margins taken at the press, not from the current Grille, so
    // each move is measured from the press state.
    frame.y0 = m_dragMargins[0];
    frame.x1 = picture.width() - m_dragMargins[1];
    frame.y1 = picture.height() - m_dragMargins[2];
    frame.x0 = m_dragMargins[3];
    frame = moved(frame, handle, QPoint(x, y));
    const DocumentControls& c = m_commands.controls();
    const int divisions = c.upGril ? c.upGril->position() : doc.Grille[kDivisions];
    const std::vector<Shape> shapes = shapesOf(frame, divisions);
    EnsGRI = recordsOf(shapes);
    layGrid(lines, shapes, ColorRef(doc.Grille[kColour]), true);
    const std::array<int, 4> margins = marginsOf(frame, doc.Echelle > 0 ? doc.Echelle : 1.0, picture);
    UpDown* boxes[] = {c.UpGauc, c.UpDroi, c.UpHaut, c.UpBass};
    const int values[] = {kLeft, kRight, kTop, kBottom};
    for (int k = 0; k < 4; ++k) {
        // Negative margins become 0. The signals are blocked so setting the boxes does not
        // re-enter their handlers, and Grille takes back the box's position, which the box may
        // have limited.
        const int margin = std::max(0, margins[k]);
        if (boxes[k]) {
            const QSignalBlocker quiet(boxes[k]);
            const QSignalBlocker quietEdit(boxes[k]->associate());
            boxes[k]->setPosition(margin);
            doc.Grille[values[k]] = boxes[k]->position();
        } else {
            doc.Grille[values[k]] = margin;
        }
    }
    ImFond->update();
}

void TFD::REPE_tsaUp()
{
    if (m_dragged.isEmpty())
        return;
    // The name is kept before m_dragged is cleared, because styleMark below still needs it.
    const QString name = m_dragged;
    m_dragged.clear();
    if (m_gridDrag) {
        m_gridDrag = false;
        for (const ElemREP& shape : EnsGRI) {
            // Inner lines are skipped because their colours never change during a drag; only the
            // frame and corners go back to white with the grid colour.
            if (!isGridName(shape.Nom) || shape.Nom.startsWith(u'g'))
                continue;
            if (OverlayLine* line = lines.find(shape.Nom)) {
                line->brush = kWhite;
                line->colour = ColorRef(m_document->Grille[gridlayout::kColour]);
            }
        }
    }
    if (m_markDrag) {
        m_markDrag = false;
        styleMark(name, false);
        // Dropping a mark turns the marks check box on if it was off.
        if (QCheckBox* shown = m_commands.controls().ckRep; shown && !shown->isChecked())
            shown->setChecked(true);
    }
    ImFond->update();
}
