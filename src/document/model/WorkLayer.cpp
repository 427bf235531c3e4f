/*
 * Moves data between a document's current layer and the work structures of a module.
 * currentLayerForWork copies the layer's pictures, place, file paths and flags out of it.
 * moduleWorkFrom writes work pictures and a place back into a layer and returns a result that
 * points at that layer.
 */
#include "document/model/WorkLayer.h"

#include "document/model/Document.h"

bool currentLayerForWork(const Document& document, WorkLayerSource& layer)
{
    const Insv* current = document.currentLayer();
    if (!current)
        return false;
    layer.picture = current->Image;
    layer.mask = current->Masque;
    layer.x = current->X;
    layer.y = current->Y;
    // The paths are the working folder joined by plain concatenation to the layer's stored file
    // names.
    layer.colouredFile = document.DossierTravail + current->FichierCl;
    layer.lineFile = document.DossierTravail + current->FichierSv;
    layer.index = document.ImageCourante;
    layer.kindIn = current->isProgramMade();
    layer.vector = current->isVector();
    layer.visible = current->Visible != 0;
    layer.shield = document.EstEcu != 0;
    layer.name = current->Nom;
    return true;
}

ModuleWork moduleWorkFrom(int module, const WorkBitmaps& work, Insv& layerUnderWork)
{
    layerUnderWork.Image = work.picture;
    layerUnderWork.Masque = work.mask;
    layerUnderWork.X = work.x;
    layerUnderWork.Y = work.y;
    ModuleWork result;
    result.ModuleCourant = module;
    // Only the address is kept, so the result is valid only while `layerUnderWork` lives.
    result.ImageTravail = &layerUnderWork;
    result.TravailCl = work.coloured;
    result.TravailSv = work.workingLines;
    return result;
}
