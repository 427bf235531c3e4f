/*
 * Hands the document commands the window controls they work with: grid and marks controls, general
 * filter lists, size fields, the parameter and module tab pages, transformation options and two
 * status panels. It also hands them the cursor table. controlsOf gathers these from pages the
 * window has already built, so wire must run after those pages exist.
 */
#include "DocumentWiring.h"

#include "GeneralFilterBox.h"
#include "GridMarksPage.h"
#include "MainPages.h"
#include "SizesPage.h"
#include "TFP.h"
#include "TransformMenu.h"
#include "TransformOptions.h"

#include "document/window/DocumentCommands.h"
#include "document/window/DocumentControls.h"

#include <QTabWidget>

namespace documentwiring {

namespace {

DocumentControls controlsOf(TFP& w)
{
    // Dereferenced without a check, so the grid and sizes pages must already be built.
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
    controls.pgParams = w.pages().pgParams;
    controls.pgModules = w.pages().pgModules;
    // The transformation page is taken from pgParams by its index, not from a page object.
    controls.tsxc_3TRF = w.pages().pgParams->widget(MainPages::kTransformationPage);
    controls.ckRotat = options.ckRotat;
    controls.ckAgran = options.ckAgran;
    controls.ckFilt3D = options.ckFilt3D;
    controls.ckFiltG = options.ckFiltG;
    // Status panel 0 goes to the document field, panel 1 to the position field.
    controls.documentPanel = w.statusPanel(0);
    controls.positionPanel = w.statusPanel(1);
    return controls;
}

} // namespace

void wire(TFP& w)
{
    DocumentCommands* documents = &w.documents();
    documents->setControls(controlsOf(w));
    documents->cursorTable = &w.cursors();
}

} // namespace documentwiring
