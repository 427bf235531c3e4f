/*
 * Starts the program in a temporary folder and checks that its document commands share the window
 * context's temporary folder, language, display patterns and palette. It then carries a square
 * drawing from text, through the vector editor's reader, into the vector layers. Those layers
 * render the drawing, and the result is added as a layer of a newly created document.
 */
#include "AppFixture.h"

#include "common/AppContext.h"
#include "records/ElementList.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/model/VectorLayers.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/model/VtgText.h"

#include <gtest/gtest.h>

namespace {

// A closed square of 100 units centred on the origin, as the editor writes it.
QString squareText()
{
    // Five corners, the last repeating the first to close the square, are each inserted three
    // times: 5 x 3 = 15 points, hence NbPoints 15 and four segments between the five corners.
    icVTG record;
    record.Epaisseur = 2;
    // Chaines[4] declares the box: 100 by 100 from -50, -50, matching the corners below.
    record.Chaines[4] = QStringLiteral("100!100!-50!-50");
    Segm square;
    for (PointS a : {PointS{-50, -50}, PointS{50, -50}, PointS{50, 50}, PointS{-50, 50}, PointS{-50, -50}})
        square.Points.insert(square.Points.end(), {a, a, a});
    square.NbPoints = 15;
    square.NbSegments = 4;
    square.Ferme = 1;
    record.Traces.push_back(square);
    QString text;
    EXPECT_TRUE(vtgtext::writeRecord(record, ZoomView{}, text));
    return text;
}

// The program's document commands hold the shared document state and render a
// drawing as a new vector layer of a document.
TEST(DocumentWiring, StartedProgramRendersAVectorLayer)
{
    QTemporaryDir dir;
    StartedWindow started(dir.path());
    DocumentCommands& commands = started.window->documents();
    DocumentEnvironment& env = commands.environment();
    EXPECT_EQ(env.DossierTemporaire, started.window->context().paths.DossierTemporaire);
    EXPECT_EQ(env.language, &started.window->context().language);
    EXPECT_FALSE(env.display.shieldPattern.isNull());
    EXPECT_FALSE(env.display.generalFilter.profiles.isNull());
    EXPECT_EQ(commands.vectorLayers().dossiers.currentPalette, "Palette A");

    NewDocumentSettings settings;
    settings.CheminPtg = dir.path() + "/imgptg/Essai.ptg";
    settings.Largeur = 200;
    settings.Hauteur = 240;
    std::unique_ptr<Document> doc = Document::create(env, settings);
    ASSERT_TRUE(doc);

    VectorEditorState& editor = started.window->vectorEditor().state();
    // Reading the text fills EqVtgLu, which CopierVtg then hands to the vector layers as their
    // drawing.
    editor.V_LireVtg(squareText(), true);
    VectorLayers& layers = commands.vectorLayers();
    layers.DessinCalque = CopierVtg(editor.EqVtgLu);
    layers.ClicsTravail = TexteVersElements(layers.DessinCalque[0].Chaines[3]);
    layers.InitialiserElementsVtg(doc.get());
    ASSERT_FALSE(layers.Rendu.couleur.isNull());
    // The new document holds one image at index 0, so the rendered layer lands at index 1 and the
    // list grows to 2.
    const int index = doc->AjouterImage(layers.Rendu.couleur, layers.Rendu.masque, &layers.DessinCalque,
                                        QStringLiteral("in"), QStringLiteral("Carre"));
    ASSERT_EQ(index, 1);
    EXPECT_EQ(doc->Images.size(), 2u);
    EXPECT_FALSE(doc->Images[1].Dessin.empty());
    EXPECT_EQ(doc->Images[1].Dessin[0].Traces.size(), 1u);
}

} // namespace
