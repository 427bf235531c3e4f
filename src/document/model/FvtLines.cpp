#include "document/model/FvtLines.h"

#include "text/Scrambling.h"
#include "vector/model/VtgText.h"

namespace fvtlines {

bool lineOf(const EqVTG& drawing, QString& line, QString* error)
{
    line.clear();
    if (drawing.empty())
        return true;
    icVTG record = drawing.front();
    vtgtext::completeOffsetStrings(record);
    QString text;
    if (!vtgtext::writeRecord(record, ZoomView{}, text, error))
        return false;
    line = CoderChaine(text);
    return true;
}

EqVTG drawingOf(const QString& line, vtgtext::ReadStop* stop)
{
    if (stop)
        *stop = vtgtext::ReadStop{};
    if (line.isEmpty())
        return {};
    vtgtext::ReadSettings settings;
    settings.keepPenWidth = true;
    settings.maxRecords = 1; // a layer keeps the first record of its line
    return vtgtext::readDrawing(DecoderTexte(line), settings, stop);
}

} // namespace fvtlines
