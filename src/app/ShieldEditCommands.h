#pragma once

#include <QObject>
#include <QString>

class DocumentCommands;
class DrawingModule;
class FilePanel;
class MainEnvironment;
class MainMenus;
class MainPages;
class QAction;
class ReframingPage;
class SizesPage;

// The edit menu (mnED01 … mnED32) and the shield menu (mnEC02 … mnEC12) of the
// main window, the arms-copy size boxes and the shield preview the file panel
// loads (operation 160). Each command acts on the active document and does
// nothing without one; the work itself is the document model's (EditCommands.h,
// ShieldCommands.h).
class ShieldEditCommands : public QObject {
    Q_OBJECT
public:
    // The reframing page runs the reframing of arms (mnEC07); it is made after
    // these commands (null until then).
    ShieldEditCommands(DocumentCommands& documents, MainEnvironment& env, MainPages& pages, SizesPage& sizes,
                       FilePanel& filePanel, ReframingPage* const& reframing, QObject* parent = nullptr);

    // Adds the items to the two menus (and to `actionList`, which the translator
    // and the busy state walk).
    void bindMenus(MainMenus& menus);

    // ---- edit menu ----------------------------------------------------------------
    void ED01_CouperInterne();
    void ED02_CopierInterne();
    void ED03_CollerInterne();
    void ED04_Supprimer();
    void ED07_ParamK();
    void ED10_CouperExterne();
    void ED11_CopierExterne();
    void ED12_CollerExterne();
    void ED20_GroupeCouper();
    void ED21_GroupeCopier();
    void ED22_GroupeColler();
    void ED31_CopierArmes();
    void ED32_CollerArmes();

    // ---- shield menu --------------------------------------------------------------
    void EC02_ChargerEcu();
    void EC03_ChampPlein();
    void EC04_ImageTransparente();
    void EC05_ImageAjouter();
    void EC06_FusionToutes();
    void EC07_FusionVisisibles();
    void EC08_FusionAssociees();
    void EC09_Dispositions();
    // A shield thumbnail of a board was clicked: its archive's preview is loaded.
    void EC00_ChargeEcuPlanche(const QString& archivePath);
    // The preview of the archive named by CheminDocumentAOuvrir, at the size the
    // file panel's bar gives.
    void ExtraireApercu(const QString& archivePath);

    // ---- the arms-copy sizes (page 5 of pgParams) -----------------------------------
    void EC00_PKcbPctage();
    void EC00_PKedPctage();
    void EC00_PKHKeyUp();
    void EC00_PKLKeyUp();
    void LireTailleCopieArmes();
    // The new arms' sides between pixels and millimetres (the file panel's units).
    // Not bound to the unit combos: the file panel's validation already reads the
    // sides in the unit chosen, and converting the text as well would count twice.
    void EC00_ArmHaut();
    void EC00_ArmLarg();

private:
    // True, and said, when the active document's current layer is the shield's
    // picture or the background, which the copies leave.
    bool refuseBackgroundCopy();
    void refresh();

    DocumentCommands& m_documents;
    MainEnvironment& m_env;
    MainPages& m_pages;
    SizesPage& m_sizes;
    FilePanel& m_filePanel;
    ReframingPage* const& m_reframing;
};
