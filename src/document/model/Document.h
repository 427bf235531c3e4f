#pragma once

#include "document/model/DocumentEnvironment.h"
#include "document/model/FillPictureCache.h"
#include "document/model/Layer.h"
#include "document/model/LayerStamp.h"
#include "document/model/SavedArchive.h"

#include "records/FilterSettings.h"
#include "records/MarkRecords.h"
#include "pictures/Colours.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DialogService;
class DragComposition;
class RowSpans;
struct DescripteurPtg;
struct Bords;

// What a new document starts from.
struct NewDocumentSettings {
    QString CheminPtg;          // the document's .ptg path: its name is the file name less ".ptg"
    int Largeur = 0;
    int Hauteur = 0;
    bool EstEcu = true;         // shield document, else arms document
    // The white background layer ("Ecu" or "Fond") is added; false while a .ptg is
    // read or a batch macro prepares documents.
    bool withBackground = true;
    std::array<int, 6> Grille{}; // the main window's grid settings
    int IndexFiltreGeneralN = 0; // the general filter kept for new documents, else 0
    int IndexFiltreGeneralA = 0;
    float Echelle = 1.0f;       // see Document::initialScale
};

// Hooks through which the document window follows the model.
struct DocumentEvents {
    // The layers were added, removed or renumbered (the image panel is rebuilt).
    std::function<void()> layersChanged;
    // The display picture was rebuilt (the transformation panel and the memory
    // figure are refreshed).
    std::function<void()> displayRebuilt;
};

// One open composition: its layers, size, scale, working folder and the pictures
// it is composited into. Headless: the document window shows it. Every operation
// keeps the layers' pictures, masks and work files consistent.
class Document {
public:
    // A new document, or nothing with the reason: the size must be acceptable and
    // the name a plain file name (never "", "." or ".."), and a new document with
    // its background refuses a working folder that already exists.
    static std::unique_ptr<Document> create(DocumentEnvironment& env, const NewDocumentSettings& settings,
                                            QString* error = nullptr);

    // (height of the main window - 100) / document height: the scale a new
    // document is shown at.
    static float initialScale(int mainWindowHeight, int documentHeight);

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    DocumentEnvironment& environment() const { return m_env; }

    // --- Layers ----------------------------------------------------------------
    TInsv Images;
    int ImageCourante = -1; // -1 before the first layer exists

    int DerniereImage() const { return int(Images.size()) - 1; }
    bool isLayerIndex(int index) const { return index >= 0 && index <= DerniereImage(); }
    Insv* currentLayer() { return isLayerIndex(ImageCourante) ? &Images[std::size_t(ImageCourante)] : nullptr; }
    const Insv* currentLayer() const
    {
        return isLayerIndex(ImageCourante) ? &Images[std::size_t(ImageCourante)] : nullptr;
    }
    // Makes the layer current: Selection set on it and cleared on every other.
    void setCurrentLayer(int index);

    // True when no layer bears the name (ignoring the current layer for the second).
    bool NomImageLibre(const QString& name) const;
    bool NomImageLibreAutre(const QString& name) const;
    // "imag" + the image counter, the counter raised until no layer bears the name.
    QString NomImageParDefaut();

    // --- State -----------------------------------------------------------------
    int Hauteur = 0;
    int Largeur = 0;
    float Echelle = 1.0f;   // display scale = zoom percent / 100
    int NumeroVue = 0;      // the memorised composition in use
    int DerniereVue = 0;    // the highest composition memorised in this window
    QString DossierTravail; // working folder of the composition in use (ends in "/")
    QString CheminPtg;
    QString NomDocument;    // prefix of every work file
    QString TexteBlason;
    std::uint8_t EstEcu = 1;
    std::uint8_t Modifie = 0;
    std::uint8_t ModifieVue = 0;
    EnsFIL Filtres;
    std::array<int, 6> Grille{}; // divisions, left, right, top, bottom margins, colour
    int IndexFiltreGeneralN = 0; // row of the general filter's profile
    int IndexFiltreGeneralA = 0; // item of its strength
    QStringList ListeFil, ListeFge, ListeFvt;
    EnsREP ReperesDocument;
    // The fill pictures prepared for the element lists of the vector layers.
    TMapal Clics;

    // All of document size:
    // the rendered composition (previews, export, printing);
    QImage Composite;
    // the work record of the display (its picture and the display mask) and the
    // one of the rendering;
    Imfd Affichage;
    Imfd Rendu;
    // the display picture that the window shows: background, layers and frames.
    QImage Fond;
    // The current layer's frame as last computed by RecomposerImages.
    FramePoints PointsCadre;

    DocumentEvents events;

    // --- Paths -----------------------------------------------------------------
    // Sets CheminPtg, NomDocument and DossierTravail from the path; refuses (false,
    // nothing changed) a name that cannot be a folder name.
    bool setPath(const QString& cheminPtg, QString* error = nullptr);
    // DossierTemporaire + NomDocument + "/": the document's root working folder.
    QString rootFolder() const;
    // The folder of composition `number`: root + "sauv" + three digits + "/".
    QString folderOfComposition(int number) const;

    // Rewrites ListeFge: "<IndexFiltreGeneralN>¤<IndexFiltreGeneralA>", a negative
    // index being set to 0 first.
    void EcrireListeFge();
    // The descriptor of the document as it stands.
    DescripteurPtg descripteur() const;
    // Writes the descriptor (document name + ".tmp") into DossierTravail.
    bool EcrireDescripteur(QString* error = nullptr) const;

    // --- Archive -----------------------------------------------------------------
    // Each returns false with the message to show when it failed; the previous
    // archive is then left as it was and Modifie keeps its value. An archive made
    // read-only is never replaced ("Impossible d'écrire le fichier : " and its
    // path), and memory running out (std::bad_alloc) is a failure like another.
    // An archive someone else changed on disk is replaced only when
    // mayReplaceArchive allows it; a save its user declined there returns
    // false with an empty message.
    //
    // Writes the working folder of the composition in use (NumeroVue, 0..999) and
    // packs it into CheminPtg. The archive is written beside CheminPtg and takes
    // its place only when complete. A full save rewrites the sv and at picture of
    // every layer under the names the document and the layer give; a partial save
    // packs the ones the working folder holds under those names. Success clears
    // Modifie and ModifieVue and sets the environment's OuvertureReussie.
    bool EnregistrerDocument(bool full, QString* error = nullptr);
    // Copies the archive as last saved to `target`, its members renamed after the
    // target's name. A document never saved has no archive to copy: refused.
    bool EnregistrerCopie(const QString& target, QString* error = nullptr);
    // Packs the working folder of composition `number` of the archive
    // `archivePath` (after writing the descriptor and previews of the composition
    // in use) into `target`, its members renamed after the target's name.
    bool EnregistrerCopieVue(const QString& archivePath, const QString& target, int number,
                             QString* error = nullptr);
    // Writes the working folder of the composition in use without packing it:
    // descriptor, general filter, the layers' drawings (ListeFvt), pictures and
    // masks, previews. `whole` writes all a composition is read back from: the
    // filter lists and the sv picture of every layer too.
    bool EcrireDossierTravail(QString* error = nullptr, bool whole = false);
    // Replaces only the drawings, filter lists and previews of the archive (the
    // preview being the display picture), through the document's root working folder.
    bool MettreAJourFiltresPtg(QString* error = nullptr);
    // The same with `preview` as the composite and its preview, the drawings
    // list left out unless `withDrawings` (a batch macro changes only the filters).
    bool MettreAJourFiltresPtg(const QImage& preview, bool withDrawings, QString* error = nullptr);

    // What the archive held at the last save or reading: members of layers
    // unchanged since are carried over by the next save as they are, and a
    // file someone else wrote since is seen before it is replaced.
    SavedArchive savedArchive;
    // Whether the archive may be rewritten where it stands: true when it is
    // the file the document last read or wrote, when it was removed since (it
    // is simply written again) or when it is not the document's last archive
    // (a save under a new name). When someone else changed it since, the
    // environment's askChangedArchive asks: true when the user chose to
    // replace it (the document then carries nothing over from it), false when
    // not, with `error` left empty (the user has been told), or with the
    // reason when there is no one to ask. Every save, and every writer of
    // the archive of an open document, goes through it first.
    bool mayReplaceArchive(QString* error = nullptr);

    // Appends a layer read from an archive: link 0 becomes its index, the layer
    // counter grows. The pictures, mask, names and the rest are taken as given.
    int AjouterImageLue(Insv layer);

    // --- Adding and replacing layers -------------------------------------------
    // Adds a picture as a layer (or as the background when ModeInsertion says so)
    // and writes its work files. Returns the layer's index, or -1 when nothing was
    // added (empty or oversized picture, a name that cannot be part of a file
    // name). A layer added whose files could not be written is kept in memory and
    // `error` tells why.
    int AjouterImage(const QImage& picture, const QImage& second, const EqVTG* drawing,
                     const QString& kind, const QString& name, QString* error = nullptr);
    // The same without a second picture (added fields, library pictures, macros).
    int AjouterImageSource(const QImage& picture, const QString& name, const EqVTG* drawing,
                           const QString& kind, QString* error = nullptr);
    // Replaces the current layer's pictures after a resize, a rotation or a
    // transformation; its mask is rebuilt from the outline picture.
    bool RemplacerImage(const QImage& outline, const QImage& picture, bool rewriteAt,
                        QString* error = nullptr);
    // Installs a re-rendered vector layer into the current layer: `picture`
    // becomes its working and at pictures, `maskPicture` (brought to the
    // picture's size) its sv picture, and its mask is 100 where the mask picture
    // differs from the transparent colour, 0 where it equals it. Every work file
    // is rewritten. False, nothing changed, without a current layer or picture.
    bool RemplacerImageCourante(const QImage& picture, const QImage& maskPicture, QString* error = nullptr);
    // Writes layer `index`'s mask file (height x width).
    bool EnregistrerMasque(int height, int width, int index, QString* error = nullptr) const;

    // --- Reframing ------------------------------------------------------------------
    // Moves the borders of layer `index` (see Reframing.h) and rewrites its work
    // files; the mask keeps its opacities. False, nothing changed, for a size that
    // cannot be made.
    bool RecadrerImage(int index, const Bords& borders, bool opaque, QString* error = nullptr);
    // Cuts layer `index` to its content and moves it by the removed margins.
    bool RecadrerImageAuto(int index, QString* error = nullptr);
    // Puts the current layer at (x, y) with the size: a picture layer is first cut
    // to its content, then stretched; a vector layer only moves. False, nothing
    // changed, for a size that cannot be made or without a current layer.
    bool AppliquerFormat(int x, int y, int width, int height, QString* error = nullptr);
    // Moves the document's borders: new size, background redrawn, other layers moved.
    bool RecadrerDocument(const Bords& borders, QString* error = nullptr);

    // --- Transforming the current layer ----------------------------------------
    // Resamples the current layer to width x height (nearest neighbour) from its
    // at picture and its outline, so that repeated resizes never accumulate loss;
    // the at picture itself is kept. False, nothing changed, without a current
    // layer or for a size of 0 or one the pictures library refuses.
    bool RedimensionnerImage(int height, int width, QString* error = nullptr);
    // Turns the current layer's picture and outline by the angle (radians,
    // clockwise on screen; see TournerBitmap) and centres the turned layer on
    // `centre` (document pixels). The turned picture becomes the at picture too.
    bool TournerImageCourante(float angle, QPoint centre, QString* error = nullptr);
    // The current layer as it stands, its at and outline pictures read from
    // their work files when memory does not hold them: what restoreLayer needs
    // to put it back after a transformation. Empty without a current layer.
    std::optional<Insv> currentLayerKept() const;
    // Puts layer `index` back as `kept` and rewrites its four work files. False,
    // with the reason, when a file could not be written (the layer is put back in
    // memory all the same) or there is no such layer.
    bool restoreLayer(int index, const Insv& kept, QString* error = nullptr);

    // --- Layer clipboard -------------------------------------------------------
    // Copies layer n into clipboard slot k (the clipboard then has k + 1 slots).
    void CopierImage(int k, int n);
    // Appends a copy of slot k; returns its index, -1 when the slot is empty or
    // memory runs out (the layer begun is then removed with its files, `error`
    // says why).
    int CollerImage(int k, QString* error = nullptr);

    // --- Removing layers -------------------------------------------------------
    // The Delete key: the current picture is put on the system clipboard, then
    // the removal of the current layer is asked; the background is never removed
    // (a message says so). True when a layer was removed.
    bool SupprimerImageCourante(DialogService& dialogs);
    // Removes the current layer with its files (never the background).
    bool CouperImageCourante();
    // Removes the listed layers (decimal indexes) with their files.
    void SupprimerImages(const QStringList& indexes);
    // Removes the listed layers' records and files and renumbers the links.
    void RetirerImages(const QStringList& indexes);
    // The same without touching the files (the caller deletes them once it is
    // sure the change holds).
    void RetirerEnregistrements(const QStringList& indexes);
    // Removes the current layer's record; the nearest visible layer below becomes
    // current. False for the background, which stays.
    bool RetirerImageCourante();
    // Deletes layer n's four work files.
    void SupprimerFichiersImage(int n) const;

    // --- Rendering -------------------------------------------------------------
    // Renders the visible layers into Composite: mode 1 with both filters, mode 2
    // with the filters the display shows, any other mode without filters.
    void RendreComposite(int mode);
    // Rebuilds the display picture Fond from the layers in the chosen view, with
    // the frames of the current layer and its associates when asked.
    void RecomposerImages(bool avecCadre);
    // Paints the display background: the shield pattern or white.
    void PeindreFond();
    // A drag of the `moving` layers begins: until it ends, recomposeDragStep
    // rebuilds the display for their new places, composing again only what moves
    // (DragComposition) and leaving the filters out.
    void beginLayerDrag(std::vector<int> moving);
    // The display for the dragged layers' places, with the current layer's
    // frames: in parts in the full view, else (or when the layers changed
    // otherwise meanwhile) by RecomposerImages.
    void recomposeDragStep();
    // The drag ends: the kept records are dropped. True when a step left the
    // display without its filters: recomposeMoved then draws them.
    bool endLayerDrag();
    // Rebuilds the display after layers were moved and nothing else changed (an
    // arrow-key nudge, the end of a drag), with the same bytes as
    // RecomposerImages(true): when the display record holds the full view as it
    // was before the move, only the places the moved layers left and took are
    // composed again, and the filters run there (grown by how far they reach);
    // otherwise everything is recomposed.
    void recomposeMoved();

private:
    explicit Document(DocumentEnvironment& env);

    // Makes the work pictures document-sized when they are not.
    void prepareWorkPictures();
    // The slot a new layer goes to: a fresh record appended (the image counter
    // grows), or the background's slot emptied when ModeInsertion asks for it and
    // `mayReplaceBackground`.
    int placeForNewLayer(bool mayReplaceBackground);
    // A name for layer `slot`: the given one made unique among the other layers,
    // or "imag<n>" for an empty one.
    QString layerName(const QString& given, int slot);
    // The first steps of adding: the slot, kind, name, drawing and file names.
    int beginNewLayer(const QString& kind, const QString& name, const EqVTG* drawing);
    // The last steps: place, visibility, links and selection. The pictures and
    // the mask are set by the caller.
    void finishNewLayer(int slot);
    // How a replaced picture's mask is rebuilt from its outline: the outline rule
    // of program-made layers, the key of pictures from outside (as at their
    // import), or "differs from the transparent colour".
    enum class MaskRule { Outline, Keyed, DifferentFrom };
    // Replaces the current layer's picture (and its at picture when asked) and
    // outline picture, rebuilds its mask from the outline by the rule and
    // rewrites the work files.
    bool replaceCurrentPictures(const QImage& picture, const QImage& outline, bool rewriteAt, MaskRule maskRule,
                                QString* error);
    // Writes a picture into the working folder.
    bool writeWorkPicture(const QString& fileName, const QImage& picture, QString* error) const;
    // Puts a reframed layer at `index` and rewrites its work files and mask file.
    bool installReframed(int index, Insv layer, QString* error);
    void removeRecord(int index);
    // Draws the visible layers above the background over `work` (its mask cleared
    // first), then the general filter and the 3D filters when asked, then the
    // visible background, and lays the result over `ground` into `onto` (its
    // rows repeated down the picture): the filters never act on the background.
    void composeLayers(Imfd& work, QImage& onto, const QImage& ground, bool general, bool filters3D);
    // The rows of a display's ground, repeated down the picture: the shield
    // pattern tiled across `width`, or one white row when `white` or there is
    // no pattern (PeindreFond paints the same).
    QImage groundRows(bool white, int width) const;
    // Fond: the display record Affichage laid over the ground (white when
    // `white`), in bands on the engine's threads.
    void layDisplayOverGround(bool white);
    // A frame drawn over Fond: drawn again with the same values, it is gone.
    struct DrawnFrame {
        FramePoints points;
        ColorRef colour = 0;
        int width = 0;
    };
    // Sets PointsCadre from the current layer and, with `avecCadre`, draws its
    // frame and those of the layers linked to it over Fond; returns those drawn.
    std::vector<DrawnFrame> drawFrames(bool avecCadre);
    // What the display record holds after a composition of the full view: the
    // layers and the filters it was composed with.
    struct ShownComposition {
        std::vector<LayerStamp> layers;
        int width = 0, height = 0;
        bool general = false, filters3D = false;
        int generalRow = 0, generalItem = 0;
        qint64 profiles = 0;
        QStringList strengths;
        bool shield = false;
        EnsFIL filters;
        QString filterFolder;
        // The same but for the places of some layers.
        bool sameButPlaces(const ShownComposition& other) const;
    };
    ShownComposition shownNow(bool general, bool filters3D) const;
    // The display record composed again over the places `changed` (and as far
    // around them as the filters reach), the rest kept; the display picture
    // then laid again from the record.
    void recomposePlaces(const RowSpans& changed, bool general, bool filters3D);

    DocumentEnvironment& m_env;
    std::optional<ShownComposition> m_shown; // none when the record holds anything else
    struct KeptDisplay {
        Imfd record;
        ShownComposition shown;
    };
    struct LayerDrag {
        std::vector<int> moving;
        std::shared_ptr<DragComposition> parts; // made at the first step
        bool stepped = false;
        // The display record as the drag found it, while the steps compose
        // theirs in its place.
        std::optional<KeptDisplay> kept;
        // What the last step left: the keys of the display record's picture and
        // of Fond then, and the frames it drew over Fond. While both keys hold,
        // nothing was written over them since and the next step composes only
        // what moved.
        struct LastStep {
            qint64 display = 0, onto = 0;
            std::vector<DrawnFrame> frames;
        };
        std::optional<LastStep> last;
    };
    std::optional<LayerDrag> m_drag;
};
