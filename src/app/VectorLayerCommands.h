#pragma once

#include "records/DrawingRecords.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class DocumentCommands;
class MainEnvironment;
class QAction;
class QMenu;
class QWidget;
class TFD;
class VectorEditorArea;

// What the layer commands ask of the vector editor's page when they open it on
// a document; the editor fills them. An unset entry is skipped.
struct VectorEditorEntries {
    // The editor's mode string ("u": it works on a layer of a document).
    std::function<void(const QString& mode)> setEditorMode;
    // The editor marked as working for a document.
    std::function<void()> setDocumentMode;
    // Its library, thumbnail and side panels hidden, its work panel shown.
    std::function<void()> showWorkPanel;
    // V_NouveauDessin: an empty drawing, selections and history cleared.
    std::function<void()> V_NouveauDessin;
    // The menu group of that letter shown (AfficherGroupeMenu).
    std::function<void(const QString& group)> AfficherGroupeMenu;
    // The zoom up-down set to that position (zoom x 100).
    std::function<void(int position)> setZoomUpDown;
    // V_FusionnerDessin (every appended trace selected, the colours and the
    // background taken too): the imported drawing merged into the edited one.
    std::function<void(bool addSelection, bool withColours, bool withBackground)> V_FusionnerDessin;
    // The selection copy rebuilt; the work picture cleared to the background colour.
    std::function<void()> V_ReconstruireSelection;
    std::function<void()> V_EffacerTravail;
    // The background, trace and plain-view colour shapes and the pen-width
    // up-down (its change handler quiet) take the record's values.
    std::function<void(const icVTG& header)> showDrawingSettings;
    // The editor's page shown.
    std::function<void()> showEditorPage;
    // V_EnregEtape (operation code, record flag): one history step.
    std::function<void(int code, bool record)> V_EnregEtape;
    // The editor's double-click action: any gesture in progress ends.
    std::function<void()> V_IMDV_DblClic;
    // V_DessinerVignette: a white picture of that size with the plain drawing
    // fitted; unset: the layer renderer's picture of it, fitted.
    std::function<QImage(const QString& text, int width, int height)> V_DessinerVignette;
};

// The main window's commands on the vector layers of the active document: the
// built-in drawings (the full field, a drawing of the libraries panel's board), the
// pixelising of a layer and the opening of a layer's drawing in the editor.
class VectorLayerCommands : public QObject {
    Q_OBJECT
public:
    VectorLayerCommands(MainEnvironment& env, DocumentCommands& documents, VectorEditorArea& editor,
                        QObject* parent = nullptr);

    // Adds mnVT10, mnTC07 and mnTC08 to the menu and binds them.
    void addMenuItems(QMenu* menu);

    // Adds the built-in full-field drawing as a new vector layer.
    void E_ChampVTG();
    // Adds a built-in drawing (its plain .vtg text, as the libraries panel's
    // drawings board hands it) as a new vector layer; an empty text does nothing.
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
    // have one).
    void E_TC08_ModifierVtg();
    // Opens the editor in document mode on a copy of the drawing: the layer's
    // own drawing is never touched by the editor.
    void EditerDessinCalque(const EqVTG& drawing);
    // Opens the editor in document mode without a layer's drawing.
    void AccesEditeurVtg();

    // The board's entries from the plain lines of the drawings catalogue: the
    // file name, "$!!$" and the scrambled drawing text; lines without their
    // four fields are left out.
    static QStringList builtInEntries(const QStringList& catalogueLines);

    VectorEditorEntries editorEntries;

    QAction* mnVT10 = nullptr;
    QAction* mnTC07 = nullptr;
    QAction* mnTC08 = nullptr;

private:
    void addBuiltIn(const QString& plainText, const QString& name);
    // After a layer was added (index) or refused (-1, the reason reported): the
    // display, the layer panel and the menus follow.
    bool showAdded(TFD* window, int index, const QString& error);
    // The centre fields and the other first steps of both editor openings.
    void openEditorForDocument();
    void message(const QString& text) const;

    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    VectorEditorArea& m_editor;
};
