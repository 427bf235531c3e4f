// The colouring of a layer written into its document.
#include "DocumentFixture.h"
#include "VectorFixtures.h"

#include "document/model/ColouringCommit.h"
#include "document/model/PtgMembers.h"
#include "pictures/Pixels.h"

#include <QFile>
#include <QDir>

namespace {

// The work pictures of layer `index` with its coloured picture painted.
WorkBitmaps colouredWork(const Document& doc, int index, PixelRGB colour)
{
    // Builds the work pictures from the layer itself, so their width and height match that layer
    // and a commit to a layer of another size can be refused.
    const Insv& layer = doc.Images[std::size_t(index)];
    WorkBitmaps work;
    work.width = layer.width();
    work.height = layer.height();
    work.picture = layer.Image;
    work.mask = layer.Masque;
    // Clearing the first mask pixel makes the committed mask differ from the layer's, so a test
    // can see that the mask was taken over from the work.
    work.mask.at(0, 0) = 0;
    work.coloured = pixels::newPicture(work.width, work.height, colour);
    // A layer without an outline picture (ImageSv null) uses its own picture as the reference
    // lines.
    work.referenceLines = layer.ImageSv.isNull() ? layer.Image : layer.ImageSv;
    work.workingLines = pixels::newPicture(work.width, work.height, CouleursCles::white);
    return work;
}

// A file that cannot be opened gives an empty array, so an empty result stands for a missing file
// as much as for an empty one.
QByteArray bytesOf(const Document& doc, const QString& name)
{
    QFile f(doc.DossierTravail + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A pruning rule that drops every click; the last test uses it to show the caller's rule decides
// what stays in the element list.
void keepNothing(LesClics& clicks) { clicks.clear(); }

} // namespace

TEST(ColouringCommit, WritesTheLayerItCameFromOnly)
{
    DocumentFixture f;
    auto doc = f.make(QStringLiteral("Tour"), 8, 6);
    const int k = doc->AjouterImageSource(pixels::newPicture(4, 3, CouleursCles::white), "", nullptr, "in");
    ASSERT_EQ(k, 1);
    // Snapshot of the background's work file before the commit, compared afterwards to show that
    // only layer 1 was written.
    const QByteArray background = bytesOf(*doc, doc->Images[0].FichierCl);
    // Reset so the later check for 1 proves the commit itself marked the document modified.
    doc->Modifie = 0;
    const PixelRGB blue = FaireRGB(0, 0, 200);
    const WorkBitmaps work = colouredWork(*doc, k, blue);

    QString why;
    // A plain picture layer: no clicks to append and no pruning rule.
    ASSERT_TRUE(commitColouring(*doc, k, work, {}, nullptr, &why)) << why.toStdString();
    const Insv& layer = doc->Images[1];
    EXPECT_EQ(layer.Image, work.coloured);
    EXPECT_EQ(layer.Masque.at(0, 0), 0);
    EXPECT_EQ(doc->Modifie, 1);
    for (const QString& name : {layer.FichierCl, layer.FichierAt, layer.FichierSv, layer.FichierMasque,
                                ptgmembers::composite(doc->NomDocument), ptgmembers::preview(doc->NomDocument)})
        EXPECT_FALSE(bytesOf(*doc, name).isEmpty()) << name.toStdString();
    EXPECT_EQ(DocumentFixture::workPicture(*doc, layer.FichierCl), work.coloured);
    // The background was not touched.
    EXPECT_EQ(bytesOf(*doc, doc->Images[0].FichierCl), background);
    // Work of another size never lands on a layer.
    EXPECT_FALSE(commitColouring(*doc, 0, work, {}, nullptr, &why));
    EXPECT_EQ(bytesOf(*doc, doc->Images[0].FichierCl), background);
}

TEST(ColouringCommit, AFolderThatCannotBeWrittenChangesNothing)
{
    DocumentFixture f;
    auto doc = f.make(QStringLiteral("Tour"), 8, 6);
    const int k = doc->AjouterImageSource(pixels::newPicture(4, 3, CouleursCles::white), "", nullptr, "in");
    doc->Modifie = 0;
    const Insv before = doc->Images[1];
    const QByteArray file = bytesOf(*doc, before.FichierCl);
    // The working folder out of reach while the colouring is written.
    const QString folder = QDir::cleanPath(doc->DossierTravail);
    // Renaming the folder away makes every write into it fail; it is renamed back before the
    // checks so the file comparison reads the original folder.
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("-away")));
    QString why;
    const bool written = commitColouring(*doc, k, colouredWork(*doc, k, FaireRGB(0, 0, 200)), {}, nullptr, &why);
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral("-away"), folder));
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.isEmpty());
    // A failed commit leaves the layer in memory and the modified flag as they were.
    EXPECT_EQ(doc->Images[1].Image, before.Image);
    EXPECT_EQ(doc->Images[1].Masque, before.Masque);
    EXPECT_EQ(doc->Modifie, 0);
    EXPECT_EQ(bytesOf(*doc, before.FichierCl), file);
}

TEST(ColouringCommit, AppendsTheClicksToAVectorLayer)
{
    using namespace vectorfixtures;
    DocumentFixture f;
    auto doc = f.make(QStringLiteral("Tour"), 40, 30);
    // The drawing already carries one transparent click, so after the commit the list holds three
    // elements, the two new clicks at positions 1 and 2.
    const EqVTG d = drawing(10, 8, {outline(10, 8)}, {at(clickkinds::kTransparent, -7, -6)});
    const int k = doc->AjouterImageSource(pixels::newPicture(30, 28, CouleursCles::white), "", &d, "in");
    ASSERT_GT(k, 0);
    const LesClics clicks = {at(clickkinds::kColour, 1, 1), at(clickkinds::kOpaque, 2, 2, 1)};
    ASSERT_TRUE(commitColouring(*doc, k, colouredWork(*doc, k, FaireRGB(9, 9, 9)), clicks, nullptr));
    const LesClics list = TexteVersElements(doc->Images[std::size_t(k)].Dessin.front().Chaines[3]);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], clicks[0]);
    EXPECT_EQ(list[2], clicks[1]);
    // The pruning rule is the caller's.
    ASSERT_TRUE(commitColouring(*doc, k, colouredWork(*doc, k, FaireRGB(9, 9, 9)), clicks, keepNothing));
    EXPECT_EQ(ElementsVersTexte(TexteVersElements(doc->Images[std::size_t(k)].Dessin.front().Chaines[3])),
              defaultElementText());
}
