// The semé editor on the colouring page: opening, motifs, colouring clicks,
// saving and deleting user semés.
#include "AppFixture.h"
#include "ColouringFixtures.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "colouring/ColouringTool.h"
#include "colouring/SemeEditorPanel.h"
#include "pictures/ColourMixes.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "support/TestSupport.h"
#include "widgets/ColourPickerFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewBoard.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QToolButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

// A motif of 40 x 40: white, a red roundel whose rim is a shaded red, a blue bar.
QImage motif()
{
    // Only pixels the loop sets differ from the fresh picture, so everything outside the roundel
    // and the bar keeps newPicture's fill.
    QImage m = pixels::newPicture(40, 40);
    const TRGB rows = rowTable(m);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // d is the squared distance from (15, 15). Below 64 (radius under 8) the pixel is pure
            // red, and from 64 to 99 it is the shaded rim. For example (15, 22) gives 49, so pure
            // red, and (15, 24) gives 81, so rim. The bar covers x 31 to 39 and y 6 to 34, outside
            // the ring.
            const int d = (x - 15) * (x - 15) + (y - 15) * (y - 15);
            if (d < 64)
                rows[std::size_t(y)][x] = FaireRGB(255, 0, 0);
            else if (d < 100)
                rows[std::size_t(y)][x] = FaireRGB(180, 20, 10);
            else if (x > 30 && y > 5 && y < 35)
                rows[std::size_t(y)][x] = FaireRGB(0, 0, 255);
        }
    return m;
}

// Each test starts with the editor already open. SetUp writes the motif into the personal semés
// folder before OP03_CreerSemes, so chooseMotif can find it when it picks the own-semés source.
struct SemeEditorTest : StartedWindowTest {
    void SetUp() override
    {
        StartedWindowTest::SetUp();
        // A failed start leaves no usable window, so the rest of SetUp is skipped.
        if (HasFatalFailure())
            return;
        prepareColouringFolders(window().colouring(), window().context().paths);
        ASSERT_TRUE(pictures::writeBmp(window().context().paths.semesPers + QStringLiteral("motif.bmp"), motif()));
        window().colouring().OP03_CreerSemes();
        // The window is shown and events are processed so the isVisible checks and the laid-out
        // geometry are real.
        window().resize(1200, 900);
        window().show();
        QCoreApplication::processEvents();
    }
    ColouringPage& page() { return *window().colouring().colouringPage(); }
    SemeEditorPanel& editor() { return *page().semePanel; }
    ColouringState& state() { return window().colouring().tool().state; }

    // The own semés chosen as source, then the motif file.
    void chooseMotif(const QString& name)
    {
        // The last entry is the own semés, as OpensInsteadOfTheToolsControls checks by its title.
        // S_ListePrChange is then called directly to refresh the motif list for that source.
        editor().tsxh_S_cbM->setCurrentIndex(editor().tsxh_S_cbM->count() - 1);
        editor().S_ListePrChange();
        const int k = editor().motifEntries().indexOf(name);
        // In a helper, ASSERT only leaves the helper. The caller's own size check then stops the
        // test.
        ASSERT_GE(k, 0);
        editor().S_Ajout_Model(k);
    }
    // A click on the shown work picture at a picture pixel.
    void clickAt(QPoint pixel)
    {
        // The pixel is mapped to the middle of its cell in the shown widget. With 380 shown over
        // 120 pixels, x 15 gives (5700 + 190) / 120 = 49, and 49 maps back into pixel 15.
        const QSize shown = editor().S_imTrv->size();
        const QSize size = editor().workPicture().size();
        const QPoint at((pixel.x() * shown.width() + shown.width() / 2) / size.width(),
                        (pixel.y() * shown.height() + shown.height() / 2) / size.height());
        QTest::mousePress(editor().S_imTrv, Qt::LeftButton, {}, at);
    }
    // Rows are indexed by y, then x within the row.
    PixelRGB pixel(QPoint p) { return rowTable(editor().workPicture())[std::size_t(p.y())][p.x()]; }
};

} // namespace

TEST_F(SemeEditorTest, OpensInsteadOfTheToolsControls)
{
    EXPECT_TRUE(editor().isVisible());
    EXPECT_FALSE(page().btCOULok->isVisible());
    EXPECT_FALSE(page().ckDen->isVisible());
    // isVisibleTo checks visibility relative to the page, whatever the page's own state.
    EXPECT_TRUE(page().scbEmaux->isVisibleTo(&page()));
    // The combo's item texts are gathered so the last one can be compared.
    const QStringList titles = [&] {
        QStringList t;
        for (int i = 0; i < editor().tsxh_S_cbM->count(); ++i)
            t.append(editor().tsxh_S_cbM->itemText(i));
        return t;
    }();
    EXPECT_EQ(titles.last(), QStringLiteral("Semés pers."));
    editor().S_AnnulerCreat();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(page().btCOULok->isVisibleTo(&page()));
    // Left another way, the editor gives way to the colouring tool.
    window().colouring().OP03_CreerSemes();
    EXPECT_TRUE(editor().isVisible());
    // Opening the colouring tool while the editor is up must hide the editor.
    window().colouring().OP02_Colorer();
    EXPECT_FALSE(editor().isVisibleTo(&page()));
}

TEST_F(SemeEditorTest, PlaceAndSizes)
{
    editor().workBox->setFixedSize(400, 700);
    editor().DimensionnerSeme();
    // With a 400-wide box, the view keeps a margin of 10 on each side (10 + 380 + 10).
    EXPECT_EQ(editor().S_imTrv->geometry(), QRect(10, 89, 380, 522));
    // An empty or zero width is corrected to 1 in the field itself.
    for (const char* typed : {"", "0"}) {
        editor().tsxh_edDL->setText(QString::fromLatin1(typed));
        editor().S_TailleChange(editor().tsxh_edDL);
        EXPECT_EQ(editor().tsxh_edDL->text(), QStringLiteral("1")) << typed;
    }
    // A size that cannot be made is refused, the picture unchanged.
    editor().tsxh_edDL->setText(QStringLiteral("300"));
    editor().tsxh_edDH->setText(QStringLiteral("200"));
    // A 300 x 200 picture is made first, so a refused size can be seen to leave it unchanged.
    editor().S_Nouveau();
    ASSERT_EQ(editor().workPicture().size(), QSize(300, 200));
    // Cleared so that lastText can only be the refusal message.
    dialogs().clear();
    editor().tsxh_edDL->setText(QStringLiteral("99999"));
    editor().tsxh_edDH->setText(QStringLiteral("99999"));
    editor().S_Nouveau();
    EXPECT_EQ(dialogs().lastText(), window().context().text(161));
    EXPECT_EQ(editor().workPicture().size(), QSize(300, 200));
}

TEST_F(SemeEditorTest, ClicksColourTheClassOfTheClickedPixel)
{
    // The size is typed before the motif is chosen, so the 40 x 40 motif fills 120 x 160 as 3 x 4
    // tiles. Pixel (55, 55) is then (15, 15) of the second tile on the diagonal.
    editor().tsxh_edDL->setText(QStringLiteral("120"));
    editor().tsxh_edDH->setText(QStringLiteral("160"));
    chooseMotif(QStringLiteral("motif.bmp"));
    ASSERT_EQ(editor().workPicture().size(), QSize(120, 160));
    const QImage before = editor().workPicture().copy();

    // A click on the background paints nothing; the bounds stay off.
    page().C_EmauxUnis();
    // (0, 0) is background: d = 450 and it is outside the bar.
    clickAt(QPoint(0, 0));
    EXPECT_EQ(editor().workPicture(), before);
    EXPECT_FALSE(editor().bounds().enabled);

    // A tincture on the red class: pure reds replaced, shaded reds multiplied,
    // the rest kept; the second roundel (tiled) too.
    page().C_EmauxImClic(5); // Gueules (210, 20, 30)
    clickAt(QPoint(15, 15));
    const PixelRGB tincture = FaireRGB(210, 20, 30);
    EXPECT_TRUE(CouleursEgales(pixel(QPoint(15, 15)), tincture));
    EXPECT_TRUE(CouleursEgales(pixel(QPoint(55, 55)), tincture));
    // (15, 24) has d = 81, in the rim band, so it gets the product of its shade and the tincture.
    EXPECT_TRUE(CouleursEgales(pixel(QPoint(15, 24)), MultiplierCouleurs(FaireRGB(180, 20, 10), tincture)));
    EXPECT_TRUE(CouleursEgales(pixel(QPoint(35, 20)), FaireRGB(0, 0, 255)));
    EXPECT_TRUE(CouleursEgales(pixel(QPoint(1, 1)), CouleursCles::white));

    // Modes other than colour, tincture and semé do nothing.
    const QImage coloured = editor().workPicture().copy();
    // A mode outside colour, tincture and semé, so the click must leave the picture as it was.
    window().colouring().tool().setMode(colourmodes::kTransparent);
    clickAt(QPoint(35, 20));
    EXPECT_EQ(editor().workPicture(), coloured);

    // A plain colour on the blue class.
    page().C_colors->DefinirCouleur(0x00FF00);
    page().C_EmauxUnis();
    clickAt(QPoint(35, 20));
    EXPECT_TRUE(CouleursEgales(pixel(QPoint(35, 20)), FaireRGB(0, 255, 0)));
    EXPECT_TRUE(editor().workPicture().save(testsupport::outputDir() + "/vorn-seme-work.png"));
    // Waits until the motif board has finished before the grabs, so the saved screenshots are
    // complete.
    QTRY_VERIFY(editor().motifBoard->isComplete());
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-seme-editor.png"));
    EXPECT_TRUE(editor().grab().save(testsupport::outputDir() + "/vorn-seme-editor-panel.png"));
}

TEST_F(SemeEditorTest, SavingAndDeleting)
{
    const ProgramPaths& paths = window().context().paths;
    // A large picture, so the saved file (1200 x 1650) can be told apart from its 120 x 120
    // display copy.
    editor().tsxh_edDL->setText(QStringLiteral("1200"));
    editor().tsxh_edDH->setText(QStringLiteral("1650"));
    editor().S_Nouveau();
    dialogs().clear();

    // No name: a message asks for one, nothing is written.
    const QStringList semesBefore = QDir(paths.semesPers).entryList(QDir::Files);
    // A blank or spaces-only name gives exactly one message, text 221, and adds no file to the
    // folder.
    for (const char* blank : {"", "   "}) {
        dialogs().clear();
        editor().edNSEM->setText(QString::fromLatin1(blank));
        editor().S_Enregistrer();
        ASSERT_EQ(dialogs().shown().size(), 1) << '"' << blank << '"';
        EXPECT_EQ(dialogs().lastText(), window().context().text(221));
    }
    EXPECT_EQ(QDir(paths.semesPers).entryList(QDir::Files), semesBefore);

    // Names with a path separator are refused with text 161. The check below makes sure nothing
    // was written outside the folder.
    for (const char* bad : {"../x", "a/b"}) {
        editor().edNSEM->setText(QString::fromLatin1(bad));
        editor().S_Enregistrer();
        EXPECT_EQ(dialogs().lastText(), window().context().text(161)) << bad;
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(paths.semesPers).filePath(QStringLiteral("../x.bmp"))));

    // The semés tab is built first, so its PictureBox count before and after saving can be
    // compared.
    page().AfficherSemes();
    const int tabsBefore = page().pgSemes->findChildren<PictureBox*>().size();
    editor().edNSEM->setText(QStringLiteral("Besants"));
    editor().S_Enregistrer();
    EXPECT_EQ(dialogs().lastText(), window().context().text(14));
    EXPECT_EQ(pictures::loadPicture(paths.semesPers + QStringLiteral("Besants.bmp")).image.size(), QSize(1200, 1650));
    EXPECT_EQ(pictures::loadPicture(paths.semesPersAff + QStringLiteral("Besants.bmp")).image.size(), QSize(120, 120));
    EXPECT_EQ(page().pgSemes->findChildren<PictureBox*>().size(), tabsBefore + 1);

    // A taken name: the panel says so, nothing written.
    dialogs().clear();
    // The same name again raises no dialog; the name-taken panel appears instead.
    editor().S_Enregistrer();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_TRUE(editor().pnNomPris->isVisible());

    // Deleting the chosen semé removes both files.
    editor().chosenSeme = QStringLiteral("Besants.bmp");
    dialogs().answerNext(DialogButton::Yes);
    editor().S_Supprimer();
    EXPECT_FALSE(QFileInfo::exists(paths.semesPers + QStringLiteral("Besants.bmp")));
    EXPECT_FALSE(QFileInfo::exists(paths.semesPersAff + QStringLiteral("Besants.bmp")));
    EXPECT_EQ(page().pgSemes->findChildren<PictureBox*>().size(), tabsBefore);
}
