// The memory a board of thumbnails holds: a board of a folder of 10,000 JPEG
// pictures of 1600 x 1200 (one file linked under 10,000 names), made whole, then
// scrolled to its end and back to its top, each screen shown before going on.
// Prints the peak resident memory it added, against 200 MB:
//     ratio board_memory <added / 200 MB> target 1
// A measure of memory, not of time: it runs once, outside Google Benchmark.
#include "BenchPictures.h"
#include "BenchSupport.h"

#include "filepanel/FolderBoard.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/PreviewBoard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

namespace {

constexpr int kPictures = 10000;
constexpr double kBudgetMB = 200.0;

// A field of /proc/self/status in kB (VmRSS, VmHWM), or -1.
qint64 statusKB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toLongLong();
    return -1;
}

// Starts the peak (VmHWM) again from the current resident memory.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        std::fprintf(stderr, "cannot reset the peak resident memory\n");
}

bool waitFor(const std::function<bool()>& done, int timeoutMs = 600000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

bool viewReady(const PreviewBoard& board, QScrollBar* bar)
{
    const auto [first, last] = board.layout().cellsBetween(bar->value(), board.visibleSize().height());
    for (int n = std::max(0, first); n <= last && n < board.cellCount(); ++n)
        if (!board.cellReady(n))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    QStringList paths;
    {
        const QImage picture = bench::grainedPhoto();
        QByteArray jpeg;
        const QString first = folder + QStringLiteral("/p00000.jpg");
        QFile file(first);
        if (!pictures::encodeJpeg(picture, 90, jpeg) || !file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
            std::fprintf(stderr, "cannot write the JPEG fixture\n");
            return 1;
        }
        file.close();
        paths.append(first);
        for (int n = 1; n < kPictures; ++n) {
            const QString path = folder + QStringLiteral("/p%1.jpg").arg(n, 5, 10, QLatin1Char('0'));
            if (::link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) != 0) {
                std::fprintf(stderr, "cannot link %s\n", qPrintable(path));
                return 1;
            }
            paths.append(path);
        }
    }

    qint64 added = -1;
    {
        PreviewBoard board;
        board.resize(620, 1000);
        FolderBoard folderBoard(&board);
        QCoreApplication::processEvents();
        resetPeak();
        const qint64 before = statusKB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        folderBoard.AfficherPlancheDossier(folder, paths, 140, false, true);
        QScrollBar* bar = board.verticalScrollBar();
        const bool made = waitFor([&] { return board.isComplete(); });
        const qint64 madeMs = timer.elapsed();
        bar->setValue(bar->maximum());
        const bool end = waitFor([&] { return viewReady(board, bar); });
        bar->setValue(0);
        const bool back = waitFor([&] { return viewReady(board, bar); });
        const qint64 peak = statusKB("VmHWM");
        if (!made || !end || !back || before < 0 || peak < 0) {
            std::fprintf(stderr, "the board did not finish\n");
            return 1;
        }
        added = peak - before;
        std::printf("board_memory: %d pictures made in %lld ms, %.1f MB held by the cells, peak %.1f MB added\n",
                    kPictures, qlonglong(madeMs), board.heldBytes() / 1048576.0, added / 1024.0);
    }
    std::printf("ratio board_memory %.2f target 1.00\n", added / 1024.0 / kBudgetMB);
    std::fflush(stdout);
    return 0;
}
