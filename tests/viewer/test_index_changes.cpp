// Changes of the glossary word list and their saving at close.
#include "ViewerFixtures.h"

#include "viewer/IndexChanges.h"
#include "viewer/WordOrder.h"

#include <gtest/gtest.h>

using namespace pellimar;

namespace {

TEST(WordOrder, CaseAndAccentsIgnoredFirst)
{
    // Case and accents are set aside first, so écu and Écu sort between dextre and fasce; ties
    // then put the capital first, Écu before écu and Fasce before fasce.
    QStringList words = {"vair", QStringLiteral("écu"), "Fasce", "dextre", "fasce", QStringLiteral("Écu"), "azur"};
    sortWords(words);
    EXPECT_EQ(words, QStringList({"azur", "dextre", QStringLiteral("Écu"), QStringLiteral("écu"), "Fasce",
                                  "fasce", "vair"}));
}

TEST(IndexChanges, AppliedToTheFileList)
{
    // lion appears twice in the file, and every case keeps both copies; only the added words are
    // checked for repeats.
    const QStringList file = {"vair", "lion", "chef", "lion"};
    const struct {
        const char* what;
        QStringList added;
        QStringList deleted;
        QStringList expected;
    } cases[] = {
        {"sorted, repeats of the file kept", {}, {}, {"chef", "lion", "lion", "vair"}},
        {"added then deleted", {"bande"}, {"bande"}, {"chef", "lion", "lion", "vair"}},
        {"added word already there", {"Chef", "fasce", "fasce"}, {}, {"chef", "fasce", "lion", "lion", "vair"}},
        {"deleted word absent", {}, {"orle"}, {"chef", "lion", "lion", "vair"}},
        {"deleted, case ignored", {}, {"VAIR"}, {"chef", "lion", "lion"}},
    };
    // A word both added and deleted cancels out; Chef is not added beside chef, case ignored;
    // fasce added twice gives one.
    for (const auto& c : cases)
        EXPECT_EQ(applyIndexChanges(file, {c.added, c.deleted}), c.expected) << c.what;
}

TEST(IndexChanges, SavedFileIsReadAgainAndWrittenScrambled)
{
    viewertest::LibraryFixture library;
    library.writeWords({"vair", "chef", "orle"});
    // Changes are {added, deleted}: bande and écu join vair and chef, orle goes, and the result is
    // written in sorted order.
    IndexChanges changes{{"bande", QStringLiteral("écu")}, {"orle"}};
    QString error;
    ASSERT_TRUE(saveIndexChanges(library.paths().indexFile(), changes, &error)) << error.toStdString();
    EXPECT_EQ(viewertest::readScrambledLines(library.paths().indexFile()),
              QStringList({"bande", "chef", QStringLiteral("écu"), "vair"}));
}

TEST(IndexChanges, UnreadableFileStopsTheSave)
{
    viewertest::LibraryFixture library;
    QString error;
    // No index file was written, so the list to change cannot be read, and the save fails with a
    // message.
    EXPECT_FALSE(saveIndexChanges(library.paths().indexFile(), {{"bande"}, {}}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
