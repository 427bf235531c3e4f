#pragma once

#include "vector/model/VectorEditorState.h"

#include <QObject>
#include <QString>
#include <QStringList>

class VectorEditorArea;
struct Engagement;

// The editor's edit, move, grid and export commands.
class EditorCommands : public QObject {
    Q_OBJECT
public:
    explicit EditorCommands(VectorEditorArea& area);

    // Cut, copy, paste; the hand and background move commands and their menu
    // twins; delete; the grid shown.
    void V_ED03_Couper();
    void V_ED04_Copier();
    void V_ED05_Coller();
    void V_ED06_Deplacer();
    void V_ED06M_dbfl();
    void V_ED07_DepImage();
    void V_ED07M_depi();
    void V_ED08_Supprimer();
    void V_GRIL_AF03_Afficher();
    void V_IE05_DessEnrg() { V_ImageDuTrace(3); }
    void V_IE06_DessImpr() { V_ImageDuTrace(4); }
    // The drawing image: mode 3 save (operation 233), mode 4 print (834).
    void V_ImageDuTrace(int mode);
    void V_IE07_ExportTXT();
    void V_IE08_ExportDES();
    // The texts or the traces go to the active document; the background shown or hidden.
    void V_IE09_AffMasqFond();
    // The hand and background buttons of the page, bound as it is made.
    void bindCommands();

private:
    void engagerCommande(const Engagement& e);
    void zoomUn();
    // The exports to the document may go on: the text needs an active
    // document, the traces (`dessin`) a document to go to.
    bool exportVersDocumentPossible(bool dessin);

    VectorEditorArea& m_area;
};
