// Lining up, spacing and placing anchors: the projections and spacings on
// selected anchors and on selected traces, the refusals, a closed ring, a
// trace of one anchor, the typed place of the anchors and its boxes.
#include "vector/edits/AlignSpace.h"
#include "vector/model/VectorEditorState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Anchors = std::vector<PointS>;
// Every helper and check below relies on this one offset, so an edit that moves an anchor must
// move its handles by the same amount.
constexpr float kReach = 10; // handles lie 10 units before and after each anchor, across

// An open (or closed: the first anchor repeated at the end) trace through the anchors.
Segm trace(const Anchors& anchors, bool closed = false)
{
    // A closed trace repeats its first anchor at the end, so it has as many segments as distinct
    // anchors.
    Anchors all = anchors;
    if (closed)
        all.push_back(anchors.front());
    Segm s;
    for (const PointS& a : all)
        for (float dx : {-kReach, 0.0f, kReach}) {
            s.Points.push_back(PointS{a.x + dx, a.y});
            // Screen points are the drawing points rounded, so expectHandlesFollow can check that
            // an edit refreshed them.
            s.PointsEcran.push_back(QPoint(int(std::lround(a.x + dx)), int(std::lround(a.y))));
        }
    s.NbPoints = int(s.Points.size());
    s.NbSegments = int(all.size()) - 1;
    // Lengths stay zero: the tests compare points only.
    s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
    s.Ferme = closed ? 1 : 0;
    return s;
}

// Every test builds its traces in the state's first drawing record.
Tracet& traces(VectorEditorState& s) { return s.DessinVtg.front().Traces; }

// Selects anchor k (counted from 0) of a trace, as the point tool does.
void selectAnchor(VectorEditorState& s, int t, int k)
{
    const Segm& tr = traces(s)[std::size_t(t)];
    // Anchor k sits at index 3k+1, between its in-handle at 3k and its out-handle at 3k+2. For
    // example, k = 2 gives indices 6, 7 and 8.
    const auto i = std::size_t(3 * k + 1);
    s.AncresSelectF.push_back({t, int(i), tr.Points[i - 1], tr.Points[i], tr.Points[i + 1]});
    s.AncresSelect.push_back({t, int(i), tr.PointsEcran[i - 1], tr.PointsEcran[i], tr.PointsEcran[i + 1]});
}

Anchors anchorsOf(const Segm& s)
{
    Anchors a;
    // The loop steps by three from index 1 and stops before the last out-handle, visiting anchors
    // only.
    for (int i = 1; i + 1 < s.NbPoints; i += 3)
        a.push_back(s.Points[std::size_t(i)]);
    return a;
}

// Every anchor still has its handles kReach before and after it, and every
// coordinate is finite.
void expectHandlesFollow(const Segm& s, const std::string& what)
{
    for (int i = 1; i + 1 < s.NbPoints; i += 3) {
        const PointS in = s.Points[std::size_t(i - 1)], a = s.Points[std::size_t(i)], out = s.Points[std::size_t(i + 1)];
        for (const PointS p : {in, a, out})
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << what;
        EXPECT_NEAR(a.x - in.x, kReach, 1e-3) << what << " anchor " << i;
        EXPECT_NEAR(out.x - a.x, kReach, 1e-3) << what << " anchor " << i;
        EXPECT_NEAR(in.y, a.y, 1e-3) << what << " anchor " << i;
        EXPECT_NEAR(out.y, a.y, 1e-3) << what << " anchor " << i;
        // A command that moves a drawing point must also update its rounded screen copy.
        EXPECT_EQ(s.PointsEcran[std::size_t(i)], QPoint(int(std::lround(a.x)), int(std::lround(a.y)))) << what;
    }
}

void expectAnchors(const Segm& s, const Anchors& expected, const std::string& what)
{
    const Anchors got = anchorsOf(s);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k].x, expected[k].x, 1e-3) << what << " anchor " << k;
        EXPECT_NEAR(got[k].y, expected[k].y, 1e-3) << what << " anchor " << k;
    }
}

// Answered when an edit is recorded; kRepaintOnly is answered when a command refuses and only
// repaints.
const Engagement kRecorded{alignspace::kOperation, true};
const Engagement kRepaintOnly{alignspace::kOperation, false};

TEST(AlignSpace, CommandsOnPointsAndTraces)
{
    struct Case {
        const char* name;
        std::vector<Anchors> open;
        bool lastClosed;                         // the last trace of `open` is closed
        std::vector<std::pair<int, int>> points; // selected anchors (trace, anchor from 0), in order
        std::vector<int> selectedTraces;         // used when no anchor is selected
        int code;
        int message;
        Engagement engagement;
        std::vector<Anchors> expected;           // empty: every trace as it was
    };
    // Worked projections: code 1 sets every y to the first selected anchor's y, so (50, 20)
    // becomes (50, 0). Code 4 drops (0, 10) perpendicularly onto the line from (0, 0) to (10, 10),
    // landing at (5, 5).
    const Anchors three = {{0, 0}, {50, 20}, {100, 0}};
    // On this slant, the line from (0, 0) to (100, 50) has y = x/2. Code 3 moves (30, 10) across
    // to x = 20, and code 5 moves it up to y = 15.
    const Anchors slant = {{0, 0}, {30, 10}, {100, 50}};
    // Code 11 sorts by x: (0, 10) and (100, 10) stay as the ends, and (20, -5) and (50, 40) take x
    // 100/3 and 200/3 on y = 10. Code 13 puts (30, 10) and (100, 50) at x 0 with y 25 and 50.
    const Case cases[] = {
        {"code 1 on three points", {three}, false, {{0, 0}, {0, 1}, {0, 2}}, {}, 1, 0, kRecorded,
         {{{0, 0}, {50, 0}, {100, 0}}}},
        {"code 4 on a horizontal line", {three}, false, {{0, 0}, {0, 1}, {0, 2}}, {}, 4, 0, kRecorded,
         {{{0, 0}, {50, 0}, {100, 0}}}},
        {"code 2 on the first's vertical", {slant}, false, {{0, 1}, {0, 0}, {0, 2}}, {}, 2, 0, kRecorded,
         {{{30, 0}, {30, 10}, {30, 50}}}},
        {"code 3 moves across onto the line", {slant}, false, {{0, 0}, {0, 1}, {0, 2}}, {}, 3, 0, kRecorded,
         {{{0, 0}, {20, 10}, {100, 50}}}},
        {"code 4 onto a slanted line", {{{0, 0}, {0, 10}, {10, 10}}}, false, {{0, 0}, {0, 1}, {0, 2}}, {}, 4, 0,
         kRecorded, {{{0, 0}, {5, 5}, {10, 10}}}},
        {"code 5 moves up onto the line", {slant}, false, {{0, 0}, {0, 1}, {0, 2}}, {}, 5, 0, kRecorded,
         {{{0, 0}, {30, 15}, {100, 50}}}},
        {"code 12 on four points sorted by y", {{{30, 60}, {5, 10}, {0, 0}, {25, 45}}}, false,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {}, 12, 0, kRecorded, {{{30, 60}, {10, 20}, {0, 0}, {20, 40}}}},
        {"code 11 on points out of order", {{{100, 10}, {0, 10}, {50, 40}, {20, -5}}}, false,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {}, 11, 0, kRecorded,
         {{{100, 10}, {0, 10}, {200.0f / 3, 10}, {100.0f / 3, 10}}}},
        {"code 13 over two traces", {{{0, 0}, {30, 10}}, {{100, 50}}}, false, {{0, 0}, {1, 0}, {0, 1}}, {}, 13, 0,
         kRecorded, {{{0, 0}, {0, 25}}, {{0, 50}}}},
        {"two points are too few to space", {three}, false, {{0, 0}, {0, 2}}, {}, 11, 1283, kRepaintOnly, {}},
        {"one point is too few to line up", {three}, false, {{0, 1}}, {}, 1, 1282, kRepaintOnly, {}},
        {"one trace of one anchor", {{{40, 40}}}, false, {}, {0}, 1, 1282, kRepaintOnly, {}},
        {"two traces with code 1", {{{0, 5}, {50, 30}, {90, 60}}, {{10, 100}, {60, 80}}}, false, {}, {0, 1}, 1, 0,
         kRecorded, {{{0, 5}, {50, 5}, {90, 5}}, {{10, 100}, {60, 100}}}},
        {"a closed trace in traces mode", {{{0, 0}, {100, 0}, {50, 80}}}, true, {}, {0}, 11, 534, {}, {}},
        {"an open trace before a closed one", {three, {{0, 0}, {100, 0}, {50, 80}}}, true, {}, {0, 1}, 1, 534, {},
         {}},
        {"unknown code", {three}, false, {{0, 0}, {0, 1}, {0, 2}}, {}, 6, 0, {}, {}},
        {"nothing selected", {three}, false, {}, {}, 1, 0, {}, {}},
    };
    // Each case gets a fresh state, so no selection or redraw mode carries over.
    for (const Case& c : cases) {
        VectorEditorState s;
        for (std::size_t t = 0; t < c.open.size(); ++t)
            traces(s).push_back(trace(c.open[t], c.lastClosed && t + 1 == c.open.size()));
        for (const auto& [t, k] : c.points)
            selectAnchor(s, t, k);
        for (int t : c.selectedTraces)
            s.TracesSelect.append(QString::number(t));
        // A copy kept for the cases where every trace must come out unchanged.
        const Tracet before = traces(s);

        const alignspace::Resultat resultat = alignspace::V_AlignerEspacer(s, c.code);
        EXPECT_EQ(resultat.message, c.message) << c.name;
        EXPECT_EQ(resultat.engagement, c.engagement) << c.name;
        // Refusals and unknown codes must leave every point as it was, not just report a message.
        if (c.expected.empty()) {
            EXPECT_EQ(traces(s), before) << c.name;
            continue;
        }
        for (std::size_t t = 0; t < c.expected.size(); ++t) {
            expectAnchors(traces(s)[t], c.expected[t], c.name);
            expectHandlesFollow(traces(s)[t], c.name);
        }
        // The selection's copies follow their anchors.
        for (const SelectedAnchorDrawing& a : s.AncresSelectF)
            EXPECT_EQ(a.ancre, traces(s)[std::size_t(a.trace)].Points[std::size_t(a.point)]) << c.name;
    }
}

TEST(AlignSpace, AWholeClosedRingIsSpacedOverItsDistinctAnchorsAndStaysClosed)
{
    const Anchors ring = {{0, 0}, {40, 70}, {100, 20}, {60, -30}};
    for (int code : {11, 12, 13}) {
        VectorEditorState s;
        traces(s).push_back(trace(ring, true));
        // k reaches ring.size(), which selects the closing repeat of the first anchor as well.
        for (int k = 0; k <= int(ring.size()); ++k) // the closing anchor too
            selectAnchor(s, 0, k);
        const alignspace::Resultat resultat = alignspace::V_AlignerEspacer(s, code);
        EXPECT_EQ(resultat.engagement, kRecorded) << code;
        const Segm& t = traces(s)[0];
        EXPECT_EQ(t.Ferme, 1);
        // The closing anchor and its handles must still equal the first three points, or the ring
        // would open.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t.Points[std::size_t(t.NbPoints - 3 + k)], t.Points[std::size_t(k)]) << code;
        expectHandlesFollow(t, "ring");
        // Four distinct anchors, three even steps: no two share a place.
        Anchors a = anchorsOf(t);
        // The closing repeat is dropped, so the spacing is measured over the four distinct anchors
        // only.
        a.pop_back();
        // Code 11 spaces along x, while codes 12 and 13 space along y.
        const auto key = [code](PointS p) { return code == 11 ? p.x : p.y; };
        std::vector<float> keys;
        for (PointS p : a)
            keys.push_back(key(p));
        std::sort(keys.begin(), keys.end());
        // Four keys give three gaps, so each step is a third of the range.
        const float step = (keys.back() - keys.front()) / 3;
        EXPECT_GT(step, 0) << code;
        for (std::size_t k = 1; k < keys.size(); ++k)
            EXPECT_NEAR(keys[k] - keys[k - 1], step, 1e-3) << code;
    }
}

TEST(AlignSpace, SpacingTracesOfThreeThreeAndOneAnchorsLeavesTheLoneAnchor)
{
    VectorEditorState s;
    traces(s).push_back(trace({{0, 0}, {70, 5}, {100, 50}}));
    traces(s).push_back(trace({{10, 200}, {11, 290}, {40, 260}}));
    traces(s).push_back(trace({{300, 300}}));
    const Segm lone = traces(s)[2];
    for (int t : {0, 1, 2})
        s.TracesSelect.append(QString::number(t));
    // In traces mode each trace keeps its first and last anchors and spaces the others between
    // them. The middle of (0, 0) to (100, 50) becomes (50, 25). In the second trace, (11, 290)
    // becomes (25, 230), the midpoint of (10, 200) and (40, 260).
    const alignspace::Resultat resultat = alignspace::V_AlignerEspacer(s, 12);
    EXPECT_EQ(resultat, (alignspace::Resultat{0, kRecorded}));
    expectAnchors(traces(s)[0], {{0, 0}, {50, 25}, {100, 50}}, "first");
    expectAnchors(traces(s)[1], {{10, 200}, {25, 230}, {40, 260}}, "second");
    // A trace of one anchor has nothing to space, so it stays equal to its copy.
    EXPECT_EQ(traces(s)[2], lone);
    for (const Segm& t : traces(s))
        expectHandlesFollow(t, "spaced");
    EXPECT_EQ(s.ModeRedessin, alignspace::kRedessinTraces);
}

TEST(AlignSpace, TypedPlaceMovesEverySelectedAnchorAndItsHandles)
{
    for (bool identique : {true, false}) {
        VectorEditorState s;
        traces(s).push_back(trace({{0, 0}, {50, 20}, {100, 0}}));
        traces(s).push_back(trace({{0, 0}, {100, 0}, {50, 80}}, true));
        selectAnchor(s, 0, 1);
        selectAnchor(s, 1, 3); // the closing anchor: the first moves with it
        const Tracet before = traces(s);
        // The fields are the anchor, then the in-handle, then the out-handle, then the flag. When
        // the flag is true, the typed handles are ignored and the handles keep their own offsets.
        alignspace::Position place{{12.5f, -4}, {1, 2}, {3, 4}, identique};
        EXPECT_EQ(alignspace::V_PositionnerPoints(s, place), kRecorded);
        // Index 4 is anchor 1 of the open trace. Indices 1 and 10 are the closed trace's first
        // anchor and its closing repeat, which move together.
        for (const auto& [t, i] : {std::pair{0, 4}, std::pair{1, 1}, std::pair{1, 10}}) {
            const Segm& tr = traces(s)[std::size_t(t)];
            EXPECT_EQ(tr.Points[std::size_t(i)], (PointS{12.5f, -4})) << identique;
            // Handles kept at kReach: 12.5 - 10 = 2.5 and 12.5 + 10 = 22.5, at the anchor's new y
            // of -4.
            const PointS in = identique ? PointS{2.5f, -4} : PointS{1, 2};
            const PointS out = identique ? PointS{22.5f, -4} : PointS{3, 4};
            EXPECT_EQ(tr.Points[std::size_t(i - 1)], in) << identique << " " << t;
            EXPECT_EQ(tr.Points[std::size_t(i + 1)], out) << identique << " " << t;
        }
        // Nothing else moved.
        EXPECT_EQ(traces(s)[0].Points[1], before[0].Points[1]);
        EXPECT_EQ(traces(s)[1].Points[4], before[1].Points[4]);
    }
    VectorEditorState none;
    traces(none).push_back(trace({{0, 0}, {50, 20}}));
    // With no anchor selected, the command answers an empty engagement.
    EXPECT_EQ(alignspace::V_PositionnerPoints(none, {}), Engagement{});
}

TEST(AlignSpace, TagsAndTypedCoordinates)
{
    // The last two digits give the code when the command knows it, so 130611 gives 11. Tags 130506
    // (code 6) and 130199 (code 99) give -1, as do tags of another length or a negative sign.
    const std::pair<qint64, int> tags[] = {{130101, 1}, {130505, 5}, {130611, 11}, {130813, 13}, {13010, -1},
                                           {1301, -1},  {130199, -1}, {130506, -1}, {-130101, -1}};
    for (const auto& [tag, code] : tags)
        EXPECT_EQ(alignspace::codeDuTag(tag), code) << tag;

    // A comma or a dot may mark decimals, and a single leading minus is allowed. A lone sign, an
    // inner or doubled minus, two separators, an empty text and a value beyond float range are
    // refused.
    const std::pair<const char*, bool> texts[] = {{"12,5", true}, {"-3.25", true}, {"0", true},     {"-", false},
                                                  {"1-2", false}, {"", false},     {",", false},    {"1e40", false},
                                                  {"--1", false}, {"12.5.1", false}, {"268435456", true}};
    for (const auto& [text, ok] : texts) {
        float v = 0;
        EXPECT_EQ(alignspace::lireCoordonnee(QString::fromUtf8(text), v), ok) << text;
        // Even a refused text must leave v finite.
        EXPECT_TRUE(std::isfinite(v)) << text;
    }
}

} // namespace
