// The editor's tools against a host of the test's own: who each tool is, its
// life (taken up, left, a double click) and a two-pick gesture, with nothing of
// the editor's page.
#include "EditorFixtures.h"

#include "vector/model/VectorEditorState.h"
#include "vector/tools/EditorToolHost.h"
#include "vector/tools/EditorToolSet.h"
#include "vector/tools/EditorTools.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <set>
#include <vector>

using namespace editortools;

namespace {

// A drawing, the keys as the test holds them, and a record of what the tools asked.
class RecordingHost final : public EditorToolHost {
public:
    VectorEditorState drawing;
    int armed = 0;
    QStringList calls;

    VectorEditorState& state() override { return drawing; }
    bool shift() const override { return false; }
    bool ctrl() const override { return false; }
    bool alt() const override { return false; }
    bool manualHover() const override { return true; }
    int waitingTool() const override { return drawing.ModeOutil; }
    int cursor() const override { return armed; }
    void setCursor(int number) override { armed = number; }
    void commit(int step, bool record) override { calls << QStringLiteral("commit %1 %2").arg(step).arg(record); }
    void redraw() override {}
    void redrawMoving() override {}
    SurvolCadre frameHover(QPoint) override { return {}; }
    void transformFrame(PointS, int phase) override { calls << QStringLiteral("frame %1").arg(phase); }
    void endFreeTransform() override { calls << QStringLiteral("end frame"); }
    void splitTrace(int anchor) override { calls << QStringLiteral("split %1").arg(anchor); }
    void insertPoint(PointS) override { calls << QStringLiteral("insert"); }
    void deletePoint(int anchor) override { calls << QStringLiteral("delete %1").arg(anchor); }
    void joinTraces() override { calls << QStringLiteral("join"); }
    void cutTrace(PointS) override { calls << QStringLiteral("cut"); }
    void weldTraces(const std::array<HoverRecord, 2>&) override { calls << QStringLiteral("weld"); }
    void makeCorner(int anchor) override { calls << QStringLiteral("corner %1").arg(anchor); }
    void reverseTrace(int trace) override { calls << QStringLiteral("reverse %1").arg(trace); }
    void appendAnchor(PointS) override { calls << QStringLiteral("append"); }
    ypol newTraceFormat() override { return FormatParDefaut(); }
    void showTraceFormat(int) override {}
    void activateTextPanel() override {}
    void showTraceText(const QString&) override {}
    bool backgroundShown() const override { return false; }
    bool backgroundFollows() const override { return false; }
    void showRubberBand(QPoint, QPoint) override {}
    void putDownTool() override { calls << QStringLiteral("put down"); }
};

// Every tool of the editor, as the editor makes them.
std::vector<std::unique_ptr<EditorTool>> everyTool(EditorToolHost& host)
{
    std::vector<std::unique_ptr<EditorTool>> tools;
    auto points = std::make_unique<PointsTool>(host);
    const PointsTool& pointsTool = *points;
    tools.push_back(std::move(points));
    tools.push_back(std::make_unique<CreateTool>(host));
    tools.push_back(std::make_unique<TracesTool>(host));
    tools.push_back(std::make_unique<InflexionTool>(host, true, pointsTool));
    tools.push_back(std::make_unique<InflexionTool>(host, false, pointsTool));
    tools.push_back(std::make_unique<JoinTool>(host));
    tools.push_back(std::make_unique<SplitTool>(host));
    tools.push_back(std::make_unique<AddPointTool>(host));
    tools.push_back(std::make_unique<DeletePointTool>(host));
    tools.push_back(std::make_unique<CutTool>(host));
    tools.push_back(std::make_unique<CornerTool>(host));
    tools.push_back(std::make_unique<WeldTool>(host));
    tools.push_back(std::make_unique<HandTool>(host));
    tools.push_back(std::make_unique<BackgroundTool>(host));
    tools.push_back(std::make_unique<FrameTool>(host));
    return tools;
}

// One tool per cursor: the editor hands the mouse to the first tool arming the
// cursor, so a cursor two tools arm would silently reach only one. A tool a
// command chooses arms its own number (its waiting cursor) and is captioned.
TEST(ToolLife, EachCursorNamesOneToolAndEachToolArmsItsOwnNumber)
{
    RecordingHost host;
    std::set<int> ids, cursors;
    for (const auto& tool : everyTool(host)) {
        const ToolIdentity& who = tool->identity();
        if (who.id == kNoTool) {
            EXPECT_TRUE(who.cursors.empty()) << "a tool no command chooses arms no cursor";
            continue;
        }
        EXPECT_TRUE(ids.insert(who.id).second) << who.id;
        EXPECT_TRUE(who.arms(who.id)) << who.id;
        EXPECT_NE(who.caption, 0) << who.id;
        for (const int c : who.cursors)
            EXPECT_TRUE(cursors.insert(c).second) << "cursor " << c << " armed twice";
    }
    EXPECT_EQ(ids.size(), 14u);
}

// Taken up and left, the join lets its first pick go and the creation the
// segment a Ctrl press retained; a double click of the frame ends the free
// transformation.
TEST(ToolLife, BeginEndAndTheDoubleClick)
{
    RecordingHost host;
    JoinTool join(host);
    CreateTool create(host);
    FrameTool frame(host);
    for (const bool leaving : {false, true}) {
        host.drawing.PremierePrise = true;
        host.drawing.EtatSegment = 2;
        if (leaving) {
            join.end();
            create.end();
        } else {
            join.begin();
            create.begin();
        }
        EXPECT_FALSE(host.drawing.PremierePrise) << leaving;
        EXPECT_EQ(host.drawing.EtatSegment, -1) << leaving;
    }
    frame.doubleClick(QPoint(10, 10));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("end frame")});
}

// The join's two picks: the first only kept, the second, on another trace's
// end, asks the host for the join and commits one recorded step.
TEST(ToolLife, TheJoinAsksForTheJoinAtTheSecondPickOnly)
{
    using namespace editorfixtures;
    RecordingHost host;
    VectorEditorState& s = host.drawing;
    s.DessinVtg.resize(1);
    s.DessinVtg.front().Traces = {trace({flat(100, 100), flat(200, 100)}), trace({flat(100, 300), flat(200, 300)})};
    JoinTool join(host);
    join.begin();
    const auto pick = [&](int trace, int anchor) {
        s.SurvolVtg = HoverRecord{true, true, false, true, false, trace, -1, anchor, anchor};
        const EditorTool::Press press{QPoint(), PointS{}, Qt::LeftButton, kJoinHere};
        join.press(press);
        return join.release(press, QPoint(), kJoinHere, EditorTool::Drag::None, false);
    };
    EditorTool::Release r = pick(0, 4);
    EXPECT_TRUE(s.PremierePrise);
    EXPECT_EQ(r.step, 0);
    EXPECT_TRUE(host.calls.isEmpty());
    r = pick(1, 1);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("join")});
    EXPECT_EQ(r.step, 8);
    EXPECT_TRUE(r.record);
    EXPECT_FALSE(s.PremierePrise);
}

} // namespace
