// Undo and redo after changes of the drawing that made no step of the history:
// the free transformation's frame still open over the traces (its moves and
// turns), and the drawing dragged with the move tool or moved by the wheel.
// Undo went back past them and redo gave back the drawing without them; now
// undo takes them back and redo gives them back.
#include "EditorJourneyFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

struct UndoRedoJourney : EditorJourney {
    const VectorEditorState& state() { return window().vectorEditor().state(); }

    // A new shield, its drawing editor, and one trace of three anchors drawn
    // with the create tool, the tool put down after.
    void openEditorWithATrace()
    {
        QGuiApplication::clipboard()->clear();
        start(2);
        ASSERT_NO_FATAL_FAILURE(openEditorOnANewShield());
        ASSERT_TRUE(click(page().btcrea));
        for (const QPoint at : {QPoint(200, 200), QPoint(320, 220), QPoint(260, 320)})
            pressAt(at);
        ASSERT_TRUE(click(page().btcrea));
        ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    }

    // The frame opened over the traces: every trace selected, then either
    // copied and pasted (the frame comes over the pasted copy) or framed from
    // the Transformations menu.
    void openFrame(bool paste)
    {
        ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
        if (paste) {
            ASSERT_TRUE(choose({"u_Edv", "mnVED04"}));
            ASSERT_TRUE(choose({"u_Edv", "mnVED05"}));
        } else {
            ASSERT_TRUE(choose({"u_TFv", "unTF09_tr"}));
        }
    }

    // What the frame does: the traces dragged by the inside of the frame, or
    // a quarter turn from the Transformations menu.
    void changeInFrame(bool turn)
    {
        if (turn)
            ASSERT_TRUE(choose({"u_TFv", "unTF08_pg"}));
        else
            drag(canvas(), QPoint(265, 250), QPoint(365, 300));
    }
};

// A road to the frame and a change made in it.
struct FrameCase {
    const char* road;
    bool paste;
    bool turn;
};
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.road; }

struct FrameChangeUndone : UndoRedoJourney, ::testing::WithParamInterface<FrameCase> {};

// One click on undo gives back the drawing from before the frame's change,
// one on redo the changed drawing, and undo and redo again do the same.
TEST_P(FrameChangeUndone, UndoAndRedoWithTheFrameOpenGiveBackWhatItChanged)
{
    ASSERT_NO_FATAL_FAILURE(openEditorWithATrace());
    ASSERT_NO_FATAL_FAILURE(openFrame(GetParam().paste));
    const QString framed = drawnPoints();
    ASSERT_NO_FATAL_FAILURE(changeInFrame(GetParam().turn));
    const QString changed = drawnPoints();
    ASSERT_NE(changed, framed) << "the frame changed nothing";

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(click(page().btannu));
        EXPECT_EQ(drawnPoints(), framed) << "undo, round " << round;
        ASSERT_TRUE(click(page().btrefa));
        EXPECT_EQ(drawnPoints(), changed) << "redo, round " << round;
    }
    // The frame's change was the newest step: nothing is left to redo.
    EXPECT_FALSE(page().btrefa->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, FrameChangeUndone,
                         ::testing::Values(FrameCase{"pasted traces dragged", true, false},
                                           FrameCase{"pasted traces turned", true, true},
                                           FrameCase{"framed traces dragged", false, false}));

// A step undone, the frame opened and dragged, then redo clicked: the drag
// stays, the step undone before is not laid over it, and redo is greyed (it
// gave back the step undone, the drag lost).
TEST_F(UndoRedoJourney, RedoAfterTheFrameMovedKeepsTheMove)
{
    ASSERT_NO_FATAL_FAILURE(openEditorWithATrace());
    ASSERT_TRUE(choose({"u_TFv", "unTF08_pg"}));
    const QString turned = drawnPoints();
    ASSERT_TRUE(click(page().btannu));
    ASSERT_NE(drawnPoints(), turned);
    ASSERT_NO_FATAL_FAILURE(openFrame(false));
    ASSERT_NO_FATAL_FAILURE(changeInFrame(false));
    const QString dragged = drawnPoints();

    ASSERT_TRUE(click(page().btrefa));
    EXPECT_EQ(drawnPoints(), dragged);
    EXPECT_FALSE(page().btrefa->isEnabled());
}

// The drawing dragged with the move tool: undo puts it back where it was,
// redo where it was dragged, the trace drawn before untouched by either.
TEST_F(UndoRedoJourney, TheDrawingDraggedWithTheMoveToolIsUndoneAndRedone)
{
    ASSERT_NO_FATAL_FAILURE(openEditorWithATrace());
    const QString drawn = drawnPoints();
    ASSERT_TRUE(click(page().budbfl));
    drag(canvas(), QPoint(400, 400), QPoint(450, 380));
    const QString moved = drawnPoints();
    ASSERT_NE(moved, drawn) << "the move tool moved nothing";

    ASSERT_TRUE(click(page().btannu));
    EXPECT_EQ(drawnPoints(), drawn);
    ASSERT_TRUE(click(page().btrefa));
    EXPECT_EQ(drawnPoints(), moved);
}

// Three turns of the wheel move the drawing as one step: one undo puts it
// back, one redo moves it again; a trace drawn after makes the next turn a
// step of its own.
TEST_F(UndoRedoJourney, TurnsOfTheWheelAreOneStepUndoneAndRedone)
{
    ASSERT_NO_FATAL_FAILURE(openEditorWithATrace());
    const QString drawn = drawnPoints();
    for (int turn = 0; turn < 3; ++turn)
        wheel(QPoint(400, 300), -120);
    const QString moved = drawnPoints();
    ASSERT_NE(moved, drawn) << "the wheel moved nothing";

    ASSERT_TRUE(click(page().btannu));
    EXPECT_EQ(drawnPoints(), drawn);
    ASSERT_TRUE(click(page().btrefa));
    EXPECT_EQ(drawnPoints(), moved);

    ASSERT_TRUE(click(page().btcrea));
    pressAt(QPoint(120, 120));
    ASSERT_TRUE(click(page().btcrea));
    const QString added = drawnPoints();
    wheel(QPoint(400, 300), -120);
    ASSERT_TRUE(click(page().btannu));
    EXPECT_EQ(drawnPoints(), added);
}

} // namespace
