// The colouring tool on a document of the main window: opening, clicks on the
// display, the commit when another layer becomes current, validation.
#include "ColouringFixtures.h"
#include "DocumentWindowFixture.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentScrollBox.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/model/VectorLayers.h"
#include "document/window/ZoomLayout.h"
#include "document/VectorFixtures.h"
#include "widgets/LayerRowFrame.h"
#include "support/TestSupport.h"
#include "widgets/ColourPickerFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

namespace {

// White, a black frame and a black vertical line through the middle.
QImage shieldDrawing(int width, int height)
{
    // The middle line at x = width/2 (100 for 200 wide) splits the inside into two closed white
    // halves, so a fill in one half leaves the other white.
    QImage picture = pixels::newPicture(width, height);
    const TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1 || x == width / 2)
                rows[std::size_t(y)][x] = CouleursCles::black;
    return picture;
}

struct ColouringOnDocument : DocumentWindowFixture {
    TFD* win = nullptr;

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        prepareColouringFolders(window().colouring(), window().context().paths);
        // After this loop the background is layer 0, and the two drawings become layers 1 and 2.
        win = newDocument(QStringLiteral("Blason"), 400, 300);
        ASSERT_TRUE(win);
        for (int i = 0; i < 2; ++i) {
            const int k = doc().AjouterImage(shieldDrawing(200, 150), QImage(), nullptr, QStringLiteral("in"), {});
            ASSERT_EQ(k, i + 1);
            // X and Y place the layer's top-left corner. On the display, layer 1 spans 100 to 300
            // by 75 to 225, so the display point (150, 120) is layer pixel (50, 45).
            doc().Images[std::size_t(k)].X = 100;
            doc().Images[std::size_t(k)].Y = 75;
        }
        doc().setCurrentLayer(1);
        // At 100 % one display pixel is one document pixel, which the click points rely on.
        commands().ZOOM_Glisse(100);
        win->redraw();
    }

    Document& doc() { return win->document(); }
    ColouringTool& tool() { return window().colouring().tool(); }
    ColouringPage& page() { return *window().colouring().colouringPage(); }

    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press, then release; the button is held only in the press. The global point is mapped
        // from ImFond.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), win->ImFond->mapToGlobal(QPointF(at)), button,
                              type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, {});
            QCoreApplication::sendEvent(win->ImFond, &event);
        }
    }
    void chooseColour(int red, int green, int blue)
    {
        // Packs the colour as 0xRRGGBB: 20, 60, 200 gives 0x143CC8.
        page().C_colors->DefinirCouleur(std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | std::uint32_t(blue));
        page().C_EmauxUnis();
    }
    PixelRGB layerPixel(int k, int x, int y)
    {
        // Reads the layer picture as rows of PixelRGB, at the layer's own (x, y).
        return reinterpret_cast<const PixelRGB*>(doc().Images[std::size_t(k)].Image.constScanLine(y))[x];
    }
    QByteArray file(const QString& name)
    {
        QFile f(doc().DossierTravail + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList stepFiles() { return QDir(window().context().paths.tempcol).entryList(QDir::Files); }
    // Opening the tool fits the document to its window; the clicks below are
    // given at 100 %.
    void openAtFullSize()
    {
        tool().OP02_Colorer();
        // The expected scale is the fitted one truncated to a whole percent, then divided by 100.
        const float fitted = zoom::fitDocumentScale(QSize(400, 300), win->ScriM->size());
        EXPECT_FLOAT_EQ(doc().Echelle, float(zoom::truncatedPercent(fitted) / 100.0));
        commands().ZOOM_Glisse(100);
        win->redraw();
    }
};

} // namespace

TEST_F(ColouringOnDocument, ClickUndoAndValidate)
{
    doc().Images[2].Visible = 0; // layer 2 would cover layer 1 on the display
    openAtFullSize();
    ASSERT_EQ(window().context().flags.ModuleCourant, ColouringTool::kModule);
    EXPECT_EQ(tool().history.EtapeCouleur, 0);
    ASSERT_TRUE(window().layerPanel()->rowOf(0));
    EXPECT_FALSE(window().layerPanel()->rowOf(0)->isEnabled()) << "the background's row, while the tool is open";
    page().ckDen->setChecked(false);
    chooseColour(20, 60, 200);

    click(QPoint(150, 120)); // the left half of layer 1
    EXPECT_EQ(tool().history.EtapeCouleur, 1);
    // The right click lands on the right half and the left click outside every layer; neither adds
    // a step.
    click(QPoint(250, 120), Qt::RightButton);
    click(QPoint(20, 20)); // outside the layer
    EXPECT_EQ(tool().history.EtapeCouleur, 1);
    const QImage shown = win->ImFond->grab().toImage();
    EXPECT_EQ(shown.pixelColor(150, 120), QColor(20, 60, 200));
    EXPECT_EQ(shown.pixelColor(250, 120), QColor(255, 255, 255));
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-colouring-shield.png"));
    page().pgColoriser->setCurrentIndex(2); // the semés
    // The display and the semé tab are grabbed into the output folder; only the saves are checked.
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-colouring-semes.png"));
    page().pgColoriser->setCurrentIndex(0);

    // The pipette takes the display colour and makes no step.
    page().btC04->setChecked(true);
    // Picks at the filled point, so the pipette's blue is 200.
    click(QPoint(150, 120));
    EXPECT_EQ(page().C_colors->couleurRGB().b, 200);
    page().btC04->setChecked(false);
    EXPECT_EQ(tool().history.EtapeCouleur, 1);

    tool().C_ImagePrec();
    // One step back shows the working picture before the fill, opaque white 0xFFFFFFFF at (50,
    // 45); one step forward brings the fill back.
    EXPECT_EQ(window().context().ImageTravail.coloured.pixel(50, 45), 0xFFFFFFFFu);
    tool().C_ImageSuiv();
    EXPECT_EQ(window().context().ImageTravail.coloured.pixel(50, 45), qRgb(20, 60, 200));

    // The background's file is kept so the checks after validation can show that it was not
    // rewritten.
    const QByteArray background = file(doc().Images[0].FichierCl);
    doc().Modifie = 0;
    // A working folder that cannot be written: said, and the tool stays open.
    const QString folder = QDir::cleanPath(doc().DossierTravail);
    // Moving the working folder away makes the writes of validation fail.
    ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
    dialogs().clear();
    tool().C_Valider();
    ASSERT_TRUE(QDir().rename(folder + "-away", folder));
    EXPECT_FALSE(dialogs().shown().isEmpty());
    EXPECT_TRUE(tool().isOpen());
    EXPECT_EQ(doc().Modifie, 0);
    EXPECT_TRUE(CouleursEgales(layerPixel(1, 50, 45), CouleursCles::white));

    // With the folder back, validation commits the fill, closes the tool and re-enables the
    // background row. It fills only the left half, marks the document, empties the step folder and
    // writes the "ap.jpg" file.
    tool().C_Valider();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    ASSERT_TRUE(window().layerPanel()->rowOf(0));
    EXPECT_TRUE(window().layerPanel()->rowOf(0)->isEnabled());
    EXPECT_TRUE(CouleursEgales(layerPixel(1, 50, 45), FaireRGB(20, 60, 200)));
    EXPECT_TRUE(CouleursEgales(layerPixel(1, 150, 45), CouleursCles::white));
    EXPECT_EQ(doc().Modifie, 1);
    EXPECT_TRUE(stepFiles().isEmpty());
    EXPECT_EQ(file(doc().Images[0].FichierCl), background);
    EXPECT_FALSE(file(doc().NomDocument + QStringLiteral("ap.jpg")).isEmpty());
}

TEST_F(ColouringOnDocument, CancelDropsTheWorkAndGivesTheDocumentItsMouseBack)
{
    doc().Images[2].Visible = 0;
    openAtFullSize();
    page().ckDen->setChecked(false);
    chooseColour(20, 60, 200);
    click(QPoint(150, 120));
    ASSERT_EQ(win->ImFond->grab().toImage().pixelColor(150, 120), QColor(20, 60, 200));
    ASSERT_FALSE(win->isMouseAttached());
    doc().Modifie = 0;

    // The cancel button drops the fill: the display and the layer stay white, and the document is
    // left unmarked.
    page().tsxc_btCOULan->click();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    EXPECT_FALSE(tool().isOpen());
    EXPECT_TRUE(win->isMouseAttached()) << "the document's own tools and popup are back";
    EXPECT_EQ(win->ImFond->grab().toImage().pixelColor(150, 120), QColor(255, 255, 255));
    EXPECT_TRUE(CouleursEgales(layerPixel(1, 50, 45), CouleursCles::white));
    EXPECT_EQ(doc().Modifie, 0);
    EXPECT_TRUE(stepFiles().isEmpty());
}

TEST_F(ColouringOnDocument, AnotherLayerCommitsTheFirstAndTheBackgroundNothing)
{
    openAtFullSize();
    ASSERT_TRUE(tool().isOpen());
    page().ckDen->setChecked(false);
    chooseColour(200, 30, 30);
    click(QPoint(150, 120));
    const QByteArray background = file(doc().Images[0].FichierCl);

    // The background made current meanwhile: nothing is committed.
    doc().setCurrentLayer(0);
    // While the background is current, nothing is committed: layer 1 stays the coloured layer with
    // its single step.
    tool().ValiderColorationEnCours();
    EXPECT_EQ(tool().state.ImageColoree, 1);
    EXPECT_EQ(tool().history.EtapeCouleur, 1);

    // Layer 2 chosen in the layer panel: layer 1 takes its colours, layer 2 starts.
    doc().setCurrentLayer(1);
    // With layer 1 current, clicking layer 2's label commits layer 1's fill and starts layer 2 at
    // step 0.
    window().layerPanel()->IM00_ClicLabel(2);
    EXPECT_TRUE(CouleursEgales(layerPixel(1, 50, 45), FaireRGB(200, 30, 30)));
    EXPECT_TRUE(CouleursEgales(layerPixel(2, 50, 45), CouleursCles::white));
    EXPECT_EQ(tool().state.ImageColoree, 2);
    EXPECT_EQ(tool().history.EtapeCouleur, 0);

    doc().setCurrentLayer(0);
    // Validating with the background current commits nothing more: the background file and layer 2
    // are unchanged.
    tool().C_Valider();
    EXPECT_EQ(file(doc().Images[0].FichierCl), background);
    EXPECT_TRUE(CouleursEgales(layerPixel(2, 50, 45), CouleursCles::white));
}

// A vector layer coloured and validated keeps the click in its element list and
// is rendered again from it: the vector layers' working drawing is the layer's.
TEST_F(ColouringOnDocument, AVectorLayerIsRenderedAgainFromItsElementList)
{
    EqVTG drawing = vectorfixtures::drawing(100, 40, {vectorfixtures::outline(100, 40)});
    // The 10×10 picture is only a placeholder; RendreImageVtg renders the 100×40 outline over it,
    // so the centre is taken from the layer afterwards.
    const int v = doc().AjouterImage(pixels::newPicture(10, 10), QImage(), &drawing, QStringLiteral("in"), QString());
    ASSERT_TRUE(commands().vectorLayers().RendreImageVtg(&doc()));
    Insv& layer = doc().Images[std::size_t(v)];
    layer.X = 150;
    layer.Y = 120;
    layer.Visible = 1;
    const QPoint centre(layer.Image.width() / 2, layer.Image.height() / 2);
    openAtFullSize();
    ASSERT_EQ(tool().state.ImageColoree, v);
    page().ckDen->setChecked(false);
    chooseColour(20, 60, 200);
    click(QPoint(150, 120) + centre);
    tool().C_Valider();

    // After validation, Chaines[3] holds the one element from the click. The editor's DessinCalque
    // is the same drawing, and the re-rendered layer shows the fill.
    EXPECT_EQ(TexteVersElements(layer.Dessin.front().Chaines[3]).size(), 1u);
    EXPECT_EQ(commands().vectorLayers().DessinCalque, layer.Dessin);
    EXPECT_TRUE(CouleursEgales(layerPixel(v, centre.x(), centre.y()), FaireRGB(20, 60, 200)));
}
