#include "DocumentWiring.h"

#include "GeneralFilterBox.h"
#include "GridMarksCommands.h"
#include "GridMarksPage.h"
#include "MainPages.h"
#include "SizesPage.h"
#include "TFP.h"
#include "TransformMenu.h"
#include "TransformOptions.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentControls.h"
#include "document/window/TFD.h"
#include "widgets/MarkFrame.h"
#include "widgets/UpDown.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace documentwiring {

namespace {

DocumentControls controlsOf(TFP& w)
{
    const GridMarksPage& grid = *w.gridMarksPage();
    const SizesPage& sizes = *w.sizesPage();
    const GeneralFilterBox& filter = w.generalFilter();
    const TransformOptions& options = w.transform().options();
    DocumentControls controls;
    controls.ckGRL = grid.ckGRL;
    controls.ckRep = grid.ckRep;
    controls.ckGGN = grid.ckGGN;
    controls.upGril = grid.upGril;
    controls.UpGauc = grid.UpGauc;
    controls.UpDroi = grid.UpDroi;
    controls.UpHaut = grid.UpHaut;
    controls.UpBass = grid.UpBass;
    controls.xCoG = grid.xCoG;
    controls.ckMagn = grid.ckMagn;
    controls.ckMagnG = grid.ckMagnG;
    controls.cbNPHG = filter.cbNPHG;
    controls.cbAPHG = filter.cbAPHG;
    controls.tsxc_ckFGN = filter.tsxc_ckFGN;
    controls.edTAL = sizes.edTAL;
    controls.edTAH = sizes.edTAH;
    controls.edTEL = sizes.edTEL;
    controls.edTEH = sizes.edTEH;
    controls.upedL = sizes.upedL;
    controls.upedH = sizes.upedH;
    controls.memText = w.catalogues().blazonBox()->memText;
    controls.pgParams = w.pages().pgParams;
    controls.pgModules = w.pages().pgModules;
    controls.tsxc_3TRF = w.pages().pgParams->widget(MainPages::kTransformationPage);
    controls.ckRotat = options.ckRotat;
    controls.ckAgran = options.ckAgran;
    controls.ckFilt3D = options.ckFilt3D;
    controls.ckFiltG = options.ckFiltG;
    controls.positionPanel = w.statusPanel(0);
    return controls;
}

void bindKeys(TFP& w)
{
    // The global keys: document mode reaches the document commands' entry points.
    AppFlags* flags = &w.context().flags;
    DocumentCommands* documents = &w.documents();
    MainKeyboard& keyboard = w.keyboard();
    keyboard.vectorMode = [flags] { return flags->ModeVectoriel; };
    const auto documentHook = [documents](std::function<void()> DocumentHooks::*hook) {
        return [documents, hook] {
            if (const auto& f = documents->hooks.*hook)
                f();
        };
    };
    keyboard.documents.TR05_TrsfParam = documentHook(&DocumentHooks::TR05_TrsfParam);
    keyboard.documents.OP02_Colorer = documentHook(&DocumentHooks::OP02_Colorer);
    keyboard.documents.OP01_Dessiner = documentHook(&DocumentHooks::OP01_Dessiner);
    keyboard.documents.ED01_CouperInterne = documentHook(&DocumentHooks::ED01_CouperInterne);
    keyboard.documents.ED02_CopierInterne = documentHook(&DocumentHooks::ED02_CopierInterne);
    keyboard.documents.ED03_CollerInterne = documentHook(&DocumentHooks::ED03_CollerInterne);
}

} // namespace

void wire(TFP& w)
{
    DocumentCommands* documents = &w.documents();
    documents->setControls(controlsOf(w));
    documents->cursorTable = &w.cursors();

    // The rows of the marks follow the marks drawn out of the rulers.
    GridMarksCommands* commands = w.gridMarksCommands();
    DocumentHooks& hooks = documents->hooks;
    hooks.ReconstruireReperes = [commands] { commands->ReconstruireReperes(); };
    hooks.REPE_Afficher = [commands] { commands->REPE_Afficher(); };
    hooks.placeMarks = [commands] { commands->REPE_Afficher(); };
    hooks.DessinerGrille = [commands](bool shown) { commands->DessinerGrille(shown); };
    bindKeys(w);
    // A tool mode set by a command (40 after an import) is the windows' tool.
    hooks.setToolMode = [documents](int mode) {
        documents->CurseurOutil = mode;
        if (TFD* active = documents->DocumentActif())
            active->setToolCursor(mode);
    };
    GridMarksPage* grid = w.gridMarksPage();
    hooks.showMarkEntry = [grid](const ElemREP& mark) {
        for (MarkFrame* row : grid->markRows())
            if (row->objectName() == mark.Nom) {
                if (mark.Vertical)
                    row->upl->setPosition(mark.X);
                else
                    row->upt->setPosition(mark.Y);
            }
    };
}

} // namespace documentwiring
