/*
 * Saves and restores undo steps of the vector editor and moves entries between its undo and redo
 * lists. photoEtape stores the first drawing record's strings, traces and clipboard, without
 * screen points, into Historique[step], together with view and selection state. It turns the place
 * strings 1, 2, 5 and 6 from screen into drawing coordinates. restaurerEtape reverses each of
 * these and then rebuilds the screen points. annulerVers and refaireVers change only EtapeCourante
 * and the two lists; neither calls restaurerEtape.
 */
#include "EditorHistory.h"

#include "language/LanguageState.h"

#include <algorithm>

namespace history {

namespace {

// The traces of the drawing without their screen points.
Tracet withoutScreenPoints(const Tracet& traces)
{
    Tracet copy;
    copy.reserve(traces.size());
    for (const Segm& trace : traces) {
        Segm& t = copy.emplace_back();
        t.Nom = trace.Nom;
        t.Texte = trace.Texte;
        t.Format = trace.Format;
        t.NbPoints = trace.NbPoints;
        t.NbSegments = trace.NbSegments;
        t.Ferme = trace.Ferme;
        t.Longueur = trace.Longueur;
        t.LongueursSegments = trace.LongueursSegments;
        t.Points = trace.Points;
    }
    return copy;
}

// A header string read as a number; false when it is not one.
bool number(const QString& text, float& value)
{
    bool ok = false;
    value = text.trimmed().toFloat(&ok);
    return ok;
}

bool isHorizontal(std::size_t i) { return i == 1 || i == 5; }
constexpr std::size_t kPlaceStrings[] = {1, 2, 5, 6};

} // namespace

QString captionOf(const LanguageState& texts, int operation)
{
    // The operation number is looked up as text. Its position in NumerosOperations picks the
    // caption in MotsOperations, and only the text after the first '$' is kept, so "a$b" gives
    // "b".
    const qsizetype at = texts.NumerosOperations.indexOf(QString::number(operation));
    if (at < 0 || at >= texts.MotsOperations.size())
        return {};
    const QString& caption = texts.MotsOperations.at(at);
    const qsizetype dollar = caption.indexOf(u'$');
    return dollar < 0 ? caption : caption.mid(dollar + 1);
}

void photoEtape(VectorEditorState& state, int step, bool setupOnImage)
{
    if (step < 0 || std::size_t(step) >= state.Historique.size() || state.DessinVtg.empty())
        return;
    const icVTG& record = state.DessinVtg.front();
    yT3TracD& s = state.Historique[std::size_t(step)];
    s.chaines = record.Chaines;
    // An empty background string inherits the previous step's string unless setup is on the image.
    // Step 0 keeps it empty.
    if (!setupOnImage && step >= 1 && record.Chaines[0].isEmpty()) {
        const QString& previous = state.Historique[std::size_t(step) - 1].chaines[0];
        if (!previous.isEmpty())
            s.chaines[0] = previous;
    }
    for (std::size_t i : kPlaceStrings) {
        float screen = 0;
        // A place string that is not a number is stored as "0" instead of being converted.
        if (!number(record.Chaines[i], screen)) {
            s.chaines[i] = QStringLiteral("0");
            continue;
        }
        const int drawing = isHorizontal(i) ? state.EcranVersImageX(screen) : state.EcranVersImageY(screen);
        s.chaines[i] = QString::number(drawing);
    }
    s.appui = state.AppuiEcran;
    s.appuiDessin = state.AppuiDessin;
    s.modifie = state.DessinModifie;
    s.pageHauteur = state.PageVtgHauteur;
    s.pageLargeur = state.PageVtgLargeur;
    s.valeur1 = state.CentreVtgX;
    s.valeur2 = state.CentreVtgY;
    s.zoom = state.ZoomVtg;
    s.tracesTravail = state.TracesTravail;
    s.ancresSelect = state.AncresSelect;
    s.ancresSelectF = state.AncresSelectF;
    s.traces = withoutScreenPoints(record.Traces);
    s.pressePapiers = withoutScreenPoints(state.PressePapiersVtg);
}

void restaurerEtape(VectorEditorState& state, int step, bool setupOnImage)
{
    if (step < 0 || std::size_t(step) >= state.Historique.size())
        return;
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    const yT3TracD& s = state.Historique[std::size_t(step)];
    icVTG& record = state.DessinVtg.front();
    const QString background = record.Chaines[0];
    record.Chaines = s.chaines;
    // When setup is on the image, the current background string is kept over the stored one.
    if (setupOnImage)
        record.Chaines[0] = background;
    for (std::size_t i : kPlaceStrings) {
        float drawing = 0;
        if (!number(s.chaines[i], drawing)) {
            record.Chaines[i] = QStringLiteral("0");
            continue;
        }
        record.Chaines[i] = QString::number(isHorizontal(i) ? state.ImageVersEcranX(drawing) : state.ImageVersEcranY(drawing));
        // Strings 5 and 6 also set the background position, in the drawing units they were stored
        // in.
        if (i == 5)
            state.FondVtgX = drawing;
        else if (i == 6)
            state.FondVtgY = drawing;
    }
    state.TracesTravail = s.tracesTravail;
    state.AncresSelect = s.ancresSelect;
    state.AncresSelectF = s.ancresSelectF;
    state.AppuiEcran = s.appui;
    state.AppuiDessin = s.appuiDessin;
    state.DessinModifie = s.modifie;
    record.Traces = s.traces;
    state.PressePapiersVtg = s.pressePapiers;
    // Screen points are rebuilt because steps hold none. oublierIndexPerimes follows because the
    // trace list was replaced.
    state.PointsTracesVersEcran();
    state.oublierIndexPerimes();
}

bool annulerVers(VectorEditorState& state, int k)
{
    const int count = int(state.ListeAnnuler.size());
    if (count == 0 || k < 0 || k >= count)
        return false;
    // Choosing the oldest entry counts as choosing the one before it, so ListeAnnuler always keeps
    // at least one entry.
    if (k == count - 1)
        k = std::max(0, k - 1);
    // With 3 entries, k 0 gives step 1, and k 2 (lowered to 1) gives step 0.
    const int target = std::max(0, count - k - 2);
    if (target == state.EtapeCourante)
        return false;
    state.EtapeCourante = target;
    // The k + 1 newest entries move one at a time. Prepending reverses their order, so the entry
    // nearest the new step heads ListeRefaire.
    for (int i = 0; i <= k && !state.ListeAnnuler.isEmpty(); ++i)
        state.ListeRefaire.prepend(state.ListeAnnuler.takeFirst());
    return true;
}

bool refaireVers(VectorEditorState& state, int k)
{
    if (k < 0 || k >= state.ListeRefaire.size() || state.Historique.empty())
        return false;
    // The target is capped at the last history step, so fewer than k + 1 entries may move.
    // Prepending again leaves the newest of them at the head of ListeAnnuler.
    const int target = std::min(int(state.Historique.size()) - 1, state.EtapeCourante + k + 1);
    if (target == state.EtapeCourante)
        return false;
    const int moved = target - state.EtapeCourante;
    state.EtapeCourante = target;
    for (int i = 0; i < moved && !state.ListeRefaire.isEmpty(); ++i)
        state.ListeAnnuler.prepend(state.ListeRefaire.takeFirst());
    return true;
}

void copierTraces(VectorEditorState& state)
{
    state.TracesSauvees = state.DessinVtg.empty() ? Tracet() : state.DessinVtg.front().Traces;
}

} // namespace history
