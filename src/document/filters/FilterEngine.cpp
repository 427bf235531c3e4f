#include "document/filters/FilterEngine.h"

#include "document/filters/FilterSteps.h"

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/Numbers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const QChar kSep(0x00A4); // ¤
// The cache keeps filter pictures up to this many bytes, then starts again.
constexpr qint64 kCacheBytes = qint64(384) * 1024 * 1024;
// The work pictures of a run are kept for the next up to this many pixels (the
// seven of them then hold at most 7 x 8 MB).
constexpr qint64 kKeptBufferPixels = qint64(2) * 1024 * 1024;

QImage loadWithPictureLoader(const QString& path)
{
    pictures::LoadResult r = pictures::loadPicture(path);
    return r.ok() ? pixels::toSystemPicture(r.image) : QImage();
}

bool toInt(const QString& text, int& value) { return numbers::parseInt(text, value); }


} // namespace

FilterEngine::FilterEngine(QString dossierBase)
    : m_base(std::move(dossierBase)), m_loader(loadWithPictureLoader), m_pool(std::make_unique<QThreadPool>()),
      m_buffers(std::make_unique<TamponsFiltres>())
{
    setThreadCount(0);
}

FilterEngine::~FilterEngine() { m_pool->waitForDone(); }

void FilterEngine::setDossierBase(const QString& folder)
{
    if (folder == m_base)
        return;
    m_base = folder;
    clearCache();
}

void FilterEngine::setThreadCount(int threads)
{
    m_threads = std::clamp(threads, 0, 64);
    m_pool->setMaxThreadCount(std::max(1, threadCount() - 1));
}

int FilterEngine::threadCount() const { return m_threads > 0 ? m_threads : std::max(1, QThread::idealThreadCount()); }

void FilterEngine::setLoader(Loader loader)
{
    m_loader = loader ? std::move(loader) : Loader(loadWithPictureLoader);
    clearCache();
}

void FilterEngine::clearCache()
{
    QMutexLocker lock(&m_cacheLock);
    m_cache.clear();
    m_cacheBytes = 0;
}

QString FilterEngine::fullPath(const QString& file) const
{
    QString relative = file;
    relative.replace(u'\\', u'/');
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty() || relative.contains(u':'))
        return {};
    for (const QString& part : parts)
        if (part == u".." || part == u"." || std::any_of(part.begin(), part.end(), [](QChar c) { return c < u' '; }))
            return {};
    QString base = m_base;
    while (base.endsWith(u'/') || base.endsWith(u'\\'))
        base.chop(1);
    return base + u'/' + parts.join(u'/');
}

QImage FilterEngine::filterPicture(const QString& file, QSize size)
{
    const QString path = fullPath(file);
    if (path.isEmpty())
        return {};
    // A file changed on disk is read again.
    const QFileInfo info(path);
    const QString key = path + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height()) + u'|'
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' + QString::number(info.size());
    {
        QMutexLocker lock(&m_cacheLock);
        const auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
    }
    QImage picture = m_loader(path);
    if (picture.isNull())
        return {};
    picture = pixels::toSystemPicture(picture);
    if (!size.isEmpty() && picture.size() != size)
        picture = pixels::scaledNearest(picture, size);
    if (picture.isNull())
        return {};
    QMutexLocker lock(&m_cacheLock);
    const qint64 bytes = picture.sizeInBytes();
    if (m_cacheBytes + bytes > kCacheBytes) {
        m_cache.clear();
        m_cacheBytes = 0;
    }
    if (bytes <= kCacheBytes) {
        m_cache.insert(key, picture);
        m_cacheBytes += bytes;
    }
    return picture;
}

namespace {

// The bands of one runBands call, shared with the pool's tasks: a task that
// starts late, once every band is taken, finds nothing and touches nothing else.
struct BandWork {
    std::function<void(int y0, int y1)> step;
    int height = 0;
    int rows = 0;
    int bands = 0;
    std::atomic<int> next{0};
    QMutex lock;
    QWaitCondition finished;
    int done = 0; // bands made, guarded by lock

    // Takes and makes bands until none is left.
    void work()
    {
        for (int b = next.fetch_add(1); b < bands; b = next.fetch_add(1)) {
            const int y0 = b * rows;
            step(y0, std::min(height, y0 + rows));
            QMutexLocker locker(&lock);
            if (++done == bands)
                finished.wakeAll();
        }
    }
};

} // namespace

void FilterEngine::runBands(int height, const std::function<void(int y0, int y1)>& step)
{
    // Bands of at least 16 rows, four per thread, taken in turn by the threads and
    // by the caller: on a busy machine, where a pool thread may start late, the
    // caller makes the bands it has not yet begun and waits only for those begun.
    const int threads = threadCount();
    const int bands = std::clamp(height / 16, 1, threads * 4);
    if (bands <= 1 || threads <= 1) {
        step(0, height);
        return;
    }
    auto work = std::make_shared<BandWork>();
    work->step = step;
    work->height = height;
    work->rows = (height + bands - 1) / bands;
    work->bands = (height + work->rows - 1) / work->rows;
    for (int t = 1; t < threads; ++t)
        m_pool->start([work] { work->work(); });
    work->work();
    QMutexLocker locker(&work->lock);
    while (work->done < work->bands)
        work->finished.wait(&work->lock);
}

int FilterEngine::reach(const EnsFIL& filters)
{
    const int blur = filters.Flou ? std::clamp(filters.FlouLargeur, 0, kMaxBlurWidth) : 0;
    const int shadow = filters.Ombre ? std::clamp(filters.OmbreDistance, 0, kMaxShadowDistance) : 0;
    return std::max(blur, shadow);
}

FilterRun FilterEngine::AppliquerFiltres(bool shieldDocument, const EnsFIL& filters, const QImage& image)
{
    return AppliquerFiltres(shieldDocument, filters, image, QPoint(0, 0), image.size());
}

namespace {

// The region of a full-size picture from `origin` on, at most w x h,
// sharing the picture's pixels (the picture outlives it); null when nothing of
// the picture lies there.
QImage partOf(const QImage& picture, QPoint origin, int w, int h)
{
    const int pw = std::min(w, picture.width() - origin.x());
    const int ph = std::min(h, picture.height() - origin.y());
    if (picture.isNull() || origin.x() < 0 || origin.y() < 0 || pw <= 0 || ph <= 0)
        return {};
    if (origin.isNull() && pw == picture.width() && ph == picture.height())
        return picture;
    const uchar* first = picture.constBits() + qsizetype(origin.y()) * picture.bytesPerLine() + qsizetype(origin.x()) * 4;
    return QImage(first, pw, ph, picture.bytesPerLine(), QImage::Format_RGB32);
}

} // namespace

FilterRun FilterEngine::AppliquerFiltres(bool shieldDocument, const EnsFIL& filters, const QImage& image,
                                         QPoint origin, QSize whole)
{
    FilterRun run;
    CodesFiltresAppliques.clear();
    const QImage picture = pixels::toSystemPicture(image);
    const int w = picture.width(), h = picture.height();
    // A part that does not lie within the whole is the whole.
    if (!QRect(QPoint(0, 0), whole).contains(QRect(origin, picture.size()))) {
        origin = QPoint(0, 0);
        whole = picture.size();
    }
    const EnsFIL& ens = filters;
    const bool blur = ens.Flou, shadow = ens.Ombre;
    const bool fields = shieldDocument ? ens.ChampsEcu : ens.ChampsArmes;
    const bool shapes = shieldDocument && ens.Formes;
    const bool texture = ens.Texture;
    if (picture.isNull() || !(blur || shadow || fields || shapes || texture)) {
        run.picture = picture;
        return run;
    }

    const auto number = [](int n) { return QString::number(n); };

    // The filter pictures first, in the order they apply: a picture or an
    // intensity that cannot be read skips its filter alone.
    struct Loaded {
        QImage picture; // the filter picture over the region filtered
        int intensity = 0;
        QImage kept;    // the whole filter picture
    };
    std::vector<Loaded> fieldPictures, shapePictures;
    QImage texturePicture;
    QStringList fieldLines, shapeLines, textureLine;
    float factor = 1.0f;
    if (fields) {
        const QStringList& files = shieldDocument ? ens.ChampsEcuFichiers : ens.ChampsArmesFichiers;
        const QStringList& intensities = shieldDocument ? ens.ChampsEcuIntensites : ens.ChampsArmesIntensites;
        for (qsizetype i = 0; i < std::min(files.size(), intensities.size()); ++i) {
            int intensity = 0;
            const QImage field = toInt(intensities[i], intensity) ? filterPicture(files[i], whole) : QImage();
            if (field.isNull()) {
                run.failed << files[i];
                continue;
            }
            fieldPictures.push_back({partOf(field, origin, w, h), intensity, field});
            factor = facteurChamp(factor, intensity);
            fieldLines << QStringLiteral("CH") + intensities[i] + kSep + files[i];
        }
    }
    if (shapes)
        for (qsizetype i = 0; i < std::min(ens.FormesFichiers.size(), ens.FormesIntensites.size()); ++i) {
            int intensity = 0;
            const QImage shape =
                toInt(ens.FormesIntensites[i], intensity) ? filterPicture(ens.FormesFichiers[i], QSize()) : QImage();
            if (shape.isNull()) {
                run.failed << ens.FormesFichiers[i];
                continue;
            }
            shapePictures.push_back({partOf(shape, origin, w, h), intensity, shape});
            shapeLines << QStringLiteral("FO") + ens.FormesIntensites[i] + kSep + ens.FormesFichiers[i];
        }
    QImage textureWhole;
    if (texture) {
        textureWhole = filterPicture(ens.TextureFichier, whole);
        if (textureWhole.isNull())
            run.failed << ens.TextureFichier;
        else
            textureLine << QStringLiteral("TE") + number(ens.TextureIntensite) + kSep + ens.TextureFichier;
        texturePicture = partOf(textureWhole, origin, w, h);
    }

    TamponsFiltres& buffers = *m_buffers;
    if (!AllouerTamponsFiltres(buffers, h, w) || ((blur || shadow) && !AllouerMasque(buffers, h, w))
        || (!shapePictures.empty() && !AllouerTamponFormes(buffers, h, w))) {
        // No memory for the work pictures: the picture stays as it is.
        buffers = TamponsFiltres{};
        run.picture = picture;
        run.failed.clear();
        return run;
    }

    // The dark strokes of the picture, found once for blur and shadow: the only
    // step whose output rows read other rows of its input.
    if (blur || shadow)
        runBands(h, [&](int y0, int y1) { MasquerTraits(picture, buffers, y0, y1); });

    // Every other step reads and writes the same rows: one pass of bands.
    const int shadowStrength = ens.OmbreDegressive ? 10 : ens.OmbreIntensite;
    const int pct = fieldPercent(factor);
    QImage& result = buffers.Result;
    runBands(h, [&](int y0, int y1) {
        const QImage* source = &picture;
        if (blur) {
            FiltrerFlou(buffers.dark, buffers.Blur, ens.FlouLargeur, ens.FlouIntensite, y0, y1);
            AssombrirParCalque(buffers.Source, *source, buffers.Blur, 10, y0, y1);
            source = &buffers.Source;
        }
        if (shadow) {
            FiltrerOmbre(buffers.dark, buffers.Shadow, ens.OmbreDistance, ens.OmbreDegressive, ens.OmbreDirection,
                         ens.OmbreIntensite, y0, y1);
            AssombrirParCalque(buffers.Source, *source, buffers.Shadow, shadowStrength, y0, y1);
            source = &buffers.Source;
        }
        bool first = true;
        for (const Loaded& field : fieldPictures)
            first = FiltrerChamp(first, field.picture, buffers.Layer, y0, y1);
        if (first)
            copyRows(result, *source, y0, y1);
        else
            ComposerChamps(result, *source, buffers.Layer, pct, y0, y1);
        for (const Loaded& shape : shapePictures)
            FiltrerForme(buffers.Shapes, shape.picture, shape.intensity, y0, y1);
        if (!shapePictures.empty())
            ComposerFormes(result, buffers.Shapes, y0, y1);
        if (!texturePicture.isNull())
            FiltrerTexture(result, texturePicture, ens.TextureIntensite, y0, y1);
    });

    if (blur)
        run.lines << QStringLiteral("FL") + number(ens.FlouIntensite) + kSep + number(ens.FlouLargeur);
    if (shadow)
        run.lines << QStringLiteral("OM") + number(ens.OmbreIntensite) + kSep + number(ens.OmbreDistance) + kSep
                + (ens.OmbreDegressive ? QStringLiteral("1") : QStringLiteral("0")) + kSep
                + number(ens.OmbreDirection);
    run.lines << fieldLines << shapeLines << textureLine;
    run.picture = result;
    CodesFiltresAppliques = run.lines;
    if (qint64(w) * h > kKeptBufferPixels)
        buffers = TamponsFiltres{};
    return run;
}
