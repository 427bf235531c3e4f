// The undo history of the vector editor without widgets: captions, steps,
// undo and redo moves, snapshots and what a restore does to kept indexes.
#include "EditorFixtures.h"

#include "language/LanguageState.h"
#include "vector/model/DrawingOperations.h"
#include "vector/model/EditorHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using namespace editorfixtures;

// What a recorded commit does to the history: the step counted, then taken.
void record(VectorEditorState& state, int operation, const QString& caption = {})
{
    compterEtape(state, operation, caption.isEmpty() ? QStringLiteral("op%1").arg(operation) : caption);
    history::photoEtape(state, state.EtapeCourante, false);
}

Tracet traces(int count)
{
    Tracet t;
    for (int i = 0; i < count; ++i)
        t.push_back(trace({flat(10 * i, 10), flat(10 * i + 5, 40)}));
    return t;
}

// A drawing whose step n holds n + 1 traces, steps 0 to `last` recorded.
VectorEditorState stepsUpTo(int last)
{
    VectorEditorState state;
    for (int n = 0; n <= last; ++n) {
        state.DessinVtg.front().Traces = traces(n + 1);
        state.DessinModifie = n % 2 == 0; // so that a restore visibly brings it back
        record(state, 40 + n);
        state.DessinModifie = n % 2 == 0;
        state.Historique.back().modifie = state.DessinModifie;
    }
    return state;
}

std::size_t traceCount(const VectorEditorState& state) { return state.DessinVtg.front().Traces.size(); }

TEST(EditorHistory, CaptionsComeFromTheOperationLists)
{
    LanguageState texts;
    texts.NumerosOperations = {QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("63")};
    texts.MotsOperations = {QStringLiteral("initialisation"), QStringLiteral("x$réunion de deux tracés"), QString()};
    const struct {
        int code;
        QString caption;
    } cases[] = {
        {1, QStringLiteral("initialisation")},
        {8, QStringLiteral("réunion de deux tracés")},
        {63, QString()},
        {0, QString()},   // not in the lists
        {-5, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(history::captionOf(texts, c.code), c.caption) << c.code;
}

TEST(EditorHistory, EveryStepAddsOneCaptionSoUndoLandsOnTheRightStep)
{
    // Codes without caption (0 from the documents' road, 63) still count.
    VectorEditorState state;
    state.DessinVtg.front().Traces = traces(1);
    compterEtape(state, 0, QString());
    history::photoEtape(state, 0, false);
    state.DessinVtg.front().Traces = traces(2);
    compterEtape(state, 63, QString());
    history::photoEtape(state, 1, false);
    state.DessinVtg.front().Traces = traces(3);
    record(state, 43);
    ASSERT_EQ(state.ListeAnnuler, QStringList({QStringLiteral("op43"), QString(), QString()}));

    ASSERT_TRUE(history::annulerVers(state, 0));
    history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(state.EtapeCourante, 1);
    EXPECT_EQ(traceCount(state), 2u);
    // The opening step is never undone: the drawing opened is kept.
    ASSERT_TRUE(history::annulerVers(state, 0));
    history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(state.EtapeCourante, 0);
    EXPECT_EQ(traceCount(state), 1u);
    EXPECT_FALSE(history::annulerVers(state, 0));
}

TEST(EditorHistory, ARecordedCommitAfterUndoReplacesTheRedoSteps)
{
    VectorEditorState state = stepsUpTo(3);
    ASSERT_TRUE(history::annulerVers(state, 0));
    EXPECT_EQ(state.EtapeCourante, 2);
    EXPECT_EQ(state.ListeRefaire, QStringList{QStringLiteral("op43")});
    record(state, 50);
    EXPECT_EQ(state.EtapeCourante, 3);
    ASSERT_EQ(state.Historique.size(), 4u);
    EXPECT_EQ(state.Historique[3].operation, 50);
    EXPECT_TRUE(state.ListeRefaire.isEmpty());
    EXPECT_EQ(state.ListeAnnuler.first(), QStringLiteral("op50"));
}

TEST(EditorHistory, UndoAndRedoIndexRules)
{
    // Undo entry k from step 3 (captions op43 op42 op41 op40), then redo entry k.
    const struct {
        int undo;
        int stepAfterUndo;
        int redo;
        int stepAfterRedo;
        QStringList undoListAfterRedo;
    } cases[] = {
        {0, 2, 0, 3, {"op43", "op42", "op41", "op40"}},
        {1, 1, 0, 2, {"op42", "op41", "op40"}},
        {3, 0, 0, 1, {"op41", "op40"}}, // the oldest entry keeps one step
        {3, 0, 9, 0, {"op40"}},          // an entry past the list moves nothing
        {2, 0, 2, 3, {"op43", "op42", "op41", "op40"}}, // clamped to the last step
    };
    for (const auto& c : cases) {
        VectorEditorState state = stepsUpTo(3);
        ASSERT_TRUE(history::annulerVers(state, c.undo));
        EXPECT_EQ(state.EtapeCourante, c.stepAfterUndo) << c.undo;
        EXPECT_EQ(state.ListeAnnuler.size() + state.ListeRefaire.size(), 4) << c.undo;
        history::refaireVers(state, c.redo);
        EXPECT_EQ(state.EtapeCourante, c.stepAfterRedo) << c.undo << " " << c.redo;
        EXPECT_EQ(state.ListeAnnuler, c.undoListAfterRedo) << c.undo << " " << c.redo;
    }
}

TEST(EditorHistory, RestoringStepZeroGivesBackItsModifiedFlag)
{
    VectorEditorState state = stepsUpTo(2);
    state.DessinModifie = false;
    ASSERT_TRUE(history::annulerVers(state, 1));
    history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(state.EtapeCourante, 0);
    EXPECT_TRUE(state.DessinModifie);
    EXPECT_EQ(traceCount(state), 1u);
}

// The header's pen width and colours, and the editor's copies of two of them.
std::tuple<int, ColorRef, ColorRef, ColorRef, ColorRef, ColorRef> header(const VectorEditorState& state)
{
    const icVTG& r = state.DessinVtg.front();
    return {r.Epaisseur, r.CoulTrace, r.CoulFond, r.CoulVue, state.CouleurTraceVtg, state.CouleurFondVtg};
}

// A step that changed the header's colours or the plain view's pen width is
// undone like any other: undo gives back what it changed, redo the change.
TEST(EditorHistory, UndoAndRedoGiveBackTheHeadersColoursAndWidth)
{
    const struct {
        const char* name;
        int operation;
        std::function<void(icVTG&)> change;
    } cases[] = {
        {"background colour", 33, [](icVTG& r) { r.CoulFond = 0x00FF00; }},
        {"plain view's width", 34, [](icVTG& r) { r.Epaisseur = 12; }},
        {"trace colour", 35, [](icVTG& r) { r.CoulTrace = 0x0000FF; }},
        {"plain view's colour", 35, [](icVTG& r) { r.CoulVue = 0xFF0000; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorEditorState state;
        state.DessinVtg.front().Traces = traces(1);
        state.CouleurTraceVtg = state.DessinVtg.front().CoulTrace;
        state.CouleurFondVtg = state.DessinVtg.front().CoulFond;
        record(state, 1);
        const auto before = header(state);
        c.change(state.DessinVtg.front());
        state.CouleurTraceVtg = state.DessinVtg.front().CoulTrace;
        state.CouleurFondVtg = state.DessinVtg.front().CoulFond;
        record(state, c.operation);
        const auto after = header(state);
        ASSERT_NE(before, after);

        ASSERT_TRUE(history::annulerVers(state, 0));
        history::restaurerEtape(state, state.EtapeCourante, false);
        EXPECT_EQ(header(state), before);
        ASSERT_TRUE(history::refaireVers(state, 0));
        history::restaurerEtape(state, state.EtapeCourante, false);
        EXPECT_EQ(header(state), after);
    }
}

TEST(EditorHistory, StepsKeepDrawingUnitsAndRestoreAtTheCurrentZoom)
{
    VectorEditorState state;
    state.DessinVtg.front().Traces = traces(1);
    state.PointsTracesVersEcran();
    record(state, 1);
    state.DessinVtg.front().Traces.clear();
    record(state, 5);

    state.ZoomVtg = 2.0f;
    ASSERT_TRUE(history::annulerVers(state, 0));
    history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(state.ZoomVtg, 2.0f);
    const Segm& t = state.DessinVtg.front().Traces.at(0);
    ASSERT_EQ(t.PointsEcran.size(), t.Points.size());
    for (std::size_t i = 0; i < t.Points.size(); ++i)
        EXPECT_EQ(t.PointsEcran[i], state.ImageVersEcran(t.Points[i]));
    EXPECT_TRUE(state.Historique[0].traces[0]->PointsEcran.empty());

    // Header strings 1, 2, 5 and 6 are kept in drawing units; one that is no
    // number becomes "0".
    VectorEditorState zoomed;
    zoomed.ZoomVtg = 2.0f;
    zoomed.CentreVtgX = 500;
    zoomed.CentreVtgY = 500;
    zoomed.DessinVtg.front().Chaines[5] = QStringLiteral("600");
    zoomed.DessinVtg.front().Chaines[6] = QStringLiteral("400");
    zoomed.DessinVtg.front().Chaines[1] = QStringLiteral("abc");
    record(zoomed, 1);
    EXPECT_EQ(zoomed.Historique[0].chaines[5], QStringLiteral("550"));
    EXPECT_EQ(zoomed.Historique[0].chaines[6], QStringLiteral("450"));
    EXPECT_EQ(zoomed.Historique[0].chaines[1], QStringLiteral("0"));
    zoomed.ZoomVtg = 1.0f;
    history::restaurerEtape(zoomed, 0, false);
    EXPECT_EQ(zoomed.DessinVtg.front().Chaines[5], QStringLiteral("550"));
    EXPECT_EQ(zoomed.FondVtgX, 550.0f);
    EXPECT_EQ(zoomed.FondVtgY, 450.0f);
}

TEST(EditorHistory, AnEmptyBackgroundPathKeepsThePreviousStepsOne)
{
    VectorEditorState state;
    state.DessinVtg.front().Chaines[0] = QStringLiteral("/fonds/a.png");
    record(state, 1);
    state.DessinVtg.front().Chaines[0].clear();
    record(state, 43);
    EXPECT_EQ(state.Historique[1].chaines[0], QStringLiteral("/fonds/a.png"));
    // While the editor is being set up over a picture the path is taken as is.
    history::photoEtape(state, 1, true);
    EXPECT_TRUE(state.Historique[1].chaines[0].isEmpty());
}

TEST(EditorHistory, UndoingACreationLeavesNoIndexPastTheTraces)
{
    VectorEditorState state;
    state.DessinVtg.front().Traces = traces(1);
    record(state, 1);
    state.DessinVtg.front().Traces = traces(2);
    state.TracesSelect = {QStringLiteral("0"), QStringLiteral("1")};
    state.AncresSelect = {SelectedAnchorScreen{1, 4, {}, {}, {}}};
    state.AncresSelectF = {SelectedAnchorDrawing{1, 4, {}, {}, {}}};
    state.TracesTravail = {yTrwc{1, {}, {}}};
    record(state, 43);
    state.SurvolVtg = HoverRecord{true, true, false, true, false, 1, 1, 4, 1};
    state.TraceEnCreation = 1;

    ASSERT_TRUE(history::annulerVers(state, 0));
    history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(traceCount(state), 1u);
    EXPECT_EQ(state.TracesSelect, QStringList{QStringLiteral("0")});
    EXPECT_TRUE(state.AncresSelect.empty());
    EXPECT_TRUE(state.AncresSelectF.empty());
    EXPECT_TRUE(state.TracesTravail.empty());
    EXPECT_EQ(state.SurvolVtg, HoverRecord{});
    EXPECT_EQ(state.TraceEnCreation, -1);
}

TEST(EditorHistory, IndexesNameOnlyWhatTheDrawingHas)
{
    VectorEditorState state;
    state.DessinVtg.front().Traces = traces(2); // two anchors each: points 0..5, segment 1
    const struct {
        int trace, point, segment;
        bool named;
    } cases[] = {
        {0, -1, -1, true}, {1, 5, 1, true}, {2, -1, -1, false}, {-1, -1, -1, false},
        {0, 6, -1, false}, {0, -2, -1, false}, {0, -1, 2, false}, {0, -1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(state.designe(c.trace, c.point, c.segment), c.named) << c.trace << " " << c.point << " " << c.segment;
    VectorEditorState empty;
    empty.DessinVtg.clear();
    EXPECT_FALSE(empty.designe(0));
}

TEST(EditorHistory, TheTracesBackupKeepsScreenPoints)
{
    VectorEditorState state;
    state.DessinVtg.front().Traces = traces(2);
    history::copierTraces(state);
    EXPECT_EQ(state.TracesSauvees, state.DessinVtg.front().Traces);
    EXPECT_FALSE(state.TracesSauvees[0].PointsEcran.empty());
}

// What a free transformation changes before its step is recorded is seen as
// a change; what a restore recomputes (screen points, lengths) is not.
TEST(EditorHistory, AChangeNotYetRecordedIsToldFromTheCurrentStep)
{
    const struct {
        const char* what;
        std::function<void(Tracet&)> change;
        bool changed;
    } cases[] = {
        {"nothing", [](Tracet&) {}, false},
        {"screen points", [](Tracet& t) { t[1].PointsEcran[0] += QPoint(7, 7); }, false},
        {"lengths", [](Tracet& t) { t[1].Longueur += 5; }, false},
        {"a point moved", [](Tracet& t) { t[1].Points[0].x += 0.5f; }, true},
        {"a trace added", [](Tracet& t) { t.push_back(t.front()); }, true},
        {"a trace removed", [](Tracet& t) { t.pop_back(); }, true},
        {"a text typed", [](Tracet& t) { t[0].Texte = QStringLiteral("Lion"); }, true},
        {"a trace closed", [](Tracet& t) { t[0].Ferme = !t[0].Ferme; }, true},
    };
    for (const auto& c : cases) {
        VectorEditorState state = stepsUpTo(2);
        ASSERT_FALSE(history::changedSinceStep(state)) << c.what;
        c.change(state.DessinVtg.front().Traces);
        EXPECT_EQ(history::changedSinceStep(state), c.changed) << c.what;
        // Undone to an earlier step and redone, the step's own drawing is no change.
        if (c.changed) {
            record(state, 49);
            EXPECT_FALSE(history::changedSinceStep(state)) << c.what;
            ASSERT_TRUE(history::annulerVers(state, 0));
            history::restaurerEtape(state, state.EtapeCourante, false);
            EXPECT_FALSE(history::changedSinceStep(state)) << c.what;
        }
    }
    VectorEditorState none;
    none.DessinVtg.front().Traces = traces(1);
    EXPECT_FALSE(history::changedSinceStep(none)) << "no step yet";
}

} // namespace

namespace {

// A drawing of `count` traces of 20 anchors, trace k about (k % 100, k / 100).
Tracet largeDrawing(int count)
{
    Tracet drawing;
    drawing.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        Segm s;
        for (int a = 0; a < 20; ++a)
            for (int h = -1; h <= 1; ++h)
                s.Points.push_back(PointS{float(20 * (k % 100) + a + h), float(20 * (k / 100) + (a % 3))});
        s.NbPoints = int(s.Points.size());
        s.NbSegments = 19;
        s.LongueursSegments.assign(19, 0);
        s.Nom = QStringLiteral("Tr %1").arg(k + 1);
        drawing.push_back(std::move(s));
    }
    return drawing;
}

void shift(Segm& trace, float dx)
{
    for (PointS& p : trace.Points)
        p.x += dx;
}

} // namespace

TEST(EditorHistory, StepsShareUnchangedTracesAndUndoGivesBackEachDrawing)
{
    // Steps that move one trace, insert one at the front, remove one, and
    // change every trace: each undo gives back the drawing of its step.
    VectorEditorState state;
    state.DessinVtg.front().Traces = largeDrawing(300);
    record(state, 1);
    std::vector<Tracet> drawings{state.DessinVtg.front().Traces};
    const std::int64_t first = history::octetsTenus(state);
    const auto step = [&](const std::function<void(Tracet&)>& change) {
        change(state.DessinVtg.front().Traces);
        record(state, 42);
        drawings.push_back(state.DessinVtg.front().Traces);
    };
    step([](Tracet& t) { shift(t[17], 5); });
    // Moving one trace costs the step a small part of the drawing.
    EXPECT_LT(history::octetsTenus(state) - first, first / 10);
    EXPECT_EQ(state.Historique[1].traces[16], state.Historique[0].traces[16]);
    EXPECT_NE(state.Historique[1].traces[17], state.Historique[0].traces[17]);
    step([](Tracet& t) { t.insert(t.begin(), largeDrawing(1).front()); });
    EXPECT_EQ(state.Historique[2].traces[200], state.Historique[1].traces[199]);
    step([](Tracet& t) { t.erase(t.begin() + 40); });
    EXPECT_EQ(state.Historique[3].traces[200], state.Historique[2].traces[201]);
    step([](Tracet& t) { t[3].Texte = QStringLiteral("motto"); });
    step([](Tracet& t) {
        for (Segm& s : t)
            shift(s, -2);
    });
    for (int k = int(drawings.size()) - 2; k >= 0; --k) {
        ASSERT_TRUE(history::annulerVers(state, 0));
        history::restaurerEtape(state, state.EtapeCourante, false);
        const Tracet& restored = state.DessinVtg.front().Traces;
        ASSERT_EQ(restored.size(), drawings[std::size_t(k)].size()) << k;
        for (std::size_t i = 0; i < restored.size(); ++i) {
            Segm expected = drawings[std::size_t(k)][i];
            expected.PointsEcran = restored[i].PointsEcran;
            ASSERT_EQ(restored[i], expected) << k << " " << i;
        }
    }
    // Dropping the history frees what its steps kept.
    state.Historique.clear();
    EXPECT_EQ(state.OctetsGardes->octets, 0);
}

TEST(EditorHistory, TheHistoryKeepsUnderItsBoundAndUndoReachesTheOldestStepKept)
{
    // 500 steps over 2,000 traces, every tenth moving every trace (a whole
    // new drawing), the others one trace; the bound holds about ten whole
    // drawings. The oldest steps go, their captions with them.
    VectorEditorState state;
    state.DessinVtg.front().Traces = largeDrawing(2000);
    record(state, 1);
    state.PlafondHistorique = 10 * history::octetsTenus(state);
    std::int64_t most = 0;
    for (int n = 1; n <= 500; ++n) {
        Tracet& traces = state.DessinVtg.front().Traces;
        if (n % 10 == 0)
            for (Segm& s : traces)
                shift(s, 1);
        else
            shift(traces[std::size_t(n * 7 % 2000)], 3);
        traces[0].Texte = QString::number(n); // which step this is
        record(state, 42);
        most = std::max(most, history::octetsTenus(state));
        ASSERT_EQ(state.ListeAnnuler.size(), state.EtapeCourante + 1) << n;
    }
    EXPECT_LE(most, state.PlafondHistorique);
    ASSERT_LT(state.Historique.size(), 501u);
    ASSERT_GT(state.Historique.size(), 20u);
    const int oldest = 500 - state.EtapeCourante;
    // Undo entry by entry down to the oldest step kept.
    while (history::annulerVers(state, 0))
        history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(state.EtapeCourante, 0);
    EXPECT_EQ(state.DessinVtg.front().Traces[0].Texte, QString::number(oldest));
    EXPECT_EQ(state.ListeRefaire.size(), 500 - oldest);
    // And back to the newest.
    while (history::refaireVers(state, 0))
        history::restaurerEtape(state, state.EtapeCourante, false);
    EXPECT_EQ(state.DessinVtg.front().Traces[0].Texte, QStringLiteral("500"));
}
