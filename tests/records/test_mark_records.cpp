/*
 * Checks the text form of the marks. Each mark is written as H or V followed by a six-digit
 * zero-padded position, taken from Y for a horizontal mark and from X for a vertical one. Read
 * back, a mark takes its default flags and a name built from its axis and its place in the line.
 * Deleting marks goes only by the ASupprimer flag and keeps the order of the marks that remain.
 */
#include "records/MarkRecords.h"

#include <gtest/gtest.h>

namespace {

// Builds a mark on one axis: a vertical mark's position goes to X and a horizontal mark's to Y,
// and the other coordinate keeps its default.
ElemREP mark(const char* name, bool vertical, int position, bool ticked = false)
{
    ElemREP m;
    m.Nom = QLatin1String(name);
    m.Vertical = vertical;
    (vertical ? m.X : m.Y) = position;
    m.ASupprimer = ticked;
    return m;
}

} // namespace

TEST(MarkLine, WritesEachMarkByItsAxis)
{
    struct Case {
        ElemREP mark;
        const char* item;
    } cases[] = {
        {mark("urh1", false, 250), "H000250"},
        {mark("urv1", true, 4000), "V004000"},
        {mark("urh1", false, 0), "H000000"},  // a horizontal mark at row 0 stays horizontal
        {mark("urv1", true, 0), "V000000"},
    };
    // Each case is written to text and then read back, so both directions are checked on the same
    // item.
    for (const Case& c : cases) {
        // The position is zero-padded to six digits, so 250 gives "H000250".
        EXPECT_EQ(ComposerValeurReperes({c.mark}), QLatin1String(c.item)) << c.item;
        const EnsREP back = LireLigneReperes(QLatin1String(c.item));
        ASSERT_EQ(back.size(), 1u) << c.item;
        EXPECT_EQ(back[0].Vertical, c.mark.Vertical) << c.item;
        EXPECT_EQ(back[0].X, c.mark.X) << c.item;
        EXPECT_EQ(back[0].Y, c.mark.Y) << c.item;
    }
}

TEST(MarkLine, ReadsNamesInListOrderAndRoundTrips)
{
    const QString line = QStringLiteral("H000010V000020H000000");
    // Names count marks by their place in the whole line, starting at 1, and not per axis. That is
    // why the middle mark is urv2 rather than urv1.
    const EnsREP marks = LireLigneReperes(line);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].Nom, "urh1");
    EXPECT_EQ(marks[1].Nom, "urv2");
    EXPECT_EQ(marks[2].Nom, "urh3");
    // A mark read from text is shown and general, and it is neither selected nor ticked for
    // deletion.
    EXPECT_TRUE(marks[1].Affiche && marks[1].General && !marks[1].Selectionne && !marks[1].ASupprimer);
    EXPECT_EQ(ComposerValeurReperes(marks), line);
    // A last item shorter than seven characters yields no mark.
    EXPECT_EQ(LireLigneReperes(QStringLiteral("H00001")).size(), 0u);
    // Reading stops at an unknown letter, so the V item after the X is lost as well and only the
    // first mark is read.
    EXPECT_EQ(LireLigneReperes(QStringLiteral("H000010X000020V000030")).size(), 1u);
}

TEST(MarkDeletion, RemovesExactlyTheTickedMarks)
{
    // A mark at row or column 0 that is not ticked stays.
    EnsREP marks{mark("urh1", false, 0), mark("urv2", true, 30, true), mark("urv3", true, 0),
                 mark("rh4", false, 12, true), mark("rh5", false, 40)};
    // rh4 is removed even though its name lacks the "u" of the others, so names play no part in
    // deletion.
    SupprimerReperesCoches(marks);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].Nom, "urh1");
    EXPECT_EQ(marks[1].Nom, "urv3");
    EXPECT_EQ(marks[2].Nom, "rh5");

    // With nothing ticked, the list is left as it was.
    EnsREP none{mark("urh1", false, 5)};
    SupprimerReperesCoches(none);
    EXPECT_EQ(none.size(), 1u);
}
