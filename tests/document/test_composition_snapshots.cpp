// Memorised compositions: the folders made, copied and swapped, and what a
// failure leaves.
#include "ArchiveFixture.h"

#include "document/model/CompositionSnapshots.h"
#include "support/TestSupport.h"

#include <QFile>

namespace {

// Fixture for the snapshot tests, with two helpers that read the composition folders back from
// disk.
struct SnapshotsTest : ::testing::Test, ArchiveFixture {
    QStringList folders(const Document& doc)
    {
        // Returns the document root's subfolders sorted by name, so the expected lists compare in
        // order and files in the root are left out.
        return QDir(doc.rootFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray layerPicture(const Document& doc, int number)
    {
        QFile f(doc.folderOfComposition(number) + "LionAiglecl.bmp");
        // A missing file or folder yields an empty array, so a composition that was never made
        // reads as empty instead of failing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SnapshotsTest, MemoriseTwiceThenPurge)
{
    auto doc = savedTwoLayers();
    ASSERT_TRUE(snapshots::memorise(*doc));
    const QByteArray first = layerPicture(*doc, 0);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(layerPicture(*doc, 1), first);
    // The layer changes between the two memorisations.
    doc->Images[1].Image.fill(Qt::red);
    // Each memorisation saves the current state into the working folder, then copies it to the
    // next number and works there. The first call fills sauv000 and copies it to sauv001. This
    // second call saves the red layer into sauv001 and copies it to sauv002.
    ASSERT_TRUE(snapshots::memorise(*doc));
    EXPECT_EQ(folders(*doc), QStringList({"sauv000", "sauv001", "sauv002"}));
    EXPECT_EQ(doc->NumeroVue, 2);
    EXPECT_EQ(doc->DerniereVue, 2);
    EXPECT_EQ(doc->DossierTravail, doc->folderOfComposition(2));
    EXPECT_EQ(doc->Modifie, 0);
    EXPECT_EQ(layerPicture(*doc, 0), first) << "sauv000: the first state";
    EXPECT_NE(layerPicture(*doc, 1), first) << "sauv001: the second state";
    EXPECT_EQ(layerPicture(*doc, 1), layerPicture(*doc, 2));

    const QByteArray inUse = layerPicture(*doc, 2);
    // Purge keeps only the composition in use, renumbered as sauv000, and marks the document
    // modified.
    ASSERT_TRUE(snapshots::purge(*doc));
    EXPECT_EQ(folders(*doc), QStringList({"sauv000"}));
    EXPECT_EQ(layerPicture(*doc, 0), inUse);
    EXPECT_EQ(doc->NumeroVue, 0);
    EXPECT_EQ(doc->DerniereVue, 0);
    EXPECT_EQ(doc->DossierTravail, doc->folderOfComposition(0));
    EXPECT_EQ(doc->Modifie, 1);
}

TEST_F(SnapshotsTest, FailuresChangeNothing)
{
    auto doc = savedTwoLayers();
    // Captures everything a failed memorisation must leave untouched, so each case compares one
    // call's effect.
    const auto state = [&] { return std::tuple(folders(*doc), doc->NumeroVue, doc->DerniereVue, doc->DossierTravail); };

    // Past 999: refused before any folder is made.
    doc->DerniereVue = 999;
    auto before = state();
    QString error;
    EXPECT_FALSE(snapshots::memorise(*doc, &error));
    EXPECT_TRUE(error.contains("999")) << error.toStdString();
    EXPECT_EQ(state(), before);
    doc->DerniereVue = 0;

    // A save that fails (the archive made read-only).
    before = state();
    QFile archive(doc->CheminPtg);
    ASSERT_TRUE(archive.setPermissions(QFile::ReadOwner));
    error.clear();
    EXPECT_FALSE(snapshots::memorise(*doc, &error));
    // Write permission is restored right after the call, so the next case can save again.
    archive.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(state(), before);

    // A copy that cannot be made (a file where the new folder goes).
    ASSERT_TRUE(testsupport::writeFile(doc->rootFolder() + "sauv001", "x"));
    error.clear();
    EXPECT_FALSE(snapshots::memorise(*doc, &error));
    EXPECT_FALSE(error.isEmpty());
    // The failed copy leaves the document on composition 0 rather than moving it to 1.
    EXPECT_EQ(doc->NumeroVue, 0);
    EXPECT_EQ(doc->DerniereVue, 0);
    QFile::remove(doc->rootFolder() + "sauv001");
}

} // namespace
