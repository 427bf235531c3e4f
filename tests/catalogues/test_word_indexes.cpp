/*
 * Tests the word indexes built from catalogue picture labels and library file names, and how they
 * are kept on disk. Words are cut from labels or names and reduced to base forms through a
 * FormLookup, which also learns unknown words. Each index files its hits under sorted keys, with
 * records joining the hit paths. ListerFichiersBibliotheque gathers the library files. loadIndexes
 * reloads the four index files when they agree and otherwise rebuilds both indexes;
 * rebuildLibraryIndex redoes the library index after the library list changes.
 */
#include "catalogues/CatalogueIndexes.h"
#include "catalogues/IndexBuilding.h"
#include "catalogues/IndexFiles.h"
#include "catalogues/LibraryWalk.h"
#include "catalogues/PictureCatalogue.h"
#include "text/FolderListing.h"
#include "text/ProgramPaths.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace indexwords;

// Ends each path in a library record, and separates a library's name from its folder in the
// libraries file.
const QChar kCurrency(0x00A4);

// Term forms: lion and its plural, aigle, tête and its plural.
struct Forms {
    // bases[i] is the base form of inflected[i]. A build appends to these two lists through the
    // lookup, so they are declared, and thus built, before it.
    QStringList bases = {"lion", "lion", "aigle", "tête", "tête"};
    QStringList inflected = {"lion", "lions", "aigle", "tête", "têtes"};
    FormLookup lookup{bases, inflected};
};

// Makes the parent folders, then an empty file; a failed ASSERT leaves only this helper, not the
// calling test.
void touch(const QString& path)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(WordIndexes, CatalogueLabelsAreFiledUnderTheBaseFormsOfTheirWords)
{
    const struct {
        const char* label;
        QStringList keys;
    } cases[] = {
        {"Lion d'or", {"lion"}},                 // "d" too short, "or" a stop-word
        {"Lions d'argent", {"lion"}},            // an inflected form gives its base form
        {"Aigle 2 têtes", {"aigle", "tête"}},    // digits cut words
        {"De gueules et d'azur", {}},            // stop-words only
        {"Griffon", {"griffon"}},                // unknown: its own base form
    };
    // A fresh Forms for each case keeps words learnt in one case out of the next.
    for (const auto& c : cases) {
        Forms forms;
        const WordIndex index =
            buildPictureIndex({QString::fromUtf8(c.label)}, {QStringLiteral("\\p.hqm")}, forms.lookup);
        EXPECT_EQ(index.keys, c.keys) << c.label;
        // Each hit is stored as its path followed by $.
        for (const QString& record : index.records)
            EXPECT_EQ(record, QStringLiteral("\\p.hqm$")) << c.label;
    }
}

TEST(WordIndexes, AnUnknownWordBecomesItsOwnBaseFormForTheRestOfTheRun)
{
    Forms forms;
    // The build appends griffon to both lists, and the lookup then finds it whatever its case.
    buildPictureIndex({QStringLiteral("Griffon")}, {QStringLiteral("\\g.hqm")}, forms.lookup);
    EXPECT_EQ(forms.bases.last(), QStringLiteral("griffon"));
    EXPECT_EQ(forms.inflected.last(), QStringLiteral("griffon"));
    EXPECT_EQ(forms.lookup.baseForm(QStringLiteral("GRIFFON")), QStringLiteral("griffon"));
    // The first position of a form wins, as a scan of the list finds it.
    forms.bases.append(QStringLiteral("autre"));
    forms.inflected.append(QStringLiteral("Lions"));
    EXPECT_EQ(forms.lookup.baseForm(QStringLiteral("lions")), QStringLiteral("lion"));
    EXPECT_TRUE(forms.lookup.baseForm(QStringLiteral("licorne")).isEmpty());
}

TEST(WordIndexes, CatalogueHitsAreSortedOnceEach)
{
    // Two lines of one label and code with other numbers, one line repeated, and
    // a later path that sorts first.
    const QStringList lines = {"1mlion002-Lion1mlion", "1mlion001-Lion1mlion", "1mlion002-Lion1mlion",
                               "1ebord001-Lion1ebord", "1yautr_lion1yautr", "1mlion003-Lion2mlion",
                               "1ocour001-Lion1ocour", "1mlion004-Lion $1mlion"};
    const picturecatalogue::Images images = picturecatalogue::catalogueImages(lines);
    // Shields, motifs and lines whose digits differ are no catalogue pictures; a
    // "$" would cut the path in its record.
    EXPECT_EQ(images.paths, (QStringList{"\\ensemble\\meubles\\mlion\\mlion002-Lion.hqm",
                                         "\\ensemble\\meubles\\mlion\\mlion001-Lion.hqm",
                                         "\\ensemble\\meubles\\mlion\\mlion002-Lion.hqm",
                                         "\\ornements\\ocour\\ocour001-Lion.hqm"}));
    Forms forms;
    // Only the key lion remains, and its record holds each path once, sorted and ended by $: the
    // repeated mlion002 appears once and ocour001 comes last.
    const WordIndex index = buildPictureIndex(images.labels, images.paths, forms.lookup);
    ASSERT_EQ(index.keys, QStringList{"lion"});
    EXPECT_EQ(index.records[0], QStringLiteral("\\ensemble\\meubles\\mlion\\mlion001-Lion.hqm$"
                                               "\\ensemble\\meubles\\mlion\\mlion002-Lion.hqm$"
                                               "\\ornements\\ocour\\ocour001-Lion.hqm$"));
}

TEST(WordIndexes, LibraryFilesAreListedOncePerOccurrenceInLibraryOrder)
{
    Forms forms;
    const QStringList files = {"/lib/lion lion.jpg", "/lib/lion01.bmp", "/lib/Aigle.bmp", "/lib/de.bmp"};
    // Words come from names without their extension, and digits cut words, so lion01 gives lion
    // and de gives no key. A record keeps library order with one hit per occurrence, which lists
    // lion lion.jpg twice.
    const WordIndex index = buildLibraryIndex(files, forms.lookup);
    EXPECT_EQ(index.keys, (QStringList{"aigle", "lion"}));
    EXPECT_EQ(index.records, (QStringList{QStringLiteral("/lib/Aigle.bmp") + kCurrency,
                                          QStringList{"/lib/lion lion.jpg", "/lib/lion lion.jpg", "/lib/lion01.bmp"}
                                                  .join(kCurrency) +
                                              kCurrency}));
}

TEST(WordIndexes, RecordsKeySearchAndOrder)
{
    // Splits on the terminator and drops any text after the last one.
    EXPECT_EQ(cutRecord(u"a$b$", u'$'), (QStringList{"a", "b"}));
    EXPECT_EQ(cutRecord(u"a$b", u'$'), QStringList{"a"}); // no empty or unended last hit
    EXPECT_TRUE(cutRecord(u"", u'$').isEmpty());
    const QStringList keys = {"aigle", "Lion", "zèbre", "étoile"};
    // Keys must rise strictly once case is folded: Lion follows aigle, é sorts after z, and lion
    // followed by Lion is no rise.
    EXPECT_TRUE(keysAscending(keys));
    EXPECT_FALSE(keysAscending({"lion", "Lion"}));
    EXPECT_FALSE(keysAscending({"lion", "aigle"}));
    EXPECT_FALSE(keysAscending({""}));
}

TEST(LibraryWalk, FilesOfAFolderComeBeforeItsSubFoldersDepthFirstAndALinkLoopEnds)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/lib";
    // "¤" would cut the path in its record, a line break its line.
    for (const char* file : {"b.bmp", "A.jpg", "notes.txt", "sub2/c.gif", "sub2/x\xC2\xA4y.bmp", "sub2/l\nm.bmp",
                             "sub1/deep/e.bmp", "sub1/d.BMP"})
        touch(root + u'/' + QString::fromUtf8(file));
    ASSERT_TRUE(QFile::link(root, root + "/sub1/deep/back"));
    QStringList files;
    // Within a folder, files come first, sorted with case folded, then the sub-folders in name
    // order. notes.txt fails the mask, .BMP passes it, names with ¤ or a line break are skipped,
    // and nothing is listed through the link back to the root.
    ListerFichiersBibliotheque(root + u'/', files, defaultPictureMask());
    EXPECT_EQ(files, (QStringList{root + "/A.jpg", root + "/b.bmp", root + "/sub1/d.BMP",
                                  root + "/sub1/deep/e.bmp", root + "/sub2/c.gif"}));
    files.clear();
    // A missing folder yields no files and no failure.
    ListerFichiersBibliotheque(root + "/missing", files, defaultPictureMask());
    EXPECT_TRUE(files.isEmpty());
}

// A program folder with a picture catalogue, a library and its index files.
struct IndexCache : ::testing::Test {
    QTemporaryDir dir;
    ProgramPaths paths;
    catalogueindexes::IndexFiles files;
    catalogueindexes::Sources sources;

    void SetUp() override
    {
        // Each test gets paths from its own temporary folder, where only the sources folder is
        // made, so its first start finds no index files.
        paths = ProgramPaths::forBase(dir.path());
        QDir().mkpath(paths.sources);
        files = catalogueindexes::IndexFiles::of(paths);
        sources.pictureLines = {"1mlion001-Lion1mlion", "1maigl001-Aigle1maigl"};
        sources.pictureMask = defaultPictureMask();
        touch(dir.path() + "/lib/lion.bmp");
        // One library, lib, holding lion.bmp; the two picture lines give the labels Lion and
        // Aigle.
        setLibraries({dir.path() + "/lib"});
    }
    void setLibraries(const QStringList& folders)
    {
        QStringList lines;
        for (const QString& folder : folders)
            lines.append(QStringLiteral("Lib") + kCurrency + folder);
        ASSERT_TRUE(textfile::writeLines(files.libraries, lines));
    }
    // A start-up's loading: true when it rebuilt.
    bool start(wordsearch::Indexes& indexes)
    {
        // A new Forms on each start stops words learnt in one start from carrying into the next.
        Forms forms;
        return catalogueindexes::loadIndexes(sources, files, forms.lookup, indexes);
    }
};

TEST_F(IndexCache, TheFourFilesReloadWithoutRebuildingAndALibraryAddedOutsideWaitsForTheRebuild)
{
    wordsearch::Indexes first, second;
    // With no index files, the first start builds both: picture keys aigle and lion, library key
    // lion.
    ASSERT_TRUE(start(first));
    EXPECT_EQ(first.chosen(wordsearch::kInt).keys, (QStringList{"aigle", "lion"}));
    EXPECT_EQ(first.chosen(wordsearch::kExt).keys, QStringList{"lion"});

    touch(dir.path() + "/lib2/aigle.gif");
    setLibraries({dir.path() + "/lib", dir.path() + "/lib2"});
    // The four files agree, so this start loads them and does not walk lib2.
    EXPECT_FALSE(start(second));
    EXPECT_EQ(second.chosen(wordsearch::kInt).keys, first.chosen(wordsearch::kInt).keys);
    EXPECT_EQ(second.chosen(wordsearch::kInt).records, first.chosen(wordsearch::kInt).records);
    EXPECT_EQ(second.chosen(wordsearch::kExt).keys, QStringList{"lion"}); // the new library is not seen yet

    Forms forms;
    indexwords::WordIndex rebuilt;
    // Walks both libraries and rewrites the library files, which the third start then loads
    // without rebuilding.
    ASSERT_TRUE(catalogueindexes::rebuildLibraryIndex(files, sources.pictureMask, forms.lookup, rebuilt));
    EXPECT_EQ(rebuilt.keys, (QStringList{"aigle", "lion"}));
    wordsearch::Indexes third;
    EXPECT_FALSE(start(third));
    EXPECT_EQ(third.chosen(wordsearch::kExt).records, rebuilt.records);
}

TEST_F(IndexCache, AMissingFileOrRecordsOfAnotherBuildRebuildBoth)
{
    const struct {
        const char* name;
        // Each case spoils one file after a clean build: a deleted file, three records against two
        // keys, or keys out of order. Every case must make the next start rebuild.
        std::function<void(IndexCache&)> spoil;
    } cases[] = {
        {"keys of Int. deleted", [](IndexCache& t) { QFile::remove(t.files.intKeys); }},
        {"records of Ext. deleted", [](IndexCache& t) { QFile::remove(t.files.extRecords); }},
        {"records of another line count",
         [](IndexCache& t) { ASSERT_TRUE(EcrireListeCodee({"a$", "b$", "c$"}, t.files.intRecords)); }},
        {"keys out of order", [](IndexCache& t) { ASSERT_TRUE(EcrireListeCodee({"lion", "aigle"}, t.files.intKeys)); }},
    };
    for (const auto& c : cases) {
        for (const QString& file : {files.intKeys, files.intRecords, files.extKeys, files.extRecords})
            QFile::remove(file);
        wordsearch::Indexes built;
        ASSERT_TRUE(start(built));
        // The Ext. files are spoiled by a library the rebuild must see.
        ASSERT_TRUE(EcrireListeCodee({"zèbre"}, files.extKeys));
        ASSERT_TRUE(EcrireListeCodee({"/x/zèbre.bmp" + QString(kCurrency)}, files.extRecords));
        c.spoil(*this);
        wordsearch::Indexes again;
        EXPECT_TRUE(start(again)) << c.name;
        EXPECT_EQ(again.chosen(wordsearch::kInt).keys, built.chosen(wordsearch::kInt).keys) << c.name;
        EXPECT_EQ(again.chosen(wordsearch::kInt).records, built.chosen(wordsearch::kInt).records) << c.name;
        EXPECT_EQ(again.chosen(wordsearch::kExt).keys, QStringList{"lion"}) << c.name;
    }
}

TEST_F(IndexCache, AnEmptyLibraryListWritesTwoEmptyFilesThatTheNextStartLoads)
{
    // With no library, the library index is empty and written as two zero-length files, which the
    // next start accepts without rebuilding.
    setLibraries({});
    wordsearch::Indexes first, second;
    ASSERT_TRUE(start(first));
    EXPECT_TRUE(first.chosen(wordsearch::kExt).keys.isEmpty());
    EXPECT_EQ(QFileInfo(files.extKeys).size(), 0);
    EXPECT_EQ(QFileInfo(files.extRecords).size(), 0);
    EXPECT_FALSE(start(second));
    EXPECT_TRUE(second.chosen(wordsearch::kExt).keys.isEmpty());
    EXPECT_EQ(second.chosen(wordsearch::kInt).keys, first.chosen(wordsearch::kInt).keys);
}

} // namespace
