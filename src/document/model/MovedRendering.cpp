// The display rebuilt after layers moved: only the places they left and took
// are composed again, with the filters around them.
#include "document/model/Compositing.h"
#include "document/model/CompositingKernels.h"
#include "document/model/Document.h"
#include "document/model/RowSpans.h"
#include "document/filters/FilterEngine.h"
#include "document/filters/GeneralFilter.h"

#include <cstring>
#include <new>

namespace {

// Past this share of the document, composing a part apart costs as much as
// composing everything again.
constexpr double kLargestPart = 0.75;

// The last column in [from, to) whose byte is not 0, plus one (from when none).
int endOfDrawn(const std::uint8_t* bytes, int from, int to)
{
    // Scans back from to in steps of 8 bytes, then byte by byte; memcpy reads the word with no
    // need for alignment. From 0 to 20 with only byte 5 set, bytes 12-19 are 0, so c = 12; bytes
    // 4-11 are not, so the byte loop stops at c = 6.
    int c = to;
    while (c - 8 >= from) {
        std::uint64_t word;
        std::memcpy(&word, bytes + c - 8, sizeof word);
        if (word != 0)
            break;
        c -= 8;
    }
    while (c > from && bytes[c - 1] == 0)
        --c;
    return c;
}

} // namespace

void addLayerPlaces(const Insv& layer, int x, int y, RowSpans& spans)
{
    // Only where both the picture and its mask lie; the clip is in layer coordinates, and r + y
    // and first + x turn it into document ones.
    const int w = std::min(layer.width(), layer.Masque.width());
    const int h = std::min(layer.height(), layer.Masque.height());
    const compositing::Clip clip = compositing::clipTo(x, y, w, h, spans.width(), spans.height());
    if (clip.isEmpty())
        return;
    for (int r = clip.row0; r < clip.row1; ++r) {
        const std::uint8_t* mask = layer.Masque.row(r);
        const int first = compositing::firstDifferent(mask, clip.col0, clip.col1, 0);
        // A row whose mask is all 0 draws nothing and marks nothing.
        if (first == clip.col1)
            continue;
        spans.add(r + y, first + x, endOfDrawn(mask, first, clip.col1) + x);
    }
}

// A snapshot of everything the display depends on. The general-filter and 3D-filter fields stay at
// their defaults when those filters are off, so a change to a hidden filter does not count as a
// change.
Document::ShownComposition Document::shownNow(bool general, bool filters3D) const
{
    ShownComposition shown;
    shown.layers.reserve(Images.size());
    for (const Insv& layer : Images)
        shown.layers.push_back(LayerStamp::of(layer));
    shown.width = Largeur;
    shown.height = Hauteur;
    shown.general = general;
    shown.filters3D = filters3D;
    if (general) {
        shown.generalRow = IndexFiltreGeneralN;
        shown.generalItem = IndexFiltreGeneralA;
        shown.profiles = m_env.display.generalFilter.profiles.cacheKey();
        shown.strengths = m_env.display.generalFilter.strengths;
    }
    shown.shield = EstEcu != 0;
    if (filters3D) {
        shown.filters = Filtres;
        shown.filterFolder = m_env.filterEngine->dossierBase();
    }
    return shown;
}

bool Document::ShownComposition::sameButPlaces(const ShownComposition& other) const
{
    // With the same layer count, layer i is compared with layer i; samePictureAndMask leaves
    // places out.
    if (layers.size() != other.layers.size())
        return false;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!layers[i].samePictureAndMask(other.layers[i]))
            return false;
    return width == other.width && height == other.height && general == other.general
        && filters3D == other.filters3D && generalRow == other.generalRow && generalItem == other.generalItem
        && profiles == other.profiles && strengths == other.strengths && shield == other.shield
        && filters == other.filters && filterFolder == other.filterFolder;
}

void Document::recomposeMoved()
{
    prepareWorkPictures();
    const DisplaySettings& display = m_env.display;
    const bool general = display.showGeneralFilter;
    const bool filters3D = display.show3DFilters;
    // A change other than moves, a view other than the full one, a running macro or no earlier
    // snapshot means the whole display is composed again.
    if (display.view != views::kFull || m_env.MacroEnCours || !m_shown
        || !shownNow(general, filters3D).sameButPlaces(*m_shown)) {
        RecomposerImages(true);
        return;
    }
    // The places the moved layers left and those they took.
    RowSpans changed(Largeur, Hauteur);
    for (std::size_t i = 0; i < Images.size(); ++i) {
        const Insv& layer = Images[i];
        const LayerStamp& then = m_shown->layers[i];
        // Unmoved and invisible layers change nothing; a change of visibility has already failed
        // sameButPlaces.
        if (!layer.Visible || (then.x == layer.X && then.y == layer.Y))
            continue;
        // Both the old place and the new one must be composed again.
        addLayerPlaces(layer, then.x, then.y, changed);
        addLayerPlaces(layer, layer.X, layer.Y, changed);
    }
    recomposePlaces(changed, general, filters3D);
}

void Document::recomposePlaces(const RowSpans& changed, bool general, bool filters3D)
{
    FilterEngine& engine = *m_env.filterEngine;
    // The filters change the places within their reach of a changed one, and
    // read those within their reach of these.
    const int reach = filters3D ? FilterEngine::reach(Filtres) : 0;
    // shown holds the places whose result changes; read also holds those the filters read to
    // compute them, and read is what gets composed.
    const RowSpans shown = changed.grown(reach);
    const RowSpans read = shown.grown(reach);
    const QRect part = read.bounds();
    // A 1000 x 1000 document with a 900 x 900 part (810,000 > 750,000 pixels) is composed whole
    // instead.
    if (double(part.width()) * part.height() > kLargestPart * double(Largeur) * Hauteur) {
        RecomposerImages(true);
        return;
    }
    if (!part.isEmpty()) {
        // The layers above the background over the region (white where none lies,
        // as the full composition leaves it for the filters), then the filters.
        Imfd work;
        // A failed allocation leaves a null picture and falls back on the full composition.
        try {
            work.Image = pixels::newPicture(part.size(), CouleursCles::white);
            work.Masque = Trans(part.width(), part.height(), 0);
        } catch (const std::bad_alloc&) {
            work.Image = QImage();
        }
        if (work.Image.isNull()) {
            RecomposerImages(true);
            return;
        }
        const int last = DerniereImage();
        // Layers from 1 up, in order, each drawn only over read within its band; the background is
        // drawn later.
        engine.runBands(part.height(), [&](int y0, int y1) {
            for (int i = 1; i <= last; ++i)
                if (Images[std::size_t(i)].Visible)
                    DessinerImageDans(Images[std::size_t(i)], work, part.topLeft(), read, y0 + part.top(),
                                      y1 + part.top());
        });
        // part.left() and Largeur place the part within the document for the general filter.
        if (general)
            AppliquerFiltreGeneral(work.Image, IndexFiltreGeneralN, IndexFiltreGeneralA,
                                   m_env.display.generalFilter, part.left(), Largeur);
        QImage filtered = work.Image;
        if (filters3D)
            filtered = engine.AppliquerFiltres(EstEcu, Filtres, work.Image, part.topLeft(), QSize(Largeur, Hauteur))
                           .picture;
        // The changed places back into the record, then the background layer
        // over them: the filters never act on it.
        Affichage.Image.bits();
        const bool background = !Images.empty() && Images.front().Visible;
        const compositing::ConstRows from(filtered);
        engine.runBands(part.height(), [&](int y0, int y1) {
            const compositing::Rows rows = compositing::Rows::forBand(Affichage.Image, y0 + part.top(),
                                                                       y1 + part.top());
            for (int y = y0 + part.top(); y < y1 + part.top(); ++y) {
                // Only shown is copied back: the read margin was composed only as input to the
                // filters.
                const int a = shown.from(y), b = shown.to(y);
                if (a >= b)
                    continue;
                // The rows of from and work count from part.top() and part.left(), while the
                // display rows count from 0.
                std::memcpy(rows[y] + a, from[y - part.top()] + (a - part.left()), std::size_t(b - a) * sizeof(PixelRGB));
                std::memcpy(Affichage.Masque.row(y) + a, work.Masque.row(y - part.top()) + (a - part.left()),
                            std::size_t(b - a));
            }
            // The background is drawn last, over the copied places only.
            if (background)
                DessinerImageDans(Images.front(), Affichage, QPoint(0, 0), shown, y0 + part.top(), y1 + part.top());
        });
    }
    layDisplayOverGround(false);
    drawFrames(true);
    // The new snapshot is what the next move is compared with.
    m_shown = shownNow(general, filters3D);
    if (events.displayRebuilt)
        events.displayRebuilt();
}
