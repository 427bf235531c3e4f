// The file panel's rules without widgets: filters, folder listing, free names,
// macro procedures, panel heights, recent files, sizes of new arms.
#include "filepanel/FileFilters.h"
#include "filepanel/FolderModel.h"
#include "filepanel/PanelRules.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using filefilters::Entry;

// The filter string alternates description and mask around '|': "A|*.a|B|*.b;*.c|" gives two
// pairs, the trailing bar adds no empty entry, and a mask joined with ';' stays one entry.
TEST(FileFilters, ParsesDescriptionsAndMasks)
{
    EXPECT_EQ(filefilters::parse("Fichiers PTG|*.ptg"), (QList<Entry>{{"Fichiers PTG", "*.ptg"}}));
    EXPECT_EQ(filefilters::parse("A|*.a|B|*.b;*.c|"), (QList<Entry>{{"A", "*.a"}, {"B", "*.b;*.c"}}));
    // A preference's bare mask is its own entry.
    EXPECT_EQ(filefilters::parse("*.txt"), (QList<Entry>{{"*.txt", "*.txt"}}));
    // An empty filter string parses to no entries at all, not to one empty pair.
    EXPECT_TRUE(filefilters::parse("").isEmpty());

    // The picture filter must parse into exactly ten entries, with the combined "Tous" entry at
    // kAllPicturesEntry whose mask joins the nine picture masks in this order.
    const QList<Entry> pictures = filefilters::parse(filefilters::pictureFilter());
    ASSERT_EQ(pictures.size(), 10);
    EXPECT_EQ(pictures[filefilters::kAllPicturesEntry].description, "Tous");
    EXPECT_EQ(pictures[filefilters::kAllPicturesEntry].mask, "*.bmp;*.jpg;*.gif;*.pcx;*.psd;*.tga;*.tif;*.emf;*.wmf");
    // The management filter gives twelve entries, with PTG first, the "Tous (sauf Ptg et Vtg)"
    // entry at index 2 and WMF last.
    const QList<Entry> management = filefilters::parse(filefilters::managementFilter());
    ASSERT_EQ(management.size(), 12);
    EXPECT_EQ(management[0], (Entry{"Fichiers PTG", "*.ptg"}));
    EXPECT_EQ(management[2].description, "Tous (sauf Ptg et Vtg)");
    EXPECT_EQ(management[11], (Entry{"Fichiers WMF", "*.wmf"}));

    // Each folder filter key is paired with the mask of its first entry. Keys 0 and 1, 2 and 8, 3
    // and 9, and 4 and 10 share a first mask, so several keys lead to the same filter.
    const struct { int key; const char* mask; } keys[] = {
        {0, "*.ptg"}, {1, "*.ptg"}, {2, "*.bmp"}, {8, "*.bmp"}, {3, "*.jpg"}, {9, "*.jpg"},
        {4, "*.gif"}, {10, "*.gif"}, {6, "*.txt"}, {7, "*.vtg"}};
    // value(0) yields a default Entry with an empty mask when the filter parses to nothing, so a
    // key without a filter fails on the mask comparison instead of indexing out of range.
    for (const auto& k : keys)
        EXPECT_EQ(filefilters::parse(filefilters::folderFilter(k.key)).value(0).mask, k.mask) << k.key;
    // Keys 5 and 11 give the whole picture filter, and key 12 gives an empty string.
    EXPECT_EQ(filefilters::folderFilter(5), filefilters::pictureFilter());
    EXPECT_EQ(filefilters::folderFilter(11), filefilters::pictureFilter());
    EXPECT_TRUE(filefilters::folderFilter(12).isEmpty());
}

// A folder made here: the mask ignores case, the sort ignores case, dot-files and
// sub-folders are left out; the folder lines show the ancestors then sub-folders.
TEST(FolderModel, ListsFilesAndFolders)
{
    QTemporaryDir dir;
    // ".hidden.ptg" checks that dot-files are skipped, and "sub.ptg/x" makes a folder whose name
    // matches the mask, which listFiles must still leave out.
    for (const char* name : {"b.ptg", "A.PTG", "c.Ptg", ".hidden.ptg", "d.bmp", "sub.ptg/x"})
        ASSERT_TRUE(testsupport::writeFile(dir.filePath(name), "x"));
    QDir().mkpath(dir.filePath("Zed"));
    QDir().mkpath(dir.filePath("alpha"));

    // Mixed-case names all match "*.ptg" and come back sorted without regard to case, so A.PTG
    // comes before b.ptg.
    EXPECT_EQ(foldermodel::listFiles(dir.path(), "*.ptg"), (QStringList{"A.PTG", "b.ptg", "c.Ptg"}));
    // A ';'-separated mask is a union of patterns, and "*.PTG" in upper case still matches
    // lower-case names.
    EXPECT_EQ(foldermodel::listFiles(dir.path(), "*.bmp;*.PTG"), (QStringList{"A.PTG", "b.ptg", "c.Ptg", "d.bmp"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(foldermodel::listFiles(dir.filePath("missing"), "*.*").isEmpty());

    // The trailing slash is passed on purpose: the open line must still equal
    // normalFolder(dir.path()), which has no trailing slash.
    const QList<foldermodel::FolderLine> lines = foldermodel::folderLines(dir.path() + "/");
    const QString open = foldermodel::normalFolder(dir.path());
    // depth counts the non-empty path parts, e.g. "/tmp/abc" gives 2. The lines are then the root
    // at 0, one line per level down to the open folder at index depth, and after it the three
    // sub-folders alpha, sub.ptg and Zed.
    const int depth = int(open.split('/', Qt::SkipEmptyParts).size());
    ASSERT_EQ(lines.size(), depth + 1 + 3);
    EXPECT_EQ(lines[0].path, "/");
    EXPECT_EQ(lines[depth].path, open);
    EXPECT_TRUE(lines[depth].open);
    // A sub-folder sits one level deeper than the open folder, is not marked open, and its path is
    // the open folder plus its name.
    EXPECT_EQ(lines[depth + 1], (foldermodel::FolderLine{"alpha", open + "/alpha", depth + 1, false}));
    // The sub-folders sort without regard to case: "sub.ptg" comes before "Zed" although 'Z' comes
    // before 's' in character order.
    EXPECT_EQ(lines[depth + 2].name, "sub.ptg");
    EXPECT_EQ(lines[depth + 3].name, "Zed");
    // normalFolder resolves "..", collapses doubled slashes and drops the trailing slash, yet
    // keeps the lone root "/".
    EXPECT_EQ(foldermodel::normalFolder("/a/b/../c//"), "/a/c");
    EXPECT_EQ(foldermodel::normalFolder("/"), "/");

    // driveRoots must put the home folder first and list no root twice. removeDuplicates returns
    // how many entries it removed, so zero means the list was already unique.
    const QStringList roots = foldermodel::driveRoots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.first(), foldermodel::normalFolder(QDir::homePath()));
    QStringList once = roots;
    EXPECT_EQ(once.removeDuplicates(), 0);
}

// The drive box shows the root that holds the open folder: the longest, never
// one that only begins with the same letters.
TEST(FolderModel, RootHoldingAFolder)
{
    // "/" sits at index 1, so a folder that lies inside none of /root, /work or /media/disk falls
    // back to 1.
    const QStringList roots{"/root", "/", "/work", "/media/disk"};
    // "/rooted" and "/workshop" begin with a root's letters yet map to "/" (index 1), so the match
    // is on whole path parts. "/media" also maps to 1, since it is the parent of /media/disk and
    // not inside it.
    const struct {
        const char* folder;
        int root;
    } cases[] = {
        {"/root", 0}, {"/root/images/", 0}, {"/rooted", 1}, {"/work/wt/Vorn", 2}, {"/workshop", 1},
        {"/media/disk", 3}, {"/media", 1}, {"/", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldermodel::rootHolding(roots, c.folder), c.root) << c.folder;
    // When no root holds the folder, rootHolding returns -1.
    EXPECT_EQ(foldermodel::rootHolding({"/root"}, "/tmp"), -1);
}

TEST(PanelRules, FirstFreeNumberedName)
{
    // Names compare without regard to case and without their extension: "blason 2.ptg" takes
    // number 2, so after 1 and 2 the free number is 3.
    EXPECT_EQ(panelrules::NomFichierLibre({"Blason 1.ptg", "blason 2.ptg"}, "Blason"), "Blason 3");
    EXPECT_EQ(panelrules::NomFichierLibre({}, "DESSIN"), "DESSIN 1");
    // The first free number is taken, not one past the highest: with only "DESSIN 2" present the
    // result is "DESSIN 1". Files with other bases, like "x.ptg", are ignored.
    EXPECT_EQ(panelrules::NomFichierLibre({"DESSIN 2.ptg", "x.ptg"}, "DESSIN"), "DESSIN 1");
    EXPECT_EQ(panelrules::NomFichierLibre({"Lion version 1.ptg", "LION VERSION 2.PTG"}, "Lion version"),
              "Lion version 3");
}

TEST(PanelRules, MacroProcedures)
{
    // Each procedure list is pinned exactly, order included. Every list shown has -1 in second
    // place and ends with 580, and kind 3 has no list.
    EXPECT_EQ(panelrules::procedureMacro(1), (QList<int>{574, -1, 575, 576, 577, 578, 579, 580}));
    EXPECT_EQ(panelrules::procedureMacro(2), (QList<int>{584, -1, 585, 580}));
    EXPECT_EQ(panelrules::procedureMacro(4), (QList<int>{586, -1, 575, 587, 590, 579, 580}));
    EXPECT_EQ(panelrules::procedureMacro(5), (QList<int>{608, -1, 585, 580}));
    EXPECT_TRUE(panelrules::procedureMacro(3).isEmpty());
}

TEST(PanelRules, PanelHeights)
{
    using panelrules::PanelHeights;
    using panelrules::PanelHeightsInput;
    // Every case starts from a baseline of miniatHeight 500 and H 600. The lambda changes a few
    // fields and then runs AjusterHauteursPanneaux, so each case reads as its difference from that
    // baseline.
    auto with = [](auto change) {
        PanelHeightsInput in;
        in.miniatHeight = 500;
        in.H = 600;
        change(in);
        return panelrules::AjusterHauteursPanneaux(in);
    };
    // With preview and board shown, the first two values split 500 as 300 and 200. New arms of
    // height 80 lower the third value from 500 to 420, i.e. 500 − 80. An armorial of height 150
    // sets both the third value and the last value, which is -1 in every other case, to 450.
    const struct {
        const char* what;
        PanelHeights result;
        PanelHeights expected;
    } cases[] = {
        {"source alone", with([](PanelHeightsInput&) {}), {500, 0, 500, 0, 0, -1}},
        {"board and preview", with([](PanelHeightsInput& in) { in.previewShown = true; }), {300, 200, 500, 0, 0, -1}},
        {"preview alone", with([](PanelHeightsInput& in) { in.previewShown = true; in.boardShown = false; }),
         {0, 500, 500, 0, 0, -1}},
        {"destination", with([](PanelHeightsInput& in) { in.destShown = true; }), {500, 0, 300, 300, 0, -1}},
        {"destination and output",
         with([](PanelHeightsInput& in) { in.destShown = in.outputShown = true; in.outputHeight = 101; }),
         {500, 0, 249, 249, 249, -1}},
        {"new arms", with([](PanelHeightsInput& in) { in.newArmsShown = true; in.newArmsHeight = 80; }),
         {500, 0, 420, 0, 0, -1}},
        {"armorial", with([](PanelHeightsInput& in) { in.armorialShown = true; in.armorialHeight = 150; }),
         {500, 0, 450, 0, 0, 450}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(PanelRules, RecentFiles)
{
    const QStringList three{"/a.ptg", "/b.ptg", "/c.ptg"};
    EXPECT_EQ(panelrules::updatedRecentFiles({}, "/a.ptg", 5), QStringList{"/a.ptg"});
    // Adding the file that is already newest leaves the list unchanged.
    EXPECT_EQ(panelrules::updatedRecentFiles(three, "/c.ptg", 5), three) << "the newest stays";
    // An older entry moves to the end, which holds the newest, instead of being added twice.
    EXPECT_EQ(panelrules::updatedRecentFiles(three, "/a.ptg", 5), (QStringList{"/b.ptg", "/c.ptg", "/a.ptg"}));
    // Paths compare with case, so "/C.ptg" is a new entry appended after "/c.ptg".
    EXPECT_EQ(panelrules::updatedRecentFiles(three, "/C.ptg", 5), (QStringList{"/a.ptg", "/b.ptg", "/c.ptg", "/C.ptg"}));
    // At the limit of 5, the oldest entry at the front drops out to make room.
    EXPECT_EQ(panelrules::updatedRecentFiles({"1", "2", "3", "4", "5"}, "6", 5), (QStringList{"2", "3", "4", "5", "6"}));
}

TEST(PanelRules, NewArmsSizes)
{
    // Unit 0 keeps the number as typed, and unit 1 scales it by 3.78: 100 gives 378 and 50 gives
    // 189. Zero, a negative number, trailing letters, 40000 as width, and 20000 by 20000 are all
    // rejected.
    const struct {
        const char* width;
        int widthUnit;
        const char* height;
        int heightUnit;
        bool accepted;
        int w, h;
    } cases[] = {
        {"100", 1, "50", 1, true, 378, 189},
        {"300", 0, "400", 0, true, 300, 400},
        {"", 0, "400", 0, true, 7, 9},   // an empty box: the previous size
        {"0", 0, "400", 0, false, 7, 9},
        {"-5", 0, "400", 0, false, 7, 9},
        {"12a", 0, "400", 0, false, 7, 9},
        {"40000", 0, "10", 0, false, 7, 9},
        {"20000", 0, "20000", 0, false, 7, 9},
    };
    for (const auto& c : cases) {
        // w and h start at 7 and 9 so each case shows whether the function wrote them. A rejected
        // size, and an empty box even though it is accepted, must leave both unchanged.
        int w = 7, h = 9;
        EXPECT_EQ(panelrules::newArmsSize(c.width, c.widthUnit, c.height, c.heightUnit, w, h), c.accepted) << c.width;
        EXPECT_EQ(w, c.w) << c.width;
        EXPECT_EQ(h, c.h) << c.width;
    }
}

namespace {
TEST(PanelRules, ProposedDocumentNames)
{
    // These files block numbers. version 1 is taken, so version gives 2. copie 1 and copie 2 are
    // taken, the second with an upper-case extension, so copie gives 3. Kopie 1 is taken, so Kopie
    // gives 2.
    const QStringList files = {"Lion version 1.ptg", "Lion copie 1.ptg", "Lion copie 2.PTG", "Lion Kopie 1.ptg"};
    const panelrules::NameWords french{"version", "copie", "vue"};
    const panelrules::NameWords german{"Version", "Kopie", "Ansicht"};
    const struct {
        QString stored;
        int code, view;
        // A reference: the cases array refers to french and german, which outlive it.
        const panelrules::NameWords& words;
        QString expected;
    } cases[] = {
        {"/d/Lion.ptg", 109, 0, french, "Lion version 2"},
        {"/d/Lion.ptg", 120, 0, french, "Lion copie 3"},
        {"/d/Lion.ptg", 130, 7, french, "Lion vue007"},
        {"/d/Aigle.ptg", 109, 0, french, "Aigle version 1"},
        {"Lion", 130, 12, french, "Lion vue012"}, // a stored path without extension is a name
        {"/d/Lion.ptg", 140, 0, french, "Lion"},
        // The user's words; the files of other words are no obstacle.
        {"/d/Lion.ptg", 109, 0, german, "Lion Version 2"},
        {"/d/Lion.ptg", 120, 0, german, "Lion Kopie 2"},
        {"/d/Lion.ptg", 130, 3, german, "Lion Ansicht003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panelrules::proposedDocumentName(c.stored, c.code, c.view, files, c.words), c.expected)
            << c.stored.toStdString() << " " << c.code;
}
} // namespace
