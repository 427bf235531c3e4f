// Where the thumbnails of a board and the big shield picture lie.
#include "viewer/BoardGeometry.h"
#include "viewer/BoardPanel.h"
#include "viewer/ShieldThumbnail.h"

#include <gtest/gtest.h>

using namespace pellimar;

namespace {

TEST(BoardGeometry, CellsForAPanelSize)
{
    // 700 × 500, 4 rows of 7: cells 99 × 124, wider than a shield, so thumbnails
    // 93 × 122; margins (700 - 651) / 14 = 3.5 -> 4 and (500 - 488) / 8 = 1.5 -> 2.
    const BoardGrid wide = CalculerGrille(QSize(700, 500), 4);
    EXPECT_EQ(wide.columns, 7);
    EXPECT_EQ(wide.capacity(), 28);
    EXPECT_EQ(wide.PositionVignette(0), QRect(4, 2, 93, 122));
    EXPECT_EQ(wide.PositionVignette(8), QRect(105, 128, 93, 122));
    EXPECT_EQ(wide.PositionVignette(27), QRect(610, 380, 93, 122));

    // 300 × 260, 2 rows of 3: cells 98 × 128, taller than a shield, so thumbnails
    // 96 × 121; margins 2 and (260 - 242) / 4 = 4.5 -> 4 (halves to even).
    const BoardGrid tall = CalculerGrille(QSize(300, 260), 2);
    EXPECT_EQ(tall.PositionVignette(0), QRect(2, 4, 96, 121));
    EXPECT_EQ(tall.PositionVignette(4), QRect(102, 133, 96, 121));
}

TEST(BoardGeometry, TinyPanelGivesEmptyCellsNotNegativeOnes)
{
    // The 45 cells are 5 rows of 9 columns even on a 3 × 2 panel; only the thumbnail sizes shrink,
    // and they must stop at zero.
    const BoardGrid g = CalculerGrille(QSize(3, 2), 5);
    EXPECT_EQ(g.capacity(), 45);
    EXPECT_GE(g.thumbWidth, 0);
    EXPECT_GE(g.thumbHeight, 0);
}

TEST(BoardGeometry, BigImageKeepsTheShieldRatio)
{
    // At 400 × 300 the height limits: 298 pixels tall inside a 1-pixel margin gives 232 wide,
    // centred at (400 - 232) / 2 = 84.
    EXPECT_EQ(bigImageRect(QSize(400, 300), 1), QRect(84, 1, 232, 298));
    // At 200 × 600 the width limits instead: 198 wide gives 254 tall, which sits at the top-left
    // margin rather than centred down.
    EXPECT_EQ(bigImageRect(QSize(200, 600), 1), QRect(1, 1, 198, 254));
}

TEST(BoardPanel, ThumbnailsAndFrameFollowThePanelSize)
{
    BoardPanel panel;
    panel.setRows(4);
    panel.resize(300, 260);
    panel.show();
    for (int k = 0; k < 9; ++k)
        panel.addThumbnail(k, QStringLiteral("imP"));
    panel.frameCell(8, QStringLiteral("ecu"));
    // The thumbnails and frame are made at 300 × 260, and after the resize they must sit in cell 8
    // of the 700 × 500 grid above, so the panel lays out existing children again on resize.
    panel.resize(700, 500);
    EXPECT_EQ(panel.thumbnails().at(8)->geometry(), QRect(105, 128, 93, 122));
    // Thumbnail names are the given prefix plus k + 1, so the ninth, k = 8, is imP9.
    EXPECT_EQ(panel.thumbnails().at(8)->objectName(), QStringLiteral("imP9"));
    ASSERT_NE(panel.frame(), nullptr);
    EXPECT_EQ(panel.frame()->geometry(), QRect(105, 128, 93, 122));
    EXPECT_TRUE(panel.frame()->testAttribute(Qt::WA_TransparentForMouseEvents));

    panel.clearBoard();
    EXPECT_TRUE(panel.thumbnails().isEmpty());
    EXPECT_EQ(panel.frame(), nullptr);
}

} // namespace
