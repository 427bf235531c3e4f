/*
 * Tests of FusionnerImages, which merges the layers chosen by a merge mode into one layer framed
 * around all of them. The fixture adds a blue square A and a tall green strip B that overlaps it.
 * It gives B two half-opaque mask points and links A with B, so the associated modes have a group
 * to merge. Tests that need a fresh start make a new document and call SetUp again; the checks
 * cover the merged layer, the layer list and the working folder's bytes.
 */
#include "LayerOpsFixture.h"

#include "document/model/LayerMerge.h"

#include <QFileInfo>

namespace {

const PixelRGB kBlue = FaireRGB(0, 0, 255);
const PixelRGB kGreen = FaireRGB(0, 200, 0);
const PixelRGB kGold = FaireRGB(250, 200, 0);

struct LayerMerge : ::testing::Test, LayerOpsFixture {
    // Indices of A and B in doc->Images; -1 until SetUp adds them.
    int a = -1, b = -1;
    void SetUp() override
    {
        ASSERT_TRUE(doc);
        a = addLayer(10, 10, 20, 20, kBlue, QStringLiteral("A"));
        b = addLayer(25, 5, 10, 40, kGreen, QStringLiteral("B"));
        at(b).Masque.at(20, 0) = 50; // (25, 25) in the document, over A
        at(b).Masque.at(35, 5) = 50; // (30, 40), over nothing
        link(a, b);
    }
    // The tests read the merged layer as the last one in the list.
    const Insv& merged() { return doc->Images.back(); }
};

TEST_F(LayerMerge, OpaquePixelsOfLaterLayersWin)
{
    struct Case {
        int mode;
        QPoint doc; // a place in the document
        PixelRGB colour;
        int mask;
    };
    const PixelRGB blank = env.TeinteTransparente;
    // The frame runs from x 10 to 35 and y 5 to 45. (27,15) lies only in B, (12,12) only in A and
    // (12,40) in neither. (25,25) and (30,40) are B's two 50 points: over A the half-opaque point
    // leaves A's blue opaque, and over nothing it leaves a transparent place.
    for (const Case& c : {Case{2, {27, 15}, kGreen, 100}, Case{2, {12, 12}, kBlue, 100},
                          Case{2, {12, 40}, blank, 0}, Case{2, {25, 25}, kBlue, 100}, Case{2, {30, 40}, blank, 0},
                          Case{3, {27, 15}, kGreen, 100}, Case{1, {25, 5}, kGreen, 100}}) {
        // A new document for each case, named after the mode and the point so the names differ, so
        // every merge starts from A and B alone.
        doc = make(QStringLiteral("Ops%1x%2y%3").arg(c.mode).arg(c.doc.x()).arg(c.doc.y()), 100, 100);
        SetUp();
        doc->setCurrentLayer(a);
        ASSERT_EQ(FusionnerImages(*doc, c.mode), MergeResult::Merged) << c.mode;
        // Union of A (10,10,20,20) and B (25,5,10,40): x 10 to 35 and y 5 to 45, so 25 by 40 at
        // (10,5).
        EXPECT_EQ(QRect(merged().X, merged().Y, merged().width(), merged().height()), QRect(10, 5, 25, 40));
        EXPECT_EQ(merged().Genre, QStringLiteral("in"));
        // A and B are replaced by one merged layer, which becomes current above the background.
        EXPECT_EQ(doc->DerniereImage(), 1);
        EXPECT_EQ(doc->ImageCourante, 1);
        // Document point to merged-layer point by subtracting the frame origin (10,5), so (27,15)
        // becomes (17,10); Masque is indexed row first.
        const int x = c.doc.x() - 10, y = c.doc.y() - 5;
        EXPECT_TRUE(CouleursEgales(pixelOf(merged().Image, x, y), c.colour)) << c.mode << " " << x << "," << y;
        EXPECT_EQ(merged().Masque.at(y, x), c.mask);
        // The merged picture is also written to its cl work file.
        EXPECT_EQ(workPicture(*doc, merged().FichierCl), merged().Image);
    }
}

TEST_F(LayerMerge, FrameCountsHiddenAndFarLayers)
{
    // A hidden 5 by 5 layer at (60,60) widens the kAll frame to x 10..65 and y 5..65, hence 55 by
    // 60; row 57, column 52 is document point (62,62) inside it.
    const int hidden = addLayer(60, 60, 5, 5, kGold, QStringLiteral("H"));
    at(hidden).Visible = 0;
    ASSERT_EQ(FusionnerImages(*doc, mergemodes::kAll), MergeResult::Merged);
    EXPECT_EQ(QSize(merged().width(), merged().height()), QSize(55, 60));
    EXPECT_EQ(merged().Masque.at(57, 52), 0); // the hidden layer gives no pixels
    // kAll merged the hidden layer too, leaving only the background and the merged layer.
    EXPECT_EQ(layerNames().size(), 2);

    // A layer far to the right is merged by kVisible with the previous merged layer: X stays 10
    // and the width reaches 15000 + 2 - 10.
    const int far = addLayer(15000, 20, 2, 2, kGold, QStringLiteral("F"));
    ASSERT_GE(far, 1);
    ASSERT_EQ(FusionnerImages(*doc, mergemodes::kVisible), MergeResult::Merged);
    EXPECT_EQ(merged().X, 10);
    EXPECT_EQ(merged().width(), 15002 - 10);
}

TEST_F(LayerMerge, NothingWithoutParticipantsOrWithTheBackgroundCurrent)
{
    // Snapshot of the working folder, to show that the refused merges write and remove nothing.
    const auto before = folderBytes();
    // With the background current, the associated modes find no group to merge.
    doc->setCurrentLayer(0);
    EXPECT_EQ(FusionnerImages(*doc, mergemodes::kAssociated), MergeResult::Nothing);
    EXPECT_EQ(FusionnerImages(*doc, mergemodes::kAssociatedForDrawing), MergeResult::Nothing);
    // With A and B hidden, kVisible finds no participant.
    at(a).Visible = at(b).Visible = 0;
    EXPECT_EQ(FusionnerImages(*doc, mergemodes::kVisible), MergeResult::Nothing);
    EXPECT_EQ(layerNames(), (QStringList{doc->Images[0].Nom, "A", "B"}));
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(LayerMerge, DrawingModesKeepTheLayersAndWriteTheOutlineAndPicture)
{
    // The merge's outline goes to the temporary folder under a fixed name.
    const QString outline = env.DossierTemporaire + mergedOutlineFileName();
    for (const int mode : {mergemodes::kVisibleForDrawing, mergemodes::kAssociatedForDrawing}) {
        // Files left by the previous mode are removed first, so each check sees only this merge's
        // writes.
        QFile::remove(outline);
        doc->setCurrentLayer(b);
        const QStringList names = layerNames();
        // The merged picture's files take the next default name, "imag" plus the image counter,
        // though these modes add no layer.
        const WorkFileNames files = workFileNames(doc->NomDocument, "imag" + QString::number(env.CompteurImages));
        for (const QString& file : {files.cl, files.at, files.masque})
            QFile::remove(doc->DossierTravail + file);
        ASSERT_EQ(FusionnerImages(*doc, mode), MergeResult::Merged);
        EXPECT_EQ(layerNames(), names);
        // The outline has the frame's size, 25 by 40.
        EXPECT_EQ(pictures::loadPicture(outline).image.size(), QSize(25, 40)) << mode;
        // The merged picture and its mask under the new layer's names; no outline there.
        for (const QString& file : {files.cl, files.at, files.masque})
            EXPECT_EQ(pictures::loadPicture(doc->DossierTravail + file).image.size(), QSize(25, 40))
                << mode << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(doc->DossierTravail + files.sv)) << mode;
        const QImage picture = pictures::loadPicture(doc->DossierTravail + files.cl).image;
        // (15,15) lies in A only and (30,30) in B only; both are shifted by the frame origin
        // (10,5).
        EXPECT_TRUE(CouleursEgales(pixelOf(picture, 15 - 10, 15 - 5), kBlue)) << mode;
        EXPECT_TRUE(CouleursEgales(pixelOf(picture, 30 - 10, 30 - 5), kGreen)) << mode;
    }
}

TEST_F(LayerMerge, ReplacedParticipantsLeaveOnlyTheNewFiles)
{
    for (const int mode : {mergemodes::kAll, mergemodes::kAssociated}) {
        // A fresh document for each mode, so the files of A and B exist again before the merge.
        doc = make(QStringLiteral("Again") + QString::number(mode), 100, 100);
        SetUp();
        doc->setCurrentLayer(a);
        // File names of A and B, taken before the merge removes both layers.
        const WorkFileNames gone[] = {workFileNames(doc->NomDocument, "A"), workFileNames(doc->NomDocument, "B")};
        ASSERT_EQ(FusionnerImages(*doc, mode), MergeResult::Merged);
        for (const WorkFileNames& names : gone)
            for (const QString& file : {names.cl, names.sv, names.at, names.masque})
                EXPECT_FALSE(QFileInfo::exists(doc->DossierTravail + file)) << mode << file.toStdString();
        for (const QString& file : {merged().FichierCl, merged().FichierSv, merged().FichierAt, merged().FichierMasque})
            EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + file)) << mode << file.toStdString();
        // The merge also leaves the document's "ap" bmp and jpg files in the working folder.
        EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + doc->NomDocument + "ap.bmp"));
        EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + doc->NomDocument + "ap.jpg"));
    }
}

TEST_F(LayerMerge, FailedWritingChangesNothing)
{
    // A folder occupies the name of one file the merge must write.
    const QString blockers[] = {workFileNames(doc->NomDocument, "imag" + QString::number(env.CompteurImages)).masque,
                                doc->NomDocument + "ap.jpg"};
    for (const QString& blocker : blockers) {
        // The descriptor is written before the snapshot, so the comparison includes it.
        ASSERT_TRUE(doc->EcrireDescripteur());
        // The blocker is the new layer's mask file, named after the next default name, or the
        // document's ap.jpg.
        ASSERT_TRUE(QDir().mkpath(doc->DossierTravail + blocker));
        const auto before = folderBytes();
        const QStringList names = layerNames();
        const int counter = env.CompteurImages;
        QString error;
        doc->setCurrentLayer(a);
        // The failure returns an error text and leaves the layers, the image counter and the
        // folder bytes as they were.
        EXPECT_EQ(FusionnerImages(*doc, mergemodes::kAssociated, &error), MergeResult::Failed) << blocker.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(layerNames(), names);
        EXPECT_EQ(env.CompteurImages, counter);
        EXPECT_EQ(folderBytes(), before) << blocker.toStdString();
        // Removing the blocking folder lets the next round block only its own file.
        QDir(doc->DossierTravail + blocker).removeRecursively();
    }
}

} // namespace
