/*
 * Tests how the translation code puts numbered texts on actions, form controls, frames and menus,
 * using a list of 1870 texts "T<n>". Each control gets an object name and a number through
 * setNameAndTag or the tag setters. The name's prefix decides whether the text becomes the
 * caption, the hint, both split at '!', or nothing, and the number picks the text. TraduireFiche
 * handles a form but stops at widgets marked as frames, whose controls are left to TraduireCadre.
 * An empty text, an untagged control or a number outside the list leaves the control as it was.
 * The file ends with the RadioGroup widget's own choice behaviour.
 */
#include "widgets/RadioGroup.h"
#include "language/Translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// The prefix rules on a small form of our own: texts "T<n>", with a few empty
// texts and a few "caption!hint" texts.
namespace {

using translation::setNameAndTag;

// 1870 entries, the size of a built text list. Entry 50 is empty for the untouched cases, 9 holds
// a caption and a hint split by '!', and 13 has no '!'.
QStringList sampleTexts()
{
    QStringList texts;
    for (int n = 0; n < 1870; ++n)
        texts << QStringLiteral("T%1").arg(n);
    texts[50] = QString();
    texts[9] = QStringLiteral("Cap!Hint");
    texts[13] = QStringLiteral("NoMark");
    return texts;
}

// One action to build, with the caption and hint expected after translation; both start as "old".
struct ActionCase {
    const char* name;
    qint64 tag;
    const char* caption; // expected, "old" when untouched
    const char* hint;
};

TEST(TranslateActions, PrefixRules)
{
    // As the expectations trace: "vn" turns 50119 into caption text 5 and hint text 119, and "zn"
    // turns 12345 into caption text 1234. "xn" and "yn" change nothing, "cn" sets the caption
    // only, "hn" the hint only, and "mn" both to the same text. "wn" splits text 9 at '!' and puts
    // a text without '!' wholly in the hint.
    const ActionCase cases[] = {
        {"vnSplit", 50119, "T5", "T119"},
        {"vnShort", 119, "old", "T119"}, // no caption digits: caption untouched
        {"znFirstFour", 12345, "T1234", "old"},
        {"xnUntouched", 7, "old", "old"},
        {"ynUntouched", 7, "old", "old"},
        {"cnCaption", 8, "T8", "old"},
        {"hnHint", 8, "old", "T8"},
        {"wnBoth", 9, "Cap", "Hint"},
        {"wnNoMark", 13, "", "NoMark"},
        {"mnOther", 10, "T10", "T10"},
        {"mnEmptyText", 50, "old", "old"},
        {"mnOutside", 1870, "old", "old"},
        {"mnNegative", -4, "old", "old"},
        {"vnOutside", 99999999, "old", "old"},
    };
    QList<QAction*> actions;
    QObject owner;
    for (const ActionCase& c : cases) {
        auto* action = new QAction(QStringLiteral("old"), &owner);
        action->setToolTip(QStringLiteral("old"));
        setNameAndTag(action, QString::fromLatin1(c.name), c.tag);
        actions << action;
    }
    auto* untagged = new QAction(QStringLiteral("old"), &owner);
    untagged->setObjectName(QStringLiteral("mnNoTag"));
    // The untagged action and a null entry go after the cases, so the indices still match cases,
    // and TraduireActions must pass over both.
    actions << untagged << nullptr;

    TraduireActions(sampleTexts(), actions);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(actions[i]->text(), QString::fromLatin1(cases[i].caption)) << cases[i].name;
        EXPECT_EQ(actions[i]->toolTip(), QString::fromLatin1(cases[i].hint)) << cases[i].name;
    }
    EXPECT_EQ(untagged->text(), QStringLiteral("old"));
}

// A form with one control of each kind, and a frame holding its own controls.
struct SampleForm {
    // Declared first, so it is built before the widgets parented to it and destroyed last,
    // deleting them as its children.
    QMainWindow form;
    QWidget* central = new QWidget(&form);
    QLabel* caption = new QLabel(QStringLiteral("old"), central);
    QPushButton* hinted = new QPushButton(QStringLiteral("old"), central);
    QCheckBox* noMark = new QCheckBox(QStringLiteral("old"), central);
    QLabel* both = new QLabel(QStringLiteral("old"), central);
    QLineEdit* editW = new QLineEdit(QStringLiteral("old"), central);
    QLabel* plain = new QLabel(QStringLiteral("old"), central);
    QLabel* emptyText = new QLabel(QStringLiteral("old"), central);
    QLabel* noTag = new QLabel(QStringLiteral("old"), central);
    QTabWidget* tabs = new QTabWidget(central);
    // Created without a parent; addTab in the constructor hands it to the tab widget, and its tag
    // then sets the tab's text.
    QWidget* page = new QWidget;
    QGroupBox* group = new QGroupBox(QStringLiteral("old"), page);
    // Under "tsxw" with tag 9, the group as a whole gets title "Cap" and hint "Hint".
    RadioGroup* radios = new RadioGroup(group);
    // Two lines, so the test can show that only the first line is replaced.
    QPlainTextEdit* memo = new QPlainTextEdit(QStringLiteral("first\nsecond"), central);
    QPlainTextEdit* emptyMemo = new QPlainTextEdit(central);
    QDockWidget* dock = new QDockWidget(QStringLiteral("old"), &form);
    // Named "tsxc_mn_..." with tag 723 and translated through TraduireMenu.
    QMenu* recent = new QMenu(QStringLiteral("old"), &form);
    QWidget* frame = new QWidget(central);
    QLabel* frameCaption = new QLabel(QStringLiteral("old"), frame);
    QCheckBox* frameBoth = new QCheckBox(QStringLiteral("old"), frame);
    QLabel* frameLabelD = new QLabel(QStringLiteral("old"), frame);
    QCheckBox* frameCheckW = new QCheckBox(QStringLiteral("old"), frame);

    SampleForm()
    {
        form.setCentralWidget(central);
        form.addDockWidget(Qt::LeftDockWidgetArea, dock);
        tabs->addTab(page, QStringLiteral("old"));
        radios->setItems({QStringLiteral("a"), QStringLiteral("b")});
        setNameAndTag(caption, QStringLiteral("tsxc_lb"), 11);
        setNameAndTag(hinted, QStringLiteral("tsxh_bt"), 12);
        setNameAndTag(noMark, QStringLiteral("tsxw_ck"), 13);
        setNameAndTag(both, QStringLiteral("tsxw_lb"), 9);
        setNameAndTag(editW, QStringLiteral("tsxw_ed"), 9);
        setNameAndTag(plain, QStringLiteral("lbPlain"), 11);
        setNameAndTag(emptyText, QStringLiteral("tsxc_empty"), 50);
        noTag->setObjectName(QStringLiteral("tsxc_noTag"));
        setNameAndTag(page, QStringLiteral("tsxc_page"), 20);
        setNameAndTag(group, QStringLiteral("tsxc_gb"), 21);
        setNameAndTag(radios, QStringLiteral("tsxw_rg"), 9);
        setNameAndTag(memo, QStringLiteral("tsxc_memo"), 22);
        setNameAndTag(emptyMemo, QStringLiteral("tsxc_memo2"), 23);
        setNameAndTag(dock, QStringLiteral("tsxc_dock"), 24);
        setNameAndTag(recent, QStringLiteral("tsxc_mn_FI16"), 723);
        setNameAndTag(frame, QStringLiteral("tsxh_frame"), 25);
        // Marking is what makes TraduireFiche stop here: the frame gets its own hint, T25, while
        // its children wait for TraduireCadre.
        translation::markAsFrame(frame);
        setNameAndTag(frameCaption, QStringLiteral("tsxc_in"), 26);
        // "tsxd" gives a check box its caption and hint; the label under the same prefix keeps
        // "old".
        setNameAndTag(frameBoth, QStringLiteral("tsxd_ck"), 9);
        setNameAndTag(frameLabelD, QStringLiteral("tsxd_lb"), 9);
        setNameAndTag(frameCheckW, QStringLiteral("tsxw_ck2"), 9);
    }
};

TEST(TranslateForm, FormRules)
{
    SampleForm f;
    TraduireMenu(sampleTexts(), f.recent);
    TraduireFiche(sampleTexts(), &f.form);

    EXPECT_EQ(f.caption->text(), QStringLiteral("T11"));
    EXPECT_EQ(f.hinted->toolTip(), QStringLiteral("T12"));
    EXPECT_EQ(f.hinted->text(), QStringLiteral("old"));
    // "tsxw" without "!": empty caption, the whole text as hint.
    EXPECT_EQ(f.noMark->text(), QString());
    EXPECT_EQ(f.noMark->toolTip(), QStringLiteral("NoMark"));
    EXPECT_EQ(f.both->text(), QStringLiteral("Cap"));
    EXPECT_EQ(f.both->toolTip(), QStringLiteral("Hint"));
    EXPECT_EQ(f.radios->title(), QStringLiteral("Cap"));
    EXPECT_EQ(f.radios->toolTip(), QStringLiteral("Hint"));
    // Untouched: an edit under "tsxw", a name without prefix, an empty text, no tag.
    EXPECT_EQ(f.editW->text(), QStringLiteral("old"));
    EXPECT_TRUE(f.editW->toolTip().isEmpty());
    EXPECT_EQ(f.plain->text(), QStringLiteral("old"));
    EXPECT_EQ(f.emptyText->text(), QStringLiteral("old"));
    EXPECT_EQ(f.noTag->text(), QStringLiteral("old"));
    // Captions of other kinds of controls.
    EXPECT_EQ(f.tabs->tabText(0), QStringLiteral("T20"));
    EXPECT_EQ(f.group->title(), QStringLiteral("T21"));
    // The first line of the memo becomes the text and the rest is kept; an empty memo receives the
    // text as its only line.
    EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("T22\nsecond"));
    EXPECT_EQ(f.emptyMemo->toPlainText(), QStringLiteral("T23"));
    EXPECT_EQ(f.dock->windowTitle(), QStringLiteral("T24"));
    EXPECT_EQ(f.recent->title(), QStringLiteral("T723"));
    // The frame itself is a control of the form; its controls are the frame's.
    EXPECT_EQ(f.frame->toolTip(), QStringLiteral("T25"));
    EXPECT_EQ(f.frameCaption->text(), QStringLiteral("old"));
    EXPECT_EQ(f.frameCheckW->text(), QStringLiteral("old"));
}

TEST(TranslateForm, FrameRules)
{
    SampleForm f;
    // A frame pass only, so the form's own controls stay "old".
    TraduireCadre(sampleTexts(), f.frame);
    EXPECT_EQ(f.frameCaption->text(), QStringLiteral("T26"));
    EXPECT_EQ(f.frameBoth->text(), QStringLiteral("Cap"));
    EXPECT_EQ(f.frameBoth->toolTip(), QStringLiteral("Hint"));
    // "tsxd" only sets check boxes; "tsxw" is a form rule.
    EXPECT_EQ(f.frameLabelD->text(), QStringLiteral("old"));
    EXPECT_EQ(f.frameCheckW->text(), QStringLiteral("old"));
    EXPECT_TRUE(f.frameCheckW->toolTip().isEmpty());
    // Nothing outside the frame.
    EXPECT_EQ(f.caption->text(), QStringLiteral("old"));
}

TEST(TranslateForm, CaptionAndHintTagsWhateverTheName)
{
    // Named freely, inside a frame or not, on a tab page or in a radio group:
    // a caption or hint tag gives the text on every pass, and the three-argument
    // form sets it at once.
    QWidget form;
    auto* button = new QPushButton(QStringLiteral("old"), &form);
    button->setObjectName(QStringLiteral("btFree"));
    translation::setCaptionTag(button, 30);
    translation::setHintTag(button, 31);
    auto* frame = new QWidget(&form);
    translation::markAsFrame(frame);
    auto* label = new QLabel(QStringLiteral("old"), frame);
    translation::setCaptionTag(label, 32);
    auto* tabs = new QTabWidget(&form);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("old"));
    translation::setCaptionTag(page, 33);
    RadioGroup radios(&form);
    radios.setItems({QStringLiteral("old")});
    // With the texts as third argument the caption is applied at once, before any translation
    // pass.
    translation::setCaptionTag(radios.itemButtons().at(0), 34, sampleTexts());
    EXPECT_EQ(radios.itemButtons().at(0)->text(), QStringLiteral("T34"));

    const QStringList texts = sampleTexts();
    TraduireFiche(texts, &form);
    EXPECT_EQ(button->text(), QStringLiteral("T30"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("T31"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("T33"));
    EXPECT_EQ(label->text(), QStringLiteral("old")) << "a frame's controls are the frame's";
    TraduireCadre(texts, frame);
    EXPECT_EQ(label->text(), QStringLiteral("T32"));
    // An empty text leaves the caption as it was.
    translation::setCaptionTag(button, 50);
    TraduireFiche(texts, &form);
    EXPECT_EQ(button->text(), QStringLiteral("T30"));
}

TEST(TranslateForm, HintsNameTheWidgetsThatShowNoWords)
{
    // For a screen reader: a widget without words of its own is named by its
    // hint in the language of the moment; one with a caption keeps the caption
    // as its name, and loses the hint's name once a caption appears.
    QWidget form;
    auto* icon = new QToolButton(&form);
    translation::setHintTag(icon, 31);
    auto* captioned = new QPushButton(QStringLiteral("old"), &form);
    translation::setHintTag(captioned, 32);
    auto* edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("tsxhEdit"));
    // setTag keeps the name set above; the "tsxh" prefix, even with no underscore, makes text 33
    // the hint, which then names the edit.
    translation::setTag(edit, 33);
    auto* tick = new QCheckBox(&form);
    tick->setObjectName(QStringLiteral("tsxwTick"));
    translation::setTag(tick, 9); // "Cap!Hint"

    QStringList texts = sampleTexts();
    TraduireFiche(texts, &form);
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("T31"));
    // A button with a caption of its own keeps an empty accessible name, so its caption is what
    // gets read.
    EXPECT_TRUE(captioned->accessibleName().isEmpty());
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("T33"));
    EXPECT_TRUE(tick->accessibleName().isEmpty()) << "its caption names it";

    // Another language: the names follow; a tick whose caption is now empty is
    // named by its hint, and loses that name when a caption comes back.
    texts[31] = QStringLiteral("U31");
    // A leading '!' gives an empty caption, so the tick now shows no words and takes its hint as
    // its name.
    texts[9] = QStringLiteral("!Hint only");
    TraduireFiche(texts, &form);
    EXPECT_EQ(icon->accessibleName(), QStringLiteral("U31"));
    EXPECT_EQ(tick->accessibleName(), QStringLiteral("Hint only"));
    texts[9] = QStringLiteral("Cap!Hint");
    // With the caption back, the name taken from the hint is cleared again.
    TraduireFiche(texts, &form);
    EXPECT_EQ(tick->text(), QStringLiteral("Cap"));
    EXPECT_TRUE(tick->accessibleName().isEmpty());

    // A tool button showing an action's icon is named by the action's hint.
    QAction fit;
    translation::setNameAndTag(&fit, QStringLiteral("hnFit"), 40);
    auto* shown = new QToolButton(&form);
    shown->setDefaultAction(&fit);
    // The action's hint, text 40 under the "hn" rule, becomes the name of the tool button that
    // shows the action.
    TraduireActions(texts, {&fit});
    EXPECT_EQ(shown->accessibleName(), QStringLiteral("T40"));
}

TEST(TranslateForm, TopLevelMenusNamedDOrU)
{
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("old"));
    setNameAndTag(file, QStringLiteral("d_FI"), 14);
    QMenu* other = bar.addMenu(QStringLiteral("old"));
    setNameAndTag(other, QStringLiteral("u_AR"), 16);
    QMenu* skipped = bar.addMenu(QStringLiteral("old"));
    setNameAndTag(skipped, QStringLiteral("e_XX"), 15);
    QAction* empty = bar.addAction(QStringLiteral("old"));
    setNameAndTag(empty, QStringLiteral("d_EM"), 50);

    // Only the "d_" and "u_" entries of the bar are handled. The list holds their tags in bar
    // order, including 50, even though its empty text leaves that action unchanged.
    const QList<qint64> numbers = translateMainMenu(sampleTexts(), &bar);
    EXPECT_EQ(numbers, (QList<qint64>{14, 16, 50}));
    EXPECT_EQ(file->title(), QStringLiteral("T14"));
    EXPECT_EQ(other->title(), QStringLiteral("T16"));
    EXPECT_EQ(skipped->title(), QStringLiteral("old"));
    EXPECT_EQ(empty->text(), QStringLiteral("old"));
}

TEST(RadioGroupWidget, ItemsAndChoice)
{
    RadioGroup group;
    int clicks = 0;
    QObject::connect(&group, &RadioGroup::clicked, [&clicks](int) { ++clicks; });
    group.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Right after setItems no item is chosen, so the index is -1.
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(2);
    EXPECT_EQ(group.itemIndex(), 2);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(clicks, 0) << "choices from code emit nothing";
    // A real click on the second button chooses index 1 and emits clicked once.
    group.button(1)->click();
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Replacing the items drops the previous choice.
    group.setItems({QStringLiteral("x")});
    EXPECT_EQ(group.items(), QStringList{QStringLiteral("x")});
    EXPECT_EQ(group.itemIndex(), -1);
}

} // namespace
