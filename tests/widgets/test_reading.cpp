// Text colours that read on their backgrounds, light or dark, and Tab stops in
// the order a panel reads.
#include "widgets/ReadableColours.h"
#include "widgets/ReadingOrder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

TEST(ReadableColours, ContrastAndTextColours)
{
    EXPECT_NEAR(readable::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(readable::contrastRatio(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35)), 1.0, 1e-9);
    EXPECT_TRUE(readable::isLight(Qt::white));
    EXPECT_FALSE(readable::isLight(QColor(0x2a, 0x2a, 0x2a)));

    struct Case {
        QColor background, wanted;
        bool kept; // the wanted colour reads there as it is
    };
    const Case cases[] = {
        {Qt::white, Qt::black, true},
        {Qt::white, QColor(0, 0, 255), true},
        {Qt::white, Qt::white, false},              // white on white: black instead
        {QColor(0x2a, 0x2a, 0x2a), Qt::black, false}, // black on a dark base: white instead
        {QColor(0x2a, 0x2a, 0x2a), QColor(255, 0, 0), false},
        {QColor(0x35, 0x35, 0x35), Qt::white, true},
        {QColor(128, 128, 128), QColor(128, 128, 128), false}, // the worst middle grey
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background.name().toStdString() + " " + c.wanted.name().toStdString());
        const QColor text = readable::textOn(c.background, c.wanted);
        EXPECT_GE(readable::contrastRatio(c.background, text), readable::kMinimumContrast);
        EXPECT_EQ(text == c.wanted, c.kept);
    }
    // A warning keeps its hue on a dark background: lighter, still red.
    const QColor red = readable::textOn(QColor(0x2a, 0x2a, 0x2a), QColor(255, 0, 0));
    EXPECT_EQ(red.red(), 255);
    EXPECT_LT(red.green(), 200);
}

TEST(ReadableColours, ABackgroundGivesItsTextAColourThatReads)
{
    QPalette dark;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    QLabel label;
    label.setPalette(dark);
    readable::setBackground(&label, Qt::white);
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    QLineEdit edit;
    edit.setPalette(dark);
    readable::setBackground(&edit, QColor(0xF0, 0xF0, 0xF0), QPalette::Base);
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
}

TEST(ReadingOrder, TabStopsGoRowByRowAndBlockByBlock)
{
    // Made in a scrambled order: a row of two boxes, a block beside a label
    // whose middle lies within the block's height, and a button below.
    QWidget window;
    auto* panel = new ReadingOrderPanel(&window);
    panel->setFixedSize(300, 200);
    auto* below = new QPushButton(QStringLiteral("below"), panel);
    below->setGeometry(10, 150, 80, 24);
    auto* block = new QWidget(panel);
    block->setGeometry(100, 40, 180, 100);
    auto* blockSecond = new QLineEdit(block);
    blockSecond->setGeometry(0, 50, 100, 22);
    auto* blockFirst = new QLineEdit(block);
    blockFirst->setGeometry(0, 0, 100, 22);
    auto* beside = new QCheckBox(QStringLiteral("beside"), panel);
    beside->setGeometry(10, 60, 80, 20);
    auto* right = new QLineEdit(panel);
    right->setGeometry(120, 10, 100, 22);
    auto* left = new QLineEdit(panel);
    left->setGeometry(10, 12, 100, 20);
    auto* hidden = new QLineEdit(panel);
    hidden->setGeometry(10, 100, 50, 20);
    hidden->hide();
    auto* outside = new QPushButton(QStringLiteral("outside"), &window);
    outside->setGeometry(310, 10, 80, 24);
    window.resize(400, 210);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QList<QWidget*> expected = {left, right, beside, blockFirst, blockSecond, below};
    EXPECT_EQ(readingorder::tabStops(panel), expected);

    // Tab walks them in that order, then leaves the panel; Shift+Tab comes back.
    left->setFocus();
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected.at(i)) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), outside);
    below->setFocus();
    QTest::keyClick(below, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), blockSecond);
}

} // namespace
