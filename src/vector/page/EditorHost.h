#pragma once

#include "common/FileOperation.h"
#include "records/DrawingRecords.h"
#include "records/Geometry.h"

#include <QImage>
#include <QString>

// What the vector editor asks of the main window and of the areas beside it,
// one seam per service; EditorHost gathers them and is given to the area once
// the window is built (VectorEditorArea::setHost).

// The help window and the files of the program folder.
class EditorHelpSeam {
public:
    virtual ~EditorHelpSeam() = default;
    // The help window: shows a local page and remembers which page (20 help
    // topics, 21 exercises) it shows; hides it; the page shown, -1 when hidden.
    virtual void showHelpPage(const QString& path, int page) = 0;
    virtual void hideHelpPage() = 0;
    virtual int helpPageShown() const = 0;
    // Opens a file of the program folder with the desktop's opener; false when
    // it is missing or the opener could not open it.
    virtual bool OuvrirDocumentBase(const QString& relativeName) = 0;
};

// The main window around the editor's page: its pages, status bar, the interface blocked, the page built.
class EditorWindowSeam {
public:
    virtual ~EditorWindowSeam() = default;
    // Shows the editor page in the main window (page 6 of pgGESTION) or the
    // document drawing page again.
    virtual void showEditorPage() = 0;
    virtual void showDocumentPage() = 0;
    // The pointer's drawing coordinates, shown in the status bar as it moves.
    virtual void showPointerPosition(PointS drawing) = 0;
    // What a click of the tool under the pointer does next, in the status bar;
    // an empty text when the tool has nothing to say.
    virtual void showToolHint(const QString& text) = 0;
    // Unblocks (true) or blocks (false) the interface around a rebuild of the
    // thumbnail panel during a free transformation.
    virtual void BloquerInterface(bool enable) = 0;
    // Enables (true) or disables the actions of category 'Autor' and the flip
    // and rotate menu items.
    virtual void ActiverActionsAutor(bool enable) = 0;
    // Called once, when the editor page has just been made and filled.
    virtual void pageBuilt() = 0;
};

// The file panel and the output page: names proposed, pictures given to save or print.
class EditorFilePanelSeam {
public:
    virtual ~EditorFilePanelSeam() = default;
    // The file panel: the name box gets a name; the first free "base n" among
    // the folder's files of the mask.
    virtual void proposerNomFichier(const QString& name) = 0;
    virtual QString NomFichierLibre(const QString& folder, const QString& base, const QString& mask) = 0;
    // The drawing image goes to the output page and the file panel under the
    // operation (233 save, 834 print) with the proposed name.
    virtual void sortieDessin(FileOperation operation, const QImage& picture, const QString& name) = 0;
    // The text image goes to the output page and the file panel under the
    // operation (231 save, 832 print), named after the drawing (its name without
    // extension, empty when it has none).
    virtual void sortieTexte(FileOperation operation, const QImage& picture, const QString& name) = 0;
};

// The active document: the editor working on its vector layer, pictures and drawings added to it.
class EditorDocumentsSeam {
public:
    virtual ~EditorDocumentsSeam() = default;
    // True while the vector tools work on a vector layer of the active
    // document rather than on the editor page.
    virtual bool modeElementsDocument() const = 0;
    // The active document: whether there is one; a picture file added to it as
    // a new image. The drawing (read back from its text, centred on the
    // origin; `centre` the point of the editor's drawing it was centred on)
    // used on the shield: back into the layer it was taken from, in its place,
    // or a new vector layer of the active document; whether it has a document
    // to go to. The adders say whether a document took it.
    virtual bool documentActif() const = 0;
    virtual bool destinationDessin() const = 0;
    virtual bool ajouterImageDocument(const QString& path) = 0;
    virtual bool ajouterDessinDocument(const EqVTG& drawing, PointS centre) = 0;
};

// The catalogues: the drawings index's words, the texts' patterns.
class EditorCataloguesSeam {
public:
    virtual ~EditorCataloguesSeam() = default;
    // A word of the drawings index: its drawings are looked up by the
    // catalogues and reach the thumbnail panel.
    virtual void ChercherMotVtg(const QString& word) = 0;
    // The path of pattern n of the texts' pattern list (empty when there is none).
    virtual QString cheminMotif(int index) const = 0;
};

// Every seam of the vector editor.
class EditorHost : public EditorHelpSeam,
                   public EditorWindowSeam,
                   public EditorFilePanelSeam,
                   public EditorDocumentsSeam,
                   public EditorCataloguesSeam {};
