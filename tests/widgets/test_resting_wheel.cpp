#include "widgets/RestingWheel.h"
#include "support/WheelTurns.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace {

struct BoxKind {
    const char* name;
    std::function<QWidget*()> make;
    std::function<int(const QWidget*)> value;
};

// Ten items, the sixth chosen.
QWidget* dropDownList(bool typed)
{
    auto* box = new QComboBox;
    box->setEditable(typed);
    for (int i = 0; i < 10; ++i)
        box->addItem(QString::number(i));
    box->setCurrentIndex(5);
    return box;
}

const BoxKind kBoxes[] = {
    {"spin box",
     [] {
         auto* box = new QSpinBox;
         box->setRange(0, 99);
         box->setValue(50);
         return box;
     },
     [](const QWidget* w) { return static_cast<const QSpinBox*>(w)->value(); }},
    {"drop-down list", [] { return dropDownList(false); },
     [](const QWidget* w) { return static_cast<const QComboBox*>(w)->currentIndex(); }},
    {"drop-down list one can type in", [] { return dropDownList(true); },
     [](const QWidget* w) { return static_cast<const QComboBox*>(w)->currentIndex(); }},
    {"slider",
     [] {
         auto* box = new QSlider(Qt::Horizontal);
         box->setRange(0, 99);
         box->setValue(50);
         return box;
     },
     [](const QWidget* w) { return static_cast<const QSlider*>(w)->value(); }},
};

} // namespace

// A box at rest under the pointer: a notch of the wheel leaves its value and
// scrolls the page that holds it, and gives it no focus; once the user reached
// it (Tab here, a click as well) the box takes the wheel and the page stays.
TEST(RestingWheel, ABoxTakesTheWheelOnlyOnceTheUserGaveItTheFocus)
{
    restingwheel::install();
    for (const BoxKind& kind : kBoxes) {
        SCOPED_TRACE(kind.name);
        QScrollArea page;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* before = new QLineEdit;
        QWidget* box = kind.make();
        column->addWidget(before);
        column->addWidget(box);
        column->addSpacing(2000);
        page.setWidget(content);
        page.setWidgetResizable(true);
        page.resize(300, 200);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        before->setFocus();
        QScrollBar* scroll = page.verticalScrollBar();
        const int value = kind.value(box);

        testsupport::turnWheel(box, box->rect().center(), -120);
        EXPECT_EQ(kind.value(box), value) << "the box at rest took the wheel";
        EXPECT_GT(scroll->value(), 0) << "the page did not scroll";
        EXPECT_FALSE(box->hasFocus()) << "the wheel gave the box the focus";

        scroll->setValue(0);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(box->hasFocus());
        testsupport::turnWheel(box, box->rect().center(), -120);
        EXPECT_NE(kind.value(box), value) << "the box the user reached left the wheel";
        EXPECT_EQ(scroll->value(), 0);
    }
}

// The page's own scroll bar is no box: it takes the wheel at rest.
TEST(RestingWheel, AScrollBarTakesTheWheelAtRest)
{
    restingwheel::install();
    QScrollArea page;
    auto* content = new QWidget;
    content->setMinimumHeight(2000);
    page.setWidget(content);
    page.resize(300, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QScrollBar* scroll = page.verticalScrollBar();
    testsupport::turnWheel(scroll, scroll->rect().center(), -120);
    EXPECT_GT(scroll->value(), 0);
}
