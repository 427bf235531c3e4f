// The tools that draw and select: creation, point and trace selection, the
// two inflexions.
#include "vector/tools/EditorToolSet.h"

#include "vector/model/EditorTexts.h"
#include "vector/tools/EditorTools.h"
#include "vector/edits/SelectionOps.h"

#include <cmath>

using namespace editortools;

namespace {

// The history step numbers the releases below commit. A Release with step 0 commits none.
constexpr int kTracesMoved = 41;
constexpr int kPointsMoved = 42;
constexpr int kAnchorAdded = 43;
constexpr int kInflexion = 44;
constexpr int kHandleMoved = 45;
constexpr int kTraceClosed = 46;

// Returns the first drawing record, or null when there is none. The tools below read and create
// traces only in that first record.
const icVTG* drawing(const VectorEditorState& state)
{
    return state.DessinVtg.empty() ? nullptr : &state.DessinVtg.front();
}

} // namespace

// --- Creation ---

CreateTool::CreateTool(EditorToolHost& host)
    : EditorTool(host, {kCreate, editortexts::kCreatePointsCaption, 0, {kCreate, kContinue}})
{
}

// The segment a Ctrl press retained is let go when the creation is taken up or left.
void CreateTool::begin() { state().EtatSegment = -1; }
void CreateTool::end() { state().EtatSegment = -1; }

// A fresh trace is started when one is pending or when the trace being created designates no
// trace. Its NbPoints 0 and NbSegments -1 are the counts appendSegment grows from: the first
// anchor gives 3 points and 0 segments, the second gives 6 points and 1 segment.
void CreateTool::startAnchor(PointS p)
{
    VectorEditorState& s = state();
    Tracet& traces = s.DessinVtg.front().Traces;
    if (s.NouveauTraceEnAttente || !s.designe(s.TraceEnCreation)) {
        Segm trace;
        trace.NbPoints = 0;
        trace.NbSegments = -1;
        trace.Format = host().newTraceFormat();
        traces.push_back(trace);
        s.TraceEnCreation = std::int32_t(traces.size()) - 1;
        s.NouveauTraceEnAttente = false;
    }
    // The hover record is cleared and aimed at the trace being created before the anchor is
    // appended. An append that reads the hover trace, as appendSegment does, then lands on that
    // trace rather than on whatever was under the pointer.
    s.SurvolVtg = HoverRecord{};
    s.SurvolVtg.Trace = s.TraceEnCreation;
    host().appendAnchor(p);
}

void CreateTool::continueTrace()
{
    VectorEditorState& s = state();
    const HoverRecord& hover = s.SurvolVtg;
    // Continuing from an end anchor of another trace joins the two traces. The trace being created
    // joins at its last anchor (NbPoints - 2, the middle of its last triple), and the other trace
    // at the hovered anchor.
    if (s.designe(s.TraceEnCreation) && s.TraceEnCreation != hover.Trace) {
        const Segm& own = s.DessinVtg.front().Traces[std::size_t(s.TraceEnCreation)];
        s.JonctionTrace1 = s.TraceEnCreation;
        s.JonctionPoint1 = own.NbPoints - 2;
        s.JonctionTrace2 = hover.Trace;
        s.JonctionPoint2 = hover.Ancre;
        host().joinTraces();
        // After the join, the creation follows the trace the hover record then names, or stops
        // when it names none.
        s.TraceEnCreation = s.designe(s.SurvolVtg.Trace) ? s.SurvolVtg.Trace : -1;
    } else {
        // Anchor 1 is a trace's first anchor. The trace is reversed so that this end becomes its
        // last, and new anchors are appended after it.
        if (hover.Ancre == 1)
            host().reverseTrace(hover.Trace);
        s.TraceEnCreation = hover.Trace;
    }
    s.NouveauTraceEnAttente = false;
}

EditorTool::Drag CreateTool::press(const Press& p)
{
    VectorEditorState& s = state();
    // The kCreate cursor appends an anchor, which needs a drawing record because startAnchor
    // pushes into the first one. Any other cursor continues a trace and needs a designated hovered
    // anchor.
    if (p.cursor == kCreate) {
        if (!drawing(s))
            return Drag::None;
        startAnchor(p.here);
        return Drag::Move;
    }
    if (!s.designe(s.SurvolVtg.Trace, s.SurvolVtg.Ancre))
        return Drag::None;
    continueTrace();
    // The drag starts only when the continuation left a trace to create.
    return s.designe(s.TraceEnCreation) ? Drag::Move : Drag::None;
}

void CreateTool::drag(QPoint, PointS here, PointS)
{
    // Each move puts the last anchor's out-handle at the pointer and mirrors its in-handle through
    // the anchor. With Shift, the out-handle snaps to an axis or a diagonal.
    pullHandles(state(), state().TraceEnCreation, here, host().shift());
    state().ModeRedessin = 13;
}

void CreateTool::movingTraces(std::vector<int>& traces) const { traces.push_back(state().TraceEnCreation); }

EditorTool::Release CreateTool::release(const Press&, QPoint, int cursor, Drag drag, bool moved)
{
    // An anchor press is recorded only when it started a drag, that is, when an anchor was
    // appended. A continuation commits kTraceClosed only when the pointer moved during its drag.
    if (cursor == kCreate)
        return {kAnchorAdded, drag == Drag::Move, 13};
    const bool record = moved && drag == Drag::Move;
    return {record ? kTraceClosed : 0, record, 7};
}

// --- Point selection ---

PointsTool::PointsTool(EditorToolHost& host)
    : EditorTool(host, {kPointTool, editortexts::kSelectPointsCaption, 0, {kPointTool}})
{
}

void PointsTool::cancel() { m_start.clear(); }

bool PointsTool::pickSelectedHandle(QPoint at)
{
    // The handles of the selected anchors are shown with the points tool; the
    // one under the pointer becomes the handle the inflexion tools take.
    VectorEditorState& s = state();
    const HoverRecord hit = s.AncresSelect.empty() ? HoverRecord{} : V_TestPoigneesSelection(s, at.x(), at.y());
    if (!hit.Touche) {
        // The inflexion handles are cleared only when the pointer leaves a handle. Otherwise the
        // handles an inflexion press on a segment set would be wiped on every pointer move.
        if (m_handleHovered) {
            m_handleHovered = false;
            s.TraceInflexion = s.PoigneeActive1 = s.PoigneeActive2 = -1;
        }
        return false;
    }
    m_handleHovered = true;
    s.TraceInflexion = hit.Trace;
    s.PoigneeActive1 = hit.Point;
    s.PoigneeActive2 = -1;
    return true;
}

bool PointsTool::ownCursor(QPoint at, bool ctrl, bool alt, int& cursor)
{
    // With Ctrl held, the selected anchors' handles are not tested and the common cursor choice
    // applies. Otherwise a handle under the pointer arms an inflexion cursor, and Alt picks the
    // asymmetric one.
    if (ctrl || !pickSelectedHandle(at))
        return false;
    cursor = alt ? kAsymmetricInflexion : kSymmetricInflexion;
    return true;
}

EditorTool::Drag PointsTool::press(const Press&)
{
    VectorEditorState& s = state();
    // Every press with this tool clears the trace selection first.
    V_ViderSelectionTraces(s);
    const HoverRecord& hover = s.SurvolVtg;
    const bool onPoint = hover.SurAncre || hover.SurPoignee;
    // With this tool waiting, Ctrl alone on a point only marks a new trace pending, so the next
    // created anchor starts a new trace.
    if (host().ctrl() && !host().alt() && onPoint && isWaiting()) {
        s.NouveauTraceEnAttente = true;
        return Drag::None;
    }
    // Without Shift, the point selection is cleared only when it holds at most one anchor.
    // Pressing one of several selected anchors therefore keeps them all, and they are dragged
    // together.
    if (!host().shift() && s.AncresSelect.size() <= 1)
        V_ViderSelectionPoints(s);
    if (!onPoint)
        return Drag::Band;
    // With Shift, pressing an anchor that is already selected deselects it. The selection as it
    // then stands is the snapshot each drag move offsets from.
    selectPoint(s, hover, host().shift());
    m_start = s.AncresSelectF;
    return Drag::Move;
}

void PointsTool::drag(QPoint, PointS, PointS d)
{
    // Positions are the press snapshot plus the total move d, never the previous move's positions
    // plus a step.
    dragPoints(state(), m_start, d);
    state().ModeRedessin = 7;
}

void PointsTool::movingTraces(std::vector<int>& traces) const
{
    // The two lists can name the same trace, and a trace can appear more than once.
    for (const SelectedAnchorDrawing& a : m_start)
        traces.push_back(a.trace);
    for (const SelectedAnchorScreen& a : state().AncresSelect)
        traces.push_back(a.trace);
}

EditorTool::Release PointsTool::release(const Press& pressed, QPoint at, int, Drag drag, bool moved)
{
    VectorEditorState& s = state();
    if (drag == Drag::Band) {
        // The band spans the press pixel and the release pixel. The selection is kept only when
        // the band added an anchor.
        if (selectAnchorsInBand(s, bandRectangle(pressed.at, at)))
            V_GarderSelectionPoints(s);
    } else if (drag == Drag::Move && moved) {
        // A drag that moved commits kPointsMoved, recorded and flagged as touching only the moved
        // traces. A press without a move commits nothing.
        V_ReporterPoints(s);
        return {kPointsMoved, true, 7, true};
    }
    return {0, false, 7};
}

void PointsTool::click(bool)
{
    // A click on nothing marks a new trace pending for the next creation.
    if (!state().SurvolVtg.Touche)
        state().NouveauTraceEnAttente = true;
}

// --- Trace selection ---

TracesTool::TracesTool(EditorToolHost& host)
    : EditorTool(host, {kTraceTool, editortexts::kSelectTracesCaption, 0, {kTraceTool}})
{
}

void TracesTool::cancel() { m_start.clear(); }

EditorTool::Drag TracesTool::press(const Press&)
{
    VectorEditorState& s = state();
    const HoverRecord& hover = s.SurvolVtg;
    // A press off every trace, or on a hover record that names no trace, starts a band.
    if (!hover.Touche || !s.designe(hover.Trace))
        return Drag::Band;
    selectTrace(s, hover.Trace);
    host().showTraceFormat(hover.Trace);
    // The working traces are copied after the selection is rebuilt, so the drag offsets every
    // selected trace from where it stood at the press.
    m_start = s.TracesTravail;
    return Drag::Move;
}

void TracesTool::drag(QPoint, PointS, PointS d)
{
    dragTraces(state(), m_start, d);
    state().ModeRedessin = 10;
}

void TracesTool::movingTraces(std::vector<int>& traces) const
{
    for (const yTrwc& w : m_start)
        traces.push_back(w.trace);
}

EditorTool::Release TracesTool::release(const Press& pressed, QPoint at, int, Drag drag, bool moved)
{
    VectorEditorState& s = state();
    Release r{0, false, 10};
    if (drag == Drag::Band) {
        // After a band, the selection is rebuilt whether or not the band added a trace.
        selectTracesInBand(s, bandRectangle(pressed.at, at));
        V_ReconstruireSelection(s);
    } else if (drag == Drag::Move && moved) {
        V_ReporterPoints(s);
        r = {kTracesMoved, true, 10, true};
    }
    // The text panel is enabled for the selection after every release, whether it was a band, a
    // move or a plain press.
    host().activateTextPanel();
    return r;
}

void TracesTool::click(bool dragging)
{
    const VectorEditorState& s = state();
    // A click that is not a drag, outside a free transformation, shows the text of the hovered
    // trace.
    if (!dragging && !s.TransfLibreActive && s.designe(s.SurvolVtg.Trace))
        host().showTraceText(s.DessinVtg.front().Traces[std::size_t(s.SurvolVtg.Trace)].Texte);
}

// --- Inflexions ---

InflexionTool::InflexionTool(EditorToolHost& host, bool symmetric, const PointsTool& points)
    : EditorTool(host, symmetric ? ToolIdentity{kSymmetricInflexion, editortexts::kSymmetricInflexionCaption, 0,
                                                {kSymmetricInflexion}}
                                 : ToolIdentity{kAsymmetricInflexion, editortexts::kAsymmetricInflexionCaption, 0,
                                                {kAsymmetricInflexion}}),
      m_symmetric(symmetric), m_points(points)
{
}

void InflexionTool::cancel()
{
    m_segment = false;
    m_ofSelection = false;
    m_trace = m_handle = -1;
}

EditorTool::Drag InflexionTool::press(const Press& p)
{
    VectorEditorState& s = state();
    const HoverRecord& hover = s.SurvolVtg;
    const icVTG* record = drawing(s);
    m_ofSelection = false;
    if (!host().manualHover()) {
        // The handles tested belong to the trace being created when the create tool waits. Failing
        // that, they belong to the trace of the selected-anchor handle the points tool reports,
        // and otherwise to the hovered trace. Under manual hover, SurvolPoignee is used as given.
        int trace = host().waitingTool() == kCreate ? s.TraceEnCreation
                    : m_points.handleHovered()      ? s.TraceInflexion
                                                    : hover.Trace;
        // The tool itself takes the handles the points tool shows, those of
        // the selected anchors.
        if (host().waitingTool() == identity().id) {
            const HoverRecord shown = V_TestPoigneesSelection(s, p.at.x(), p.at.y());
            if (shown.Touche) {
                s.TraceInflexion = trace = shown.Trace;
                s.PoigneeActive1 = shown.Point;
                s.PoigneeActive2 = -1;
                m_ofSelection = true;
            }
        }
        // The symmetric and asymmetric tools run different handle hit tests on the chosen trace.
        s.SurvolPoignee = m_symmetric ? V_TestPoigneesInflexionSym(s, p.at.x(), p.at.y(), trace)
                                      : V_TestPoigneesInflexion(s, p.at.x(), p.at.y(), trace);
    }
    HoverRecord picked = s.SurvolPoignee;
    // When nothing is hit during creation, the out-handle of the last anchor (index NbPoints - 1)
    // is taken, provided the trace has at least one anchor.
    if (!picked.Touche && host().waitingTool() == kCreate && s.designe(s.TraceEnCreation)) {
        // The handles of the anchor just created.
        const Segm& t = record->Traces[std::size_t(s.TraceEnCreation)];
        if (t.NbPoints >= 3) {
            picked = HoverRecord{};
            picked.Touche = picked.SurPoignee = true;
            picked.Trace = s.TraceEnCreation;
            picked.Point = t.NbPoints - 1;
        }
    }
    m_trace = -1;
    m_handle = -1;
    m_segment = false;
    if (picked.Touche && s.designe(picked.Trace, picked.Point)) {
        const Segm& t = record->Traces[std::size_t(picked.Trace)];
        int point = picked.Point;
        // Folded handles: the anchor was taken; its out-handle is pulled out
        // and the in-handle mirrors it.
        const bool folded = Segm::estAncre(point);
        if (folded && point + 1 < t.NbPoints)
            point += 1;
        m_trace = picked.Trace;
        m_handle = point;
        // Points come in triples of in-handle, anchor and out-handle. A handle's anchor is its
        // neighbour, and its opposite is its mirror index: out-handle 5 has anchor 4 and opposite
        // handle 3.
        const int anchor = Segm::estPoigneeEntree(point) ? point + 1 : point - 1;
        const int opposite = 2 * anchor - point;
        m_oppositeLength = 0;
        if (opposite >= 0 && opposite < t.NbPoints) {
            const PointS a = t.Points[std::size_t(anchor)];
            const PointS o = t.Points[std::size_t(opposite)];
            // A folded anchor gets -1, so a symmetric pull mirrors the opposite handle at the
            // pulled handle's own length. Otherwise the opposite handle keeps its length from the
            // press and only turns.
            m_oppositeLength = folded ? -1.0f : std::hypot(o.x - a.x, o.y - a.y);
        }
        return Drag::Move;
    }
    if (hover.Segment >= 1 && s.designe(hover.Trace, -1, hover.Segment)) {
        // A press on a curve segment makes its two inner handles the ones
        // the inflexion tools may take next; the symmetric one drags them.
        const int seg = hover.Segment;
        s.TraceInflexion = hover.Trace;
        // Segment seg runs from anchor 3seg-2 to anchor 3seg+1, so its inner handles are 3seg-1
        // and 3seg; segment 1 gives handles 2 and 3. The asymmetric tool only records them and
        // starts no drag.
        s.PoigneeActive1 = 3 * seg - 1;
        s.PoigneeActive2 = 3 * seg;
        if (m_symmetric) {
            const Segm& t = record->Traces[std::size_t(hover.Trace)];
            m_trace = hover.Trace;
            m_segmentStart = {t.Points[std::size_t(3 * seg - 1)], t.Points[std::size_t(3 * seg)]};
            m_segment = true;
            return Drag::Move;
        }
    }
    return Drag::None;
}

void InflexionTool::drag(QPoint, PointS here, PointS d)
{
    VectorEditorState& s = state();
    const bool shift = host().shift();
    if (!m_segment) {
        // Mirroring follows the canvas cursor at each move, not the tool that took the press.
        const bool symmetric = host().cursor() == kSymmetricInflexion;
        pullInflexionHandle(s, m_trace, m_handle, here, shift, symmetric, m_oppositeLength);
        // The redraw mode is 7 under the points tool, 4 or 3 over a hover hit (symmetric or not),
        // and 1 otherwise.
        s.ModeRedessin = host().waitingTool() == kPointTool ? 7 : s.SurvolVtg.Touche ? (symmetric ? 4 : 3) : 1;
        return;
    }
    const int seg = s.SurvolVtg.Segment;
    // The first inner handle moves by d, snapped with Shift. The second moves by the same snapped
    // offset, so the two handles keep their spacing.
    const PointS free{m_segmentStart[0].x + d.x, m_segmentStart[0].y + d.y};
    const PointS d0 = shift ? constrainToAxes(m_segmentStart[0], free) : free;
    const PointS moved{d0.x - m_segmentStart[0].x, d0.y - m_segmentStart[0].y};
    s.placePoint(m_trace, 3 * seg - 1, d0);
    s.placePoint(m_trace, 3 * seg, PointS{m_segmentStart[1].x + moved.x, m_segmentStart[1].y + moved.y});
    s.ModeRedessin = 4;
}

void InflexionTool::movingTraces(std::vector<int>& traces) const { traces.push_back(m_trace); }

EditorTool::Release InflexionTool::release(const Press&, QPoint, int cursor, Drag drag, bool)
{
    const bool record = drag == Drag::Move;
    // The step depends on the cursor at release. It is recorded only when the press took a handle
    // or a segment.
    Release r{cursor == kSymmetricInflexion ? kInflexion : kHandleMoved, record, record ? 3 : 6};
    if (host().waitingTool() == kPointTool || m_ofSelection) {
        // A handle of a selected anchor: the selection follows its points
        // and its anchors' handles stay shown.
        if (record)
            V_RecalculerTraces(state());
        r.mode = 7;
    }
    return r;
}
