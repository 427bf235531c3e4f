#include "common/ProgramPaths.h"
#include "document/WorkingFolders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(WorkingFolders, EmptyingDeletesOnlyDocumentParts)
{
    QTemporaryDir dir;
    const QString f = dir.path() + "/";
    for (const char* name : {"a.bmp", "b.FIL", "c.fvt", "d.ptg", "keep.txt", "keep.png"})
        ASSERT_TRUE(testsupport::writeFile(f + name, "x"));
    ASSERT_TRUE(QDir().mkpath(f + "sub.bmp"));
    ViderDossier(dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"keep.png", "keep.txt", "sub.bmp"}));
}

TEST(WorkingFolders, PurgeRemovesLeftoversInsideTheWorkingBaseOnly)
{
    QTemporaryDir dir;
    const ProgramPaths paths = ProgramPaths::forBase(dir.path());
    for (const QString& f : paths.workingFolders())
        ASSERT_TRUE(QDir().mkpath(f));
    const QString doc = paths.DossierTemporaire + "Lion/";
    ASSERT_TRUE(testsupport::writeFile(doc + "sauv000/Lion.fil", "x"));
    ASSERT_TRUE(testsupport::writeFile(doc + "sauv001/Lion0cl.bmp", "x"));
    ASSERT_TRUE(testsupport::writeFile(paths.DossierTemporaire + "stray.tmp", "x"));
    ASSERT_TRUE(testsupport::writeFile(paths.tempcol + "step.bmp", "x"));
    ASSERT_TRUE(testsupport::writeFile(paths.images + "user.bmp", "x"));

    PurgerDossiersTravail(paths);
    EXPECT_FALSE(QFileInfo::exists(doc));
    EXPECT_FALSE(QFileInfo::exists(paths.DossierTemporaire + "stray.tmp"));
    EXPECT_FALSE(QFileInfo::exists(paths.tempcol + "step.bmp"));
    EXPECT_TRUE(QFileInfo::exists(paths.DossierTemporaire));
    EXPECT_TRUE(QFileInfo::exists(paths.images + "user.bmp"));
}

TEST(WorkingFolders, NamesThatAreNotPlainFileNamesRemoveNothing)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/temp/";
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/outside.bmp", "x"));
    ASSERT_TRUE(testsupport::writeFile(base + "x.bmp", "x"));
    for (const char* name : {"", ".", "..", "../temp", "a/b"})
        EXPECT_FALSE(SupprimerDossierTravail(base, name)) << name;
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/outside.bmp"));
    EXPECT_TRUE(QFileInfo::exists(base + "x.bmp"));
}

} // namespace
