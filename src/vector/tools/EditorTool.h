#pragma once

#include "vector/tools/EditorToolHost.h"
#include "vector/tools/ToolIdentity.h"

#include <QPoint>
#include <Qt>

#include <utility>
#include <vector>

// One tool of the editor, named by its identity. Its life: chosen by its
// command (begin) and left for another tool or none (end); while it waits it
// arms its cursors as the pointer moves and hears the modifier keys; the mouse
// handlers of the canvas (V_IMDV_MouseDown, V_IMDV_MouseMove, V_IMDV_MouseUp,
// V_IMDV_Clic, V_IMDV_DblClic) hand the press, the drag, the release, the click
// and the double click to the tool whose cursor is armed; a gesture dropped
// without its release is cancelled. A tool overrides only what it does
// differently from doing nothing.
class EditorTool {
public:
    // What a press started.
    enum class Drag { None, Move, Band };
    // What a release commits: the step (0 none), whether it is recorded, the
    // redraw mode (-1: the mode as it stands), and whether the traces the drag
    // moved are all it changed.
    struct Release {
        int step = 0;
        bool record = false;
        int mode = -1;
        bool onlyMoved = false;
    };
    // The press as the handlers saw it.
    struct Press {
        QPoint at;           // the canvas pixel
        PointS here;         // its drawing point
        Qt::MouseButton button = Qt::LeftButton;
        int cursor = 0;      // the armed cursor
    };

    EditorTool(EditorToolHost& host, ToolIdentity identity) : m_host(host), m_identity(std::move(identity)) {}
    virtual ~EditorTool() = default;
    EditorTool(const EditorTool&) = delete;
    EditorTool& operator=(const EditorTool&) = delete;

    const ToolIdentity& identity() const { return m_identity; }
    // Whether this tool is the waiting one (not reached by a cursor Ctrl or Alt armed).
    bool isWaiting() const { return m_host.waitingTool() == m_identity.id; }

    // Chosen by its command; left (another tool chosen, or none). A tool
    // chosen again ends and begins again.
    virtual void begin() {}
    virtual void end() {}
    // The gesture this tool took is dropped without its release (a new
    // drawing, a save, the tools released).
    virtual void cancel() {}
    // A key pressed or released while the tool waits; true when the tool
    // took it (the editor then does nothing more with it).
    virtual bool keyPress(int /*key*/) { return false; }
    virtual bool keyRelease(int /*key*/) { return false; }

    // While waiting: whether the pointer's moves run the hit tests, and a
    // cursor of the tool's own where the pointer stands (false: the common
    // choice by the hover records).
    virtual bool hoverTests() const { return false; }
    // Whether the tool acts on the lit curve and takes no handle: a handle
    // under the pointer then hides no curve from its hover tests.
    virtual bool curveUnderHandles() const { return false; }
    virtual bool ownCursor(QPoint /*at*/, bool /*ctrl*/, bool /*alt*/, int& /*cursor*/) { return false; }

    virtual Drag press(const Press&) { return Drag::None; }
    // A move with the button held: d is the move from the press (drawing units).
    virtual void drag(QPoint /*at*/, PointS /*here*/, PointS /*d*/) {}
    // The traces the drag moves (the others are kept painted).
    virtual void movingTraces(std::vector<int>& /*traces*/) const {}
    // `drag` is what this tool's press started (None when another took it);
    // `moved` whether the pointer left the press point.
    virtual Release release(const Press& /*pressed*/, QPoint /*at*/, int /*cursor*/, Drag /*drag*/, bool /*moved*/)
    {
        return {};
    }
    // The click, between the press and the release.
    virtual void click(bool /*dragging*/) {}
    // A double click of the armed cursor's tool, before the press it brings.
    virtual void doubleClick(QPoint /*at*/) {}

protected:
    EditorToolHost& host() { return m_host; }
    VectorEditorState& state() { return m_host.state(); }
    const VectorEditorState& state() const { return m_host.state(); }

private:
    EditorToolHost& m_host;
    const ToolIdentity m_identity;
};
