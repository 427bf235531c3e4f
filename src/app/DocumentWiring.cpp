#include "DocumentWiring.h"

#include "GeneralFilterBox.h"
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
#include "document/window/DocumentHost.h"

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
    const auto documentKey = [documents](void (DocumentHost::*command)()) {
        return [documents, command] { (documents->host().*command)(); };
    };
    keyboard.documents.TR05_TrsfParam = documentKey(&DocumentHost::TR05_TrsfParam);
    keyboard.documents.OP02_Colorer = documentKey(&DocumentHost::OP02_Colorer);
    keyboard.documents.OP01_Dessiner = documentKey(&DocumentHost::OP01_Dessiner);
    keyboard.documents.ED01_CouperInterne = documentKey(&DocumentHost::ED01_CouperInterne);
    keyboard.documents.ED02_CopierInterne = documentKey(&DocumentHost::ED02_CopierInterne);
    keyboard.documents.ED03_CollerInterne = documentKey(&DocumentHost::ED03_CollerInterne);
}

} // namespace

void wire(TFP& w)
{
    DocumentCommands* documents = &w.documents();
    documents->setControls(controlsOf(w));
    documents->cursorTable = &w.cursors();
    bindKeys(w);
}

} // namespace documentwiring
