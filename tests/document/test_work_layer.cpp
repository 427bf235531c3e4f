/*
 * Follows one layer from the document to the tools. The test adds a 3x2 layer at offset (2, 1) and
 * passes it through currentLayerForWork, CreerBitmapsTravail and moduleWorkFrom in that order,
 * each taking the previous step's output. At each step it checks that the files, offset and size
 * carry over. Last, it shows that a document with no current layer gives no work layer.
 */
#include "DocumentFixture.h"

#include "document/model/WorkLayer.h"

namespace {

TEST(WorkLayer, CurrentLayerGivesItsWorkPicturesAndTheDisplayReadsThem)
{
    DocumentFixture fixture;
    std::unique_ptr<Document> doc = fixture.make(QStringLiteral("Lion"), 6, 4);
    ASSERT_TRUE(doc);
    QImage picture = pixels::newPicture(3, 2, CouleursCles::green);
    const int index = doc->AjouterImageSource(picture, QStringLiteral("Bande"), nullptr, QStringLiteral("in"));
    ASSERT_GE(index, 0);
    doc->setCurrentLayer(index);
    doc->currentLayer()->X = 2;
    doc->currentLayer()->Y = 1;

    WorkLayerSource layer;
    ASSERT_TRUE(currentLayerForWork(*doc, layer));
    EXPECT_EQ(layer.x, 2);
    EXPECT_EQ(layer.y, 1);
    // The layer's file names are joined to the document's working folder to form full paths.
    EXPECT_EQ(layer.colouredFile, doc->DossierTravail + doc->currentLayer()->FichierCl);
    EXPECT_EQ(layer.lineFile, doc->DossierTravail + doc->currentLayer()->FichierSv);

    // The stored pictures the document wrote are the ones the module loads.
    WorkBitmaps work;
    QString error;
    ASSERT_TRUE(CreerBitmapsTravail(layer, work, &error)) << error.toStdString();
    EXPECT_EQ(work.width, 3);
    EXPECT_EQ(work.height, 2);

    Insv underWork;
    const ModuleWork module = moduleWorkFrom(modules::kColouring, work, underWork);
    EXPECT_EQ(module.ModuleCourant, modules::kColouring);
    // The module keeps a pointer to underWork, so that object must outlive it.
    EXPECT_EQ(module.ImageTravail, &underWork);
    EXPECT_EQ(underWork.X, 2);
    EXPECT_EQ(underWork.Image.size(), QSize(3, 2));
    EXPECT_EQ(module.TravailCl.size(), QSize(3, 2));
    // Equal pixel pointers mean the module paints into the very buffer CreerBitmapsTravail loaded.
    EXPECT_EQ(module.TravailSv.constBits(), work.workingLines.constBits()) << "the pictures the tools paint";

    Document* none = doc.get();
    none->Images.clear();
    // Emptying the list and setting the index to -1 leaves no current layer.
    none->ImageCourante = -1;
    EXPECT_FALSE(currentLayerForWork(*none, layer));
}

} // namespace
