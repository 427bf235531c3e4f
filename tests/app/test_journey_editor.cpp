// The vector editor as an artist reaches it: from the Drawings menu of a shield,
// a trace drawn with the mouse, undone and redone with the keys, then used on
// the shield, and back to the document's menus.
#include "EditorJourneyFixture.h"

#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/RoundTripFixture.h"
#include "vector/model/VtgFile.h"
#include "vector/VtgFixtures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

TEST_F(EditorJourney, ATraceDrawnUndoneRedoneAndUsedOnTheShield)
{
    start(2);
    newShield("Etoile");
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    EXPECT_TRUE(groupShown("u_FHv"));
    EXPECT_FALSE(groupShown("d_EC"));
    // The tools say what they are, in the user's language.
    EXPECT_EQ(page().btcrea->toolTip(), "Create points");
    EXPECT_EQ(page().btajou->toolTip(), "Add a point");
    EXPECT_EQ(page().btoeil->toolTip(), "Plain view of the drawing");
    // Every tool shows at the side panel's width: none is cut off.
    for (QToolBar* bar : {page().toolBP, page().toolBA})
        for (QToolButton* tool : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (tool->objectName() != QLatin1String("qt_toolbar_ext_button"))
                EXPECT_TRUE(tool->isVisible()) << tool->objectName().toStdString() << " does not fit";

    // Three anchors with the creation tool, the third with Shift held: its
    // segment is held to the diagonal.
    ASSERT_TRUE(click(page().btcrea));
    canvas()->setFocus();
    pressAt(QPoint(200, 200));
    pressAt(QPoint(320, 180));
    QTest::keyPress(canvas(), Qt::Key_Shift);
    pressAt(QPoint(420, 260));
    QTest::keyRelease(canvas(), Qt::Key_Shift);
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    {
        // The status bar's Position field follows the pointer in drawing coordinates.
        const QLabel* position = window().findChild<QLabel*>(QStringLiteral("stBAR1"));
        ASSERT_TRUE(position);
        const Segm& trace = window().vectorEditor().state().DessinVtg.front().Traces.front();
        QTest::mouseMove(canvas(), trace.PointsEcran[1] + QPoint(0, 1));
        QTest::mouseMove(canvas(), trace.PointsEcran[1]);
        EXPECT_EQ(position->text(), QStringLiteral("Position: X: %1 - Y: %2")
                                        .arg(std::lround(trace.Points[1].x))
                                        .arg(std::lround(trace.Points[1].y)));
    }
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-trace-en.png"));
    {
        const Segm& trace = window().vectorEditor().state().DessinVtg.front().Traces.front();
        const PointS second = trace.Points[4], third = trace.Points[7];
        EXPECT_FLOAT_EQ(third.y - second.y, third.x - second.x) << "the Shift-held segment is diagonal";
    }

    // Ctrl+Z three times, then Ctrl+Q three times: the same drawing back; and
    // again with Ctrl+Shift+Z, which redoes too.
    for (const Qt::KeyboardModifiers redo : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::ControlModifier | Qt::ShiftModifier}) {
        SCOPED_TRACE(redo == Qt::ControlModifier ? "Ctrl+Q" : "Ctrl+Shift+Z");
        for (int n = 0; n < 3; ++n)
            key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(anchorsPerTrace().isEmpty()) << anchorsPerTrace().size() << " traces left";
        for (int n = 0; n < 3; ++n)
            key(redo == Qt::ControlModifier ? Qt::Key_Q : Qt::Key_Z, redo);
        EXPECT_EQ(anchorsPerTrace(), QList<int>{3});
    }

    // The numeric transformation panel, then the alignment page, take the
    // library's place; the Help menu brings the library back.
    canvas()->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(page().pgVTG->currentIndex(), VectorEditorPage::kTransformPage);
    // The frame is closed by a double click on the canvas, as every frame is.
    const QString framed = drawnPoints();
    doubleClick(canvas(), QPoint(600, 500));
    EXPECT_EQ(drawnPoints().toStdString(), framed.toStdString()) << "the double click changed the drawing";
    EXPECT_EQ(anchorsPerTrace(), QList<int>{3});
    ASSERT_TRUE(choose({"u_ADv", "mnVAF20"}));
    EXPECT_EQ(page().pgVTG->currentIndex(), VectorEditorPage::kAlignPage);
    ASSERT_TRUE(choose({"u_ADv", "mnVAF20L"}));
    EXPECT_EQ(page().pgVTG->currentIndex(), VectorEditorPage::kFoldersPage);
    EXPECT_FALSE(menuItem({"u_ADv", "mnVAF20L"})->text().isEmpty());

    // A point added on the first segment and deleted again with the Ctrl
    // tools: Ctrl held, a click retains the segment (the anchor), then a click
    // acts on it.
    const auto onScreen = [this](int point) {
        const Segm& trace = window().vectorEditor().state().DessinVtg.front().Traces.front();
        return trace.PointsEcran[std::size_t(point)];
    };
    const QPoint middle = (onScreen(1) + onScreen(4)) / 2;
    for (QToolButton* tool : {page().btajou, page().btsupp}) {
        ASSERT_TRUE(click(tool));
        const QPoint at = tool == page().btajou ? middle : onScreen(4);
        canvas()->setFocus();
        QTest::keyPress(canvas(), Qt::Key_Control);
        pressAt(at);
        QTest::keyRelease(canvas(), Qt::Key_Control);
        pressAt(at);
        EXPECT_EQ(anchorsPerTrace(), QList<int>{tool == page().btajou ? 4 : 3});
    }

    // The drawing's picture: the output panel left by its Cancel, then by a
    // save; either way the editor's menus are usable again.
    for (const bool save : {false, true}) {
        ASSERT_TRUE(choose({"u_IEv", "mnVIE05"}));
        QAbstractButton* leave = save ? window().findChild<QPushButton*>(QStringLiteral("btCop"))
                                      : window().findChild<QPushButton*>(QStringLiteral("btAGe"));
        if (save)
            type("Etoile seule");
        ASSERT_TRUE(click(leave));
        EXPECT_TRUE(menuItem({"u_FHv", "mnVFH06"})) << (save ? "after the save" : "after Cancel");
        EXPECT_TRUE(menuItem({"u_IEv", "mnVIE08"})) << (save ? "after the save" : "after Cancel");
    }
    EXPECT_EQ(QDir(programFolder() + "/imabmp").entryList({"*Etoile*"}), QStringList{"Etoile seule.bmp"});

    // Used on the shield: a new layer, and the document's menus back.
    TFD* shield = window().documents().DocumentActif();
    ASSERT_TRUE(shield);
    const int layers = shield->document().DerniereImage();
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));
    EXPECT_EQ(shield->document().DerniereImage(), layers + 1);
    // A drawing never saved names its layer as its first save would.
    EXPECT_EQ(shield->document().Images.at(std::size_t(layers + 1)).Nom, "VTG DRAWING 1");
    EXPECT_TRUE(groupShown("d_EC"));
    EXPECT_FALSE(groupShown("u_FHv"));
    ASSERT_TRUE(choose({"d_EC", "mnEC03"})) << "the document's commands are reachable again";

    // Back in the editor once a vector layer exists: a quarter turn is a step
    // of the editor's history, which one undo takes back.
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    canvas()->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    const QString before = drawnPoints();
    ASSERT_TRUE(choose({"u_TFv", "unTF07_pd"}));
    ASSERT_NE(drawnPoints().toStdString(), before.toStdString());
    canvas()->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(drawnPoints().toStdString(), before.toStdString());
}

TEST_F(EditorJourney, TheHandlesOfASelectedAnchorAreShownAndDragged)
{
    start(2);
    newShield("Courbe");
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));

    // Two anchors pulled out into a curve with the creation tool.
    ASSERT_TRUE(click(page().btcrea));
    canvas()->setFocus();
    const auto drag = [this](QPoint from, QPoint to) {
        QTest::mouseMove(canvas(), from);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), (from + to) / 2);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
        settle();
    };
    drag(QPoint(200, 200), QPoint(240, 200));
    drag(QPoint(360, 260), QPoint(400, 300));
    ASSERT_EQ(anchorsPerTrace(), QList<int>{2});
    const auto screen = [this](int point) {
        return window().vectorEditor().state().DessinVtg.front().Traces.front().PointsEcran[std::size_t(point)];
    };
    const QPoint anchor = screen(4), inHandle = screen(3);
    ASSERT_GT((inHandle - anchor).manhattanLength(), 20) << "the second anchor has handles pulled out";

    // The points tool: a band about the second anchor selects it, and its
    // handles are drawn on the canvas.
    ASSERT_TRUE(click(page().btdepl));
    const QImage before = page().imDV->composed();
    drag(anchor - QPoint(15, 15), anchor + QPoint(15, 15));
    ASSERT_EQ(window().vectorEditor().state().AncresSelect.size(), 1u);
    const QImage selected = page().imDV->composed();
    const QPoint onLine = (anchor + inHandle) / 2;
    EXPECT_NE(before.pixel(onLine), selected.pixel(onLine)) << "the handle's line is drawn";
    EXPECT_TRUE(selected.save(testsupport::outputDir() + "/vorn-editor-anchor-handles.png"));

    // The in-handle dragged with the mouse: it moves, the anchor stays, the
    // out-handle turns to stay opposite it, its length kept; one undo puts it back.
    const QString drawn = drawnPoints();
    const QPoint target = inHandle + QPoint(-30, 25);
    drag(inHandle, target);
    const Segm& trace = window().vectorEditor().state().DessinVtg.front().Traces.front();
    EXPECT_EQ(screen(3), target);
    EXPECT_EQ(screen(4), anchor);
    {
        const QPoint in = target - anchor, out = screen(5) - anchor;
        EXPECT_LE(std::abs(in.x() * out.y() - in.y() * out.x()), 2 * (std::abs(in.x()) + std::abs(in.y())))
            << "the out-handle stays on the line through the anchor";
        EXPECT_LT(QPoint::dotProduct(in, out), 0) << "on the other side";
    }
    EXPECT_EQ(window().vectorEditor().state().AncresSelect.size(), 1u) << "the anchor stays selected";
    EXPECT_EQ(trace.NbPoints, 6);
    canvas()->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(drawnPoints().toStdString(), drawn.toStdString());
}

// A trace ended with a double click, as a user ends it: the double click's
// first press and release put the last anchor down, its second press puts no
// second anchor on it.
TEST_F(EditorJourney, ADoubleClickPutsTheLastAnchorDownOnce)
{
    start(2);
    newShield("Trait");
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(click(page().btcrea));
    canvas()->setFocus();
    pressAt(QPoint(200, 200));
    pressAt(QPoint(320, 180));
    QTest::mouseMove(canvas(), QPoint(420, 260));
    doubleClick(canvas(), QPoint(420, 260));
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    const Segm& trace = window().vectorEditor().state().DessinVtg.front().Traces.front();
    EXPECT_EQ(trace.PointsEcran[7], QPoint(420, 260)) << "the last anchor lies where the double click was";
    // One step per anchor: one undo takes the last anchor away.
    canvas()->setFocus();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(anchorsPerTrace(), QList<int>{2});
}

// Delete belongs to the page it is typed on: in the file panel the editor's
// own File > Open shows, the selected traces stay; back on the canvas the
// same key deletes them.
TEST_F(EditorJourney, DeleteTypedInTheFilePanelLeavesTheDrawingAlone)
{
    start(2);
    newShield("Suppression");
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(click(page().btcrea));
    canvas()->setFocus();
    pressAt(QPoint(200, 200));
    pressAt(QPoint(320, 180));
    pressAt(QPoint(420, 260));
    canvas()->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    ASSERT_FALSE(window().vectorEditor().state().TracesSelect.isEmpty());

    // Open a drawing, the one drawn not saved.
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(choose({"u_FHv", "mnVFH02"}));
    auto* files = window().findChild<FileList*>(QStringLiteral("flDO"));
    ASSERT_TRUE(files && files->isVisible());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    ASSERT_EQ(QApplication::focusWidget(), files) << "the file list has the keys";
    key(Qt::Key_Delete);
    EXPECT_EQ(anchorsPerTrace(), QList<int>{3}) << "the drawing lost its traces to a key typed in the file panel";

    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btAGe"))));
    canvas()->setFocus();
    key(Qt::Key_Delete);
    EXPECT_TRUE(anchorsPerTrace().isEmpty());
}

// Back to the drawing, then the editor again: the cancel of its file panel
// returns to the editor, each time.
TEST_F(EditorJourney, TheFilePanelsCancelReturnsToTheEditorOpenedAgain)
{
    start(2);
    newShield("Retour");
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
        ASSERT_TRUE(choose({"u_FHv", "mnVFH02"}));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btAGe"))));
        EXPECT_TRUE(canvas()->isVisible()) << "the cancel left the editor";
        EXPECT_TRUE(groupShown("u_FHv"));
        ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
        EXPECT_FALSE(canvas()->isVisible());
    }
}

// A drawing drawn and saved, then opened again from the editor's File menu and
// saved there with no edit: the file keeps every coordinate, the window made a
// pixel wider so that the page's centre falls on half a unit.
TEST_F(EditorJourney, ADrawingOpenedAndSavedWithoutEditKeepsItsCoordinates)
{
    start(2);
    newShield("Relecture");
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    if (canvas()->width() % 2 == 0) {
        window().resize(window().width() + 1, window().height());
        settle();
    }
    ASSERT_EQ(canvas()->width() % 2, 1) << "the canvas is " << canvas()->width() << " pixels wide";

    // Three anchors, saved under a name.
    ASSERT_TRUE(click(page().btcrea));
    canvas()->setFocus();
    pressAt(QPoint(200, 200));
    pressAt(QPoint(320, 160));
    pressAt(QPoint(420, 260));
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    ASSERT_TRUE(choose({"u_FHv", "mnVFH06"}));
    ASSERT_TRUE(window().findChild<QLineEdit*>(QStringLiteral("edNF"))->isVisible())
        << "a drawing without a name is saved under one";
    type("Relecture");
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    const QString path = programFolder() + QStringLiteral("/imgvtg/Relecture.vtg");
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(window().windowTitle().endsWith(path)) << window().windowTitle().toStdString();
    const Tracet written = roundtrip::tracesOf(path);
    ASSERT_EQ(written.size(), 1u);

    // Opened from the File menu: the file chosen in the panel, opened.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH02"}));
    ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), QStringLiteral("Relecture.vtg")));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(canvas()->isVisible());
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});

    // Saved again from the File menu, nothing edited: the file holds the
    // drawing already, and the user is told so (nothing else is said).
    ASSERT_TRUE(choose({"u_FHv", "mnVFH06"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), window().context().text(261));
    EXPECT_EQ(roundtrip::firstDifference(written, roundtrip::tracesOf(path)).toStdString(), "");
}

namespace {

// A drawing file of two traces whose point list of trace `spoiled` (0 or 1)
// begins with `value` in place of its first x.
QString spoiledDrawing(const QString& path, int spoiled, const QString& value)
{
    icVTG record;
    record.Traces = {vtgfixtures::trace(QStringLiteral("Fasce"), {{100, 200}, {300, 400}}),
                     vtgfixtures::trace(QStringLiteral("Pal"), {{500, 100}, {520, 600}})};
    QString text;
    EXPECT_TRUE(vtgtext::writeRecord(record, ZoomView{}, text));
    qsizetype at = -1;
    for (int k = 0; k <= spoiled; ++k)
        at = text.indexOf(QStringLiteral("{("), at + 1);
    const qsizetype end = text.indexOf(QChar(0xA4), at);
    text.replace(at + 2, end - at - 2, value);
    EXPECT_TRUE(V_EcrireVtgCode({text}, path));
    return path;
}

} // namespace

// Drawings holding a value that is no finite number within a drawing's limits
// ("nan", "inf", beyond a single), first or after a whole trace: File > Open of
// the editor says which file and which value, the canvas keeps its drawing, and
// the same file added to a shield as a layer is refused the same way.
TEST_F(EditorJourney, ADrawingWithAValueThatIsNoNumberIsRefusedNamingTheFile)
{
    start(2);
    newShield("Refus");
    const QString folder = programFolder() + QStringLiteral("/imgvtg/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* file;
        int trace;
        const char* value;
    } cases[] = {
        {"Nan.vtg", 0, "nan"}, {"Infini.vtg", 0, "inf"}, {"Moins.vtg", 0, "-inf"},
        {"Enorme.vtg", 0, "1e39"}, {"Tard.vtg", 1, "NaN"},
    };
    for (const auto& c : cases)
        spoiledDrawing(folder + c.file, c.trace, c.value);
    const auto says = [&](const char* file, const char* value) {
        return QStringLiteral("The drawing \"%1\" cannot be read: the value \"%2\" is not a finite number within a "
                              "drawing's limits.")
            .arg(folder + file, value);
    };

    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(click(page().btcrea));
    canvas()->setFocus();
    pressAt(QPoint(200, 200));
    pressAt(QPoint(320, 180));
    pressAt(QPoint(420, 260));
    ASSERT_EQ(anchorsPerTrace(), QList<int>{3});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs().answerNext(DialogButton::No); // the drawing drawn is not saved
        ASSERT_TRUE(choose({"u_FHv", "mnVFH02"}));
        ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), QString::fromLatin1(c.file)));
        dialogs().clear();
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        EXPECT_EQ(dialogs().lastText(), says(c.file, c.value));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btAGe"))));
        EXPECT_TRUE(canvas()->isVisible());
        EXPECT_EQ(anchorsPerTrace(), QList<int>{3}) << "the canvas keeps its drawing";
    }

    // Drawings > Add a VTG drawing, on the shield.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
    const std::size_t layers = window().documents().DocumentActif()->document().Images.size();
    ASSERT_TRUE(choose({"d_TC", "mnTC06"}));
    ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), QStringLiteral("Nan.vtg")));
    dialogs().clear();
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    EXPECT_EQ(dialogs().lastText(), says("Nan.vtg", "nan"));
    EXPECT_EQ(window().documents().DocumentActif()->document().Images.size(), layers) << "no layer was added";
}
