#pragma once

#include "vector/model/EditorRecords.h"
#include "vector/look/EditorRendering.h"
#include "vector/model/VectorEditorState.h"

#include "records/Geometry.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <unordered_map>
#include <vector>

// What lies under the pointer in the vector editor: anchors and handles, the
// curves of the traces, the retained segment and trace, the two trace ends to
// weld, the inflexion handles and the handles of the free-transformation frame.
// The tests only fill hover records; the tool modes run them on pointer moves
// and presses and choose the cursors from them.
//
// Positions X, Y are integer screen positions. A trace, point or segment the
// drawing lacks counts as none.

// The half-size of the box about a point on the screen: a point's box runs
// from (x - 3, y - 3) included to (x + 3, y + 3) excluded.
inline constexpr int kBoitePoint = 3;
// How near a curve sample must be on both axes: 2 screen pixels (also the frame's handles).
inline constexpr int ToleranceSurvol = 2;
// How near a sample of the retained segment must be on both axes.
inline constexpr float ToleranceCourbe = 0.6f;

// Whether a curve sample (screen position, not rounded) lights the curve for a
// pointer at (X, Y): rounded, it lies within ToleranceSurvol pixels of the
// pointer on both axes.
bool echantillonSurvole(PointS sample, int X, int Y);

// The sample of the segment P0..P3 (screen points) nearest to `pointer` among
// those that light it for the pointer rounded to the pixel (echantillonSurvole):
// its index in the Bézier tables, -1 when none does. What a click on a lit
// segment acts on.
int echantillonLePlusProche(const QPoint* p, PointS pointer);

// Whether a handle under the pointer hides the curves beneath it (the tools
// that take handles), or the curves come first (the tools that act on the lit
// curve, which take no handle).
enum class Poignees { CachentCourbes, SousCourbes };

// Anchors and handles of every trace, then the curves of every trace.
// The first anchor hit ends the search and the record describes that anchor
// only; a handle hit is kept (the last one found) and hides every curve, or
// with SousCourbes is given only where no curve is hit.
// Without a point hit, the first curve sample within 2 pixels gives the trace
// and the segment (from 1).
HoverRecord V_TestPointsTrace(const VectorEditorState& state, int X, int Y,
                              Poignees poignees = Poignees::CachentCourbes);

// The curve of the retained segment (NoSegment of TraceSegment): the first
// sample closer than 0.6 pixel on both axes. Empty when no segment is retained.
HoverRecord V_TestCourbeSegment(const VectorEditorState& state, int X, int Y);

// The anchors of the retained trace: the first whose box holds the pointer.
HoverRecord V_TestAncresTrace(const VectorEditorState& state, int X, int Y);

// Whether the rounded end `tested` lies in the weld box of half-side
// `precision` (drawing units) about `centre`; at precision 0 both round alike.
bool dansBoiteSoudure(PointS centre, QPoint tested, int precision);

// The end anchors of two different open traces at the drawing point P: both
// records filled when P (rounded) lies in the weld boxes of an end of one trace
// and an end of another. The box about an end runs from round(x - w) to
// round(x + w) (w the weld precision, the far edges excluded); at precision 0
// it is the end's rounded point.
PaireSurvol V_TestExtremites(const VectorEditorState& state, PointS P);

// The handles of `trace` the inflexion tools may take (PoigneeActive1 and 2):
// the first whose box holds the pointer.
HoverRecord V_TestPoigneesInflexion(const VectorEditorState& state, int X, int Y, int trace);
// The same; a handle folded onto its anchor (less than 2 drawing units from
// the anchor and from the other handle on each axis) gives the anchor instead.
HoverRecord V_TestPoigneesInflexionSym(const VectorEditorState& state, int X, int Y, int trace);

// The handle of a selected anchor whose box holds the pointer (Point its
// index, SurPoignee set); a pointer in the box of the handle's own anchor
// takes the anchor, so that a handle folded onto it never hides it.
HoverRecord V_TestPoigneesSelection(const VectorEditorState& state, int X, int Y);

// The index in AncresSelect of the entry of the record's trace and anchor; -1 when none.
int V_IndexPointSelectionne(const VectorEditorState& state, const HoverRecord& record);

// Retains the segment SurvolPoints found (nothing when it found no curve).
void V_RetenirSegment(VectorEditorState& state, int genre);

// The frame handle under the pointer and the cursor to show.
struct SurvolCadre {
    int poignee = 0;     // 1..8 a handle, 9 the centre, 12 inside the frame, 0 none
    int compagnon = 0;   // the opposite handle (9 - handle); 40 inside the frame
    int curseur = 0;     // cursor number for imDV
};
// Hover over the free-transformation frame CadreTransfVtg; sets DansCadre.
// The caller sets the cursor on imDV (CursorTable::setToolMode).
SurvolCadre V_CurseurSurvol(VectorEditorState& state, int X, int Y);

// The hovered-trace highlight of a hover record: the hit curve's segment
// (kind 1) or the hit point's trace (kind 0); no trace when nothing was hit.
editorpaint::Highlight surbrillanceSurvol(const HoverRecord& record);

// The points, curves and trace ends of the drawing by cells of their
// positions, so that the pointer's tests look only at what lies near it. It
// answers as V_TestPointsTrace and V_TestExtremites do. It is made for the
// traces as they are: whoever changes them says so (drawingChanged), and the
// next prepare compares the traces with prints kept of them and indexes again
// only the traces that changed, were added or removed; a drawing whose
// traces' array or count changed unwarned is compared as well. A caller that
// knows which traces changed names them (tracesChanged): only those are
// read. It makes itself again when the zoom, the view or the weld precision
// changed (invalidate forces it).
class HoverIndex {
public:
    void invalidate() { m_valid = false; }
    void drawingChanged() { m_compare = true; }
    // Only these traces changed, the traces' array and count staying as they
    // were: the next prepare indexes them alone again.
    void tracesChanged(const std::vector<int>& traces);
    bool valid() const { return m_valid; }
    // Made for the state's drawing unless it already is.
    void prepare(const VectorEditorState& state);
    HoverRecord testPoints(const VectorEditorState& state, int X, int Y,
                           Poignees poignees = Poignees::CachentCourbes) const;
    PaireSurvol testEnds(const VectorEditorState& state, PointS P) const;

private:
    struct Key {
        ZoomView view;
        int precision = 0;
        bool operator==(const Key&) const = default;
    };
    // Each entry keeps what its first test reads, so that the entries far
    // from the pointer are passed over without reading the traces. Entries
    // name their trace by a slot, which follows the trace when traces before
    // it come or go; the entries of a trace that changed stay behind in their
    // cells with a slot that names no trace, until the index is made again.
    struct Entry {
        std::int32_t slot;
        std::int32_t index; // point index, segment (0-based) or end point
    };
    struct PointEntry {
        std::int32_t slot;
        std::int32_t index;
        QPoint at;
    };
    struct SegmentEntry {
        std::int32_t slot;
        std::int32_t index;
        QRect box; // the control points' box grown past the hover's reach
    };
    template <typename T>
    using Cells = std::unordered_map<std::uint64_t, std::vector<T>>;

    void rebuild(const Tracet* traces, int precision);
    // The named traces indexed again; the others are as they were.
    void reindex(const Tracet& traces, const std::vector<int>& named, int precision);
    // Trace t's entries left behind.
    void leave(int t);
    bool tooManyLeft() const;
    // Indexes trace t under a new slot; returns the slot.
    std::int32_t add(const Tracet& traces, std::size_t t, int precision);
    // The trace a slot names now, -1 for none.
    int traceOf(std::int32_t slot) const { return m_slotTrace[std::size_t(slot)]; }

    bool m_valid = false;
    bool m_compare = false;
    std::vector<int> m_named; // the traces said changed, sorted
    Key m_key;
    const void* m_traces = nullptr;
    std::vector<std::uint64_t> m_prints;    // per trace, what the index read of it
    std::vector<std::int32_t> m_traceSlot;  // per trace, its slot
    std::vector<std::int32_t> m_slotTrace;  // per slot, its trace or -1
    std::vector<std::int32_t> m_slotEntries; // per slot, the entries it holds
    std::size_t m_live = 0, m_dead = 0;     // entries of traces, entries left behind
    Cells<PointEntry> m_points;     // screen points, by the cell of the point
    Cells<SegmentEntry> m_segments; // segments, in every cell their grown box meets
    Cells<Entry> m_ends;            // open traces' end points in drawing units
};

// The hover tests a pointer move runs, in order, into SurvolPoints,
// SurvolCourbe, SurvolAncres and SurvolExtremites (at the pointer in drawing
// units); through the index when one is given (prepared for the state).
void V_TestsSurvol(VectorEditorState& state, int X, int Y, const HoverIndex* index = nullptr,
                   Poignees poignees = Poignees::CachentCourbes);
