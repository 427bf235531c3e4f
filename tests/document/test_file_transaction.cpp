#include "document/model/FileTransaction.h"
#include "support/TestSupport.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Files staged side by side go in place together; a file staged as the same as
// another holds its bytes, and replacing either afterwards leaves the other as it was.
TEST(FileTransaction, StagedFilesGoTogetherAndSameFilesStayApart)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    ASSERT_TRUE(testsupport::writeFile(folder + "at.bmp", "old at"));
    {
        FileTransaction files(folder);
        files.stage("cl.bmp", "picture");
        files.stageSameAs("at.bmp", "cl.bmp", "picture");
        files.stage("T.bmp", "mask");
        ASSERT_TRUE(files.commit()) << files.error().toStdString();
    }
    EXPECT_EQ(testsupport::readFile(folder + "cl.bmp"), "picture");
    EXPECT_EQ(testsupport::readFile(folder + "at.bmp"), "picture");
    EXPECT_EQ(testsupport::readFile(folder + "T.bmp"), "mask");
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"T.bmp", "at.bmp", "cl.bmp"}));

    ASSERT_TRUE(textfile::writeBytes(folder + "cl.bmp", "changed"));
    EXPECT_EQ(testsupport::readFile(folder + "at.bmp"), "picture");
    {
        FileTransaction files(folder);
        files.stage("at.bmp", "at again");
        ASSERT_TRUE(files.commit());
    }
    EXPECT_EQ(testsupport::readFile(folder + "cl.bmp"), "changed");
    EXPECT_EQ(testsupport::readFile(folder + "at.bmp"), "at again");
}

// One write that fails (its place is a folder) and nothing moves: the old files
// stay, no staged file is left, and the reason is the first failure's.
TEST(FileTransaction, AFailedStageLeavesTheFolderAsItWas)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    ASSERT_TRUE(testsupport::writeFile(folder + "cl.bmp", "old cl"));
    ASSERT_TRUE(QDir().mkpath(folder + "sv.bmp.new~"));
    {
        FileTransaction files(folder);
        files.stage("cl.bmp", "new cl");
        files.stageSameAs("at.bmp", "cl.bmp", "new cl");
        files.stage("sv.bmp", "new sv");
        files.stage("T.bmp", "new mask");
        EXPECT_FALSE(files.ok());
        EXPECT_FALSE(files.error().isEmpty());
        EXPECT_FALSE(files.commit());
    }
    EXPECT_EQ(testsupport::readFile(folder + "cl.bmp"), "old cl");
    EXPECT_FALSE(QFileInfo::exists(folder + "at.bmp"));
    EXPECT_FALSE(QFileInfo::exists(folder + "T.bmp"));
    EXPECT_FALSE(QFileInfo::exists(folder + "cl.bmp.new~"));
    EXPECT_FALSE(QFileInfo::exists(folder + "at.bmp.new~"));
    EXPECT_FALSE(QFileInfo::exists(folder + "T.bmp.new~"));
}

} // namespace
