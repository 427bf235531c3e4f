#pragma once

#include "document/model/FillPictureCache.h"
#include "document/model/VectorRendering.h"

#include "records/DrawingRecords.h"
#include "records/ElementList.h"
#include "pictures/FillPictures.h"

#include <QPointF>
#include <QString>

class Document;
struct DescribedLayer;
struct VectorEditorState;

// The vector-layer operations of the main window and the working state they
// share: the drawing being rendered, its element list and the two pictures of the
// last render. Headless: the commands that create, restore and change vector
// layers (and the archive reader) fill the state and call these operations on the
// active document. An operation given no document does nothing.
//
// A layer is always rendered one drawing unit to one pixel: its screen points are
// computed at zoom 1 for the render, whatever zoom the editor shows.
class VectorLayers {
public:
    explicit VectorLayers(VectorEditorState& editor);

    // Where the fill pictures are found; the owner keeps the current palette.
    FillFolders dossiers;
    // The drawing being rendered (only its first record is used).
    EqVTG DessinCalque;
    // The element list being replayed.
    LesClics ClicsTravail;
    // The pictures of the last render, for the caller to install.
    RenduVtg Rendu;
    // Every fill click met by PreparerMotifsCalque, with the render size in place
    // of its point (the archive reader sizes its fill pictures from it).
    LesClics ClicsMotifs;
    // Set while the vector tools work on a vector layer of the active document.
    bool ModeElementsDocument = false;

    // Replays ClicsTravail over the picture, with the document's fill pictures.
    void AppliquerElements(const Document* doc, QImage& picture, bool maskPass) const;
    // Why the last render gave Rendu no pictures, for the layer `name`: an
    // element list whose replay passes its budget is said in the user's words,
    // with its clicks and the picture's size; any other reason is `otherwise`.
    QString renderFailure(const Document& doc, const QString& name, const QString& otherwise) const;
    // ClicsTravail := the list of DessinCalque's header string 3; renders
    // DessinCalque into Rendu (null pictures when its box cannot be allocated).
    // Without a document the clicks are not replayed.
    void RendreDessinCalque(const Document* doc);
    // Recomputes DessinCalque's screen points at the editor's zoom.
    void PointsTracesVersEcran();
    // Rebuilds the document's fill pictures for the drawing at width x height.
    void PreparerMotifsCalque(Document& doc, int width, int height, const EqVTG& drawing);
    // Renders the current layer of the document from its drawing and installs the
    // pictures; the document is recomposed and marked modified. False (nothing
    // changed) without a current vector layer or when the render cannot be made.
    bool RendreImageVtg(Document* doc, QString* error = nullptr);
    // Gives DessinCalque its first element list and renders it into Rendu: the
    // editor's zoom becomes 1; an empty ClicsTravail becomes one transparent-zone
    // click 5 units inside the box's top-left corner (the outside of the outline
    // is transparent), else header string 3 takes ClicsTravail's text.
    void InitialiserElementsVtg(const Document* doc);
    // Scales the drawing to a rendered size of newWidth x newHeight (see
    // vectorgeometry::resize) and gives the current layer a copy of it.
    void RedimensionnerDessin(Document* doc, EqVTG& drawing, int newWidth, int newHeight);
    // Turns the drawing by the angle in radians (see vectorgeometry::rotate),
    // gives the current layer a copy of it and moves the layer so that its centre
    // stays in place. The caller re-renders.
    void TournerDessin(Document* doc, EqVTG& drawing, float angle);
    // Flips (1 top to bottom, 2 left to right) or turns by a quarter (3, 4) the
    // current layer's drawing and re-renders it; a quarter turn moves the layer by
    // half the difference of its width and height so that its centre stays.
    void RetournerImageVtg(Document* doc, int mode);
    // Adds a vector layer read from an archive or a memorised composition: the
    // plain drawing text is read (pen width kept), given its element list and
    // rendered with the document's fill pictures (its Clics), then appended as a
    // program-made layer under the described name, place, flags and links (link 0
    // its own index). The document is marked modified. Returns the new layer's
    // index, or -1 with the reason when the drawing cannot be rendered or added.
    int RestaurerImageVtg(Document& doc, const QString& text, const DescribedLayer& described,
                          QString* error = nullptr);
    // The same with the element list already read (the archive reader reads each
    // list once): `clicks` is the list the drawing's header string 3 holds.
    int RestaurerImageVtg(Document& doc, const QString& text, LesClics clicks, const DescribedLayer& described,
                          QString* error = nullptr);

    // The name a new layer takes from a drawing: the file name without extension
    // of header string 0 when it names a path ("/" or "\\"), else that string
    // itself; when it is empty, the file name without extension of the editor's
    // path. A name that cannot name a file is cleaned (nomCalqueDeFichier).
    static QString nomCalqueDuDessin(const EqVTG& drawing, const QString& editorPath);
    // Adds DessinCalque, rendered in Rendu, as a new vector layer of the document
    // (appended, whatever the insertion mode), named after the drawing and made
    // unique, with its left and top at viewCentre plus those of the drawing's box,
    // so that the drawing sits on the view's centre (document units). The layer
    // becomes current and the document is modified. Returns its index, or -1 with
    // the reason (nothing added).
    int AjouterImageVtg(Document& doc, QPointF viewCentre, const QString& editorPath, QString* error = nullptr);
    // Gives layer `index` (1 and above) the drawing (read back from its text,
    // centred on the origin) in place of its own, the drawing's origin lying
    // at `moved` in the layer's drawing as it was (drawing units): given its
    // first element list, its clicks moved with its traces, shown at the
    // layer's scale and rendered with the document's fill pictures. The traces
    // keep their size and place on the shield: the layer's frame follows the
    // drawing's extent. The layer keeps its name and plane and becomes the
    // current one; the document is recomposed and modified. False with the
    // reason when there is no such layer or the render cannot be made.
    bool RemplacerDessinCalque(Document& doc, int index, const EqVTG& drawing, PointS moved = {},
                               QString* error = nullptr);
    // Adds a built-in drawing from its plain .vtg text: read with the pen width
    // of 3, given its first element list, rendered with the document's fill
    // pictures, then AjouterImageVtg. -1 with the reason when the text holds no
    // record or the drawing cannot be rendered or added.
    int AjouterDessinInterne(Document& doc, const QString& text, const QString& name, QPointF viewCentre,
                             QString* error = nullptr);

private:
    // Gives DessinCalque its first element list from ClicsTravail (see
    // InitialiserElementsVtg) without rendering.
    void giveFirstElements();
    // Renders DessinCalque with ClicsTravail as it stands into Rendu.
    void renderWithClicks(const Document* doc);
    // Recomputes screen points at the editor's zoom and hands a copy of the
    // drawing to the current layer; false without one.
    bool installDrawing(Document* doc, EqVTG& drawing);

    VectorEditorState& m_editor;
};
