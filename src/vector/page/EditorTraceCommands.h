#pragma once

#include "vector/model/VectorEditorState.h"

#include "vector/look/HoverTests.h"

#include <QObject>
#include <QString>
#include <QStringList>

class VectorEditorArea;

// The editor's trace editing commands: each runs its operation on the
// drawing and commits the step it returns.
class EditorTraceCommands : public QObject {
    Q_OBJECT
public:
    explicit EditorTraceCommands(VectorEditorArea& area);

    // Each runs the operation on the drawing and commits its step; the anchor
    // arguments are point indexes.
    void V_ScinderTrace(int anchor);
    void V_InsererPointClic(PointS p);
    void V_SupprimerPoint(int anchor);
    void V_ReunirTraces();
    void V_DecouperTrace(PointS p);
    void V_SouderTraces(const std::array<HoverRecord, 2>& ends);
    void V_FaireAngle(int anchor);
    // Reverses the trace's direction (continuing it from its first anchor);
    // the gesture's own commit records the step.
    void V_InverserTrace(int trace);
    // The automatic weld (after a count and a confirmation) and the commands
    // on the selected anchors: fold their handles, gather them, snap them onto
    // the nearest curve.
    void V_DE09_soudure();
    void V_DE10_InitPT();
    void V_DE11_Coord();
    void V_DE12_Ajust();

private:
    VectorEditorArea& m_area;
};
