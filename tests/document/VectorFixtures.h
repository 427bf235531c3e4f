#pragma once

#include "records/ElementList.h"
#include "records/DrawingRecords.h"
#include "pictures/Colours.h"

#include "vector/model/VectorEditorState.h"

#include <QString>

#include <vector>

// Drawings of vector layers and their clicks, for the tests of rendering and of
// archives.
namespace vectorfixtures {

// The plain-view colour of the drawings below (a Windows colour: blue).
inline constexpr ColorRef kTraceColour = 0xFF0000;
inline const PixelRGB kTrace = CouleurVersRGB(kTraceColour);

// A trace through the anchors with straight segments (handles on their anchors);
// a closed trace comes back to its first anchor.
inline Segm polyline(std::vector<PointS> anchors, bool closed)
{
    if (closed)
        anchors.push_back(anchors.front());
    Segm trace;
    for (const PointS& a : anchors)
        trace.Points.insert(trace.Points.end(), {a, a, a});
    trace.NbPoints = std::int32_t(trace.Points.size());
    trace.NbSegments = std::int32_t(anchors.size()) - 1;
    trace.Ferme = closed ? 1 : 0;
    return trace;
}

// The rectangle of the box (w x h centred on the origin) as a closed trace.
inline Segm outline(int w, int h)
{
    const float l = -float(w / 2), t = -float(h / 2);
    return polyline({{l, t}, {l + float(w), t}, {l + float(w), t + float(h)}, {l, t + float(h)}}, true);
}

// The diamond inscribed in the box: the box's corners lie outside it.
inline Segm diamond(int w, int h)
{
    const float hw = float(w / 2), hh = float(h / 2);
    return polyline({{0, -hh}, {hw, 0}, {0, hh}, {-hw, 0}}, true);
}

// A drawing of box w x h centred on the origin, with its traces and clicks, its
// screen points at zoom 1.
inline EqVTG drawing(int w, int h, std::vector<Segm> traces, const LesClics& clicks = {})
{
    icVTG record;
    record.Epaisseur = 1;
    record.CoulVue = kTraceColour;
    record.Chaines[3] = clicks.empty() ? QString() : ElementsVersTexte(clicks);
    record.Chaines[4] = QStringLiteral("%1!%2!%3!%4").arg(w).arg(h).arg(-(w / 2)).arg(-(h / 2));
    record.Traces = std::move(traces);
    EqVTG d{record};
    recomputeScreenPoints(d, ZoomView{});
    return d;
}

inline UnClic at(std::int32_t kind, float x, float y, std::int32_t allZones = 0)
{
    UnClic c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.allZones = allZones;
    return c;
}

inline UnClic tincture(float x, float y, std::int32_t index, const QString& name, std::int32_t light = 0)
{
    UnClic c = at(clickkinds::kTincture, x, y);
    c.value = index;
    c.pictureName = name;
    c.light = light;
    return c;
}

inline UnClic plainColour(float x, float y, ColorRef colour, std::int32_t allZones = 0)
{
    UnClic c = at(clickkinds::kColour, x, y, allZones);
    c.value = std::int32_t(colour);
    return c;
}

inline const QString kAzurA = QStringLiteral("Palette A/A03-Azur.bmp");

} // namespace vectorfixtures
