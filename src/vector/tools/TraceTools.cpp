// The tools that act on a trace where the pointer stands (join, split, add,
// delete, cut, corner, weld) and the tools that move the whole view (hand,
// background, the free transformation's frame).
#include "vector/tools/EditorToolSet.h"

#include "vector/model/BackgroundPicture.h"
#include "vector/model/EditorTexts.h"
#include "vector/tools/EditorTools.h"
#include "vector/edits/SelectionOps.h"

#include <cmath>

using namespace editortools;

namespace {

constexpr int kJoinStep = 8;
constexpr int kTracesMoved = 41;
// The redraw mode after a release of a waiting tool: the markers.
constexpr int kMarkers = 7;

float number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? float(v) : 0.0f;
}

// The background's screen position at the press (strings 5 and 6 of the header).
void keepBackgroundPress(VectorEditorState& state)
{
    const icVTG& record = state.DessinVtg.front();
    state.FondAppuiX = number(record.Chaines[5]);
    state.FondAppuiY = number(record.Chaines[6]);
}

void moveBackground(VectorEditorState& state, QPoint offset, bool shown)
{
    if (state.DessinVtg.empty())
        return;
    // Strings 5 and 6 hold the background's screen position; FondVtgX and
    // FondVtgY, which the painter reads, its drawing position.
    icVTG& record = state.DessinVtg.front();
    const float x = state.FondAppuiX + float(offset.x());
    const float y = state.FondAppuiY + float(offset.y());
    record.Chaines[5] = QString::number(std::lround(x));
    record.Chaines[6] = QString::number(std::lround(y));
    const PointS drawing = state.EcranVersImage(PointS{x, y});
    state.FondVtgX = drawing.x;
    state.FondVtgY = drawing.y;
    ::V_DessinerFond(state, shown);
}

EditorTool::Release markersIf(bool waiting) { return {0, false, waiting ? kMarkers : -1}; }

} // namespace

JoinTool::JoinTool(EditorToolHost& host) : EditorTool(host, {kJoin, editortexts::kJoinCaption, 0, {kJoin, kJoinHere}}) {}

// The first end picked is let go when the tool is taken up or left.
void JoinTool::begin() { state().PremierePrise = false; }
void JoinTool::end() { state().PremierePrise = false; }

EditorTool::Drag JoinTool::press(const Press& p)
{
    if (p.cursor != kJoinHere)
        return Drag::None;
    VectorEditorState& s = state();
    const HoverRecord& hover = s.SurvolVtg;
    if (!s.PremierePrise) {
        s.JonctionTrace1 = hover.Trace;
        s.JonctionPoint1 = hover.Ancre;
        s.PremierePrise = s.designe(hover.Trace, hover.Ancre);
    } else {
        s.JonctionTrace2 = hover.Trace;
        s.JonctionPoint2 = hover.Ancre;
    }
    return Drag::None;
}

EditorTool::Release JoinTool::release(const Press&, QPoint, int cursor, Drag, bool)
{
    if (cursor != kJoinHere)
        return markersIf(cursor == kJoin);
    VectorEditorState& s = state();
    if (s.PremierePrise && s.designe(s.JonctionTrace2, s.JonctionPoint2) && s.JonctionTrace2 != s.JonctionTrace1) {
        host().joinTraces();
        s.PremierePrise = false;
        s.JonctionTrace2 = s.JonctionPoint2 = -1;
        return {kJoinStep, true, 8};
    }
    return {0, false, 6};
}

SplitTool::SplitTool(EditorToolHost& host)
    : EditorTool(host, {kSplit, editortexts::kSplitCaption, 0, {kSplit, kSplitHere}})
{
}

EditorTool::Drag SplitTool::press(const Press& p)
{
    if (p.cursor == kSplitHere)
        host().splitTrace(state().SurvolVtg.Ancre);
    return Drag::None;
}

EditorTool::Release SplitTool::release(const Press&, QPoint, int cursor, Drag, bool)
{
    return markersIf(cursor == kSplit);
}

AddPointTool::AddPointTool(EditorToolHost& host)
    : EditorTool(host, {kAddPoint, editortexts::kAddPointCaption, editortexts::kAddPointHint,
                        {kAddPoint, kAddPointHere, kAddPointCtrl}})
{
}

EditorTool::Drag AddPointTool::press(const Press& p)
{
    if (p.cursor == kAddPointHere)
        host().insertPoint(p.here);
    else if (p.cursor == kAddPointCtrl)
        V_RetenirSegment(state(), 1);
    return Drag::None;
}

EditorTool::Release AddPointTool::release(const Press&, QPoint, int cursor, Drag, bool)
{
    return markersIf(cursor == kAddPoint || cursor == kAddPointCtrl);
}

DeletePointTool::DeletePointTool(EditorToolHost& host)
    : EditorTool(host, {kDeletePoint, editortexts::kDeletePointCaption, 0,
                        {kDeletePoint, kDeletePointHere, kDeletePointCtrl}})
{
}

EditorTool::Drag DeletePointTool::press(const Press& p)
{
    if (p.cursor == kDeletePointHere)
        host().deletePoint(state().SurvolAncreClic.Ancre);
    else if (p.cursor == kDeletePointCtrl)
        V_RetenirSegment(state(), 0);
    return Drag::None;
}

EditorTool::Release DeletePointTool::release(const Press&, QPoint, int cursor, Drag, bool)
{
    return markersIf(cursor == kDeletePoint || cursor == kDeletePointCtrl);
}

CutTool::CutTool(EditorToolHost& host)
    : EditorTool(host, {kCutTool, editortexts::kCutCaption, editortexts::kCutHint, {kCutTool, kCutHere, kCutCtrl}})
{
}

EditorTool::Drag CutTool::press(const Press& p)
{
    if (p.cursor == kCutHere)
        host().cutTrace(p.here);
    else if (p.cursor == kCutCtrl)
        V_RetenirSegment(state(), 1);
    return Drag::None;
}

EditorTool::Release CutTool::release(const Press&, QPoint, int cursor, Drag, bool)
{
    return markersIf(cursor == kCutCtrl);
}

CornerTool::CornerTool(EditorToolHost& host)
    : EditorTool(host, {kReset, editortexts::kResetPointCaption, 0, {kReset, kResetHere, kResetCtrl}})
{
}

EditorTool::Drag CornerTool::press(const Press& p)
{
    if (p.cursor == kResetHere)
        host().makeCorner(state().SurvolAncreClic.Ancre);
    else if (p.cursor == kResetCtrl)
        V_RetenirSegment(state(), 0);
    return Drag::None;
}

WeldTool::WeldTool(EditorToolHost& host) : EditorTool(host, {kWeld, editortexts::kWeldCaption, 0, {kWeld, kWeldHere}})
{
}

EditorTool::Drag WeldTool::press(const Press& p)
{
    if (p.cursor != kWeldHere)
        return Drag::None;
    VectorEditorState& s = state();
    host().weldTraces(s.SurvolExtremites);
    if (s.DessinVtg.empty() || s.DessinVtg.front().Traces.size() < 2) {
        host().putDownTool();
    }
    return Drag::None;
}

EditorTool::Release WeldTool::release(const Press&, QPoint, int cursor, Drag, bool)
{
    return markersIf(cursor == kWeld);
}

HandTool::HandTool(EditorToolHost& host) : EditorTool(host, {kHand, editortexts::kMoveDrawingCaption, 0, {kHand}}) {}

void HandTool::cancel() { m_start.clear(); }

EditorTool::Drag HandTool::press(const Press&)
{
    VectorEditorState& s = state();
    const icVTG* record = s.DessinVtg.empty() ? nullptr : &s.DessinVtg.front();
    s.TracesSelect.clear();
    for (std::size_t i = 0; record && i < record->Traces.size(); ++i)
        s.TracesSelect.append(QString::number(i));
    V_ReconstruireSelection(s);
    m_start.clear();
    for (std::size_t i = 0; record && i < record->Traces.size(); ++i)
        m_start.push_back(yTrwc{std::int32_t(i), record->Traces[i].PointsEcran, record->Traces[i].Points});
    if (record)
        keepBackgroundPress(s);
    return Drag::Move;
}

void HandTool::drag(QPoint at, PointS, PointS d)
{
    VectorEditorState& s = state();
    dragTraces(s, m_start, d);
    if (host().backgroundFollows())
        moveBackground(s, at - s.AppuiEcran, host().backgroundShown());
    s.ModeRedessin = 10;
}

EditorTool::Release HandTool::release(const Press&, QPoint, int, Drag drag, bool moved)
{
    V_ReporterPoints(state());
    // The drag moved every trace's points (what a save writes): a step of the
    // history, so that an undo after it does not take the move back unseen
    // and a redo gives it back.
    return {kTracesMoved, drag == Drag::Move && moved, -1};
}

BackgroundTool::BackgroundTool(EditorToolHost& host)
    : EditorTool(host, {kBackgroundTool, editortexts::kMoveBackgroundCaption, 0, {kBackgroundTool}})
{
}

EditorTool::Drag BackgroundTool::press(const Press&)
{
    VectorEditorState& s = state();
    if (!host().backgroundShown() || s.DessinVtg.empty())
        return Drag::None;
    keepBackgroundPress(s);
    return Drag::Move;
}

void BackgroundTool::drag(QPoint at, PointS, PointS)
{
    moveBackground(state(), at - state().AppuiEcran, host().backgroundShown());
}

EditorTool::Release BackgroundTool::release(const Press&, QPoint, int, Drag, bool)
{
    V_ReporterPoints(state());
    return {};
}

// The frame is no tool a command chooses: it takes every press while a free
// transformation is under way.
FrameTool::FrameTool(EditorToolHost& host) : EditorTool(host, {kNoTool, 0, 0, {}}) {}

// A double click ends the free transformation.
void FrameTool::doubleClick(QPoint) { host().endFreeTransform(); }

EditorTool::Drag FrameTool::press(const Press& p)
{
    if (p.button == Qt::RightButton)
        return Drag::None;
    // The cursor under the pointer says what the press takes: a rotation
    // cursor (41 to 48, anywhere outside the frame) turns it, the centre
    // (49) moves the pivot, a handle scales or stretches, the inside (16)
    // drags the selection.
    VectorEditorState& s = state();
    const SurvolCadre hover = host().frameHover(p.at);
    s.PoigneeTransf = hover.poignee;
    s.ModeRotation = hover.curseur >= 41 && hover.curseur <= 48;
    s.DeplacementCentre = hover.poignee == 9;
    if (hover.poignee == 0 && !s.ModeRotation)
        return Drag::None;
    host().transformFrame(p.here, 0);
    return Drag::Move;
}

void FrameTool::drag(QPoint, PointS here, PointS) { host().transformFrame(here, 1); }
