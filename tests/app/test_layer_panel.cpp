// The layer panel on a started main window: its rows, selection, groups,
// renaming, plane order, uniform colouring, new fields, import and the trace
// colour of a vector layer.

#include "DocumentWindowFixture.h"
#include "filepanel/FilePanel.h"

#include "document/model/LayerGroups.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/layerpanel/LayerPanelHost.h"
#include "document/VectorFixtures.h"
#include "colouring/ColouringArea.h"
#include "document/model/VectorLayers.h"
#include "support/TestSupport.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

namespace {

// Builds an RGB32 picture of one colour, four bytes per pixel, which pixelAt reads row by row.
QImage plain(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Reads pixel (x, y) by viewing row y of the picture as an array of PixelRGB.
PixelRGB pixelAt(const QImage& picture, int x, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}

// What the panel under test asks beside it: the tinctures it is given, the
// output and reframing it hands over, written down; the modules' refreshes
// asked of nobody.
struct PanelAsks final : LayerPanelHost {
    // Files returned to the panel by tinctureFiles; the uniform-colouring test sets one.
    QStringList tinctures;
    // Name and picture size of the last PreparerSortie call, read by the output test.
    QString proposed;
    QSize prepared;
    // Count of RecadrageAuto calls, so a refused command can be shown not to reach the host.
    int automatic = 0;
    QString reframingTitle;

    // The display refreshes are not needed by these tests and do nothing.
    void AfficherCalquesDessin() override {}
    void RecomposerAffichage() override {}
    void ValiderColorationEnCours() override {}
    void enableView6(bool) override {}
    void PreparerSortie(const QString& name, const QImage& picture, const Trans&) override
    {
        proposed = name;
        prepared = picture.size();
    }
    void RecadrageAuto() override { ++automatic; }
    void RecadrageParametre(const QString& title) override { reframingTitle = title; }
    QStringList tinctureFiles() const override { return tinctures; }
};

// The fixture's document host with the layer rows of the panel under test.
struct PanelRows final : CountingDocumentHost {
    // Routes the document commands' row refreshes to the panel under test; the panel is held by
    // reference, so TearDown removes this host before the panel is destroyed.
    PanelRows(TFP& window, DocumentHostCounts& counts, LayerPanel& panel)
        : CountingDocumentHost(window, counts), panel(panel)
    {
    }
    void AfficherImagesDocument() override { panel.AfficherImagesDocument(); }
    void showCurrentLayerRow() override { panel.showCurrentLayerRow(); }
    void clearLayerRows() override { panel.clearRows(); }
    LayerPanel& panel;
};

struct LayerPanelTest : DocumentWindowFixture {
    std::unique_ptr<LayerPanel> panel;
    // Points into the host owned by the panel after setHost; it stays valid only while the panel
    // lives.
    PanelAsks* asks = nullptr;
    TFD* win = nullptr;

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        // The panel works on the fixture's commands, whose host is then replaced so that their row
        // refreshes reach this panel.
        panel = std::make_unique<LayerPanel>(commands());
        auto host = std::make_unique<PanelAsks>();
        asks = host.get();
        panel->setHost(std::move(host));
        commands().setHost(std::make_unique<PanelRows>(window(), counts, *panel));
        panel->resize(320, 260);
        panel->show();
        // Each test starts from a new 80x100 document whose layer 0 is the background, named
        // "Ecu".
        win = newDocument(QStringLiteral("Calques"), 80, 100);
        ASSERT_TRUE(win);
        // Messages shown while setting up are cleared, so each test sees only its own.
        dialogs().clear();
    }
    void TearDown() override
    {
        // The plain host is put back before the panel is destroyed, so no host keeps a reference
        // to a deleted panel.
        commands().setHost(std::make_unique<CountingDocumentHost>(window(), counts));
        panel.reset();
        DocumentWindowFixture::TearDown();
    }

    Document& doc() { return win->document(); }

    int addLayer(const QString& name, QColor colour = QColor(200, 30, 30))
    {
        // Adds a 20x20 one-colour picture as a source layer and returns its index.
        return doc().AjouterImageSource(plain(20, 20, colour), name, nullptr, QStringLiteral("in"));
    }
    int addVectorLayer(const QString& name)
    {
        // The drawing has a 16x16 outline and one tincture click at (3, 4), which the selection
        // test reads back as the working click.
        const EqVTG drawing = vectorfixtures::drawing(20, 20, {vectorfixtures::outline(16, 16)},
                                                      {vectorfixtures::at(clickkinds::kTincture, 3, 4)});
        return doc().AjouterImage(plain(20, 20, Qt::white), plain(20, 20, Qt::white), &drawing,
                                  QStringLiteral("in"), name);
    }
    LayerRowFrame* row(int layer) { return panel->rowOf(layer); }
    // Each other member is joined to the first one; the group tests show the links then become
    // mutual among all members.
    void group(std::initializer_list<int> members)
    {
        QStringList work;
        const int first = *members.begin();
        for (const int m : members)
            if (m != first)
                layergroups::AssocierImage(doc().Images, first, m, work);
    }
    std::vector<int> listed(int layer)
    {
        std::vector<int> out;
        // Link slots from 1 up to kLinkCount are read, skipping negative ones as empty; slot 0 is
        // not listed.
        for (int s = 1; s < Insv::kLinkCount; ++s)
            if (doc().Images[std::size_t(layer)].Liens[std::size_t(s)] >= 0)
                out.push_back(doc().Images[std::size_t(layer)].Liens[std::size_t(s)]);
        return out;
    }
    QString text(int n) { return window().context().text(n); }

    // Background "Ecu", a vector layer, a hidden one and one grouped with it.
    void fourLayers()
    {
        addVectorLayer(QStringLiteral("Trait"));
        addLayer(QStringLiteral("Cache"));
        addLayer(QStringLiteral("Lion"));
        doc().Images[2].Visible = 0;
        group({2, 3});
        doc().setCurrentLayer(3);
        panel->AfficherImagesDocument();
    }

    // Double-clicks the row's name, types the text and ends with the key.
    void renameThrough(int layer, const QString& typed, Qt::Key key)
    {
        LayerRowFrame* r = row(layer);
        // A click then a double-click on the name opens the edit box.
        QTest::mouseClick(r->lbCALQ, Qt::LeftButton);
        QTest::mouseDClick(r->lbCALQ, Qt::LeftButton);
        // The row is fetched again after the clicks, since the panel may have rebuilt its rows.
        r = row(layer);
        ASSERT_TRUE(r->edCALQ->isVisible());
        r->edCALQ->selectAll();
        QTest::keyClicks(r->edCALQ, typed);
        // Typing nothing would leave the selected name in place, so the box is cleared explicitly.
        if (typed.isEmpty())
            r->edCALQ->clear();
        QTest::keyClick(r->edCALQ, key);
    }
};

TEST_F(LayerPanelTest, RowsStandTopLayerFirstWithTheirHandlers)
{
    fourLayers();
    const QList<LayerRowFrame*> rows = panel->rows();
    ASSERT_EQ(rows.size(), 4);
    for (int r = 0; r < 4; ++r) {
        // Rows are named fn0, fn1, ... from the top; row r shows layer 3 - r, so the top row holds
        // the last layer.
        EXPECT_EQ(rows[r]->objectName(), QStringLiteral("fn%1").arg(r));
        EXPECT_EQ(rows[r]->identifier(), 3 - r);
        // Rows stand 24 pixels apart from y = 1, so fn2 starts at 49.
        EXPECT_EQ(rows[r]->geometry().top(), 1 + 24 * r);
        EXPECT_EQ(rows[r]->lbCALQ->toolTip(), doc().Images[std::size_t(3 - r)].Nom);
    }
    // Row 2, the hidden layer, has its tick off; row 3, the current layer, has the selected look.
    EXPECT_FALSE(row(2)->cxCALQ->isChecked());
    EXPECT_TRUE(row(3)->isSelectedLook());
    EXPECT_TRUE(row(2)->isAssociated());
    EXPECT_FALSE(row(1)->isAssociated());
    // The vector row shows its drawing's width and colour.
    EXPECT_FALSE(row(1)->pvCALQ->isHidden());
    EXPECT_EQ(row(1)->upCALQ->position(), doc().Images[1].Dessin.front().Epaisseur);
    EXPECT_EQ(row(1)->svCALQ->brushColour(), vectorfixtures::kTraceColour);
    EXPECT_TRUE(row(2)->pvCALQ->isHidden());

    // The background row's icons do nothing: the background never joins a group.
    const auto links = doc().Images[0].Liens;
    QTest::mouseClick(row(0)->ipCALQ, Qt::LeftButton);
    QTest::mouseClick(row(0)->iaCALQ, Qt::LeftButton);
    EXPECT_EQ(doc().Images[0].Liens, links);
    EXPECT_EQ(listed(3), std::vector<int>{2});

    // The shield's background keeps its name.
    renameThrough(0, QStringLiteral("Fond"), Qt::Key_Return);
    EXPECT_EQ(doc().Images[0].Nom, "Ecu");

    // With the colouring module open the background row is disabled.
    // The colouring module opened on a picture layer through its command
    // (Operations > Colour).
    QTest::mouseClick(row(2)->imCALQ, Qt::LeftButton);
    window().colouring().OP02_Colorer();
    // ModuleCourant must become 7; on failure the last dialog text is printed.
    ASSERT_EQ(window().context().flags.ModuleCourant, 7) << dialogs().lastText().toStdString();
    panel->AfficherImagesDocument();
    EXPECT_FALSE(row(0)->isEnabled());
    EXPECT_TRUE(row(1)->isEnabled());
    window().BANN_Modules();
}

TEST_F(LayerPanelTest, AClickMakesTheLayerCurrentAndShowsIt)
{
    fourLayers();
    // Modifie is reset so the click can be shown to set it.
    doc().Modifie = 0;
    QTest::mouseClick(row(2)->imCALQ, Qt::LeftButton);
    EXPECT_EQ(doc().ImageCourante, 2);
    // Only the clicked layer has Selection 1; every other layer, including the former current one,
    // has 0.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(doc().Images[std::size_t(i)].Selection, i == 2 ? 1 : 0) << i;
    // Clicking the hidden layer also makes it visible and ticks its row.
    EXPECT_EQ(doc().Images[2].Visible, 1);
    EXPECT_TRUE(row(2)->cxCALQ->isChecked());
    EXPECT_TRUE(row(2)->isSelectedLook());
    EXPECT_FALSE(row(3)->isSelectedLook());
    EXPECT_EQ(doc().Modifie, 1);
    EXPECT_EQ(panel->ImageColoree, 2);
    // The popup marks the new current layer.
    win->PopImages->aboutToShow();
    ASSERT_FALSE(win->PopImages->actions().isEmpty());
    EXPECT_EQ(win->PopImages->actions().at(1)->text(), "Cache");

    // A vector layer's drawing and element list become the working ones.
    QTest::mouseClick(row(1)->lbCALQ, Qt::LeftButton);
    EXPECT_EQ(doc().ImageCourante, 1);
    EXPECT_EQ(commands().vectorLayers().DessinCalque, doc().Images[1].Dessin);
    ASSERT_EQ(commands().vectorLayers().ClicsTravail.size(), 1u);
    EXPECT_EQ(commands().vectorLayers().ClicsTravail.front().x, 3);

    // The tick hides and shows.
    for (const bool shown : {false, true}) {
        // The first click on the tick hides layer 3, the second shows it again; each marks the
        // document modified.
        doc().Modifie = 0;
        QTest::mouseClick(row(3)->cxCALQ, Qt::LeftButton);
        EXPECT_EQ(doc().Images[3].Visible, shown ? 1 : 0);
        EXPECT_EQ(doc().Modifie, 1);
    }
}

TEST_F(LayerPanelTest, TheIconsMakeAndUndoGroups)
{
    // Indices after the background layer 0.
    constexpr int A = 1, B = 2, C = 3;
    for (const char* name : {"A", "B", "C"})
        addLayer(QString::fromLatin1(name));
    doc().setCurrentLayer(A);
    panel->AfficherImagesDocument();
    // With A current, clicking the group icon of B and then C joins both to A's group, and each
    // member lists the other two.
    QTest::mouseClick(row(B)->ipCALQ, Qt::LeftButton);
    QTest::mouseClick(row(C)->ipCALQ, Qt::LeftButton);
    EXPECT_EQ(listed(A), (std::vector<int>{B, C}));
    EXPECT_EQ(listed(B), (std::vector<int>{A, C}));
    EXPECT_EQ(listed(C), (std::vector<int>{A, B}));
    EXPECT_TRUE(row(B)->isAssociated() && row(C)->isAssociated() && row(A)->isAssociated());

    // The ungroup icon removes B alone: A and C stay linked to each other.
    QTest::mouseClick(row(B)->iaCALQ, Qt::LeftButton);
    EXPECT_TRUE(listed(B).empty());
    EXPECT_EQ(listed(A), std::vector<int>{C});
    EXPECT_EQ(listed(C), std::vector<int>{A});
    EXPECT_FALSE(row(B)->isAssociated());
}

TEST_F(LayerPanelTest, AFullGroupRefusesAThirtiethMember)
{
    for (int n = 1; n <= 31; ++n)
        addLayer(QStringLiteral("L%1").arg(n));
    QStringList work;
    // Layers 2 to 30 are joined to layer 1's group before the panel draws it.
    for (int n = 2; n <= 30; ++n)
        layergroups::AssocierImage(doc().Images, 1, n, work);
    doc().setCurrentLayer(1);
    panel->AfficherImagesDocument();
    const auto before = doc().Images[1].Liens;
    // Joining layer 31 is refused with text 1352, and layer 1's links are left as they were.
    panel->IM00_ClicDesAssoc(31);
    EXPECT_EQ(dialogs().lastText(), text(1352));
    EXPECT_EQ(doc().Images[1].Liens, before);
    EXPECT_TRUE(listed(31).empty());
    EXPECT_FALSE(row(31)->isAssociated());
}

TEST_F(LayerPanelTest, RenamingInPlace)
{
    addLayer(QStringLiteral("Lion"));
    addLayer(QStringLiteral("Tour"));
    panel->AfficherImagesDocument();
    // Typed text, the key that ends editing, the name expected afterwards and the text entry of
    // the message shown.
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* name;
        int message; // 0: none
    };
    // Cases run in order on layer 2, each starting from the previous name: "Lion" (another layer's
    // name) and "a/b" are refused, Escape and empty text keep "Tour", "Écu" becomes "X Écu" with a
    // message, "Bande" is accepted.
    const Case cases[] = {
        {"Lion", Qt::Key_Return, "Tour", 607},
        {"Pal", Qt::Key_Escape, "Tour", 0},
        {"", Qt::Key_Return, "Tour", 0},
        {"a/b", Qt::Key_Return, "Tour", 161},
        {"Écu", Qt::Key_Return, "X Écu", 867},
        {"Bande", Qt::Key_Return, "Bande", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs().clear();
        renameThrough(2, QString::fromUtf8(c.typed), c.key);
        EXPECT_EQ(doc().Images[2].Nom, QString::fromUtf8(c.name));
        EXPECT_EQ(row(2)->lbCALQ->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(dialogs().lastText(), c.message ? text(c.message) : QString());
        // After every case the layer's FichierCl work file still exists under the work folder.
        EXPECT_TRUE(QFile::exists(doc().DossierTravail + doc().Images[2].FichierCl));
    }

    // A work file that cannot move is reported and the name stays.
    dialogs().clear();
    // A folder is made where the "Pal" work file would go, so moving that file fails; the message
    // is text 1330 followed by the FichierAt path.
    ASSERT_TRUE(QDir().mkpath(doc().DossierTravail + workFileNames(doc().NomDocument, "Pal").at));
    renameThrough(2, QStringLiteral("Pal"), Qt::Key_Return);
    EXPECT_EQ(doc().Images[2].Nom, "Bande");
    EXPECT_EQ(row(2)->lbCALQ->text(), "Bande");
    EXPECT_EQ(dialogs().lastText(), text(1330) + doc().DossierTravail + doc().Images[2].FichierAt);
    EXPECT_TRUE(QFile::exists(doc().DossierTravail + doc().Images[2].FichierCl));
}

TEST_F(LayerPanelTest, PlanesMoveOnlyLoneLayersAboveTheBackground)
{
    for (const char* name : {"Un", "Deux", "Trois"})
        addLayer(QString::fromLatin1(name));
    panel->AfficherImagesDocument();
    // Layer names joined by commas, bottom layer first.
    const auto names = [this] {
        QStringList out;
        for (const Insv& l : doc().Images)
            out.append(l.Nom);
        return out.join(',');
    };
    // Bringing the top layer forward, sending layer 1 back and moving the background each leave
    // the order unchanged.
    doc().setCurrentLayer(3);
    panel->IM06_PlanAvant();
    doc().setCurrentLayer(1);
    panel->IM07_PlanArriere();
    doc().setCurrentLayer(0);
    panel->IM06_PlanAvant();
    EXPECT_EQ(names(), "Ecu,Un,Deux,Trois");

    doc().setCurrentLayer(1);
    // Layer 1 moved forward swaps with layer 2; the current layer follows it to index 2, whose row
    // now shows "Un" and looks selected.
    panel->IM06_PlanAvant();
    EXPECT_EQ(names(), "Ecu,Deux,Un,Trois");
    EXPECT_EQ(doc().ImageCourante, 2);
    EXPECT_EQ(row(2)->lbCALQ->text(), "Un");
    EXPECT_TRUE(row(2)->isSelectedLook());

    // Once layers 2 and 3 are grouped, moving back is refused with text 596 and the order stays.
    group({2, 3});
    dialogs().clear();
    panel->IM07_PlanArriere();
    EXPECT_EQ(dialogs().lastText(), text(596));
    EXPECT_EQ(names(), "Ecu,Deux,Un,Trois");
}

TEST_F(LayerPanelTest, UniformColouringAsksAndColours)
{
    // One 4x4 tincture file is handed to the panel through the host, and a combo item is added so
    // a motif is chosen.
    const QString tincture = dir.path() + "/gueules.bmp";
    ASSERT_TRUE(plain(4, 4, QColor(200, 0, 10)).save(tincture));
    asks->tinctures = {tincture};
    panel->tsxh_cbMotif->addItem(QStringLiteral("gueules"));

    // The shield cannot be coloured.
    panel->IM00_PaletteOK();
    EXPECT_EQ(dialogs().lastText(), text(172));

    const int field = addLayer(QStringLiteral("Champ"), Qt::white);
    const int drawing = addVectorLayer(QStringLiteral("Trait"));
    group({field, drawing});
    doc().setCurrentLayer(field);
    panel->AfficherImagesDocument();

    // OK to the notice (its box ticked), Cancel to the drawings question.
    dialogs().clear();
    dialogs().answerNext(DialogButton::Ok);
    dialogs().checkNext(true);
    dialogs().answerNext(DialogButton::Cancel);
    panel->IM00_PaletteOK();
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().shown()[0].text, text(598));
    EXPECT_EQ(dialogs().shown()[0].checkBoxText, text(505));
    EXPECT_EQ(dialogs().shown()[1].text, text(301));
    EXPECT_TRUE(CouleursEgales(pixelAt(doc().Images[std::size_t(field)].Image, 2, 2), CouleursCles::white));

    // The notice is not shown again; Yes colours the field, not the drawing.
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    const QImage drawn = doc().Images[std::size_t(drawing)].Image;
    panel->IM00_PaletteOK();
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().shown()[0].text, text(301));
    EXPECT_TRUE(CouleursEgales(pixelAt(doc().Images[std::size_t(field)].Image, 2, 2), FaireRGB(200, 0, 10)));
    EXPECT_EQ(doc().Images[std::size_t(drawing)].Image, drawn);
}

TEST_F(LayerPanelTest, ImportedPicturesAndNewFields)
{
    // The tool cursor is not yet 40, so the import can be shown to set it.
    ASSERT_NE(commands().CurseurOutil, 40);
    // A red 60x40 picture with a yellow 20x20 square at (20, 10), saved as JPEG at quality 95.
    QImage lion = plain(60, 40, QColor(255, 0, 0));
    {
        QPainter painter(&lion);
        painter.fillRect(QRect(20, 10, 20, 20), QColor(230, 180, 20));
    }
    const QString path = dir.path() + "/Lion.jpg";
    ASSERT_TRUE(lion.save(path, "JPG", 95));
    // Importing twice gives the second layer the name "Lion (1)".
    ASSERT_TRUE(commands().InsererImageFichier(path));
    ASSERT_TRUE(commands().InsererImageFichier(path));
    ASSERT_EQ(doc().DerniereImage(), 2);
    EXPECT_EQ(doc().Images[1].Nom, "Lion");
    EXPECT_EQ(doc().Images[2].Nom, "Lion (1)");
    const Insv& imported = doc().Images[2];
    EXPECT_EQ(imported.Genre, "ex");
    // Masque.at takes row then column: (2, 2) on the red border gives 0, (20, 30) inside the
    // yellow square gives 100.
    EXPECT_EQ(imported.Masque.at(2, 2), 0);
    EXPECT_EQ(imported.Masque.at(20, 30), 100);
    EXPECT_EQ(commands().CurseurOutil, 40) << "the move tool";
    EXPECT_EQ(doc().ImageCourante, 2);
    EXPECT_EQ(doc().Modifie, 1);
    EXPECT_EQ(panel->rows().size(), 3);
    // A missing file returns false and adds no layer.
    EXPECT_FALSE(commands().InsererImageFichier(dir.path() + "/absent.jpg"));
    EXPECT_EQ(doc().DerniereImage(), 2);

    // Height 30 and width 20 set the size of the new fields.
    commands().controls().upedH->setPosition(30);
    commands().controls().upedL->setPosition(20);
    // Item 1 of the radio group gives a mask of 100 up to the last pixel (29, 19), item 0 a mask
    // of 0; both fields are white.
    for (const auto& [item, mask] : {std::pair{1, 100}, std::pair{0, 0}}) {
        panel->tsxc_rgDN->setItemIndex(item);
        panel->cnIMAG->trigger();
        const Insv& field = doc().Images.back();
        EXPECT_EQ(field.Image.size(), QSize(20, 30));
        EXPECT_EQ(field.Masque.at(29, 19), mask);
        EXPECT_TRUE(CouleursEgales(pixelAt(field.Image, 0, 0), CouleursCles::white));
    }
    EXPECT_EQ(panel->rows().size(), 5);
}

TEST_F(LayerPanelTest, OutputAndReframingCommandsHandOver)
{
    // References to the host's fields, so reads below see each later change.
    const QString& proposed = asks->proposed;
    const QSize& prepared = asks->prepared;
    const QString& reframingTitle = asks->reframingTitle;
    const int& automatic = asks->automatic;
    const int vector = addVectorLayer(QStringLiteral("Trait"));
    const int picture = addLayer(QStringLiteral("Lion"));

    doc().setCurrentLayer(picture);
    // Saving a picture layer proposes its name and its 20x20 picture.
    panel->IM03_Enregistrer();
    EXPECT_EQ(window().filePanel().currentOperation(), FileOperation::SaveLayer);
    EXPECT_EQ(proposed, "Lion");
    EXPECT_EQ(prepared, QSize(20, 20));
    // Printing proposes the document's name instead.
    panel->IM10_ImpressionISel();
    EXPECT_EQ(window().filePanel().currentOperation(), FileOperation::PrintLayer);
    EXPECT_EQ(proposed, doc().NomDocument);
    panel->IM02_ImporterPlanche();
    EXPECT_EQ(window().filePanel().currentOperation(), FileOperation::InsertPicture);

    // Each reframing command on a picture layer reaches the host once, and parameter reframing
    // passes text 924 as the title.
    panel->IM08_RecadrageAuto();
    panel->IM09_RecadrageParametre();
    EXPECT_EQ(automatic, 1);
    EXPECT_EQ(reframingTitle, text(924));
    EXPECT_TRUE(dialogs().shown().isEmpty());

    struct Case {
        int layer;
        void (LayerPanel::*command)();
        int message; // 0: none
    };
    // Reframing a vector layer is refused with text 390 and the background with text 920.
    const Case refusals[] = {
        {vector, &LayerPanel::IM08_RecadrageAuto, 390},
        {vector, &LayerPanel::IM09_RecadrageParametre, 390},
        {0, &LayerPanel::IM09_RecadrageParametre, 920},
        {0, &LayerPanel::IM08_RecadrageAuto, 920},
    };
    for (const Case& c : refusals) {
        dialogs().clear();
        doc().setCurrentLayer(c.layer);
        (panel.get()->*c.command)();
        EXPECT_EQ(dialogs().lastText(), c.message ? text(c.message) : QString()) << c.layer;
    }
    // The refused calls never reached the host: the automatic count stays 1.
    EXPECT_EQ(automatic, 1);

    // A picture held in memory comes on top as a layer from outside.
    panel->InsererImageMemoire(QImage(), plain(6, 4, Qt::green));
    EXPECT_EQ(doc().Images.back().Image.size(), QSize(6, 4));
    EXPECT_EQ(doc().Images.back().Genre, "ex");
    EXPECT_EQ(panel->rows().size(), 4);
}

TEST_F(LayerPanelTest, TraceColourAndWidthOfTheSelectedVectorRow)
{
    const int v = addVectorLayer(QStringLiteral("Trait"));
    panel->AfficherImagesDocument();
    QTest::mouseClick(row(v)->lbCALQ, Qt::LeftButton);
    // The colour dialog is set to return 16777215; the colour it is opened with must be the
    // drawing's trace colour.
    dialogs().chooseColourNext(16777215);
    QTest::mouseClick(row(v)->svCALQ, Qt::LeftButton);
    ASSERT_EQ(dialogs().coloursAsked().size(), 1);
    EXPECT_EQ(dialogs().coloursAsked().front(), vectorfixtures::kTraceColour);
    // The colour is stored as 16777214, one below the value chosen, both in the drawing and on the
    // row's swatch.
    EXPECT_EQ(doc().Images[std::size_t(v)].Dessin.front().CoulVue, 16777214u);
    EXPECT_EQ(row(v)->svCALQ->brushColour(), 16777214u);

    // Moving the row's width control writes the drawing's first-element width at once.
    row(v)->upCALQ->setPosition(7);
    EXPECT_EQ(doc().Images[std::size_t(v)].Dessin.front().Epaisseur, 7);
}

TEST_F(LayerPanelTest, Screenshot)
{
    addVectorLayer(QStringLiteral("Trait"));
    addLayer(QStringLiteral("Cache"));
    addLayer(QStringLiteral("Lion"), QColor(230, 180, 20));
    addLayer(QStringLiteral("Bordure"), QColor(20, 40, 160));
    doc().Images[2].Visible = 0;
    group({3, 4});
    doc().setCurrentLayer(3);
    panel->AfficherImagesDocument();
    // Row 4 is left in editing with a long name so the saved picture shows the edit box.
    QTest::mouseDClick(row(4)->lbCALQ, Qt::LeftButton);
    row(4)->edCALQ->setText(QStringLiteral("Bordure engrêlée"));
    EXPECT_TRUE(panel->grab().save(testsupport::outputDir() + "/vorn-layer-panel.png"));
}

} // namespace
