#pragma once

#include "document/window/DocumentControls.h"
#include "document/model/DocumentEnvironment.h"
#include "document/window/ZoomBar.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class BackgroundWork;
class CursorTable;
class Document;
class DocumentHost;
class MainEnvironment;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class TFD;
class VectorLayers;
struct AppContext;
struct VectorEditorState;

// The document commands of the main window: the documents live in the MDI area,
// one document window (TFD) each. This object makes the windows, follows which
// one is active, asks their close questions and carries the zoom controls.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    DocumentCommands(MainEnvironment& env, QMdiArea* area, VectorEditorState& editor,
                     QObject* parent = nullptr);
    ~DocumentCommands() override;

    // The shared state every document reads, and the renderer of vector layers.
    DocumentEnvironment& environment() { return m_documentEnv; }
    VectorLayers& vectorLayers() { return *m_vectorLayers; }
    MainEnvironment& mainEnvironment() { return m_env; }
    AppContext& context();
    QMdiArea* area() const { return m_area; }

    // Brings the documents' shared state in line with the program: working base,
    // language texts, the shield pattern and general-filter profiles of the stock
    // pictures, the strengths of the general filter, the fill-picture folders of
    // the palette in use, the archive preferences (old format, pictures of vector
    // layers packed). Run at start-up and after a change of language or palette.
    void prepareEnvironment(const QImage& shieldPattern, const QImage& filterProfiles,
                            const QStringList& filterStrengths, const QString& currentPalette);

    // The main window's controls the windows read and set, handed over once.
    void setControls(const DocumentControls& controls) { m_controls = controls; }
    const DocumentControls& controls() const { return m_controls; }
    // What the windows ask of the areas built on them (DocumentHost.h; a host
    // that does nothing until the main window gives its own).
    void setHost(std::unique_ptr<DocumentHost> host);
    DocumentHost& host() const { return *m_host; }
    // The names of what the main window has not given.
    QStringList missingSeams() const;
    // The zoom controls (the main window places them).
    ZoomBar* zoomBar() const { return m_zoomBar.data(); }
    // The items of the picture's popup that every window shares (Dessiner,
    // Colorer l'image); the areas bind them.
    QAction* mpop10 = nullptr;
    QAction* mpop11 = nullptr;

    // ---- windows -------------------------------------------------------------
    // Puts a document made by the model into a new document window with the
    // caption: the main window's grid and marks boxes unchecked, the zoom shown,
    // the window cascaded (its restored place) and shown maximised, which makes it
    // the active document. Unless a document is being read, the blazon box shows
    // the prompt. Returns the window.
    TFD* CreerDocument(std::unique_ptr<Document> document, const QString& caption);
    // A new document of that path, size and kind, with the main window's grid and
    // the general filter when it is kept for the next drawings, in a new window;
    // none, with the reason, when the model refuses it.
    TFD* NouveauDocument(const QString& path, int width, int height, bool shield, QString* error = nullptr);
    // The active document takes the path and its name; false (nothing changed)
    // without one or for a name that cannot be a folder name.
    bool NommerDocument(const QString& path);
    // Reads the archive into a new window (the road of every opening). A failed
    // read is reported by the reader, makes no window and closes none. The layer
    // panel is rebuilt after a success. True when the document was opened.
    bool OuvrirPtg(const QString& path);
    // Adds the picture file as a new layer of the active document (the file
    // panel's import): a layer from outside ("ex", keyed on the transparent
    // colour) named after the file, made unique among the layers, appended on
    // top; the document is modified, the move tool chosen and the rows rebuilt.
    // False, reported, when the picture cannot be read or does not fit.
    bool InsererImageFichier(const QString& path);
    // Adds a catalogue picture to the active document in the same way: a layer
    // of the program's own ("in") named by the label made unique. False,
    // reported, when it does not fit; false without a document.
    bool AjouterImageCatalogue(const QImage& picture, const QString& label);

    // The active document window: the one last activated, remembered (cleared
    // when it closes), so that a command run while a page hides the document
    // area, which then has no current window, acts on the document that was
    // active when it started; none when no document is open.
    TFD* DocumentActif() const;
    // A window closes: it is no longer the active one or the last one.
    void windowClosing(const TFD* window);
    // The status bar names the active document (the file name of its window's
    // caption) after its caption; with no document left, both the document and
    // the position panels show their captions alone.
    void showActiveDocumentName();
    void clearStatusFields();
    // The blazon box shows the blazon of the active document window `active`,
    // the prompt when it has none or no document is left (null): every road
    // that makes a document active, or changes its blazon, shows it, so that
    // what the box writes back is the active document's own text.
    void showBlazon(const TFD* active);
    // The active document window for a command the user asked for; when none is
    // open, a message says so and none is given.
    TFD* documentForCommand() const;
    QList<TFD*> documentWindows() const;
    // A document of that file name (case counts, folder aside) is open.
    bool DocumentDejaOuvert(const QString& path) const;
    QMdiSubWindow* subWindowOf(const TFD* window) const;

    // "Ouvrir (.ptg)": opens a document through the file panel.
    void FI05_OuvrirPTG();
    // Opens a document from the recent-files menu.
    void FI00_OuverturePTGdepuisAnciens(const QString& path);
    // Asks every open document its close question, the active one first; Yes
    // saves at once. Only when none answered Cancel (nor failed to save) are they
    // all closed; otherwise every window stays and false is returned.
    bool closeAllDocuments();

    // ---- zoom ----------------------------------------------------------------
    // edZoom changed: an empty box or "0" shows "1"; the bar takes updZ's position
    // (and lays the document out), the document its scale; the marks are redrawn.
    void ZOOM_Change();
    // The bar moved: updZ shows the position, the active document takes the scale
    // and is laid out.
    void ZOOM_Glisse(int position);
    // updZ100 clicked: the zoom goes to the next or previous whole hundred.
    void ZOOM_Par100(int direction);
    // The whole document fits the scroll box (hnAF40).
    void ZOOM_TailleEcran();
    // The current layer fits the scroll box, less 5 % (hnAF41).
    void ZOOM_TailleImage();
    void AjusterZoomImage(int marginPercent);
    // The zoom controls show the window's scale; a percent that differs from the
    // one shown lays the active document out, as any zoom does.
    void showZoomOf(const TFD* window);

    // ---- state the windows share ---------------------------------------------
    // The window last active (another one becoming active loads its settings).
    QPointer<TFD> DernierDocumentActif;
    // The window whose scale the zoom controls show.
    QPointer<TFD> zoomShownFor;
    // A window was just activated: the next layout leaves the grid and marks.
    bool zoomActivated = false;
    // Set by the arms and shield drawing commands for one layout.
    bool zoomOneShot = false;
    // A document archive is being read into a window: no default layer, no rows.
    bool LecturePtgEnCours = false;
    // The pointer on the documents: the tool cursor shown over the picture (its
    // number is the tool); the filter notice no longer shown; the rotation being
    // dragged (radians); the counter of new mark names. (Shift and Ctrl held are
    // in the context's record of the keys.)
    int CurseurOutil = 0;
    bool AvisFiltresMasque = false;
    float AngleRotation = 0;
    int CompteurReperes = 0;
    // The program's cursors, which the windows set on their pictures (the main
    // window hands its table over; without one the tool number is kept all the
    // same).
    const CursorTable* cursorTable = nullptr;

private:
    // The question asked before a save replaces the document's archive that
    // someone else changed on disk (DocumentEnvironment::askChangedArchive):
    // replace it, save the document under another name (the file panel's save
    // as, once the command that saved is over), or save nothing. Under a batch
    // macro, whose document has no window: replace it or leave it as it is.
    ChangedArchiveAnswer askChangedArchive(const Document& doc);
    // Appends the picture above the layers of the window's document (the road of
    // InsererImageFichier and AjouterImageCatalogue).
    bool appendPictureLayer(TFD& window, const QImage& picture, const QString& name, bool fromCatalogue);
    void subWindowActivated(QMdiSubWindow* sub);
    // Places a new window as the cascade asks (its restored geometry).
    void cascade(QMdiSubWindow* sub, const Document& document);
    void bindZoom();

    MainEnvironment& m_env;
    QMdiArea* m_area;
    DocumentEnvironment m_documentEnv;
    // Saves and readings of documents run through it, with their progress window.
    std::unique_ptr<BackgroundWork> m_background;
    std::unique_ptr<VectorLayers> m_vectorLayers;
    DocumentControls m_controls;
    std::unique_ptr<DocumentHost> m_ownHost;
    DocumentHost* m_host = nullptr;
    QPointer<ZoomBar> m_zoomBar;
    QPointer<TFD> m_activated;
};
