/*
 * Builds the document's pictures: the background Fond, the display composition Affichage and the
 * rendered one Rendu over Composite. composeLayers draws visible layers 1 and up in order, applies
 * the general and the 3D filters, lays layer 0 on top and blends the result onto a picture.
 * RecomposerImages then draws the frames over Fond, so they are never filtered, and tells the
 * listener that the display was rebuilt.
 */
#include "Compositing.h"
#include "Document.h"
#include "FilterEngine.h"
#include "FrameDrawing.h"
#include "GeneralFilter.h"


namespace {

// Draws the engine's result back over the work picture at (0, 0).
void drawBack(const QImage& result, QImage& target)
{
    // A result that shares the work picture's data has its cache key, so nothing is drawn back.
    if (result.cacheKey() != target.cacheKey())
        pixels::drawOnto(target, result);
}

} // namespace

void Document::PeindreFond()
{
    prepareWorkPictures();
    const QImage& pattern = m_env.display.shieldPattern;
    if (EstEcu && !pattern.isNull())
        pixels::tileOnto(Fond, pattern);
    else
        Fond.fill(Qt::white);
}

void Document::RendreComposite(int mode)
{
    prepareWorkPictures();
    const DisplaySettings& display = m_env.display;
    // Mode 1 forces both filter passes, mode 2 follows the display settings and any other mode
    // uses neither; a running macro turns both on, so mode 0 still filters then.
    bool general = mode == 1 || (mode == 2 && display.showGeneralFilter);
    bool filters3D = mode == 1 || (mode == 2 && display.show3DFilters);
    if (m_env.MacroEnCours)
        general = filters3D = true;

    Composite.fill(Qt::white);
    setCurrentLayer(ImageCourante);
    composeLayers(Rendu, Composite, general, filters3D);
}

void Document::RecomposerImages(bool avecCadre)
{
    prepareWorkPictures();
    const DisplaySettings& display = m_env.display;
    // While a macro runs the background is plain white, never the shield pattern.
    if (m_env.MacroEnCours)
        Fond.fill(Qt::white);
    else
        PeindreFond();
    if (display.view == views::kFull) {
        const bool general = m_env.MacroEnCours || display.showGeneralFilter;
        const bool filters3D = m_env.MacroEnCours || display.show3DFilters;
        composeLayers(Affichage, Fond, general, filters3D);
    } else {
        const ModuleWork& module = m_env.module;
        const Insv* work = module.ImageTravail ? module.ImageTravail : currentLayer();
        ComposerDocument(*this, work ? *work : Insv{}, display.view, module, display.canvas, Affichage);
        MelangerSurFond(Affichage, Fond);
    }

    drawFrames(avecCadre);
    if (events.displayRebuilt)
        events.displayRebuilt();
}

void Document::composeLayers(Imfd& work, QImage& onto, bool general, bool filters3D)
{
    // Clearing the mask first drops the coverage of the previous composition.
    std::fill(work.Masque.bytes().begin(), work.Masque.bytes().end(), std::uint8_t(0));
    for (int i = 1; i <= DerniereImage(); ++i)
        if (Images[std::size_t(i)].Visible)
            DessinerImageSur(Images[std::size_t(i)], work);
    if (general)
        AppliquerFiltreGeneral(work, IndexFiltreGeneralN, IndexFiltreGeneralA, m_env.display.generalFilter);
    if (filters3D)
        drawBack(m_env.filterEngine->AppliquerFiltres(EstEcu, Filtres, work.Image).picture, work.Image);
    // Layer 0 goes on after both filter passes, so no filter alters it, and it lies over every
    // other layer.
    if (!Images.empty() && Images.front().Visible)
        DessinerImageSur(Images.front(), work);
    MelangerSurFond(work, onto);
}

void Document::drawFrames(bool avecCadre)
{
    const Insv* current = currentLayer();
    if (!current)
        return;
    const int width = m_env.display.frameWidth;
    if (avecCadre)
        for (int i = 1; i <= DerniereImage(); ++i)
            if (i != ImageCourante && current->isLinkedTo(i))
                DessinerCadre(Fond, FramePoints::of(Images[std::size_t(i)]), kAssociatedFrameColour, width);
    // PointsCadre follows the current layer even when no frame is drawn; the current frame is
    // drawn after the linked ones, over them.
    PointsCadre = FramePoints::of(*current);
    if (avecCadre)
        DessinerCadre(Fond, PointsCadre, m_env.display.frameColour, width);
}
