/*
 * Keeps the vector editor's undo history. Each step in Historique snapshots the first record's
 * header strings, pen and colours, the working traces, the selection, and the traces and clipboard
 * as shared kept copies. photoEtape fills a step, sharing traces unchanged from the step before,
 * and trims the oldest steps once the bytes pass PlafondHistorique. restaurerEtape puts a step
 * back into the state. annulerVers and refaireVers move EtapeCourante and shift captions between
 * ListeAnnuler and ListeRefaire.
 */
#include "vector/model/EditorHistory.h"

#include "language/LanguageState.h"

#include <algorithm>

namespace history {

namespace {

// Capacity rather than size counts what the string has allocated, two bytes per character.
std::int64_t octetsChaine(const QString& text) { return std::int64_t(text.capacity()) * 2; }

// What a kept trace holds, allocations included (an estimate that errs high).
std::int64_t octetsTrace(const Segm& t)
{
    constexpr std::int64_t kAllocation = 16;
    // 48 bytes are allowed for the shared pointer's control block; 8 allocations of 16 bytes of
    // overhead are added at the end.
    std::int64_t n = std::int64_t(sizeof(Segm)) + 48; // the shared block
    n += octetsChaine(t.Nom) + octetsChaine(t.Texte) + octetsChaine(t.Format.Police);
    for (const QString& c : t.Format.Chaines)
        n += octetsChaine(c);
    n += std::int64_t(t.Points.capacity() * sizeof(PointS)) + std::int64_t(t.LongueursSegments.capacity()) * 4;
    return n + 8 * kAllocation;
}

// What a step holds apart from its kept traces.
std::int64_t octetsPropres(const yT3TracD& s)
{
    std::int64_t n = std::int64_t(sizeof(yT3TracD));
    // Only the slots of the kept-trace lists are counted here; the traces they point to are
    // counted once in OctetsGardes.
    n += std::int64_t((s.traces.capacity() + s.pressePapiers.capacity()) * sizeof(TraceGardee));
    for (const yTrwc& w : s.tracesTravail)
        n += std::int64_t(sizeof(yTrwc) + w.PointsEcran.capacity() * sizeof(QPoint) +
                          w.Points.capacity() * sizeof(PointS));
    n += std::int64_t(s.ancresSelect.capacity() * sizeof(SelectedAnchorScreen) +
                      s.ancresSelectF.capacity() * sizeof(SelectedAnchorDrawing));
    for (const QString& c : s.chaines)
        n += octetsChaine(c);
    return n;
}

// Whether a kept trace is the live one, screen points aside.
bool memeTrace(const Segm& gardee, const Segm& t)
{
    // Longueur and LongueursSegments are compared but PointsEcran is not, so a trace that changed
    // only on screen still matches.
    return gardee.NbPoints == t.NbPoints && gardee.NbSegments == t.NbSegments && gardee.Ferme == t.Ferme &&
           gardee.Longueur == t.Longueur && gardee.Points == t.Points &&
           gardee.LongueursSegments == t.LongueursSegments && gardee.Nom == t.Nom && gardee.Texte == t.Texte &&
           gardee.Format == t.Format;
}

// A kept copy of a trace, without its screen points, counted while it lives.
TraceGardee garderTrace(const Segm& trace, const std::shared_ptr<CompteOctets>& compte)
{
    // The screen points are left out, so kept steps hold no screen coordinates.
    auto* t = new Segm;
    t->Nom = trace.Nom;
    t->Texte = trace.Texte;
    t->Format = trace.Format;
    t->NbPoints = trace.NbPoints;
    t->NbSegments = trace.NbSegments;
    t->Ferme = trace.Ferme;
    t->Longueur = trace.Longueur;
    t->LongueursSegments = trace.LongueursSegments;
    t->Points = trace.Points;
    // The size is measured once and captured, so the deleter takes back exactly what was added.
    const std::int64_t octets = octetsTrace(*t);
    compte->octets += octets;
    // The deleter holds its own shared pointer to the counter, so the counter lives as long as any
    // kept trace.
    return TraceGardee(t, [compte, octets](const Segm* p) {
        compte->octets -= octets;
        delete p;
    });
}

// The traces kept for a step: each trace that `avant` (another step's) holds
// unchanged is shared with it, the others copied. Traces are matched in order,
// a few places either way, so that an insertion or a removal does not unshare
// every trace after it.
TracesGardees garder(const Tracet& traces, const TracesGardees& avant, const std::shared_ptr<CompteOctets>& compte)
{
    TracesGardees kept;
    kept.reserve(traces.size());
    // j is the position in `avant` where the next trace is expected.
    std::size_t j = 0;
    for (const Segm& trace : traces) {
        // For j = 4, avant[4] to avant[8] are tried, then avant[3]. A match at 6 sets j to 7, so
        // removing two traces does not unshare the rest. An unmatched (inserted) trace still
        // advances j, and the look one place back then finds the trace after it.
        const std::size_t from = j > 0 ? j - 1 : 0;
        const std::size_t to = std::min(avant.size(), j + 5);
        std::size_t found = to;
        for (std::size_t k = j; k < to && found == to; ++k)
            if (avant[k] && memeTrace(*avant[k], trace))
                found = k;
        if (found == to && from < j && from < avant.size() && avant[from] && memeTrace(*avant[from], trace))
            found = from;
        if (found < to) {
            kept.push_back(avant[found]);
            j = found + 1;
        } else {
            kept.push_back(garderTrace(trace, compte));
            ++j; // a changed trace in place of the one there
        }
    }
    return kept;
}

// Puts the kept traces back into `traces`, reusing what its traces hold; the
// screen points are left for the caller to recompute, or emptied.
void rendre(const TracesGardees& kept, Tracet& traces, bool sansEcran)
{
    // Resizing keeps the existing traces, so the assignments below can reuse their storage.
    traces.resize(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Segm& t = traces[i];
        if (!kept[i]) {
            t = Segm{};
            continue;
        }
        const Segm& k = *kept[i];
        t.Nom = k.Nom;
        t.Texte = k.Texte;
        t.Format = k.Format;
        t.NbPoints = k.NbPoints;
        t.NbSegments = k.NbSegments;
        t.Ferme = k.Ferme;
        t.Longueur = k.Longueur;
        t.LongueursSegments = k.LongueursSegments;
        t.Points = k.Points;
        // The clipboard's screen points are cleared; the drawing's are recomputed by the caller
        // through PointsTracesVersEcran.
        if (sansEcran)
            t.PointsEcran.clear();
    }
}

// Drops the oldest steps while the history holds more than its bound; the
// current step and the one before it always stay.
void borner(VectorEditorState& state)
{
    // Own bytes are summed once and reduced per dropped step; the shared count falls by itself as
    // dropped traces lose their last owner.
    std::int64_t propres = 0;
    for (const yT3TracD& s : state.Historique)
        propres += octetsPropres(s);
    // Each dropped step takes the last caption of ListeAnnuler, the oldest since entry 0 is the
    // newest, and moves EtapeCourante down by one.
    while (state.Historique.size() > 2 && state.EtapeCourante > 1 && state.ListeAnnuler.size() > 2 &&
           propres + state.OctetsGardes->octets > state.PlafondHistorique) {
        propres -= octetsPropres(state.Historique.front());
        state.Historique.erase(state.Historique.begin());
        --state.EtapeCourante;
        state.ListeAnnuler.removeLast();
    }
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
    // Step 0 has no step before it, so an empty path there stays empty.
    if (!setupOnImage && step >= 1 && record.Chaines[0].isEmpty()) {
        const QString& previous = state.Historique[std::size_t(step) - 1].chaines[0];
        if (!previous.isEmpty())
            s.chaines[0] = previous;
    }
    // Strings 1, 2, 5 and 6 hold screen positions (1 and 5 horizontal); they are kept in drawing
    // units so a restore at another zoom places them again. A string that is not a number is kept
    // as 0.
    for (std::size_t i : kPlaceStrings) {
        float screen = 0;
        if (!number(record.Chaines[i], screen)) {
            s.chaines[i] = QStringLiteral("0");
            continue;
        }
        const int drawing = isHorizontal(i) ? state.EcranVersImageX(screen) : state.EcranVersImageY(screen);
        s.chaines[i] = QString::number(drawing);
    }
    s.epaisseur = record.Epaisseur;
    s.coulTrace = record.CoulTrace;
    s.coulFond = record.CoulFond;
    s.coulVue = record.CoulVue;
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
    // Unchanged traces are shared with the step before (step 0 with what it held).
    const yT3TracD* avant = step == 0 ? &s : &state.Historique[std::size_t(step) - 1];
    s.traces = garder(record.Traces, avant->traces, state.OctetsGardes);
    s.pressePapiers = garder(state.PressePapiersVtg, avant->pressePapiers, state.OctetsGardes);
    if (std::size_t(step) + 1 == state.Historique.size())
        borner(state);
}

std::int64_t octetsTenus(const VectorEditorState& state)
{
    std::int64_t n = state.OctetsGardes->octets;
    for (const yT3TracD& s : state.Historique)
        n += octetsPropres(s);
    return n;
}

void restaurerEtape(VectorEditorState& state, int step, bool setupOnImage)
{
    if (step < 0 || std::size_t(step) >= state.Historique.size())
        return;
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    const yT3TracD& s = state.Historique[std::size_t(step)];
    icVTG& record = state.DessinVtg.front();
    // The live background path is saved before the strings are overwritten, for the set-up case.
    const QString background = record.Chaines[0];
    record.Chaines = s.chaines;
    if (setupOnImage)
        record.Chaines[0] = background;
    for (std::size_t i : kPlaceStrings) {
        float drawing = 0;
        if (!number(s.chaines[i], drawing)) {
            record.Chaines[i] = QStringLiteral("0");
            continue;
        }
        // Kept drawing coordinates go back to screen units at the current zoom; strings 5 and 6
        // also set FondVtgX and FondVtgY in drawing units.
        record.Chaines[i] = QString::number(isHorizontal(i) ? state.ImageVersEcranX(drawing) : state.ImageVersEcranY(drawing));
        if (i == 5)
            state.FondVtgX = drawing;
        else if (i == 6)
            state.FondVtgY = drawing;
    }
    record.Epaisseur = s.epaisseur;
    record.CoulTrace = s.coulTrace;
    record.CoulFond = s.coulFond;
    record.CoulVue = s.coulVue;
    state.CouleurTraceVtg = s.coulTrace;
    state.CouleurFondVtg = s.coulFond;
    state.TracesTravail = s.tracesTravail;
    state.AncresSelect = s.ancresSelect;
    state.AncresSelectF = s.ancresSelectF;
    state.AppuiEcran = s.appui;
    state.AppuiDessin = s.appuiDessin;
    state.DessinModifie = s.modifie;
    rendre(s.traces, record.Traces, false);
    rendre(s.pressePapiers, state.PressePapiersVtg, true);
    // Must follow rendre: screen points are recomputed from the restored points, then indexes
    // beyond the restored drawing are forgotten.
    state.PointsTracesVersEcran();
    state.oublierIndexPerimes();
}

bool changedSinceStep(const VectorEditorState& state)
{
    const int step = state.EtapeCourante;
    if (step < 0 || std::size_t(step) >= state.Historique.size() || state.DessinVtg.empty())
        return false;
    const TracesGardees& kept = state.Historique[std::size_t(step)].traces;
    const Tracet& traces = state.DessinVtg.front().Traces;
    if (kept.size() != traces.size())
        return true;
    // A null kept trace compares as a default one.
    const Segm none;
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const Segm& k = kept[i] ? *kept[i] : none;
        const Segm& t = traces[i];
        if (k.Points != t.Points || k.NbPoints != t.NbPoints || k.NbSegments != t.NbSegments || k.Ferme != t.Ferme ||
            k.Nom != t.Nom || k.Texte != t.Texte || !(k.Format == t.Format))
            return true;
    }
    return false;
}

bool annulerVers(VectorEditorState& state, int k)
{
    const int count = int(state.ListeAnnuler.size());
    if (count == 0 || k < 0 || k >= count)
        return false;
    // Undoing the last entry is treated as the one before it, so step 0 is the floor. With 5
    // entries, k = 4 becomes 3, target = max(0, 5 - 3 - 2) = 0, and four captions move to redo.
    if (k == count - 1)
        k = std::max(0, k - 1);
    // With 5 entries and k = 0, the target is 3 and one caption moves.
    const int target = std::max(0, count - k - 2);
    if (target == state.EtapeCourante)
        return false;
    state.EtapeCourante = target;
    // Each caption taken from the front of the undo list is prepended, so the redo list starts
    // with the caption nearest the target.
    for (int i = 0; i <= k && !state.ListeAnnuler.isEmpty(); ++i)
        state.ListeRefaire.prepend(state.ListeAnnuler.takeFirst());
    return true;
}

bool refaireVers(VectorEditorState& state, int k)
{
    if (k < 0 || k >= state.ListeRefaire.size() || state.Historique.empty())
        return false;
    // The target is capped at the newest step, and only as many captions move back as steps were
    // actually advanced.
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
