/*
 * Drives the numberboxes handlers directly on QLineEdit, UpDown and QListWidget objects built in
 * each test, with no window shown. The tests cover emptied boxes refilled with a selected default,
 * key filtering on a whole-number box bound to an up-down, the redraw answer of ANEX_Divisions,
 * the sizes ANEX_CtrlZero2 works out from a percent of the document, and clearing a list's
 * selection.
 */
#include "widgets/NumberBoxHandlers.h"
#include "widgets/NumberFields.h"
#include "widgets/UpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace numberboxes;

TEST(NumberBoxes, EmptyBoxesTakeTheirValueAllSelected)
{
    // Each case gives the handler, the text before the call and the text expected after it.
    struct Case {
        const char* name;
        void (*handler)(QLineEdit*);
        const char* typed;
        const char* shown;
    } cases[] = {
        {"AF00_RepKeyUp", AF00_RepKeyUp, "", "0"},
        {"AF00_RepKeyUp", AF00_RepKeyUp, "12", "12"},
        {"ANEX_CtrlZeroR0", ANEX_CtrlZeroR0, "", "0"},
        {"ANEX_CtrlZeroR0", ANEX_CtrlZeroR0, "0", "0"},
        {"ANEX_CtrlZeroR1", ANEX_CtrlZeroR1, "", "1"},
        {"ANEX_CtrlZeroR1", ANEX_CtrlZeroR1, "0", "1"},
        {"ANEX_CtrlZeroR1", ANEX_CtrlZeroR1, "30", "30"},
    };
    for (const Case& c : cases) {
        // A fresh box for each case, so no text or selection carries over.
        QLineEdit box;
        box.setText(QLatin1String(c.typed));
        c.handler(&box);
        EXPECT_EQ(box.text(), QLatin1String(c.shown)) << c.name << " '" << c.typed << "'";
        // A value put in by the handler is replaced by the next digit typed.
        if (box.text() != QLatin1String(c.typed)) {
            // The whole text is selected, so the next key typed replaces it.
            EXPECT_EQ(box.selectedText(), box.text()) << c.name;
        }
    }
}

TEST(NumberBoxes, WholeNumberBoxFiltersKeysAndRefillsWhenEmptied)
{
    // Created without a parent, so the test deletes both at its end.
    QLineEdit* box = numberfields::numberEdit("edL");
    numberboxes::bindWholeNumberBox(box);
    UpDown* upDown = numberfields::upDownFor("upedL", box, 1, 3000, 860);
    // Selecting all first makes the typed digits replace the box's text; the "x" is dropped and
    // the up-down follows to 42.
    box->selectAll();
    QTest::keyClicks(box, "4x2");
    EXPECT_EQ(box->text(), "42");
    EXPECT_EQ(upDown->position(), 42);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // The box shows 0; the up-down keeps a value of its range.
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(upDown->position(), 42);
    // Typing "7" gives "7", not "07", so the refilled "0" is replaced.
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "7");
    delete upDown;
    delete box;
}

TEST(NumberBoxes, DivisionsAskForARedrawOnlyWithAShownGrid)
{
    QLineEdit box;
    // Of the three flag pairs tried, only true, true asks for a redraw; the empty box is set to
    // "0".
    EXPECT_FALSE(ANEX_Divisions(&box, false, true));
    EXPECT_EQ(box.text(), "0");
    EXPECT_FALSE(ANEX_Divisions(&box, true, false));
    EXPECT_TRUE(ANEX_Divisions(&box, true, true));
}

TEST(NumberBoxes, ArmsCopyTakesThePercentOfTheDocument)
{
    QLineEdit edTAL, edTAH, edTEL, edTEH, edPCTG;
    // Document size 860 by 1101, from which the copy's width and height are derived.
    edTAL.setText("860");
    edTAH.setText("1101");
    UpDown upTEL, upTEH, upedPCTG;
    upTEL.setRange(0, 20000);
    upTEH.setRange(0, 20000);
    upedPCTG.setRange(1, 1000);
    upTEL.associate(&edTEL);
    upTEH.associate(&edTEH);
    upedPCTG.associate(&edPCTG);
    // The document boxes, the two copy up-downs and the percent up-down passed to the handler.
    const ArmsCopyBoxes boxes{&edTAL, &edTAH, &upTEL, &upTEH, &upedPCTG};
    int stored = 0;
    // Counts how often the handler asks to store.
    const std::function<void()> store = [&] { ++stored; };

    struct Case {
        QLineEdit* changed;
        const char* typed;
        bool document;
        const char* changedShows;
        int width, height; // -1: unchanged
    } cases[] = {
        {&edPCTG, "50", true, "50", 430, 550},   // 550,5 rounds to even
        {&edPCTG, "150", true, "150", 1290, 1652}, // 1651,5 rounds to even
        {&edPCTG, "", true, "1", 9, 11},         // an emptied percent reads 1
        {&edTEL, "0", true, "9", 9, 11},         // the copy follows the percent again
        {&edPCTG, "200", false, "200", 9, 11},   // no document: nothing
    };
    for (const Case& c : cases) {
        stored = 0;
        {
            // Signals are blocked while the text is set, so only the direct call below reacts to
            // the new text.
            const QSignalBlocker quiet(c.changed);
            c.changed->setText(QLatin1String(c.typed));
        }
        // Only a positive percent is copied into its up-down, so an emptied one leaves it as it
        // was.
        if (c.changed == &edPCTG && c.changed->text().toInt() > 0)
            upedPCTG.setPosition(c.changed->text().toInt());
        ANEX_CtrlZero2(c.changed, boxes, c.document, store);
        EXPECT_EQ(c.changed->text(), QLatin1String(c.changedShows)) << c.typed;
        EXPECT_EQ(upTEL.position(), c.width) << c.typed;
        EXPECT_EQ(upTEH.position(), c.height) << c.typed;
        EXPECT_EQ(edTEL.text().toInt(), c.width) << c.typed;
        // Store runs once for each call with a document and never without one.
        EXPECT_EQ(stored, c.document ? 1 : 0) << c.typed;
    }
}

TEST(NumberBoxes, DestinationListLosesItsSelection)
{
    QListWidget list;
    list.addItems({"a", "b"});
    list.setCurrentRow(1);
    // After the call no item is selected, though row 1 was current.
    ANEX_flDDClic(&list);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}
