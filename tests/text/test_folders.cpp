/*
 * Tests the folder listing and file copy helpers against a temporary folder filled with mixed-case
 * picture and text files, a dot file and three folders. The checks cover listings sorted with case
 * ignored, prefix and mask matching, a copy whose target is writable by its owner, and a failed
 * copy that reports an error and leaves the target as it was.
 */
#include "text/FileCopy.h"
#include "text/FolderListing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = dir.path() + "/";
        // The dot file and .git are made so that the listings are checked to leave them out: none
        // of the expected lists contains them.
        for (const char* name : {"b.bmp", "A.JPG", "c.txt", "lion1.gif", "Lion2.tif", ".hidden"})
            ASSERT_TRUE(testsupport::writeFile(base + name, "x"));
        for (const char* name : {"zeta", "Alpha", ".git"})
            ASSERT_TRUE(QDir().mkpath(base + name));
    }
    QTemporaryDir dir;
    QString base;
};

TEST_F(FolderFixture, ListsFilesAndFoldersSortedCaseIgnored)
{
    EXPECT_EQ(ListerDossier(base, "Fichiers"),
              QStringList({base + "A.JPG", base + "b.bmp", base + "c.txt", base + "lion1.gif",
                           base + "Lion2.tif"}));
    EXPECT_EQ(ListerDossier(base, "Dossiers"), QStringList({base + "Alpha/", base + "zeta/"}));
    // Prefix matching ignores case both ways, so lion finds Lion2.tif and LION finds lion1.gif;
    // the Noms form returns bare names and the other returns full paths.
    EXPECT_EQ(ListerNomsFichiersPrefixe(base, "lion"), QStringList({"lion1.gif", "Lion2.tif"}));
    EXPECT_EQ(ListerFichiersPrefixe(base, "LION"), QStringList({base + "lion1.gif", base + "Lion2.tif"}));
    QStringList acc = {"first"};
    AjouterFichiersDossier(acc, base, "c");
    EXPECT_EQ(acc, QStringList({"first", base + "c.txt"}));
    EXPECT_TRUE(ListerDossier(base + "missing/", "Fichiers").isEmpty());
}

TEST_F(FolderFixture, ListsPicturesByMask)
{
    // The path is given without its slash, yet each result carries base with the slash; c.txt and
    // .hidden are not pictures.
    EXPECT_EQ(ListerImagesDossier(dir.path()),
              QStringList({base + "A.JPG", base + "b.bmp", base + "lion1.gif", base + "Lion2.tif"}));
    // Masks are split on semicolons and ignore case, and the whole name must match, so x.bmp.txt
    // fails *.bmp while *.* matches a name with no dot.
    EXPECT_TRUE(matchesMask("x.Bmp", "*.bmp;*.jpg"));
    EXPECT_FALSE(matchesMask("x.bmp.txt", "*.bmp"));
    EXPECT_TRUE(matchesMask("noext", "*.*"));
    EXPECT_TRUE(matchesMask("a1.gif", "a?.gif"));
}

TEST_F(FolderFixture, CopiesThroughATemporaryFile)
{
    // The source is readable only by its owner, and the copy is still expected to be writable by
    // its owner.
    QFile::setPermissions(base + "c.txt", QFileDevice::ReadOwner);
    ASSERT_TRUE(CopierFichierDossier(dir.path(), "c.txt", "d.txt"));
    EXPECT_EQ(testsupport::readFile(base + "d.txt"), "x");
    EXPECT_TRUE(QFile::permissions(base + "d.txt") & QFileDevice::WriteOwner);

    // A missing source reports and leaves the target alone.
    ASSERT_TRUE(testsupport::writeFile(base + "keep.txt", "keep"));
    QString error;
    EXPECT_FALSE(CopierFichier(base + "nothing", base + "keep.txt", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readFile(base + "keep.txt"), "keep");
}

} // namespace
