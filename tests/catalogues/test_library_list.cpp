/*
 * Tests the libraries list, whose lines are a "1" or "0" flag for sub-folders, the name, "¤" and
 * the folder. Tidying drops lines that can't be parsed, and names that would break a line are
 * refused. Renaming replaces only the name. Each folder's thumbnail archive is found inside it,
 * named after it, and a library's folders are listed one level deep.
 */
#include "catalogues/LibrariesLists.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace librarieslists;

TEST(LibraryList, TidyingDropsLinesOfNoLibrary)
{
    // A line needs a flag, a name and "¤". "1x¤" is kept with an empty folder, its "1" meaning
    // sub-folders.
    QStringList lines = {"", "1Lions¤/a/Lions", "ab", "1x¤", "0Aigles¤/b"};
    tidyLibraries(lines);
    EXPECT_EQ(lines, (QStringList{"1Lions¤/a/Lions", "1x¤", "0Aigles¤/b"}));
    Library library;
    ASSERT_TRUE(parseLibrary(lines.at(1), library));
    EXPECT_EQ(library.name, "x");
    EXPECT_TRUE(library.folder.isEmpty());
    EXPECT_TRUE(library.withSubFolders());
}

TEST(LibraryList, NamesThatWouldBreakTheLineAreRefused)
{
    // Empty names are refused, as are names holding "¤", a line feed, a carriage return or a tab,
    // any of which would split a stored line.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"Lions", true},  {"Lions : rampants", true}, {"Écus de Bretagne", true},
        {"", false},      {"a¤b", false},              {"a\nb", false},
        {"a\r", false},   {"a\tb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAcceptableLibraryName(QString::fromUtf8(c.name)), c.accepted) << c.name;
}

TEST(LibraryList, LinesMadeAndRenamed)
{
    EXPECT_EQ(libraryLine(true, "Lions", "/a/Lions"), "1Lions¤/a/Lions");
    EXPECT_EQ(libraryLine(false, "Lions", ""), "0Lions¤");
    const struct {
        const char* line;
        const char* name;
        const char* renamed;
    } cases[] = {
        {"0Lions¤/a/b¤c", "Fauves : lions", "0Fauves : lions¤/a/b¤c"}, // flag and folder kept
        {"1x¤", "y", "1y¤"},
    };
    // Only the text between the flag and the first "¤" changes; the later "¤c" stays.
    for (const auto& c : cases)
        EXPECT_EQ(renamedLibraryLine(QString::fromUtf8(c.line), QString::fromUtf8(c.name)), QString::fromUtf8(c.renamed));
    Library library;
    parseLibrary("0Lions¤/a/Lions", library);
    EXPECT_EQ(libraryChoiceText(library), "Lions : /a/Lions");
}

TEST(LibraryList, ThumbnailArchivesLieInTheirFolderNamedAfterIt)
{
    QTemporaryDir dir;
    const QString lions = dir.path() + "/Lions";
    ASSERT_TRUE(QDir().mkpath(lions + "/Rampants/Profond"));
    ASSERT_TRUE(QDir().mkpath(lions + "/Affrontés"));
    // The archive takes its folder's name, and a trailing slash is ignored.
    EXPECT_EQ(thumbnailArchiveOf(lions), lions + "/Lions.ptb");
    EXPECT_EQ(thumbnailArchiveOf(lions + "/"), lions + "/Lions.ptb");
    EXPECT_EQ(thumbnailArchiveOf(lions + "/Rampants"), lions + "/Rampants/Rampants.ptb");
    // First level only.
    EXPECT_EQ(libraryFolders(lions, true), (QStringList{lions, lions + "/Affrontés", lions + "/Rampants"}));
    // Without sub-folders only the folder itself is listed. With them, its first-level folders
    // follow, sorted, and Profond is left out.
    EXPECT_EQ(libraryFolders(lions, false), QStringList{lions});
}

} // namespace
