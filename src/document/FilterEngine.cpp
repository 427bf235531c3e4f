/*
 * Runs a document's filters over a picture in this order: blur and shadow drawn from its dark
 * strokes, light fields, shapes on shield documents, and a texture. Filter pictures are found
 * under a base folder and cached by path, size and file date. Each step runs over row bands, the
 * first on the calling thread and the rest on a pool, and adds one code line to the run. Pictures
 * that cannot be had are listed as failed and skipped.
 */
#include "FilterEngine.h"

#include "FilterSteps.h"

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "text/Numbers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

const QChar kSep(0x00A4); // ¤
// The cache keeps filter pictures up to this many bytes, then starts again.
constexpr qint64 kCacheBytes = qint64(384) * 1024 * 1024;

// A load that fails gives a null picture, which filterPicture treats as missing.
QImage loadWithPictureLoader(const QString& path)
{
    pictures::LoadResult r = pictures::loadPicture(path);
    return r.ok() ? pixels::toSystemPicture(r.image) : QImage();
}

bool toInt(const QString& text, int& value) { return numbers::parseInt(text, value); }

// Makes sure the picture owns its pixels, so that bands write it without copying.
void own(QImage& picture) { picture.bits(); }

} // namespace

FilterEngine::FilterEngine(QString dossierBase)
    : m_base(std::move(dossierBase)), m_loader(loadWithPictureLoader), m_pool(std::make_unique<QThreadPool>())
{
    // 0 means as many threads as the machine suggests.
    setThreadCount(0);
}

// Waits for any band jobs still queued.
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
    // The pool gets one thread fewer than the count, since the calling thread does the first band
    // itself: 4 threads give a pool of 3.
    m_threads = std::clamp(threads, 0, 64);
    m_pool->setMaxThreadCount(std::max(1, threadCount() - 1));
}

int FilterEngine::threadCount() const { return m_threads > 0 ? m_threads : std::max(1, QThread::idealThreadCount()); }

void FilterEngine::setLoader(Loader loader)
{
    // An empty loader brings back the default. The cache is emptied because its pictures came from
    // the other loader.
    m_loader = loader ? std::move(loader) : Loader(loadWithPictureLoader);
    clearCache();
}

void FilterEngine::clearCache()
{
    QMutexLocker lock(&m_cacheLock);
    m_cache.clear();
    m_cacheBytes = 0;
}

// Only a relative path under the base is accepted: backslashes become slashes and empty parts are
// dropped. A colon, a "." or ".." part, or a control character gives an empty path. With base
// "/b/", "champs\or.bmp" gives "/b/champs/or.bmp".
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
    // The key holds the file's date and size, so a file changed on disk misses the cache, and each
    // requested size has its own entry.
    const QString key = path + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height()) + u'|'
        + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' + QString::number(info.size());
    {
        QMutexLocker lock(&m_cacheLock);
        const auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
    }
    // The lock is not held while loading.
    QImage picture = m_loader(path);
    if (picture.isNull())
        return {};
    picture = pixels::toSystemPicture(picture);
    // An empty size, as shapes ask, keeps the picture's own size.
    if (!size.isEmpty() && picture.size() != size)
        picture = pixels::scaledNearest(picture, size);
    if (picture.isNull())
        return {};
    QMutexLocker lock(&m_cacheLock);
    const qint64 bytes = picture.sizeInBytes();
    // When this picture would take the cache past 384 MiB, the whole cache is dropped. A picture
    // larger than the limit is returned without being kept.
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

void FilterEngine::runBands(int height, const std::function<void(int y0, int y1)>& step)
{
    // Bands of at least 16 rows, one per thread at most.
    const int bands = std::clamp(height / 16, 1, threadCount());
    if (bands <= 1) {
        step(0, height);
        return;
    }
    const int rows = (height + bands - 1) / bands;
    for (int b = 1; b < bands; ++b) {
        const int y0 = b * rows, y1 = std::min(height, y0 + rows);
        if (y0 < y1)
            m_pool->start([&step, y0, y1] { step(y0, y1); });
    }
    step(0, std::min(height, rows));
    // The bands must be done before returning, since the jobs hold step by reference.
    m_pool->waitForDone();
}

FilterRun FilterEngine::AppliquerFiltres(bool shieldDocument, const EnsFIL& filters, const QImage& image)
{
    FilterRun run;
    // Cleared first, so an early return leaves no codes.
    CodesFiltresAppliques.clear();
    const QImage picture = pixels::toSystemPicture(image);
    const int w = picture.width(), h = picture.height();
    const EnsFIL& ens = filters;
    const bool blur = ens.Flou, shadow = ens.Ombre;
    // Fields come from the shield or the arms lists, by the document's kind; shapes apply to
    // shield documents only.
    const bool fields = shieldDocument ? ens.ChampsEcu : ens.ChampsArmes;
    const bool shapes = shieldDocument && ens.Formes;
    const bool texture = ens.Texture;
    // With nothing to apply, the converted picture is given back with no lines.
    if (picture.isNull() || !(blur || shadow || fields || shapes || texture)) {
        run.picture = picture;
        return run;
    }

    TamponsFiltres buffers;
    // When the buffers cannot be had, the picture is returned unfiltered and "memory" is listed as
    // failed.
    if (!AllouerTamponsFiltres(buffers, h, w)) {
        run.picture = picture;
        run.failed << QStringLiteral("memory");
        return run;
    }
    const RowBands bands = [this](int height, const std::function<void(int, int)>& step) { runBands(height, step); };
    const auto append = [&run](const QString& line) { run.lines << line; };
    const auto number = [](int n) { return QString::number(n); };

    QImage& source = buffers.Source;
    bands(h, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            std::copy_n(picture.constScanLine(y), picture.bytesPerLine(), source.scanLine(y));
    });

    // Blur and shadow: the dark strokes of the picture, found once.
    if (blur || shadow)
        bands(h, [&](int y0, int y1) { MasquerTraits(picture, buffers, y0, y1); });
    if (blur) {
        bands(h, [&](int y0, int y1) {
            FiltrerFlou(buffers.dark, buffers.Blur, ens.FlouLargeur, ens.FlouIntensite, y0, y1);
            // The blur darkens the source in place with a fixed strength of 10.
            AssombrirParCalque(source, source, buffers.Blur, 10, y0, y1);
        });
        append(QStringLiteral("FL") + number(ens.FlouIntensite) + kSep + number(ens.FlouLargeur));
    }
    if (shadow) {
        // A degressive shadow darkens with 10, whatever OmbreIntensite is; the intensity still
        // goes to FiltrerOmbre and to the code line.
        const int s = ens.OmbreDegressive ? 10 : ens.OmbreIntensite;
        bands(h, [&](int y0, int y1) {
            FiltrerOmbre(buffers.dark, buffers.Shadow, ens.OmbreDistance, ens.OmbreDegressive, ens.OmbreDirection,
                         ens.OmbreIntensite, y0, y1);
            AssombrirParCalque(source, source, buffers.Shadow, s, y0, y1);
        });
        append(QStringLiteral("OM") + number(ens.OmbreIntensite) + kSep + number(ens.OmbreDistance) + kSep
               + (ens.OmbreDegressive ? QStringLiteral("1") : QStringLiteral("0")) + kSep
               + number(ens.OmbreDirection));
    }
    // Neither buffer is read after the shadow, so their memory is given back before the fields are
    // made.
    buffers.Mask = QImage();
    buffers.dark.clear();

    // Light fields of the document's kind.
    bool first = true;
    // first stays true until a field is applied. FiltrerChamp returns the new state and updates
    // factor for the composition.
    float factor = 1.0f;
    if (fields) {
        const QStringList& files = shieldDocument ? ens.ChampsEcuFichiers : ens.ChampsArmesFichiers;
        const QStringList& intensities = shieldDocument ? ens.ChampsEcuIntensites : ens.ChampsArmesIntensites;
        // Files and intensities pair up to the shorter list. A non-numeric intensity or a picture
        // that does not load lists the file as failed.
        for (qsizetype i = 0; i < std::min(files.size(), intensities.size()); ++i) {
            int intensity = 0;
            const QImage field = toInt(intensities[i], intensity) ? filterPicture(files[i], QSize(w, h)) : QImage();
            if (field.isNull()) {
                run.failed << files[i];
                continue;
            }
            first = FiltrerChamp(first, field, intensity, factor, buffers.Layer, bands);
            append(QStringLiteral("CH") + intensities[i] + kSep + files[i]);
        }
    }
    QImage& result = buffers.Result;
    // With no field applied, the result is the source itself. Releasing Source and calling own
    // then give it pixels of its own before the bands write it.
    if (first) {
        result = source;
    } else {
        const int pct = fieldPercent(factor);
        bands(h, [&](int y0, int y1) { ComposerChamps(result, source, buffers.Layer, pct, y0, y1); });
    }
    buffers.Source = QImage();
    buffers.Layer = QImage();
    own(result);

    // Shapes, on shield documents only; the accumulator starts white.
    if (shapes) {
        bool any = false;
        for (qsizetype i = 0; i < std::min(ens.FormesFichiers.size(), ens.FormesIntensites.size()); ++i) {
            int intensity = 0;
            // A shape is loaded at its own size, not the document's.
            const QImage shape = toInt(ens.FormesIntensites[i], intensity)
                ? filterPicture(ens.FormesFichiers[i], QSize())
                : QImage();
            if (shape.isNull()) {
                run.failed << ens.FormesFichiers[i];
                continue;
            }
            append(QStringLiteral("FO") + ens.FormesIntensites[i] + kSep + ens.FormesFichiers[i]);
            bands(h, [&](int y0, int y1) { FiltrerForme(buffers.Shapes, shape, intensity, y0, y1); });
            any = true;
        }
        // ComposerFormes runs only when at least one shape was applied.
        if (any)
            bands(h, [&](int y0, int y1) { ComposerFormes(result, buffers.Shapes, y0, y1); });
    }

    if (texture) {
        // The texture is scaled to the document's size; one that cannot be loaded is listed as
        // failed.
        const QImage tex = filterPicture(ens.TextureFichier, QSize(w, h));
        if (tex.isNull()) {
            run.failed << ens.TextureFichier;
        } else {
            bands(h, [&](int y0, int y1) { FiltrerTexture(result, tex, ens.TextureIntensite, y0, y1); });
            append(QStringLiteral("TE") + number(ens.TextureIntensite) + kSep + ens.TextureFichier);
        }
    }

    run.picture = result;
    // The engine keeps the same codes as the run.
    CodesFiltresAppliques = run.lines;
    return run;
}
