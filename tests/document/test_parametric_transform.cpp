/*
 * Checks the parametric transformation logic: which option ticks untick others, how proportional
 * sizes are rounded, and what TRSF_Appliquer does to the current layer for each option, bad field
 * and answer to its confirmation question. The Parametric fixture adds one 301 x 201 layer at (20,
 * 30) and queues the dialog's answer before each apply. It also keeps a saisie flag, which the
 * apply clears once input is finished and leaves at 1 on Refused and Cancelled. One test calls
 * applyTransformation directly with a plan, to check the turned frame points.
 */
#include "LayerOpsFixture.h"

#include "document/model/HandleGeometry.h"
#include "document/model/ParametricTransform.h"
#include "document/model/TransformCommands.h"

#include "common/ScriptedDialogService.h"

#include <numbers>

namespace {

TEST(TransformationOptions, TickingUnticksWhatCannotGoWithIt)
{
    // Each case ticks options in order, starting from the default options where only scale is
    // ticked, and gives the expected ticked state of every option by its index.
    struct Case {
        std::vector<int> ticks; // ticked in order, from the initial state (scale ticked)
        std::array<bool, 5> expected;
    };
    using namespace trsf;
    // The cases show that ticking rotation unticks all other options, displacement unticks
    // position and rotation, dimensions unticks scale, and scale unticks rotation, while position
    // and scale may stay ticked together.
    const Case cases[] = {
        {{}, {false, false, false, true, false}},
        {{kPosition}, {true, false, false, true, false}},
        {{kPosition, kDeplacement}, {false, true, false, true, false}},
        {{kDimensions}, {false, false, true, false, false}},
        {{kPosition, kDimensions, kRotation}, {false, false, false, false, true}},
        {{kRotation, kEchelle}, {false, false, false, true, false}},
        {{kRotation, kDeplacement}, {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        TransformationOptions options;
        for (const int option : c.ticks)
            options.set(option, true);
        int ticked = 0;
        for (int i = 0; i < kOptionCount; ++i) {
            EXPECT_EQ(options.ticked(i), c.expected[std::size_t(i)]) << (&c - cases) << " option " << i;
            ticked += options.ticked(i);
        }
        // The counter must equal the number of ticked options counted one by one.
        EXPECT_EQ(options.CompteurActionsTransformation(), ticked);
    }
}

TEST(TransformationOptions, ProportionalSize)
{
    // The expected values match truncating then adding one: 150 * 200 / 300 = 100 gives 101, and
    // 101 * 300 / 200 = 151.5 gives 152. A zero second argument yields 0 rather than dividing by
    // zero.
    EXPECT_EQ(proportionalSize(150, 300, 200), 101);
    EXPECT_EQ(proportionalSize(101, 200, 300), 152);
    EXPECT_EQ(proportionalSize(5, 0, 300), 0);
}

struct Parametric : ::testing::Test, LayerOpsFixture {
    ScriptedDialogService dialogs;
    TransformationOptions options;
    TransformationFields fields;
    // Set to 1 before each apply, so the checks can see whether TRSF_Appliquer cleared it.
    int saisie = 1;
    int layer = -1;
    void SetUp() override
    {
        ASSERT_TRUE(doc);
        layer = addLayer(20, 30, 301, 201, FaireRGB(0, 90, 0), QStringLiteral("P"));
    }
    ApplyOutcome apply(DialogButton answer = DialogButton::Yes)
    {
        // The answer is queued before the call, because the confirmation question is asked inside
        // TRSF_Appliquer.
        dialogs.answerNext(answer);
        return TRSF_Appliquer(doc.get(), options, fields, dialogs, nullptr, saisie);
    }
    QRect frame() { return QRect(at(layer).X, at(layer).Y, at(layer).width(), at(layer).height()); }
};

TEST_F(Parametric, AppliedOptions)
{
    struct Case {
        std::vector<int> ticks;
        TransformationFields fields;
        QRect expected;
    };
    TransformationFields scale50;
    scale50.e4xe = scale50.e4ye = QStringLiteral("50");
    TransformationFields place;
    place.e1xe = QStringLiteral("-7");
    place.e1ye = QStringLiteral("2000"); // beyond the up-down: its largest value
    TransformationFields move;
    move.e2xe = QStringLiteral("5");
    move.e2ye = QStringLiteral("-6");
    move.e3xe = QStringLiteral("40");
    move.e3ye = QStringLiteral("12");
    TransformationFields noTurn;
    TransformationFields halfTurn;
    halfTurn.e5ae = QStringLiteral("180");
    TransformationFields otherHalfTurn;
    otherHalfTurn.e5ae = QStringLiteral("-180");
    // With nothing ticked, scale is still on by default, and 50 percent of 301 x 201 gives 150 x
    // 100. A position y of 2000 is held at 1000. Displacement adds (5, -6) to (20, 30) and
    // dimensions set 40 x 12. A ticked rotation with an empty angle leaves the frame unchanged.
    const Case cases[] = {
        {{}, scale50, {20, 30, 150, 100}},
        {{trsf::kPosition}, place, {-7, 1000, 301, 201}},
        {{trsf::kDeplacement, trsf::kDimensions}, move, {25, 24, 40, 12}},
        {{trsf::kRotation}, noTurn, {20, 30, 301, 201}},
    };
    for (const Case& c : cases) {
        // A fresh document and layer for each case, so one case's result does not become the next
        // case's starting frame.
        doc = make(QStringLiteral("P%1").arg(&c - cases), 100, 100);
        SetUp();
        options = {};
        for (const int tick : c.ticks)
            options.set(tick, true);
        fields = c.fields;
        saisie = 1;
        EXPECT_EQ(apply(), ApplyOutcome::Applied) << (&c - cases);
        EXPECT_EQ(frame(), c.expected) << (&c - cases);
        EXPECT_EQ(saisie, 0);
    }
    // A half turn either way gives the same picture.
    QImage turned[2];
    // Turning by 180 and by -180, each on its own fresh document, must give identical pixels.
    for (const auto& [i, f] : {std::pair{0, halfTurn}, std::pair{1, otherHalfTurn}}) {
        doc = make(QStringLiteral("H%1").arg(i), 100, 100);
        SetUp();
        options = {};
        options.set(trsf::kRotation, true);
        fields = f;
        EXPECT_EQ(apply(), ApplyOutcome::Applied);
        turned[i] = at(layer).Image;
    }
    EXPECT_EQ(turned[0], turned[1]);
}

TEST_F(Parametric, RotationTurnsTheFrameCornersAndKeepsTheCentre)
{
    const FramePoints before = FramePoints::of(at(layer));
    TransformationPlan plan;
    plan.turn = true;
    plan.degrees = 90;
    ASSERT_TRUE(applyTransformation(*doc, plan, nullptr));
    // The frame, until the next recomposition, is the old one turned a quarter:
    // its top-left corner lands top-right.
    EXPECT_EQ(doc->PointsCadre, handles::turnedFrame(before, before.centre, float(std::numbers::pi / 2)));
    // The frame's half sizes are about 150 by 100. Turned a quarter, the top-left offset (-150,
    // -100) from the centre lands at (+100, -150).
    EXPECT_EQ(doc->PointsCadre.P[0], QPoint(before.centre.x() + 100, before.centre.y() - 150));
    const QRect turned = frame();
    // Rounding may move the new frame's centre by up to one pixel from the old one.
    EXPECT_NEAR(turned.center().x(), before.centre.x(), 1);
    EXPECT_NEAR(turned.center().y(), before.centre.y(), 1);
}

TEST_F(Parametric, BadFieldsChangeNothing)
{
    struct Case {
        std::vector<int> ticks;
        // Pointer to the one field that each case spoils.
        QString TransformationFields::*field;
        QString text;
        QString message;
    };
    const QString missing = QStringLiteral("Une des zones n'est pas renseignée !");
    const QString input = QStringLiteral("Erreur de saisie.");
    // Text that is no number, or empty, gives the missing-field message, while a number outside
    // the accepted range, 0 or 99999999, gives the input-error message. Ticking position leaves
    // scale ticked, so the second case reads the scale field e4ye.
    const Case cases[] = {
        {{trsf::kPosition}, &TransformationFields::e1xe, QStringLiteral("abc"), missing},
        {{trsf::kPosition}, &TransformationFields::e4ye, QStringLiteral("abc"), missing},
        {{trsf::kDeplacement}, &TransformationFields::e2ye, QStringLiteral(""), missing},
        {{trsf::kDimensions}, &TransformationFields::e3xe, QStringLiteral("0"), input},
        {{trsf::kDimensions}, &TransformationFields::e3xe, QStringLiteral("99999999"), input},
    };
    for (const Case& c : cases) {
        options = {};
        for (const int tick : c.ticks)
            options.set(tick, true);
        fields = {};
        // Valid dimensions and position x, so that only the spoiled field can cause the refusal.
        fields.e3xe = fields.e3ye = QStringLiteral("10");
        fields.e1xe = QStringLiteral("9");
        fields.*c.field = c.text;
        const QRect before = frame();
        saisie = 1;
        EXPECT_EQ(apply(), ApplyOutcome::Refused) << (&c - cases);
        EXPECT_EQ(dialogs.lastText(), c.message) << (&c - cases);
        EXPECT_EQ(frame(), before);
        // A refusal leaves saisie at 1.
        EXPECT_EQ(saisie, 1);
    }
}

TEST_F(Parametric, OnePercentOfASmallPictureIsRefused)
{
    // Scale is ticked by default, and 1 percent of 50 x 50 gives a size the apply refuses, so the
    // layer keeps its size.
    const int small = addLayer(0, 0, 50, 50, FaireRGB(1, 2, 3), QStringLiteral("S"));
    doc->setCurrentLayer(small);
    fields.e4xe = fields.e4ye = QStringLiteral("1");
    EXPECT_EQ(apply(), ApplyOutcome::Refused);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Erreur de saisie."));
    EXPECT_EQ(at(small).Image.size(), QSize(50, 50));
}

TEST_F(Parametric, AnswersOtherThanYes)
{
    // Cancel keeps saisie at 1 and No clears it; neither moves the layer.
    options.set(trsf::kPosition, true);
    fields.e1xe = QStringLiteral("3");
    EXPECT_EQ(apply(DialogButton::Cancel), ApplyOutcome::Cancelled);
    EXPECT_EQ(saisie, 1);
    EXPECT_EQ(apply(DialogButton::No), ApplyOutcome::Declined);
    EXPECT_EQ(saisie, 0);
    EXPECT_EQ(frame().topLeft(), QPoint(20, 30));
    options = {};
    // Unticking scale leaves no option ticked, which gives Nothing and clears saisie.
    options.set(trsf::kEchelle, false);
    saisie = 1;
    EXPECT_EQ(TRSF_Appliquer(doc.get(), options, fields, dialogs, nullptr, saisie), ApplyOutcome::Nothing);
    EXPECT_EQ(saisie, 0);
}

TEST_F(Parametric, TheResultShowsBeforeTheQuestionAndIsPutBackUnlessKept)
{
    options.set(trsf::kEchelle, true);
    fields.e4xe = fields.e4ye = QStringLiteral("50");
    doc->RecomposerImages(true);
    const QImage shownBefore = doc->Fond;
    const Insv before = at(layer);
    const QMap<QString, QByteArray> filesBefore = folderBytes();
    QSize sizeAsked;
    QImage shownAsked;
    // The hook records the layer size and the display at the moment the question is shown.
    dialogs.whenShown = [&](const ScriptedDialogService::Shown&) {
        sizeAsked = at(layer).Image.size();
        shownAsked = doc->Fond;
    };
    // No and Cancel run first, so the layer is still in its original state when Yes is tried.
    for (const DialogButton answer : {DialogButton::No, DialogButton::Cancel, DialogButton::Yes}) {
        SCOPED_TRACE(int(answer));
        sizeAsked = {};
        // Cleared before each apply, to check that only a kept result marks the document modified.
        doc->Modifie = 0;
        apply(answer);
        // The question comes once the layer and the display show the result.
        EXPECT_EQ(sizeAsked, QSize(150, 100));
        EXPECT_NE(shownAsked, shownBefore);
        if (answer == DialogButton::Yes) {
            EXPECT_EQ(frame(), QRect(20, 30, 150, 100));
            EXPECT_EQ(doc->Modifie, 1);
            continue;
        }
        // Not kept: the layer, its files, the display and the document as they were.
        EXPECT_EQ(at(layer).Image, before.Image);
        EXPECT_EQ(at(layer).Masque, before.Masque);
        EXPECT_EQ(frame(), QRect(20, 30, 301, 201));
        EXPECT_EQ(folderBytes(), filesBefore);
        EXPECT_EQ(doc->Fond, shownBefore);
        EXPECT_EQ(doc->Modifie, 0);
    }
}

} // namespace
