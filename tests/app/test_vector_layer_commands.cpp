// The main window's commands on vector layers.
#include "DocumentWindowFixture.h"

#include "app/VectorLayerCommands.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/DrawingsCatalogue.h"
#include "document/VectorFixtures.h"
#include "pictures/Pixels.h"
#include "support/TestSupport.h"
#include "text/Scrambling.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VtgText.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewBoard.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

struct VectorLayerCommandsTest : DocumentWindowFixture {
    VectorLayerCommands& vectors() { return window().vectorCommands(); }
    VectorEditorState& editor() { return window().vectorEditor().state(); }

    // The plain text of a drawing of that box, one outline.
    static QString drawingText(int w, int h)
    {
        QString text;
        EXPECT_TRUE(vtgtext::writeRecord(vectorfixtures::drawing(w, h, {vectorfixtures::outline(w - 4, h - 4)}).front(),
                                         ZoomView{}, text));
        return text;
    }
};

// The full field added twice: two vector layers of different names (the
// field's own), each
// current in turn, placed on the view's centre by its drawing's box.
TEST_F(VectorLayerCommandsTest, TheFullFieldAddedTwice)
{
    TFD* lion = newDocument("Lion", 300, 400);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    const int before = doc.DerniereImage();
    const int rows = counts.rows;
    vectors().mnVT10->trigger();
    vectors().mnVT10->trigger();
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_EQ(doc.DerniereImage(), before + 2);
    const Insv& first = doc.Images[std::size_t(before + 1)];
    const Insv& second = doc.Images[std::size_t(before + 2)];
    EXPECT_TRUE(first.isVector() && second.isVector());
    EXPECT_NE(first.Nom, second.Nom);
    EXPECT_EQ(first.Nom, "Champ plein") << "named after what it is, in the user's language";
    EXPECT_TRUE(second.Nom.startsWith("Champ plein")) << second.Nom.toStdString();
    EXPECT_EQ(doc.ImageCourante, before + 2);
    EXPECT_EQ(doc.Modifie, 1);
    EXPECT_EQ(counts.rows, rows + 2);
    const CadreVtg box = LireCadreVtg(second.Dessin);
    EXPECT_EQ(second.X, doc.Fond.width() / 2 + box.x);
    EXPECT_EQ(second.Y, doc.Fond.height() / 2 + box.y);
    EXPECT_EQ(first.X, second.X);
}

// The built-in drawings are shown on the libraries panel's board: one thumbnail
// per catalogue line with its four fields, drawn by the editor's thumbnail
// renderer, at least one column in a narrow board and two in a wider one; a
// click adds that drawing as a vector layer.
TEST_F(VectorLayerCommandsTest, TheBuiltInDrawingsBoard)
{
    QStringList lines;
    for (const auto& [file, w] : {std::pair{"Chef 01.vtg", 40}, {"Pal 01.vtg", 60}, {"Fasce 02.vtg", 80}}) {
        QString line;
        ASSERT_TRUE(composeDrawingsCatalogueLine("Pièces", "pieces", file, CoderTexte(drawingText(w, 30)), line));
        lines.append(line);
    }
    lines.insert(1, "a line without its fields");
    window().context().lists.ListeDessins = lines;
    CatalogueArea& panel = window().catalogues();
    PreviewBoard& board = *panel.scbIMG;
    panel.ListeDessinsInternes = VectorLayerCommands::builtInEntries(lines);
    // The board is sized by hand, out of its page's layout, and handed back to
    // its page at the end.
    QWidget* page = board.parentWidget();
    board.setParent(nullptr);
    // Alone, at any width: the room the side column keeps for it is left out.
    const QSize room = board.minimumSize();
    board.setMinimumSize(0, 0);
    const auto waitBoard = [&board] {
        QSignalSpy done(&board, &PreviewBoard::boardComplete);
        ASSERT_TRUE(board.isComplete() || done.wait(20000));
    };

    const struct {
        int width, columns;
    } layouts[] = {{50, 1}, {230, 2}};
    for (const auto& l : layouts) {
        board.resize(l.width, 400);
        board.show();
        QCoreApplication::processEvents();
        panel.AfficherVtgInternes();
        waitBoard();
        ASSERT_EQ(board.cellCount(), 3);
        EXPECT_EQ(board.layout().columns, l.columns) << l.width;
        EXPECT_EQ(board.layout().cellRect(1).topLeft() == board.layout().cellRect(0).topLeft() + QPoint(0, board.layout().rowStep()),
                  l.columns == 1)
            << l.width;
        EXPECT_EQ(board.cellHint(0), "Chef 01");
        EXPECT_EQ(board.cellHint(2), "Fasce 02");
    }
    // The board draws with the editor's thumbnail renderer.
    ASSERT_EQ(panel.TextesVtgVignettes.size(), 3);
    const QSize cell = board.layout().cell;
    EXPECT_EQ(board.cellPicture(1).convertToFormat(QImage::Format_RGB32),
              V_DessinerVignette(panel.TextesVtgVignettes[1], cell.width(), cell.height())
                  .convertToFormat(QImage::Format_RGB32));
    board.grab().save(testsupport::outputDir() + "/vorn-builtin-drawings.png");

    TFD* lion = newDocument("Lion", 300, 400);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    const int before = doc.DerniereImage();
    const QRect picture = board.cellPictureRect(2).translated(0, -board.verticalScrollBar()->value());
    QTest::mouseClick(board.viewport(), Qt::LeftButton, {}, picture.center());
    ASSERT_EQ(doc.DerniereImage(), before + 1);
    EXPECT_EQ(LireCadreVtg(doc.Images.back().Dessin).largeur, 80) << "the third drawing";
    EXPECT_EQ(doc.Images.back().Nom, "Fasce 02") << "named as its cell";
    // An empty drawing text adds nothing.
    vectors().E_VtgIntAjout(QString());
    EXPECT_EQ(doc.DerniereImage(), before + 1);
    board.hide();
    board.setMinimumSize(room);
    board.setParent(page);
}

// The editor opens on a copy of the layer's drawing, the one start step of its
// history; the background and plain layers
// open nothing.
TEST_F(VectorLayerCommandsTest, TheEditorWorksOnACopyOfTheLayersDrawing)
{
    TFD* lion = newDocument("Lion", 120, 90);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    const EqVTG drawing = vectorfixtures::drawing(20, 20, {vectorfixtures::outline(16, 16)});
    const int plain = doc.AjouterImageSource(pixels::newPicture(20, 20), "Plain", nullptr, "in");
    const int vector = doc.AjouterImage(pixels::newPicture(20, 20), pixels::newPicture(20, 20), &drawing, "in", "Trait");
    // The operations of the editor's history, oldest first.
    const auto history = [this] {
        QList<int> operations;
        for (int step = 0; step <= editor().EtapeCourante; ++step)
            operations.append(editor().Historique[std::size_t(step)].operation);
        return operations;
    };
    QTabWidget* gestion = window().pages().pgGESTION;

    const QList<int> untouched = history();
    for (const int layer : {0, plain}) {
        doc.setCurrentLayer(layer);
        dialogs().clear();
        vectors().mnTC08->trigger();
        EXPECT_EQ(dialogs().shown().size(), 1) << layer;
        EXPECT_EQ(history(), untouched) << layer;
        EXPECT_NE(gestion->currentIndex(), MainPages::kVectorEditorPage) << layer;
    }
    doc.setCurrentLayer(vector);
    vectors().mnTC08->trigger();
    EXPECT_EQ(gestion->currentIndex(), MainPages::kVectorEditorPage);
    EXPECT_EQ(history(), QList<int>({1})) << "the copy is the history's one start step";
    ASSERT_EQ(editor().DessinVtg.size(), 1u);
    ASSERT_EQ(editor().DessinVtg.front().Traces.size(), 1u);
    // Moving the editor's points leaves the layer's drawing as it was.
    const EqVTG layerBefore = doc.Images[std::size_t(vector)].Dessin;
    for (auto& p : editor().DessinVtg.front().Traces.front().Points)
        p.x += 5;
    EXPECT_EQ(doc.Images[std::size_t(vector)].Dessin.front().Traces.front().Points,
              layerBefore.front().Traces.front().Points);
    EXPECT_EQ(LireCadreVtg(doc.Images[std::size_t(vector)].Dessin), LireCadreVtg(drawing));

    // The editor's own access starts a new drawing only over one without
    // traces: its history starts again from that drawing's step.
    for (const bool traced : {true, false}) {
        if (!traced)
            editor().DessinVtg.front().Traces.clear();
        const QList<int> before = history();
        gestion->setCurrentIndex(MainPages::kDocumentsPage);
        vectors().AccesEditeurVtg();
        EXPECT_EQ(gestion->currentIndex(), MainPages::kVectorEditorPage) << traced;
        EXPECT_EQ(history(), traced ? before : QList<int>{1}) << traced;
        EXPECT_EQ(editor().DessinVtg.front().Traces.empty(), !traced) << traced;
    }
}

// Through the main window's own wiring: the layer's drawing opens in the
// editor, its traces and header in the editor's state and controls, the
// editor's page in front, the layer untouched.
TEST_F(VectorLayerCommandsTest, ALayersDrawingOpensInTheEditor)
{
    TFD* lion = newDocument("Lion", 320, 240);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    EqVTG drawing = vectorfixtures::drawing(120, 90, {vectorfixtures::outline(110, 80), vectorfixtures::diamond(60, 50)});
    drawing.front().Epaisseur = 4;
    drawing.front().CoulFond = 0xE0F0FF;
    drawing.front().CoulTrace = 0x204080;
    const int vector = doc.AjouterImage(pixels::newPicture(120, 90), pixels::newPicture(120, 90), &drawing, "in", "Lion");
    ASSERT_GT(vector, 0);
    doc.setCurrentLayer(vector);
    // Something already in the editor is replaced, not merged into.
    editor().DessinVtg = vectorfixtures::drawing(30, 30, {vectorfixtures::outline(20, 20)});

    vectors().mnTC08->trigger();

    ASSERT_EQ(editor().DessinVtg.size(), 1u);
    const icVTG& edited = editor().DessinVtg.front();
    EXPECT_EQ(edited.Traces.size(), drawing.front().Traces.size());
    // Read about the editor's centre, each trace keeps its shape: one shift for all points.
    const auto& original = drawing.front().Traces.back().Points;
    const auto& opened = edited.Traces.back().Points;
    ASSERT_EQ(opened.size(), original.size());
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_FLOAT_EQ(opened[i].x - original[i].x, opened[0].x - original[0].x) << i;
        EXPECT_FLOAT_EQ(opened[i].y - original[i].y, opened[0].y - original[0].y) << i;
    }
    EXPECT_EQ(edited.Epaisseur, 4);
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    EXPECT_EQ(window().context().flags.GroupeMenus, "u");
    VectorEditorPage* page = window().vectorEditor().editorPage();
    EXPECT_TRUE(page->p00_VtgsG->isVisible());
    EXPECT_EQ(page->updV->position(), 4);
    EXPECT_EQ(page->tsxh_CoF->brushColour(), ColorRef(0xE0F0FF));
    EXPECT_EQ(page->tsxh_CoT->brushColour(), ColorRef(0x204080));
    EXPECT_EQ(page->updZv->position(), 100);
    // The drawing is made for the canvas as laid out, centred on it.
    EXPECT_EQ(editor().BmpTravailVtg.size(), page->imDV->size());
    EXPECT_FLOAT_EQ(editor().CentreVtgX, page->imDV->width() / 2.0f);
    EXPECT_EQ(doc.Images[std::size_t(vector)].Dessin.front().Traces.size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-layer-drawing-in-editor.png"));

    // Nothing comes selected (a selection the canvas did not show went whole
    // with the first Delete), and the keys go to the canvas: the arrow typed
    // moves no trace; Ctrl+A selects them all, and the arrow moves them all by
    // one step.
    EXPECT_TRUE(editor().TracesSelect.isEmpty());
    const auto firstPoints = [this] {
        QList<PointS> points;
        for (const Segm& trace : editor().DessinVtg.front().Traces)
            points.append(trace.Points.front());
        return points;
    };
    const QList<PointS> before = firstPoints();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_EQ(keys, page->imDV) << "the keys go to " << (keys ? keys->objectName().toStdString() : "nothing");
    QTest::keyClick(keys, Qt::Key_Right);
    EXPECT_EQ(firstPoints(), before);
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_Right);
    const QList<PointS> after = firstPoints();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_FLOAT_EQ(after[i].x - before[i].x, 1.0f / editor().ZoomVtg) << "trace " << i;
}

TEST_F(VectorLayerCommandsTest, Pixelise)
{
    TFD* lion = newDocument("Lion", 120, 90);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    const EqVTG drawing = vectorfixtures::drawing(20, 20, {vectorfixtures::outline(16, 16)},
                                                  {vectorfixtures::at(clickkinds::kTincture, 3, 4)});
    const int plain = doc.AjouterImageSource(pixels::newPicture(20, 20), "Plain", nullptr, "in");
    const int vector = doc.AjouterImage(pixels::newPicture(20, 20, FaireRGB(10, 120, 30)), pixels::newPicture(20, 20), &drawing, "in", "Trait");
    ASSERT_GT(plain, 0);
    ASSERT_GT(vector, plain);

    const struct {
        int layer;
        DialogButton answer;
        int message;       // the message shown, 0: the question only
        bool keepsDrawing;
    } cases[] = {
        {0, DialogButton::Yes, 800, true},
        {plain, DialogButton::Yes, 363, true},
        {vector, DialogButton::Cancel, 0, true},
        {vector, DialogButton::Yes, 0, false},
    };
    for (const auto& c : cases) {
        doc.setCurrentLayer(c.layer);
        doc.Modifie = 0;
        const Trans mask = doc.Images[std::size_t(vector)].Masque;
        const QImage pixelsBefore = doc.Images[std::size_t(vector)].Image;
        dialogs().clear();
        dialogs().answerNext(c.answer);
        vectors().mnTC07->trigger();
        ASSERT_EQ(dialogs().shown().size(), 1) << c.layer;
        if (c.message) {
            EXPECT_EQ(dialogs().lastText(), window().context().text(c.message));
        }
        EXPECT_EQ(doc.Images[std::size_t(vector)].isVector(), c.keepsDrawing) << c.layer;
        EXPECT_EQ(doc.Modifie, c.keepsDrawing ? 0 : 1) << c.layer;
        // The pixels and mask stay whatever happens.
        EXPECT_EQ(doc.Images[std::size_t(vector)].Image, pixelsBefore);
        EXPECT_EQ(doc.Images[std::size_t(vector)].Masque, mask);
    }
}

} // namespace
