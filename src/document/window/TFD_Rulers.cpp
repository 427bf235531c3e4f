// The rulers along the top and left edges of a document window: a press there
// draws a new reference mark out onto the picture.
#include "document/window/TFD.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
// The look of a mark line while it is drawn out, and once dropped.
constexpr int kDraggedThickness = 2;
constexpr int kThickness = 1;
} // namespace

void TFD::mousePressEvent(QMouseEvent* event) { FormMouseDown(event); }
void TFD::mouseMoveEvent(QMouseEvent* event) { FormMouseMove(event); }
void TFD::mouseReleaseEvent(QMouseEvent* event) { FormMouseUp(event); }

QString TFD::NomRepereLibre(const QString& prefix)
{
    int& counter = m_commands.CompteurReperes;
    while (lines.contains(prefix + QString::number(counter)))
        ++counter;
    const QString name = prefix + QString::number(counter);
    ++counter;
    return name;
}

namespace {

// The mark record of a line, by the row's name ("u" and the line's name).
ElemREP* markOf(EnsREP& marks, const QString& lineName)
{
    const QString name = QLatin1Char('u') + lineName;
    const auto it = std::find_if(marks.begin(), marks.end(), [&](const ElemREP& m) { return m.Nom == name; });
    return it == marks.end() ? nullptr : &*it;
}

} // namespace

void TFD::FormMouseDown(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_rulerMark.isEmpty())
        return;
    bool vertical = false;
    if (p.x() < kRuler)
        vertical = true;
    else if (p.y() >= kRuler)
        return;

    OverlayLine line;
    line.vertical = vertical;
    line.name = NomRepereLibre(vertical ? QStringLiteral("rv") : QStringLiteral("rh"));
    line.thickness = kDraggedThickness;
    line.colour = m_document->environment().display.markColour;
    lines.add(line);
    ElemREP mark;
    mark.Nom = QLatin1Char('u') + line.name;
    mark.Affiche = 1;
    mark.Vertical = vertical ? 1 : 0;
    m_document->ReperesDocument.push_back(mark);
    m_rulerMark = line.name;
    m_commands.host().ReconstruireReperes();
    FormMouseMove(event);
}

void TFD::FormMouseMove(QMouseEvent* event)
{
    OverlayLine* line = m_rulerMark.isEmpty() ? nullptr : lines.find(m_rulerMark);
    ElemREP* mark = markOf(m_document->ReperesDocument, m_rulerMark);
    if (!line || !mark)
        return;
    // The line follows the pointer within the picture; the row shows its place
    // in document pixels.
    const QPoint onPicture = ImFond->mapFrom(this, event->position().toPoint());
    const Document& doc = *m_document;
    const float scale = doc.Echelle > 0 ? doc.Echelle : 1.0f;
    if (line->vertical) {
        line->position = std::clamp(onPicture.x(), 0, std::max(0, ImFond->width() - 1));
        mark->X = std::min(int(std::trunc(line->position / scale)), doc.Largeur);
    } else {
        line->position = std::clamp(onPicture.y(), 0, std::max(0, ImFond->height() - 1));
        mark->Y = std::min(int(std::trunc(line->position / scale)), doc.Hauteur);
    }
    m_commands.host().showMarkEntry(*mark);
    ImFond->update();
}

void TFD::FormMouseUp(QMouseEvent* event)
{
    if (m_rulerMark.isEmpty())
        return;
    const QString name = m_rulerMark;
    m_rulerMark.clear();
    const QPoint p = event->position().toPoint();
    EnsREP& marks = m_document->ReperesDocument;
    if (p.x() < kRuler || p.y() < kRuler) {
        // Dropped back onto a ruler: the mark is not made.
        lines.remove(name);
        if (ElemREP* mark = markOf(marks, name))
            marks.erase(marks.begin() + (mark - marks.data()));
        m_commands.host().ReconstruireReperes();
    } else if (OverlayLine* line = lines.find(name)) {
        line->thickness = kThickness;
        if (ElemREP* mark = markOf(marks, name))
            m_commands.host().showMarkEntry(*mark);
    }
    ImFond->update();
}
