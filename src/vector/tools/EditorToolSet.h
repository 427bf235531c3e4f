#pragma once

#include "vector/tools/EditorTool.h"

#include <array>

// The editor's tools, one class per tool command (the hand, the background
// and the free transformation's frame are the tools of their own commands).

// "Créer les points" (V_CR01_Debutrace): a press appends an anchor to the
// trace being created and a drag pulls its handles; on an end anchor of
// another trace the creation continues it.
class CreateTool final : public EditorTool {
public:
    explicit CreateTool(EditorToolHost& host);
    void begin() override;
    void end() override;
    bool hoverTests() const override { return true; }
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
    void movingTraces(std::vector<int>& traces) const override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;

private:
    void startAnchor(PointS p);
    void continueTrace();
};

// "Sélection de points" (V_DE01_Selectpoint): a press on a point selects it
// and drags the selected anchors, elsewhere it draws a band that selects.
class PointsTool final : public EditorTool {
public:
    explicit PointsTool(EditorToolHost& host);
    void cancel() override;
    bool ownCursor(QPoint at, bool ctrl, bool alt, int& cursor) override;
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
    void movingTraces(std::vector<int>& traces) const override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
    void click(bool dragging) override;
    // A handle of a selected anchor is under the pointer: the inflexion tools take it.
    bool handleHovered() const { return m_handleHovered; }

private:
    bool pickSelectedHandle(QPoint at);
    bool m_handleHovered = false;
    yF3pts m_start; // the selected anchors at the press
};

// "Sélection de tracés" (V_DE02_Selecttrace): a press on a trace selects it
// and drags the selected traces, elsewhere it draws a band that selects.
class TracesTool final : public EditorTool {
public:
    explicit TracesTool(EditorToolHost& host);
    void cancel() override;
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
    void movingTraces(std::vector<int>& traces) const override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
    void click(bool dragging) override;

private:
    yTTrwc m_start; // the selected traces at the press
};

// "Inflexion symétrique" and "Inflexion dissymétrique" (V_DE03_InflexionUnif,
// V_DE04_InflexionSelect): a handle pulled, its opposite mirrored or kept; the
// symmetric one also drags a picked curve segment. The handles they take are
// those of the segment last pressed and, the tool chosen, those the points
// tool shows (of the selected anchors).
class InflexionTool final : public EditorTool {
public:
    InflexionTool(EditorToolHost& host, bool symmetric, const PointsTool& points);
    void cancel() override;
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
    void movingTraces(std::vector<int>& traces) const override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;

private:
    const bool m_symmetric;
    const PointsTool& m_points;
    bool m_segment = false;          // a segment is dragged rather than a handle
    bool m_ofSelection = false;      // the handle taken is a selected anchor's
    int m_trace = -1;                // the trace and handle taken
    int m_handle = -1;
    float m_oppositeLength = 0;
    std::array<PointS, 2> m_segmentStart{}; // the segment's handles at the press
};

// "Réunion de deux tracés" (V_DE05_ReunionT): two end anchors picked, joined.
class JoinTool final : public EditorTool {
public:
    explicit JoinTool(EditorToolHost& host);
    void begin() override;
    void end() override;
    bool hoverTests() const override { return true; }
    Drag press(const Press& p) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// "Scinder le tracé" (V_DE06_Scission): the trace split at an inner anchor.
class SplitTool final : public EditorTool {
public:
    explicit SplitTool(EditorToolHost& host);
    bool hoverTests() const override { return true; }
    Drag press(const Press& p) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// "Ajouter un point" (V_CR02_Ajoutpoint): a point inserted on the curve.
// This tool and the three below: with Ctrl a press retains the segment under
// the pointer instead.
class AddPointTool final : public EditorTool {
public:
    explicit AddPointTool(EditorToolHost& host);
    bool hoverTests() const override { return true; }
    bool curveUnderHandles() const override { return true; }
    Drag press(const Press& p) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// "Supprimer un point" (V_CR03_Supprpoint): the retained anchor removed.
class DeletePointTool final : public EditorTool {
public:
    explicit DeletePointTool(EditorToolHost& host);
    bool hoverTests() const override { return true; }
    Drag press(const Press& p) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// "Découper le tracé" (V_DE07_sciplus): the trace cut at a point of its curve.
class CutTool final : public EditorTool {
public:
    explicit CutTool(EditorToolHost& host);
    bool hoverTests() const override { return true; }
    bool curveUnderHandles() const override { return true; }
    Drag press(const Press& p) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// "Initialiser un point" (V_DE10_InitPT): the retained anchor made a corner.
class CornerTool final : public EditorTool {
public:
    explicit CornerTool(EditorToolHost& host);
    bool hoverTests() const override { return true; }
    Drag press(const Press& p) override;
};

// "Souder les deux tracés" (V_DE08_souder): two trace ends welded.
class WeldTool final : public EditorTool {
public:
    explicit WeldTool(EditorToolHost& host);
    bool hoverTests() const override { return true; }
    Drag press(const Press& p) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// "Déplacer tout le dessin" (the hand, also the space bar's): every trace
// dragged, the background with it when it is fixed to the drawing.
class HandTool final : public EditorTool {
public:
    explicit HandTool(EditorToolHost& host);
    void cancel() override;
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;

private:
    yTTrwc m_start;
};

// "Déplacer l'image de fond": the background picture dragged.
class BackgroundTool final : public EditorTool {
public:
    explicit BackgroundTool(EditorToolHost& host);
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
    Release release(const Press& pressed, QPoint at, int cursor, Drag drag, bool moved) override;
};

// The free transformation's frame: a press on a handle scales or stretches,
// outside it turns, on the centre it moves the pivot, inside it drags.
class FrameTool final : public EditorTool {
public:
    explicit FrameTool(EditorToolHost& host);
    void doubleClick(QPoint at) override;
    Drag press(const Press& p) override;
    void drag(QPoint at, PointS here, PointS d) override;
};
