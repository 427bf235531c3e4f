/*
 * Checks quarter turns and mirrors two ways: as pure mappings of a picture and a Trans mask
 * through quarterTurned, and as the TR00_PivoterRetourner command on a document layer. The mapping
 * test looks up, for every output pixel, the source pixel that a per-case formula names. The
 * LayerTurns fixture adds a 30 × 10 layer at (40, 50) with one odd mask value. Each command test
 * drives turn() with a numeric tag, then reads the layer, the working-folder files and the dialogs
 * that ScriptedDialogService recorded.
 */
#include "LayerOpsFixture.h"

#include "document/model/QuarterTurns.h"
#include "document/model/TransformCommands.h"

#include "common/ScriptedDialogService.h"

#include <QFileInfo>

namespace {

// A picture whose every pixel is distinct: red = column, green = row.
QImage numbered(int w, int h)
{
    // Both values are cast to 8 bits, so positions stay distinct only below 256; the pictures here
    // are at most 30 pixels on a side.
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = FaireRGB(std::uint8_t(x), std::uint8_t(y), 7);
    }
    return picture;
}

TEST(QuarterTurnMappings, EachResultPixelComesFromItsSource)
{
    struct Case {
        QuarterTurn turn;
        QSize size;
        // out(r, c) = src(sr, sc) for a source of H rows and W columns
        std::function<QPoint(int r, int c, int H, int W)> source; // (column, row)
    };
    // Each formula maps an output (row, column) back to a source point given as (column, row). For
    // Clockwise, output (0, 0) comes from column 0, row 2 of the 5 × 3 source, its bottom-left
    // corner. The turned cases come out 3 × 5; the other two stay 5 × 3.
    const Case cases[] = {
        {QuarterTurn::Clockwise, {3, 5}, [](int r, int c, int H, int) { return QPoint(r, H - 1 - c); }},
        {QuarterTurn::CounterClockwise, {3, 5}, [](int r, int c, int, int W) { return QPoint(W - 1 - r, c); }},
        {QuarterTurn::UpsideDown, {5, 3}, [](int r, int c, int H, int) { return QPoint(c, H - 1 - r); }},
        {QuarterTurn::LeftRight, {5, 3}, [](int r, int c, int, int W) { return QPoint(W - 1 - c, r); }},
    };
    const QImage src = numbered(5, 3);
    // The mask holds y × 5 + x, so its 15 cells carry 0 to 14 and any misplaced byte shows.
    Trans mask(5, 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            mask.at(y, x) = std::uint8_t(y * 5 + x);
    for (const Case& c : cases) {
        const QImage out = quarterTurned(src, c.turn);
        const Trans outMask = quarterTurned(mask, c.turn);
        ASSERT_EQ(out.size(), c.size);
        ASSERT_EQ(QSize(outMask.width(), outMask.height()), c.size);
        for (int r = 0; r < out.height(); ++r)
            for (int col = 0; col < out.width(); ++col) {
                // H = 3 and W = 5 are the source's rows and columns, not the output's.
                const QPoint s = c.source(r, col, 3, 5);
                EXPECT_TRUE(CouleursEgales(pixelOf(out, col, r), pixelOf(src, s.x(), s.y())));
                EXPECT_EQ(outMask.at(r, col), mask.at(s.y(), s.x()));
            }
    }
}

struct LayerTurns : ::testing::Test, LayerOpsFixture {
    ScriptedDialogService dialogs;
    int layer = -1;
    std::vector<int> vectorCodes;
    void SetUp() override
    {
        ASSERT_TRUE(doc);
        // The second picture is the first mirrored, so the layer carries two different pictures
        // that must both turn.
        layer = doc->AjouterImage(numbered(30, 10), numbered(30, 10).mirrored(true, false), nullptr,
                                  QStringLiteral("ex"), QStringLiteral("T"));
        // Slot 0 is the background, so an added picture gets 1 or more.
        ASSERT_GE(layer, 1);
        at(layer).X = 40;
        at(layer).Y = 50;
        // A single cell at 40 makes the mask non-uniform, so the later mask comparisons can tell
        // whether it turned.
        at(layer).Masque.at(2, 3) = 40;
    }
    void turn(int tag)
    {
        TR00_PivoterRetourner(doc.get(), tag, dialogs, [this](int code) { vectorCodes.push_back(code); });
    }
};

TEST_F(LayerTurns, ClockwiseTurnKeepsTheCentre)
{
    // The centre is kept. Before the turn, 30 × 10 at (40, 50) has its centre at (55, 55). The
    // turned 10 × 30 picture about that centre starts at (55 − 5, 55 − 15) = (50, 40).
    turn(76);
    EXPECT_EQ(at(layer).Image.size(), QSize(10, 30));
    EXPECT_EQ(QPoint(at(layer).X, at(layer).Y), QPoint(50, 40));
    EXPECT_EQ(at(layer).Masque.width(), 10);
    // The picture in FichierSv must equal ImageSv, and the picture in FichierAt must have the
    // turned size.
    EXPECT_EQ(workPicture(*doc, at(layer).FichierSv), at(layer).ImageSv);
    EXPECT_EQ(workPicture(*doc, at(layer).FichierAt).size(), QSize(10, 30));
}

TEST_F(LayerTurns, FourTurnsOrTwoMirrorsGiveEverythingBack)
{
    const Insv before = at(layer);
    const auto files = folderBytes();
    // The sequences run one after another on the same layer without a reset, so each must restore
    // everything exactly for the next one to start from the original state. The last sequence
    // shows that 76 and 75 undo each other.
    for (const std::vector<int>& tags : {std::vector{76, 76, 76, 76}, std::vector{75, 75, 75, 75},
                                         std::vector{77, 77}, std::vector{78, 78}, std::vector{76, 75}}) {
        for (const int tag : tags)
            turn(tag);
        EXPECT_EQ(at(layer).Image, before.Image) << tags.front();
        EXPECT_EQ(at(layer).ImageSv, before.ImageSv);
        EXPECT_EQ(at(layer).Masque, before.Masque);
        EXPECT_EQ(QPoint(at(layer).X, at(layer).Y), QPoint(before.X, before.Y));
        EXPECT_EQ(workPicture(*doc, at(layer).FichierSv), before.ImageSv);
    }
    // Turning a visible picture layer asks nothing.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LayerTurns, HiddenBackgroundAndVectorLayers)
{
    const Insv before = at(layer);
    at(layer).Visible = 0;
    // A hidden picture is left as it is, and the user told why.
    turn(76);
    EXPECT_EQ(at(layer).Image, before.Image);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Image sélectionnée non visible !"));

    // The background, slot 0, is refused with the same message.
    doc->setCurrentLayer(0);
    turn(76);
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Image sélectionnée non visible !"));

    doc->setCurrentLayer(layer);
    at(layer).Visible = 1;
    // One drawing entry makes this a vector layer. Each tag is then passed on as a code instead,
    // 77, 78, 76 and 75 giving 1, 2, 3 and 4, and the picture stays untouched.
    at(layer).Dessin.resize(1);
    for (const int tag : {77, 78, 76, 75})
        turn(tag);
    EXPECT_EQ(vectorCodes, (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(at(layer).Image, before.Image);
}

TEST_F(LayerTurns, FailedWritingLeavesLayerAndFiles)
{
    // A folder takes the place of the mask file: the last file cannot be replaced.
    QFile::remove(doc->DossierTravail + at(layer).FichierMasque);
    ASSERT_TRUE(QDir().mkpath(doc->DossierTravail + at(layer).FichierMasque));
    const Insv before = at(layer);
    // Every file's bytes are taken before the turn.
    const auto files = folderBytes();
    turn(76);
    // Only the first line of the message is compared.
    EXPECT_EQ(dialogs.lastText().section(u'\n', 0, 0), QStringLiteral("Erreur préparation transformation"));
    EXPECT_EQ(at(layer).Image, before.Image);
    EXPECT_EQ(at(layer).ImageSv, before.ImageSv);
    EXPECT_EQ(QPoint(at(layer).X, at(layer).Y), QPoint(before.X, before.Y));
    // The failure leaves no file in the working folder changed.
    EXPECT_EQ(folderBytes(), files);
}

} // namespace
