/*
 * Places the reframing guides over a document window and runs the window's reframe commands. The
 * guide setters turn a frame, the borders and the document scale into a GuidesRecadrage, which
 * layGuides writes into eight named overlay lines: four present borders and four moving borders.
 * PlacerBordsDocument takes the whole document as the frame, and PlacerBordsImage takes the
 * current layer. paintGuidesAround draws those lines that are unboxed across the panel around the
 * picture. Each reframe command asks the document to do the work, and only on success redraws the
 * window and the layer panel through follow.
 */
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/model/Reframing.h"
#include "document/window/TFD.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentScrollBox.h"
#include "pictures/QtColours.h"
#include "widgets/WaitCursor.h"

#include <QPainter>

namespace {

// After a reframe: the window's picture and the layer panel follow the document.
void follow(TFD& window, DocumentCommands& commands)
{
    window.redraw();
    commands.host().AfficherImagesDocument();
}

// Moving borders red, present borders blue.
constexpr ColorRef kMovingBorder = 0x0000FF;
constexpr ColorRef kPresentBorder = 0xFF0000;

// Each line is looked up by name and created only on the first call, so later calls update the
// same eight lines instead of adding more. All eight share one visible flag.
void layGuides(OverlayLines& lines, const GuidesRecadrage& g, bool visible)
{
    struct Guide {
        const char* name;
        bool vertical;
        int position;
        ColorRef colour;
    };
    const Guide guides[] = {
        {"sgHA", false, g.presentTop, kPresentBorder}, {"sgBA", false, g.presentBottom, kPresentBorder},
        {"sgGA", true, g.presentLeft, kPresentBorder}, {"sgDR", true, g.presentRight, kPresentBorder},
        {"shHA", false, g.top, kMovingBorder},         {"shBA", false, g.bottom, kMovingBorder},
        {"shGA", true, g.left, kMovingBorder},         {"shDR", true, g.right, kMovingBorder},
    };
    for (const Guide& guide : guides) {
        const QString name = QLatin1String(guide.name);
        OverlayLine* line = lines.find(name);
        if (!line) {
            OverlayLine made;
            made.name = name;
            line = &lines.add(made);
        }
        line->vertical = guide.vertical;
        line->position = guide.position;
        line->colour = guide.colour;
        line->visible = visible;
    }
}

} // namespace

void TFD::paintGuidesAround(QPainter& painter, const QRect& around)
{
    // The borders moved outwards lie beyond the picture: they run across the
    // panel around it, as wide or as tall as the box shows.
    for (const OverlayLine& line : lines.all()) {
        // Hidden and boxed lines are skipped, and so is every line whose name lacks the "sh" or
        // "sg" prefix that layGuides gives.
        if (!line.visible || line.boxed()
            || !(line.name.startsWith(QLatin1String("sh")) || line.name.startsWith(QLatin1String("sg"))))
            continue;
        // Each line becomes a one-pixel strip at its position, spanning the full height or width
        // of around.
        const QRect r = line.vertical ? QRect(line.position, around.top(), 1, around.height())
                                      : QRect(around.left(), line.position, around.width(), 1);
        painter.fillRect(r, toQColor(line.colour));
    }
}

void TFD::PlacerBordsDocument(bool visible, const Bords& borders)
{
    const Document& doc = document();
    // The document frame starts at the origin and has the document's pixel size.
    layGuides(lines, guidesRecadrage(QRect(0, 0, doc.Largeur, doc.Hauteur), borders, doc.Echelle), visible);
    ImFond->update();
    ScriM->viewport()->update();
}

void TFD::PlacerBordsImage(bool visible, const Bords& borders)
{
    const Document& doc = document();
    const Insv* layer = doc.currentLayer();
    // With no current layer the frame is an empty QRect, and visible && layer hides the guides
    // whatever visible asks.
    const QRect frame = layer ? QRect(layer->X, layer->Y, layer->width(), layer->height()) : QRect();
    layGuides(lines, guidesRecadrage(frame, borders, doc.Echelle), visible && layer);
    ImFond->update();
    ScriM->viewport()->update();
}

bool TFD::RecadrerImage(int index, const Bords& borders, bool opaque, QString* error)
{
    // The busy cursor is held for the whole call, redraw included.
    const WaitCursor busy;
    // On failure nothing is redrawn, and false goes back with whatever the document left in error.
    if (!document().RecadrerImage(index, borders, opaque, error))
        return false;
    follow(*this, m_commands);
    return true;
}

bool TFD::RecadrerImageAuto(int index, QString* error)
{
    const WaitCursor busy;
    if (!document().RecadrerImageAuto(index, error))
        return false;
    follow(*this, m_commands);
    return true;
}

bool TFD::RecadrerDocument(const Bords& borders, QString* error)
{
    const WaitCursor busy;
    if (!document().RecadrerDocument(borders, error))
        return false;
    // The document has a new size: the size boxes and the layout follow.
    const DocumentControls& controls = m_commands.controls();
    // The width and height boxes take the new document size before the redraw.
    showNumber(controls.edTAL, document().Largeur);
    showNumber(controls.edTAH, document().Hauteur);
    follow(*this, m_commands);
    // The layout runs last, after the picture has been redrawn at the new size.
    layOut();
    return true;
}
