#pragma once

#include "records/DrawingRecords.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class DocumentCommands;
class MainEnvironment;
class ModuleSwitch;
class QAction;
class QMenu;
class QWidget;
class TFD;
class VectorEditorArea;

// The main window's commands on the vector layers of the active document: the
// built-in drawings (the full field, a drawing of the libraries panel's board), the
// pixelising of a layer and the opening of a layer's drawing in the editor.
class VectorLayerCommands : public QObject {
    Q_OBJECT
public:
    VectorLayerCommands(MainEnvironment& env, DocumentCommands& documents, VectorEditorArea& editor,
                        ModuleSwitch& modules, QObject* parent = nullptr);

    // Adds mnVT10, mnTC07 and mnTC08 to the menu and binds them.
    void addMenuItems(QMenu* menu);

    // Adds the built-in full-field drawing as a new vector layer.
    void E_ChampVTG();
    // Adds a built-in drawing (its plain .vtg text, as the libraries panel's
    // drawings board hands it) as a new vector layer; an empty text does
    // nothing. While the drawing editor is in front, the editor takes its
    // traces into its drawing instead (or says why it cannot).
    void E_VtgIntAjout(const QString& plainText, const QString& name = QString());
    // Adds the layer commands' drawing (DessinCalque, rendered in Rendu) as a new
    // layer centred on the active document's view; the panel is rebuilt. False
    // (reported) when it could not be added.
    bool AjouterImageVtg();
    // The current vector layer becomes a plain picture layer: it keeps its
    // picture and mask and loses its drawing, after a confirmation. Refused on
    // the background (text 800) and on a layer without drawing (text 363).
    void E_Pixelliser();
    // Opens the current layer's drawing in the editor (layers 1 and above that
    // have one); the layer and its document are remembered for the way back.
    void E_TC08_ModifierVtg();
    // Opens the editor in document mode on a copy of the drawing: the layer's
    // own drawing is never touched by the editor. The editor starts a new
    // drawing, merges the copy into it (nothing selected, its colours and
    // background taken), shows the header's settings, zooms out until the
    // whole drawing shows and gives the canvas the keys; that drawing is the
    // history's one start step.
    void EditerDessinCalque(const EqVTG& drawing);
    // The editor's drawing (read back from its text, centred on the origin)
    // used on the shield; `centre` is the point of the editor's drawing it was
    // centred on. Taken from a layer and still that drawing, it goes back into
    // that layer of its own document, whichever document is active, after a
    // composition step (Compositions > Previous gives the layer its drawing
    // back): its traces keep their size and place on the shield, the layer's
    // frame follows them. When that layer or document is gone the user is told
    // and may add it as a new layer of the active document. A drawing from
    // elsewhere is a new layer of the active document. False when nothing took
    // it.
    bool UtiliserDessin(const EqVTG& drawing, PointS centre);
    // True when a drawing used now has a document to go to: the active one, or
    // the one its layer came from.
    bool destinationDessin() const;
    // Opens the editor in document mode without a layer's drawing.
    void AccesEditeurVtg();

    // The board's entries from the plain lines of the drawings catalogue: the
    // file name, "$!!$" and the scrambled drawing text; lines without their
    // four fields are left out.
    static QStringList builtInEntries(const QStringList& catalogueLines);

    QAction* mnVT10 = nullptr;
    QAction* mnTC07 = nullptr;
    QAction* mnTC08 = nullptr;

private:
    // The layer the editor's drawing was taken from: its document's window and
    // name, the layer's name, the number of the drawing the editor started
    // for it (a drawing started since is not the layer's) and the point of the
    // editor's drawing the layer's origin was read to.
    struct EditedLayer {
        QPointer<TFD> window;
        QString documentName;
        QString layerName;
        int drawing = -1;
        PointS origin;
    };
    std::optional<EditedLayer> editedLayer() const;
    bool retournerDansCalque(TFD* window, int plane, const EqVTG& drawing, PointS moved);
    bool ajouterDessin(TFD* window, const EqVTG& drawing);
    void addBuiltIn(const QString& plainText, const QString& name);
    // After a layer was added (index) or refused (-1, the reason reported): the
    // display, the layer panel and the menus follow.
    bool showAdded(TFD* window, int index, const QString& error);
    // The centre fields and the other first steps of both editor openings:
    // the editor's work panel and page shown.
    void openEditorForDocument();
    // The editor's menu group ("u") shown, its zoom up-down at its zoom.
    void showEditorMenusAndZoom();
    // The editor's drawing shown whole: its zoom box lowered until the drawn
    // extent fits the canvas (100 % when it fits there).
    void fitDrawingToCanvas();
    void message(const QString& text) const;

    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    VectorEditorArea& m_editor;
    ModuleSwitch& m_modules;
    std::optional<EditedLayer> m_edited;
};
