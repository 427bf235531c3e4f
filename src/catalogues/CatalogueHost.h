#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class DocumentWindowInterface;
class QKeyEvent;

// What the catalogues area (its boards, libraries, blazon box, registers and
// armorials) asks of the main window and of the areas beside it, one seam per
// service; CatalogueHost gathers them and is given to the area once the window
// is built (CatalogueArea::setHost).

// The active document: the window, pictures added to it, and its keys.
class CatalogueDocumentsSeam {
public:
    virtual ~CatalogueDocumentsSeam() = default;
    // The active document window, none when no document is active.
    virtual DocumentWindowInterface* activeDocument() = 0;
    // Adds a picture file to the active document (InsererImageFichier).
    virtual bool InsererImageFichier(const QString& path) = 0;
    // Adds a catalogue picture to the active document as a layer of kind "in"
    // named by the label made unique; the rows are rebuilt, the document is
    // modified and the move tool chosen.
    virtual bool AjouterImageCatalogue(const QImage& picture, const QString& label) = 0;

    // A key the document area answers (Ctrl, and Tab or Shift+Tab with it: the
    // next or the previous document) typed in another control of the window: it
    // goes to the active document window as if typed there; nothing when no
    // document is open.
    virtual void keyToDocuments(const QKeyEvent& key) = 0;
};

// The vector editor: its thumbnail panel and index words, drawings drawn and added.
class CatalogueEditorSeam {
public:
    virtual ~CatalogueEditorSeam() = default;
    // The vector editor's thumbnail panel, given the drawings of a word.
    virtual void V_AfficherVignettes(const QStringList& entries) = 0;
    // The vector editor's index word combo (cbVNDXn) takes the drawings index's
    // keys; nothing until the editor's page is made.
    virtual void remplirMotsVtg(const QStringList& keys) = 0;
    // The thumbnail of a drawing (plain .vtg text) drawn in 83 x 107
    // (V_DessinerVignette). Runs on the board's worker threads: it touches no
    // widget and no state of the window.
    virtual QImage V_DessinerVignette(const QString& vtgText) const = 0;
    // Adds a drawing (plain .vtg text) to the active document (E_VtgIntAjout),
    // under the name its cell shows; while the drawing editor is in front, to
    // the editor's drawing.
    virtual void E_VtgIntAjout(const QString& vtgText, const QString& name) = 0;
    // Empties the editor's thumbnail board scbVTG (board 1).
    virtual void clearEditorBoard() = 0;
};

// The window's pages.
class CataloguePagesSeam {
public:
    virtual ~CataloguePagesSeam() = default;
    // True while pgGESTION shows its first page (the documents).
    virtual bool gestionShowsDocuments() const = 0;
    // Shows the panel: title text 921 and the first page of pgModules.
    virtual void showListsPage() = 0;
    // Closes the registers page (the module switch's MODU_FermerDHZ).
    virtual void MODU_FermerDHZ() = 0;
};

// The file panel while the libraries are managed and an armorial is checked.
class CatalogueFilePanelSeam {
public:
    virtual ~CatalogueFilePanelSeam() = default;
    // While the libraries are managed: the folder list moves to a folder; the
    // cancel button takes a text.
    virtual void moveFolderList(const QString& folder) = 0;
    virtual void libraryCancelCloses(const QString& text) = 0;
    // A folder's thumbnail archive is brought in line with its pictures.
    virtual void SynchroniserPtb(const QString& folder) = 0;
    // The armorial check: the file chosen in the file panel (folder and name,
    // empty when none), and the panel's copy button, enabled when the check
    // found no error.
    virtual QString chosenArmorialFile() const = 0;
    virtual void enableArmorialCopy(bool enabled) = 0;
};

// The armorial panel: its file chosen, its page, the menus, the documents it draws.
class ArmorialPanelSeam {
public:
    virtual ~ArmorialPanelSeam() = default;
    // The file panel laid out for operation 908 (choosing an armorial text).
    virtual void showFilePanel() = 0;
    // The armorial panel's module page shown or put away.
    virtual void showPanel(bool shown) = 0;
    // The menus given back (true) or made busy but for the armorial's own
    // commands (false).
    virtual void enableMenus(bool enabled) = 0;
    // Closes the module page or panel shown (BANN_Modules).
    virtual void closeModulePanels() = 0;
    // The document window under the panel active again.
    virtual void reactivateDocument() = 0;
    // Makes and saves a new document of that path (arms: the arms' size, else
    // a shield's); false with the reason when the save failed (the document
    // already there is then kept).
    virtual bool drawDocument(const QString& path, bool arms, QString* error) = 0;
    // Opens the document of that path as the file panel opens a document.
    virtual void openDocument(const QString& path, bool arms) = 0;
    // True when a document of that file's name is open in a window.
    virtual bool documentOpen(const QString& path) const = 0;
    // Moves the document `from` to `to` (a file there is replaced), its members
    // renamed after its new name; false with the reason, both files as they were.
    virtual bool moveDocument(const QString& from, const QString& to, QString* error) = 0;
};

// Every seam of the catalogues area.
class CatalogueHost : public CatalogueDocumentsSeam,
                      public CatalogueEditorSeam,
                      public CataloguePagesSeam,
                      public CatalogueFilePanelSeam,
                      public ArmorialPanelSeam {};

// A host that answers nothing and does nothing: no document is active, nothing
// is chosen, drawn or added. The area's own until the window gives its host;
// a test's host overrides what it watches.
class QuietCatalogueHost : public CatalogueHost {
public:
    DocumentWindowInterface* activeDocument() override { return nullptr; }
    bool InsererImageFichier(const QString&) override { return false; }
    bool AjouterImageCatalogue(const QImage&, const QString&) override { return false; }
    void keyToDocuments(const QKeyEvent&) override {}
    void V_AfficherVignettes(const QStringList&) override {}
    void remplirMotsVtg(const QStringList&) override {}
    QImage V_DessinerVignette(const QString&) const override { return {}; }
    void E_VtgIntAjout(const QString&, const QString&) override {}
    void clearEditorBoard() override {}
    bool gestionShowsDocuments() const override { return true; }
    void showListsPage() override {}
    void MODU_FermerDHZ() override {}
    void moveFolderList(const QString&) override {}
    void libraryCancelCloses(const QString&) override {}
    void SynchroniserPtb(const QString&) override {}
    QString chosenArmorialFile() const override { return {}; }
    void enableArmorialCopy(bool) override {}
    void showFilePanel() override {}
    void showPanel(bool) override {}
    void enableMenus(bool) override {}
    void closeModulePanels() override {}
    void reactivateDocument() override {}
    bool drawDocument(const QString&, bool, QString*) override { return false; }
    void openDocument(const QString&, bool) override {}
    bool documentOpen(const QString&) const override { return false; }
    bool moveDocument(const QString&, const QString&, QString*) override { return false; }
};
