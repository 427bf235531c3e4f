/*
 * Drives the drawing module on a document window through real key and mouse events. The fixture
 * opens a 400 by 300 document with a blue layer placed in it, opens the module with Ctrl+D and
 * sends presses, moves and releases to the canvas. The tests check the overlay rows and the
 * current overlay, and that pencil strokes reach the displayed picture. They also check that
 * closing without keeping leaves the layer untouched, and that a click on a window other than the
 * active document, or a refused layer, yields no paint.
 */
#include "DocumentWindowFixture.h"

#include "support/TestSupport.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DrawingModule.h"
#include "widgets/ColourPickerFrame.h"
#include "widgets/LayerRowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>

namespace {

PixelRGB pixelOf(const QImage& picture, int x, int y)
{
    // Treats row y as an array of PixelRGB and takes entry x, so the picture's format must store
    // exactly one PixelRGB per pixel.
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}

struct DrawingModuleTest : DocumentWindowFixture {
    TFD* win = nullptr;
    int layer = -1;

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        win = newDocument(QStringLiteral("Dessin"), 400, 300);
        ASSERT_TRUE(win);
        layer = win->document().AjouterImage(pixels::newPicture(240, 180, FaireRGB(40, 90, 200)), QImage(), nullptr,
                                             QStringLiteral("in"), QStringLiteral("Bleu"));
        ASSERT_GE(layer, 1);
        // The blue layer, 240 by 180 at 60, 50, covers document columns 60 to 299 and rows 50 to
        // 229, so the strokes along row 120 fall on it.
        win->document().Images[std::size_t(layer)].X = 60;
        win->document().Images[std::size_t(layer)].Y = 50;
        win->document().setCurrentLayer(layer);
        commands().ZOOM_Glisse(100);
    }
    DrawingModule& module() { return *window().drawingModule(); }
    // Ctrl+D on the document opens the drawing module.
    void pressCtrlD() { QTest::keyClick(win->ImFond, Qt::Key_D, Qt::ControlModifier); }
    DrawingOverlays& overlays() { return module().overlays(); }
    void send(QEvent::Type type, QPoint at)
    {
        // Press and move report the left button held, release reports none; the button that
        // changed is always the left one.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), win->ImFond->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(win->ImFond, &event);
    }
    void click(QPoint at)
    {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseMove, at);
        send(QEvent::MouseButtonRelease, at);
    }
    std::vector<LayerRowFrame*> rows()
    {
        std::vector<LayerRowFrame*> out;
        // Rows are named fn0, fn1 and so on; the scan stops at the first missing index, or at once
        // if the scroll area has no widget.
        for (int r = 0; QWidget* holder = module().ScbiP->widget(); ++r) {
            auto* row = holder->findChild<LayerRowFrame*>(QStringLiteral("fn%1").arg(r));
            if (!row)
                break;
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(DrawingModuleTest, OverlaysToolsAndScreenshot)
{
    pressCtrlD();
    commands().ZOOM_Glisse(100);     // canvas pixels are document pixels
    EXPECT_EQ(window().context().flags.ModuleCourant, DrawingModule::kModulePage);
    ASSERT_EQ(overlays().CalquesDessin.size(), 1u);
    module().DESS_AjoutEx();
    module().DESS_AjoutEx();
    // Three rows, the last overlay on top; a click on the top row makes it current.
    const std::vector<LayerRowFrame*> listed = rows();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->identifier(), 2);
    EXPECT_EQ(listed[2]->identifier(), 0);
    module().DESS_ChoixCalq(0);
    // The signal carries the row's identifier, 2 here, so the overlay shown in the top row becomes
    // current even though overlay 0 was chosen just before.
    emit listed[0]->rowClicked(listed[0]->identifier());
    EXPECT_EQ(overlays().CalqueDessinCourant, 2);

    // A stroke, then a cut polygon under way: the display shows the paint, the
    // window draws the open polygon over it.
    module().D_colors->DefinirCouleur(0xFFC800);
    module().tsxh_SzCT->setText(QStringLiteral("6"));
    module().DESS_TraiterOuts(overlays::kPencil);
    // Fifty clicks two pixels apart with a pen of 6 lay a continuous line, and column 150 is one
    // of the clicked points.
    for (int x = 100; x < 200; x += 2)
        click({x, 120});
    EXPECT_TRUE(CouleursEgales(pixelOf(win->document().Fond, 150, 120), FaireRGB(255, 200, 0)));
    module().DESS_TraiterOuts(overlays::kCutPolygon);
    for (const QPoint p : {QPoint(90, 160), QPoint(250, 170), QPoint(230, 260)})
        click(p);
    send(QEvent::MouseMove, {120, 250});
    EXPECT_TRUE(overlays().polygonOpen);
    // Four overlays by now, one more than the three listed above.
    EXPECT_EQ(overlays().CalquesDessin.size(), 4u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-drawing-module.png"));

    // Closing with No keeps the layer; opened again, the module has one overlay.
    const QImage before = win->document().Images[std::size_t(layer)].Image;
    dialogs().answerNext(DialogButton::No);
    module().DESS_Valider();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    EXPECT_TRUE(overlays().CalquesDessin.empty());
    EXPECT_EQ(win->document().Images[std::size_t(layer)].Image, before);
    pressCtrlD();
    EXPECT_EQ(overlays().CalquesDessin.size(), 1u);
    dialogs().answerNext(DialogButton::No);
    module().DESS_Valider();
}

TEST_F(DrawingModuleTest, AnotherDocumentActiveTakesNoPaint)
{
    pressCtrlD();
    commands().ZOOM_Glisse(100);
    ASSERT_EQ(overlays().CalquesDessin.size(), 1u);
    TFD* other = newDocument(QStringLiteral("Autre"), 120, 90);
    ASSERT_TRUE(other);
    ASSERT_EQ(commands().DocumentActif(), other);
    module().DESS_TraiterOuts(overlays::kPencil);
    click({50, 50}); // on the first window: not the active one
    // Every mask value of the module's first overlay stays 0: the click on the inactive window
    // painted nothing.
    for (int y = 0; y < overlays().CalquesDessin[0].mask.height(); ++y)
        for (int x = 0; x < overlays().CalquesDessin[0].mask.width(); ++x)
            ASSERT_EQ(overlays().CalquesDessin[0].mask.at(y, x), 0);
    // Validation then only closes the module.
    const QImage before = win->document().Images[std::size_t(layer)].Image;
    module().DESS_Valider();
    EXPECT_TRUE(overlays().CalquesDessin.empty());
    EXPECT_EQ(win->document().Images[std::size_t(layer)].Image, before);
}

TEST_F(DrawingModuleTest, RefusedLayers)
{
    Document& doc = win->document();
    struct Case {
        int current;
        bool hidden;
        const char16_t* message;
    };
    // Layer 0 and a hidden layer are each refused with their own message, the module staying
    // closed with no overlay; dialogs are cleared each round so lastText is that round's message.
    for (const Case& k : {Case{0, false, u"L'image ECU ne peut être transformée."},
                          Case{layer, true, u"Image sélectionnée non visible !"}}) {
        doc.setCurrentLayer(k.current);
        doc.Images[std::size_t(layer)].Visible = k.hidden ? 0 : 1;
        dialogs().clear();
        module().OP01_Dessiner();
        EXPECT_EQ(dialogs().lastText(), QString::fromUtf16(k.message));
        EXPECT_EQ(window().context().flags.ModuleCourant, -1);
        EXPECT_TRUE(overlays().CalquesDessin.empty());
    }
}

} // namespace
