#pragma once

#include "document/filters/FilterList.h"
#include "document/window/DocumentKeyCommands.h"

#include "records/FilterSettings.h"
#include "records/MarkRecords.h"

#include <QPointF>
#include <QString>
#include <qnamespace.h>

#include <optional>

// What the document windows ask of the areas that build on them, one small
// seam per service; DocumentHost gathers them and is given to the document
// commands once the window is built (DocumentCommands::setHost).

// The layer panel (Scbi): its rows rebuilt for the active document
// (AfficherImagesDocument); the rows' looks after the current layer changed
// (the current one selected, those associated with it marked); its rows freed.
class LayerRowsSeam {
public:
    virtual ~LayerRowsSeam() = default;
    virtual void AfficherImagesDocument() = 0;
    virtual void showCurrentLayerRow() = 0;
    virtual void clearLayerRows() = 0;
};

// The blazon box: it shows the active document's blazon (the prompt for none),
// its words analysed at once. (What the user types in it is the active
// document's blazon from the key on.)
class BlazonSeam {
public:
    virtual ~BlazonSeam() = default;
    virtual void showBlazon(const QString& blazon) = 0;
};

// The snapshots panel closed (HS00_Fermer).
class SnapshotsSeam {
public:
    virtual ~SnapshotsSeam() = default;
    virtual void HS00_Fermer() = 0;
};

// The file panel for the documents: laid out for opening a document, the
// opening of a recent file by path (true when it was opened), laid out for
// saving the active document under another name (File > Save as); true while
// its page shows (Delete then leaves the document alone).
class DocumentFileSeam {
public:
    virtual ~DocumentFileSeam() = default;
    virtual void configureOpening() = 0;
    virtual bool openRecentFile(const QString& path) = 0;
    virtual void saveUnderAnotherName() = 0;
    virtual bool GestionVisible() const = 0;
};

// The reference marks and the grid: the marks redrawn (REPE_Afficher), their
// shapes placed again after the zoom laid the document out, their rows rebuilt
// for the active document (ReconstruireReperes), the row of one mark showing
// the record's position (a mark dragged with Ctrl is the document window's
// own); the grid of the active document drawn (true) or removed.
class MarksGridSeam {
public:
    virtual ~MarksGridSeam() = default;
    virtual void REPE_Afficher() = 0;
    virtual void placeMarks() = 0;
    virtual void ReconstruireReperes() = 0;
    virtual void showMarkEntry(const ElemREP& mark) = 0;
    virtual void DessinerGrille(bool shown) = 0;
};

// The reframing borders placed again after a zoom: of the layer (modules 1 and
// 2, PlacerBordsImage) or of the document (module 5, PlacerBordsDocument).
class ReframingSeam {
public:
    virtual ~ReframingSeam() = default;
    virtual void PlacerBordsImage() = 0;
    virtual void PlacerBordsDocument() = 0;
};

// The filters: those of a document being closed (the filters panel keeps them
// when it remembers its filters, a running batch macro takes them); those a
// document read takes instead of its own while the filters are remembered
// (ckFiltMem), none otherwise; the filter pictures that documents' filter lists
// are read against (the filters panel's lists), none listed without them.
class DocumentFiltersSeam {
public:
    virtual ~DocumentFiltersSeam() = default;
    virtual void documentClosing(const EnsFIL& filters) = 0;
    virtual std::optional<EnsFIL> rememberedFilters() const = 0;
    virtual FilterPictureLists filterPictures() const = 0;
};

// The tool mode of the document windows (a cursor number: 40 moves layers), set
// in both tool globals. (The file panel that chose an imported picture closes
// itself.)
class ToolModeSeam {
public:
    virtual ~ToolModeSeam() = default;
    virtual void setToolMode(int tool) = 0;
};

// The display of the active document was recomposed: the transformation page
// follows its current layer.
class TransformationSeam {
public:
    virtual ~TransformationSeam() = default;
    virtual void RemplirTransformation() = 0;
};

// The mouse on the display while a module that paints on the layer is open
// (the mouse detached from the editing tools): the press with its button at a
// document point (display point / scale, not truncated), the release.
class ModuleMouseSeam {
public:
    virtual ~ModuleMouseSeam() = default;
    virtual void C_MouseDown(Qt::MouseButton button, QPointF documentPoint) = 0;
    virtual void C_MouseUp() = 0;
};

// Every seam of the document windows, with the commands of the document keys.
class DocumentHost : public LayerRowsSeam,
                     public BlazonSeam,
                     public SnapshotsSeam,
                     public DocumentFileSeam,
                     public MarksGridSeam,
                     public ReframingSeam,
                     public DocumentFiltersSeam,
                     public ToolModeSeam,
                     public TransformationSeam,
                     public DocumentKeyCommands,
                     public ModuleMouseSeam {};
