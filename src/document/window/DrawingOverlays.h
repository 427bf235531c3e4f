#pragma once

#include "pictures/Pixels.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class Document;

// One overlay of the drawing module: a document-sized picture the tools paint
// on, apart from the layer until the work is validated. A drawing overlay ("d")
// carries paint: its mask is 100 where it has some. A cut overlay ("s") carries
// red where the layer is to be cut away.
struct Ensv {
    QImage picture;
    QString name;
    QString kind; // "d" drawing overlay, "s" cut overlay
    std::uint8_t current = 0;
    std::uint8_t active = 1;
    Trans mask;
};
using TEnsv = std::vector<Ensv>;

namespace overlays {
// The tools (their numbers).
constexpr int kPencil = 700;
constexpr int kLine = 701;
constexpr int kEraser = 702;
constexpr int kPickColour = 703;
constexpr int kCutPolygon = 704;
// The cursors the tools show.
constexpr int kPencilCursor = 62;
constexpr int kLineCursor = 61;
constexpr int kEraserCursor = 60;
constexpr int kPickCursor = 32;
constexpr int kPolygonCursor = 64;
constexpr int kCloseCursor = 65;
// Colours: a drawing overlay's empty colour, the cut mark, white.
inline constexpr PixelRGB kEmpty = FaireRGB(1, 2, 254);
inline constexpr PixelRGB kCutMark = FaireRGB(255, 0, 0);
inline constexpr PixelRGB kWhite = FaireRGB(255, 255, 255);
} // namespace overlays

// The overlays of the drawing module and the state of its tools. They are made
// for one document and its size: every operation given another document (or the
// same one resized) does nothing, so paint never lands in another layer or out
// of bounds. The list is emptied when the module closes.
class DrawingOverlays {
public:
    // The texts of the overlay names (567, 568).
    QString drawingName = QStringLiteral("calque dessin");
    QString cutName = QStringLiteral("calque de suppression");

    // Starts the module on the document: the list emptied, no tool drawing.
    void begin(const Document& doc);
    // Ends it: the list emptied and tied to no document.
    void end();
    bool isFor(const Document& doc) const;
    bool isOpen() const { return m_owner != nullptr; }
    QSize size() const { return m_size; }

    // ---- the list ----------------------------------------------------------------
    TEnsv CalquesDessin;
    int CalqueDessinCourant = -1;
    int NumeroCalqueDessin = 0;
    int DernierCalqueDessin() const { return int(CalquesDessin.size()) - 1; }
    Ensv* current();

    // Adds an overlay of kind "d" (filled with the empty colour) or "s" (white),
    // made current and active; its index, -1 when the module is not open or the
    // picture cannot be made.
    int AjouterCalqueDessin(const QString& kind);
    // Exchanges the current overlay with the next (forward) or previous one; the
    // current index follows it. False at the end of the list.
    bool DESS_PlanAvantEx();
    bool DESS_PlanArriereEx();
    // Removes the current overlay when there are two or more; the one below (or
    // overlay 0) becomes current and active.
    bool removeCurrent();
    // True when an active overlay carries something Confirm would merge: paint
    // on a drawing overlay or a cut mark on a cut overlay.
    bool carriesWork() const;
    // Makes overlay k current; true when that changed which one is.
    bool DESS_ChoixCalq(int k);
    // Sets overlay k active or not.
    bool DESS_CalqActiver(int k, bool active);

    // ---- the tools ---------------------------------------------------------------
    struct Pen {
        int width = 1;
        PixelRGB colour = FaireRGB(0, 0, 0);
    };
    int tool = overlays::kPencil;
    int cursor = overlays::kPencilCursor;
    bool drawing = false;
    QPoint lineStart;
    QPoint lineEnd;
    std::vector<QPoint> polygon;
    bool polygonOpen = false;
    // The last colour the pick tool read.
    PixelRGB picked = overlays::kWhite;

    // Chooses a tool; true when the pencil, line or eraser was chosen while the
    // current overlay cuts (text 287 is then due and a drawing overlay is added).
    bool DESS_TraiterOuts(int toolNumber);

    // The mouse on the document, in document pixels. `display` is the picture the
    // window shows (document-sized), painted at once; `constrain` keeps lines and
    // polygon sides on their dominant axis. Each returns the rectangle of the
    // display it changed (empty for none), clipped to the document.
    QRect DESS_MouseDown(const Document& doc, QPoint at, const Pen& pen, bool constrain, double scale,
                         QImage& display);
    QRect DESS_MouseMove(const Document& doc, QPoint at, const Pen& pen, bool constrain, double scale,
                         QImage& display);
    // True when the display must be composed again.
    bool DESS_MouseUp(const Document& doc, QPoint at, const Pen& pen, bool constrain, bool invert);

    // The rubber line and the open polygon, for the window to draw over the
    // picture: the segments in document pixels.
    std::vector<std::pair<QPoint, QPoint>> guideSegments() const;

    // The record the display is composed in, kept from one display to the next
    // (its memory taken once).
    Imfd composed;

private:
    void paintDot(QImage& picture, QPoint at, const Pen& pen, QRect& touched) const;
    void paintLine(QImage& picture, QPoint from, QPoint to, const Pen& pen, QRect& touched) const;
    QRect pencil(Ensv& overlay, QImage& display, QPoint at, const Pen& pen);
    QRect erase(QPoint at, double scale);
    void markPainted(Ensv& overlay) const;
    void pick(const QImage& display, QPoint at);
    void closePolygon(bool invert);
    void resetPolygon();

    const Document* m_owner = nullptr;
    QSize m_size;
    QPoint m_pointer;
    // The last point of the pencil's stroke, once the stroke has one.
    bool m_pencilDown = false;
    QPoint m_pencilLast;
};

// Composes the display of the drawing module: the layer under work with the
// active overlays over it (cut overlays remove, drawing overlays paint), the
// document composed around it in the view chosen, laid on a white display
// picture with the current layer's dotted frame. `cl` and `sv` are the layer's
// work pictures as the module opened them. Nothing for another document.
void ComposerCalquesDessin(Document& doc, DrawingOverlays& overlays, const QImage& cl, const QImage& sv);

// Merges the active overlays into the current layer: cut overlays set its mask to
// 0 and its pictures to red under their red pixels, drawing overlays copy their
// painted pixels with mask 100. The layer's files are replaced together; on a
// failure (reported in `error`) the layer and its files are as they were. The
// document is modified.
bool DESS_Valider(Document& doc, DrawingOverlays& overlays, QString* error = nullptr);
