/*
 * Keeps the edited drawing's screen points in step with its drawing points, checks kept indexes
 * against the drawing and forgets the stale ones, sets the zoom, reading and background positions,
 * and hands drawing text to vtgtext. designe gates every index-based method here. Call
 * oublierIndexPerimes after the drawing changes: it prunes the selections and hover records, and
 * invalidates the selection index, which indexSelection rebuilds on demand.
 */
#include "vector/model/VectorEditorState.h"

#include "vector/model/VtgText.h"

// The drawing starts with one empty record, which is front(): the record every method here reads
// and edits.
VectorEditorState::VectorEditorState() : DessinVtg(1) {}

void recomputeScreenPoints(EqVTG& drawing, const ZoomView& view)
{
    for (icVTG& record : drawing) {
        for (Segm& trace : record.Traces) {
            // Resizing first makes the screen list as long as the drawing list, so the loop below
            // never writes past its end.
            trace.PointsEcran.resize(trace.Points.size());
            for (std::size_t i = 0; i < trace.Points.size(); ++i)
                trace.PointsEcran[i] = view.ImageVersEcran(trace.Points[i]);
        }
    }
}

bool VectorEditorState::designe(int trace, int point, int segment) const
{
    if (DessinVtg.empty() || trace < 0 || std::size_t(trace) >= DessinVtg.front().Traces.size())
        return false;
    const Segm& t = DessinVtg.front().Traces[std::size_t(trace)];
    // A point must lie below both NbPoints and the real size of Points, since the two counts are
    // kept apart.
    if (point != -1 && (point < 0 || point >= t.NbPoints || std::size_t(point) >= t.Points.size()))
        return false;
    // Segments count from 1, so the valid range is 1 to NbSegments.
    if (segment != -1 && (segment < 1 || segment > t.NbSegments))
        return false;
    return true;
}

void VectorEditorState::setPoint(Segm& t, int i, PointS p)
{
    if (i < 0 || std::size_t(i) >= t.Points.size())
        return;
    t.Points[std::size_t(i)] = p;
    // PointsEcran may be shorter than Points; it grows before index i is written.
    if (t.PointsEcran.size() < t.Points.size())
        t.PointsEcran.resize(t.Points.size());
    t.PointsEcran[std::size_t(i)] = ImageVersEcran(p);
}

void VectorEditorState::placePoint(int trace, int i, PointS p)
{
    if (!designe(trace, i))
        return;
    Segm& t = DessinVtg.front().Traces[std::size_t(trace)];
    setPoint(t, i, p);
    const int n = t.NbPoints;
    // Only a closed trace of at least two anchors (6 points) mirrors its ends. With n = 9, setting
    // i = 1 also sets point 7, and setting i = 8 also sets point 2.
    if (t.Ferme != 1 || n < 6)
        return;
    if (i <= 2)
        setPoint(t, n - 3 + i, p);
    else if (i >= n - 3)
        setPoint(t, i - (n - 3), p);
}

int VectorEditorState::designatedTrace() const
{
    if (designe(SurvolVtg.Trace))
        return SurvolVtg.Trace;
    if (TracesSelect.size() != 1)
        return -1;
    bool ok = false;
    // A selection entry that is not a decimal number gives -1.
    const int only = TracesSelect.front().toInt(&ok);
    return ok && designe(only) ? only : -1;
}

void VectorEditorState::oublierIndexPerimes()
{
    // An entry that is not a number counts as gone.
    const auto gone = [this](const QString& index) {
        bool ok = false;
        const int trace = index.toInt(&ok);
        return !ok || !designe(trace);
    };
    TracesSelect.removeIf(gone);
    TracesSelectPrec.removeIf(gone);
    std::erase_if(AncresSelect, [this](const SelectedAnchorScreen& a) { return !designe(a.trace, a.point); });
    std::erase_if(AncresSelectF, [this](const SelectedAnchorDrawing& a) { return !designe(a.trace, a.point); });
    std::erase_if(AncresSelectPrec, [this](const SelectedAnchorScreen& a) { return !designe(a.trace, a.point); });
    std::erase_if(AncresSelectPrecF, [this](const SelectedAnchorDrawing& a) { return !designe(a.trace, a.point); });
    std::erase_if(TracesTravail, [this](const yTrwc& w) { return !designe(w.trace); });
    if (!designe(SurvolVtg.Trace, SurvolVtg.Point))
        SurvolVtg = HoverRecord{};
    if (!designe(TraceEnCreation))
        TraceEnCreation = -1;
    // Losing the first join pick also clears PremierePrise.
    if (!designe(JonctionTrace1, JonctionPoint1)) {
        JonctionTrace1 = JonctionPoint1 = -1;
        PremierePrise = false;
    }
    if (!designe(JonctionTrace2, JonctionPoint2))
        JonctionTrace2 = JonctionPoint2 = -1;
    for (HoverRecord* r : {&SurvolPoints, &SurvolCourbe, &SurvolAncres, &SurvolAncreClic, &SurvolPoignee,
                           &SurvolExtremites[0], &SurvolExtremites[1]})
        if (!designe(r->Trace, r->Point))
            *r = HoverRecord{};
    // Point -1 means only the trace and the segment number are checked.
    if (EtatSegment != -1 && !designe(TraceSegment, -1, NoSegment))
        EtatSegment = -1;
    // The lists may have shrunk, so the index is marked stale for indexSelection to rebuild.
    m_index.invalider();
}

const SelectionIndex& VectorEditorState::indexSelection() const
{
    m_index.suivre(TracesSelect, AncresSelect);
    return m_index;
}

void VectorEditorState::PointsTracesVersEcran() { recomputeScreenPoints(DessinVtg, vue()); }

void VectorEditorState::CalculerCentreImage(QSize picture, bool setReadingCentre)
{
    // For an 800 x 600 picture the zoom centre becomes (400, 300).
    CentreVtgX = float(picture.width()) / 2;
    CentreVtgY = float(picture.height()) / 2;
    CentreImageX = setReadingCentre ? CentreVtgX : 0.0f;
    CentreImageY = setReadingCentre ? CentreVtgY : 0.0f;
}

void VectorEditorState::CalculerCentre(QSize picture, bool readAtOrigin)
{
    CentreVtgX = float(picture.width()) / 2;
    CentreVtgY = float(picture.height()) / 2;
    // A zoom of 0, below 0 or NaN reads at the origin instead of dividing by it. At zoom 2 an 800
    // x 600 picture gives the reading centre (200, 150).
    const bool atOrigin = readAtOrigin || !(ZoomVtg > 0.0f);
    CentreImageX = atOrigin ? 0.0f : CentreVtgX / ZoomVtg;
    CentreImageY = atOrigin ? 0.0f : CentreVtgY / ZoomVtg;
}

void VectorEditorState::centreBackground(QSize picture)
{
    // A 2000-unit page and an 800-wide picture give FondVtgX = 600.
    FondVtgX = float(PageVtgLargeur - picture.width()) / 2;
    FondVtgY = float(PageVtgHauteur - picture.height()) / 2;
}

vtgtext::ReadSettings VectorEditorState::readingSettings(bool keepPenWidth) const
{
    vtgtext::ReadSettings settings;
    settings.keepPenWidth = keepPenWidth;
    settings.centre = PointS{CentreImageX, CentreImageY};
    settings.view = vue();
    return settings;
}

void VectorEditorState::V_LireVtg(const QString& text, bool keepPenWidth)
{
    takeRead(vtgtext::readDrawing(text, readingSettings(keepPenWidth)));
}

void VectorEditorState::takeRead(EqVTG drawing)
{
    EqVtgLu = std::move(drawing);
    // Clearing the hover trace means it names no trace of the earlier drawing.
    SurvolVtg.Trace = -1;
}

bool VectorEditorState::V_EcrireEnregVtg(icVTG& record, QString& text, QString* error) const
{
    // Empty offset strings become "0" first, so writeRecord finds numbers there.
    vtgtext::completeOffsetStrings(record);
    return vtgtext::writeRecord(record, vue(), text, error);
}
