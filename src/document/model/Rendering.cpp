#include "document/model/Compositing.h"
#include "document/model/CompositingKernels.h"
#include "document/model/Document.h"
#include "document/model/DragComposition.h"
#include "document/filters/FilterEngine.h"
#include "document/model/FrameDrawing.h"
#include "document/filters/GeneralFilter.h"

#include <algorithm>
#include <cstring>


namespace {

// Draws the engine's result back over the work picture at (0, 0).
void drawBack(const QImage& result, QImage& target)
{
    if (result.cacheKey() != target.cacheKey())
        pixels::drawOnto(target, result);
}

// Whether the 3D filters read the places around each place: then what the
// places no layer covers hold must be the same whatever was composed there
// before.
bool readsAround(const EnsFIL& filters) { return FilterEngine::reach(filters) > 0; }

// The rows' places that no layer covers turn white.
void whitenUncovered(Imfd& work, int y0, int y1)
{
    const compositing::Rows rows = compositing::Rows::forBand(work.Image, y0, y1);
    const int width = work.width();
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* mask = work.Masque.row(y);
        PixelRGB* row = rows[y];
        for (int x = 0; x < width;) {
            if (mask[x] == 100) {
                x = compositing::firstDifferent(mask, x + 1, width, 100);
            } else if (mask[x] != 0) {
                x = compositing::firstClearOrOpaque(mask, x + 1, width);
            } else {
                const int end = compositing::firstDifferent(mask, x + 1, width, 0);
                std::fill(row + x, row + end, CouleursCles::white);
                x = end;
            }
        }
    }
}

// The rows [y0, y1) a few at a time: the target's rows stay in the cache while
// every layer is laid over them.
template <class Step>
void forEachChunk(int y0, int y1, Step step)
{
    constexpr int kChunkRows = 32;
    for (int c0 = y0; c0 < y1; c0 += kChunkRows)
        step(c0, std::min(y1, c0 + kChunkRows));
}

} // namespace

QImage Document::groundRows(bool white, int width) const
{
    const QImage& pattern = m_env.display.shieldPattern;
    if (white || !EstEcu || pattern.isNull())
        return pixels::newPicture(width, 1, CouleursCles::white);
    QImage rows = pixels::newPicture(width, pattern.height());
    pixels::tileOnto(rows, pattern);
    return rows;
}

void Document::PeindreFond()
{
    prepareWorkPictures();
    pixels::tileOnto(Fond, groundRows(false, Fond.width()));
}

void Document::layDisplayOverGround(bool white)
{
    const QImage ground = groundRows(white, Fond.width());
    Fond.bits(); // pixels of its own before the threads write through them
    m_env.filterEngine->runBands(Fond.height(),
                                 [&](int y0, int y1) { layOverGround(Affichage, ground, Fond, y0, y1); });
}

void Document::RendreComposite(int mode)
{
    prepareWorkPictures();
    const DisplaySettings& display = m_env.display;
    bool general = mode == 1 || (mode == 2 && display.showGeneralFilter);
    bool filters3D = mode == 1 || (mode == 2 && display.show3DFilters);
    if (m_env.MacroEnCours)
        general = filters3D = true;

    setCurrentLayer(ImageCourante);
    composeLayers(Rendu, Composite, groundRows(true, Composite.width()), general, filters3D);
}

void Document::RecomposerImages(bool avecCadre)
{
    prepareWorkPictures();
    const DisplaySettings& display = m_env.display;
    if (display.view == views::kFull) {
        const bool general = m_env.MacroEnCours || display.showGeneralFilter;
        const bool filters3D = m_env.MacroEnCours || display.show3DFilters;
        // The ground is painted as the layers are laid over it.
        composeLayers(Affichage, Fond, groundRows(m_env.MacroEnCours, Fond.width()), general, filters3D);
        if (m_env.MacroEnCours)
            m_shown.reset();
        else
            m_shown = shownNow(general, filters3D);
        // The record a drag kept is older than this one.
        if (m_drag)
            m_drag->kept.reset();
    } else {
        m_shown.reset();
        const ModuleWork& module = m_env.module;
        const Insv* work = module.ImageTravail ? module.ImageTravail : currentLayer();
        ComposerDocument(*this, work ? *work : Insv{}, display.view, module, display.canvas, Affichage);
        layDisplayOverGround(m_env.MacroEnCours);
    }

    drawFrames(avecCadre);
    if (events.displayRebuilt)
        events.displayRebuilt();
}

void Document::beginLayerDrag(std::vector<int> moving)
{
    m_drag = LayerDrag{std::move(moving), nullptr, false, std::nullopt, std::nullopt};
}

void Document::recomposeDragStep()
{
    const DisplaySettings& display = m_env.display;
    const bool inParts = m_drag && display.view == views::kFull && !m_env.MacroEnCours;
    if (!inParts) {
        RecomposerImages(true);
        return;
    }
    prepareWorkPictures();
    if (m_drag->parts && !m_drag->parts->fits(*this))
        m_drag->parts.reset();
    if (!m_drag->parts) {
        m_drag->last.reset();
        PeindreFond();
        m_drag->parts = DragComposition::prepare(*this, m_drag->moving, Fond, *m_env.filterEngine);
    }
    if (!m_drag->parts) {
        RecomposerImages(true);
        return;
    }
    // The steps compose the record without the filters: the one they start
    // from is kept for the end of the drag.
    if (m_shown && !m_drag->kept)
        m_drag->kept = KeptDisplay{Affichage, *m_shown};
    m_shown.reset();
    const std::optional<LayerDrag::LastStep>& last = m_drag->last;
    const bool sinceLast = last && last->display == Affichage.Image.cacheKey() && last->onto == Fond.cacheKey();
    if (sinceLast)
        for (const DrawnFrame& frame : last->frames)
            DessinerCadre(Fond, frame.points, frame.colour, frame.width);
    m_drag->parts->compose(*this, Affichage, Fond, *m_env.filterEngine, sinceLast);
    m_drag->stepped = true;
    std::vector<DrawnFrame> frames = drawFrames(true);
    m_drag->last = LayerDrag::LastStep{Affichage.Image.cacheKey(), Fond.cacheKey(), std::move(frames)};
    if (events.displayRebuilt)
        events.displayRebuilt();
}

bool Document::endLayerDrag()
{
    const bool stepped = m_drag && m_drag->stepped;
    if (m_drag && m_drag->kept) {
        Affichage = std::move(m_drag->kept->record);
        m_shown = std::move(m_drag->kept->shown);
    }
    m_drag.reset();
    return stepped;
}

void Document::composeLayers(Imfd& work, QImage& onto, const QImage& ground, bool general, bool filters3D)
{
    // Every place depends only on the layers laid on it: the rows are composed in
    // bands on the filter engine's threads, with the same bytes as on one.
    FilterEngine& engine = *m_env.filterEngine;
    const int last = DerniereImage();
    // Pictures that share their pixels get their own here, before the threads
    // write through them.
    work.Image.bits();
    onto.bits();
    const int maskRows = std::min(work.height(), work.Masque.height());
    const bool whiten = filters3D && readsAround(Filtres) && work.Masque.width() == work.width()
        && work.Masque.height() == work.height();
    const std::vector<LaidLayer> laid = visibleLayers(Images, 1, last);
    engine.runBands(work.height(), [&](int y0, int y1) {
        forEachChunk(y0, y1, [&](int c0, int c1) {
            for (int y = c0; y < std::min(c1, maskRows); ++y)
                std::memset(work.Masque.row(y), 0, std::size_t(work.Masque.width()));
            drawLayersOnto(laid, work, Ground::Clear, c0, c1);
            if (whiten)
                whitenUncovered(work, c0, c1);
        });
    });
    if (general)
        AppliquerFiltreGeneral(work, IndexFiltreGeneralN, IndexFiltreGeneralA, m_env.display.generalFilter);
    if (filters3D)
        drawBack(engine.AppliquerFiltres(EstEcu, Filtres, work.Image).picture, work.Image);
    const bool background = !Images.empty() && Images.front().Visible;
    engine.runBands(std::max(work.height(), onto.height()), [&](int y0, int y1) {
        forEachChunk(y0, y1, [&](int c0, int c1) {
            if (background)
                DessinerImageSur(Images.front(), work, c0, c1);
            layOverGround(work, ground, onto, c0, c1);
        });
    });
}

std::vector<Document::DrawnFrame> Document::drawFrames(bool avecCadre)
{
    std::vector<DrawnFrame> drawn;
    const Insv* current = currentLayer();
    if (!current)
        return drawn;
    const int width = m_env.display.frameWidth;
    if (avecCadre)
        for (int i = 1; i <= DerniereImage(); ++i)
            if (i != ImageCourante && current->isLinkedTo(i))
                drawn.push_back({FramePoints::of(Images[std::size_t(i)]), kAssociatedFrameColour, width});
    PointsCadre = FramePoints::of(*current);
    if (avecCadre)
        drawn.push_back({PointsCadre, m_env.display.frameColour, width});
    for (const DrawnFrame& frame : drawn)
        DessinerCadre(Fond, frame.points, frame.colour, frame.width);
    return drawn;
}
