#pragma once

#include "document/filters/FilterList.h"
#include "document/window/DocumentKeyCommands.h"

#include "records/FilterSettings.h"
#include "records/MarkRecords.h"

#include <QPointF>
#include <QString>
#include <qnamespace.h>

#include <optional>

// What the document windows ask of the areas that build on them: the layer
// panel, the blazon box, the snapshots, the grid, the reference marks, the
// reframing, the filters and the commands of the document keys
// (DocumentKeyCommands). Given to the document commands once the window is
// built (DocumentCommands::setHost).
class DocumentHost : public DocumentKeyCommands {
public:
    // The layer panel (Scbi): its rows rebuilt for the active document
    // (AfficherImagesDocument); the rows' looks after the current layer changed
    // (the current one selected, those associated with it marked); its rows freed.
    virtual void AfficherImagesDocument() = 0;
    virtual void showCurrentLayerRow() = 0;
    virtual void clearLayerRows() = 0;
    // The blazon box: it shows the active document's blazon (the prompt for
    // none), its words analysed at once. (What the user types in it is the
    // active document's blazon from the key on.)
    virtual void showBlazon(const QString& blazon) = 0;
    // The snapshots panel closed (HS00_Fermer).
    virtual void HS00_Fermer() = 0;
    // The file panel laid out for opening a document (operation 140), and the
    // opening of a recent file by path (true when it was opened).
    virtual void configureOpening() = 0;
    virtual bool openRecentFile(const QString& path) = 0;
    // The file panel laid out for saving the active document under another
    // name (File > Save as).
    virtual void saveUnderAnotherName() = 0;
    // The reference marks redrawn (REPE_Afficher), and their shapes placed again
    // after the zoom laid the document out.
    virtual void REPE_Afficher() = 0;
    virtual void placeMarks() = 0;
    // The grid of the active document drawn (true) or removed (DessinerGrille).
    virtual void DessinerGrille(bool shown) = 0;
    // The reframing borders placed again after a zoom: of the layer (modules 1
    // and 2, PlacerBordsImage) or of the document (module 5, PlacerBordsDocument).
    virtual void PlacerBordsImage() = 0;
    virtual void PlacerBordsDocument() = 0;
    // The filters of a document being closed: the filters panel keeps them when it
    // remembers its filters, a running batch macro takes them.
    virtual void documentClosing(const EnsFIL& filters) = 0;
    // The filters a document read takes instead of its own while the filters
    // are remembered (ckFiltMem); none otherwise.
    virtual std::optional<EnsFIL> rememberedFilters() const = 0;
    // The tool mode of the document windows (a cursor number: 40 moves layers),
    // set in both tool globals. (The file panel that chose an imported picture
    // closes itself.)
    virtual void setToolMode(int tool) = 0;
    // True while the file panel's page shows: Delete leaves the document alone.
    virtual bool GestionVisible() const = 0;
    // The filter pictures that documents' filter lists are read against (the
    // filters panel's lists); none listed without them.
    virtual FilterPictureLists filterPictures() const = 0;
    // The display of the active document was recomposed: the transformation
    // page follows its current layer.
    virtual void RemplirTransformation() = 0;
    // The reference marks: their rows rebuilt for the active document
    // (ReconstruireReperes); the row of one mark showing the record's position.
    // A mark dragged with Ctrl is the document window's own.
    virtual void ReconstruireReperes() = 0;
    virtual void showMarkEntry(const ElemREP& mark) = 0;
    // The mouse on the display while a module that paints on the layer is open
    // (the mouse detached from the editing tools): the press with its button
    // at a document point (display point / scale, not truncated), the release.
    virtual void C_MouseDown(Qt::MouseButton button, QPointF documentPoint) = 0;
    virtual void C_MouseUp() = 0;
};
