// The drawing editor's edit and trace commands given with nothing for them to
// act on: each says what is missing and what to do first, and leaves the
// drawing as it is (they used to end without a word).
#include "JourneyFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

struct EditorAnswersJourney : Journey {
    const VectorEditorState& state() { return window().vectorEditor().state(); }
    const Tracet& traces() { return state().DessinVtg.front().Traces; }
    VectorEditorPage& page() { return *window().vectorEditor().editorPage(); }

    // A new shield, its drawing editor opened from the Drawings menu.
    void openEditor()
    {
        start(2);
        openEditorOnANewShield();
    }

    // A trace drawn with the create tool through the anchors, the tool put down after.
    void drawTrace(std::initializer_list<QPoint> anchors)
    {
        ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
        for (const QPoint at : anchors)
            clickAt(editorCanvas(), at);
        ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
    }

    // The item chosen: the message it showed, empty when it said nothing.
    QString answerOf(const QStringList& road)
    {
        const qsizetype before = dialogs().shown().size();
        EXPECT_TRUE(choose(road));
        return dialogs().shown().size() > before ? dialogs().lastText() : QString();
    }
};

// Paste with no trace copied (here, nor by another running copy through the
// system clipboard) says to copy or cut traces first; copied, they are pasted.
TEST_F(EditorAnswersJourney, PasteWithNothingCopiedSaysToCopyFirst)
{
    QGuiApplication::clipboard()->clear();
    openEditor();
    EXPECT_EQ(answerOf({"u_Edv", "mnVED05"}), window().context().text(268));
    EXPECT_TRUE(traces().empty());

    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(choose({"u_Edv", "mnVED04"}));
    EXPECT_EQ(answerOf({"u_Edv", "mnVED05"}), QString());
    EXPECT_EQ(traces().size(), 2u);
}

// Centre the traces on a drawing of a single point, and Select again with no
// selection emptied before, each say why, the drawing and the selection kept;
// with a selection emptied, Select again takes it up.
TEST_F(EditorAnswersJourney, CentreAndSelectAgainSayWhatIsMissing)
{
    QGuiApplication::clipboard()->clear();
    openEditor();
    drawTrace({QPoint(150, 160)});
    ASSERT_EQ(traces().size(), 1u);
    const std::vector<PointS> point = traces().front().Points;
    const int step = state().EtapeCourante;
    struct Case {
        const char* item;
        int said;
    };
    for (const Case& c : {Case{"unTR05_re", 270}, Case{"unTR06_ce", 269}}) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(answerOf({"u_TRv", c.item}), window().context().text(c.said));
        EXPECT_EQ(traces().front().Points, point);
        EXPECT_TRUE(state().TracesSelect.isEmpty());
        EXPECT_EQ(state().EtapeCourante, step);
    }

    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(choose({"u_TRv", "unTR04_Is"}));
    ASSERT_TRUE(state().TracesSelect.isEmpty());
    EXPECT_EQ(answerOf({"u_TRv", "unTR05_re"}), QString());
    EXPECT_EQ(state().TracesSelect, QStringList{QStringLiteral("0")});
}

// A trace selected whole, flipped and the flip undone, stays selected in the
// display of selected points: the canvas shows it selected, and Invert the
// selection shows it unselected (that display drew a trace selected whole as
// an unselected one, so the invert changed nothing in sight).
TEST_F(EditorAnswersJourney, ATraceSelectedWholeIsShownSoInvertIsSeen)
{
    QGuiApplication::clipboard()->clear();
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(choose({"u_TFv", "unTF05_re"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btannu"))));
    const QImage selected = page().imDV->composed();

    ASSERT_EQ(answerOf({"u_TRv", "unTR04_Is"}), QString());
    ASSERT_TRUE(state().TracesSelect.isEmpty());
    EXPECT_NE(page().imDV->composed(), selected) << "the invert changed nothing in sight";
}

} // namespace
