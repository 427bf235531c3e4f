#pragma once

#include "vector/look/HoverTests.h"
#include "vector/model/VectorEditorState.h"

#include "records/DrawingRecords.h"

#include <QPoint>
#include <QString>

#include <array>

// What a tool of the editor may ask while it handles the mouse: the drawing
// with its selection and hover records, the keys held, the cursor, the trace
// operations, a commit of a history step, a redraw, and the few widgets of
// the editor page a gesture reads. Nothing else of the program is reached.
class EditorToolHost {
public:
    virtual ~EditorToolHost() = default;

    // The drawing, its selection, its hover records and the gesture's press.
    virtual VectorEditorState& state() = 0;
    // Shift, Ctrl and Alt as the main window's keys hold them.
    virtual bool shift() const = 0;
    virtual bool ctrl() const = 0;
    virtual bool alt() const = 0;
    // Set when the hover records are given from outside: no hit test runs.
    virtual bool manualHover() const = 0;
    // The number of the waiting tool (the one its command chose); the tool of a
    // cursor Ctrl or Alt armed is another.
    virtual int waitingTool() const = 0;
    // The cursor number of the canvas (the armed operation).
    virtual int cursor() const = 0;
    virtual void setCursor(int number) = 0;

    // A commit of an editing step (recorded or not), then the view repainted.
    virtual void commit(int step, bool record) = 0;
    // The view repainted whole; the view repainted where the gesture moves.
    virtual void redraw() = 0;
    virtual void redrawMoving() = 0;

    // The free transformation's frame: the hover under the pointer (which
    // sets the cursor) and the gesture step (phase 0 press, 1 move).
    virtual SurvolCadre frameHover(QPoint at) = 0;
    virtual void transformFrame(PointS p, int phase) = 0;
    // The free transformation ended, as its double click ends it.
    virtual void endFreeTransform() = 0;

    // The trace operations, each committing its own step.
    virtual void splitTrace(int anchor) = 0;
    virtual void insertPoint(PointS p) = 0;
    virtual void deletePoint(int anchor) = 0;
    virtual void joinTraces() = 0;
    virtual void cutTrace(PointS p) = 0;
    virtual void weldTraces(const std::array<HoverRecord, 2>& ends) = 0;
    virtual void makeCorner(int anchor) = 0;
    virtual void reverseTrace(int trace) = 0;
    // Appends an anchor at p to the trace being created.
    virtual void appendAnchor(PointS p) = 0;

    // The text panel: the text format a new trace takes; a trace's format
    // shown in the panel; the panel enabled for the selection.
    virtual ypol newTraceFormat() = 0;
    virtual void showTraceFormat(int trace) = 0;
    virtual void activateTextPanel() = 0;
    // The text box shows a trace's text (its change records no step).
    virtual void showTraceText(const QString& text) = 0;

    // The editor page: the background shown (ckarp), the background moving
    // with the drawing (tsxw_fixe), the rubber band; the waiting tool put down
    // (its button released, no tool waiting) once it has nothing left to act on.
    virtual bool backgroundShown() const = 0;
    virtual bool backgroundFollows() const = 0;
    virtual void showRubberBand(QPoint from, QPoint to) = 0;
    virtual void putDownTool() = 0;
};
