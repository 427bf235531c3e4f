// The reframing page in a started window: a layer reframed around its content,
// the steps of the borders, the refusals that keep the page, an arms document
// reframed as a whole, and the look of the page with its guides.
#include "DocumentWindowFixture.h"

#include "document/layerpanel/LayerPanel.h"
#include "document/output/ReframingPage.h"
#include "support/TestSupport.h"
#include "widgets/BorderStepFrame.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <QComboBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

struct ReframingPageTest : DocumentWindowFixture {
    ReframingPage& page() { return *window().reframingPage(); }
    int module() { return window().context().flags.ModuleCourant; }
    QString text(int n) { return window().context().text(n); }
    // Size after reframing as width x height from the two size fields, e.g. "100 x 100" before any
    // border moves.
    QString after() { return page().edTELrc->text() + " x " + page().edTEHrc->text(); }

    // A 100 x 100 layer on the image key with content over rows 20..79, columns
    // 10..89, half opaque, placed at (40, 50).
    int addFramedLayer(TFD* w)
    {
        QImage picture = pixels::newPicture(100, 100, kCleImage);
        const TRGB rows = rowTable(picture);
        for (int y = 20; y < 80; ++y)
            for (int x = 10; x < 90; ++x)
                rows[y][x] = FaireRGB(0, 0, 200);
        Document& doc = w->document();
        const int index = doc.AjouterImageSource(picture, QStringLiteral("Lion"), nullptr, QStringLiteral("in"));
        Insv& layer = doc.Images[std::size_t(index)];
        // The mask starts at 0 everywhere and gets 50 over the block, the partial value the
        // reframing tests expect to survive.
        layer.Masque = Trans(100, 100, 0);
        for (int y = 20; y < 80; ++y)
            for (int x = 10; x < 90; ++x)
                layer.Masque.at(y, x) = 50;
        layer.X = 40;
        layer.Y = 50;
        doc.setCurrentLayer(index);
        return index;
    }
    // Finds an overlay guide of the document by name; the tests assert it exists before reading
    // it.
    const OverlayLine* guide(TFD* w, const char* name) { return w->lines.find(QLatin1String(name)); }
};

TEST_F(ReframingPageTest, LayerReframedAroundItsContent)
{
    TFD* w = newDocument("Ecu", 400, 400);
    const int lion = addFramedLayer(w);
    window().layerPanel()->IM09_RecadrageParametre();
    EXPECT_EQ(module(), ReframingPage::kImageModule);
    EXPECT_EQ(window().pages().pgModules->currentIndex(), MainPages::kReframingModulePage);
    EXPECT_EQ(window().pages().tsxc_lbTM->text(), text(924));
    EXPECT_EQ(after(), "100 x 100");
    ASSERT_TRUE(guide(w, "shHA") && guide(w, "sgDR"));
    EXPECT_TRUE(guide(w, "shHA")->visible);

    // A margin of 30 around a fringe of 19, 19, 9, 9.
    page().up_edRAM->setPosition(30);
    page().RECA_Frange();
    // Bords are top, bottom, left, right. Margin 30 minus fringe 19 gives 11 above and below, and
    // 30 minus 9 gives 21 on each side. The size becomes 100 + 2 * 21 = 142 by 100 + 2 * 11 = 122.
    EXPECT_EQ(page().bords(), (Bords{-11, 11, -21, 21}));
    EXPECT_EQ(page().tsxh_btsLm->b4g->position(), -21);
    EXPECT_EQ(after(), "142 x 122");
    const double s = w->document().Echelle;
    // Guides sit at document pixels times the scale, truncated. The new top is 50 - 11 = 39; the
    // new right is 40 + 99 + 21 = 160.
    EXPECT_EQ(guide(w, "shHA")->position, int(std::trunc((50 - 11) * s)));
    EXPECT_EQ(guide(w, "shDR")->position, int(std::trunc((40 + 99 + 21) * s)));
    // sgGA stays at the layer's own left edge 40 while the sh guides follow the new borders.
    EXPECT_EQ(guide(w, "sgGA")->position, int(std::trunc(40 * s)));

    // The confirmation is answered Yes, so the reframing goes ahead.
    dialogs().answerNext(DialogButton::Yes);
    page().RECA_Valider();
    const Insv& layer = w->document().Images[std::size_t(lion)];
    EXPECT_EQ(layer.Image.size(), QSize(142, 122));
    // The layer moves by the left and top borders: 40 - 21 = 19 and 50 - 11 = 39.
    EXPECT_EQ(layer.X, 40 - 21);
    EXPECT_EQ(layer.Y, 50 - 11);
    // Old pixel (20, 10) now lies at (31, 31) and keeps its mask 50.
    EXPECT_EQ(layer.Masque.at(11 + 20, 21 + 10), 50); // a partial opacity survives
    EXPECT_EQ(layer.Masque.at(0, 0), 0);              // added pixels transparent by default
    // Module -1 means the page has been closed.
    EXPECT_EQ(module(), -1);
    EXPECT_FALSE(guide(w, "shHA")->visible);
}

TEST_F(ReframingPageTest, AutomaticCropFromTheLayerPanel)
{
    TFD* w = newDocument("Ecu", 400, 400);
    const int lion = addFramedLayer(w);
    dialogs().clear();
    window().layerPanel()->IM08_RecadrageAuto();
    const Insv& layer = w->document().Images[std::size_t(lion)];
    // The crop keeps the 80 x 60 block plus one pixel round it. It starts at column 9 and row 19
    // of the layer, giving 82 x 62 at (49, 69), with the block's first pixel at mask (1, 1).
    EXPECT_EQ(QRect(layer.X, layer.Y, layer.width(), layer.height()), QRect(40 + 9, 50 + 19, 82, 62));
    EXPECT_EQ(layer.Masque.at(1, 1), 50);
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(ReframingPageTest, BordersStepByTheChosenIncrement)
{
    TFD* w = newDocument("Ecu", 400, 400);
    addFramedLayer(w);
    // Each arrow click moves a border by the 50 chosen here.
    page().tsxh_cbMAN->setCurrentIndex(page().tsxh_cbMAN->findText("50"));
    page().RecadrageParametre(text(924));
    // The top and bottom run the other way: their up arrow moves the border up.
    struct Case {
        UpDown* upDown;
        const char* expected;
    };
    const Case clicks[] = {
        {page().tsxh_btsLm->b4h, "100 x 150"},
        {page().tsxh_btsLm->b4b, "100 x 100"},
        {page().tsxh_btsLm->b4d, "150 x 100"},
        {page().tsxh_btsLm->b4g, "100 x 100"},
    };
    for (const Case& c : clicks) {
        // Traced: top up -50 gives 100 x 150, bottom up -50 gives 100 x 100, right up +50 gives
        // 150 x 100, left up +50 gives 100 x 100, leaving Bords{-50, -50, 50, 50}.
        c.upDown->upButton()->click();
        EXPECT_EQ(after(), c.expected) << c.upDown->objectName().toStdString();
    }
    EXPECT_EQ(page().bords(), (Bords{-50, -50, 50, 50}));

    // Opened again: the borders start from 0 with the increment shown.
    page().RECA_Annuler();
    page().RecadrageParametre(text(924));
    EXPECT_EQ(page().bords(), Bords{});
    EXPECT_EQ(page().tsxh_btsLm->b4d->increment(), 50);
    // An empty margin text makes RECA_cbFrange put the margin at 1.
    page().tsxh_edRm->setText("");
    page().RECA_cbFrange();
    EXPECT_EQ(page().up_edRAM->position(), 1);
}

TEST_F(ReframingPageTest, RefusalsKeepThePageOrCloseIt)
{
    TFD* w = newDocument("Ecu", 400, 400);
    const int lion = addFramedLayer(w);
    struct Case {
        const char* what;
        Bords borders;
        DialogButton answer;
        int message;        // 0: none
        bool pageStaysOpen;
    };
    // Left 105 on a 100-wide layer leaves a width of 100 - 105 = -5, and left 100 leaves 0. Both
    // add message 161 and keep the page. Cancel keeps it too, while No closes it.
    const Case cases[] = {
        {"Cancel", {0, 0, 0, 10}, DialogButton::Cancel, 0, true},
        {"a frame of -5 pixels", {0, 0, 105, 0}, DialogButton::Yes, 161, true},
        {"a frame of no width", {0, 0, 100, 0}, DialogButton::Yes, 161, true},
        {"No", {0, 0, 0, 10}, DialogButton::No, 0, false},
    };
    for (const Case& c : cases) {
        page().RecadrageParametre(text(924));
        page().tsxh_btsLm->b4h->setPosition(c.borders.top);
        page().tsxh_btsLm->b4b->setPosition(c.borders.bottom);
        page().tsxh_btsLm->b4g->setPosition(c.borders.left);
        page().tsxh_btsLm->b4d->setPosition(c.borders.right);
        dialogs().clear();
        dialogs().answerNext(c.answer);
        page().RECA_Valider();
        // The first dialog is always the confirmation 286; a refused frame shows 161 after it.
        EXPECT_EQ(dialogs().shown().first().text, text(286)) << c.what;
        EXPECT_EQ(dialogs().lastText(), c.message ? text(c.message) : text(286)) << c.what;
        EXPECT_EQ(module() == ReframingPage::kImageModule, c.pageStaysOpen) << c.what;
        EXPECT_EQ(w->document().Images[std::size_t(lion)].Image.size(), QSize(100, 100)) << c.what;
        // Closes the page so each case starts from fresh borders.
        page().RECA_Annuler();
    }
}

TEST_F(ReframingPageTest, ArmsDocumentMovesEveryLayerButTheBackground)
{
    // The last argument marks a shield document, which EC10_RecadrageArmes leaves alone.
    newDocument("Ecu", 300, 200, true);
    page().EC10_RecadrageArmes();
    EXPECT_EQ(module(), -1); // a shield document is not reframed here

    TFD* w = newDocument("Armes", 300, 200, false);
    const int lion = addFramedLayer(w);
    page().EC10_RecadrageArmes();
    EXPECT_EQ(module(), ReframingPage::kDocumentModule);
    EXPECT_EQ(window().pages().tsxc_lbTM->text(), text(923));
    EXPECT_EQ(after(), "300 x 200");
    // The content as shown on white: the layer's half-opaque block.
    page().up_edRAM->setPosition(30);
    page().RECA_Frange();
    // On 300 x 200, width = 300 - 19 - 139 = 142 and height = 200 - 39 - 39 = 122.
    EXPECT_EQ(page().bords(), (Bords{39, -39, 19, -139}));
    EXPECT_EQ(after(), "142 x 122");
    page().tsxh_btsLm->b4b->setPosition(0);
    page().tsxh_btsLm->b4d->setPosition(0);
    page().tsxh_btsLm->b4h->setPosition(-5);
    page().tsxh_btsLm->b4g->setPosition(10);
    // Left 10 and top -5 give 300 - 10 = 290 by 200 + 5 = 205.
    EXPECT_EQ(after(), "290 x 205");
    EXPECT_EQ(guide(w, "shGA")->position, int(std::trunc(10.0 * double(w->document().Echelle))));
    // The border moved out above the picture shows on the panel around it.
    zoom().tsxh_tkF0->setValue(150);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/reframing_document.png"));
    dialogs().answerNext(DialogButton::Yes);
    page().RECA_Valider();
    const Document& doc = w->document();
    EXPECT_EQ(QSize(doc.Largeur, doc.Hauteur), QSize(290, 205));
    // The background layer takes the new size at X 0. The other layers shift against the left and
    // top borders: 40 - 10 = 30 and 50 + 5 = 55.
    EXPECT_EQ(doc.Images[0].Image.size(), QSize(290, 205));
    EXPECT_EQ(doc.Images[0].X, 0);
    EXPECT_EQ(doc.Images[std::size_t(lion)].X, 40 - 10);
    EXPECT_EQ(doc.Images[std::size_t(lion)].Y, 50 + 5);
    EXPECT_EQ(module(), -1);
}

TEST_F(ReframingPageTest, ScreenshotWithGuides)
{
    TFD* w = newDocument("Ecu", 400, 400);
    addFramedLayer(w);
    w->redraw();
    page().RecadrageParametre(text(924));
    page().up_edRAM->setPosition(30);
    page().RECA_Frange();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/reframing_page.png"));
    page().RECA_Annuler();
}

} // namespace
