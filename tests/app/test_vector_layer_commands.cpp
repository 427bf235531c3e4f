// The main window's commands on vector layers.
#include "DocumentWindowFixture.h"

#include "app/VectorLayerCommands.h"
#include "document/VectorFixtures.h"
#include "pictures/Pixels.h"

#include <QAction>

namespace {

struct VectorLayerCommandsTest : DocumentWindowFixture {
    VectorLayerCommands& vectors() { return window().vectorCommands(); }
};

TEST_F(VectorLayerCommandsTest, Pixelise)
{
    TFD* lion = newDocument("Lion", 120, 90);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    const EqVTG drawing = vectorfixtures::drawing(20, 20, {vectorfixtures::outline(16, 16)},
                                                  {vectorfixtures::at(clickkinds::kTincture, 3, 4)});
    const int plain = doc.AjouterImageSource(pixels::newPicture(20, 20), "Plain", nullptr, "in");
    const int vector = doc.AjouterImage(pixels::newPicture(20, 20, FaireRGB(10, 120, 30)), pixels::newPicture(20, 20), &drawing, "in", "Trait");
    ASSERT_GT(plain, 0);
    ASSERT_GT(vector, plain);

    const struct {
        int layer;
        DialogButton answer;
        int message;       // the message shown, 0: the question only
        bool keepsDrawing;
    } cases[] = {
        {0, DialogButton::Yes, 800, true},
        {plain, DialogButton::Yes, 363, true},
        {vector, DialogButton::Cancel, 0, true},
        {vector, DialogButton::Yes, 0, false},
    };
    for (const auto& c : cases) {
        doc.setCurrentLayer(c.layer);
        doc.Modifie = 0;
        const Trans mask = doc.Images[std::size_t(vector)].Masque;
        const QImage pixelsBefore = doc.Images[std::size_t(vector)].Image;
        dialogs().clear();
        dialogs().answerNext(c.answer);
        vectors().mnTC07->trigger();
        ASSERT_EQ(dialogs().shown().size(), 1) << c.layer;
        if (c.message) {
            EXPECT_EQ(dialogs().lastText(), window().context().text(c.message));
        }
        EXPECT_EQ(doc.Images[std::size_t(vector)].isVector(), c.keepsDrawing) << c.layer;
        EXPECT_EQ(doc.Modifie, c.keepsDrawing ? 0 : 1) << c.layer;
        // The pixels and mask stay whatever happens.
        EXPECT_EQ(doc.Images[std::size_t(vector)].Image, pixelsBefore);
        EXPECT_EQ(doc.Images[std::size_t(vector)].Masque, mask);
    }
}

TEST(VectorLayerBoard, ColumnsOfTheBuiltInDrawingsBoard)
{
    const struct {
        int width, columns;
    } cases[] = {{0, 1}, {50, 1}, {90, 1}, {91, 1}, {182, 2}, {200, 2}, {500, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(VectorLayerCommands::builtInColumns(c.width), c.columns) << c.width;
}

} // namespace
