// The automatic weld and the commands on the selected anchors: what is welded
// and closed, where gathered and snapped anchors land, the anchor bounds.
#include "EditorFixtures.h"

#include "vector/edits/AnchorCommands.h"
#include "vector/edits/AutoWeld.h"
#include "vector/model/VectorEditorState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace editorfixtures;

namespace {

// Builds a state whose first drawing holds the given traces, with PrecisionSoudure set to
// `precision`; the precision-zero test below shows that at 0, ends weld only when their
// coordinates round to the same whole numbers.
VectorEditorState withTraces(Tracet traces, int precision = 1)
{
    VectorEditorState s;
    s.DessinVtg.front().Traces = std::move(traces);
    s.PrecisionSoudure = precision;
    return s;
}

const Tracet& traces(const VectorEditorState& s) { return s.DessinVtg.front().Traces; }

// A straight open trace through the anchors, handles on the anchors.
Segm line(std::initializer_list<PointS> anchors)
{
    // Each anchor is pushed three times (in-handle, anchor, out-handle on one spot), so anchor k
    // sits at index 3k + 1. Four anchors give 12 points and NbSegments = 12 / 3 - 1 = 3, with one
    // zeroed length per segment. A single anchor gives 3 points and no segment. Screen points are
    // the float points rounded with lround.
    Segm t;
    for (const PointS& p : anchors)
        for (int k = 0; k < 3; ++k) {
            t.Points.push_back(p);
            t.PointsEcran.push_back(QPoint(int(std::lround(p.x)), int(std::lround(p.y))));
        }
    t.NbPoints = int(t.Points.size());
    t.NbSegments = t.NbPoints / 3 - 1;
    t.LongueursSegments.assign(std::size_t(t.NbSegments), 0);
    return t;
}

// `point` must be an anchor index (3k + 1) so that i - 1 and i + 1 are its handles. The float and
// screen triples are pushed together, so AncresSelectF and AncresSelect stay index-aligned.
void select(VectorEditorState& s, int trace, int point)
{
    const Segm& t = traces(s)[std::size_t(trace)];
    const auto i = std::size_t(point);
    s.AncresSelectF.push_back({trace, point, t.Points[i - 1], t.Points[i], t.Points[i + 1]});
    s.AncresSelect.push_back({trace, point, t.PointsEcran[i - 1], t.PointsEcran[i], t.PointsEcran[i + 1]});
}

PointS at(const VectorEditorState& s, int trace, int point) { return traces(s)[std::size_t(trace)].Points[std::size_t(point)]; }

// Checks a point within 1e-3 and labels any failure with `what`.
void expectAt(PointS p, float x, float y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-3) << what;
    EXPECT_NEAR(p.y, y, 1e-3) << what;
}

} // namespace

// The ends (0, 0) and (0.4, 0.3) meet within precision 1 on the same trace, so they count as one
// closure and no weld, and candidate state 2 is read for anchor 1. After welding, the last anchor
// (NbPoints - 2) equals the first anchor (index 1) in both float and screen points.
TEST(AutoWeld, AnOpenTraceWhoseEndsTouchIsClosed)
{
    VectorEditorState s = withTraces({line({{0, 0}, {100, 0}, {100, 100}, {0.4f, 0.3f}})});
    autoweld::V_CompterSoudures(s);
    EXPECT_EQ(s.NbSoudures, 0);
    EXPECT_EQ(s.NbFermetures, 1);
    EXPECT_EQ(autoweld::V_EtatCandidat(s, 0, 1), 2);
    autoweld::V_SouderTout(s);
    const Segm& t = traces(s)[0];
    EXPECT_EQ(t.Ferme, 1);
    EXPECT_EQ(t.Points[std::size_t(t.NbPoints - 2)], t.Points[1]);
    EXPECT_EQ(t.PointsEcran[std::size_t(t.NbPoints - 2)], t.PointsEcran[1]);
}

TEST(AutoWeld, AtPrecisionZeroEndsWeldWhenTheyRoundAlike)
{
    struct Case {
        float second;
        int welds;
    };
    // Ends 10.4 and 9.6 both round to 10 and weld. With 10.6, which rounds to 11, nothing welds.
    for (const Case c : {Case{9.6f, 1}, Case{10.6f, 0}}) {
        VectorEditorState s = withTraces({line({{-50, 0}, {10.4f, 0}}), line({{c.second, 0}, {80, 0}})}, 0);
        autoweld::V_CompterSoudures(s);
        EXPECT_EQ(s.NbSoudures, c.welds) << c.second;
    }
}

TEST(AutoWeld, AChainWeldsIntoOneTraceAndALoneAnchorStays)
{
    // Out of order: the chain runs trace 2, trace 0, trace 3; trace 1 is a lone marker.
    const Tracet drawing = {line({{100, 0}, {200, 0}}), line({{500, 500}}), line({{0, 0}, {100, 0}}),
                            line({{200, 0}, {300, 0}})};
    VectorEditorState s = withTraces(drawing);
    autoweld::V_CompterSoudures(s);
    EXPECT_EQ(s.NbSoudures, 2);
    EXPECT_EQ(s.NbFermetures, 0);
    // Both welds are one command: one step.
    EXPECT_EQ(autoweld::V_SouderTout(s), (Engagement{56, true}));
    // The three chained traces merge into the one at index 0, and the lone marker keeps its 3
    // points, so two traces remain.
    ASSERT_EQ(traces(s).size(), 2u);
    const Segm& chain = traces(s)[0];
    EXPECT_EQ(chain.NbPoints, 12);
    std::vector<QPoint> anchors;
    // Stepping by 3 from index 1 reads only the anchors, which must run 0, 100, 200, 300 in order
    // even though the input traces were shuffled.
    for (int i = 1; i < chain.NbPoints; i += 3)
        anchors.push_back(chain.PointsEcran[std::size_t(i)]);
    EXPECT_EQ(anchors, (std::vector<QPoint>{QPoint(0, 0), QPoint(100, 0), QPoint(200, 0), QPoint(300, 0)}));
    EXPECT_EQ(traces(s)[1].NbPoints, 3);
}

TEST(AutoWeld, NothingToWeldChangesNothing)
{
    // The ends at 50 and 60 are too far apart to weld, and the single-anchor trace has no partner.
    // An empty Engagement then marks that no command was recorded.
    const Tracet drawing = {line({{0, 0}, {50, 0}}), line({{60, 0}, {90, 0}}), line({{7, 7}})};
    VectorEditorState s = withTraces(drawing);
    autoweld::V_CompterSoudures(s);
    EXPECT_EQ(s.NbSoudures + s.NbFermetures, 0);
    EXPECT_EQ(autoweld::V_SouderTout(s), Engagement{});
    EXPECT_EQ(traces(s), drawing);
}

TEST(AnchorCommands, GatheringMovesAnchorsOntoTheirMeanWithTheirHandles)
{
    Segm ring = trace({flat(0, 0), flat(100, 0), flat(100, 100), flat(0, 0)}, true);
    Segm other = trace({flat(300, 300), flat(200, 200)});
    {
        VectorEditorState s = withTraces({ring, other});
        select(s, 1, 1);
        EXPECT_EQ(anchorcommands::V_DE11_Coord(s), Engagement{});
        EXPECT_EQ(traces(s)[1], other);
    }
    VectorEditorState s = withTraces({ring, other});
    select(s, 0, 1); // a closed trace's first anchor: its closing copy follows
    select(s, 0, 4);
    select(s, 1, 1);
    EXPECT_EQ(anchorcommands::V_DE11_Coord(s), (Engagement{59, true}));
    // The selected anchors are (0, 0), (100, 0) and (300, 300), so their mean is (400 / 3, 100).
    const float cx = 400.0f / 3, cy = 100.0f;
    // Index 10 is the ring's closing copy of anchor 1, so it must move with it. Each handle must
    // keep its 10-unit offset around the new anchor.
    for (const auto& [t, i] : {std::pair{0, 1}, {0, 4}, {1, 1}, {0, 10}}) {
        expectAt(at(s, t, i), cx, cy, "anchor");
        expectAt(at(s, t, i - 1), cx - 10, cy, "in-handle");
        expectAt(at(s, t, i + 1), cx + 10, cy, "out-handle");
    }
}

TEST(AnchorCommands, SnappingNeverLandsOnTheAnchorsOwnEnds)
{
    {
        VectorEditorState s = withTraces({line({{0, 0}, {100, 0}, {200, 0}})});
        select(s, 0, 4);
        EXPECT_EQ(anchorcommands::V_DE12_Ajust(s), (Engagement{60, true}));
        // The nearest samples left are at t = 0.1 and 0.9: 100 x (3 x 0.1² x 0.9 + 0.1³) = 2.8 away.
        EXPECT_NEAR(std::abs(at(s, 0, 4).x - 100), 2.8, 0.01);
        EXPECT_EQ(at(s, 0, 4).y, 0);
    }
    // A second trace ending at (100, 1) offers a point off the anchor's own trace, and the anchor
    // lands exactly there.
    VectorEditorState s = withTraces({line({{0, 0}, {100, 0}, {200, 0}}), line({{100, 1}, {100, 50}})});
    select(s, 0, 4);
    anchorcommands::V_DE12_Ajust(s);
    expectAt(at(s, 0, 4), 100, 1, "onto the other trace");
}

TEST(AnchorCommands, InitialisingFoldsTheSelection)
{
    const Segm ring = trace({flat(0, 0), flat(100, 0), flat(100, 100), flat(0, 0)}, true);
    const Segm other = trace({flat(300, 300), flat(200, 200)});
    {
        VectorEditorState s = withTraces({ring, other});
        // Selecting the closing anchor also folds the first anchor. Both anchors' handles (indices
        // 0, 2, 9 and 11) collapse onto (0, 0).
        select(s, 0, 10); // the closing anchor: the first folds with it
        EXPECT_EQ(anchorcommands::initialiserPoints(s), anchorcommands::Initialise::Ancres);
        for (int i : {0, 1, 2, 9, 11})
            expectAt(at(s, 0, i), 0, 0, "folded");
        EXPECT_EQ(traces(s)[1], other);
    }
    {
        VectorEditorState s = withTraces({ring, other});
        // With a trace selected by its index string and no anchor selected, only trace 1's handles
        // fold onto their anchors. A second call finds nothing to do and leaves the traces equal.
        s.TracesSelect = {QStringLiteral("1")};
        EXPECT_EQ(anchorcommands::initialiserPoints(s), anchorcommands::Initialise::Traces);
        expectAt(at(s, 1, 0), 300, 300, "first in-handle");
        expectAt(at(s, 1, 5), 200, 200, "last out-handle");
        EXPECT_EQ(traces(s)[0], ring);
        // Folded already: nothing to change, the drawing as it was.
        const Tracet folded = traces(s);
        EXPECT_EQ(anchorcommands::initialiserPoints(s), anchorcommands::Initialise::AlreadyFolded);
        EXPECT_EQ(traces(s), folded);
    }
    VectorEditorState s = withTraces({ring});
    // No anchor or trace selected: Rien, and the drawing is untouched.
    EXPECT_EQ(anchorcommands::initialiserPoints(s), anchorcommands::Initialise::Rien);
    EXPECT_EQ(traces(s)[0], ring);
}

TEST(AnchorCommands, AnchorBounds)
{
    EqVTG drawing(1);
    // An empty drawing still gives fixed bounds. Anchors at (0, 0) and (1000, 400) move only the
    // first and fourth values.
    EXPECT_EQ(anchorcommands::V_BornesAncres(drawing), (std::array<int, 4>{99101, 1800, 99101, 1800}));
    drawing.front().Traces = {trace({flat(0, 0)}), trace({flat(1000, 400)})};
    EXPECT_EQ(anchorcommands::V_BornesAncres(drawing), (std::array<int, 4>{-700, 1800, -700, 2400}));
}
