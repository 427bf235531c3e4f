/*
 * Exercises armorial folders on disk and the preview of an entry. Each case creates an armorial
 * with its text file and two subfolders, adds extra files, then checks holdsNothing and
 * SupprimerArmorial: .ptg documents and the text file go, any other file stays and keeps the
 * folder. entryPreview is checked on a document archive holding one bitmap, on a missing file and
 * on a file that is not an archive.
 */
#include "catalogues/ArmorialFolder.h"

#include "archive/SafeZip.h"
#include "pictures/PictureWriters.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace armorials;

TEST(ArmorialFolder, DeletingTakesOnlyTheTextFileTheDocumentsAndEmptyFolders)
{
    // nothingHeld is what holdsNothing must answer; folderGoes is whether the armorial folder is
    // gone after deleting.
    const struct {
        const char* name;
        QStringList extraFiles; // relative to the armorial folder
        bool nothingHeld;
        bool folderGoes;
    } cases[] = {
        {"empty", {}, true, true},
        {"with documents", {"Ecus/Arvelle.ptg", "Armes/Arvelle armes.ptg"}, false, true},
        {"with a file of another kind", {"Ecus/Arvelle.ptg", "Ecus/notes.odt"}, false, false},
        {"with a file beside", {"lisez-moi.txt"}, true, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const ArmorialPaths p = armorialPaths(dir.path(), "Bretagne", "Ecus\\", "Armes\\");
        ASSERT_TRUE(createArmorial(p));
        EXPECT_EQ(p.textFile, dir.path() + "/Bretagne/Bretagne.txt");
        EXPECT_TRUE(QFileInfo(p.shieldsFolder).isDir());
        EXPECT_TRUE(QFileInfo(p.armsFolder).isDir());
        // Paths are joined to file names directly, so the test relies on p.folder ending with a
        // separator.
        for (const QString& f : c.extraFiles)
            ASSERT_TRUE(textfile::writeBytes(p.folder + f, "x"));
        EXPECT_EQ(holdsNothing(p), c.nothingHeld) << c.name;
        EXPECT_TRUE(SupprimerArmorial(p));
        EXPECT_FALSE(QFileInfo::exists(p.textFile)) << c.name;
        EXPECT_FALSE(QFileInfo::exists(p.shieldsFolder + "Arvelle.ptg")) << c.name;
        EXPECT_EQ(QFileInfo::exists(p.folder), !c.folderGoes) << c.name;
        for (const QString& f : c.extraFiles)
            if (!f.endsWith(".ptg"))
                EXPECT_TRUE(QFileInfo::exists(p.folder + f)) << c.name;
    }
    // A text file with entries is not nothing.
    QTemporaryDir dir;
    const ArmorialPaths p = armorialPaths(dir.path(), "Anjou", "Ecus\\", "Armes\\");
    ASSERT_TRUE(createArmorial(p));
    // One ¤-separated entry line makes the text file non-empty, so the armorial no longer holds
    // nothing.
    ASSERT_TRUE(textfile::writeLines(p.textFile, {QStringLiteral("1¤Arvelle¤¤¤D'or")}));
    EXPECT_FALSE(holdsNothing(p));
}

TEST(ArmorialFolder, AnEntryShowsItsShieldFittedAndCentred)
{
    QTemporaryDir dir;
    const QString document = dir.path() + "/Arvelle.ptg";
    QImage composite(40, 20, QImage::Format_RGB32);
    composite.fill(Qt::red);
    QByteArray bmp;
    ASSERT_TRUE(pictures::encodeBmp(composite, bmp));
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(document, SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData("Arvelleap.bmp", bmp));
        ASSERT_TRUE(zip.commit());
    }
    // The 40 by 20 picture keeps its 2:1 ratio inside 95 by 110: 95 wide, 47 high, centred with
    // about 31 white rows above it, so row 10 is white while rows 34 and 55 are red.
    const QImage shown = entryPreview(document, QSize(95, 110));
    ASSERT_EQ(shown.size(), QSize(95, 110));
    EXPECT_EQ(shown.pixelColor(47, 55), QColor(Qt::red));   // the picture, 95 x 47 in the middle
    EXPECT_EQ(shown.pixelColor(47, 10), QColor(Qt::white)); // above it
    EXPECT_EQ(shown.pixelColor(2, 34), QColor(Qt::red));
    // A missing file and a file that does not open as an archive both give a null image.
    EXPECT_TRUE(entryPreview(dir.path() + "/absent.ptg", QSize(95, 110)).isNull());
    ASSERT_TRUE(textfile::writeBytes(dir.path() + "/broken.ptg", "not an archive"));
    EXPECT_TRUE(entryPreview(dir.path() + "/broken.ptg", QSize(95, 110)).isNull());
}

} // namespace
