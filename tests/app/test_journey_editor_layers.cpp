// A layer's drawing taken into the vector editor from the Drawings menu and
// used on the shield again: it goes back into its own layer, as a composition
// the user can step back from; a drawing from elsewhere is a new layer, and a
// drawing whose document or layer went away is offered to the active document.
#include "JourneyFixture.h"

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

struct EditorLayersJourney : Journey {
    VectorEditorPage& page() { return *window().vectorEditor().editorPage(); }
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
