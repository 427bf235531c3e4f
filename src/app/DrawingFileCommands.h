#pragma once

#include <QObject>

class DocumentCommands;
class FilePanel;
class MainEnvironment;
class MainMenus;
class ModuleSwitch;
class TransformMenu;
class VectorEditorArea;

// The document side of the vector editor: the creation menu's commands that
// open the editor over the active document (mnTC01..mnTC06), and the file
// panel's validations of the drawing operations, reached by their handler
// names in the panel's operation table.
class DrawingFileCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainEnvironment& env;
        MainMenus& menus;
        ModuleSwitch& modules;
        VectorEditorArea& editor;
        DocumentCommands& documents;
        FilePanel& filePanel;
        TransformMenu& transform;
    };
    DrawingFileCommands(const Parts& parts, QObject* parent = nullptr);

    // The editor opened on the active document, and opened over a picture of
    // it: the current layer, the visible layers merged, the associated layers
    // merged, the arms as rendered. False when nothing was opened.
    void TC01_Acces();
    bool TC02_CreerSurSelection();
    bool TC03_CreerSurVisibles();
    bool TC04_CreerSurAssociees();
    bool TC05_CreerSurDessin();
    // A drawing file added to the document as a vector layer: the file panel's operation.
    void TC06_VtgExtAjout();

    // The file panel's validations.
    void BCOP_VExtOuvrir();
    void BCOP_VEnregSous();
    void BCOP_VExtAjout();
    void BCOP_EVExtAjout();
    void ImporterFondVtg();
    // The background picture's panel cancelled: back to the editor, as after a
    // picture chosen.
    void BANN_VFond();
    void V_SelImage();

private:
    bool ouvrirEditeurSurImage();
    // True when the drawings board's entry `n` cannot be taken: none (-1), or
    // a drawing that does not read whole, whose file and reason are then told.
    bool refusedDrawing(int n);

    Parts m;
};
