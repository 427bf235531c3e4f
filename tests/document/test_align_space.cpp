/*
 * Tests IM00_AlignerEspacer on groups of linked layers. Each case builds a fresh document, places
 * its layers, links every layer to all the others, makes the first one current and runs one
 * action. It then checks that only the aligned axis moved, that the other axis stayed, that
 * Modifie became 1 and that no dialog was shown. A second test checks the refusals the scripted
 * dialog service records when the group is too small.
 */
#include "LayerOpsFixture.h"

#include "document/model/AlignSpace.h"
#include "document/model/TransformCommands.h"

#include "common/ScriptedDialogService.h"

namespace {

struct Placed {
    int x, y, w, h;
};

// dialogs records every text that IM00_AlignerEspacer shows, so a test can assert that nothing was
// shown, or what the last text was.
struct AlignSpace : ::testing::Test, LayerOpsFixture {
    ScriptedDialogService dialogs;

    // Layers 1.. placed as given, all in the group of layer 1, which is current.
    std::vector<int> group(const std::vector<Placed>& layers)
    {
        std::vector<int> out;
        for (const Placed& p : layers)
            out.push_back(addLayer(p.x, p.y, p.w, p.h, FaireRGB(0, 0, 9), QStringLiteral("L%1").arg(out.size())));
        // Each layer lists the other members from slot 1 up, in group order. For layers a, b and
        // c, layer b gets a in slot 1 and c in slot 2.
        for (const int i : out) {
            int slot = 1;
            for (const int j : out)
                if (j != i)
                    at(i).Liens[std::size_t(slot++)] = j;
        }
        doc->setCurrentLayer(out.front());
        return out;
    }
    std::vector<int> coordinates(const std::vector<int>& layers, bool vertical)
    {
        std::vector<int> out;
        for (const int i : layers)
            out.push_back(vertical ? at(i).Y : at(i).X);
        return out;
    }
};

TEST_F(AlignSpace, ActionsMoveOnlyTheirCoordinate)
{
    struct Case {
        int action;
        std::vector<Placed> layers; // the first is current
        std::vector<int> expected;  // Y for vertical edges, X for horizontal ones
    };
    // Actions whose last digit is 1, 2 or 3 move Y, and the others move X. In case 2, the current
    // layer's centre is at 40 + 100 / 2 = 90, so the 50-high layer goes to 90 - 25 = 65. In case
    // 16, the right edges 10 and 100 give a step of 45, so the middle right edge goes to 55 and
    // that 20-wide layer goes to X = 35.
    const Case cases[] = {
        {1, {{0, 40, 10, 100}, {5, 10, 10, 50}}, {40, 40}},
        {2, {{0, 40, 10, 100}, {5, 10, 10, 50}}, {40, 65}},
        {3, {{0, 40, 10, 100}, {5, 10, 10, 50}}, {40, 90}},
        {4, {{7, 0, 30, 5}, {-50, 0, 10, 5}}, {7, 7}},
        {5, {{0, 0, 30, 5}, {9, 0, 55, 5}}, {0, -12}}, // (30 - 55) div 2 = -12
        {6, {{7, 0, 30, 5}, {0, 0, 10, 5}}, {7, 27}},
        // Top edges 0, 37, 100: step 101 div 2 = 50.
        {11, {{0, 0, 5, 5}, {0, 37, 5, 5}, {0, 100, 5, 5}}, {0, 50, 100}},
        {11, {{0, 100, 5, 5}, {0, 37, 5, 5}, {0, 0, 5, 5}}, {100, 50, 0}},
        // Two layers share the largest edge: the first stays, the second is one step before.
        {11, {{0, 100, 5, 5}, {0, 100, 5, 5}, {0, 0, 5, 5}}, {100, 50, 0}},
        {12, {{0, 0, 5, 10}, {0, 40, 5, 20}, {0, 100, 5, 4}}, {-1, 43, 100}}, // centres 5, 50, 102: step 49
        {16, {{0, 0, 10, 5}, {30, 0, 20, 5}, {90, 0, 10, 5}}, {0, 35, 90}},
        // A layer far beyond the usual range still counts in the extremes.
        {14, {{15000, 0, 5, 5}, {0, 0, 5, 5}, {40, 0, 5, 5}}, {15000, 0, 7500}},
    };
    for (const Case& c : cases) {
        // Assigning a new document drops the previous case's document. The name comes from the
        // case's position in the array.
        doc = make(QStringLiteral("Align%1").arg(&c - cases), 100, 100);
        const std::vector<int> layers = group(c.layers);
        // For example, 12 % 10 = 2 selects Y, and 14 % 10 = 4 selects X.
        const bool vertical = c.action % 10 <= 3;
        // The other axis is taken before the call, so the later check proves that the action left
        // it untouched.
        const std::vector<int> others = coordinates(layers, !vertical);
        IM00_AlignerEspacer(doc.get(), c.action, dialogs);
        EXPECT_EQ(coordinates(layers, vertical), c.expected) << "action " << c.action << " case " << (&c - cases);
        EXPECT_EQ(coordinates(layers, !vertical), others);
        EXPECT_EQ(doc->Modifie, 1);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AlignSpace, TooSmallGroupsAreRefused)
{
    const std::vector<int> layers = group({{0, 0, 5, 5}, {3, 9, 5, 5}});
    // Only the current layer's links are cleared, and the other layer still names it. Even so,
    // action 1 is refused, so a group of one is judged from the current layer.
    at(layers[0]).Liens = Insv::freeLinks(layers[0]);
    IM00_AlignerEspacer(doc.get(), 1, dialogs);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins deux images doivent être associées."));
    // Relinking slot 1 makes a group of two, which is enough for action 1 but not for the spacing
    // action 11.
    at(layers[0]).Liens[1] = layers[1];
    IM00_AlignerEspacer(doc.get(), 11, dialogs);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins trois images doivent être associées."));
    // Neither refused call moved a layer.
    EXPECT_EQ(coordinates(layers, true), (std::vector{0, 9}));
}

} // namespace
