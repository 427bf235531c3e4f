/*
 * Turns the editor's drawing into a saved file, a window title, a header name and a rendered
 * picture, and reads a drawing file back into the state. ecrireDessin and imageDuDessin both take
 * a copy by value and pass it through texteDuDessin. That function writes the editor's current
 * trace and background colours into the copy's first record before the record text is produced.
 * copieNormalisee works on a scratch state, so the live selection is untouched, and
 * readDrawingFile hands only a whole reading to the state.
 */
#include "vector/model/DrawingFiles.h"

#include "vector/model/DrawingOperations.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/model/VtgFile.h"

#include "text/Names.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool dessinSansNom(const QString& path)
{
    return fileNamePart(path).startsWith(QLatin1String("En attente"));
}

QString titreFenetre(const QString& programTitle, const QString& drawing)
{
    if (drawing.isEmpty() || dessinSansNom(drawing))
        return programTitle;
    return programTitle + u' ' + drawing;
}

QString nomEnTeteApresEnregistrement(const QString& current, const QString& path)
{
    const QString base = NomSansExtension(path);
    // Either kind of slash counts as a folder part. Example: "Plan" saved as "/d/Maison.vtg"
    // becomes "Maison", while "/d/Plan.vtg" stays as it is.
    const bool hasFolder = current.contains(u'/') || current.contains(u'\\');
    return !hasFolder && current != base ? base : current;
}

DrawingReading readDrawingFile(VectorEditorState& state, const QString& path)
{
    DrawingReading reading = readWholeDrawingFile(path, state.readingSettings(true));
    if (!reading.ok())
        return reading;
    // takeRead runs before the copy because DessinImporte is taken from EqVtgLu.
    state.takeRead(reading.drawing);
    state.DessinImporte = CopierVtg(state.EqVtgLu);
    return reading;
}

EqVTG copieNormalisee(const VectorEditorState& state)
{
    // The whole state is copied, so normalising can change the selection and redraw mode without
    // touching the editor.
    VectorEditorState scratch = state;
    return V_NormaliserDessin(scratch);
}

namespace {

// Free pixels around the drawing image, beyond half the pen's width.
constexpr int kMargeImageDessin = 10;

// The copy's record text at the state's zoom; false with the reason.
bool texteDuDessin(const VectorEditorState& state, EqVTG& copy, QString& text, QString* error)
{
    // An empty copy gets one record so the header colours have a place.
    if (copy.empty())
        copy.resize(1);
    icVTG& record = copy.front();
    record.CoulTrace = state.CouleurTraceVtg;
    record.CoulFond = state.CouleurFondVtg;
    return state.V_EcrireEnregVtg(record, text, error);
}

} // namespace

bool ecrireDessin(const VectorEditorState& state, EqVTG copy, const QString& path, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return false;
    }
    QString text;
    if (!texteDuDessin(state, copy, text, error))
        return false;
    return V_EcrireVtgCode(QStringList{text}, path, error);
}

bool hasExtent(const CadreVtg& box)
{
    // A horizontal line of zero height passes; a single point (0 × 0) or any negative side does
    // not.
    return box.largeur >= 0 && box.hauteur >= 0 && (box.largeur > 0 || box.hauteur > 0);
}

QImage imageDuDessin(const VectorEditorState& state, EqVTG copy)
{
    if (copy.empty() || copy.front().Traces.empty())
        return {};
    QString text;
    if (!texteDuDessin(state, copy, text, nullptr))
        return {};
    const CadreVtg box = LireCadreVtg(copy);
    if (!hasExtent(box))
        return {};
    // Example: pen width 3 gives a margin of 10 + 2 = 12; a width of 0 is taken as 1, giving 11.
    const int margin = kMargeImageDessin + (std::max(1, copy.front().Epaisseur) + 1) / 2;
    return V_DessinerVignetteEchelle(text, 1.0f, box.largeur + 2 * margin, box.hauteur + 2 * margin,
                                     QPoint(margin, margin));
}
