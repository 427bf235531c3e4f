// Boards of thumbnails of a folder of 1000 JPEG pictures of 1600 x 1200: the first
// screen of a 620 x 1000 board, the whole board from the pictures, and the whole
// board from an up-to-date thumbnail archive. The reference of each is a full
// decode (QImageReader::read at full size) of the same pictures on one thread.
// The gain over it comes from Qt's scaled decode (QImageReader::setScaledSize:
// libjpeg's DCT scaling decodes an eighth of each side) and from the board's
// worker threads, and for board_ptb from reading the small thumbnails of the
// archive instead of the pictures.
#include "BenchPictures.h"
#include "BenchSupport.h"

#include "archive/SafeZip.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/ThumbnailArchiveSync.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/PreviewBoard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr int kPictures = 1000;

struct Fixture {
    QTemporaryDir dir;
    QString plain;   // the pictures alone
    QString indexed; // the same pictures and an up-to-date .ptb
    QStringList plainPaths;
    QStringList indexedPaths;

    Fixture()
    {
        const QImage picture = bench::grainedPhoto();
        QByteArray jpeg;
        if (!pictures::encodeJpeg(picture, 90, jpeg))
            std::fprintf(stderr, "cannot encode the JPEG fixture\n");
        plain = dir.filePath("plain");
        indexed = dir.filePath("indexed");
        QDir().mkpath(plain);
        QDir().mkpath(indexed);
        for (int n = 0; n < kPictures; ++n) {
            const QString name = QStringLiteral("p%1.jpg").arg(n, 4, 10, QLatin1Char('0'));
            QFile file(plain + "/" + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            file.close();
            // The second folder holds the same files (hard links: no second copy on disk).
            if (::link(QFile::encodeName(plain + "/" + name).constData(),
                       QFile::encodeName(indexed + "/" + name).constData()) != 0)
                std::fprintf(stderr, "cannot link %s\n", qPrintable(name));
            plainPaths.append(plain + "/" + name);
            indexedPaths.append(indexed + "/" + name);
        }
        SafeZip zip;
        if (!zip.open(indexed + "/pictures.ptb", SafeZip::OpenMode::Replace) || !zip.commit())
            std::fprintf(stderr, "cannot make the thumbnail archive\n");
        if (!SynchroniserPtb(indexed).written)
            std::fprintf(stderr, "cannot fill the thumbnail archive\n");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The cells of the first screen of a 620 x 1000 board (asked once the
// application exists).
int visibleCells()
{
    static const int count = [] {
        PreviewBoard board;
        board.resize(620, 1000);
        const BoardLayout layout = BoardLayout::forBoard(board.cellSize(), board.visibleSize().width(), kPictures);
        const auto [first, last] = layout.cellsBetween(0, board.visibleSize().height());
        return last - first + 1;
    }();
    return count;
}

// A new board (so an empty cache) of the folder, until `done` holds.
void showBoard(const QString& folder, const QStringList& paths, const std::function<bool(PreviewBoard&)>& done)
{
    PreviewBoard board;
    board.resize(620, 1000);
    FolderBoard folderBoard(&board);
    folderBoard.AfficherPlancheDossier(folder, paths, 140, false, true);
    while (!done(board))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void decodeFully(const QStringList& paths, int count)
{
    for (int n = 0; n < count; ++n) {
        QImageReader reader(paths[n]);
        if (reader.read().isNull())
            std::fprintf(stderr, "full decode failed\n");
    }
}

const bool registered = [] {
    fixture();
    bench::registerComparison(
        "board_first_screen", 0.6,
        [] {
            showBoard(fixture().plain, fixture().plainPaths, [](PreviewBoard& b) {
                for (int n = 0; n < visibleCells(); ++n)
                    if (!b.cellReady(n))
                        return false;
                return true;
            });
        },
        [] { decodeFully(fixture().plainPaths, visibleCells()); });
    bench::registerComparison(
        "board_folder", 0.5,
        [] { showBoard(fixture().plain, fixture().plainPaths, [](PreviewBoard& b) { return b.isComplete(); }); },
        [] { decodeFully(fixture().plainPaths, kPictures); });
    bench::registerComparison(
        "board_ptb", 0.1,
        [] {
            showBoard(fixture().indexed, fixture().indexedPaths, [](PreviewBoard& b) { return b.isComplete(); });
        },
        [] { decodeFully(fixture().indexedPaths, kPictures); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
