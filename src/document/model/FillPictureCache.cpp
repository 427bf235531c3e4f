#include "document/model/FillPictureCache.h"

#include "pictures/Pixels.h"
#include "text/Names.h"

#include <QFile>

#include <map>
#include <tuple>

namespace {

bool isFur(std::int32_t value) { return value > 10; }

bool matches(const Mapal& m, std::int32_t kind, const QString& path, std::int32_t light,
             std::int32_t contrast, std::int32_t value)
{
    return m.kind == kind && m.light == light && m.contrast == contrast && isFur(m.value) == isFur(value)
        && m.path == path;
}

bool coversSize(const QImage& picture, int width, int height)
{
    return !picture.isNull() && picture.width() >= width && picture.height() >= height;
}

void preparePicture(const FillFolders& folders, Mapal& m)
{
    m.picture = PreparerMotifEmail(folders, m.path, m.width, m.height, m.light, m.contrast, m.value);
}

} // namespace

Mapal describedFill(const UnClic& click, const QString& path, int width, int height)
{
    Mapal m;
    m.kind = click.kind;
    m.light = click.light;
    m.contrast = click.contrast;
    m.value = click.value;
    m.name = click.pictureName;
    m.path = path;
    m.width = width;
    m.height = height;
    return m;
}

QString fillPicturePath(const FillFolders& folders, const UnClic& click)
{
    if (click.kind == clickkinds::kTincture)
        return joinPath(isFur(click.value) ? folders.furs : folders.palettes, click.pictureName);
    if (click.kind == clickkinds::kSeme)
        return joinPath(folders.semes, click.pictureName);
    return {};
}

const Mapal* findPreparedFill(const TMapal& cache, std::int32_t kind, const QString& path,
                              std::int32_t light, std::int32_t contrast, std::int32_t value)
{
    for (const Mapal& m : cache)
        if (matches(m, kind, path, light, contrast, value))
            return &m;
    return nullptr;
}

TMapal PreparerMotifsCalque(int width, int height, const EqVTG& drawing, const FillFolders& folders,
                            LesClics* motifClicks)
{
    if (drawing.empty())
        return {};
    // Sorted and without duplicates: one entry per distinct fill.
    using Key = std::tuple<std::int32_t, QString, std::int32_t, std::int32_t, bool>;
    std::map<Key, const UnClic*> distinct;
    const LesClics clicks = TexteVersElements(drawing.front().Chaines[3]);
    for (const UnClic& c : clicks) {
        if (c.kind != clickkinds::kTincture && c.kind != clickkinds::kSeme)
            continue;
        distinct.try_emplace(Key{c.kind, fillPicturePath(folders, c), c.light, c.contrast, isFur(c.value)}, &c);
        if (motifClicks) {
            UnClic copy = c;
            copy.x = float(width);
            copy.y = float(height);
            motifClicks->push_back(std::move(copy));
        }
    }
    TMapal cache;
    cache.reserve(distinct.size());
    for (const auto& [key, click] : distinct) {
        Mapal m = describedFill(*click, std::get<1>(key), width, height);
        if (isContainedFillName(click->kind, click->value, click->pictureName)
            && QFile::exists(fillPictureFile(m.path)))
            preparePicture(folders, m);
        else
            m.path = kMissingFillPath;
        cache.push_back(std::move(m));
    }
    return cache;
}

FillSource::FillSource(const FillFolders& folders, const TMapal* cache) : m_folders(folders), m_cache(cache) {}

QImage FillSource::pictureFor(const UnClic& click, int width, int height)
{
    const QString path = fillPicturePath(m_folders, click);
    if (m_cache) {
        const Mapal* m = findPreparedFill(*m_cache, click.kind, path, click.light, click.contrast, click.value);
        if (m && coversSize(m->picture, width, height))
            return m->picture;
    }
    // What was prepared here is kept for the replay, a picture that could not
    // be made too: each fill is made once, not once per click.
    const Mapal* made = findPreparedFill(m_preparedNow, click.kind, path, click.light, click.contrast, click.value);
    if (made && made->width >= width && made->height >= height)
        return made->picture;
    // Prepared by name even when the file is missing: the preparation decides
    // what an absent picture gives. A name that leaves its fill folder names a
    // missing picture: the white stand-in, no file read.
    Mapal m = describedFill(click, path, width, height);
    if (isContainedFillName(click.kind, click.value, click.pictureName))
        preparePicture(m_folders, m);
    else
        m.picture = pixels::newPicture(width, height, CouleursCles::white);
    m_preparedNow.push_back(m);
    return m.picture;
}
