/*
 * Tests drive the filters and textures panel of a started document window through its frames,
 * sliders and buttons. The fixture writes gradient and outline pictures into the program folder's
 * filter tree before the window starts. It then binds a 3D filters check box into the commands'
 * controls and opens a document holding a red charge with dark strokes. Each test opens the panel,
 * clicks, lets queued work run with settle(), and checks the panel's filter set, the applied
 * filter code lines, the document's stored filters and its background picture. Subclasses add
 * files through layOutMore before the window starts.
 */
#include "DocumentWindowFixture.h"

#include "colouring/ColouringArea.h"
#include "colouring/FiltersPanel.h"
#include "document/filters/FilterList.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "support/TestSupport.h"
#include "widgets/FieldItemFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/ShapeBox.h"
#include "widgets/TextItemFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

namespace {

// Separator between a filter code and its values in applied code lines, as in "FL8¤2" further
// down.
const QChar S(0xA4); // ¤

// A picture of the size: a vertical gradient of the colour, or one colour.
QImage gradient(int w, int h, QColor top, QColor bottom)
{
    QImage p(w, h, QImage::Format_RGB32);
    QPainter painter(&p);
    // The gradient runs from y 0 to y h, so the top row takes the first colour and the bottom row
    // the second; passing one colour twice gives a plain picture.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    painter.fillRect(p.rect(), g);
    return p;
}

// The filter pictures of two shield shapes ("ecfrm", "ecfra") under the program
// folder, each with its thumbnail.
void layOutFilterPictures(const QString& base)
{
    // The backslash paths stored in filter sets, such as
    // "\\sources\\filtres22\\champsec\\chsec01-haut.bmp", are relative to base, so they resolve
    // inside this tree.
    const QString root = base + "/sources/filtres22/";
    // Each picture goes into its folder and, scaled to 74 by 74, into the matching "_aff"
    // thumbnail folder; an ASSERT inside the lambda returns only from the lambda, so a failed save
    // skips that one picture and the layout carries on.
    const auto both = [&](const QString& folder, const QString& name, const QImage& picture) {
        QDir().mkpath(root + folder);
        QDir().mkpath(root + folder + "_aff");
        ASSERT_TRUE(picture.save(root + folder + "/" + name));
        ASSERT_TRUE(picture.scaled(74, 74).save(root + folder + "_aff/" + name));
    };
    // In the tests, LE0 chooses chsec01-haut.bmp and LE2 chooses the relief of the current shield
    // shape: ecfrm01-relief first, ecfra01-relief after the shape combo moves to index 1.
    both("champsec", "chsec01-haut.bmp", gradient(84, 108, QColor(250, 220, 250), QColor(90, 90, 120)));
    both("champsec", "chsec02-bas.bmp", gradient(84, 108, QColor(60, 40, 60), QColor(250, 250, 250)));
    both("champsecp", "ecfrm01-relief.bmp", gradient(84, 108, QColor(255, 180, 200), QColor(40, 60, 40)));
    both("champsecp", "ecfra01-relief.bmp", gradient(84, 108, QColor(200, 255, 180), QColor(40, 40, 60)));
    both("champsar", "chsar01-haut.bmp", gradient(84, 108, QColor(250, 220, 250), QColor(90, 90, 120)));
    // A 4-pixel black outline on a blank picture, shared by every contour and shadow shape.
    QImage frame = pixels::newPicture(42, 54);
    {
        QPainter p(&frame);
        p.setPen(QPen(Qt::black, 4));
        p.drawRect(3, 3, 36, 48);
    }
    // ecfrm gets one contour and ecfra gets two, so the contour frames change with the shield
    // shape chosen in tsxh_cbECO.
    both("formes", "ecfrm01-filet.bmp", frame);
    both("formes", "ecfra01-filet.bmp", frame);
    both("formes", "ecfra02-ombre.bmp", frame);
    both("textures", "toile.bmp", gradient(30, 30, QColor(200, 190, 170), QColor(120, 110, 90)));
    both("textures", "pierre.bmp", gradient(30, 30, QColor(160, 160, 150), QColor(90, 90, 90)));
    QDir().mkpath(root + "formes_pre");
    // One GIF per shape code, named code + "000-f05.gif".
    for (const char* code : {"ecfrm", "ecfra"})
        ASSERT_TRUE(pictures::writeGif(root + "formes_pre/" + code + "000-f05.gif", frame));
}

// The fixture owns the 3D filters check box that validation checks. doc is the document window
// made in SetUp and stays null until then.
struct FiltersPanelTest : DocumentWindowFixture {
    QCheckBox ckFilt3D;
    TFD* doc = nullptr;

    // What a test lays in the program folder before the start, besides the
    // filter pictures.
    virtual void layOutMore() {}

    // The files go down first, then layOutMore, then the base SetUp starts the window, so the
    // start sees every file; controls and the document come after the start.
    void SetUp() override
    {
        layOutFilterPictures(dir.path());
        layOutMore();
        DocumentWindowFixture::SetUp();
        // The controls are copied, given the fixture's check box and set back as a whole.
        DocumentControls controls = commands().controls();
        controls.ckFilt3D = &ckFilt3D;
        commands().setControls(controls);
        // The 84 by 108 size matches the field pictures laid out above.
        doc = newDocument("Lion", 84, 108, true);
        ASSERT_TRUE(doc);
        // A charge with dark strokes, for blur and shadow to find.
        QImage charge = pixels::newPicture(84, 108, FaireRGB(200, 30, 30));
        {
            QPainter p(&charge);
            p.setPen(QPen(Qt::black, 3));
            p.drawEllipse(20, 30, 44, 44);
        }
        // The charge becomes a source layer, and redraw fills Fond so tests can copy a plain
        // background before any filter is previewed.
        doc->document().AjouterImageSource(charge, "charge", nullptr, "in");
        doc->redraw();
    }

    FiltersPanel& panel() { return *window().colouring().filtersPanel(); }
    Document& document() { return doc->document(); }
    void open()
    {
        // Opening sets ModuleCourant to 4, as the first test checks; settle lets the queued
        // preview run.
        window().colouring().OP05_FiltresTextures();
        settle();
    }
    // Only the frames of the group named by the first two letters are searched, so "LE2" looks in
    // group "LE"; a null result means no frame there has that object name.
    FieldItemFrame* frame(const QString& name)
    {
        for (FieldItemFrame* f : panel().frames(name.left(2)))
            if (f->objectName() == name)
                return f;
        return nullptr;
    }
    void clickBox(FieldItemFrame* f) { f->tsxh_ckCHAM->click(); }
    // The thumbnail's clicked signal is emitted directly, so the step does not depend on a mouse
    // press landing on the picture.
    void clickThumbnail(FieldItemFrame* f) { emit f->imCHAM->clicked(); }
    static bool same(const QImage& a, const QImage& b)
    {
        // Both sides are converted first, so two pictures that differ only in storage format still
        // compare equal.
        return pixels::toSystemPicture(a) == pixels::toSystemPicture(b);
    }
};

TEST_F(FiltersPanelTest, LightFieldsChosenAndLeft)
{
    open();
    ASSERT_EQ(window().context().flags.ModuleCourant, 4);
    // A copy, because the previews write into Fond afterwards.
    const QImage plain = document().Fond.copy();
    ASSERT_TRUE(frame("LE0") && frame("LE1") && frame("LE2"));

    // Check box, thumbnail, thumbnail: chosen, left, chosen again, once.
    FieldItemFrame* first = frame("LE0");
    // Box, then thumbnail, then thumbnail: chosen, left, chosen again. The set ends with one file,
    // index "0" and the shadow visible, not a duplicate entry.
    clickBox(first);
    clickThumbnail(first);
    clickThumbnail(first);
    settle();
    const EnsFIL& set = panel().FiltresPanneau;
    EXPECT_EQ(set.ChampsEcu, 1);
    EXPECT_EQ(set.ChampsEcuFichiers, QStringList{"\\sources\\filtres22\\champsec\\chsec01-haut.bmp"});
    EXPECT_EQ(set.ChampsEcuIndex, QStringList{"0"});
    EXPECT_TRUE(first->shCHAM->isVisibleTo(first));
    EXPECT_TRUE(first->tsxh_tkCHAMN->isEnabled());
    EXPECT_FALSE(same(document().Fond, plain));

    // Leaving the last field switches the group off; the preview shows no field.
    clickBox(first);
    settle();
    EXPECT_EQ(set.ChampsEcu, 0);
    EXPECT_TRUE(set.ChampsEcuFichiers.isEmpty());
    EXPECT_FALSE(first->tsxh_tkCHAMN->isEnabled());
    EXPECT_TRUE(same(document().Fond, plain));

    // Another shield shape rebuilds the frames (its own relief field) and keeps
    // the fields chosen.
    clickBox(frame("LE2"));
    const QString chosen = set.ChampsEcuFichiers.value(0);
    EXPECT_TRUE(chosen.endsWith("ecfrm01-relief.bmp")) << chosen.toStdString();
    // Index 1 is the second shield shape. The frames are rebuilt so LE2 now reads
    // "ecfra01-relief", while the chosen list still holds the ecfrm file picked before.
    panel().tsxh_cbECH->setCurrentIndex(1);
    settle();
    EXPECT_EQ(panel().tsxh_cbECH->currentIndex(), 1);
    EXPECT_EQ(frame("LE2")->tsxh_ckCHAM->text(), "ecfra01-relief");
    EXPECT_EQ(set.ChampsEcuFichiers, QStringList{chosen});
}

TEST_F(FiltersPanelTest, OneTextureAtATime)
{
    open();
    const QList<TextItemFrame*> textures = panel().textureFrames();
    ASSERT_EQ(textures.size(), 2);
    // Checking the second texture unchecks the first, hides its shadow and disables its bar. Index
    // 1 is toile.bmp, the second of the two textures.
    textures[0]->ckTEXT->click();
    textures[1]->ckTEXT->click();
    settle();
    EXPECT_FALSE(textures[0]->ckTEXT->isChecked());
    EXPECT_FALSE(textures[0]->shTEXT->isVisibleTo(textures[0]));
    EXPECT_FALSE(textures[0]->tkTEXTN->isEnabled());
    EXPECT_TRUE(textures[1]->ckTEXT->isChecked());
    const EnsFIL& set = panel().FiltresPanneau;
    EXPECT_EQ(set.Texture, 1);
    EXPECT_EQ(set.TextureIndex, 1);
    EXPECT_EQ(set.TextureFichier, "\\sources\\filtres22\\textures\\toile.bmp");
}

TEST_F(FiltersPanelTest, TrackBarMovesPreviewOnce)
{
    open();
    panel().tsxc_ckFL->click();
    settle();
    const int before = panel().previewsRun();
    // Eight intensity moves and two distance moves before one settle give a single preview. The
    // code takes the last values: "FL", intensity 8, separator, distance 2.
    for (int i = 1; i <= 8; ++i)
        panel().gsFLintN->setValue(i);
    panel().gsFLdisN->setValue(3);
    panel().gsFLdisN->setValue(2);
    settle();
    EXPECT_EQ(panel().previewsRun(), before + 1);
    EXPECT_EQ(commands().environment().filterEngine->CodesFiltresAppliques,
              QStringList{"FL8" + QString(S) + "2"});
}

TEST_F(FiltersPanelTest, ValidateThenReopen)
{
    open();
    clickBox(frame("LE1"));
    frame("LE1")->tsxh_tkCHAMN->setValue(7);
    panel().tsxh_cbECO->setCurrentIndex(1); // contours of the second shield shape
    settle();
    FieldItemFrame* shape = frame("CO1");
    ASSERT_TRUE(shape);
    clickBox(shape);
    panel().textureFrames()[0]->ckTEXT->click();
    panel().tsxc_ckOM->click();
    panel().gsOMintN->setValue(5);
    panel().gsOMdisN->setValue(6);
    panel().fleches[6]->click(); // west
    settle();
    const QStringList previewed = commands().environment().filterEngine->CodesFiltresAppliques;
    const EnsFIL edited = panel().FiltresPanneau;
    // Four edits are made (light field, contour, texture, shadow), and the preview holds four code
    // lines.
    ASSERT_EQ(previewed.size(), 4) << previewed.join(" | ").toStdString();

    // Validating closes the panel (ModuleCourant -1). It stores the edited set in the document and
    // the colouring area, stores code lines equal to both filterCodeLines(true, set) and the
    // preview, marks the document modified and turns the 3D display on.
    panel().tsxc_btFILTok->click();
    settle();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    EXPECT_EQ(document().Filtres, edited);
    EXPECT_EQ(window().colouring().FiltresValides, edited);
    EXPECT_EQ(document().ListeFil, filterCodeLines(true, edited));
    EXPECT_EQ(document().ListeFil, previewed);
    EXPECT_EQ(document().Modifie, 1);
    EXPECT_TRUE(ckFilt3D.isChecked());
    EXPECT_TRUE(commands().environment().display.show3DFilters);

    // Reopened, the panel shows the set as stored.
    panel().tsxh_cbECO->setCurrentIndex(0);
    open();
    EXPECT_EQ(panel().FiltresPanneau, edited);
    EXPECT_EQ(panel().tsxh_cbECO->currentIndex(), 1);
    EXPECT_TRUE(frame("LE1")->tsxh_ckCHAM->isChecked());
    EXPECT_EQ(frame("LE1")->tsxh_tkCHAMN->value(), 7);
    EXPECT_TRUE(frame("CO1")->tsxh_ckCHAM->isChecked());
    EXPECT_FALSE(frame("CO0")->tsxh_ckCHAM->isChecked());
    EXPECT_TRUE(panel().textureFrames()[0]->ckTEXT->isChecked());
    EXPECT_TRUE(panel().tsxc_ckOM->isChecked());
    EXPECT_EQ(panel().gsOMdisN->value(), 6);
    // The marker stands on arrow 6, the west arrow clicked before validating.
    EXPECT_EQ(panel().lbMarqueur->pos(), panel().fleches[6]->pos());
}

TEST_F(FiltersPanelTest, ClosedWithoutValidating)
{
    const EnsFIL kept = document().Filtres;
    const QStringList list = document().ListeFil;
    const bool shown = commands().environment().display.show3DFilters;
    const QImage display = document().Fond.copy();
    open();
    clickBox(frame("LE0"));
    panel().tsxc_ckFL->click();
    settle();
    EXPECT_FALSE(same(document().Fond, display));
    // Leaving through the modules banner discards the edit: the stored set, code lines, 3D display
    // flag and background all return to their state before the panel opened.
    window().BANN_Modules();
    settle();
    EXPECT_EQ(document().Filtres, kept);
    EXPECT_EQ(document().ListeFil, list);
    EXPECT_EQ(commands().environment().display.show3DFilters, shown);
    EXPECT_TRUE(same(document().Fond, display));
}

TEST_F(FiltersPanelTest, CancelledPanelLeavesTheCompositeAsItWas)
{
    // The composite last rendered for the document (its arms copy, its output).
    document().Composite.fill(QColor(10, 120, 200));
    const QImage composite = document().Composite.copy();
    open();
    EXPECT_TRUE(same(document().Composite, composite)) << "opening rendered into it";
    panel().tsxc_ckFL->click();
    settle();
    panel().tsxc_btFILTan->click();
    settle();
    EXPECT_EQ(window().context().flags.ModuleCourant, -1);
    EXPECT_TRUE(same(document().Composite, composite));
}

TEST_F(FiltersPanelTest, MissingPictureReportedOnce)
{
    // Files, indexes and intensities are parallel lists, with the missing perdu.bmp first and a
    // present picture second.
    EnsFIL set;
    set.ChampsEcu = 1;
    set.ChampsEcuFichiers = {"\\sources\\filtres22\\champsec\\perdu.bmp",
                             "\\sources\\filtres22\\champsec\\chsec02-bas.bmp"};
    set.ChampsEcuIndex = {"5", "1"};
    set.ChampsEcuIntensites = {"4", "4"};
    document().Filtres = set;
    const qsizetype before = dialogs().shown().size();
    open();
    panel().tsxc_ckFL->click();
    settle();
    // One dialog names the missing file; the preview still applies two code lines.
    ASSERT_EQ(dialogs().shown().size(), before + 1);
    EXPECT_TRUE(dialogs().lastText().contains("perdu.bmp absent.")) << dialogs().lastText().toStdString();
    EXPECT_EQ(commands().environment().filterEngine->CodesFiltresAppliques.size(), 2);
}

// A texture thumbnail that is no picture, there from the start.
struct UnreadableThumbnailTest : FiltersPanelTest {
    void layOutMore() override
    {
        // ardoise gets a readable full picture but a thumbnail that only starts like a bitmap, so
        // a texture frame exists and its thumbnail fails to load.
        const QString root = dir.path() + "/sources/filtres22/";
        QFile bad(root + "textures_aff/ardoise.bmp");
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("BM not a picture");
        bad.close();
        ASSERT_TRUE(QFile::copy(root + "textures/toile.bmp", root + "textures/ardoise.bmp"));
    }
};

TEST_F(UnreadableThumbnailTest, UnreadableThumbnailsGiveWayToTheStockPicture)
{
    // The start reads no thumbnail; opening the filters page through its menu
    // item makes the frames, the stock picture stands in, and the file is
    // reported with its reason.
    EXPECT_TRUE(window().startupProblems().isEmpty()) << window().startupProblems().join(u'\n').toStdString();
    QAction* item = window().findChild<QAction*>("mnOP05");
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isVisible() && item->isEnabled());
    const qsizetype before = dialogs().shown().size();
    item->trigger();
    settle();
    ASSERT_EQ(window().context().flags.ModuleCourant, 4);
    ASSERT_EQ(dialogs().shown().size(), before + 1);
    const QString problem = dialogs().lastText();
    // The report gives the native path and the same reason loadPicture returns for that file.
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(dir.path() + "/sources/filtres22/textures_aff/ardoise.bmp")))
        << problem.toStdString();
    const pictures::LoadResult read = pictures::loadPicture(dir.path() + "/sources/filtres22/textures_aff/ardoise.bmp");
    ASSERT_FALSE(read.reason.isEmpty());
    EXPECT_TRUE(problem.contains(read.reason)) << problem.toStdString();
    const QList<TextItemFrame*> textures = panel().textureFrames();
    // Three textures sorted by name: ardoise, pierre, toile. The first still shows a picture, the
    // stock one.
    ASSERT_EQ(textures.size(), 3);
    EXPECT_FALSE(textures[0]->imTEXT->picture().isNull());
    EXPECT_EQ(textures[0]->ckTEXT->text(), "ardoise");
    EXPECT_EQ(textures[2]->ckTEXT->text(), "toile");
    EXPECT_FALSE(frame("LE2") == nullptr);

    // Opened again: nothing more to say.
    panel().tsxc_btFILTan->click();
    settle();
    item->trigger();
    settle();
    EXPECT_EQ(dialogs().shown().size(), before + 1);
}

TEST_F(FiltersPanelTest, Screenshot)
{
    open();
    clickBox(frame("LE0"));
    clickBox(frame("LE2"));
    frame("LE0")->tsxh_tkCHAMN->setValue(12);
    frame("LE2")->tsxh_tkCHAMN->setValue(9);
    panel().tsxc_ckOM->click();
    panel().gsOMintN->setValue(4);
    panel().gsOMdisN->setValue(4);
    settle();
    // Tall enough for the whole Fonctions tab.
    window().resize(1280, 1200);
    panel().pgFiltres->setCurrentWidget(panel().tsxc_ongLE);
    settle();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-filters-light.png"));
    panel().pgFiltres->setCurrentWidget(panel().tsxc_ongFC);
    settle();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-filters-functions.png"));
}

} // namespace
