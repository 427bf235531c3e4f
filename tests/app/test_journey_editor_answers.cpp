// The drawing editor's edit and trace commands given with nothing for them to
// act on: each says what is missing and what to do first, and leaves the
// drawing as it is (they used to end without a word).
#include "JourneyFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QWheelEvent>

#include <cmath>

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

    // Turns of the wheel over the canvas, Shift held: each moves the whole
    // drawing down by five steps of the arrows.
    void wheelDown(int turns)
    {
        QWidget* canvas = editorCanvas();
        canvas->setFocus();
        QWindow* handle = window().windowHandle();
        const QPoint global = canvas->mapToGlobal(canvas->rect().center());
        QTest::keyPress(canvas, Qt::Key_Shift);
        for (int i = 0; i < turns; ++i) {
            QWheelEvent turn(handle->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), QPoint(0, 120),
                             Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(handle, &turn);
        }
        QTest::keyRelease(canvas, Qt::Key_Shift);
        settle();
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

// Centre the traces on traces centred already says there is nothing to move,
// and leaves no step to undo (it recorded a step that changed nothing).
TEST_F(EditorAnswersJourney, CentringTracesCentredAlreadySaysThereIsNothingToMove)
{
    openEditor();
    const auto centreTwice = [&] {
        EXPECT_EQ(answerOf({"u_TRv", "unTR06_ce"}), QString());
        const Tracet centred = traces();
        const int step = state().EtapeCourante;
        EXPECT_EQ(answerOf({"u_TRv", "unTR06_ce"}), window().context().text(291));
        EXPECT_EQ(traces(), centred);
        EXPECT_EQ(state().EtapeCourante, step);
    };
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    centreTwice();
    // A window one pixel taller puts the surface's centre half a unit off the
    // whole units the points take: the centred frame lands half a unit from
    // the exact centre, and centring again moved it by one unit, to and fro.
    for (int taller = 1; taller <= 2 && std::fmod(state().CentreVtgY, 1.0f) == 0.0f; ++taller) {
        window().resize(window().width(), window().height() + 1);
        settle();
    }
    ASSERT_NE(std::fmod(state().CentreVtgY, 1.0f), 0.0f);
    drawTrace({QPoint(153, 212), QPoint(253, 262), QPoint(203, 362)});
    centreTwice();
}

// Use the chosen text, given again, says the text is the one in use already
// (it ended without a word); the first time, it puts the text on the trace.
TEST_F(EditorAnswersJourney, UsingTheChosenTextAgainSaysItIsInUseAlready)
{
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    // A text typed, put into the list, then typed on.
    QPlainTextEdit* memo = page().edTexte;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Argent"));
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(choose({"u_TXv", "mnVTX10"}));
    const QComboBox* texts = window().findChild<QComboBox*>(QStringLiteral("cb_MT"));
    ASSERT_TRUE(texts && texts->currentIndex() >= 0) << "the list of texts is empty";
    const QString chosen = texts->currentText();
    ASSERT_EQ(chosen, QStringLiteral("Argent"));
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    type(QStringLiteral(" a fess"));
    ASSERT_NE(traces().front().Texte, chosen);
    EXPECT_EQ(answerOf({"u_TXv", "mnVTX12"}), QString());
    EXPECT_EQ(traces().front().Texte, chosen);
    const int step = state().EtapeCourante;
    EXPECT_EQ(answerOf({"u_TXv", "mnVTX12"}), window().context().text(302).arg(chosen));
    EXPECT_EQ(traces().front().Texte, chosen);
    EXPECT_EQ(state().EtapeCourante, step);
}

// Reset a point on traces whose handles lie on their anchors already says
// there is nothing to change, and leaves no step to undo (it recorded a step
// that changed nothing).
TEST_F(EditorAnswersJourney, ResettingPointsResetAlreadySaysThereIsNothingToChange)
{
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(choose({"u_DEv", "unDE10_inM"}));
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    const std::vector<PointS> reset = traces().front().Points;
    const int step = state().EtapeCourante;
    EXPECT_EQ(answerOf({"u_DEv", "unDE10_inM"}), window().context().text(299));
    EXPECT_EQ(traces().front().Points, reset);
    EXPECT_EQ(state().EtapeCourante, step);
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

// Show / hide the texts on a drawing whose traces carry no text says there is
// none to show, the canvas as it was; a text typed on the trace, the item shows
// and hides the texts without a word.
TEST_F(EditorAnswersJourney, ShowHideTheTextsWithNoTextSaysThereIsNone)
{
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(400, 200)});
    const QImage traced = page().imDV->composed();
    EXPECT_EQ(answerOf({"u_TXv", "mnVTX02"}), window().context().text(260));
    EXPECT_EQ(page().imDV->composed(), traced) << "the canvas changed";

    clickAt(page().edTexte->viewport(), QPoint(10, 10));
    type(QStringLiteral("Fortis"));
    ASSERT_EQ(traces().front().Texte, QStringLiteral("Fortis"));
    const QImage before = page().imDV->composed();
    EXPECT_EQ(answerOf({"u_TXv", "mnVTX02"}), QString());
    EXPECT_NE(page().imDV->composed(), before) << "the texts were not shown or hidden";
}

// A text is laid along its trace's curve: on a trace of one anchor (no curve)
// Show / hide the texts says the text needs a curve, the canvas as it was.
TEST_F(EditorAnswersJourney, ShowHideTheTextsOfATraceWithNoCurveSaysItNeedsOne)
{
    openEditor();
    drawTrace({QPoint(200, 200)});
    ASSERT_EQ(traces().size(), 1u);
    ASSERT_FALSE(traces().front().aUneCourbe());
    clickAt(page().edTexte->viewport(), QPoint(10, 10));
    type(QStringLiteral("Fortis"));
    ASSERT_EQ(traces().front().Texte, QStringLiteral("Fortis"));
    const QImage before = page().imDV->composed();
    EXPECT_EQ(answerOf({"u_TXv", "mnVTX02"}), window().context().text(242));
    EXPECT_EQ(page().imDV->composed(), before) << "the canvas changed";
}

// The parametric transformation's Apply with no transformation ticked says to
// tick one first, and records nothing.
TEST_F(EditorAnswersJourney, ApplyWithNoTransformationTickedSaysToTickOne)
{
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(choose({"u_TFv", "unTF10_pa"}));
    // Whatever the panel ticks as it opens is unticked.
    for (const char* name : {"tsxc_c1v", "tsxc_c2v", "tsxc_c3v", "tsxc_c4v", "tsxc_c5v"})
        if (QAbstractButton* box = shownButton(QLatin1String(name)); box && box->isChecked())
            ASSERT_TRUE(click(box));
    const int step = state().EtapeCourante;
    dialogs().clear();
    ASSERT_TRUE(click(shownButton(QStringLiteral("btOKv"))));
    EXPECT_EQ(dialogs().lastText(), window().context().text(274));
    EXPECT_EQ(state().EtapeCourante, step);
}

// Save of a drawing its file holds already says the file is up to date and
// leaves it as it is; once the drawing changed, Save writes it without a word.
TEST_F(EditorAnswersJourney, SaveOfADrawingItsFileHoldsSaysItIsUpToDate)
{
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_FHv", "mnVFH06"}));
    ASSERT_TRUE(shownWidget(QStringLiteral("edNF"))) << "a drawing without a name is saved under one";
    type(QStringLiteral("Fortis"));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btCop"))));
    const QString path = programFolder() + QStringLiteral("/imgvtg/Fortis.vtg");
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const QDateTime written = QFileInfo(path).lastModified();

    EXPECT_EQ(answerOf({"u_FHv", "mnVFH06"}), window().context().text(261));
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    const qint64 size = QFileInfo(path).size();
    drawTrace({QPoint(150, 400), QPoint(350, 420)});
    EXPECT_EQ(answerOf({"u_FHv", "mnVFH06"}), QString());
    EXPECT_GT(QFileInfo(path).size(), size) << "the second trace was not written";
}

// Invert the selection and Select again, with every trace moved out of the
// canvas by the wheel, say that no trace is in the canvas and name the item
// that brings them back, the selection kept; centred, the traces answer again.
TEST_F(EditorAnswersJourney, SelectionCommandsOverTracesOutOfTheCanvasSayHowToBringThemBack)
{
    openEditor();
    drawTrace({QPoint(200, 200), QPoint(300, 220), QPoint(260, 320)});
    ASSERT_TRUE(choose({"u_TRv", "unTR03_Ts"}));
    ASSERT_TRUE(choose({"u_TRv", "unTR04_Is"}));
    ASSERT_TRUE(state().TracesSelect.isEmpty());
    wheelDown(30);
    const QString said = window().context().text(262).replace(QStringLiteral("%1"), window().context().text(1279));
    for (const char* item : {"unTR04_Is", "unTR05_re"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(answerOf({"u_TRv", item}), said);
        EXPECT_TRUE(state().TracesSelect.isEmpty());
    }

    ASSERT_TRUE(choose({"u_TRv", "unTR06_ce"}));
    EXPECT_EQ(answerOf({"u_TRv", "unTR04_Is"}), QString());
    EXPECT_EQ(state().TracesSelect, QStringList{QStringLiteral("0")});
}

// Adjust the placing with no point selected says to select the points to place
// first, the drawing kept (it used to end without a word); a point selected
// beside another trace, the item places it on that trace without a word.
TEST_F(EditorAnswersJourney, AdjustThePlacingWithNoPointSelectedSaysToSelectThemFirst)
{
    openEditor();
    // Two traces: a Ctrl+click away from the first starts the second.
    ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
    for (const QPoint at : {QPoint(150, 300), QPoint(450, 300)})
        clickAt(editorCanvas(), at);
    editorCanvas()->setFocus();
    QTest::keyPress(editorCanvas(), Qt::Key_Control);
    QTest::mouseMove(editorCanvas(), QPoint(40, 40));
    clickAt(editorCanvas(), QPoint(40, 40), Qt::ControlModifier);
    QTest::keyRelease(editorCanvas(), Qt::Key_Control);
    for (const QPoint at : {QPoint(300, 400), QPoint(320, 520)})
        clickAt(editorCanvas(), at);
    ASSERT_TRUE(click(shownButton(QStringLiteral("btcrea"))));
    ASSERT_EQ(traces().size(), 2u);
    ASSERT_TRUE(state().AncresSelect.empty());
    const std::vector<PointS> placed = traces().back().Points;
    const int step = state().EtapeCourante;
    EXPECT_EQ(answerOf({"u_DEv", "unDE12_ajM"}), window().context().text(298));
    EXPECT_EQ(traces().back().Points, placed);
    EXPECT_EQ(state().EtapeCourante, step);

    ASSERT_TRUE(click(shownButton(QStringLiteral("btdepl"))));
    clickAt(editorCanvas(), QPoint(300, 400));
    ASSERT_EQ(state().AncresSelect.size(), 1u);
    EXPECT_EQ(answerOf({"u_DEv", "unDE12_ajM"}), QString());
    EXPECT_NE(traces().back().Points, placed) << "the point was not placed on the other trace";
    EXPECT_EQ(state().EtapeCourante, step + 1);
}

} // namespace
