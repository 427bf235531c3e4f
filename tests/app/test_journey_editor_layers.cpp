// A layer's drawing taken into the vector editor from the Drawings menu and
// used on the shield again: it goes back into its own layer, as a composition
// the user can step back from; a drawing from elsewhere is a new layer, and a
// drawing whose document or layer went away is offered to the active document.
#include "EditorJourneyFixture.h"

#include "document/layerpanel/LayerPanel.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/LayerRowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>

namespace {

// What a user checks of a layer in the document: its name, place, size and
// plane, and the drawing it carries.
struct LayerSeen {
    QString name;
    int plane = -1;
    QRect frame;
    int traces = -1;

    friend bool operator==(const LayerSeen&, const LayerSeen&) = default;
};

std::ostream& operator<<(std::ostream& out, const LayerSeen& l)
{
    return out << l.name.toStdString() << " plane " << l.plane << " at " << l.frame.x() << "," << l.frame.y() << " "
               << l.frame.width() << "x" << l.frame.height() << ", " << l.traces << " traces";
}

struct EditorLayersJourney : EditorJourney {
    TFD* active() { return window().documents().DocumentActif(); }

    void newShield(const QString& name)
    {
        const auto before = window().documents().documentWindows().size();
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        type(name);
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_EQ(window().documents().documentWindows().size(), before + 1);
    }
    // Drawings > Add a full field: a vector layer on top, the current one.
    void addVectorField()
    {
        ASSERT_TRUE(choose({"d_TC", "mnVT10"}));
        ASSERT_TRUE(active() && active()->document().currentLayer()->isVector());
    }
    static LayerSeen seen(const Document& doc, int plane)
    {
        const Insv& layer = doc.Images.at(std::size_t(plane));
        return {layer.Nom, plane, QRect(layer.X, layer.Y, layer.width(), layer.height()),
                layer.isVector() ? int(layer.Dessin.front().Traces.size()) : 0};
    }
    QStringList undoList()
    {
        QStringList entries;
        for (int i = 0; i < page().tsxh_cbAnn->count(); ++i)
            entries.append(page().tsxh_cbAnn->itemText(i));
        return entries;
    }
    // A trace of three anchors drawn with the creation tool about the
    // canvas's middle, ended by a double click.
    void drawTrace()
    {
        ASSERT_TRUE(click(page().btcrea));
        QWidget* canvas = page().imDV;
        canvas->setFocus();
        const QPoint middle = canvas->rect().center();
        for (const QPoint at : {middle + QPoint(-40, -20), middle + QPoint(30, -30)}) {
            QTest::mouseMove(canvas, at);
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            settle();
        }
        QTest::mouseMove(canvas, middle + QPoint(10, 35));
        doubleClick(canvas, middle + QPoint(10, 35));
    }
};

// Where the layer's traces lie on the shield (document pixels), within the
// rectangle: its picture's pixels that are not white.
QRect inkOnShield(const Insv& layer, QRect within)
{
    QRect ink;
    for (int y = 0; y < layer.Image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.Image.constScanLine(y));
        for (int x = 0; x < layer.Image.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF && within.contains(layer.X + x, layer.Y + y))
                ink |= QRect(layer.X + x, layer.Y + y, 1, 1);
    }
    return ink;
}

} // namespace

// Edit the curves of a layer, add a trace, use the traces: the same layer in
// the same place with the new drawing; one Compositions > Previous gives the
// drawing it had back.
TEST_F(EditorLayersJourney, ALayerEditedAndUsedGoesBackIntoItsOwnLayer)
{
    start(2);
    newShield("Retour");
    addVectorField();
    addVectorField();
    Document& doc = active()->document();
    ASSERT_EQ(doc.DerniereImage(), 2);
    // The lower field is the one edited.
    LayerRowFrame* row = window().layerPanel()->rowOf(1);
    ASSERT_TRUE(row);
    QTest::mouseClick(row->lbCALQ, Qt::LeftButton);
    settle();
    ASSERT_EQ(doc.ImageCourante, 1);
    const LayerSeen before = seen(doc, 1);
    const LayerSeen above = seen(doc, 2);

    ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
    ASSERT_TRUE(page().imDV->isVisible());
    EXPECT_EQ(undoList(), QStringList{"start"}) << "the edit starts from one step";
    drawTrace();
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));

    ASSERT_EQ(doc.DerniereImage(), 2) << "a layer was added instead of the edited one taking the drawing";
    LayerSeen expected = before;
    expected.traces = before.traces + 1;
    EXPECT_EQ(seen(doc, 1), expected);
    EXPECT_EQ(seen(doc, 2), above);
    EXPECT_EQ(doc.ImageCourante, 1);

    // One step back among the compositions: the drawing it had.
    ASSERT_TRUE(choose({"d_HT", "mnHT02"}));
    Document& back = active()->document();
    ASSERT_EQ(back.DerniereImage(), 2);
    EXPECT_EQ(seen(back, 1), before);
    EXPECT_EQ(seen(back, 2), above);
    // And forward again: the edit.
    ASSERT_TRUE(choose({"d_HT", "mnHT03"}));
    EXPECT_EQ(seen(active()->document(), 1), expected);
}

// A drawing saved, then opened from the editor's File menu while the editor
// holds a layer's drawing: used on the shield, it is a layer of its own.
TEST_F(EditorLayersJourney, ADrawingOpenedFromAFileIsANewLayer)
{
    start(2);
    newShield("Fichier");
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    drawTrace();
    ASSERT_TRUE(choose({"u_FHv", "mnVFH06"}));
    type("Trait seul");
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));

    addVectorField();
    Document& doc = active()->document();
    const int top = doc.DerniereImage();
    const LayerSeen field = seen(doc, top);
    ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
    ASSERT_TRUE(choose({"u_FHv", "mnVFH02"}));
    ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), QStringLiteral("Trait seul.vtg")));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));

    ASSERT_EQ(doc.DerniereImage(), top + 1);
    EXPECT_EQ(seen(doc, top), field) << "the field's layer took a drawing that is not its own";
    EXPECT_EQ(doc.Images.back().Nom, "Trait seul");
    EXPECT_EQ(doc.Images.back().Dessin.front().Traces.size(), 1u);
}

// The editor left for another document meanwhile: the edit goes back into its
// own document's layer, never into the active document's. With its document
// closed, the user is told and offered a new layer in the active document.
TEST_F(EditorLayersJourney, TheEditGoesBackToItsOwnDocumentOrIsOffered)
{
    start(2);
    newShield("Premier");
    addVectorField();
    TFD* first = active();
    const LayerSeen edited = seen(first->document(), 1);
    newShield("Second");
    addVectorField();
    TFD* second = active();
    const LayerSeen untouched = seen(second->document(), 1);

    ASSERT_TRUE(choose({"d_FE", "Premier"}));
    ASSERT_EQ(active(), first);
    ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
    drawTrace();
    // Back to the documents, the second one chosen, the editor opened again.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
    ASSERT_TRUE(choose({"d_FE", "Second"}));
    ASSERT_EQ(active(), second);
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));

    EXPECT_EQ(second->document().DerniereImage(), 1);
    EXPECT_EQ(seen(second->document(), 1), untouched) << "the edit went into another document's layer";
    ASSERT_EQ(first->document().DerniereImage(), 1);
    LayerSeen expected = edited;
    expected.traces = edited.traces + 1;
    EXPECT_EQ(seen(first->document(), 1), expected);

    // Its document closed: the user is told which, and says Yes to a new layer
    // of the second one.
    ASSERT_TRUE(choose({"d_FE", "Premier"}));
    dialogs().answerNext(DialogButton::No); // its close question: no save
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    ASSERT_EQ(window().documents().documentWindows().size(), 1);
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));
    ASSERT_FALSE(dialogs().shown().isEmpty());
    const QString told = dialogs().shown().front().text;
    EXPECT_TRUE(told.contains(QLatin1String("Premier")) && told.contains(edited.name)) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("Second"))) << told.toStdString();
    EXPECT_EQ(second->document().DerniereImage(), 2);
    EXPECT_EQ(seen(second->document(), 1), untouched);
}

// Taken into the editor and used again with no change, the layer looks as it
// did: its picture and its transparency are the same.
TEST_F(EditorLayersJourney, ALayerReturnedUnchangedLooksAsItDid)
{
    start(2);
    newShield("Pareil");
    addVectorField();
    Document& doc = active()->document();
    const Insv before = doc.Images.at(1);
    ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));
    ASSERT_EQ(doc.DerniereImage(), 1);
    const Insv& after = doc.Images.at(1);
    EXPECT_EQ(after.Image.size(), before.Image.size());
    EXPECT_TRUE(after.Masque == before.Masque) << "the layer's transparency changed";
    EXPECT_TRUE(after.Image == before.Image) << "the layer's picture changed";
}

// The editor reached by Edit the curves of the VTG is open like the one the
// Drawings menu opens: its File > New drawing makes a new drawing (it did
// nothing and said nothing, as did Save and the other file commands).
TEST_F(EditorLayersJourney, TheEditorOfALayerTakesItsFileCommands)
{
    start(2);
    newShield("Courbes");
    addVectorField();
    ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
    ASSERT_TRUE(page().imDV->isVisible());
    ASSERT_FALSE(window().vectorEditor().state().DessinVtg.front().Traces.empty());
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(choose({"u_FHv", "mnVFH01"}));
    EXPECT_TRUE(window().vectorEditor().state().DessinVtg.front().Traces.empty()) << "New drawing did nothing";
}

// A layer of two traces side by side taken into the editor: one trace clicked
// and deleted, one added beyond them, or one dragged down, then used on the
// shield again. The traces left alone keep their size and place on the
// shield, the one dragged moved by the drag, and the layer's frame follows
// the drawing. The click and Delete removed the trace clicked alone.
TEST_F(EditorLayersJourney, ALayerEditedKeepsItsTracesInPlaceOnTheShield)
{
    enum class Edit { Delete, Add, Move };
    for (const Edit edit : {Edit::Delete, Edit::Add, Edit::Move}) {
        SCOPED_TRACE(edit == Edit::Delete ? "a trace deleted" : edit == Edit::Add ? "a trace added" : "a trace moved");
        start(2);
        newShield(edit == Edit::Delete ? "Moins" : edit == Edit::Add ? "Plus" : "Ailleurs");
        ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
        const QPoint middle = page().imDV->rect().center();
        draw({{middle + QPoint(-120, -30), middle + QPoint(-80, 10), middle + QPoint(-110, 40)},
              {middle + QPoint(80, -30), middle + QPoint(120, 10), middle + QPoint(90, 40)}});
        ASSERT_EQ(window().vectorEditor().state().DessinVtg.front().Traces.size(), 2u);
        ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));
        Document& doc = active()->document();
        ASSERT_EQ(doc.DerniereImage(), 1);
        const Insv before = doc.Images.at(1);
        const QRect frame(before.X, before.Y, before.width(), before.height());
        const QRect leftHalf(frame.left(), frame.top() - 200, frame.width() / 2, frame.height() + 400);
        const QRect rightHalf = leftHalf.translated(frame.width() / 2, 0);
        const QRect left = inkOnShield(before, leftHalf);
        const QRect right = inkOnShield(before, rightHalf);
        ASSERT_FALSE(left.isEmpty());
        ASSERT_FALSE(right.isEmpty());

        ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
        ASSERT_TRUE(page().imDV->isVisible());
        const Segm second = window().vectorEditor().state().DessinVtg.front().Traces.at(1);
        const QPoint onSecond = second.PointsEcran.at(4);
        QRect added;
        QPoint moved;
        switch (edit) {
        case Edit::Delete:
            ASSERT_TRUE(click(page().btdept));
            QTest::mouseMove(page().imDV, onSecond);
            QTest::mouseClick(page().imDV, Qt::LeftButton, {}, onSecond);
            settle();
            pressKey(Qt::Key_Delete);
            ASSERT_EQ(window().vectorEditor().state().DessinVtg.front().Traces.size(), 1u)
                << "Delete removed more than the trace clicked";
            break;
        case Edit::Add:
            draw({{onSecond + QPoint(60, 50), onSecond + QPoint(90, 80)}});
            // On the shield the second trace's middle anchor is its ink's
            // right end, 40 below its top.
            added = QRect(QPoint(right.right() + 60, right.top() + 40 + 50), QPoint(right.right() + 90, right.top() + 40 + 80));
            break;
        case Edit::Move:
            ASSERT_TRUE(click(page().btdept));
            QTest::mouseMove(page().imDV, onSecond);
            drag(page().imDV, onSecond, onSecond + QPoint(0, 30));
            moved = QPoint(0, 30);
            break;
        }
        ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));

        ASSERT_EQ(doc.DerniereImage(), 1) << "the edit went to a layer of its own";
        const Insv& after = doc.Images.at(1);
        const QRect everywhere = frame.adjusted(-400, -400, 400, 400);
        EXPECT_EQ(inkOnShield(after, leftHalf), left) << "the trace left alone moved on the shield";
        const QRect shownRight = inkOnShield(after, rightHalf.adjusted(0, 0, 200, 200));
        QRect expectedRight = edit == Edit::Delete ? QRect() : right.translated(moved);
        if (edit == Edit::Add) {
            // The trace added lies where it was drawn, beside the second.
            const QRect third = inkOnShield(after, added.adjusted(-3, -3, 3, 3));
            EXPECT_NEAR(third.left(), added.left(), 2);
            EXPECT_NEAR(third.bottom(), added.bottom(), 2);
            expectedRight |= third;
        }
        EXPECT_EQ(shownRight, expectedRight);
        // The frame follows the drawing: its margins about what it shows are
        // what they were.
        const QRect shown = inkOnShield(after, everywhere);
        const QRect afterFrame(after.X, after.Y, after.width(), after.height());
        const QRect shownBefore = left | right;
        EXPECT_NEAR(shown.left() - afterFrame.left(), shownBefore.left() - frame.left(), 1);
        EXPECT_NEAR(shown.top() - afterFrame.top(), shownBefore.top() - frame.top(), 1);
        EXPECT_NEAR(afterFrame.right() - shown.right(), frame.right() - shownBefore.right(), 1);
        EXPECT_NEAR(afterFrame.bottom() - shown.bottom(), frame.bottom() - shownBefore.bottom(), 1);
        started.reset();
    }
}

// A full field taken into the editor shows whole on its canvas (at 100 % most
// of it lay off the canvas), and still after its picture was offered for
// saving; used again unchanged, the layer is as it was.
TEST_F(EditorLayersJourney, ALayerDrawingOpensFittedToTheCanvas)
{
    start(2);
    newShield("Entier");
    addVectorField();
    const LayerSeen before = seen(active()->document(), 1);
    ASSERT_TRUE(choose({"d_TC", "mnTC08"}));
    ASSERT_TRUE(page().imDV->isVisible());
    EXPECT_LT(page().edVoom->text().toInt(), 100) << "the zoom box";
    const QString zoom = page().edVoom->text();
    const auto allOnTheCanvas = [this] {
        const QRect canvas = page().imDV->rect();
        for (const Segm& trace : window().vectorEditor().state().DessinVtg.front().Traces)
            for (std::size_t a = 1; a < trace.PointsEcran.size(); a += 3)
                EXPECT_TRUE(canvas.contains(trace.PointsEcran[a]))
                    << "an anchor off the canvas at " << trace.PointsEcran[a].x() << "," << trace.PointsEcran[a].y();
    };
    allOnTheCanvas();
    // The traces' picture offered for saving, then cancelled: the view is at
    // the zoom its box shows.
    ASSERT_TRUE(choose({"u_IEv", "mnVIE05"}));
    ASSERT_TRUE(click(shownButton(QStringLiteral("btAGe"))));
    ASSERT_TRUE(page().imDV->isVisible());
    EXPECT_EQ(page().edVoom->text(), zoom);
    allOnTheCanvas();
    ASSERT_TRUE(choose({"u_IEv", "mnVIE08"}));
    EXPECT_EQ(seen(active()->document(), 1), before);
}

// With the drawing editor in front, a drawing clicked on the libraries
// panel's board goes into the editor's drawing, never into the document behind
// it; under the editor's file panel the user is told to close the panel first.
TEST_F(EditorLayersJourney, TheBoardGivesItsDrawingToTheEditorInFront)
{
    start(2);
    newShield("Devant");
    ASSERT_TRUE(choose({"d_LI", "mnLI99"}));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    ASSERT_TRUE(page().imDV->isVisible());
    Document& doc = active()->document();
    const int layers = doc.DerniereImage();
    const Tracet& traces = window().vectorEditor().state().DessinVtg.front().Traces;
    ASSERT_TRUE(traces.empty());

    ASSERT_TRUE(clickCell(QStringLiteral("scbIMG"), 0));
    EXPECT_EQ(doc.DerniereImage(), layers) << "the drawing went to the document behind the editor";
    EXPECT_TRUE(page().imDV->isVisible()) << "the editor left the front";
    EXPECT_FALSE(traces.empty()) << "the editor did not take the drawing";
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    const std::size_t taken = traces.size();

    // The drawing placed (its frame closed by a double click), then under the
    // file panel of its trace picture: told, nothing added anywhere.
    doubleClick(page().imDV, QPoint(10, 10));
    ASSERT_TRUE(choose({"u_IEv", "mnVIE05"}));
    ASSERT_TRUE(shownButton(QStringLiteral("btAGe")));
    ASSERT_TRUE(clickCell(QStringLiteral("scbIMG"), 0));
    EXPECT_EQ(dialogs().lastText().toStdString(),
              "The file panel is open over the drawing editor: close it first to add this drawing to the traces.");
    EXPECT_EQ(doc.DerniereImage(), layers);
    EXPECT_EQ(traces.size(), taken);
    ASSERT_TRUE(click(shownButton(QStringLiteral("btAGe"))));
    EXPECT_TRUE(page().imDV->isVisible());
}
