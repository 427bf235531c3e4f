#pragma once

#include "records/FilterSettings.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThreadPool;
struct TamponsFiltres;

// What one run of the filter engine gives back.
struct FilterRun {
    QImage picture;     // the filtered picture, of the picture's size
    QStringList lines;  // the code lines of the filters applied, in order
    QStringList failed; // the files of filters skipped (picture or number unreadable)
};

// The filter engine: renders a document's picture through a filter set, in this
// order: blur and shadow drawn from the dark strokes, the light fields of the
// document's kind, the shapes (shield documents only), the texture. Each filter
// applied appends its code line (the lines filterCodeLines writes for the set);
// a filter whose picture or intensity cannot be read is skipped alone and its
// file reported, the others apply.
//
// Filter pictures are files relative to the program folder ("\sources\…"), read
// through the picture loader, stretched nearest-neighbour to the picture (shapes
// keep their size) and cached by file and size. The pixel steps run in bands of
// rows on a thread pool, with the same bytes as on one thread. One engine serves
// every document of the program; it is used from one thread at a time.
class FilterEngine {
public:
    // Reads a filter picture file (a full path); a null picture when it cannot.
    using Loader = std::function<QImage(const QString& path)>;

    explicit FilterEngine(QString dossierBase = {});
    ~FilterEngine();
    FilterEngine(const FilterEngine&) = delete;
    FilterEngine& operator=(const FilterEngine&) = delete;

    void setDossierBase(const QString& folder);
    const QString& dossierBase() const { return m_base; }
    // The threads the pixel steps use; 0 (the default) takes the machine's.
    void setThreadCount(int threads);
    int threadCount() const;
    // Replaces the picture loader (tests count or refuse reads); the cache is
    // emptied.
    void setLoader(Loader loader);
    void clearCache();

    // Renders the picture through the set (shieldDocument: the shield light
    // fields and the shapes; else the arms light fields, no shapes). The lines
    // are also kept in CodesFiltresAppliques.
    FilterRun AppliquerFiltres(bool shieldDocument, const EnsFIL& filters, const QImage& picture);
    // The same for a region of a picture of size `whole`: `picture` holds its
    // places from `origin` on (the filter pictures are taken at the full size and
    // read from there, the shapes at the full picture's top-left corner). The
    // region's result is the full picture's result except within reach() of the
    // region's sides that are not the full picture's.
    FilterRun AppliquerFiltres(bool shieldDocument, const EnsFIL& filters, const QImage& picture, QPoint origin,
                               QSize whole);
    // How far the set's result at a place depends on the picture around it: the
    // blur's width, the shadow's distance, 0 when every filter works place by
    // place.
    static int reach(const EnsFIL& filters);

    // Runs step(y0, y1) over bands [y0, y1) that cover the rows [0, height) (of
    // at least 16 rows, a few per thread, taken by the pool's threads and the
    // caller alike) and returns once all are done. The compositing of the
    // documents shares the engine's threads this way.
    void runBands(int height, const std::function<void(int y0, int y1)>& step);

    // The code lines of the last run, preview or document.
    QStringList CodesFiltresAppliques;

    // The full path of a stored filter file: the program folder, then the file
    // with "\" turned into "/". Empty for a file that would leave the program
    // folder ("..", a drive, nothing).
    QString fullPath(const QString& file) const;

private:
    // The filter picture of the file: stretched to `size`, or at its own size
    // when `size` is empty. Null when it cannot be read.
    QImage filterPicture(const QString& file, QSize size);

    QString m_base;
    Loader m_loader;
    std::unique_ptr<QThreadPool> m_pool;
    int m_threads = 0;
    QMutex m_cacheLock;
    QHash<QString, QImage> m_cache;
    qint64 m_cacheBytes = 0;
    // The work pictures of the last run, kept for the next one of the same size
    // when small (a shield or arms at screen size): a run then writes pages it
    // already has, with no fault of a fresh page on every thread at once.
    std::unique_ptr<TamponsFiltres> m_buffers;
};
