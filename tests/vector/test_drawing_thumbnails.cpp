// Thumbnails of drawings and the geometry of the two boards that show them.
#include "EditorFixtures.h"
#include "VtgFixtures.h"

#include "vector/model/BitmapBounds.h"
#include "vector/model/DrawingThumbnails.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingThumbnails, FitInACell)
{
    // Twice as wide as high in 83 x 107: 83 wide, Round(41.5) = 42 high, 33 from the top.
    const VignetteFit wide = ajusterVignette(200, 100, 83, 107);
    EXPECT_EQ(wide.drawn, QSize(83, 42));
    EXPECT_EQ(wide.top, 33);
    EXPECT_EQ(wide.left, 0);
    // Taller than the cell: fitted to its height.
    const VignetteFit tall = ajusterVignette(100, 400, 83, 107);
    EXPECT_EQ(tall.drawn.height(), 107);
    EXPECT_EQ(tall.top, 0);
    EXPECT_EQ(tall.drawn.width(), 27); // Round(107 / 4)
    EXPECT_EQ(tall.left, 29);          // Round(56 / 2) + 1
    EXPECT_TRUE(ajusterVignette(0, 100, 83, 107).empty);
}

TEST(DrawingThumbnails, DrawingFittedAndCentredOnWhite)
{
    icVTG record;
    record.Chaines[4] = QStringLiteral("200!100!-100!-50");
    record.Traces = {vtgfixtures::trace(QStringLiteral("a"), {{-100, -50}, {100, 50}})};
    const QImage thumbnail = V_DessinerVignette(vtgfixtures::written(record), 83, 107);
    ASSERT_EQ(thumbnail.size(), QSize(83, 107));
    const ContentBounds ink = BornesContenuBitmap(thumbnail, 0xFFFFFF);
    ASSERT_TRUE(ink.found);
    EXPECT_NEAR(ink.top, 33, 1);
    EXPECT_NEAR(ink.bottom, 33 + 41, 2);
    EXPECT_LE(ink.right, 82);

    // A drawing without a box leaves the thumbnail white.
    record.Chaines[4].clear();
    const QImage blank = V_DessinerVignette(vtgfixtures::written(record), 83, 107);
    EXPECT_FALSE(BornesContenuBitmap(blank, 0xFFFFFF).found);
}

TEST(DrawingThumbnails, BoardsHaveAtLeastOneColumn)
{
    const QSize fileCell(kDrawingFileCell, kDrawingFileCell);
    const QSize panelCell(VignettePanel::kCellWidth, VignettePanel::kCellHeight);
    const struct { bool files; int width, count, columns, rows; } cases[] = {
        {true, 600, 5, 3, 2}, {true, 600, 3, 3, 1}, {true, 204, 2, 1, 2}, {true, 50, 2, 1, 2},
        {false, 182, 5, 2, 3}, {false, 50, 3, 1, 3}, {false, 90, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const BoardLayout layout = BoardLayout::forBoard(c.files ? fileCell : panelCell, c.width, c.count,
                                                         c.files ? drawingFileBoardSpacing() : vignettePanelSpacing());
        EXPECT_EQ(layout.columns, c.columns) << c.files << " " << c.width << " " << c.count;
        EXPECT_EQ(layout.rows, c.rows) << c.files << " " << c.width << " " << c.count;
    }
    // The panel's further rows lie 111 pixels apart, its cells 87 across from x = 2.
    const BoardLayout panel = BoardLayout::forBoard(panelCell, 182, 5, vignettePanelSpacing());
    EXPECT_EQ(panel.cellRect(2).topLeft(), QPoint(2, 111));
    EXPECT_EQ(panel.cellRect(3).topLeft(), QPoint(89, 111));
    EXPECT_EQ(panel.cellAt(QPoint(90, 120)), 3);
    EXPECT_EQ(panel.contentHeight(), 333);
}

} // namespace
