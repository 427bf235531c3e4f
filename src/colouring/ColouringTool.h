#pragma once

#include "ColouringHistory.h"
#include "ColouringState.h"

#include "pictures/FillPictures.h"

#include <QObject>
#include <QPointF>

#include <functional>

class ColouringArea;
class MainEnvironment;
class DocumentWindowInterface;

// The colouring tool on the active document (module 7): opening it on the
// current layer, the clicks on the display, undo and redo, the commit when
// another layer becomes current and the validation. It reaches the document
// only through DocumentWindowInterface and the rest of the program through its
// area's host; the page's controls give it the plain colour and the palette
// through the hooks below, and follow the pipette by its signals.
class ColouringTool : public QObject {
    Q_OBJECT
public:
    static constexpr int kModule = 7;

    // A child of its area.
    ColouringTool(MainEnvironment& env, ColouringArea& area);

    ColouringState state;
    ColouringHistory history;

    // Set by the page: the picker's colour, the palette chosen (a folder name).
    std::function<PixelRGB()> plainColour;
    std::function<QString()> currentPalette;

    bool isOpen() const;
    MainEnvironment& environment() { return m_env; }
    // The folders of the fill pictures with the palette chosen.
    FillFolders folders() const;

    // "Colorer l'image" (Ctrl+M): the tool opened on the active document's
    // current layer.
    void OP02_Colorer();
    // The mouse on the display while the tool is open.
    void C_MouseDown(Qt::MouseButton button, QPointF documentPoint);
    void C_MouseUp();
    // Undo and redo.
    void C_ImagePrec();
    void C_ImageSuiv();
    // "Valider": the layer written into the document, then the tool closes. A
    // layer that cannot be written keeps the tool open.
    void C_Valider();
    // The module's "Annuler": the pending work of the layer is dropped (nothing
    // is written into the document) and the document takes its mouse back.
    // Nothing while the tool is not open.
    void abandonWork();
    // Another layer became current while the tool is open: the work goes into
    // the layer it came from and a new history starts on the new one. The
    // background (index 0) commits nothing and keeps the work where it is.
    void ValiderColorationEnCours();
    // The display with the work pictures, the coloured layer framed.
    void RecomposerAffichage();
    // The image entries while the tool owns the document.
    void ActiverEntreesImages();
    // The tool mode and its cursor on the display.
    void setMode(int mode);
    static int cursorOfMode(int mode);

signals:
    // The pipette took the colour of the display under a click.
    void colourPicked(PixelRGB colour);
    // The work ended (validated or abandoned): the pipette is put down.
    void pipetteReleased();

private:
    bool prepare(DocumentWindowInterface& document, QString& problem);
    void report(const QString& text);

    MainEnvironment& m_env;
    ColouringArea& m_area;
    ColouredLayerFacts m_layer;
};
