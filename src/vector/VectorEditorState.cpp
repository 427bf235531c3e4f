/*
 * Keeps the vector editor's drawing and its centring values, and turns them into screen and text
 * form. Screen points are rebuilt from image points through the current view. The drawing centre
 * comes from a picture size, and the reading centre also depends on a flag and, in CalculerCentre,
 * on the zoom. Reading and writing go through vtgtext using that reading centre and the same view.
 */
#include "VectorEditorState.h"

#include "VtgText.h"

VectorEditorState::VectorEditorState() : DessinVtg(1) {}

void recomputeScreenPoints(EqVTG& drawing, const ZoomView& view)
{
    for (icVTG& record : drawing) {
        for (Segm& trace : record.Traces) {
            // Resizing first keeps PointsEcran the same length as Points, so index i is valid in
            // both; a trace with no points ends with an empty screen list.
            trace.PointsEcran.resize(trace.Points.size());
            for (std::size_t i = 0; i < trace.Points.size(); ++i)
                trace.PointsEcran[i] = view.ImageVersEcran(trace.Points[i]);
        }
    }
}

void VectorEditorState::PointsTracesVersEcran() { recomputeScreenPoints(DessinVtg, vue()); }

void VectorEditorState::CalculerCentreImage(QSize picture, bool setReadingCentre)
{
    CentreVtgX = float(picture.width()) / 2;
    CentreVtgY = float(picture.height()) / 2;
    CentreImageX = setReadingCentre ? CentreVtgX : 0.0f;
    CentreImageY = setReadingCentre ? CentreVtgY : 0.0f;
}

void VectorEditorState::CalculerCentre(QSize picture, bool readAtOrigin)
{
    CentreVtgX = float(picture.width()) / 2;
    CentreVtgY = float(picture.height()) / 2;
    // A zero, negative or NaN zoom fails the test and falls back to the origin, so the division
    // only runs with a positive zoom; e.g. an 800x600 picture at zoom 2 gives 400,300 and an image
    // centre of 200,150.
    const bool atOrigin = readAtOrigin || !(ZoomVtg > 0.0f);
    CentreImageX = atOrigin ? 0.0f : CentreVtgX / ZoomVtg;
    CentreImageY = atOrigin ? 0.0f : CentreVtgY / ZoomVtg;
}

void VectorEditorState::centreBackground(QSize picture)
{
    // E.g. a page 1000 wide and a picture 800 wide give an offset of 100; a picture wider than the
    // page gives a negative offset.
    FondVtgX = float(PageVtgLargeur - picture.width()) / 2;
    FondVtgY = float(PageVtgHauteur - picture.height()) / 2;
}

void VectorEditorState::V_LireVtg(const QString& text, bool keepPenWidth)
{
    vtgtext::ReadSettings settings;
    settings.keepPenWidth = keepPenWidth;
    settings.centre = PointS{CentreImageX, CentreImageY};
    settings.view = vue();
    EqVtgLu = vtgtext::readDrawing(text, settings);
    // The hover is cleared so that no trace index from the drawing read before stays in use.
    SurvolVtg.Trace = -1;
}

bool VectorEditorState::V_EcrireEnregVtg(icVTG& record, QString& text, QString* error) const
{
    // The record is completed in place before writing, which is why it is taken by non-const
    // reference.
    vtgtext::completeOffsetStrings(record);
    return vtgtext::writeRecord(record, vue(), text, error);
}
