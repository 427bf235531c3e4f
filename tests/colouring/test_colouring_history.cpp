// The colouring history: step files, counters, click records and their pruning.
#include "colouring/ColouringHistory.h"

#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds work bitmaps of one size: the picture, coloured picture and both line pictures are new
// pictures, and the mask holds 100 everywhere, the value the undo test expects back after a step
// that changed it.
WorkBitmaps workOf(int width, int height)
{
    WorkBitmaps work;
    work.width = width;
    work.height = height;
    work.picture = pixels::newPicture(width, height);
    work.mask = Trans(width, height, 100);
    work.coloured = pixels::newPicture(width, height);
    work.referenceLines = pixels::newPicture(width, height);
    work.workingLines = pixels::newPicture(width, height);
    return work;
}

// Fills the whole coloured picture with one colour, so reading any single pixel afterwards tells
// which step is on screen.
void paint(WorkBitmaps& work, PixelRGB colour) { work.coloured.fill(QColor(colour.r, colour.g, colour.b)); }

// Views row 0 of the coloured picture as an array of PixelRGB and returns its first element, the
// colour that paint() spread over the whole picture.
PixelRGB colourOf(const WorkBitmaps& work)
{
    return reinterpret_cast<const PixelRGB*>(work.coloured.constScanLine(0))[0];
}

// The x coordinate serves only as a tag, so the pruning cases can tell which records survive and
// in what order; allZones is stored as 1 or 0.
UnClic clickOf(std::int32_t kind, bool allZones, float x = 0)
{
    UnClic c;
    c.kind = kind;
    c.allZones = allZones ? 1 : 0;
    c.x = x;
    return c;
}

} // namespace

// Start saves step 0 as two files, the plain one and the "T" one. Two painted steps are then added
// and one is undone. A third step is added on top of step 1, so the blue step can no longer be
// redone.
TEST(ColouringHistory, ClickClickUndoClickCutsTheRedo)
{
    QTemporaryDir dir;
    ColouringHistory history(dir.path() + u'/');
    WorkBitmaps work = workOf(4, 3);
    ASSERT_TRUE(history.start(work));
    EXPECT_TRUE(QFile::exists(history.stepFile(0, {})));
    EXPECT_TRUE(QFile::exists(history.stepFile(0, QStringLiteral("T"))));

    // Three distinct colours let each step be recognised from one pixel.
    const PixelRGB red = FaireRGB(200, 0, 0), blue = FaireRGB(0, 0, 200), green = FaireRGB(0, 200, 0);
    paint(work, red);
    ASSERT_TRUE(history.addStep(work, false));
    history.recordClick(clickOf(clickkinds::kColour, false, 1));
    paint(work, blue);
    // Step 2 also changes the mask, so the undo must restore the mask as well as the colours: 0
    // must go back to 100.
    work.mask.at(0, 0) = 0;
    ASSERT_TRUE(history.addStep(work, false));
    history.recordClick(clickOf(clickkinds::kColour, false, 2));

    ASSERT_TRUE(history.undo(work));
    EXPECT_EQ(history.EtapeCouleur, 1);
    EXPECT_TRUE(CouleursEgales(colourOf(work), red));
    EXPECT_EQ(work.mask.at(0, 0), 100);

    paint(work, green);
    // Adding a step while at step 1 makes it step 2 again and sets the last step to 2. Passing
    // true also writes the "S" file for that step.
    ASSERT_TRUE(history.addStep(work, true));
    history.recordClick(clickOf(clickkinds::kOpaque, false, 3));
    EXPECT_TRUE(QFile::exists(history.stepFile(2, QStringLiteral("S"))));
    EXPECT_EQ(history.DerniereEtapeCouleur, 2);
    // Redo at the last step returns true and changes nothing: the step stays 2 and the picture
    // stays green.
    ASSERT_TRUE(history.redo(work));
    EXPECT_EQ(history.EtapeCouleur, 2);
    EXPECT_TRUE(CouleursEgales(colourOf(work), green));
    // The record of the undone click (x = 2) is dropped, so the click with x = 3 follows the one
    // with x = 1.
    ASSERT_EQ(history.ClicsCouleur.size(), 2u);
    EXPECT_EQ(history.ClicsCouleur[1].x, 3.0f);

    // Undo at step 0 stays there.
    ASSERT_TRUE(history.undo(work));
    // From step 2, two undos reach step 0 and the third stays there. The picture is then the white
    // one saved by start.
    ASSERT_TRUE(history.undo(work));
    ASSERT_TRUE(history.undo(work));
    EXPECT_EQ(history.EtapeCouleur, 0);
    EXPECT_TRUE(CouleursEgales(colourOf(work), CouleursCles::white));
}

// A failed read or write must leave both step counters and the on-screen picture as they were, and
// must report a reason.
TEST(ColouringHistory, FilesThatCannotBeWrittenOrReadChangeNothing)
{
    QTemporaryDir dir;
    ColouringHistory history(dir.path() + u'/');
    WorkBitmaps work = workOf(4, 3);
    ASSERT_TRUE(history.start(work));
    paint(work, FaireRGB(9, 9, 90));
    ASSERT_TRUE(history.addStep(work, false));

    // A step whose file is gone: the undo changes nothing and says so.
    ASSERT_TRUE(QFile::remove(history.stepFile(0, QStringLiteral("T"))));
    // With step 0's "T" file removed, the undo from step 1 fails, fills the reason, and keeps step
    // 1 and its colour.
    QString why;
    EXPECT_FALSE(history.undo(work, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(history.EtapeCouleur, 1);
    EXPECT_TRUE(CouleursEgales(colourOf(work), FaireRGB(9, 9, 90)));

    // A folder that cannot be written: the step is not counted.
    ColouringHistory nowhere(dir.path() + QStringLiteral("/missing/"));
    // A history whose folder does not exist cannot save step 0, so its step counter stays at -1,
    // the value it has before any start.
    EXPECT_FALSE(nowhere.start(work));
    EXPECT_EQ(nowhere.EtapeCouleur, -1);
    // Pointing an already started history at the missing folder makes the next addStep fail; both
    // the current and the last step stay at 1.
    history.setFolder(dir.path() + QStringLiteral("/missing/"));
    EXPECT_FALSE(history.addStep(work, false));
    EXPECT_EQ(history.EtapeCouleur, 1);
    EXPECT_EQ(history.DerniereEtapeCouleur, 1);
}

// Traces the cases in order. Case 1: the all-zones transparency click (x = 4) drops the earlier
// transparency clicks 1 and 3, but the colour click 2 stays. Case 2: an all-zones opaque click
// removes no opaque click. Case 3: the all-zones tincture click 3 drops tincture click 1 but keeps
// the semé click 2 and the later tincture click 4.
TEST(ColouringHistory, PruningKeepsWhatStillPaints)
{
    using namespace clickkinds;
    struct Case {
        const char* what;
        LesClics clicks;
        std::vector<float> kept; // the x of each record kept, in order
    };
    const std::vector<Case> cases = {
        {"three transparency clicks, the last with Ensemble, keep the last",
         {clickOf(kTransparent, false, 1), clickOf(kColour, false, 2), clickOf(kTransparent, false, 3),
          clickOf(kTransparent, true, 4)},
         {2, 4}},
        {"an Ensemble opaque click keeps the earlier opaque ones",
         {clickOf(kOpaque, false, 1), clickOf(kOpaque, true, 2), clickOf(kOpaque, false, 3)},
         {1, 2, 3}},
        {"Ensemble of one kind leaves the other kinds",
         {clickOf(kTincture, false, 1), clickOf(kSeme, false, 2), clickOf(kTincture, true, 3),
          clickOf(kTincture, false, 4)},
         {2, 3, 4}},
    };
    // Each case works on its own copy of the records, prunes it in place, and compares the
    // surviving tags in order; the case text names any failure.
    for (const Case& c : cases) {
        LesClics clicks = c.clicks;
        pruneColouringClicks(clicks);
        std::vector<float> xs;
        for (const UnClic& k : clicks)
            xs.push_back(k.x);
        EXPECT_EQ(xs, c.kept) << c.what;
    }
}
