#include "text/ProgramPaths.h"
#include "document/model/MaskFiles.h"
#include "document/model/WorkingFolders.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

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

// An archive may bring members of any type, in sub-folders: the working folder
// still goes, or the document could never be opened again under its name.
TEST(WorkingFolders, AWorkingFolderGoesWithEverythingInIt)
{
    QTemporaryDir dir;
    const ProgramPaths paths = ProgramPaths::forBase(dir.path());
    const QString doc = paths.DossierTemporaire + "Lion/";
    for (const char* file : {"sauv000/Lion.tmp", "sauv000/notes.txt", "sauv000/deeper/more/x.bmp",
                             "sauv000/.hidden", "sauv002/readme", "stray.png"})
        ASSERT_TRUE(testsupport::writeFile(doc + file, "x"));
    ASSERT_TRUE(testsupport::writeFile(paths.DossierTemporaire + "Aigle/sauv000/Aigle.vtg", "x"));
    ASSERT_TRUE(testsupport::writeFile(paths.DossierTemporaire + "keep.txt", "x"));

    EXPECT_TRUE(SupprimerDossierTravail(paths.DossierTemporaire, "Lion"));
    EXPECT_FALSE(QFileInfo::exists(doc));
    PurgerDossiersTravail(paths);
    EXPECT_FALSE(QFileInfo::exists(paths.DossierTemporaire + "Aigle"));
    EXPECT_TRUE(QFileInfo::exists(paths.DossierTemporaire + "keep.txt")) << "the base is emptied of document parts only";
    EXPECT_FALSE(SupprimerDossierTravail(paths.DossierTemporaire, "Absent"));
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

TEST(MaskFiles, RedHoldsTheMaskGreenAndBlueAre255)
{
    QTemporaryDir dir;
    Trans mask(3, 2, 0);
    mask.at(0, 0) = 100;
    mask.at(1, 2) = 37;
    const QString file = dir.filePath("LionT.bmp");
    ASSERT_TRUE(MasqueVersBitmap(2, 3, file, mask));
    const QImage picture = pictures::loadPicture(file).image;
    ASSERT_EQ(picture.size(), QSize(3, 2));
    const auto* row0 = reinterpret_cast<const PixelRGB*>(picture.constScanLine(0));
    EXPECT_EQ((std::array<int, 3>{row0[0].r, row0[0].g, row0[0].b}), (std::array<int, 3>{100, 255, 255}));
    EXPECT_EQ((std::array<int, 3>{row0[1].r, row0[1].g, row0[1].b}), (std::array<int, 3>{0, 255, 255}));
    EXPECT_EQ(maskFromPicture(picture), mask);

    // Readers take the red byte only, and never more than 100.
    QImage odd = pixels::newPicture(2, 1, FaireRGB(180, 0, 7));
    EXPECT_EQ(maskFromPicture(odd), Trans(2, 1, 100));
    // A write that cannot happen is reported.
    EXPECT_FALSE(MasqueVersBitmap(2, 3, dir.filePath("missing/folder/T.bmp"), mask));
}

// The mask file encoded straight from the mask holds the very bytes of the mask
// picture's file: rows of every padding, a file larger than the mask (filled
// with 0) and one smaller.
TEST(MaskFiles, DirectEncodingMatchesThePictureByteForByte)
{
    struct Case {
        int maskWidth, maskHeight, width, height;
    };
    for (const Case c : {Case{5, 3, 5, 3}, Case{6, 2, 6, 2}, Case{7, 4, 7, 4}, Case{4, 3, 8, 5}, Case{9, 6, 3, 2}}) {
        Trans mask(c.maskWidth, c.maskHeight, 0);
        for (int y = 0; y < c.maskHeight; ++y)
            for (int x = 0; x < c.maskWidth; ++x)
                mask.at(y, x) = std::uint8_t((x * 37 + y * 11) % 101);
        QByteArray direct, viaPicture;
        ASSERT_TRUE(encodeMaskBmp(mask, c.width, c.height, direct));
        ASSERT_TRUE(pictures::encodeBmp(maskToPicture(mask, c.width, c.height), viaPicture));
        EXPECT_EQ(direct, viaPicture) << c.maskWidth << "x" << c.maskHeight << " as " << c.width << "x" << c.height;
    }
    QByteArray none;
    EXPECT_FALSE(encodeMaskBmp(Trans(2, 2, 100), 0, 2, none));
    EXPECT_TRUE(none.isEmpty());
}

// A mask file read straight from its rows gives the mask its picture gives,
// whatever the padding, the row order or a red byte above 100; a file of
// another size or not a 24-bit bitmap is refused with the reason, no mask made.
TEST(MaskFiles, ReadStraightFromTheRowsAsFromThePicture)
{
    for (const QSize size : {QSize(5, 3), QSize(6, 2), QSize(7, 4), QSize(1, 1)}) {
        QImage picture = pixels::newPicture(size.width(), size.height());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 53 + y * 29) % 256, 255, 255));
        QByteArray bytes;
        ASSERT_TRUE(pictures::encodeBmp(picture, bytes));
        Trans mask;
        QString why;
        ASSERT_TRUE(maskFromSystemBitmap(bytes, size, mask, why)) << why.toStdString();
        EXPECT_EQ(mask, maskFromPicture(picture)) << size.width() << "x" << size.height();
        // The same rows stored top-down.
        QByteArray topDown = bytes;
        const qint32 negative = -size.height();
        std::memcpy(topDown.data() + 22, &negative, 4);
        const qsizetype rowBytes = (size.width() * 3 + 3) & ~3;
        const qsizetype offset = qsizetype(std::uint8_t(bytes[10])) | qsizetype(std::uint8_t(bytes[11])) << 8;
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(topDown.data() + offset + y * rowBytes, bytes.constData() + offset + (size.height() - 1 - y) * rowBytes,
                        size_t(rowBytes));
        ASSERT_TRUE(maskFromSystemBitmap(topDown, size, mask, why)) << why.toStdString();
        EXPECT_EQ(mask, maskFromPicture(picture));

        Trans untouched(2, 2, 7);
        EXPECT_FALSE(maskFromSystemBitmap(bytes, size + QSize(1, 0), untouched, why));
        EXPECT_EQ(why, "not of the size of its layer");
        EXPECT_EQ(untouched, Trans(2, 2, 7));
        EXPECT_FALSE(maskFromSystemBitmap(bytes.left(bytes.size() - rowBytes), size, untouched, why));
        EXPECT_TRUE(why.contains("truncated")) << why.toStdString();
        EXPECT_EQ(untouched, Trans(2, 2, 7));
    }
    Trans mask;
    QString why;
    EXPECT_FALSE(maskFromSystemBitmap("BM not a picture", QSize(2, 2), mask, why));
    EXPECT_FALSE(why.isEmpty());
}

} // namespace

namespace {

// A document's working folder goes whole, however deep what it holds lies: one
// file left four levels down would keep the folder and refuse the name for good.
TEST(WorkingFolders, EverythingGoesAtAnyDepthLinksRemovedNeverFollowed)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/temp/";
    const QString outside = dir.path() + "/outside";
    ASSERT_TRUE(testsupport::writeFile(outside + "/keep.txt", "mine"));
    QString deep = base + "Lion/sauv000";
    for (int level = 0; level < 40; ++level)
        deep += QStringLiteral("/d%1").arg(level);
    ASSERT_TRUE(testsupport::writeFile(deep + "/deep.bmp", "x"));
    ASSERT_TRUE(testsupport::writeFile(base + "Lion/sauv000/a/b/c/d/four.txt", "x"));
    ASSERT_TRUE(testsupport::writeFile(base + "Lion/sauv001/.hidden", "x"));
    ASSERT_TRUE(testsupport::writeFile(outside + "/sub/keep.bmp", "x"));
    ASSERT_TRUE(QFile::link(outside, base + "Lion/sauv000/a/b/link"));
    ASSERT_TRUE(QFile::link(outside + "/keep.txt", deep + "/file-link"));
    // A save folder, and a working folder's own name, that are links.
    ASSERT_TRUE(QFile::link(outside + "/sub", base + "Lion/sauv002"));
    ASSERT_TRUE(QFile::link(outside, base + "Linked"));

    EXPECT_TRUE(SupprimerDossierTravail(base, "Lion"));
    EXPECT_FALSE(QFileInfo::exists(base + "Lion"));
    EXPECT_EQ(testsupport::readFile(outside + "/keep.txt"), "mine");
    EXPECT_TRUE(QFileInfo::exists(outside + "/sub/keep.bmp"));
    EXPECT_TRUE(SupprimerDossierTravail(base, "Linked"));
    EXPECT_FALSE(QFileInfo(base + "Linked").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));

    // The purge of the working base does the same for every document.
    ASSERT_TRUE(testsupport::writeFile(base + "Aigle/sauv000/a/b/c/d/e/four.txt", "x"));
    ProgramPaths paths = ProgramPaths::forBase(dir.path());
    PurgerDossiersTravail(paths);
    EXPECT_FALSE(QFileInfo::exists(base + "Aigle"));
    EXPECT_EQ(testsupport::readFile(outside + "/keep.txt"), "mine");
}

} // namespace

namespace {

// A composition folder copied for a renamed document: the document's own files
// take the new name, any other keeps its own, links are not followed, and a
// renamed file wins over a kept one of the same name.
TEST(WorkingFolders, CompositionCopyRenamesOnlyTheDocumentsFiles)
{
    QTemporaryDir dir;
    const QString from = dir.path() + "/Lion/sauv003/";
    const QString to = dir.path() + "/Tigre/sauv000/";
    ASSERT_TRUE(testsupport::writeFile(from + "Lion.fil", "filtres"));
    ASSERT_TRUE(testsupport::writeFile(from + "Lionimag1cl.bmp", "pixels"));
    ASSERT_TRUE(testsupport::writeFile(from + "ap.jpg", "apercu"));
    ASSERT_TRUE(testsupport::writeFile(from + "Tigrex.bmp", "stray"));
    ASSERT_TRUE(testsupport::writeFile(from + "Lionx.bmp", "own"));
    ASSERT_TRUE(testsupport::writeFile(dir.path() + "/outside.bmp", "outside"));
    ASSERT_TRUE(QFile::link(dir.path() + "/outside.bmp", from + "Lionlink.bmp"));
    QFile::setPermissions(from + "Lion.fil", QFile::ReadOwner);

    ASSERT_TRUE(copyCompositionFiles(from, to, "Lion", "Tigre"));
    EXPECT_EQ(QDir(to).entryList(QDir::Files, QDir::Name),
              QStringList({"Tigre.fil", "Tigreimag1cl.bmp", "Tigrex.bmp", "ap.jpg"}));
    EXPECT_EQ(testsupport::readFile(to + "Tigre.fil"), "filtres");
    EXPECT_EQ(testsupport::readFile(to + "Tigrex.bmp"), "own");
    EXPECT_EQ(testsupport::readFile(to + "ap.jpg"), "apercu");
    EXPECT_TRUE(QFileInfo(to + "Tigre.fil").isWritable()) << "the copy stays the program's to rewrite";

    // Without names every file keeps its own, and an existing copy is replaced.
    ASSERT_TRUE(testsupport::writeFile(to + "ap.jpg", "old"));
    ASSERT_TRUE(copyCompositionFiles(from, to));
    EXPECT_EQ(testsupport::readFile(to + "ap.jpg"), "apercu");
    EXPECT_EQ(testsupport::readFile(to + "Lionx.bmp"), "own");

    const struct {
        const char *file, *oldName, *newName, *expected;
    } names[] = {
        {"Lionimag1cl.bmp", "Lion", "Tigre", "Tigreimag1cl.bmp"},
        {"ap.jpg", "Lion", "Tigre", "ap.jpg"},
        {"lionimag1cl.bmp", "Lion", "Tigre", "lionimag1cl.bmp"},
        {"Lion.fil", "", "Tigre", "Lion.fil"},
        {"Lion.fil", "Lion", "", "Lion.fil"},
    };
    for (const auto& n : names)
        EXPECT_EQ(renamedWorkFile(n.file, n.oldName, n.newName), n.expected) << n.file;
}

TEST(WorkingFolders, ACompositionCopyThatCannotPlaceAFileFails)
{
    QTemporaryDir dir;
    const QString from = dir.path() + "/Lion/sauv000/";
    const QString to = dir.path() + "/Lion/sauv001/";
    ASSERT_TRUE(testsupport::writeFile(from + "Lion.fil", "x"));
    // A folder holds the file's name in the target.
    ASSERT_TRUE(QDir().mkpath(to + "Lion.fil"));
    QString error;
    EXPECT_FALSE(copyCompositionFiles(from, to, {}, {}, &error));
    EXPECT_TRUE(error.contains("Lion.fil")) << error.toStdString();
}

} // namespace
