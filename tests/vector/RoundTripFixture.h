#pragma once

#include "vector/model/DrawingFiles.h"
#include "vector/model/DrawingOperations.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"

#include <QSize>
#include <QString>

#include <gtest/gtest.h>

// A drawing file opened the way the editor opens it, on a page of a given size,
// then saved again with no edit, and both files read back at the origin.
namespace roundtrip {

// The traces of a drawing file read at the origin; empty (with a failure) when
// it does not read.
inline Tracet tracesOf(const QString& path)
{
    QString text;
    EXPECT_TRUE(readVtgFileText(path, text)) << path.toStdString();
    const EqVTG drawing = vtgtext::readDrawing(text, {});
    return drawing.empty() ? Tracet() : drawing.front().Traces;
}

// Opens `path` on a page of `page` at zoom 1 (a new drawing of the page's size,
// the file read at the page's centre and merged into it) and saves it as the
// editor does (the reading centre taken from the work picture, the normalised
// copy written) to `saved`. False (with a failure) when a step failed.
inline bool openAndSave(const QString& path, QSize page, const QString& saved)
{
    VectorEditorState state;
    NewDrawingSettings settings;
    settings.canvas = page;
    V_NouveauDessin(state, settings);
    state.CalculerCentreImage(page, true);
    if (!readDrawingFile(state, path).ok()) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return false;
    }
    V_FusionnerDessin(state, true, true, true);
    state.CalculerCentreImage(state.BmpTravailVtg.size(), true);
    QString error;
    if (!ecrireDessin(state, V_NormaliserDessin(state), saved, &error)) {
        ADD_FAILURE() << "cannot save " << saved.toStdString() << ": " << error.toStdString();
        return false;
    }
    return true;
}

// Where two drawings' traces first differ ("trace 2, point 7: (-49.5, 3) became
// (-50, 3)"); empty when they hold the same points.
inline QString firstDifference(const Tracet& before, const Tracet& after)
{
    if (before.size() != after.size())
        return QStringLiteral("%1 traces became %2").arg(before.size()).arg(after.size());
    for (std::size_t t = 0; t < before.size(); ++t) {
        const std::vector<PointS>& a = before[t].Points;
        const std::vector<PointS>& b = after[t].Points;
        if (a.size() != b.size())
            return QStringLiteral("trace %1: %2 points became %3").arg(t).arg(a.size()).arg(b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return QStringLiteral("trace %1, point %2: (%3, %4) became (%5, %6)")
                    .arg(t)
                    .arg(i)
                    .arg(double(a[i].x), 0, 'g', 9)
                    .arg(double(a[i].y), 0, 'g', 9)
                    .arg(double(b[i].x), 0, 'g', 9)
                    .arg(double(b[i].y), 0, 'g', 9);
    }
    return {};
}

// Pages of both parities on each axis: the centre a file is read to falls on a
// whole unit or on a half.
inline const QSize kPages[] = {QSize(800, 600), QSize(801, 600), QSize(800, 601), QSize(801, 601)};

} // namespace roundtrip
