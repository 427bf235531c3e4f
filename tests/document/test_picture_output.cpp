/*
 * Tests the output side: the linked width, height and percent boxes of the size dialog, the
 * building of output file names, export to BMP, JPEG or GIF, and the placing and printing of a
 * picture on a printer page. The box handlers take the source size and rewrite the OutputBoxes
 * strings in place. exporterImage and imprimerImage return a result whose status says why an
 * output was refused or failed, and a refused output must leave any existing file untouched. A
 * flat-coloured composite picture is the source throughout.
 */
#include "document/output/OutputSizes.h"
#include "document/output/PictureOutput.h"
#include "pictures/PictureLoader.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sortie;

namespace {

// A picture of a few flat colours (as a composite of arms is), 400 x 300.
QImage composite()
{
    // The left half keeps the background colour; the right half is yellow above y = 150 and blue
    // below it.
    QImage p = pixels::newPicture(400, 300, FaireRGB(200, 30, 40));
    const TRGB rows = rowTable(p);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (x >= 200)
                rows[y][x] = y < 150 ? FaireRGB(250, 210, 0) : FaireRGB(0, 60, 160);
    return p;
}

} // namespace

TEST(OutputSizes, BoxesFollowOneAnother)
{
    const QSize source(400, 300);
    struct Case {
        const char* what;
        void (*handler)(QSize, OutputBoxes&);
        OutputBoxes typed;
        OutputBoxes expected;
    };
    // Boxes are width, height, percent. Sizes worked out from the percent are truncated: 12,5
    // percent (comma decimal) of 300 is 37.5, giving 37. From a typed size, the other size is
    // truncated plus one: height 150 of 300 gives 400 * 150 / 300 = 200, shown as 201, and height
    // 100 gives 133.33, shown as 134 with percent 33,33. A non-number or an empty percent leaves
    // every box as typed.
    const Case cases[] = {
        {"50 percent", IMPR_Nbpourc, {"400", "300", "50"}, {"200", "150", "50"}},
        {"decimal percent", IMPR_Nbpourc, {"400", "300", "12,5"}, {"50", "37", "12,5"}},
        {"height typed", IMPR_HautKeyUp, {"400", "150", "100"}, {"201", "150", "50"}},
        {"width typed", IMPR_LargKeyUp, {"200", "300", "100"}, {"200", "151", "50"}},
        {"odd height", IMPR_HautKeyUp, {"400", "100", "100"}, {"134", "100", "33,33"}},
        {"height not a number", IMPR_HautKeyUp, {"400", "abc", "100"}, {"400", "abc", "100"}},
        {"empty percent", IMPR_Nbpourc, {"400", "300", ""}, {"400", "300", ""}},
    };
    for (const Case& c : cases) {
        OutputBoxes boxes = c.typed;
        c.handler(source, boxes);
        EXPECT_EQ(boxes, c.expected) << c.what << ": " << boxes.edTEL2.toStdString() << " "
                                     << boxes.edTEH2.toStdString() << " " << boxes.edP92.toStdString();
    }
}

TEST(OutputSizes, ZeroGuardKeepsATypedSize)
{
    const QSize source(400, 300);
    struct Case {
        OutputBox changed;
        OutputBoxes before;
        OutputBoxes expected;
    };
    const Case cases[] = {
        // A typed size is never recomputed from the percentage.
        {OutputBox::Height, {"201", "150", "50"}, {"201", "150", "50"}},
        {OutputBox::Height, {"201", "0", "50"}, {"201", "1", "50"}},
        {OutputBox::Width, {"", "150", "50"}, {"1", "150", "50"}},
        // The percentage box recomputes both sizes.
        {OutputBox::Percent, {"7", "7", "50"}, {"200", "150", "50"}},
        {OutputBox::Percent, {"7", "7", "0"}, {"4", "3", "1"}},
    };
    // Only the changed box is guarded. A zero or empty size becomes 1, and a zero percent becomes
    // 1, which gives 1 percent of 400 x 300, that is 4 x 3.
    for (const Case& c : cases) {
        OutputBoxes boxes = c.before;
        ANEX_CtrlZeroEI(source, c.changed, boxes);
        EXPECT_EQ(boxes, c.expected) << boxes.edTEL2.toStdString() << " " << boxes.edTEH2.toStdString();
    }
}

TEST(OutputSizes, OutputNames)
{
    const QString folder = QStringLiteral("/out");
    // The format's extension replaces only the part after the last dot of the name, or is added
    // when there is none. An empty or blank name gives an empty path.
    EXPECT_EQ(outputPath(folder, "blason.png", OutputFormat::Jpeg), "/out/blason.jpg");
    EXPECT_EQ(outputPath(folder, "blason", OutputFormat::Jpeg), "/out/blason.jpg");
    EXPECT_EQ(outputPath(folder, "a.b.bmp", OutputFormat::Gif), "/out/a.b.gif");
    EXPECT_EQ(outputPath(folder, "", OutputFormat::Bmp), QString());
    EXPECT_EQ(outputPath(folder, "   ", OutputFormat::Bmp), QString());
    // A dot in a folder part is not taken for an extension.
    EXPECT_EQ(nameWithoutExtension("dir.x/name"), "dir.x/name");
    // The default name drops the folder and the extension, whether the separators are backslashes
    // or slashes, then appends the word and the number padded to three digits.
    EXPECT_EQ(defaultDocumentOutputName("C:\\Armes\\Lion.hrl", 7, "vue"), "Lion vue007");
    EXPECT_EQ(defaultDocumentOutputName("/home/a/Lion.hrl", 12, "view"), "Lion view012");
}

TEST(PictureOutput, EachFormatReadsBackAtTheOutputSize)
{
    QTemporaryDir dir;
    const QImage picture = composite();
    // The reference is the same picture stretched to the output size, compared with the file read
    // back channel by channel.
    const QImage expected = imageEtiree(picture, 200, 150);
    for (OutputFormat format : {OutputFormat::Bmp, OutputFormat::Jpeg, OutputFormat::Gif}) {
        const QString path = outputPath(dir.path(), "armes", format);
        ASSERT_TRUE(exporterImage(picture, 200, 150, format, 85, path).ok());
        const QImage back = pixels::toSystemPicture(QImage(path));
        ASSERT_EQ(back.size(), QSize(200, 150)) << path.toStdString();
        // BMP and GIF (few colours) are exact; JPEG is close on average.
        qint64 total = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb a = back.pixel(x, y), b = expected.pixel(x, y);
                total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        // Mean absolute difference per channel, over 200 x 150 pixels of three channels each.
        const double mean = double(total) / (200 * 150 * 3);
        if (format == OutputFormat::Jpeg) {
            EXPECT_LE(mean, 4.0) << path.toStdString();
        } else {
            EXPECT_EQ(total, 0) << path.toStdString();
        }
    }
}

TEST(PictureOutput, RefusedOutputsWriteNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("armes.bmp");
    // An existing file at the target, which every refused case must leave as it is.
    ASSERT_TRUE(testsupport::writeFile(path, "old bytes"));
    struct Case {
        int w, h;
        QString path;
        OutputStatus status;
    };
    const Case cases[] = {
        {0, 150, path, OutputStatus::BadSize},
        {200, 0, path, OutputStatus::BadSize},
        {100000, 100000, path, OutputStatus::BadSize},
        {200, 150, QString(), OutputStatus::NoName},
        // The target's folder is a file: the write fails and says why.
        {200, 150, path + "/inside.bmp", OutputStatus::WriteFailed},
    };
    for (const Case& c : cases) {
        const OutputResult r = exporterImage(composite(), c.w, c.h, OutputFormat::Bmp, 85, c.path);
        EXPECT_EQ(r.status, c.status) << c.w << "x" << c.h;
        if (c.status == OutputStatus::WriteFailed) {
            EXPECT_FALSE(r.reason.isEmpty());
        }
    }
    // After all the refusals, the old bytes are still there.
    EXPECT_EQ(testsupport::readFile(path), QByteArray("old bytes"));
}

TEST(PictureOutput, ReadOnlyFolderKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString path = sub + "/armes.gif";
    ASSERT_TRUE(testsupport::writeFile(path, "old gif"));
    // Read and enter rights only, so creating or replacing files in the folder should fail.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // If a probe file can still be created, the process ignores folder permissions and the test
    // cannot show a failure, so the rights are restored and the test is skipped.
    if (QFile(sub + "/probe").open(QIODevice::WriteOnly)) {
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    const OutputResult r = exporterImage(composite(), 20, 15, OutputFormat::Gif, 85, path);
    // Rights are restored before the checks, so the temporary folder can be removed whatever the
    // checks report.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.status, OutputStatus::WriteFailed);
    EXPECT_EQ(testsupport::readFile(path), QByteArray("old gif"));
}

TEST(PrintPlacement, Table)
{
    const QSize tall(2000, 3000);
    struct Case {
        const char* what;
        PrintValues v;
        QSize page;
        QRect expected;
    };
    // Base values: a 400 x 300 source printed at 200 x 150, with the other fields at their
    // defaults. The expected rects show that these defaults give margins of 100, and that margins
    // and size are multiplied by 3.
    PrintValues base;
    base.sourceWidth = 400;
    base.sourceHeight = 300;
    base.outputWidth = 200;
    base.outputHeight = 150;
    // Copies the base and applies one change, so each case differs from the base in a single way.
    auto with = [&](auto change) {
        PrintValues v = base;
        change(v);
        return v;
    };
    // With factor 3, the margins become 300 and the size 600 x 450. Centring on the 2000 x 3000
    // page gives x = (2000 - 600) / 2 = 700 and y = (3000 - 450) / 2 = 1275.
    const Case cases[] = {
        {"margins times factor", base, tall, QRect(300, 300, 600, 450)},
        {"factor 1", with([](PrintValues& v) { v.factor = 1; }), tall, QRect(100, 100, 200, 150)},
        {"centred across", with([](PrintValues& v) { v.centreH = true; }), tall, QRect(700, 300, 600, 450)},
        {"centred down", with([](PrintValues& v) { v.centreV = true; }), tall, QRect(300, 1275, 600, 450)},
        {"both centred", with([](PrintValues& v) { v.centreH = v.centreV = true; }), tall,
         QRect(700, 1275, 600, 450)},
        // Full page of a wide picture on a tall page: width fills the margins,
        // height follows the proportions (+1), centred whatever the boxes say.
        {"full page tall", with([](PrintValues& v) { v.fullPage = true; }), tall, QRect(300, 974, 1400, 1051)},
        {"full page landscape",
         with([](PrintValues& v) {
             // For full page on the tall page, the width is 2000 - 600 = 1400, the height is 1050
             // + 1 = 1051, and y = (3000 - 1051) / 2 truncates to 974. On the 3000 x 2000 page,
             // the height fills 1400, the width 1400 * 400 / 300 = 1866.67 becomes 1867, and x =
             // 566.
             v.fullPage = true;
             v.centreH = true;
         }),
         QSize(3000, 2000), QRect(566, 300, 1867, 1400)},
        {"zero size", with([](PrintValues& v) { v.outputWidth = 0; }), tall, QRect()},
        {"negative factor", with([](PrintValues& v) { v.factor = -3; }), tall, QRect()},
    };
    for (const Case& c : cases) {
        const QRect r = placementImpression(c.page, c.v);
        EXPECT_EQ(r, c.expected) << c.what << ": " << r.x() << "," << r.y() << " " << r.width() << "x"
                                 << r.height();
    }
}

TEST(PrintPlacement, PrintsToPdfOnTheChosenPaper)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("print.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A5));
    // Preparing in landscape sets the fixed printer resolution and the orientation, which the next
    // checks read back.
    preparerImprimante(printer, true);
    EXPECT_EQ(printer.resolution(), kResolutionImprimante);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QSize page = pageImprimante(printer);
    EXPECT_GT(page.width(), page.height());
    PrintValues v;
    v.sourceWidth = 400;
    v.sourceHeight = 300;
    v.outputWidth = 200;
    v.outputHeight = 150;
    // Placement on the real page agrees with the table: 600 x 450 with the default factor.
    EXPECT_EQ(placementImpression(page, v).size(), QSize(600, 450));
    ASSERT_TRUE(imprimerImage(printer, composite(), v).ok());
    const QByteArray bytes = testsupport::readFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // One picture of 600 x 450 printer pixels on a landscape A5 page (595 x 420 points).
    EXPECT_EQ(bytes.count("/Subtype /Image"), 1);
    EXPECT_TRUE(bytes.contains("/Width 600")) << "picture width";
    EXPECT_TRUE(bytes.contains("/Height 450")) << "picture height";
    const qsizetype box = bytes.indexOf("/MediaBox");
    ASSERT_GE(box, 0);
    // Takes up to 60 bytes after /MediaBox, keeps the text between the brackets and splits it into
    // the four box numbers; the last two are the page width and height in points.
    const QList<QByteArray> numbers = bytes.mid(box, 60).split('[').value(1).split(']').value(0).simplified().split(' ');
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_NEAR(numbers[2].toDouble(), 595, 1.5) << bytes.mid(box, 60).toStdString();
    EXPECT_NEAR(numbers[3].toDouble(), 420, 1.5) << bytes.mid(box, 60).toStdString();
}

TEST(PrintPlacement, EmptyOrHugePrintsNothing)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("none.pdf"));
    preparerImprimante(printer, false);
    PrintValues v;
    v.sourceWidth = 400;
    v.sourceHeight = 300;
    v.outputWidth = 0;
    v.outputHeight = 150;
    // A zero width and a size of 100000 x 100000 are both refused.
    EXPECT_EQ(imprimerImage(printer, composite(), v).status, OutputStatus::BadSize);
    v.outputWidth = v.outputHeight = 100000;
    EXPECT_EQ(imprimerImage(printer, composite(), v).status, OutputStatus::BadSize);
    // A refused print does not even create the PDF file.
    EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
}
