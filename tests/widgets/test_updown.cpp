#include "widgets/UpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// The arrows step by the increment within the range and say which arrow was
// clicked; a reversed range (minimum above maximum) turns the arrows round; a
// number typed in the edit within the range becomes the position.
TEST(UpDown, ArrowsStepByTheIncrementAndAReversedRangeTurnsThemRound)
{
    QLineEdit edit;
    UpDown upDown;
    upDown.setRange(20, 500);
    upDown.setIncrement(5);
    upDown.setPosition(100);
    upDown.associate(&edit);
    QSignalSpy stepped(&upDown, &UpDown::stepped);

    upDown.upButton()->click();
    EXPECT_EQ(upDown.position(), 105);
    EXPECT_EQ(edit.text(), "105");
    upDown.downButton()->click();
    upDown.downButton()->click();
    EXPECT_EQ(upDown.position(), 95);
    ASSERT_EQ(stepped.size(), 3);
    EXPECT_EQ(stepped[0][0].toInt(), 1);
    EXPECT_EQ(stepped[2][0].toInt(), -1);

    // At the end of the range the arrow still says it was clicked.
    upDown.setPosition(500);
    upDown.upButton()->click();
    EXPECT_EQ(upDown.position(), 500);
    EXPECT_EQ(stepped.last()[0].toInt(), 1);

    edit.setText(QStringLiteral("240"));
    EXPECT_EQ(upDown.position(), 240);
    edit.setText(QStringLiteral("7")); // out of the range: the position stays
    EXPECT_EQ(upDown.position(), 240);

    UpDown reversed;
    reversed.setRange(500, 20);
    reversed.setIncrement(5);
    reversed.setPosition(100);
    EXPECT_TRUE(reversed.isReversed());
    reversed.upButton()->click();
    EXPECT_EQ(reversed.position(), 95);
    reversed.downButton()->click();
    reversed.downButton()->click();
    EXPECT_EQ(reversed.position(), 105);
    reversed.setPosition(1000);
    EXPECT_EQ(reversed.position(), 500);
    reversed.setPosition(0);
    EXPECT_EQ(reversed.position(), 20);
}

} // namespace
