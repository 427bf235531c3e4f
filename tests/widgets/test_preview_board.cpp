/*
 * Exercises the thumbnail board and its layout arithmetic. BoardLayout is checked against worked
 * numbers. PreviewBoard is then fed cells whose thumbnail source is a lambda, so each test
 * controls what a decode returns and, through a QSemaphore, when it may finish. Holding decodes
 * past a chosen cell shows which cells the board's workers take first, and counting decodes shows
 * what the cache saves. Each test sets the source before setCells and waits for boardComplete
 * before reading pictures.
 */
#include "support/TestSupport.h"
#include "widgets/BoardLayout.h"
#include "widgets/PreviewBoard.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

// An opaque one-colour picture; a later test reads its colour back from pixel (0, 0) to tell which
// decode a cell holds.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Cells named prefix0, prefix1 and so on. The first field is what cellPath returns and what the
// thumbnail source receives; the second is what cellHint returns, e.g. "f4" and "f4.jpg".
QVector<BoardCell> cellsNamed(const QString& prefix, int count)
{
    QVector<BoardCell> cells;
    for (int n = 0; n < count; ++n)
        cells.append({prefix + QString::number(n), prefix + QString::number(n) + ".jpg"});
    return cells;
}

// Checks isComplete first because boardComplete may already have been emitted before the spy
// exists, and a spy made afterwards would then time out.
bool waitComplete(PreviewBoard& board)
{
    if (board.isComplete())
        return true;
    QSignalSpy done(&board, &PreviewBoard::boardComplete);
    return done.wait(20000);
}

TEST(BoardLayout, ColumnsRowsContentAndFrame)
{
    struct Case {
        int width;
        int count;
        int columns;
        int rows;
        int height;
    };
    // A cell of 140 x 180 gives a column pitch of 150 and a row pitch of 190, with the first cell
    // at (25, 25), so contentHeight is 25 + rows * 190: 3 rows give 595 and no rows give 25.
    // Widths of 0 and 100 still yield one column, and zero cells keep the column count the width
    // allows (4 at 620).
    const Case cases[] = {
        {500, 7, 3, 3, 595},
        {100, 7, 1, 7, 1355}, // narrower than one cell: still one column
        {0, 2, 1, 2, 405},
        {620, 0, 4, 0, 25},
        {620, 8, 4, 2, 405},
    };
    for (const Case& c : cases) {
        const BoardLayout layout = BoardLayout::forBoard({140, 180}, c.width, c.count);
        EXPECT_EQ(layout.columns, c.columns) << c.width;
        EXPECT_EQ(layout.rows, c.rows) << c.width;
        EXPECT_EQ(layout.contentHeight(), c.height) << c.width;
    }
    const BoardLayout three = BoardLayout::forBoard({140, 180}, 500, 7);
    // Cell 4 is in row 1, column 1 of three columns, so its cell is (175, 215); the frame grows it
    // by 6 on each side to (169, 209, 152, 192).
    EXPECT_EQ(three.frameRect(4), QRect(169, 209, 152, 192));
    EXPECT_EQ(three.cellRect(5), QRect(325, 215, 140, 180));
    // Column 0 spans x 25 to 164 and column 1 starts at 175, so x 170 falls in the 10-pixel gap. y
    // 600 would be a fourth row, which three rows of seven cells do not have.
    EXPECT_EQ(three.cellAt({175, 215}), 4);
    EXPECT_EQ(three.cellAt({170, 215}), -1) << "between cells";
    EXPECT_EQ(three.cellAt({30, 30 + 3 * 190}), -1) << "past the last row";
    EXPECT_EQ(three.scrollPositionFor(4), 198);

    // The drawing board's cells of 170 x 170.
    const BoardLayout drawings = BoardLayout::forBoard({170, 170}, 620, 5);
    EXPECT_EQ(drawings.columns, 3);
    // With 170 x 170 cells the pitch is 180, so 620 fits only three columns and cell 4 sits at
    // (205, 205), framed as (199, 199, 182, 182).
    EXPECT_EQ(drawings.frameRect(4), QRect(199, 199, 182, 182));
}

// Thumbnails of archive size (as a .ptb holds them) are shown at their preview
// size, centred in the cell.
TEST(PreviewBoard, FitsEachThumbnailInItsCell)
{
    struct Case {
        QSize thumbnail;
        QSize shown;
        int dx;
        int dy;
    };
    // Offsets halve the leftover space with integer division, e.g. (180 - 105) / 2 = 37. The 163 x
    // 180 thumbnail is shown scaled to width 140 and height 154, offset (180 - 154) / 2 = 13. The
    // 144 x 180 thumbnail keeps its size and sits 2 pixels left of the cell.
    const Case cases[] = {
        {{140, 105}, {140, 105}, 0, 37},  // a 400 x 300 picture
        {{90, 180}, {90, 180}, 25, 0},    // 300 x 600
        {{144, 180}, {144, 180}, -2, 0},  // 800 x 1000 overhangs its cell
        {{140, 140}, {140, 140}, 0, 20},  // a square
        {{163, 180}, {140, 154}, 0, 13},  // 1000 x 1100
        {{140, 1}, {140, 1}, 0, 89},      // 2000 x 1
    };
    PreviewBoard board;
    board.resize(620, 400);
    QVector<BoardCell> cells;
    for (const Case& c : cases)
        cells.append({QString::number(c.thumbnail.width()) + "x" + QString::number(c.thumbnail.height()), {}});
    // The cell path encodes the size, e.g. "140x105", so the source builds each thumbnail from its
    // own argument.
    board.setThumbnailSource([](const QString& path) {
        const QStringList sides = path.split('x');
        return solid({sides[0].toInt(), sides[1].toInt()}, Qt::darkGreen);
    });
    board.setCells(cells);
    ASSERT_TRUE(waitComplete(board));
    for (int n = 0; n < int(std::size(cases)); ++n) {
        const Case& c = cases[n];
        const QRect cell = board.layout().cellRect(n);
        const QRect shown = board.cellPictureRect(n);
        EXPECT_EQ(shown.size(), c.shown) << n;
        EXPECT_EQ(shown.topLeft() - cell.topLeft(), QPoint(c.dx, c.dy)) << n;
    }
}

TEST(PreviewBoard, UnreadablePictureShowsTheStockPictureInTheFullCell)
{
    PreviewBoard board;
    board.resize(400, 400);
    const QImage stock = solid({32, 32}, Qt::magenta);
    board.setStockPicture(stock);
    // A null QImage stands for a failed decode. The cell's picture rect then is the whole cell
    // rather than a centred 32 x 32.
    board.setThumbnailSource([](const QString&) { return QImage(); });
    board.setCells(cellsNamed("bad", 2));
    ASSERT_TRUE(waitComplete(board));
    EXPECT_EQ(board.cellPictureRect(1), board.layout().cellRect(1));
    EXPECT_EQ(board.cellPicture(1), stock);
}

// The cells are laid out at once; the visible ones get their thumbnails while
// those below still wait.
TEST(PreviewBoard, VisibleCellsFirstThenTheRest)
{
    PreviewBoard board;
    board.resize(620, 420);
    // The first screen is computed with the same cell size and the board's visible size, so last
    // is the highest index the board treats as visible.
    const std::pair<int, int> firstScreen = BoardLayout::forBoard({140, 180}, board.visibleSize().width(), 1000)
                                                .cellsBetween(0, board.visibleSize().height());
    const int first = firstScreen.first;
    const int last = firstScreen.second;
    ASSERT_EQ(first, 0);
    QSemaphore gate;
    // The semaphore starts with no permits, so any decode past last blocks inside its worker.
    // Until the release below, only the visible cells can become ready.
    board.setThumbnailSource([&gate, last](const QString& path) {
        if (path.mid(1).toInt() > last)
            gate.acquire();
        return solid({140, 105}, Qt::blue);
    });
    board.setCells(cellsNamed("p", 1000));
    EXPECT_EQ(board.cellCount(), 1000);
    // setCells sizes the scroll range at once, from the layout of all 1000 cells, before any
    // thumbnail exists.
    EXPECT_EQ(board.verticalScrollBar()->maximum(), board.layout().contentHeight() - board.visibleSize().height());
    QSignalSpy ready(&board, &PreviewBoard::thumbnailReady);
    for (int n = 0; n <= last; ++n)
        EXPECT_TRUE(QTest::qWaitFor([&] { return board.cellReady(n); }, 20000)) << n;
    // Cell last + 1 is held at the gate, so the board cannot be complete yet.
    EXPECT_FALSE(board.isComplete());
    EXPECT_FALSE(board.cellReady(last + 1));
    // One permit per cell is enough for every blocked decode to return.
    gate.release(1000);
    EXPECT_TRUE(waitComplete(board));
}

// A scroll during loading: the cells it brings into view are the next ones
// made, before the cells between.
TEST(PreviewBoard, ScrolledToCellsComeBeforeTheRest)
{
    PreviewBoard board;
    board.resize(620, 420);
    const int last = BoardLayout::forBoard({140, 180}, board.visibleSize().width(), 1000)
                         .cellsBetween(0, board.visibleSize().height())
                         .second;
    // The counts awaited below assume the board decodes on idealThreadCount workers at once.
    const int workers = QThread::idealThreadCount();
    QSemaphore gate;
    QMutex mutex;
    QList<int> asked; // in the order the workers take the cells
    // Records each request under the mutex, since the source runs on worker threads, then blocks
    // at the gate for anything past the first screen.
    board.setThumbnailSource([&](const QString& path) {
        const int n = path.mid(1).toInt();
        {
            QMutexLocker lock(&mutex);
            asked.append(n);
        }
        if (n > last)
            gate.acquire();
        return solid({140, 105}, Qt::blue);
    });
    auto askedCount = [&] {
        QMutexLocker lock(&mutex);
        return int(asked.size());
    };
    board.setCells(cellsNamed("p", 1000));
    // The first screen is made; every worker then waits at the gate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return askedCount() == last + 1 + workers; }, 20000));
    // Jumping to the bottom while every worker is held lets the board reorder what remains before
    // any worker asks again.
    board.verticalScrollBar()->setValue(board.verticalScrollBar()->maximum());
    const std::pair<int, int> bottom =
        board.layout().cellsBetween(board.verticalScrollBar()->value(), board.visibleSize().height());
    const int bottomFirst = bottom.first;
    const int bottomLast = bottom.second;
    ASSERT_GT(bottomFirst, 900);
    // Each worker let through takes the next cell: the bottom ones first, then
    // the board's order again.
    gate.release(workers);
    // Each released worker returns its blocked cell and takes one new cell. Those cells are past
    // last too, so they block again, and asked grows by exactly workers entries.
    ASSERT_TRUE(QTest::qWaitFor([&] { return askedCount() == last + 1 + 2 * workers; }, 20000));
    // The bottom screen's cells come first, up to one per worker. If the bottom screen has fewer
    // cells than there are workers, the rest continue in board order after the cells already
    // taken, which ended at last + workers.
    QList<int> expected;
    for (int n = bottomFirst; n <= bottomLast && expected.size() < workers; ++n)
        expected.append(n);
    for (int n = last + 1 + workers; expected.size() < workers; ++n)
        expected.append(n);
    QList<int> taken = asked.mid(last + 1 + workers);
    // Workers take cells concurrently, so only the set of indices is compared, not their order.
    std::sort(taken.begin(), taken.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(taken, expected);
    gate.release(1000);
    EXPECT_TRUE(waitComplete(board));
}

// A rebuild during decoding: nothing of the old cells reaches the board, and a
// second board of the same files decodes nothing (the cache).
TEST(PreviewBoard, RebuildDropsOldResultsAndReusesTheCache)
{
    PreviewBoard board;
    board.resize(620, 420);
    QSemaphore gate;
    std::atomic<int> decodes{0};
    // decodes is atomic because the source runs on several workers. Old cells block until
    // released, so they are still decoding when the board is rebuilt.
    board.setThumbnailSource([&](const QString& path) {
        ++decodes;
        if (path.startsWith("old"))
            gate.acquire();
        return solid({140, 105}, path.startsWith("old") ? Qt::red : Qt::green);
    });
    board.setCells(cellsNamed("old", 30));
    // Replaces the cells while the old decodes are blocked; what those decodes return after the
    // release must not reach the new board.
    board.setCells(cellsNamed("new", 12));
    gate.release(30);
    ASSERT_TRUE(waitComplete(board));
    QTest::qWait(50); // let any stray result of the old cells arrive
    for (int n = 0; n < board.cellCount(); ++n) {
        EXPECT_TRUE(board.cellPath(n).startsWith("new"));
        EXPECT_EQ(board.cellPicture(n).pixelColor(0, 0), QColor(Qt::green)) << n;
    }
    // From here on, any decode would show as a change in this count.
    const int before = decodes.load();
    QSignalSpy done(&board, &PreviewBoard::boardComplete);
    // The same twelve paths again: each cell is ready straight after setCells, with no decode, and
    // boardComplete still arrives.
    board.setCells(cellsNamed("new", 12));
    EXPECT_TRUE(board.cellReady(11)) << "from the cache, at once";
    EXPECT_TRUE(done.wait(5000));
    // A resize lays the cells out again; the unchanged count shows no picture is decoded anew.
    board.resize(300, 900);
    EXPECT_EQ(decodes.load(), before);
}

TEST(PreviewBoard, MouseFrameAndHints)
{
    PreviewBoard board;
    board.resize(520, 500);
    board.show();
    board.setThumbnailSource([](const QString& path) {
        const int n = path.mid(1).toInt();
        return solid(n % 2 ? QSize(140, 105) : QSize(90, 180), QColor::fromHsv(n * 50, 150, 220));
    });
    board.setCells(cellsNamed("f", 7));
    ASSERT_TRUE(waitComplete(board));
    // At width 520 three columns fit, so cell 4 is in row 1, column 1, as in the layout test.
    // Being even, its picture is 90 x 180 at offset (25, 0).
    ASSERT_EQ(board.layout().columns, 3);

    QSignalSpy clicked(&board, &PreviewBoard::cellClicked);
    QSignalSpy doubled(&board, &PreviewBoard::cellDoubleClicked);
    QSignalSpy pressed(&board, &PreviewBoard::cellPressed);
    const QPoint centre = board.cellPictureRect(4).center();
    QTest::mouseClick(board.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(board.viewport(), Qt::LeftButton, {}, centre);
    // Above the picture (dy = 37) is still the cell but not its thumbnail.
    QTest::mouseClick(board.viewport(), Qt::LeftButton, {}, board.layout().cellRect(4).topLeft() + QPoint(5, 5));
    // The third click lands in cell 4's rectangle at (180, 220), left of its picture, which starts
    // at x 200; cellPressed still names cell 4 for it.
    ASSERT_GE(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 4);
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.first().at(0).toInt(), 4);
    EXPECT_EQ(pressed.last().at(0).toInt(), 4);
    EXPECT_EQ(board.cellHint(4), "f4.jpg");

    board.frameCell(4, false);
    // Nothing was scrolled, so the frame in viewport coordinates equals the layout's frameRect(4).
    EXPECT_EQ(board.frameRectInViewport(), QRect(169, 209, 152, 192));
    board.grab().save(testsupport::outputDir() + "/vorn-preview-board.png");
    // Emptying the board clears the frame as well: no framed cell and an empty rectangle.
    board.setCells({});
    EXPECT_EQ(board.framedCell(), -1);
    EXPECT_TRUE(board.frameRectInViewport().isEmpty());
}

} // namespace
