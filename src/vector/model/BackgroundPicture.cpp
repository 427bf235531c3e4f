/*
 * Loads the background picture into the editor state, records its path and screen offsets in the
 * first record's header strings, and paints it under the traces. V_ChargerFond stores the path
 * first, then converts the loaded picture and calls V_PlacerFond to write the offsets.
 * V_DessinerFond reads FondVtgX/Y and the zoom from the state on every repaint, while header
 * strings 5 and 6 only follow a new zoom or centre when V_PlacerFond runs again.
 */
#include "vector/model/BackgroundPicture.h"

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "pictures/QtColours.h"
#include "text/Numbers.h"

#include <QFileInfo>
#include <QPainter>

BackgroundLoad V_ChargerFond(VectorEditorState& state, const QString& path, bool keepOffset)
{
    BackgroundLoad result;
    // An empty drawing gets one record so the path has a header to go into.
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    // The path is stored before the file is checked: an empty or missing path still replaces
    // string 0 and returns loaded false with no message.
    state.DessinVtg.front().Chaines[0] = path;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return result;
    pictures::LoadResult picture = ChargerImage(path, false);
    if (!picture.ok()) {
        result.messageTexts = picture.messageTexts;
        result.reason = picture.reason;
        return result;
    }
    // Only a successful load replaces ImageFondVtg; a failed load leaves the previous picture in
    // place.
    state.ImageFondVtg = pixels::toSystemPicture(picture.image);
    if (!keepOffset) {
        state.centreBackground(state.ImageFondVtg.size());
        state.DessinModifie = true;
    }
    // Runs even with keepOffset, so strings 5 and 6 match the current zoom and centre.
    V_PlacerFond(state);
    result.loaded = true;
    return result;
}

void V_PlacerFond(VectorEditorState& state)
{
    // Without a work bitmap the previous zoom centre stays, and the offsets are still written from
    // it.
    if (!state.BmpTravailVtg.isNull())
        state.CalculerCentreImage(state.BmpTravailVtg.size(), true);
    if (state.DessinVtg.empty())
        state.DessinVtg.resize(1);
    icVTG& record = state.DessinVtg.front();
    record.Chaines[5] = QString::number(state.ImageVersEcranX(state.FondVtgX));
    record.Chaines[6] = QString::number(state.ImageVersEcranY(state.FondVtgY));
}

void V_DessinerFond(VectorEditorState& state, bool shown)
{
    if (state.BmpTravailVtg.isNull())
        return;
    // With no record, the editor's own background colour is used.
    const ColorRef background = state.DessinVtg.empty() ? state.CouleurFondVtg : state.DessinVtg.front().CoulFond;
    state.BmpTravailVtg.fill(toQColor(background));
    const QImage& picture = state.ImageFondVtg;
    // The bitmap is cleared to the colour even when the picture is hidden or absent.
    if (!shown || picture.isNull() || picture.width() < 1)
        return;
    const double zoom = double(state.ZoomVtg);
    // Example: a 300 × 200 picture at zoom 1.5 is drawn 450 × 300; a zoom small enough to round a
    // side to 0 draws nothing.
    const int width = numbers::roundToInt(picture.width() * zoom);
    const int height = numbers::roundToInt(picture.height() * zoom);
    if (width < 1 || height < 1)
        return;
    const QPoint at(state.ImageVersEcranX(state.FondVtgX), state.ImageVersEcranY(state.FondVtgY));
    QPainter painter(&state.BmpTravailVtg);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(at, QSize(width, height)), picture);
}
