// The picture output page in a started window: a layer's save and print through
// the file panel, the names, the refusals that keep the page, and its look.
#include "DocumentWindowFixture.h"

#include "document/layerpanel/LayerPanel.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "app/MainMenus.h"
#include "support/TestSupport.h"
#include "widgets/RadioGroup.h"

#include <QComboBox>
#include <QPainter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture on a started document window. Its helpers reach the output page and its file panel.
// box() looks up a panel control by object name and casts it, so it gives null when that control
// is not a QLineEdit.
struct OutputPageTest : DocumentWindowFixture {
    OutputPage& page() { return window().outputPage(); }
    FilePanel& panel() { return window().filePanel(); }
    QLineEdit* box(const char* name) { return qobject_cast<QLineEdit*>(panel().control(QLatin1String(name))); }
    // Export folder under the fixture's temporary directory; prepare() and the tests create it
    // with mkpath before they write to it.
    QString out() const { return dir.path() + "/out"; }

    // A 400 x 300 picture whose left half is transparent, on the save page.
    void prepare(FileOperation operation)
    {
        // Every mask value starts at 100. The loop zeroes columns 0 to 199 of all 300 rows, so
        // pixels with x below 200 are the transparent half and pixels from x 200 on keep the blue
        // (0, 0, 200).
        QImage picture = pixels::newPicture(400, 300, FaireRGB(0, 0, 200));
        Trans mask(400, 300, 100);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                mask.at(y, x) = 0;
        QDir().mkpath(out());
        // Each format's own export folder, as the preferences give it.
        for (int k : {2, 3, 4})
            window().context().preferences.DossiersPreferences[std::size_t(k)].DossierPropre = out() + "/";
        // The picture and mask reach the page first. Then the panel is switched to the requested
        // operation, and its directory list is pointed at out(), so the tests read files from the
        // same folder the exports write to.
        page().PreparerApercuSortie(QStringLiteral("blason"), picture, mask);
        panel().ConfigurerGestion(operation);
        panel().dlDO->setDirectory(out());
    }
    // Sets the format item and then calls the page's format handler directly, so the file list and
    // the size boxes follow the new format before the next check.
    void chooseFormat(int item)
    {
        page().tsxc_EnrFo->setItemIndex(item);
        page().IMPR_ChoixFormat();
    }
};

// The files are written before prepare(), so the list already holds them when the first format is
// chosen.
TEST_F(OutputPageTest, TheFileListFollowsTheFormatChosen)
{
    // Two BMP and a JPEG in the export folder: each format lists its own.
    QDir().mkpath(out());
    for (const char* name : {"a.bmp", "b.bmp", "c.jpg"})
        ASSERT_TRUE(testsupport::writeFile(out() + "/" + name, "x"));
    prepare(FileOperation::SaveLayer);
    chooseFormat(0);
    // Item 0 lists only the two .bmp files, in name order; the .jpg is left out.
    EXPECT_EQ(panel().flDO->names(), (QStringList{"a.bmp", "b.bmp"}));
    chooseFormat(1);
    EXPECT_EQ(panel().flDO->names(), QStringList{"c.jpg"});
    chooseFormat(2);
    // Item 2 matches none of the three files, so its list is empty.
    EXPECT_TRUE(panel().flDO->names().isEmpty());
}

TEST_F(OutputPageTest, HalfSizeJpegOfASelectedImage)
{
    prepare(FileOperation::SaveLayer);
    chooseFormat(1);
    // Percentage combo: item 4 is 50 %, so the 400 x 300 source gives 200 x 150 in the width and
    // height boxes checked below.
    auto* percent = qobject_cast<QComboBox*>(panel().control("cbP92"));
    percent->setCurrentIndex(4); // 50
    page().IMPR_Pourcentage();
    EXPECT_EQ(box("edTEL2")->text(), "200");
    EXPECT_EQ(box("edTEH2")->text(), "150");
    // The name is typed with a .png suffix, yet the file read back is blason.jpg: the chosen
    // format decides the suffix of what is written.
    panel().edNF->setText("blason.png");
    // Cleared so that, on failure, lastText shows only the message from this export.
    dialogs().clear();
    ASSERT_TRUE(page().ExporterImage()) << dialogs().lastText().toStdString();
    const QImage back(out() + "/blason.jpg");
    ASSERT_EQ(back.size(), QSize(200, 150));
    // The transparent half comes out red (the default colour), the rest blue.
    EXPECT_GT(back.pixelColor(20, 75).red(), 200);
    EXPECT_GT(back.pixelColor(180, 75).blue(), 150);
    // A successful export leaves ImageSortie null, so the page needs preparing again before
    // another output.
    EXPECT_TRUE(page().ImageSortie.isNull()); // released after the output
}

// Clicking the colour shape opens the scripted colour dialog, which answers green. Transparent
// pixel (10, 10) turns green, and opaque pixel (300, 10) keeps its blue. The default button turns
// the transparent part back to red.
TEST_F(OutputPageTest, ColourShapeChoosesTheTransparencyColour)
{
    prepare(FileOperation::SaveLayer);
    dialogs().chooseColourNext(RGBVersCouleur(FaireRGB(0, 255, 0)));
    QTest::mouseClick(page().tsxh_shCoE, Qt::LeftButton);
    EXPECT_EQ(page().ImageSortie.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(page().ImageSortie.pixel(300, 10), qRgb(0, 0, 200));
    page().btDefaut->click();
    EXPECT_EQ(page().ImageSortie.pixel(10, 10), qRgb(255, 0, 0));
}

// Each refused export must return false and keep ImageSortie, so the user can correct the entry
// and try again without preparing the page anew.
TEST_F(OutputPageTest, RefusalsKeepThePageAndItsPicture)
{
    prepare(FileOperation::SaveLayer);
    chooseFormat(0);
    const QString existing = out() + "/armes.bmp";
    ASSERT_TRUE(testsupport::writeFile(existing, "old"));
    struct Case {
        const char* what;
        QString name, width, height;
        bool answerCancel;
    };
    // Only the first case queues a Cancel, for the overwrite question. The other three are refused
    // before any file is touched.
    const Case cases[] = {
        {"existing file, Cancel", "armes", "200", "150", true},
        {"empty name", "", "200", "150", false},
        {"zero width", "new", "0", "150", false},
        {"huge size", "new", "100000", "100000", false},
    };
    for (const Case& c : cases) {
        dialogs().clear();
        // Cancel is queued before the export, since the question is asked during ExporterImage.
        if (c.answerCancel)
            dialogs().answerNext(DialogButton::Cancel);
        panel().edNF->setText(c.name);
        box("edTEL2")->setText(c.width);
        box("edTEH2")->setText(c.height);
        EXPECT_FALSE(page().ExporterImage()) << c.what;
        EXPECT_FALSE(page().ImageSortie.isNull()) << c.what;
        if (!c.answerCancel) {
            // The refusals that have no question end on a message that begins with text 161.
            EXPECT_TRUE(dialogs().lastText().startsWith(window().context().text(161))) << c.what;
        }
    }
    // After all four cases the existing file still holds "old", and the name "new" never produced
    // a file.
    EXPECT_EQ(testsupport::readFile(existing), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(out() + "/new.bmp"));
}

// The white rectangle covers x 20 to 179 and y 0 to 199. The sampled corner, (2, height − 3), lies
// left of it and below it, inside the key red area of the shape.
TEST_F(OutputPageTest, AShieldShapeExportsWithoutItsKeyRed)
{
    // A shield whose shape picture holds the key red outside its outline:
    // File > Save as picture writes no key red, in any format.
    TFD* shield = newDocument("Ecu rouge", 200, 240, true);
    ASSERT_TRUE(shield);
    QImage shape = pixels::newPicture(200, 240, FaireRGB(255, 0, 0));
    QPainter(&shape).fillRect(QRect(20, 0, 160, 200), Qt::white);
    ASSERT_GE(shield->document().AjouterImageSource(shape, QStringLiteral("Forme"), nullptr, QStringLiteral("in")), 0);
    // The shape is added as a source picture and the composite is rebuilt before the menu prepares
    // the output page from the document.
    shield->document().RendreComposite(1);
    QDir().mkpath(out());
    for (int k : {2, 3, 4})
        window().context().preferences.DossiersPreferences[std::size_t(k)].DossierPropre = out() + "/";
    // Items 0, 1 and 2 give .bmp, .jpg and .gif. The menu is triggered on each pass because every
    // successful export releases ImageSortie.
    for (const auto& [item, suffix] : {std::pair{0, ".bmp"}, std::pair{1, ".jpg"}, std::pair{2, ".gif"}}) {
        window().menus().mnFI09->trigger();
        chooseFormat(item);
        panel().edNF->setText(QStringLiteral("ecu"));
        ASSERT_TRUE(page().ExporterImage()) << dialogs().lastText().toStdString();
        // Converted to RGB32 so the palette-based GIF and the other formats are sampled the same
        // way.
        const QImage back = QImage(out() + "/ecu" + suffix).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(back.isNull()) << suffix;
        const QColor corner = back.pixelColor(2, back.height() - 3);
        // Key red is taken to be red above 200 with green and blue below 60, a band wide enough to
        // catch it after JPEG or GIF quantisation.
        EXPECT_FALSE(corner.red() > 200 && corner.green() < 60 && corner.blue() < 60)
            << suffix << " shows the key red: " << corner.name().toStdString();
        if (item == 1) {
            // Only the JPEG pass is kept as a PNG in the output directory, for viewing.
            EXPECT_TRUE(back.save(testsupport::outputDir() + "/vorn-shield-export.png"));
        }
    }
    // File > Print: the picture laid on the page shows no key red either.
    const QString pdf = dir.path() + "/shield.pdf";
    QColor printedCorner;
    // The printer hook replaces the print dialog. It samples ImageSortie at print time, while the
    // picture still exists, because the export releases it afterwards. It then sends the page to a
    // PDF file, and returning true lets the print go on.
    page().choisirImprimante = [&](QPrinter& printer) {
        printedCorner = page().ImageSortie.pixelColor(2, page().ImageSortie.height() - 3);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    window().menus().mnFI20->trigger();
    ASSERT_TRUE(page().ExporterImage()) << dialogs().lastText().toStdString();
    // A valid colour proves the hook ran during this export.
    ASSERT_TRUE(printedCorner.isValid());
    EXPECT_FALSE(printedCorner.red() > 200 && printedCorner.green() < 60 && printedCorner.blue() < 60)
        << "the printed page shows the key red: " << printedCorner.name().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

// Document-level save and print reached through the File menu, with the page's visible controls
// and labels checked for each.
TEST_F(OutputPageTest, FileMenuSavesAndPrintsTheDocument)
{
    newDocument("Armes", 400, 300, false);
    QDir().mkpath(out());
    for (int k : {2, 3, 4})
        window().context().preferences.DossiersPreferences[std::size_t(k)].DossierPropre = out() + "/";
    // shown() looks up a panel control by name; isVisible is false if the control or any parent is
    // hidden.
    const auto shown = [&](const char* name) { return panel().control(QLatin1String(name))->isVisible(); };
    // Every caption of the page's visible labels is filled.
    const auto emptyLabels = [&] {
        QStringList empty;
        // The colour shape is skipped because it is a label that carries no text.
        for (QLabel* l : panel().control("p30_GestENIM")->findChildren<QLabel*>())
            if (l->isVisible() && l->text().isEmpty() && l != page().tsxh_shCoE)
                empty << l->objectName();
        return empty;
    };

    window().menus().mnFI09->trigger();
    EXPECT_EQ(panel().currentOperation(), FileOperation::SaveInOtherFormat);
    // The proposed name is built from the document name "Armes" with the suffix " vue000".
    EXPECT_EQ(panel().edNF->text(), "Armes vue000");
    EXPECT_TRUE(shown("p30_GestENRG1"));
    EXPECT_FALSE(shown("p30_GestENIM1") || shown("p30_GestENIM3") || shown("p30_GestENRG2"));
    EXPECT_EQ(emptyLabels(), QStringList());
    EXPECT_TRUE(panel().page()->grab().save(testsupport::outputDir() + "/output_page_document.png"));
    // Item 2 is GIF. At 50 %, 400 x 300 gives the 200 x 150 read back from "Armes vue000.gif".
    chooseFormat(2);
    auto* percent = qobject_cast<QComboBox*>(panel().control("cbP92"));
    percent->setCurrentIndex(4); // 50
    page().IMPR_Pourcentage();
    ASSERT_TRUE(page().ExporterImage()) << dialogs().lastText().toStdString();
    EXPECT_EQ(QImage(out() + "/Armes vue000.gif").size(), QSize(200, 150));

    // Printing keeps the name box and shows the print settings only.
    panel().edNF->setText("kept");
    window().menus().mnFI20->trigger();
    EXPECT_EQ(panel().currentOperation(), FileOperation::PrintDocument);
    EXPECT_EQ(panel().edNF->text(), "kept");
    EXPECT_TRUE(shown("p30_GestENIM1") && shown("p30_GestENIM2") && shown("p30_GestENIM3"));
    EXPECT_FALSE(shown("p30_GestENRG1") || shown("p30_GestENRG2"));
    EXPECT_EQ(panel().tsxc_lb218->text(), window().context().text(201));
    EXPECT_EQ(emptyLabels(), QStringList());
    // The width box shows the document's full width, 400.
    EXPECT_EQ(box("edTAL2")->text(), "400");
}

// Layer printing redirected to a PDF file through the printer hook, with screenshots of the print
// and save layouts.
TEST_F(OutputPageTest, PrintToPdfAndScreenshots)
{
    prepare(FileOperation::PrintLayer);
    EXPECT_TRUE(panel().page()->grab().save(testsupport::outputDir() + "/output_page_print.png"));
    const QString pdf = dir.path() + "/print.pdf";
    page().choisirImprimante = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    box("edTEL2")->setText("200");
    box("edTEH2")->setText("150");
    ASSERT_TRUE(page().ExporterImage()) << dialogs().lastText().toStdString();
    const QByteArray bytes = testsupport::readFile(pdf);
    // The requested 200 x 150 appears in the PDF as an image of 600 x 450, three times each side.
    EXPECT_TRUE(bytes.contains("/Width 600"));
    EXPECT_TRUE(bytes.contains("/Height 450"));

    // Prepared again because the print released the picture; the save layout is captured for
    // comparison with the print one.
    prepare(FileOperation::SaveLayer);
    EXPECT_TRUE(panel().page()->grab().save(testsupport::outputDir() + "/output_page_save.png"));
}

} // namespace
